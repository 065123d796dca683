#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/ship/DamageManager.h"
#include "game/ship/FuelManager.h"
#include "support/GameFixture.h"

// The real game booted, a ship's transform on the water at the origin, and coast boxes
// placed by their distance from the land check's ray origin.
class LimitsFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
    boat = engine::GameObject::Create("Boat")->transform();
  }

  static void SeeAnchorTutorial() { Status().MarkAsSeen(ShowOneTime::TutorialAnchor); }

  // A wall whose near face is `metres` from the ray origin along the ship's heading
  // turned by `yaw` degrees. It only spans 1..2 m above the water, so rays that are
  // not raised pass under it.
  engine::BoxCollider* Coast(float yaw, float metres, const char* layer = "Map") const {
    const engine::Quaternion turn = engine::EulerToQuaternion(boat->eulerAngles() + engine::Vector3(0, yaw, 0));
    engine::GameObject* wall = engine::GameObject::Create("Coast");
    wall->SetLayer(engine::LayerMask::NameToLayer(layer));
    wall->transform()->SetRotation(turn);
    wall->transform()->SetPosition(boat->position() + engine::Vector3(0, 1.5f, 0) +
                                   turn * engine::Axis::Forward * (metres + 1));
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3(100, 1, 2));
    return box;
  }

  engine::Transform* boat = nullptr;
};
