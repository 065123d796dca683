#pragma once
#include <string>
#include <vector>

#include "game/text/LanguageInfo.h"

// One row of the text table: an id and one entry per supported language, in
// language order; a language the row does not give has an empty text.
struct XMLColumns {
  XMLColumns();

  const std::string& GetTextFromLanguage(SuportedLanguages lang) const;
  std::string& TextFor(SuportedLanguages lang);

  std::string stringID;
  std::vector<LanguageInfo> languageInfo;
};
