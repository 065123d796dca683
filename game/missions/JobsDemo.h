#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/enums/AllPorts.h"

// A showcase of the job popups over a real voyage: after `delay` seconds it opens the
// job board at the ship's port, or completes a sample job to `destination`, docked
// with `stars` stars in Captain mode, and opens the completion popup.
class JobsDemo : public engine::Component {
 public:
  std::string popup = "SelectMissionPopup";
  float delay = 1.5f;
  int stars = 5;
  AllPorts destination = AllPorts::Split;
  float distance = 264.3f;
  // The first voyage offers only the nearest jobs; the showcase shows the full board.
  bool tutorial = false;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  void Show();
  void CompleteSampleJob();
};
