// Sound: the main thread's share of a voyage frame in port with every ship sound live
// (engine, sea, port industry and waves, country, rain, scrape, hit, alarm), the storm's
// effect, the harbour loop, gulls and a one-shot each frame; and how soon a popup's
// sound is heard.
// Run: ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen build/<you>/bench/audio_bench   (prints figures)
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchMeasures.h"
#include "engine/app/GameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "game/audio/BoatSounds.h"
#include "game/audio/SoundLoaderManager.h"
#include "game/audio/SoundsEffects.h"
#include "game/audio/DrivenSound.h"
#include "game/core/GameManager.h"

namespace {

void Frames(int count) {
  for (int i = 0; i < count; ++i) engine::GameLoop::Frame(1.0f / 60.0f);
}

int Live(const BoatSounds& ship) {
  int live = 0;
  for (const auto* s : {&ship.engineLoopSpecialSound, &ship.damageShallowWaterSpecialSound, &ship.damageHitSpecialSound,
                        &ship.damageHitAlarmSpecialSound, &ship.ambientSpecialSound,
                        &ship.ambientPortIndustrialSpecialSound, &ship.ambientPortWawesSpecialSound,
                        &ship.rainSpecialSound, &ship.countrySpecialSound})
    live += (*s)->IsPlaying();
  return live;
}

}  // namespace

int main() {
  engine::Log::SetEcho(false);
  setenv("ALSOFT_DRIVERS", "null", 0);
  char folder[] = "/tmp/marenostrum-audio-bench-XXXXXX";
  engine::Application::SetPersistentDataPath(mkdtemp(folder));
  engine::Application::SetHeadless(true);
  engine::Screen::SetSize(1280, 720);
  engine::SceneManager::LoadSceneNow("Game");
  Frames(180);
  BoatSounds* ship = engine::FindObjectOfType<BoatSounds>();
  SoundsEffects* effects = SoundsEffects::Instance();
  if (!ship || !effects) {
    std::puts("audio_bench: the voyage did not start with its sounds; nothing measured");
    return 1;
  }
  SoundLoaderManager& library = *GameManager::Instance()->SoundLoader();
  engine::AudioDevice& device = engine::AudioDevice::Get();
  ship->ChangeAmbientPortWawesAudioClip(true);
  ship->DamageShallowWaterSound(true);
  effects->PlaySound(SoundEffectType::Thunder, 1);
  library.AddLoopSound(SoundNames::HarborSound, false, true);

  std::vector<double> us;
  for (int i = 0; i < 600; ++i) {
    const auto start = Clock::now();
    ship->DamageHitSound(true);  // a collision all along: each restarts as it ends
    ship->DamageHitAlarmSound(true);
    ship->UpdateSounds(float(100 + (i % 300) * 20), false, 5, 1);
    library.AddFxSound(SoundNames(12 + i % 4), false);  // a gull every frame, far more than ever
    library.Update();
    effects->Update();
    device.Update(1.0f / 60.0f);
    us.push_back(MsSince(start) * 1000);
  }
  std::printf("sound through %s, %d of 9 ship sounds live, storm effect %s\n", device.backendName(), Live(*ship),
              effects->soundEffectProperties[0].sound->IsPlaying() ? "live" : "silent");
  std::printf("audio main-thread per frame: median %.0f us, p95 %.0f us (target 300 us)\n", Percentile(us, 0.5),
              Percentile(us, 0.95));

  library.StopFxSounds();
  device.Update(1.0f / 60.0f);
  library.AddFxSound(SoundNames::PopupOpen, false);
  device.Update(1.0f / 60.0f);
  std::printf("a popup's sound is heard %s\n",
              library.fxAudioSource->voicesHeld() > 0 ? "in the frame it is asked for" : "LATE");
  engine::GameLoop::Shutdown();
  return 0;
}
