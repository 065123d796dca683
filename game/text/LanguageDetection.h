#pragma once
#include "game/core/enums/SuportedLanguages.h"

class LanguageDetection {
 public:
  // French, Spanish, German, Italian and Portuguese devices get their language;
  // every other device gets English.
  static SuportedLanguages GetDeviceLanguage();
};
