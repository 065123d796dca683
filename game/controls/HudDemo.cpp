/*
 * Clones the interface template onto the InterfaceCanvas object, then plays the ship itself by
 * turning the control scheme's readings into speed and rpm figures. Start has to get the interface
 * first, since UseScheme relies on hud_; if that fails, hud_ stays empty and Update does nothing.
 */
#include "game/controls/HudDemo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "game/controls/InGameInterface.h"
#include "game/controls/UserInputFactory.h"

REGISTER_COMPONENT(HudDemo);

namespace {

constexpr InputOptions kOrder[] = {InputOptions::Keyboard, InputOptions::Wheel, InputOptions::Arrows,
                                   InputOptions::Tilt};

}  // namespace

void HudDemo::Fields(engine::FieldVisitor& v) { v.Field("secondsPerScheme", secondsPerScheme); }

void HudDemo::Start() {
  auto screen = engine::Resources::LoadTemplate("Interfaces/InGameInterface");
  engine::GameObject* canvas = engine::GameObject::Find("InterfaceCanvas");
  engine::GameObject* created = screen && canvas ? engine::Instantiate(*screen, canvas->transform()) : nullptr;
  if (!created) {
    engine::Log::Error("HudDemo: no InterfaceCanvas or no Interfaces/InGameInterface");
    return;
  }
  created->SetName("InGameInterface");
  hud_ = created->GetComponent<InGameInterface>();
  // Initialize finishes by showing the tilt widgets, so UseScheme must come after it for the
  // keyboard ones to show.
  hud_->Initialize();
  hud_->EnableButtons();
  UseScheme(0);
}

void HudDemo::UseScheme(int index) {
  // schemeIndex_ starts at -1, so the call from Start gets through; Update then asks every frame,
  // and only a new index builds a scheme.
  if (index == schemeIndex_) return;
  schemeIndex_ = index;
  const InputOptions option = kOrder[index];
  if (scheme_) scheme_->DisableInput();
  scheme_ = UserInputFactory::Create(option);
  hud_->UpdateInput(option);
  scheme_->InitializeInput(hud_->GetMainEngienScript(), hud_->GetFrontEngienScript(), hud_->GetBackEngienScript(),
                           true, 1, 0.62f, 0, -0.35f);
}

void HudDemo::Update() {
  InGameInterface* hud = hud_.get();
  if (!hud) return;
  const float t = float(engine::Time::time());
  // With 2 seconds per scheme, t = 5 gives index 2, the arrows, and t = 8 gives 4, which wraps to
  // 0. The floor of 0.1 prevents a division by zero, and the 4 must match the length of kOrder.
  UseScheme(int(t / std::max(0.1f, secondsPerScheme)) % 4);
  const InputProperties& input = scheme_->GetUserInput();
  const float speed = 3.4f * input.accelerationEngineMainPercent;
  hud->UpdateInterface(input.accelerationEngineMainPercent, input.accelerationEngineFrontPercent,
                       input.accelerationEngineBackPercent, speed, 820 * input.accelerationEngineMainPercent,
                       60 * input.accelerationEngineFrontPercent, 60 * input.accelerationEngineBackPercent, 1130,
                       78, true, input.lightsOn);
  if (!messageShown_ && t > 1) {
    messageShown_ = true;
    InGameInterface::TriggerShowTextEvent("Welcome aboard, captain! Steer for the harbor of Barcelona.", 10, false,
                                          SoundNames::MessageBoard);
  }
}
