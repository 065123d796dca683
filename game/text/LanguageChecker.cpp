/*
 * Sets the game's current language from a component, either the chosen one on each Update or the
 * next one on a timer. The first automatic Update starts the timer, and auto_ keeps later ones
 * from starting another.
 */
#include "game/text/LanguageChecker.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/EnumField.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(LanguageChecker);

void LanguageChecker::Fields(engine::FieldVisitor& v) {
  EnumField(v, "currentTextId", currentTextId);
  EnumField(v, "currentLanguage", currentLanguage);
  v.Field("cutText", cutText);
  v.Field("cutTextAt", cutTextAt);
  v.Field("autoChangeLanguage", autoChangeLanguage);
  v.Field("speed", speed);
}

void LanguageChecker::Update() {
  if (!autoChangeLanguage) {
    TextLoaderManager::SetCurrentLanguage(currentLanguage);
    return;
  }
  if (auto_) return;
  auto_ = true;
  if (speed < 1) {
    engine::Log::Warning("LanguageChecker on " + name() + ": speed " + std::to_string(speed) + " s, using 1 s");
    speed = 1;
  }
  const float every = static_cast<float>(speed);
  InvokeRepeating("NextLanguage", [this] { NextLanguage(); }, every, every);
}

void LanguageChecker::NextLanguage() {
  // Wraps to 0 after the last language. As nr starts at 0, the first step selects language 1,
  // whatever currentLanguage was.
  nr = (nr + 1) % EnumCount<SuportedLanguages>();
  currentLanguage = static_cast<SuportedLanguages>(nr);
  TextLoaderManager::SetCurrentLanguage(currentLanguage);
}
