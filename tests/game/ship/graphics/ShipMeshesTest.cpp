/*
 * Checks the generated ship models along two routes: string keys resolved by MeshGenerators, and
 * ShipMeshes::Build for the funnel and stern points. Key and Triangles turn a boat and a part name
 * into a triangle count. Most checks loop over the boat characteristic list, so a row added there
 * is tested without a change here. The fixture empties the mesh cache after each test, so no test
 * sees meshes cached by an earlier one.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/render/MeshGenerators.h"
#include "game/ship/BoatCharacteristicList.h"
#include "game/ship/graphics/ShipMeshes.h"

namespace {

using engine::MeshGenerators;

std::string Key(BoatName boat, const char* part) {
  return "gen:ship?name=" + std::string(EnumName(boat)) + "&part=" + part;
}

// Three indices make one triangle. A part that yields no mesh counts as 0, so callers can ask
// about a part the ship may not have.
int Triangles(BoatName boat, const char* part) {
  auto mesh = MeshGenerators::Get(Key(boat, part));
  return mesh ? int(mesh->indices.size() / 3) : 0;
}

class ShipMeshesTest : public ::testing::Test {
 protected:
  void TearDown() override { MeshGenerators::ClearCache(); }
};

TEST_F(ShipMeshesTest, EveryShipIsAValidMeshSizedForTheBerthAndThePhone) {
  for (const BoatCharacteristic& row : BoatCharacteristicList::boatCharacteristicList) {
    SCOPED_TRACE(EnumName(row.boatName));
    auto body = MeshGenerators::Get(Key(row.boatName, "body"));
    ASSERT_TRUE(body);
    const engine::Vector3 size = body->bounds().max - body->bounds().min;
    EXPECT_GE(size.z, 5.8f);
    EXPECT_LE(size.z, 11.2f);
    // Slender hulls only: a model 10 units long must be less than 2 wide.
    EXPECT_LT(size.x, size.z / 5);
    EXPECT_GT(body->bounds().max.y, 0.1f);  // something stands above the water
    EXPECT_LT(body->bounds().min.y, 0.0f);  // and the hull goes below it
    // The livery slots Material0..4 and the deck, none of them left empty.
    ASSERT_EQ(body->submeshCount(), 6);
    for (int s = 0; s < 6; ++s) EXPECT_GT(body->submesh(s).indexCount, 0u) << "submesh " << s;
    // The limit is on the whole ship, not on each part. Cargo is added only for container ships.
    const int total = Triangles(row.boatName, "body") + Triangles(row.boatName, "windows") +
                      Triangles(row.boatName, "details") +
                      (row.boatCategory == BoatCategory::Container ? Triangles(row.boatName, "cargo") : 0);
    EXPECT_LE(total, 6000);
    EXPECT_GT(Triangles(row.boatName, "windows"), 0);
    EXPECT_GT(Triangles(row.boatName, "details"), 0);
  }
}

// Groups model lengths by category, then by listed metres. The inner map iterates in ascending
// metres, so comparing each entry with the one before it is enough.
TEST_F(ShipMeshesTest, LongerShipsOfAClassAreLonger) {
  std::map<BoatCategory, std::map<int, float>> lengthByMetres;
  for (const BoatCharacteristic& row : BoatCharacteristicList::boatCharacteristicList) {
    auto body = MeshGenerators::Get(Key(row.boatName, "body"));
    ASSERT_TRUE(body);
    const float length = body->bounds().max.z - body->bounds().min.z;
    auto& lengths = lengthByMetres[row.boatCategory];
    // Rows that share a category and a length must agree here, before the later one overwrites the
    // entry.
    if (lengths.count(row.length)) {
      EXPECT_NEAR(lengths[row.length], length, 1e-3f);  // same length, same size
    }
    lengths[row.length] = length;
  }
  for (const auto& [category, lengths] : lengthByMetres) {
    // Starts again for each category, so ships of different classes are never compared.
    float previous = 0;
    for (const auto& [metres, length] : lengths) {
      EXPECT_GT(length, previous) << EnumName(category) << " at " << metres << " m";
      previous = length;
    }
  }
}

TEST_F(ShipMeshesTest, OnlyContainerShipsCarryCargo) {
  for (const BoatCharacteristic& row : BoatCharacteristicList::boatCharacteristicList) {
    const bool container = row.boatCategory == BoatCategory::Container;
    // Fails both ways: on a container ship without cargo and on any other ship with it.
    EXPECT_EQ(Triangles(row.boatName, "cargo") > 0, container) << EnumName(row.boatName);
  }
}

TEST_F(ShipMeshesTest, FunnelsAreWhereTheSmokeComesOut) {
  const ShipModel liner = ShipMeshes::Build(BoatName::Cruise_Ship_6);
  ASSERT_EQ(liner.funnelTops.size(), 4u);
  // Strictly rising z means the funnels are listed from the stern toward the bow, with no two at
  // the same place.
  for (size_t f = 1; f < liner.funnelTops.size(); ++f) EXPECT_LT(liner.funnelTops[f - 1].z, liner.funnelTops[f].z);
  for (const BoatCharacteristic& row : BoatCharacteristicList::boatCharacteristicList) {
    const ShipModel model = ShipMeshes::Build(row.boatName);
    // Without this an empty list would pass the height loop unchecked.
    ASSERT_FALSE(model.funnelTops.empty()) << EnumName(row.boatName);
    // Smoke rises from above the deck; the wake starts at the stern.
    for (const auto& top : model.funnelTops) EXPECT_GT(top.y, 0.3f) << EnumName(row.boatName);
    EXPECT_LT(model.stern.z, -2.5f) << EnumName(row.boatName);
  }
}

TEST_F(ShipMeshesTest, BadKeysGiveNoMesh) {
  // One fault per key: an unknown ship, an unknown part, and no name at all.
  for (const char* key : {"gen:ship?name=Rowing_Boat&part=body", "gen:ship?name=Tanker_Ship_0&part=sails",
                          "gen:ship?part=body"})
    EXPECT_FALSE(MeshGenerators::Get(key)) << key;
}

}  // namespace
