#pragma once
#include <string>
#include <string_view>

#include "game/core/enums/SuportedLanguages.h"
#include "game/text/TextIds.h"

// The texts of the current language, looked up by string id.
class TextLoaderManager {
 public:
  // (Re)loads the table "XML/" + xmlName.
  static void ReadXML(const std::string& xmlName);

  // The first non-empty text of the current language among the rows with this id
  // (exact, case-sensitive match), in capitals when upperCase is set; empty when no
  // row gives one.
  static std::string GetText(std::string_view stringId, bool upperCase);
  static std::string GetText(TextIds id, bool upperCase) { return GetText(EnumName(id), upperCase); }
  static std::string Upper(TextIds id) { return GetText(id, true); }

  static SuportedLanguages GetCurrentLanguage() { return currentLanguage; }
  static void SetCurrentLanguage(SuportedLanguages language);

 private:
  static SuportedLanguages currentLanguage;
};
