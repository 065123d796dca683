#pragma once
#include <functional>
#include <vector>

namespace engine {

// One frame of the game, in the engine's fixed order:
// input -> Start of new components -> fixed physics steps (FixedUpdate, physics)
// -> Update -> routines and delayed calls -> LateUpdate -> animation and tweens
// -> render -> end of frame (destruction, scene loads).
// Subsystems that live outside the core (input, physics, animation, rendering) plug
// into the stages below.
class GameLoop {
 public:
  enum class Stage { Input, PhysicsStep, Animation, Render, EndOfFrame };
  static void AddStage(Stage stage, std::function<void()> work);

  static void Frame(float unscaledDelta);
  // Ends the run: every component hears OnApplicationQuit (pending saves are written
  // there), preferences are saved, downloads stop and every scene is destroyed.
  static void Shutdown();

 private:
  static void RunStage(Stage stage);
};

}  // namespace engine
