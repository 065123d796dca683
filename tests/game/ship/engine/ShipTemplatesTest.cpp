#include <cmath>

#include "ShipFixture.h"
#include "engine/resources/ResourcePath.h"
#include "game/core/DataAsset.h"
#include "game/ship/graphics/ShipDesigns.h"

namespace {

using ShipTemplates = ShipFixture;

// Every ship as a voyage builds it: the engine with its visual as a child, initialised,
// level on the waterline, with all its reference points and a hull the size of its model.
TEST_F(ShipTemplates, EveryShipBuildsAFloatingHull) {
  for (int i = 0; i < EnumCount<BoatName>(); ++i) {
    const BoatName name = BoatName(i);
    SCOPED_TRACE(std::string(EnumName(name)));
    engine::Log::Clear();
    const engine::Vector3 at(40, 3, -25);  // the height is the waterline's to set
    BoatEngine& boat = Launch(name, -1, -1, nullptr, at, 120);
    EXPECT_EQ(Errors(), "");
    EXPECT_NEAR(glm::length(ship.visual->transform()->position() - engine::Vector3(40, 0, -25)), 0, 1e-4f)
        << "the model sails with its hull";
    EXPECT_NEAR(boat.transform()->eulerAngles().y, 120, 1e-3f);
    EXPECT_NEAR(glm::length(ship.visual->transform()->forward() - boat.transform()->forward()), 0, 1e-5f);

    for (const engine::Ref<engine::Transform>* point :
         {&boat.centerOfMass, &boat.rudderFront, &boat.rudderBack, &boat.frontEngine, &boat.backEngine,
          &boat.watchPoint, &boat.frontPoint, &boat.backPoint, &boat.leftPoint, &boat.rightPoint, &boat.frontFocar,
          &boat.backFocar})
      EXPECT_TRUE(*point);
    EXPECT_TRUE(ship.visual->boatGraphic);
    ASSERT_TRUE(ship.visual->instinatiatePosition);
    ASSERT_TRUE(boat.rb);
    EXPECT_EQ(boat.gameObject()->layer(), engine::LayerMask::NameToLayer("Boat"));
    EXPECT_TRUE(boat.rb->constraints().freezePositionY);

    EXPECT_NEAR(ship.visual->instinatiatePosition->position().y, 0, 1e-5f) << "waterline on the sea";
    const ShipDesign& design = ShipDesigns::Of(name);
    EXPECT_NEAR(boat.GetBoatDimmensionMare(), design.length, 0.01f);
    EXPECT_NEAR(boat.GetBoatDimmensionMica(), design.beam, 0.01f);
    EXPECT_LT(boat.GetBackFocar(), 0);
    EXPECT_GT(boat.GetFrontFocar(), 0);
    EXPECT_EQ(boat.maxRpmSideEngine, boat.maxEngineRPM);
    EXPECT_FLOAT_EQ(boat.sideEnginesMaxPower, boat.maxEnginePower / 3);
    EXPECT_GT(boat.boatProperties.maxEnginePower, 0);

    Ticks(Levers(1, 1), 3);
    EXPECT_NEAR(boat.transform()->position().y, 0, 1e-4f) << "stays at the waterline under way";
    engine::DestroyImmediate(boat.gameObject());
  }
}

// A handling asset that is missing, broken or out of range leaves a drivable ship:
// the fault is logged with the asset's name and the defaults stand in.
TEST_F(ShipTemplates, BadHandlingAssetsFallBackToDefaults) {
  struct Case {
    const char* content;  // null: no file
    const char* logged;
  };
  for (const Case& c : {Case{nullptr, "Boats/Properties/Bad"}, Case{"{ \"maxEngineRPM\": ", "not valid JSON"},
                        Case{"[1, 2]", "not a JSON object"}, Case{"{\"maxEngineRPM\": \"fast\"}", "maxEngineRPM"},
                        Case{"{\"rudderAngleTime\": 0, \"engineDecreaseTime\": -3}", "rudderAngleTime"}}) {
    SCOPED_TRACE(c.content ? c.content : "missing");
    std::map<std::string, std::string> files;
    if (c.content) files["Boats/Properties/Bad.json"] = c.content;
    UseAssets(files);
    engine::Log::Clear();
    BoatProperties properties;
    if (DataAsset::Load("Boats/Properties/Bad", properties)) properties.Sanitize("Boats/Properties/Bad");
    EXPECT_TRUE(Logged(c.logged, engine::LogLevel::Error)) << Errors();
    const BoatProperties defaults;
    EXPECT_EQ(properties.maxEngineRPM, defaults.maxEngineRPM);
    EXPECT_EQ(properties.rudderAngleTime, defaults.rudderAngleTime);
    EXPECT_EQ(properties.engineDecreaseTime, defaults.engineDecreaseTime);
  }
}

}  // namespace
