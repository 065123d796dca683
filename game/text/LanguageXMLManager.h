#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/text/XMLColumns.h"

// The text table in memory. Rows keep the table's order; ids may repeat.
class LanguageXMLManager {
 public:
  static std::vector<XMLColumns> SavedItems;

  // Replaces SavedItems with the rows of the text resource "XML/" + xmlName. A missing
  // or malformed table is logged as an error and leaves the table empty.
  static void Load(const std::string& xmlName);
  // The same from the table's text; `source` names it in error messages.
  static void LoadFromText(std::string_view text, const std::string& source);
};
