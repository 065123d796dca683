#pragma once

namespace engine {

// Typed text reaches the game only while a text entry asks for it; on a phone asking
// also raises the on-screen keyboard. Harmless without a window.
class TextInput {
 public:
  static void Start();
  static void Stop();
};

}  // namespace engine
