#pragma once
#include "game/harbor/CustomizeScreen.h"

// The livery hub: hull paint, hull word and flag.
class CustomizeInterface : public CustomizeScreen {
 public:
  engine::Ref<engine::ui::Text> textText;
  engine::Ref<engine::ui::Text> paintText;
  engine::Ref<engine::ui::Text> flagsText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 protected:
  bool ScreenActions(const std::string& name) override;
};
