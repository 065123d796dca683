#pragma once
#include "engine/core/Component.h"
#include "game/core/enums/SuportedLanguages.h"
#include "game/text/TextIds.h"

// Development aid placed in a scene to look at the texts in every language: it either
// cycles through the languages every `speed` seconds or holds the one chosen here.
class LanguageChecker : public engine::Component {
 public:
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

  TextIds currentTextId = TextIds::About;
  SuportedLanguages currentLanguage = SuportedLanguages::EN;
  bool cutText = false;
  float cutTextAt = 8.5f;
  bool autoChangeLanguage = true;
  int speed = 1;

 private:
  void NextLanguage();

  bool auto_ = false;
  int nr = 0;
};
