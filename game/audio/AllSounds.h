#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/audio/SoundNames.h"

// One row of the sound table: the clip's name inside the "Sounds" folder.
struct SoundsStructure {
  std::string soundName;
  std::string soundNameString;
  std::string soundNameAudioClip;
  void Fields(engine::FieldVisitor& v);
};

// The sound table on the game-manager object: row i belongs to SoundNames value i.
// An empty table reads its rows from "Sounds/AllSounds".
class AllSounds : public engine::Component {
 public:
  std::vector<SoundsStructure> soundStructure;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  // The row's clip name; empty (and logged) for an empty row, or a value past the table.
  std::string GetSoundName(SoundNames soundName) const;
};
