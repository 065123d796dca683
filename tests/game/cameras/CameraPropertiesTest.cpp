/*
 * Checks the camera data read for a ship, both the shipped files and damaged ones. Loading doesn't
 * fail as a whole: faults are logged as errors and the affected values fall back to those of a
 * default-built CameraProperties, while good values in the same file are kept.
 */
#include <gtest/gtest.h>

#include "game/cameras/CameraProperties.h"
#include "support/GameFixture.h"

namespace {

class CameraPropertiesTest : public GameFixture {};

TEST_F(CameraPropertiesTest, EveryShipHasUsableCameraData) {
  for (int i = 0; i < EnumCount<BoatName>(); ++i) {
    const std::string path = "Boats/Cameras/" + std::string(EnumName(BoatName(i)));
    // Starts each ship with an empty log, so an error counted below belongs to this file alone.
    engine::Log::Clear();
    const CameraProperties p = CameraProperties::Load(path);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << path;
    EXPECT_LT(p.maxZoomOut, 30) << path << " is scaled to the ship, not left at the defaults";
  }
}

TEST_F(CameraPropertiesTest, DamagedDataIsLoggedAndReplacedByDefaults) {
  // Two limit pairs are the wrong way round (9 above 2, 5 above -5), one limit is text and one key
  // is unknown. Only heightSemiaxaMare is usable, and it must survive the rest.
  UseAssets({{"Boats/Cameras/Bad.json",
              R"({"maxZoomIn": 9, "maxZoomOut": 2, "upLimit": "high", "leftLimit": 5, "rightLimit": -5,
                  "heightSemiaxaMare": 4, "colour": 1})"},
             {"Boats/Cameras/List.json", "[1, 2]"}});
  const CameraProperties p = CameraProperties::Load("Boats/Cameras/Bad");
  const CameraProperties d;
  EXPECT_FLOAT_EQ(p.heightSemiaxaMare, 4);
  EXPECT_FLOAT_EQ(p.maxZoomIn, d.maxZoomIn);
  EXPECT_FLOAT_EQ(p.maxZoomOut, d.maxZoomOut);
  EXPECT_FLOAT_EQ(p.upLimit, d.upLimit);
  EXPECT_FLOAT_EQ(p.leftLimit, d.leftLimit);
  EXPECT_TRUE(Logged("Boats/Cameras/Bad", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("colour", engine::LogLevel::Error));

  // Valid JSON that isn't an object is treated like a missing file: the result is all defaults.
  EXPECT_FLOAT_EQ(CameraProperties::Load("Boats/Cameras/List").maxZoomOut, d.maxZoomOut);
  EXPECT_FLOAT_EQ(CameraProperties::Load("Boats/Cameras/Missing").maxZoomOut, d.maxZoomOut);
  EXPECT_TRUE(Logged("Boats/Cameras/Missing", engine::LogLevel::Error));
}

}  // namespace
