#pragma once
#include "engine/core/GameObject.h"
#include "game/missions/XPManager.h"
#include "game/voyage/LevelManager.h"
#include "support/GameFixture.h"

// The booted game with a voyage controller and its XPManager but no ship or world: what
// the voyage's popups talk to.
class BareVoyageFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Boot();
    Frames(120);
    engine::GameObject* voyage = engine::GameObject::Create("LevelManager");
    level = voyage->AddComponent<LevelManager>();
    xp = voyage->AddComponent<XPManager>();
    Frames(2);
  }

  LevelManager* level = nullptr;
  XPManager* xp = nullptr;
};
