#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Thunder claps at random intervals while its object is active: one as soon as it
// starts, then one per drawn wait, from the object's own sound source.
class ThunderSound : public engine::Component {
 public:
  std::vector<std::string> thunderClip;
  float waitingTimeToThunderPlay = 12;
  float volume = 1;

  // Run-time: the last clap's clip and volume, and how many have sounded.
  std::string lastClip;
  float lastVolume = 0;
  int claps = 0;
  engine::Ref<engine::AudioSource> audioSource;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  // A wait between claps: uniform in [waiting / 1.2, waiting × 1.5].
  float DrawWaitingTime() const;

 private:
  void Clap();
  engine::Routine ThunderRoutine();
};
