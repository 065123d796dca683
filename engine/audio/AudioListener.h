#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, usually on the camera: 3-D sounds are placed around it. The
// last enabled listener is the one heard; with none, sounds are heard from the origin.
// Going to the background pauses every sound until the game comes back.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  static AudioListener* current();
};

}  // namespace engine
