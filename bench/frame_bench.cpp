// A voyage frame as a player sees it: the Game scene booted from a fresh data folder, drawn at
// 1280x720 in port and out at open sea, with a breakdown of where the time goes; then the
// title screen, and the whole frame at every quality level.
// Run: LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen build/<you>/bench/frame_bench [FOLDER] [--interface|--weather|--title|--screens]
// (prints figures; with a folder, also saves port.png, sea.png, title.png and each quality level's port and
// sea there; --interface measures only the interface, drawn over a bare clear, and what each part of the
// driving interface costs; --screens the voyage under way and the job board and the chart over it, with
// the interface commands that change from one frame to the next and the particles' fill)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "BenchMeasures.h"
#include "engine/app/GLWindow.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Slider.h"
#include "game/controls/InGameInterface.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsManager.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/GenericPopup.h"
#include "game/environment/GameTimeManager.h"
#include "game/voyage/LevelManager.h"
#include "game/weather/WeatherCommandLine.h"
#include "game/weather/WeatherManager.h"
#include "game/world/terrain/WorldMapTerrain.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrames = 60;

// Every thread of the process, the GL driver's included: steadier than the wall clock on a busy machine.
double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void Frames(int count) {
  for (int i = 0; i < count; ++i) engine::GameLoop::Frame(1 / 60.f);
}

struct Figures {
  double median = 0, p95 = 0, cpu = 0;
  int drawCalls = 0;
  long triangles = 0;
};

// Triangles of the meshes the last frame could draw: enabled renderers on the camera's layers.
long VisibleTriangles() {
  const engine::Camera* camera = engine::Camera::main();
  long triangles = 0;
  for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
    engine::MeshFilter* filter = renderer->meshFilter();
    if (!renderer->isActiveAndEnabled() || !filter || !filter->sharedMesh()) continue;
    if (camera && !((unsigned(camera->cullingMask) >> unsigned(renderer->gameObject()->layer())) & 1u)) continue;
    triangles += long(filter->sharedMesh()->indices.size() / 3);
  }
  return triangles;
}

// The game ticks untimed between frames; only drawing (to the end, on the GPU) is timed.
Figures Measure(double copyMs, int width = kWidth, int height = kHeight, bool withInterface = true) {
  std::vector<double> frames, cpu;
  const engine::DrawList2D noInterface;
  for (int i = 0; i < kFrames; ++i) {
    engine::GameLoop::Frame(1 / 60.f);
    const auto t = Clock::now();
    const double cpuStart = CpuMs();
    if (withInterface)
      engine::Renderer::DrawFrame(width, height);
    else
      engine::Renderer::Draw(width, height, noInterface);
    engine::Renderer::ReadPixels();
    frames.push_back(std::max(0.0, MsSince(t) - copyMs));
    cpu.push_back(CpuMs() - cpuStart);
  }
  return {Percentile(frames, 0.5), Percentile(frames, 0.95), Percentile(cpu, 0.5), engine::Renderer::stats().drawCalls,
          VisibleTriangles()};
}

double InterfaceLayoutMs() {
  std::vector<double> times;
  engine::DrawList2D list;
  for (int i = 0; i < kFrames; ++i) {
    list.Clear();
    const auto t = Clock::now();
    engine::DrawList2DSources::Fill(list, engine::Vector2(kWidth, kHeight));
    times.push_back(MsSince(t));
  }
  return Percentile(times, 0.5);
}

// Switches the renderers of one layer off while `body` runs.
void WithoutLayer(const char* layer, const std::function<void()>& body) {
  const int index = engine::LayerMask::NameToLayer(layer);
  std::vector<engine::MeshRenderer*> off;
  for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>())
    if (renderer->enabled() && renderer->gameObject()->layer() == index) {
      renderer->SetEnabled(false);
      off.push_back(renderer);
    }
  body();
  for (engine::MeshRenderer* renderer : off) renderer->SetEnabled(true);
}

void WithSolidBackground(const std::function<void()>& body) {
  engine::Camera* camera = engine::Camera::main();
  const auto flags = camera->clearFlags;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  body();
  camera->clearFlags = flags;
}

// The 3-D stage drawn at the screen's own size, so it needs no stretching onto it.
void WithFullRenderScale(const std::function<void()>& body) {
  const int width = engine::Screen::renderWidth(), height = engine::Screen::renderHeight();
  engine::Screen::SetResolution(kWidth, kHeight, false);
  body();
  engine::Screen::SetResolution(width, height, false);
}

