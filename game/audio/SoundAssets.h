#pragma once
#include <string>
#include <vector>

#include "engine/resources/FieldVisitor.h"
#include "game/core/EnumField.h"
#include "game/audio/GenericSound.h"
#include "game/audio/SoundType.h"
#include "game/core/enums/CountryName.h"

// The sound data assets under "Sounds/": a ship's own loops and one-shots, the shared
// port and rain loops, the country ambiences and the weather effects. Clips are
// resource names; an entry of a type the asset lacks answers as a default entry (no clip).

struct SoundCategory {
  SoundType type = SoundType::ExteriorEngine;
  std::string audioClip;
  float minPitch = 0.8f;
  float maxPitch = 0.8f;
  float minVolume = 0.6f;
  float maxVolume = 1;
  void Fields(engine::FieldVisitor& v);
};

// One entry of the shared assets, keyed by GenericSound, CountryName or SoundEffectType.
template <class Type>
struct SoundProps {
  Type type{};
  std::string audioClip;
  float minVolume = 0.2f;
  float maxVolume = 0.5f;
  void Fields(engine::FieldVisitor& v) {
    EnumField(v, "type", type);
    v.Field("audioClip", audioClip);
    v.Field("minVolume", minVolume);
    v.Field("maxVolume", maxVolume);
  }
};

template <class Entry, class Type>
Entry FirstOfType(const std::vector<Entry>& entries, Type type) {
  for (const Entry& entry : entries)
    if (entry.type == type) return entry;
  Entry none;
  none.type = type;
  return none;
}

struct BoatSoundsProperties {
  std::vector<SoundCategory> soundCategory;
  std::string hornSound, anchorChainSound, anchorSplashSound, crashShallowWatterSound, damageHitSound,
      damageHitAlarm;
  void Fields(engine::FieldVisitor& v);
  SoundCategory GetSoundCategory(SoundType type) const { return FirstOfType(soundCategory, type); }
};

struct GenericSoundProperties {
  std::vector<SoundProps<GenericSound>> soundPops;
  void Fields(engine::FieldVisitor& v) { v.Field("soundPops", soundPops); }
  SoundProps<GenericSound> GetSoundCategory(GenericSound type) const { return FirstOfType(soundPops, type); }
};

struct CountrySoundProperties {
  std::vector<SoundProps<CountryName>> soundEffectPops;
  void Fields(engine::FieldVisitor& v) { v.Field("soundEffectPops", soundEffectPops); }
  SoundProps<CountryName> GetSoundCategory(CountryName type) const { return FirstOfType(soundEffectPops, type); }
};

struct SoundEffectProperties {
  std::vector<SoundProps<SoundEffectType>> soundEffectPops;
  void Fields(engine::FieldVisitor& v) { v.Field("soundEffectPops", soundEffectPops); }
};
