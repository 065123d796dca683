/*
 * Checks that a scene dumped as JSON builds back into an equal one, and how references, enums and
 * floats are written. Harbor builds two root objects from templates, SceneDump turns the scene
 * into text, and the tests parse that text to inspect it. For the round trip, the dump is fed to
 * TemplateBuilder and the copy dumped again, so that two JSON trees are compared rather than live
 * objects.
 */
#include <gmock/gmock.h>

#include "FullShipTemplate.h"
#include "ResourceFixture.h"
#include "TestShip.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/resources/SceneDump.h"

using engine::GameObject;
using engine::SceneDump;
using engine::TemplateBuilder;
using nlohmann::json;

namespace {

// Equal trees; numbers may differ by rounding, and angles also by whole turns.
void ExpectSameTree(const json& a, const json& b, const std::string& at = "", bool angles = false) {
  if (a.is_number() && b.is_number()) {
    const double d = a.get<double>() - b.get<double>();
    // For angles a difference of 360 counts as 0, and 359.9999 as about -0.0001, since a rotation
    // may come back as another angle for the same direction.
    EXPECT_NEAR(angles ? engine::Mathf::DeltaAngle(0, float(d)) : d, 0, 1e-3) << at;
    return;
  }
  // A failed ASSERT leaves only this call, so the siblings of a mismatched node are still
  // compared.
  ASSERT_EQ(a.type_name(), std::string(b.type_name())) << at;
  if (a.is_object()) {
    // With equal sizes, finding each key of a in b is enough to prove that the key sets are the
    // same.
    ASSERT_EQ(a.size(), b.size()) << at;
    for (auto& [key, value] : a.items()) {
      ASSERT_TRUE(b.contains(key)) << at << "." << key;
      ExpectSameTree(value, b[key], at + "." + key, key == "rotation");
    }
  } else if (a.is_array()) {
    ASSERT_EQ(a.size(), b.size()) << at;
    for (size_t i = 0; i < a.size(); ++i) ExpectSameTree(a[i], b[i], at + "[" + std::to_string(i) + "]", angles);
  } else {
    EXPECT_EQ(a, b) << at;
  }
}

class SceneDumpTest : public ResourceFixture {
 protected:
  // A harbor scene: the full ship and a tilted, inactive buoy with a mast reference of its own.
  engine::Scene* Harbor() {
    engine::Scene* scene = engine::World::Get().CreateScene("Harbor");
    ship = TemplateBuilder::Build(json::parse(kFullShipTemplate), "Ships/Full", nullptr, scene);
    TemplateBuilder::Build(json::parse(R"({"name": "Buoy", "tag": "Finish", "layer": "Water", "active": false,
      "position": [-4, 0.25, 7.5], "rotation": [10, 200, 330], "scale": [1, 0.5, 1],
      "components": [{"type": "TestShip", "mast": ".", "speed": -0.1}]})"),
                           "Buoys/Red", nullptr, scene);
    // Done after the build, so that the dump has an inactive object deep in the tree, one that the
    // ship's mast field also refers to.
    ship->transform()->Find("Deck/Mast")->gameObject()->SetActive(false);
    return scene;
  }

  GameObject* ship = nullptr;
};

TEST_F(SceneDumpTest, DumpBuildsBackIntoAnEqualTree) {
  const json dumped = json::parse(SceneDump::Dump(*Harbor()));
  // A template that failed to build fully could still dump and rebuild equally, so errors end the
  // test here.
  ASSERT_TRUE(Errors().empty()) << Errors();
  EXPECT_EQ(dumped["scene"], "Harbor");
  ASSERT_EQ(dumped["objects"].size(), 2u);

  engine::Scene* copy = engine::World::Get().CreateScene("Copy");
  for (const json& root : dumped["objects"]) ASSERT_NE(TemplateBuilder::Build(root, "dump", nullptr, copy), nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors();
  // Only the objects are compared, because the scene names differ.
  ExpectSameTree(dumped["objects"], json::parse(SceneDump::Dump(*copy))["objects"]);
}

TEST_F(SceneDumpTest, DumpWritesReferencesAsPathsAndEnumsByName) {
  engine::Scene* harbor = Harbor();
  json dumped = json::parse(SceneDump::Dump(*harbor));
  const json& shipNode = dumped["objects"][0];
  const json& fields = shipNode["components"][0];
  EXPECT_EQ(shipNode["layer"], "Boat");
  EXPECT_EQ(shipNode["components"].size(), 1u) << "the transform is written as position, rotation, scale";
  EXPECT_EQ(shipNode["children"][0]["children"][0]["active"], false);
  EXPECT_EQ(fields["type"], "TestShip");
  EXPECT_EQ(fields["weather"], "Storm");
  EXPECT_EQ(fields["mast"], "Deck/Mast");
  EXPECT_EQ(fields["helm"], "Deck/Wheel");
  // The second pair of the flag, hex 80, is 128 / 255 = 0.50196078, and 0.5019608 is the shortest
  // text that gives that float back. A float widened to double would carry more digits and fail
  // this exact comparison.
  EXPECT_EQ(fields["flag"][1], 0.5019608) << "floats are written in their shortest form";
  // The buoy's reference to itself is written as ".".
  EXPECT_EQ(dumped["objects"][1]["components"][0]["mast"], ".");
  EXPECT_EQ(dumped["objects"][1]["components"][0]["speed"], -0.1);

  // Targets outside the dumped tree, or gone, have no path.
  TestShip* s = ship->GetComponent<TestShip>();
  // The buoy is in the same scene but under another root, so no path from the ship leads to it.
  s->mast = engine::Ref<GameObject>(harbor->rootObjects()[1].get());
  engine::DestroyImmediate(ship->transform()->Find("Deck/Wheel")->gameObject());
  // Replaces the tree that shipNode and fields refer into, so from here on values are looked up
  // from dumped again.
  dumped = json::parse(SceneDump::Dump(*harbor));
  EXPECT_TRUE(dumped["objects"][0]["components"][0]["mast"].is_null());
  EXPECT_TRUE(dumped["objects"][0]["components"][0]["helm"].is_null());
}

}  // namespace
