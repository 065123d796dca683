/*
 * Turns a sound's enum value into a clip name by using the value as a row index, so the order of
 * the rows must follow SoundNames.
 */
#include "game/audio/AllSounds.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/DataAsset.h"

REGISTER_COMPONENT(AllSounds);

void SoundsStructure::Fields(engine::FieldVisitor& v) {
  v.Field("soundName", soundName);
  v.Field("soundNameString", soundNameString);
  v.Field("soundNameAudioClip", soundNameAudioClip);
}

void AllSounds::Fields(engine::FieldVisitor& v) { v.Field("soundStructure", soundStructure); }

void AllSounds::Awake() {
  // Rows already filled in take precedence over the asset.
  if (soundStructure.empty()) DataAsset::Load("Sounds/AllSounds", *this);
}

std::string AllSounds::GetSoundName(SoundNames soundName) const {
  const auto row = size_t(soundName);
  // The cast turns a negative value into a huge one, so this check catches it too.
  if (row >= soundStructure.size()) {
    engine::Log::Error("NU GASESC SUNETU IN LISTA");
    return {};
  }
  if (soundStructure[row].soundNameString.empty())
    engine::Log::Error("Please assign sound for " + std::string(EnumName(soundName)));
  return soundStructure[row].soundNameString;
}
