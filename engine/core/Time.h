#pragma once
#include <cstdint>

namespace engine {

// Game time. The loop advances it once per frame; scaled values follow timeScale,
// unscaled ones (tweens, UI animation, loading fades) do not.
class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  // Inside FixedUpdate, deltaTime() is the fixed step as well.
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double fixedTime() { return fixedTime_; }
  // Real seconds since start-up; for headless runs it equals unscaled time.
  static double realtimeSinceStartup() { return unscaledTime_; }
  static int64_t frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
  static bool inFixedTimeStep() { return inFixedStep_; }

  // Used by the game loop only.
  static void BeginFrame(float unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  // Gives up on fixed steps still owed (after a frame hit the step cap).
  static void DropFixedBacklog() { fixedTime_ = time_; }
  static void Reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float frameDelta_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double fixedTime_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline float timeScale_ = 1;
  static inline bool inFixedStep_ = false;
};

}  // namespace engine
