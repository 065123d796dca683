/*
 * Hands the members of a ship's sound assets to a field visitor under fixed text keys, which must
 * match the keys used in the asset data.
 */
#include "game/audio/SoundAssets.h"

void SoundCategory::Fields(engine::FieldVisitor& v) {
  EnumField(v, "type", type);
  v.Field("audioClip", audioClip);
  v.Field("minPitch", minPitch);
  v.Field("maxPitch", maxPitch);
  v.Field("minVolume", minVolume);
  v.Field("maxVolume", maxVolume);
}

// The six clips after soundCategory are bare names without volume or pitch limits.
void BoatSoundsProperties::Fields(engine::FieldVisitor& v) {
  v.Field("soundCategory", soundCategory);
  v.Field("hornSound", hornSound);
  v.Field("anchorChainSound", anchorChainSound);
  v.Field("anchorSplashSound", anchorSplashSound);
  v.Field("crashShallowWatterSound", crashShallowWatterSound);
  v.Field("damageHitSound", damageHitSound);
  v.Field("damageHitAlarm", damageHitAlarm);
}
