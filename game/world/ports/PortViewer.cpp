/*
 * Runs the --view-port option: it builds a scene around one place and saves two screenshots, one
 * from a ship's deck and one from the air. Run checks the options, sets up map, ports and weather
 * in that order, then places the camera and calls Shoot for each view. Shoot advances the game by
 * fixed frames so that the scene can load and settle before the capture. The exit code is 0 when
 * both pictures were written, 1 when either failed and 2 when the run was refused.
 */
#include "game/world/ports/PortViewer.h"

#include <cstdio>

#include "engine/app/CommandLine.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "game/environment/DayTimeLightProperties.h"
#include "game/water/WaterManager.h"
#include "game/weather/WeatherCommandLine.h"
#include "game/weather/WeatherManager.h"
#include "game/world/ports/PortsManager.h"
#include "game/world/terrain/WorldMapTerrain.h"

using engine::Vector3;

namespace {

// Hooks Run into the command line during static initialisation; the comma expression exists to
// give the constant a value, which nothing reads.
[[maybe_unused]] const bool registered = (engine::CommandLine::viewPortRunner = &PortViewer::Run, true);

constexpr float kDeckHeight = 2;
constexpr float kAerialDistance = 230;

// Reports to both the log and stderr, and returns the exit code so that callers can write return
// Refuse(...).
int Refuse(const std::string& message) {
  engine::Log::Error(message);
  std::fprintf(stderr, "marenostrum: %s\n", message.c_str());
  return 2;
}

void Frames(int count) {
  // A fixed step makes the simulated time independent of the machine's speed: 40 frames are always
  // two thirds of a second.
  for (int i = 0; i < count; ++i) engine::GameLoop::Frame(1 / 60.f);
}

// The sky and weather of --hour (noon if not given) and --weather round a stand-in for
// the ship on the deck's spot, the sea's horizon with them.
void BuildWeather(const Vector3& deck) {
  auto original = engine::Resources::LoadTemplate("Light/WeatherObject");
  // Without the template a bare object stands in, and the manager is added below if the object
  // lacks one.
  engine::GameObject* object = original ? engine::Instantiate(*original) : engine::GameObject::Create("WeatherObject");
  auto* weather = object->GetComponent<WeatherManager>();
  if (!weather) weather = object->AddComponent<WeatherManager>();
  engine::GameObject* ship = engine::GameObject::Create("Deck");
  ship->transform()->SetPosition(deck);
  const float hour = WeatherCommandLine::Hour().value_or(12);
  weather->Initialize(hour, deck, QualityLevel::High, ship->transform());
  WeatherCommandLine::Apply(*weather);
  // The hour and weather are set again after the command line's choices have been applied, so the
  // horizon tint below is taken last.
  weather->SetDayTime(hour);
  weather->SetWeather(hour, deck);
  WaterManager::TintHorizons(weather->GetDayTimeLightProperties()->GetWaterHorizonColor(hour));
}

engine::Transform* BuildMap() {
  const auto original = engine::Resources::LoadTemplate("WorldMap/WorldMap");
  engine::GameObject* map = original ? engine::Instantiate(*original) : engine::GameObject::Create("WorldMap");
  return map->transform();
}

}  // namespace

std::string PortViewer::AerialPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // A dot counts only after the last slash: "shots/a.png" gives "shots/a_aerial.png", but
  // "out.d/view" gives "out.d/view_aerial".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return hasExtension ? path.substr(0, dot) + "_aerial" + path.substr(dot) : path + "_aerial";
}

int PortViewer::Run(const engine::CommandLine& options) {
  // Both options are checked before any scene is loaded, so a mistyped name fails at once.
  const auto place = ParseEnum<AllPorts>(options.viewPort);
  if (!place) return Refuse("--view-port: '" + options.viewPort + "' is no place (names as in AllPorts, e.g. Venice)");
  if (options.screenshot.empty()) return Refuse("--view-port needs --screenshot FILE");

  engine::SceneManager::LoadSceneNow("PortView");
  engine::Transform* map = BuildMap();
  auto* ports = engine::GameObject::Create("Voyage")->AddComponent<PortsManager>();
  ports->qualityOverride = QualityLevel::High;
  ports->Initialize(map, nullptr);
  engine::Transform* berth = ports->GetParkingTransform(*place);
  engine::Transform* start = ports->GetStartTransform(*place);
  engine::Transform* origin = ports->GetPortTransform(*place);
  // A name can be a valid AllPorts value and still have no entry in the loaded list, hence this
  // second check.
  if (!berth || !start || !origin) return Refuse("--view-port: " + options.viewPort + " is missing from PortProperties");
  ports->UpdatePorts(berth->position());
  BuildWeather(start->position());

  engine::Camera* camera = engine::Camera::main();
  if (!camera) return Refuse("--view-port: the PortView scene has no main camera");
  engine::Transform& eye = *camera->transform();
  // The deck view stands at the place's start point, 2 above it, and looks towards the berth,
  // aiming 1.5 above that.
  eye.SetPosition(start->position() + Vector3(0, kDeckHeight, 0));
  eye.LookAt(berth->position() + Vector3(0, 1.5f, 0));
  // Kept rather than returned, so the aerial picture is still attempted when this one fails.
  const bool deck = Shoot(options.screenshot);

  // From out at sea, 45 degrees down onto the harbour a little behind the quays.
  const Vector3 harbour = origin->position() - origin->forward() * 25.0f;
  const Vector3 away = glm::normalize(origin->forward() * 1.0f + engine::Axis::Right * 0.35f);
  // With a level forward, away and Up are unit vectors at right angles and their sum is about
  // 1.4142 long. Dividing by that puts the eye 230 from the harbour, about 163 out and 163 up.
  eye.SetPosition(harbour + (away + engine::Axis::Up) * (kAerialDistance / 1.4142f));
  eye.LookAt(harbour);
  const bool aerial = Shoot(AerialPath(options.screenshot));
  return deck && aerial ? 0 : 1;
}

bool PortViewer::Shoot(const std::string& path) {
  // Runs with the camera already in its new position, ahead of the terrain load; call Shoot only
  // after moving the eye.
  Frames(2);
  if (auto* terrain = engine::GameObject::Find("WorldMap")) {
    // Loads the terrain at once instead of waiting for streaming. A map without this component is
    // accepted and simply skips the step.
    if (auto* streaming = terrain->GetComponent<WorldMapTerrain>()) streaming->LoadNow();
  }
  Frames(40);  // buildings settle on the ground, flames and dolphins get going
  const bool written = engine::Screenshot::CaptureNow(path);
  if (written) engine::Log::Info("Look-around written to " + path);
  return written;
}
