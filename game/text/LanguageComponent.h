#pragma once
#include "engine/core/Component.h"
#include "game/text/TextIds.h"

// Fills the text element on its own object with the text of `textId` in the current
// language, as written in the table, when the object is created.
class LanguageComponent : public engine::Component {
 public:
  void Awake() override;
  void Fields(engine::FieldVisitor& v) override;

  TextIds textId = TextIds::About;
};
