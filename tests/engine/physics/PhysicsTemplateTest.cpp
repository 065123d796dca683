/*
 * Turns JSON templates into live objects and checks their physics parts, through getters for plain
 * fields and through downward rays for meshes. Spawn stores the text as an asset, loads it as a
 * template and instantiates it; DownHits then looks for a surface below a given x. A bad mesh does
 * not stop the object from being built: it is logged and collides with nothing, so those cases are
 * judged by the log and by a ray that misses.
 */
#include <gmock/gmock.h>

#include "../ResourceFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using engine::MeshCollider;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using testing::HasSubstr;

namespace {

class PhysicsTemplateTest : public ResourceFixture {
 protected:
  // The mesh source is static, so one set by a test would go on answering for later tests unless
  // it is removed.
  void TearDown() override {
    ResourceFixture::TearDown();
    MeshCollider::SetMeshSource(nullptr);
  }
  // Each call reuses the same asset path, so a test that spawns different JSON twice must clear
  // the resource cache in between. Returns nullptr when the template does not load.
  engine::GameObject* Spawn(const std::string& json) {
    Asset("Test/Thing", json);
    auto loaded = engine::Resources::LoadTemplate("Test/Thing");
    return loaded ? engine::Instantiate(*loaded) : nullptr;
  }
  // The ray starts at height 10 and reaches down to -10, so the hit distance is 10 less the height
  // of the surface. Read hit only when this returns true.
  static bool DownHits(float x, RaycastHit& hit) {
    return Physics::Raycast(Vector3(x, 10, 0), Vector3(0, -1, 0), 20, Physics::kAllLayers, hit);
  }
};

// A 10 x 10 square of ground at height 0, as two triangles.
constexpr const char* kGround = R"({"name": "Land", "layer": "Map", "components": [{"type": "MeshCollider",
  "vertices": [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]], "triangles": [0, 2, 1, 0, 3, 2]}]})";

TEST_F(PhysicsTemplateTest, BodyAndColliderFieldsComeFromTheTemplate) {
  engine::GameObject* ship = Spawn(R"({"name": "Ship", "components": [
    {"type": "Rigidbody", "mass": 500, "drag": 0.2, "angularDrag": 1.5, "useGravity": false,
     "isKinematic": true, "centerOfMass": [0, -1, 0], "constraints": {"freezeRotationX": true}},
    {"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 3, 8], "isTrigger": true},
    {"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2},
    {"type": "SphereCollider", "radius": 2}]})");
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(engine::TemplateBuilder::errorCount(), 0) << Errors();
  auto* body = ship->GetComponent<engine::Rigidbody>();
  EXPECT_EQ(body->mass(), 500);
  EXPECT_FLOAT_EQ(body->drag(), 0.2f);
  EXPECT_FLOAT_EQ(body->angularDrag(), 1.5f);
  EXPECT_FALSE(body->useGravity());
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->centerOfMass(), Vector3(0, -1, 0));
  EXPECT_TRUE(body->constraints().freezeRotationX);
  // The template names only the X rotation, so the other axes must stay free.
  EXPECT_FALSE(body->constraints().freezeRotationY);
  auto* box = ship->GetComponent<engine::BoxCollider>();
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), Vector3(2, 3, 8));
  EXPECT_EQ(box->center(), Vector3(0, 1, 0));
  EXPECT_EQ(ship->GetComponent<engine::CapsuleCollider>()->direction(), 2);
  EXPECT_EQ(ship->GetComponent<engine::SphereCollider>()->radius(), 2);
}

TEST_F(PhysicsTemplateTest, InlineMeshIsSolidGround) {
  Spawn(kGround);
  RaycastHit hit;
  // The ground ends at x = 5: a ray at 4 lands on it and one at 6 falls past.
  ASSERT_TRUE(DownHits(4, hit));
  EXPECT_NEAR(hit.distance, 10, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  EXPECT_FALSE(DownHits(6, hit));
}

TEST_F(PhysicsTemplateTest, NamedMeshComesFromTheMeshSource) {
  MeshCollider::SetMeshSource([](const std::string& name, std::vector<Vector3>& v, std::vector<int>& t) {
    // Returning false tells the collider that there is no mesh of that name.
    if (name != "gen:flat") return false;
    v = {{-1, 2, -1}, {1, 2, -1}, {0, 2, 1}};
    t = {0, 2, 1};
    return true;
  });
  Spawn(R"({"name": "Rock", "components": [{"type": "MeshCollider", "mesh": "gen:flat"}]})");
  RaycastHit hit;
  ASSERT_TRUE(DownHits(0, hit));
  // The triangle lies at height 2, so the ray travels 10 - 2 = 8.
  EXPECT_NEAR(hit.distance, 8, 1e-3f);
}

TEST_F(PhysicsTemplateTest, BadMeshIsLoggedAndCollidesWithNothing) {
  struct Case {
    const char* members;
    const char* error;
  };
  // In turn: index 3 where the vertices are numbered 0 to 2, two indices where a triangle takes
  // three, and a name that no source provides.
  for (const Case& c : {Case{R"("vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 1, 3])", "outside the 3"},
                        Case{R"("vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1])", "not a positive multiple"},
                        Case{R"("mesh": "gen:missing")", "no mesh named 'gen:missing'"}}) {
    // Without this, a message from an earlier case could satisfy the checks below.
    engine::Log::Clear();
    Spawn(std::string(R"({"name": "Reef", "components": [{"type": "MeshCollider", )") + c.members + "}]}");
    // The next case stores other JSON under the same path and must not get this template back.
    engine::Resources::ClearCache();
    // A step has to get through with the broken collider in the world.
    engine::PhysicsWorld::Get().Step(0.02f);
    RaycastHit hit;
    EXPECT_FALSE(DownHits(0.2f, hit)) << c.members;
    EXPECT_TRUE(engine::Log::Contains(c.error, engine::LogLevel::Error)) << Errors();
    // The message must also name the object, so that the faulty template can be found.
    EXPECT_TRUE(engine::Log::Contains("'Reef'", engine::LogLevel::Error)) << Errors();
    engine::World::Get().Reset();
  }
}

}  // namespace
