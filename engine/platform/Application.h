#pragma once
#include <string>

namespace engine {

// The running application: its data folder, frame-rate request, quitting.
class Application {
 public:
  // The per-user writable folder: --data-dir, else $XDG_DATA_HOME/marenostrum, else
  // ~/.local/share/marenostrum. Created on first use.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(const std::string& path);

  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // Screen sleep: NeverSleep keeps the display on while the game runs.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  static int sleepTimeout() { return sleepTimeout_; }
  static void SetSleepTimeout(int timeout);

  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void ResetQuit() { quitRequested_ = false; }
  static bool isHeadless() { return headless_; }
  static void SetHeadless(bool headless) { headless_ = headless; }

  // Opens an address in the user's browser, without a shell; only http(s) addresses.
  static bool OpenURL(const std::string& url);

 private:
  static inline int targetFrameRate_ = -1;
  static inline int sleepTimeout_ = SystemSetting;
  static inline bool quitRequested_ = false;
  static inline bool headless_ = false;
};

}  // namespace engine
