/*
 * Creates an empty entry per language in enum order, so a language's value is its index. Reading
 * an unknown language gives a shared empty string, but TextFor needs a valid one.
 */
#include "game/text/XMLColumns.h"

XMLColumns::XMLColumns() {
  languageInfo.reserve(EnumCount<SuportedLanguages>());
  for (int i = 0; i < EnumCount<SuportedLanguages>(); ++i)
    languageInfo.push_back({static_cast<SuportedLanguages>(i), {}});
}

const std::string& XMLColumns::GetTextFromLanguage(SuportedLanguages lang) const {
  static const std::string none;
  const size_t index = static_cast<size_t>(lang);
  return index < languageInfo.size() ? languageInfo[index].text : none;
}

std::string& XMLColumns::TextFor(SuportedLanguages lang) { return languageInfo[static_cast<int>(lang)].text; }