// The 3-D stage switched off: the frame is a clear and, when asked, the interface over it.
void WithoutCameras(const std::function<void()>& body) {
  const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
  for (engine::Camera* camera : cameras) camera->SetEnabled(false);
  body();
  for (engine::Camera* camera : cameras) camera->SetEnabled(true);
}

// Part of a triangle inside a rectangle (Sutherland-Hodgman), as pixels drawn.
double ClippedArea(std::vector<engine::Vector2> polygon, const engine::ClipRect& clip) {
  const float bounds[4] = {clip.x, clip.y, clip.x + clip.width, clip.y + clip.height};
  for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
    const int axis = edge % 2;
    const float sign = edge < 2 ? 1.0f : -1.0f, limit = bounds[edge];
    auto inside = [&](engine::Vector2 p) { return sign * (p[axis] - limit) >= 0; };
    std::vector<engine::Vector2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis])));
    }
    polygon = std::move(out);
  }
  double area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const engine::Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += double(a.x) * b.y - double(b.x) * a.y;
  }
  return std::abs(area) / 2;
}

// How many screens of pixels the last frame's interface blended, and in how many commands.
void PrintInterfaceFill() {
  const engine::DrawList2D& list = engine::Renderer::drawList();
  const engine::ClipRect screen{0, 0, float(kWidth), float(kHeight)};
  double pixels = 0;
  size_t triangles = 0;
  for (const engine::DrawCommand2D& command : list.commands)
    for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
      const engine::Vertex2D* v[3] = {&list.vertices[list.indices[i]], &list.vertices[list.indices[i + 1]],
                                      &list.vertices[list.indices[i + 2]]};
      if (v[0]->color.a <= 0 && v[1]->color.a <= 0 && v[2]->color.a <= 0) continue;
      ++triangles;
      pixels += ClippedArea({v[0]->position, v[1]->position, v[2]->position}, command.clip.enabled() ? command.clip : screen);
    }
  std::printf("  interface fill: %.2f screens in %zu triangles, %zu commands\n", pixels / (double(kWidth) * kHeight),
              triangles, list.commands.size());
}

// The interface drawn over a bare clear, whole and without each part of the driving interface.
void InterfaceAlone(double copyMs) {
  WithoutCameras([&] {
    const Figures bare = Measure(copyMs, kWidth, kHeight, false), alone = Measure(copyMs);
    std::printf("  interface alone (no 3-D)           median %6.1f ms  p95 %6.1f ms  cpu %6.1f ms  (bare clear: "
                "median %.1f ms, cpu %.1f ms)\n",
                alone.median - bare.median, alone.p95 - bare.p95, alone.cpu - bare.cpu, bare.median, bare.cpu);
    PrintInterfaceFill();
    engine::GameObject* hud = engine::GameObject::Find("Hud");
    if (!hud) return;
    std::printf("  interface cpu by part:");
    for (int i = 0; i < hud->transform()->childCount(); ++i) {
      engine::Transform* part = hud->transform()->GetChild(i);
      if (!part->gameObject()->activeSelf()) continue;
      part->gameObject()->SetActive(false);
      std::printf(" %s %.1f", part->name().c_str(), alone.cpu - Measure(copyMs).cpu);
      part->gameObject()->SetActive(true);
    }
    std::printf(" ms\n");
  });
}

void Row(const char* what, const Figures& f) {
  std::printf("  %-34s median %6.1f ms  p95 %6.1f ms  cpu %6.1f ms  %4d draw calls  %7ld triangles\n", what, f.median,
              f.p95, f.cpu, f.drawCalls, f.triangles);
}

bool interfaceOnly = false;  // --interface: only the interface's own figures
bool weatherOnly = false;    // --weather: only clear noon against heavy rain at dusk
bool titleOnly = false;      // --title: only the title screen, and where its time goes
bool screensOnly = false;    // --screens: only the voyage under way and the popups over it

