/*
 * Switches SDL's text input on and off, only once SDL video is initialised.
 */
#include "engine/platform/TextInput.h"

#include <SDL.h>

namespace engine {

void TextInput::Start() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void TextInput::Stop() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace engine
