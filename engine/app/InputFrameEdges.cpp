#include "engine/app/GameLoop.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Key and button edges, scroll, text and finished touches last one frame whoever
// drives the loop (the window, the script player, a test): they are cleared at the
// end of every frame, once everything has read them.
[[maybe_unused]] const bool registered = (GameLoop::AddStage(GameLoop::Stage::EndOfFrame, &Input::BeginFrame), true);

}  // namespace
}  // namespace engine
