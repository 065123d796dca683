// The worst drawn frames of a voyage as a player sails it, at 1280x720 Medium: from the title
// into the voyage (the home port's load), onto the job board (its popup's first show), the chart
// opened and closed, four minutes of passage toward the job's port steered by the scripted pilot
// (the land streaming in at the passage's speed), then the harbour, the ship yard and another
// ship in it, and back to sea. Prints the worst frames with what was new in them (pictures and
// meshes seen for the first time, shaders first used, tiles built, log lines) and the frames
// that raised the peak resident memory; run it on purpose, it is not a test.
// Run: LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen build/<you>/bench/voyage_hitch_bench [--every N] [--log]
// (--every N draws only one frame in N of those that show nothing new: quicker, and the
// first sight of anything is still drawn in its own frame; --log prints the log as it comes)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BenchMeasures.h"
#include "engine/app/GLWindow.h"
#include "engine/app/GameLoop.h"
#include "engine/app/ScriptHooks.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLApi.h"
#include "game/core/save/SaveSystem.h"
#include "game/world/terrain/WorldMapTerrain.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kBudgetMs = 50;

// A player past the lessons with a new game's tanker at Alicante, whose nearest job goes to Valencia.
constexpr const char* kPlayer = R"({"showOneTime": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "currentPort": "Alicante"})";

// From the title onto the job board, the nearest job taken, the chart opened and closed.
constexpr const char* kOpening = R"([
  {"wait": 2.5},
  {"tap": "ContinueButton"},
  {"wait": 4},
  {"expect_interface": "InGameInterface"},
  {"drag": "MainEngine", "to": 1},
  {"wait_until_popup": "SelectMissionPopup", "timeout": 60},
  {"wait": 1},
  {"pilot": "job", "timeout": 10},
  {"wait": 2},
  {"tap": "RadarButton"},
  {"wait": 2},
  {"expect_popup": "MapPopup"},
  {"tap": "CloseButton"},
  {"wait": 1}
])";

// The harbour over the voyage, the ship yard and another ship in it, and back to sea.
constexpr const char* kHarbour = R"([
  {"tap": "PauseButton"},
  {"wait": 3},
  {"expect_interface": "HarborInterface"},
  {"tap": "ChangeBoatButton"},
  {"wait": 1.5},
  {"expect_interface": "BuyBoatInterface"},
  {"tap": "ContainerButton"},
  {"wait": 2},
  {"tap": "BackButton"},
  {"wait": 1.5},
  {"tap": "ReturnButton"},
  {"wait": 4},
  {"expect_interface": "InGameInterface"}
])";

// The passage between them, steered by the scripted pilot toward the job's port.
constexpr int kPassageFrames = 60 * 60 * 4;

struct Frame {
  int index = 0;
  double tickMs = 0, drawMs = 0;
  bool drawn = false;
  long peakGrowthKb = 0;
  std::vector<std::string> news;
  double ms() const { return tickMs + drawMs; }
};

// What the renderer meets for the first time: each is an upload or a program on first use.
class FirstSights {
 public:
  void Interface(const engine::DrawList2D& list, std::vector<std::string>& news) {
    for (const engine::DrawCommand2D& command : list.commands)
      if (command.texture) Picture(command.texture, "interface", news);
  }
  void World(std::vector<std::string>& news) {
    int meshes = 0;
    long triangles = 0;
    for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
      engine::MeshFilter* filter = renderer->meshFilter();
      if (!renderer->isActiveAndEnabled() || !filter || !filter->sharedMesh()) continue;
      if (FirstTime(meshes_, filter->sharedMesh())) {
        ++meshes;
        triangles += long(filter->sharedMesh()->indices.size() / 3);
      }
      for (int i = 0; i < renderer->materialCount(); ++i) {
        const std::shared_ptr<engine::Material> material = renderer->sharedMaterial(i);
        if (!material) continue;
        if (shaders_.insert(material->shader().name).second)
          news.push_back("the first mesh drawn with the " + material->shader().name + " shader");
        if (auto texture = material->mainTexture()) Picture(texture, material->name, news);
      }
    }
    if (meshes) news.push_back(std::to_string(meshes) + " new meshes, " + std::to_string(triangles) + " triangles");
  }

 private:
  void Picture(const std::shared_ptr<const engine::Image>& picture, const std::string& user,
               std::vector<std::string>& news) {
    if (!FirstTime(pictures_, picture)) return;
    if (picture->width * picture->height >= 128 * 128)
      news.push_back("a new picture of " + std::to_string(picture->width) + "x" + std::to_string(picture->height) +
                     " (" + user + ")");
  }

  // Held weakly, so that the bench keeps nothing alive; a freed one's address may come round again.
  template <class T>
  static bool FirstTime(std::map<const void*, std::weak_ptr<T>>& seen, const std::shared_ptr<T>& object) {
    auto [it, isNew] = seen.try_emplace(object.get(), object);
    if (!isNew && !it->second.expired()) return false;
    it->second = object;
    return true;
  }

  std::map<const void*, std::weak_ptr<const engine::Mesh>> meshes_;
  std::map<const void*, std::weak_ptr<const engine::Image>> pictures_;
  std::set<std::string> shaders_;
};

