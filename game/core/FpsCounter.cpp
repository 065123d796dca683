/*
 * Averages the frame rates of single frames between StartCalculateFps and GetFPSAverage, on a
 * component that survives scene changes.
 */
#include "game/core/FpsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(FpsCounter);

FpsCounter* FpsCounter::Instance() {
  if (!instance_) {
    engine::GameObject* object = engine::GameObject::Create("FPSCounter");
    engine::DontDestroyOnLoad(object);
    instance_ = object->AddComponent<FpsCounter>();
  }
  return instance_.get();
}

void FpsCounter::DestroyInstance() {
  if (FpsCounter* counter = instance_.get()) engine::Destroy(counter->gameObject());
  instance_.reset();
}

void FpsCounter::StartCalculateFps() {
  accum_ = 0;
  frames_ = 0;
  run_ = true;
}

float FpsCounter::GetFPSAverage() {
  run_ = false;
  return frames_ == 0 ? 0 : accum_ / float(frames_);
}

void FpsCounter::Update() {
  // A paused frame (no game time passed) says nothing about the device's speed.
  if (!run_ || engine::Time::deltaTime() <= 0) return;
  // Dividing the scale by the scaled frame time gives the real rate: at half speed, a 0.02 s frame
  // has a deltaTime of 0.01, and 0.5 / 0.01 is 50.
  accum_ += engine::Time::timeScale() / engine::Time::deltaTime();
  ++frames_;
}
