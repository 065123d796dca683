/*
 * Looks the text up once, in Awake, so the table must be loaded and the language set by then; a
 * later language change does not reach a text already filled here.
 */
#include "game/text/LanguageComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/EnumField.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(LanguageComponent);

void LanguageComponent::Fields(engine::FieldVisitor& v) { EnumField(v, "textId", textId); }

void LanguageComponent::Awake() {
  auto* text = GetComponent<engine::ui::Text>();
  if (!text) {
    engine::Log::Warning("LanguageComponent on " + name() + " has no Text to fill with " +
                         std::string(EnumName(textId)));
    return;
  }
  text->SetText(TextLoaderManager::GetText(textId, false));
}
