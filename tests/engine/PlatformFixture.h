#pragma once
#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

// An engine test with a fresh, empty data folder and preferences read from it.
class PlatformFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Application::SetHeadless(true);
    engine::Application::SetPersistentDataPath(data.path());
    engine::PlayerPrefs::Reload();
  }
  void TearDown() override {
    engine::PlayerPrefs::Reload();
    EngineFixture::TearDown();
  }

  TempFolder data;
};
