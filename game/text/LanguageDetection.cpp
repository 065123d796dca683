/*
 * Maps the platform's language name to a supported language by exact comparison, so a different
 * spelling or case, or an empty name, ends at English.
 */
#include "game/text/LanguageDetection.h"

#include "engine/platform/DeviceInfo.h"

SuportedLanguages LanguageDetection::GetDeviceLanguage() {
  const std::string language = engine::DeviceInfo::systemLanguage();
  if (language == "French") return SuportedLanguages::FR;
  if (language == "Spanish") return SuportedLanguages::ES;
  if (language == "German") return SuportedLanguages::DE;
  if (language == "Italian") return SuportedLanguages::IT;
  if (language == "Portuguese") return SuportedLanguages::PT;
  return SuportedLanguages::EN;
}