void Report(const char* where, double copyMs) {
  std::printf("%s (1280x720, Medium):\n", where);
  if (interfaceOnly) return InterfaceAlone(copyMs);
  const Figures whole = Measure(copyMs);
  Row("whole frame", whole);
  WithSolidBackground([&] { Row("no sky (solid clear)", Measure(copyMs)); });
  WithoutLayer("Water", [&] { Row("no sea", Measure(copyMs)); });
  WithoutLayer("Map", [&] { Row("no land", Measure(copyMs)); });
  WithoutLayer("Harbor", [&] { Row("no harbour buildings", Measure(copyMs)); });
  Row("no interface", Measure(copyMs, kWidth, kHeight, false));
  WithFullRenderScale([&] { Row("at 100 % render scale (no upscale)", Measure(copyMs)); });
  std::printf("  interface layout alone: %.1f ms\n", InterfaceLayoutMs());
  InterfaceAlone(copyMs);
  WithSolidBackground([&] {
    WithoutLayer("Water", [&] { WithoutLayer("Map", [&] { Row("no sky, sea or land", Measure(copyMs)); }); });
  });
  // A tiny target leaves only the per-vertex and per-draw work.
  Row("at 160x90 (vertex and draw cost)", Measure(copyMs, 160, 90));
}

bool BootVoyage() {
  engine::SceneManager::LoadSceneNow("Game");
  for (int i = 0; i < 600 && !(LevelManager::Instance() && LevelManager::Instance()->GetBoatTransform()); ++i) Frames(1);
  if (!LevelManager::Instance()) return false;
  Frames(240);
  return true;
}

void Save(const char* folder, const char* name) {
  if (!folder) return;
  engine::Renderer::DrawFrame(kWidth, kHeight);
  std::string error;
  if (const auto frame = engine::Renderer::ReadPixels())
    if (!engine::Screenshot::WritePng(*frame, std::string(folder) + "/" + name, &error)) std::printf("%s\n", error.c_str());
}

void Settle() {
  Frames(30);
  if (auto* terrain = engine::FindObjectOfType<WorldMapTerrain>()) terrain->LoadNow();
  Frames(60);
}

void SailToOpenSea() {
  LevelManager::Instance()->GetBoatTransform()->SetPosition({-5000, 0, -2000});
  Settle();
}

// The first screen a player sees: the harbour behind the title menu.
void TitleScreen(double copyMs) {
  // As the harbour menu goes back to it: the game's start-up has long run.
  GameManager::Instance()->AssetsLoader()->Load("Harbor", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen,
                                                false);
  for (int i = 0; i < 900 && !engine::GameObject::Find("NewGameButton"); ++i) Frames(1);
  Frames(180);  // the loading screen fades out
  const Figures title = Measure(copyMs);
  std::printf("title screen (1280x720, Medium): median %.1f ms (%.0f frames a second)  p95 %.1f ms  cpu %.1f ms  "
              "(interface drawn again: %.0f %% of the screen)\n",
              title.median, 1000.0 / std::max(title.median, 0.01), title.p95, title.cpu,
              100.0 * engine::Renderer::stats().interfaceRedrawn);
}

// The whole frame in port and at open sea at each quality level, at the Medium resolution.
void QualityLevels(double copyMs, const char* pictures) {
  for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
    GameManager::Instance()->SettingsManager()->SetQualityLevel(level);
    if (!BootVoyage()) return;
    Settle();
    const std::string name(EnumName(level));
    Save(pictures, ("port-" + name + ".png").c_str());
    const Figures port = Measure(copyMs);
    SailToOpenSea();
    Save(pictures, ("sea-" + name + ".png").c_str());
    const Figures sea = Measure(copyMs);
    std::printf("quality %-6s  in port median %5.1f ms  p95 %5.1f ms   open sea median %5.1f ms  p95 %5.1f ms\n",
                name.c_str(), port.median, port.p95, sea.median, sea.p95);
  }
}

// The hour and the rain of the voyage, set at once; the rain given time to fill its caps.
void SetSky(float hour, bool heavyRain) {
  LevelManager* voyage = LevelManager::Instance();
  voyage->gameTimeManager->initialTime = WeatherCommandLine::GameTimeAt(hour, TimeSpan{0});
  voyage->gameTimeManager->time = 0;
  WeatherManager* weather = voyage->GetWeatherManager();
  weather->SetPrecipitationLevel(PrecipitationLevel::Heavy);
  weather->IsRaining(heavyRain);
  weather->RainAtFullStrength();
  Frames(90);
}

