#pragma once
#include <string>

namespace engine {

// What the game may ask about the device it runs on.
class DeviceInfo {
 public:
  static int systemMemorySize();    // MB
  static int graphicsMemorySize();  // MB, 0 when unknown
  static int graphicsShaderLevel();  // 30 for GL ES 3.0 class hardware, 0 headless
  // The system language as an English name ("French", "German", ...); "English" when unknown.
  static std::string systemLanguage();
  // A phone, a tablet or a touch screen; false on a plain desktop and before a window
  // exists. Headless runs count as touch devices, as the game ships for phones.
  static bool hasTouchScreen();
  // Tests play the game as the phone it ships for.
  static void SetTouchScreenForTests(bool touch) { touchForTests_ = touch; }
  // Set by the renderer once it knows the GPU.
  static void SetGraphics(int memoryMb, int shaderLevel);

 private:
  static inline bool touchForTests_ = false;
};

}  // namespace engine
