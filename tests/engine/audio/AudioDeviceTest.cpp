#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentBackend.h"

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;

namespace {

// Half a second of a quiet square wave at 22050 Hz.
std::shared_ptr<const AudioClip> HalfSecond() {
  std::vector<int16_t> samples(11025);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((i / 50) % 2 ? 3000 : -3000);
  return AudioClip::FromSamples("Half", std::move(samples), 1, 22050);
}

// A world with a silent output of four voices, so who gets heard can be seen.
class Audio : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    AudioDevice::Get().UseBackend(std::make_unique<engine::SilentBackend>(4));
  }
  void TearDown() override {
    EngineFixture::TearDown();
    AudioDevice::Shutdown();
  }
  AudioSource* Looping(int priority, float volume = 1) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(HalfSecond());
    source->loop = true;
    source->priority = priority;
    source->volume = volume;
    source->Play();
    return source;
  }
  static int Heard(const std::vector<AudioSource*>& sources) {
    int held = 0;
    for (auto* s : sources) held += s->voicesHeld();
    return held;
  }
};

TEST_F(Audio, VoicesGoToTheMostImportantSoundsAndStayWithTheSoundsHeard) {
  std::vector<AudioSource*> first{Looping(128), Looping(128), Looping(128), Looping(128)};
  Frames(1);
  EXPECT_EQ(Heard(first), 4);
  // As loud and as important: the newcomer waits rather than cut one off.
  AudioSource* late = Looping(128);
  Frames(1);
  EXPECT_EQ(Heard(first), 4);
  EXPECT_EQ(late->voicesHeld(), 0);
  EXPECT_TRUE(late->isPlaying()) << "unheard, but still playing on";
  // More important: it takes the quietest voice at once.
  first[2]->volume = 0.2f;
  AudioSource* alarm = Looping(0);
  Frames(1);
  EXPECT_EQ(alarm->voicesHeld(), 1);
  EXPECT_EQ(first[2]->voicesHeld(), 0);
  // A voice let go goes to the one waiting longest in line.
  alarm->Stop();
  first[0]->Stop();
  Frames(1);
  EXPECT_EQ(late->voicesHeld() + first[2]->voicesHeld(), 2);
}

TEST_F(Audio, OneShotsEndWithTheirClipWhileLoopsWrapAndPausesHold) {
  auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
  source->PlayOneShot(HalfSecond());
  source->PlayOneShot(HalfSecond());
  AudioSource* loop = Looping(128);
  loop->pitch = 2;
  Frames(24);  // 0.4 s
  EXPECT_EQ(source->oneShotsPlaying(), 2) << "one-shots overlap";
  EXPECT_NEAR(loop->time(), 0.3f, 0.02f) << "0.8 s of a 0.5 s loop at double speed";
  Frames(12);
  EXPECT_EQ(source->oneShotsPlaying(), 0);
  loop->Pause();
  Frames(30);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(loop->voicesHeld(), 0);
  const float held = loop->time();
  loop->UnPause();
  AudioDevice::Get().SetPaused(true);  // the game went to the background
  Frames(30);
  EXPECT_FLOAT_EQ(loop->time(), held);
  AudioDevice::Get().SetPaused(false);
  Frames(1);
  EXPECT_GT(loop->time(), held);
  EXPECT_EQ(loop->voicesHeld(), 1);
}

TEST_F(Audio, ASoundOutOfEarshotOrAtVolumeZeroHoldsNoVoice) {
  GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
  AudioSource* far = Looping(128);
  far->spatialBlend = 1;
  far->maxDistance = 500;
  far->transform()->SetPosition({600, 0, 0});
  AudioSource* muted = Looping(128, 0);
  Frames(1);
  EXPECT_EQ(far->voicesHeld() + muted->voicesHeld(), 0);
  far->transform()->SetPosition({50, 0, 0});
  muted->volume = 1;
  Frames(1);
  EXPECT_EQ(far->voicesHeld() + muted->voicesHeld(), 2);
}

// What a template may hold: nothing plays out of range, and the frame goes on.
TEST_F(Audio, NonsenseVolumesAndPitchesAreHeldWithinRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float volume, pitch;
    bool heard, moves;
  };
  for (const Case& c : {Case{nan, 1, false, true}, Case{inf, 1, false, true}, Case{1, nan, true, false},
                        Case{-1, -3, false, false}, Case{3, inf, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.volume << " " << c.pitch);
    AudioSource* source = Looping(128, c.volume);
    source->pitch = c.pitch;
    Frames(3);
    EXPECT_EQ(source->voicesHeld(), c.heard ? 1 : 0);
    EXPECT_EQ(source->time() > 0, c.moves);
    engine::DestroyImmediate(source->gameObject());
  }
}

}  // namespace
