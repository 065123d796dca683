/*
 * Answers questions about the device from several sources: the operating system or browser for
 * memory, environment variables for the language, SDL for touch. The graphics figures are not
 * measured here but stay 0 until SetGraphics stores them.
 */
#include "engine/platform/DeviceInfo.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <sys/sysinfo.h>
#endif

#include <cstdlib>
#include <string_view>

#include "engine/platform/Application.h"

namespace engine {
namespace {

int graphicsMemory = 0;
int shaderLevel = 0;

}  // namespace

int DeviceInfo::systemMemorySize() {
#ifdef __EMSCRIPTEN__
  // Browsers tell a rounded figure in GB, and not all of them tell it.
  return EM_ASM_INT({ return (navigator.deviceMemory || 0) * 1024; });
#else
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram counts blocks of mem_unit bytes; widening first keeps the product from overflowing
  // where totalram is 32 bits. 2097152 blocks of 4096 bytes give 8192 MB.
  return int((uint64_t(info.totalram) * info.mem_unit) >> 20);
#endif
}

int DeviceInfo::graphicsMemorySize() { return graphicsMemory; }
int DeviceInfo::graphicsShaderLevel() { return shaderLevel; }

void DeviceInfo::SetGraphics(int memoryMb, int level) {
  graphicsMemory = memoryMb;
  shaderLevel = level;
}

std::string DeviceInfo::systemLanguage() {
  std::string_view locale;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
    if (const char* v = std::getenv(var); v && *v) {
      locale = v;
      break;
    }
  static const std::pair<std::string_view, const char*> kLanguages[] = {
      {"fr", "French"}, {"es", "Spanish"}, {"de", "German"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"en", "English"}};
  // Only the first two letters count: "fr_CA.UTF-8" gives French, while "C" matches nothing and
  // falls to English.
  for (auto& [code, name] : kLanguages)
    if (locale.substr(0, 2) == code) return name;
  return "English";
}

bool DeviceInfo::hasTouchScreen() {
  if (Application::isHeadless() || touchForTests_) return true;
  return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumTouchDevices() > 0;
}

}  // namespace engine
