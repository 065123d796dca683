#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/harbor/HarborManager.h"
#include "game/screens/ScreenFixture.h"

namespace {

namespace fs = std::filesystem;

// The game's assets without some files, as a damaged install would have them.
class HarborAssets : public ScreenFixture {
 protected:
  void UseAssetsWithout(const std::set<std::string>& missing) {
    const fs::path root = MN_DEFAULT_ASSETS_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_directory()) continue;
      const fs::path relative = fs::relative(entry.path(), root);
      if (missing.count(relative.string()) || relative.begin()->string() == "Scenes") continue;
      fs::create_directories((fs::path(assets.path()) / relative).parent_path());
      fs::create_symlink(entry.path(), fs::path(assets.path()) / relative);
    }
    UseAssets({});
  }
};

// Without its camera asset the ship is framed from the record's defaults; a ship whose
// template is missing gives way to the default ship. Both are logged.
TEST_F(HarborAssets, AMissingCameraOrShipFallsBackAndSaysSo) {
  UseAssetsWithout({"HarborCamera/Tanker_Ship_0_HarborCamera.json", "Boats/Graphics/Cruise_Ship_7.json"});
  BootToTitle();
  Frames(3);
  HarborManager* harbor = HarborManager::Instance();
  ASSERT_NE(harbor, nullptr);
  EXPECT_EQ(harbor->boatObject->name(), "Tanker_Ship_0");
  const CameraHarborProperties defaults;
  EXPECT_FLOAT_EQ(harbor->showcase.initialSemiaxaMareHeight, defaults.heightSemiaxaMare);
  EXPECT_TRUE(Logged("keeps the default framing", engine::LogLevel::Warning));

  harbor->InstantiateBoat(BoatName::Cruise_Ship_7, false);
  Frames(4);
  EXPECT_EQ(harbor->boatObject->name(), std::string(EnumName(BoatName{})));
  EXPECT_TRUE(Logged("cannot show the ship Cruise_Ship_7", engine::LogLevel::Error));
}

}  // namespace
