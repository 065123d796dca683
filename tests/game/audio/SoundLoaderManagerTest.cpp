/*
 * Boots the whole game and checks its sound library through the audio sources that end up playing.
 * Each test gets the library from Sound(), asks for a sound or a volume, lets a counted number of
 * frames pass, then reads volumes, voices and log lines. Fades and pending requests move on with
 * frames, so the number of frames between a request and its check matters. At 60 frames a second,
 * 90 frames cover the 1.5 s fade-in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/audio/AllSounds.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/audio/DrivenSound.h"
#include "game/core/GameManager.h"
#include "support/GameFixture.h"

namespace {

class SoundLibrary : public GameFixture {
 protected:
  // Past the start-up's change of scene to the title, which starts the harbour loop.
  SoundLoaderManager& Sound() {
    Boot();
    Frames(150);
    return *GameManager::Instance()->SoundLoader();
  }
  // Till the harbour loop's 1.5 s fade-in is over.
  static void LoopAtFull() { Frames(100); }
  // Compares whole lines, so a longer line that merely contains the text isn't counted. The name
  // hides any Logged of the base fixture inside these tests.
  static int Logged(const std::string& text) {
    int count = 0;
    for (const auto& line : engine::Log::Lines()) count += line.text == text;
    return count;
  }
};

TEST_F(SoundLibrary, EveryNamedSoundHasAClip) {
  SoundLoaderManager& sound = Sound();
  auto* table = GameManager::Instance()->GetComponent<AllSounds>();
  ASSERT_NE(table, nullptr);
  // The loop below turns each row index into a SoundNames value, which only works while the table
  // has exactly one row per name.
  ASSERT_EQ(table->soundStructure.size(), std::size(EnumTraits<SoundNames>::names));
  for (int i = 0; i < int(table->soundStructure.size()); ++i) {
    const auto name = SoundNames(i);
    SCOPED_TRACE(std::string(EnumName(name)));
    EXPECT_EQ(table->soundStructure[size_t(i)].soundName, EnumName(name)) << "row i is SoundNames value i";
    EXPECT_NE(sound.LoadSoundByName(table->GetSoundName(name), "Sounds"), nullptr);
  }
  // Value 40 has no row, so the lookup gives an empty name and logs a line. The count of exactly
  // one also shows that no lookup in the loop logged it.
  EXPECT_EQ(table->GetSoundName(SoundNames(40)), "");
  EXPECT_EQ(Logged("NU GASESC SUNETU IN LISTA"), 1);
}

TEST_F(SoundLibrary, AMissingClipIsLoggedOnceAndPlaysSilence) {
  // The replacement table has to be in place before Sound() boots the game. Its two rows fail
  // differently: one names a clip that doesn't exist, the other names none.
  UseAssets({{"Sounds/AllSounds.json", R"({"soundStructure": [{"soundName": "PopupOpen", "soundNameString": "Gone"},
                                                               {"soundName": "PopupClose", "soundNameString": ""}]})"}});
  SoundLoaderManager& sound = Sound();
  for (int i = 0; i < 3; ++i) sound.AddFxSound(SoundNames::PopupOpen, false);
  sound.AddFxSound(SoundNames::PopupClose, false);
  Frames(2);
  // Four requests for two broken sounds give two lines: the three for PopupOpen share one, and
  // PopupClose adds its own.
  EXPECT_EQ(Logged("NU AI SUNETU'!!!!"), 2) << "once for each sound";
  EXPECT_EQ(Logged("Error loading texture Gone in folder Sounds"), 1);
  EXPECT_GE(Logged("Please assign sound for PopupClose"), 1);
  EXPECT_EQ(sound.fxAudioSource->oneShotsPlaying(), 0);
}

TEST_F(SoundLibrary, AnInterfaceSoundIsHeardTheFrameItIsAskedFor) {
  SoundLoaderManager& sound = Sound();
  // Clears effects left over from the start-up, so the one voice counted below belongs to this
  // request.
  sound.StopFxSounds();
  sound.AddFxSound(SoundNames::PopupOpen, false);
  Frames(1);
  EXPECT_EQ(sound.fxAudioSource->voicesHeld(), 1);
}

TEST_F(SoundLibrary, TheLoopAskedForAgainRestartsFromSilenceAndFadesIn) {
  SoundLoaderManager& sound = Sound();
  // Starting from full volume makes the drop to 0 visible. It is read before another frame runs,
  // so the request itself has to reset the volume.
  LoopAtFull();
  ASSERT_EQ(sound.currentLoopSound, SoundNames::HarborSound);
  EXPECT_FLOAT_EQ(sound.loopAudioSource->volume, 1);
  sound.AddLoopSound(SoundNames::HarborSound, true, true);
  EXPECT_FLOAT_EQ(sound.loopAudioSource->volume, 0);
  Frames(45);  // 0.75 s of the 1.5 s fade-in
  EXPECT_NEAR(sound.loopAudioSource->volume, 0.5f, 0.03f);
  EXPECT_NEAR(sound.loopAudioSource->time(), 0.75f, 0.05f) << "restarted from the beginning";
  EXPECT_FALSE(sound.fadeOutLoop) << "no cross-fade to itself";
}

TEST_F(SoundLibrary, AFadeOutFromFullTakesAboutFourTenthsOfASecond) {
  SoundLoaderManager& sound = Sound();
  LoopAtFull();
  sound.FadeOutLoop();
  int frames = 0;
  // The cap of 120 frames, 2 s, makes a fade that never ends fail the test instead of hanging it.
  // The tolerance below accepts 25 to 29 frames.
  while (sound.fadeOutLoop && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0f, 0.45f, 0.04f);
  EXPECT_FLOAT_EQ(sound.loopAudioSource->volume, 0);
}

TEST_F(SoundLibrary, MutedEffectsPlayAtZeroUntilResumed) {
  SoundLoaderManager& sound = Sound();
  sound.SetSoundVolume(0.8f);
  sound.AddFxSound(SoundNames::ButtonGenericTap, false);
  sound.StopFxSounds();
  Frames(1);
  // 0.3 is a marker set behind the library's back: a resume that acted while nothing was muted
  // would overwrite it with the effect volume, 0.8.
  sound.fxAudioSource->volume = 0.3f;
  sound.ResumeAllSounds();  // not muted: nothing changes
  EXPECT_FLOAT_EQ(sound.fxAudioSource->volume, 0.3f);
  sound.MuteAllSounds();
  sound.AddFxSound(SoundNames::ButtonGenericTap, false);
  // The effect requested while muted does start, only at volume 0. The earlier tap was stopped, so
  // it isn't in this count.
  EXPECT_EQ(sound.fxAudioSource->oneShotsPlaying(), 1);
  EXPECT_FLOAT_EQ(sound.fxAudioSource->volume, 0);
  EXPECT_FALSE(sound.loopAudioSource->isPlaying()) << "the loop is paused";
  sound.ResumeAllSounds();
  EXPECT_FLOAT_EQ(sound.fxAudioSource->volume, 0.8f);
  EXPECT_TRUE(sound.loopAudioSource->isPlaying());
  EXPECT_EQ(Logged("MUTE ALL SOUNDS"), 1);
  // The resume that changed nothing is logged too, hence two lines against one for the mute.
  EXPECT_EQ(Logged("RESUME ALL SOUNDS"), 2);
}

TEST_F(SoundLibrary, TheVolumeReachesEverySourceAndZeroSilencesThemAll) {
  SoundLoaderManager& sound = Sound();
  LoopAtFull();  // a fade holds volume changes back
  // The test keeps its own shared pointer so that it can still read the sound after handing it to
  // the library.
  auto special = std::make_shared<SpecialSounds>(engine::AudioClip::Load("Sounds/OceanSound"),
                                                 GameManager::Instance()->transform(), 1, 1, 1, 1);
  sound.AddSpecialSound(special, true);
  struct Case {
    float volume, special;
  };
  // A special sound's volume is relative to the effect volume: the library's push
  // gives it the effect volume as its relative one, until its owner sets it again.
  for (const Case& c : {Case{0.5f, 0.25f}, Case{0, 0}}) {
    // At 0.5 the special sound ends at 0.5 * 0.5 = 0.25. Zero has to come last, because the voice
    // count after the loop relies on it.
    SCOPED_TRACE(c.volume);
    sound.SetSoundVolume(c.volume);
    Frames(1);
    EXPECT_FLOAT_EQ(sound.fxAudioSource ? sound.fxAudioSource->volume : c.volume, c.volume);
    EXPECT_FLOAT_EQ(sound.loopAudioSource->volume, c.volume);
    EXPECT_FLOAT_EQ(special->GetVolume(), c.special);
  }
  // At zero volume the sources hold no voices, rather than playing on silently.
  EXPECT_EQ(special->audioSource->voicesHeld() + sound.loopAudioSource->voicesHeld(), 0);
}

}  // namespace
