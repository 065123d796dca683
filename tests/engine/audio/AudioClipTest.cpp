#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggStream.h"
#include "engine/resources/ResourcePath.h"

using engine::AudioClip;

namespace {

class Clips : public EngineFixture {
 protected:
  void TearDown() override {
    EngineFixture::TearDown();
    AudioClip::ClearCache();
  }
};

TEST_F(Clips, AMissingOrBrokenClipIsSilenceLoggedOnce) {
  EXPECT_EQ(AudioClip::Load("Sounds/NoSuchSound"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/NoSuchSound"), nullptr);
  int lines = 0;
  for (const auto& line : engine::Log::Lines()) lines += line.text.find("NoSuchSound") != std::string::npos;
  EXPECT_EQ(lines, 1);
  std::string error;
  for (std::vector<uint8_t> bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 2, 9, 9}})
    EXPECT_EQ(AudioClip::Decode("Broken", bytes, &error), nullptr) << bytes.size();
  // A source given no clip plays nothing, and says it does not.
  auto* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  source->SetClip(nullptr);
  source->Play();
  Frames(2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Clips, ShortClipsAreDecodedAtLoadAndLongLoopsStreamed) {
  auto tap = AudioClip::Load("Sounds/ButtonGenericTap");
  ASSERT_NE(tap, nullptr) << Errors();
  EXPECT_FALSE(tap->streamed());
  EXPECT_EQ(tap->samples.size(), size_t(tap->frames));
  EXPECT_NEAR(tap->length(), 0.06f, 0.01f);
  // Anything past a few seconds streams: ambience, engine loops and radio voices alike,
  // while the horn, the alarm and the scrape of a few seconds stay decoded.
  struct Case {
    const char* name;
    bool streamed;
  };
  for (const Case& c : {Case{"Sounds/Boats/ShallowWaterScrape", false}, Case{"Sounds/Boats/Horn_Large", false},
                        Case{"Sounds/Boats/Tanker_EngineExterior", true}, Case{"Sounds/OceanSound", true},
                        Case{"Sounds/RadioVoice_3", true}}) {
    auto clip = AudioClip::Load(c.name);
    ASSERT_NE(clip, nullptr) << c.name << Errors();
    EXPECT_EQ(clip->streamed(), c.streamed) << c.name;
    EXPECT_EQ(clip->samples.empty(), c.streamed) << c.name;
  }
  auto theme = AudioClip::Load("Sounds/HarborSound");
  ASSERT_NE(theme, nullptr) << Errors();
  EXPECT_TRUE(theme->streamed());
  EXPECT_NEAR(theme->length(), 16, 0.05f);
  // A streamed loop reads on past its end from its start.
  engine::OggStream stream(theme->encoded);
  std::vector<int16_t> buffer(4096);
  stream.SeekFrame(theme->frames - 1000);
  EXPECT_EQ(stream.Read(buffer.data(), 4096, true), 4096);
  stream.SeekFrame(theme->frames - 1000);
  EXPECT_LT(stream.Read(buffer.data(), 4096, false), 4096);
}

// Through OpenAL Soft itself (its null output in the tests): a streamed loop and a
// one-shot play and stop without trouble.
TEST_F(Clips, OpenAlPlaysAStreamedLoopAndAOneShot) {
  engine::AudioDevice::Shutdown();
  if (engine::AudioDevice::Get().silent()) GTEST_SKIP() << "no OpenAL output here";
  auto* source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  source->SetClip(AudioClip::Load("Sounds/HarborSound"));
  source->loop = true;
  source->Play();
  source->PlayOneShot(AudioClip::Load("Sounds/PopupOpen"));
  Frames(30);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->voicesHeld(), 1) << "the one-shot is over";
  source->Stop();
  Frames(1);
  EXPECT_EQ(source->voicesHeld(), 0);
  engine::AudioDevice::Shutdown();
}

}  // namespace
