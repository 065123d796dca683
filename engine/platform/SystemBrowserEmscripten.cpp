#include <emscripten/emscripten.h>

#include "engine/platform/SystemBrowser.h"

namespace engine {

bool SystemBrowser::Open(const std::string& url) {
  // noopener: the new tab gets no handle back to the game's page (and window.open says null).
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
}

}  // namespace engine