class HitchRun {
 public:
  HitchRun(int every, bool echo) : every_(every), echo_(echo) {
    engine::Log::SetSink([this](const engine::LogLine& line) {
      current_.news.push_back("log: " + line.text);
      if (echo_) std::printf("%7.2f s  %s\n", double(frames_.size()) / 60, line.text.c_str());
      if (line.level == engine::LogLevel::Error) errors_.push_back(line.text);
    });
  }
  ~HitchRun() { engine::Log::SetSink(nullptr); }

  // One frame of the game; its render stage calls Render.
  void Step() {
    current_.index = int(frames_.size());
    const long peakBefore = StatusKb("VmHWM");
    const auto t = Clock::now();
    engine::GameLoop::Frame(1 / 60.f);
    current_.tickMs = MsSince(t) - current_.drawMs - lookMs_;
    current_.peakGrowthKb = StatusKb("VmHWM") - peakBefore;
    frames_.push_back(std::move(current_));
    current_ = {};
  }

  // Where the game draws its frame: the interface laid out, then, when drawn, the GL work to its end.
  void Render() {
    auto t = Clock::now();
    list_.Clear();
    engine::DrawList2DSources::Fill(list_, engine::Vector2(kWidth, kHeight));
    const double fillMs = MsSince(t);
    t = Clock::now();
    const size_t quiet = current_.news.size();
    sights_.Interface(list_, current_.news);
    if (auto* terrain = engine::FindObjectOfType<WorldMapTerrain>()) {
      const int tiles = terrain->LoadedCount();
      if (tiles != tiles_) current_.news.push_back(std::to_string(tiles) + " land tiles drawn, were " + std::to_string(tiles_));
      tiles_ = tiles;
    }
    sights_.World(current_.news);
    lookMs_ = MsSince(t);  // the bench's own looking, left out of the frame
    current_.drawn = every_ <= 1 || current_.news.size() > quiet || current_.index % every_ == 0;
    if (!current_.drawn) return;
    t = Clock::now();
    engine::Renderer::Draw(kWidth, kHeight, list_);
    glFinish();
    current_.drawMs = fillMs + MsSince(t);
  }

  void Report() const {
    std::vector<double> drawn;
    int over = 0;
    for (const Frame& f : frames_)
      if (f.drawn) {
        drawn.push_back(f.ms());
        over += f.ms() > kBudgetMs;
      }
    for (const std::string& error : errors_) std::printf("error: %s\n", error.c_str());
    if (drawn.empty()) return;
    std::printf("%zu frames (%.0f s of game time), %zu drawn: median %.1f ms, p99 %.1f ms, %d over %.0f ms\n",
                frames_.size(), double(frames_.size()) / 60, drawn.size(), Percentile(drawn, 0.5),
                Percentile(drawn, 0.99), over, kBudgetMs);
    std::vector<const Frame*> worst;
    for (const Frame& f : frames_)
      if (f.drawn) worst.push_back(&f);
    std::sort(worst.begin(), worst.end(), [](const Frame* a, const Frame* b) { return a->ms() > b->ms(); });
    worst.resize(std::min<size_t>(worst.size(), 12));
    std::puts("the worst frames:");
    for (const Frame* f : worst) Print(*f);
    std::vector<const Frame*> growth;
    for (const Frame& f : frames_)
      if (f.peakGrowthKb >= 2048) growth.push_back(&f);
    std::printf("peak resident memory %.1f MB; frames that raised it by 2 MB or more:\n", double(StatusKb("VmHWM")) / 1024);
    for (const Frame* f : growth) {
      std::printf("  +%.1f MB ", double(f->peakGrowthKb) / 1024);
      Print(*f);
    }
  }

