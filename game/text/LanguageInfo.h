#pragma once
#include <string>

#include "game/core/enums/SuportedLanguages.h"

// One language's text of a table row.
struct LanguageInfo {
  SuportedLanguages language = SuportedLanguages::EN;
  std::string text;
};
