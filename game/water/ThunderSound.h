#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Thunder claps at random intervals while its object is active: one as soon as it
// starts, then one per drawn wait. Until the sound library has clips and an audio
// source this keeps the rhythm and the volume it would play at, silently.
class ThunderSound : public engine::Component {
 public:
  std::vector<std::string> thunderClip;
  float waitingTimeToThunderPlay = 12;
  float volume = 1;

  // Run-time: the last clap's clip and volume, and how many have sounded.
  std::string lastClip;
  float lastVolume = 0;
  int claps = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  // A wait between claps: uniform in [waiting / 1.2, waiting × 1.5].
  float DrawWaitingTime() const;

 private:
  void Clap();
  engine::Routine ThunderRoutine();
};
