#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/controls/IUserInput.h"

class InGameInterface;

// A showcase of the driving interface over open sea, with no voyage behind it: builds
// the interface, hands its levers to a control scheme and feeds it a ship under way.
// It shows each control scheme in turn, `secondsPerScheme` each, starting with the
// keyboard; a first message appears after a second.
class HudDemo : public engine::Component {
 public:
  float secondsPerScheme = 2;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void UseScheme(int index);

  engine::Ref<InGameInterface> hud_;
  std::unique_ptr<IUserInput> scheme_;
  int schemeIndex_ = -1;
  bool messageShown_ = false;
};
