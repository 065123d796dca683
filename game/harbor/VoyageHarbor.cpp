/*
 * Load makes the harbor once and hides it; Open and Close then swap it with the voyage's view.
 * Close must undo each thing Open hides, so a new item in one needs its match in the other. The
 * map, water and camera may each be null and are then skipped.
 */
#include "game/harbor/VoyageHarbor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/harbor/HarborManager.h"
#include "game/water/WaterManager.h"

void VoyageHarbor::Load() {
  auto original = engine::Resources::LoadTemplate("Harbor/HarborRoot");
  engine::GameObject* root = original ? engine::Instantiate(*original) : nullptr;
  // Null for a missing template or a root without the component; Open and Close then leave the
  // voyage's view alone.
  harbor_ = root ? root->GetComponent<HarborManager>() : nullptr;
  if (!harbor_) {
    engine::Log::Error("The voyage has no harbor to show; the harbor menu opens over the voyage.");
    return;
  }
  root->transform()->SetPosition({0, 0, kOffshore});
  harbor_->ShowHarbor(false);
}

void VoyageHarbor::Open(BoatName ship, engine::Transform* map, WaterManager* water, engine::Camera* voyageCamera) {
  if (!harbor_) return;
  harbor_->ShowHarbor(true);
  if (map) map->gameObject()->SetActive(false);
  if (water) water->ShowWaterPlane(false);
  harbor_->currentBoat = ship;
  harbor_->StartCoroutine(harbor_->InstantiateBoatCorutine(ship, true));
  if (voyageCamera) voyageCamera->SetEnabled(false);
}

void VoyageHarbor::Close(engine::Transform* map, WaterManager* water, engine::Camera* voyageCamera) {
  if (!harbor_) return;
  harbor_->ShowHarbor(false);
  if (map) map->gameObject()->SetActive(true);
  if (water) water->ShowWaterPlane(true);
  if (voyageCamera) voyageCamera->SetEnabled(true);
}
