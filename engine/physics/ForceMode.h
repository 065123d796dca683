#pragma once

namespace engine {

// How Rigidbody::AddForce and friends read their vector.
enum class ForceMode {
  Force,           // newtons, spread over the coming physics step (mass matters)
  Acceleration,    // m/s², spread over the coming step (mass ignored)
  Impulse,         // N·s, applied at once (mass matters)
  VelocityChange,  // m/s, applied at once (mass ignored)
};

}  // namespace engine