 private:
  static void Print(const Frame& f) {
    std::printf("  frame %5d at %6.2f s: %6.1f ms (tick %.1f, draw %.1f)\n", f.index, double(f.index) / 60, f.ms(),
                f.tickMs, f.drawMs);
    for (const std::string& news : f.news) std::printf("      %s\n", news.c_str());
  }

  int every_;
  bool echo_;
  int tiles_ = 0;
  double lookMs_ = 0;
  Frame current_;
  engine::DrawList2D list_;
  FirstSights sights_;
  std::vector<Frame> frames_;
  std::vector<std::string> errors_;
};

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

// The save file as the game writes it: UTF-16 LE, scrambled.
bool WritePlayer(const std::string& folder) {
  std::vector<uint8_t> bytes;
  for (const char c : std::string(kPlayer)) bytes.insert(bytes.end(), {uint8_t(c), 0});
  SaveSystem::Scramble(bytes);
  return WriteFile(folder + "/Player", bytes);
}

bool Play(const std::string& folder, const std::string& name, const char* steps, HitchRun& run) {
  const std::string path = folder + "/" + name + ".json";
  engine::ScriptPlayer player;
  std::string error;
  if (!WriteFile(path, std::vector<uint8_t>(steps, steps + std::string(steps).size())) || !player.Load(path, error)) {
    std::printf("voyage_hitch_bench: the %s script: %s\n", name.c_str(), error.c_str());
    return false;
  }
  player.SetFrameFunction([&run] { run.Step(); });
  return player.Run() == 0;
}

bool Sail(HitchRun& run) {
  std::string error;
  for (int i = 0; i < kPassageFrames; ++i) {
    if (engine::ScriptHooks::pilot && engine::ScriptHooks::pilot("destination", error)) break;
    if (!error.empty()) {
      std::printf("voyage_hitch_bench: the pilot: %s\n", error.c_str());
      return false;
    }
    run.Step();
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int every = 1;
  bool echo = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--every" && i + 1 < argc)
      every = std::max(1, std::atoi(argv[++i]));
    else if (std::string(argv[i]) == "--log")
      echo = true;
  engine::Log::SetEcho(false);
  engine::Random::InitState(7);
  char folder[] = "/tmp/marenostrum-hitch-XXXXXX";
  const std::string data = mkdtemp(folder);
  if (!WritePlayer(data)) {
    std::puts("voyage_hitch_bench: the data folder can't be written; nothing measured");
    return 1;
  }
  engine::Application::SetPersistentDataPath(data);
  engine::DeviceInfo::SetTouchScreenForTests(true);  // a phone's controls, which the pilot works
  engine::Screen::SetSize(kWidth, kHeight);
  auto window = engine::GLWindow::Open({.title = "bench", .width = kWidth, .height = kHeight, .offscreen = true});
  if (!window || !engine::Renderer::Init(engine::RenderBackend::OpenGL)) {
    std::puts("voyage_hitch_bench: no offscreen GL context; nothing measured");
    return 0;
  }
  HitchRun run(every, echo);
  engine::GameLoop::AddStage(engine::GameLoop::Stage::Render, [&run] { run.Render(); });
  const auto start = Clock::now();
  engine::SceneManager::LoadSceneNow("MainScene");
  const bool played = Play(data, "opening", kOpening, run) && Sail(run) && Play(data, "harbour", kHarbour, run);
  run.Report();
  std::printf("played in %.0f s of wall time%s\n", MsSince(start) / 1000, played ? "" : "; the voyage FAILED");
  engine::GameLoop::Shutdown();
  engine::Renderer::Shutdown();
  return played ? 0 : 1;
}
