/*
 * Puts one ship under way on open water and drives its set of cameras. Start makes what outlives a
 * ship (listener, water, input), and BuildShip makes what is replaced along with it. Update reads
 * the gestures once a frame and passes on zoom and re-centring, but only stores the drag, which
 * FixedUpdate applies after it has moved the ship. If the ship's visual can't be loaded, no camera
 * manager is made and both updates do nothing.
 */
#include "game/cameras/CameraDemo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/cameras/CameraInput.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraProperties.h"
#include "game/core/EnumField.h"
#include "game/ship/BoatVisual.h"
#include "game/ship/graphics/ShipDesigns.h"
#include "game/water/WaterManager.h"

REGISTER_COMPONENT(CameraDemo);

using engine::GameObject;

// The header only declares CameraInput, and unique_ptr needs the full type to destroy it, so both
// are defined here.
CameraDemo::CameraDemo() = default;
CameraDemo::~CameraDemo() = default;

void CameraDemo::Fields(engine::FieldVisitor& v) {
  EnumField(v, "boat", boat);
  EnumField(v, "quality", quality);
  v.Field("startCamera", startCamera);
  v.Field("speed", speed);
  v.Field("turnRate", turnRate);
}

void CameraDemo::Start() {
  listener_ = GameObject::Create("AudioListener", gameObject()->scene())->transform();
  water_ = gameObject()->AddComponent<WaterManager>();
  water_->LoadWater(quality);
  input_ = std::make_unique<CameraInput>();
  input_->Initialize();
  BuildShip();
}

void CameraDemo::BuildShip() {
  const std::string name(EnumName(boat));
  auto visualTemplate = engine::Resources::LoadTemplate("Boats/Graphics/" + name);
  if (!visualTemplate) return;
  GameObject* ship = GameObject::Create(name, gameObject()->scene());
  ship_ = ship->transform();
  watchPoint_ = GameObject::Create("watchPoint", ship->transform())->transform();
  GameObject* visual = engine::Instantiate(*visualTemplate, ship->transform());
  water_->SetWaterPosition(ship_->position());

  const ShipDesign& design = ShipDesigns::Of(boat);
  cameras_ = gameObject()->AddComponent<CameraManager>();
  BoatVisual* boatVisual = visual ? visual->GetComponent<BoatVisual>() : nullptr;
  // A visual without a BoatVisual gives an empty list, which leaves the manager without a camera.
  // For a hull of length 10 the focal points passed on are -3 and 3.
  cameras_->InitializeCameraManager(watchPoint_.get(), boatVisual ? boatVisual->boatCameras : std::vector<BoatCamera>{},
                                    0, quality, listener_.get(),
                                    CameraProperties::Load("Boats/Cameras/" + name), design.length, design.beam,
                                    -0.3f * design.length, 0.3f * design.length);
  cameras_->SwitchCamera(startCamera);
}

void CameraDemo::NextBoat() {
  // The cameras go while the ship they may hang under still exists. The manager destroys itself as
  // well, so the reference is dropped before BuildShip sets a new one.
  cameras_->DestroyAllCameras();
  cameras_.reset();
  engine::Destroy(ship_->gameObject());
  boat = BoatName((int(boat) + 1) % EnumCount<BoatName>());
  BuildShip();
}

void CameraDemo::Update() {
  if (!cameras_ || !input_) return;
  if (engine::Input::GetKeyDown("C")) cameras_->NextCamera();
  if (engine::Input::GetKeyDown("B")) return NextBoat();
  const CameraInputProperties gestures = input_->GetCameraInput();
  rotate_ = gestures.rotateCamera;
  cameras_->ZoomCamera(gestures.zoomInOutCamera);
  cameras_->ResetCameraPosition(gestures.doubleTap);
}

void CameraDemo::FixedUpdate() {
  if (!ship_ || !cameras_) return;
  const float dt = engine::Time::deltaTime();
  // The order matters: the ship moves, the cameras follow it, and only then does the active one
  // rotate, because the orbit reads a marker that following has just updated.
  ship_->Rotate({0, turnRate * dt, 0});
  ship_->SetPosition(ship_->position() + ship_->forward() * speed * dt);
  water_->UpdateWater(ship_->position());
  cameras_->UpdateCamera();
  cameras_->RotateCamera(rotate_, watchPoint_.get());
}
