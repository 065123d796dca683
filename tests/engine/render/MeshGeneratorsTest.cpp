/*
 * Checks the meshes built from gen: keys, text of the form name?parameter=value&parameter=value.
 * The tests ask MeshGenerators::Get for a key and examine the positions, indices and bounds of the
 * result, or the logged error when there is none. Two tests register generators of their own and
 * then reach them through the same kind of key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../EngineFixture.h"
#include "engine/render/MeshGenerators.h"

using engine::Mesh;
using engine::MeshGenerators;
using engine::Vector3;

namespace {

class MeshGeneratorsTest : public EngineFixture {
 protected:
  void TearDown() override {
    MeshGenerators::ClearCache();
    EngineFixture::TearDown();
  }
};

TEST_F(MeshGeneratorsTest, BuiltInShapesHaveTheirSizeAndFaceOutwards) {
  struct Case {
    const char* key;
    Vector3 extents;
  };
  // Extents are half sizes about the middle: a box with x=2 reaches 1 each way, a plane of size=10
  // reaches 5.
  for (const Case& c : {Case{"gen:box?x=2&y=4&z=6", {1, 2, 3}}, Case{"gen:plane?size=10&segments=4", {5, 0, 5}},
                        Case{"gen:plane?x=4&z=8", {2, 0, 4}}, Case{"gen:cylinder?radius=1&height=2", {1, 1, 1}},
                        Case{"gen:sphere?radius=2&segments=16", {2, 2, 2}},
                        Case{"gen:sea?size=100&cell=5&detail=20&outer=3", {50, 0, 50}}}) {
    auto mesh = MeshGenerators::Get(c.key);
    ASSERT_TRUE(mesh) << c.key << "\n" << Errors();
    const Vector3 extents = mesh->bounds().extents();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(extents[i], c.extents[i], 1e-3f) << c.key << " axis " << i;
    // Front faces are clockwise seen from outside: every triangle's winding normal
    // points away from the middle (the plane's, up).
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
      const Vector3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                    d = mesh->positions[mesh->indices[t + 2]];
      // With a at the origin, b at (0, 0, 1) and d at (1, 0, 0), clockwise seen from above, this
      // gives (0, 1, 0), which is up.
      const Vector3 n = glm::cross(b - a, d - a);
      if (glm::length(n) < 1e-6f) continue;  // the sphere's poles
      // A triangle's centre points outwards for the solid shapes, which surround the origin. On a
      // flat one it lies in the plane and the dot product would be 0, so up is used instead.
      const Vector3 outward = c.extents.y == 0 ? engine::Axis::Up : (a + b + d) / 3.0f;
      ASSERT_GT(glm::dot(n, outward), 0) << c.key << " triangle " << t / 3;
    }
  }
  EXPECT_EQ(MeshGenerators::Get("gen:box?x=2&y=4&z=6"), MeshGenerators::Get("gen:box?x=2&y=4&z=6"));
  // Four segments a side make 5 by 5 lattice points.
  EXPECT_EQ(MeshGenerators::Get("gen:plane?segments=4")->positions.size(), 25u);
}

// The sea follows the camera in steps of whole cells: its middle must be a lattice of
// exactly that cell, or the wave crests would swim as it moves; farther out it widens.
TEST_F(MeshGeneratorsTest, TheSeaIsAWholeCellLatticeInTheMiddleAndWidensOutwards) {
  auto mesh = MeshGenerators::Get("gen:sea?size=2400&cell=10&detail=400&outer=12");
  ASSERT_TRUE(mesh) << Errors();
  std::vector<float> xs;
  for (const Vector3& p : mesh->positions)
    if (p.z == mesh->positions.front().z) xs.push_back(p.x);
  // Cells of 10 from -400 to 400 need 81 lines, and 12 more follow on either side, 105 in all.
  ASSERT_EQ(xs.size(), 80u + 1 + 2 * 12);
  for (size_t i = 1; i < xs.size(); ++i) {
    // The middle of a cell decides which rule it falls under: the one from 390 to 400 has 395 and
    // must be exactly 10 wide.
    const float step = xs[i] - xs[i - 1], middle = std::abs(xs[i - 1] + xs[i]) / 2;
    ASSERT_GT(step, 0) << "line " << i;
    if (middle < 400) {
      EXPECT_FLOAT_EQ(step, 10) << "at " << xs[i];
    } else {
      EXPECT_GE(step, 10 - 1e-3f) << "at " << xs[i];
    }
  }
  EXPECT_FLOAT_EQ(xs.back(), 1200);
}

TEST_F(MeshGeneratorsTest, BadKeysAndBadMeshesGiveNoMeshAndAClearError) {
  MeshGenerators::Register("broken", [](const MeshGenerators::Params&) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 0, 0}};
    // Only index 0 has a vertex, so 1 is the first bad one and the error names it.
    mesh->indices = {0, 1, 2};
    return mesh;
  });
  struct Case {
    const char* key;
    const char* logged;
  };
  for (const Case& c : {Case{"box?x=1", "malformed"}, Case{"gen:", "malformed"}, Case{"gen:box?x", "malformed"},
                        Case{"gen:teapot", "no mesh generator 'teapot'"}, Case{"gen:broken", "index 1 is past"},
                        Case{"gen:box?x=wide", "not a number"}}) {
    engine::Log::Clear();
    auto mesh = MeshGenerators::Get(c.key);
    EXPECT_TRUE(engine::Log::Contains(c.logged, engine::LogLevel::Error)) << c.key << "\n" << Errors();
    // A value that can't be read costs only that parameter: the error is logged, and the box still
    // comes out with its default width of 1, half of which is 0.5.
    if (std::string(c.key) == "gen:box?x=wide") {
      EXPECT_TRUE(mesh && mesh->bounds().extents().x == 0.5f) << "a bad number falls back to the default";
    } else {
      EXPECT_FALSE(mesh) << c.key;
    }
  }
}

TEST_F(MeshGeneratorsTest, TheGameRegistersItsOwnGeneratorsWithParameters) {
  MeshGenerators::Register("hull", [](const MeshGenerators::Params& p) {
    auto mesh = std::make_shared<Mesh>();
    const float length = p.Float("length", 1);
    mesh->positions = {{0, 0, 0}, {0, 0, length}, {1, 0, 0}};
    mesh->indices = {0, 1, 2};
    return mesh;
  });
  auto hull = MeshGenerators::Get("gen:hull?kind=tanker&length=8");
  ASSERT_TRUE(hull) << Errors();
  EXPECT_FLOAT_EQ(hull->bounds().max.z, 8);
}

}  // namespace