// Heavy rain at dusk against clear noon at open sea, in turns so that a busy machine
// weighs on both alike.
void WeatherCase(double copyMs) {
  std::vector<double> clear, rain;
  for (int round = 0; round < 5; ++round) {
    SetSky(12, false);
    clear.push_back(Measure(copyMs).median);
    SetSky(19.5f, true);
    rain.push_back(Measure(copyMs).median);
  }
  const double clearMs = Percentile(clear, 0.5), rainMs = Percentile(rain, 0.5);
  std::printf("weather at open sea (1280x720, Medium): clear noon median %.1f ms, heavy rain at dusk median %.1f ms, "
              "ratio %.2f\n", clearMs, rainMs, rainMs / std::max(clearMs, 0.01));
  SetSky(12, false);
}

// The interface commands of this frame's list that differ from the last one's, by place: what keeps the
// kept interface from staying as it is.
void PrintChangingCommands(const engine::DrawList2D& before, const engine::DrawList2D& now) {
  auto corners = [](const engine::DrawList2D& list, const engine::DrawCommand2D& c) {
    std::vector<float> out;
    for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
      const engine::Vertex2D& v = list.vertices[list.indices[i]];
      out.insert(out.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
    }
    return out;
  };
  std::printf("  %zu commands, changing:", now.commands.size());
  int shown = 0;
  for (size_t i = 0; i < now.commands.size() && shown < 12; ++i) {
    const engine::DrawCommand2D& c = now.commands[i];
    if (i < before.commands.size() && before.commands[i].texture == c.texture && before.commands[i].clip == c.clip &&
        corners(before, before.commands[i]) == corners(now, c))
      continue;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
      const engine::Vector2 p = now.vertices[now.indices[k]].position;
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    std::printf(" #%zu(%s %dx%d, %u tris, %.0f,%.0f-%.0f,%.0f)", i, c.texture ? "picture" : "plain",
                c.texture ? c.texture->width : 0, c.texture ? c.texture->height : 0, c.indexCount / 3, x0, y0, x1, y1);
    ++shown;
  }
  std::printf("\n");
}

// The particle systems named `only` (all of them when null) switched off while `body` runs.
void WithoutParticles(const std::function<void()>& body, const char* only = nullptr) {
  std::vector<engine::ParticleSystem*> off;
  for (engine::ParticleSystem* particles : engine::FindObjectsOfType<engine::ParticleSystem>())
    if (particles->enabled() && (!only || particles->gameObject()->name() == only)) {
      particles->SetEnabled(false);
      off.push_back(particles);
    }
  body();
  for (engine::ParticleSystem* particles : off) particles->SetEnabled(true);
}

// Screens of pixels the particle systems of the last frame covered, the largest first.
void PrintParticleFill() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  std::vector<std::pair<double, std::string>> fills;
  const engine::ClipRect screen{0, 0, 1, 1};
  for (engine::ParticleSystem* particles : engine::FindObjectsOfType<engine::ParticleSystem>()) {
    const auto& mesh = particles->geometry();
    if (!particles->isActiveAndEnabled() || !mesh) continue;
    double area = 0;
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      std::vector<engine::Vector2> corners;
      for (size_t k = 0; k < 3; ++k) {
        const engine::Vector3 p = camera->WorldToViewportPoint(mesh->positions[mesh->indices[i + k]]);
        if (p.z > 0) corners.push_back({p.x, p.y});
      }
      if (corners.size() == 3) area += ClippedArea(corners, screen);
    }
    engine::Transform* parent = particles->transform()->parent();
    fills.push_back({area, (parent ? parent->name() + "/" : "") + particles->gameObject()->name()});
  }
  std::sort(fills.rbegin(), fills.rend());
  std::printf("  particle fill (screens):");
  for (size_t i = 0; i < fills.size() && i < 8; ++i) std::printf(" %s %.2f", fills[i].second.c_str(), fills[i].first);
  std::printf("\n");
}

