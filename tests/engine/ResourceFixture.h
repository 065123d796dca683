#pragma once
#include <string>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

// An engine test whose resource folder is a fresh temporary one the test writes assets into.
class ResourceFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedRoot_ = engine::ResourcePath::Root();
    engine::ResourcePath::SetRoot(assets.path());
    engine::Resources::ClearCache();
    engine::TemplateBuilder::ResetErrors();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::ResourcePath::SetRoot(savedRoot_);
    engine::Resources::ClearCache();
  }

  // Writes "<name>.json" below the resource folder.
  void Asset(const std::string& name, const std::string& json) const { assets.Write(name + ".json", json); }

  TempFolder assets;

 private:
  std::string savedRoot_;
};
