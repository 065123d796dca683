/*
 * Finds texts by scanning the rows of LanguageXMLManager from the top on each lookup, using one
 * language shared by the whole game. ReadXML has to run first, as an empty table gives empty
 * texts.
 */
#include "game/text/TextLoaderManager.h"

#include "engine/core/Log.h"
#include "game/text/LanguageXMLManager.h"
#include "game/text/UpperCase.h"

SuportedLanguages TextLoaderManager::currentLanguage = SuportedLanguages::EN;

void TextLoaderManager::ReadXML(const std::string& xmlName) { LanguageXMLManager::Load(xmlName); }

std::string TextLoaderManager::GetText(std::string_view stringId, bool upperCase) {
  for (const XMLColumns& row : LanguageXMLManager::SavedItems) {
    if (row.stringID != stringId) continue;
    const std::string& text = row.GetTextFromLanguage(currentLanguage);
    // A row without this language does not end the search; a later row may have it.
    if (!text.empty()) return upperCase ? ToUpperCase(text) : text;
  }
  return {};
}

void TextLoaderManager::SetCurrentLanguage(SuportedLanguages language) {
  // Rejecting unknown values here keeps currentLanguage valid for the lookups and for EnumName in
  // the warning.
  if (!IsValidEnum(language)) {
    engine::Log::Warning("Unknown language " + std::to_string(static_cast<int>(language)) + ", keeping " +
                         std::string(EnumName(currentLanguage)));
    return;
  }
  currentLanguage = language;
}