void ScreenRow(const char* what, double copyMs, const char* pictures) {
  Frames(120);
  const Figures whole = Measure(copyMs);
  const float redrawn = engine::Renderer::stats().interfaceRedrawn;
  const Figures bare = Measure(copyMs, kWidth, kHeight, false);
  std::printf("%-18s median %6.1f ms  p95 %6.1f ms  no interface %6.1f ms  interface drawn again %3.0f %%  "
              "layout %4.1f ms\n",
              what, whole.median, whole.p95, bare.median, 100.0 * redrawn, InterfaceLayoutMs());
  PrintParticleFill();
  double noParticles = 0, noWake = 0;
  WithoutParticles([&] { noParticles = Measure(copyMs).median; });
  WithoutParticles([&] { WithoutParticles([&] { noWake = Measure(copyMs).median; }, "Trail"); }, "TrailMain");
  std::printf("  without particles: median %.1f ms; without the ship's wake: median %.1f ms\n", noParticles, noWake);
  // As voyage_hitch_bench --every 30 draws: the kept interface then catches up with half a second of changes.
  std::vector<double> sparse;
  for (int i = 0; i < 8; ++i) {
    Frames(29);
    const auto t = Clock::now();
    engine::Renderer::DrawFrame(kWidth, kHeight);
    engine::Renderer::ReadPixels();
    sparse.push_back(MsSince(t) - copyMs);
  }
  std::printf("  one frame in 30 drawn: median %.1f ms, interface drawn again %.0f %%\n", Percentile(sparse, 0.5),
              100.0 * engine::Renderer::stats().interfaceRedrawn);
  engine::Renderer::DrawFrame(kWidth, kHeight);
  const engine::DrawList2D last = engine::Renderer::drawList();
  engine::Renderer::DrawFrame(kWidth, kHeight);
  PrintChangingCommands(last, engine::Renderer::drawList());
  Save(pictures, (std::string("screen-") + what + ".png").c_str());
}

// The voyage under way (the job board may have come up by itself), then popups over the driving panel.
void ScreensOverTheVoyage(double copyMs, const char* pictures) {
  auto* hud = engine::FindObjectOfType<InGameInterface>();
  if (!hud) return;
  // Under way, as a player opens them: what moves under a popup moves.
  hud->GetMainEngienScript()->GetComponent<engine::ui::Slider>()->SetValue(1);
  Frames(300);
  ScreenRow("sailing", copyMs, pictures);
  for (const char* popup : {"SelectMissionPopup", "MapPopup"}) {
    if (!hud->OpenPopup(popup)) continue;
    ScreenRow(popup, copyMs, pictures);
    for (GenericPopup* open : engine::FindObjectsOfType<GenericPopup>()) open->ClosePopup(true, nullptr);
    Frames(90);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* pictures = nullptr;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--interface")
      interfaceOnly = true;
    else if (std::string(argv[i]) == "--weather")
      weatherOnly = true;
    else if (std::string(argv[i]) == "--title")
      titleOnly = true;
    else if (std::string(argv[i]) == "--screens")
      screensOnly = true;
    else
      pictures = argv[i];
  engine::Log::SetEcho(false);
  engine::Random::InitState(7);  // the same home port every run
  char folder[] = "/tmp/marenostrum-frame-XXXXXX";
  engine::Application::SetPersistentDataPath(mkdtemp(folder));
  engine::Screen::SetSize(kWidth, kHeight);
  auto window = engine::GLWindow::Open({.title = "bench", .width = kWidth, .height = kHeight, .offscreen = true});
  if (!window || !engine::Renderer::Init(engine::RenderBackend::OpenGL)) {
    std::puts("frame_bench: no offscreen GL context; nothing measured");
    return 0;
  }
  if (!BootVoyage()) {
    std::puts("frame_bench: the Game scene started no voyage; nothing measured");
    return 1;
  }
  Settle();
  engine::Renderer::DrawFrame(kWidth, kHeight);
  const double copyMs = ReadbackMs();
  if (weatherOnly) {
    LevelManager::Instance()->GetBoatTransform()->SetPosition({-5000, 0, -2000});
    Settle();
    WeatherCase(copyMs);
    engine::GameLoop::Shutdown();
    engine::Renderer::Shutdown();
    return 0;
  }
  if (screensOnly) {
    ScreensOverTheVoyage(copyMs, pictures);
    engine::GameLoop::Shutdown();
    engine::Renderer::Shutdown();
    return 0;
  }
  if (titleOnly) {
    TitleScreen(copyMs);
    Save(pictures, "title.png");
    Report("title screen", copyMs);
    engine::GameLoop::Shutdown();
    engine::Renderer::Shutdown();
    return 0;
  }
  Save(pictures, "port.png");
  Report("in port", copyMs);
  SailToOpenSea();
  Save(pictures, "sea.png");
  Report("open sea", copyMs);
  if (!interfaceOnly) WeatherCase(copyMs);
  std::printf("peak resident memory: %.1f MB\n", double(StatusKb("VmHWM")) / 1024.0);
  if (!interfaceOnly) {
    TitleScreen(copyMs);
    Save(pictures, "title.png");
    QualityLevels(copyMs, pictures);
  }
  engine::GameLoop::Shutdown();
  engine::Renderer::Shutdown();
  return 0;
}
