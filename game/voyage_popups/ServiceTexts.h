#pragma once
#include <string>
#include <string_view>

#include "game/text/TextLoaderManager.h"

// A line of the text table, upper-cased, or `fallback` while the table has no row
// for it.
inline std::string TextOrDefault(std::string_view stringId, std::string_view fallback) {
  std::string text = TextLoaderManager::GetText(stringId, true);
  return text.empty() ? std::string(fallback) : text;
}
