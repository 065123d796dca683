#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Measures the average frame rate while the player goes through the first screens,
// so the first start can pick a quality level that suits the device.
class FpsCounter : public engine::Component {
 public:
  // The persistent "FPSCounter" object, created on first use.
  static FpsCounter* Instance();
  static void DestroyInstance();

  void Init() { StartCalculateFps(); }
  void StartCalculateFps();
  // Stops counting; the average of the frames counted so far (0 when none were).
  float GetFPSAverage();
  int frames() const { return frames_; }

  void Update() override;

 private:
  float accum_ = 0;
  int frames_ = 0;
  bool run_ = false;
  static inline engine::Ref<FpsCounter> instance_;
};
