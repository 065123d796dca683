/*
 * Turns a place's low-detail layout into flat footprints on the map. For loads the layout, asks
 * BoxOf for the piece's collision box, and carries that box through the piece's own transform and
 * then the port's.
 */
#include "game/radar/HarbourPlan.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/world/ports/PortGraphics.h"

using engine::Vector2;

namespace {

constexpr float kDegToRad = 0.017453293f;

// +90 degrees turns north (forward) into east (right).
Vector2 Turned(Vector2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

}  // namespace

const std::pair<Vector2, Vector2>& HarbourPlan::BoxOf(const std::string& prefab) {
  // Kept for the whole run. Pieces without a box are stored too, as zero, so their template is not
  // built again; map nodes stay put, so returned references remain valid as entries are added.
  static std::map<std::string, std::pair<Vector2, Vector2>> boxes;
  if (const auto found = boxes.find(prefab); found != boxes.end()) return found->second;
  std::pair<Vector2, Vector2> box{};
  if (const auto original = engine::Resources::LoadTemplate("Buildings/" + prefab)) {
    // The collider is read from a short-lived copy, which is removed at once so it does not stay
    // in the world.
    engine::GameObject* made = engine::Instantiate(*original);
    if (const auto* collider = made ? made->GetComponent<engine::BoxCollider>() : nullptr)
      box = {{collider->center().x, collider->center().z}, {collider->size().x, collider->size().z}};
    if (made) engine::DestroyImmediate(made);
  }
  return boxes[prefab] = box;
}

std::vector<HarbourPlan::Footprint> HarbourPlan::For(const PortSettings& place) {
  std::vector<Footprint> plan;
  const auto layout = PortGraphics::Load("PortFiles/" + place.portName);
  if (!layout) return plan;
  const engine::Vector3& at = place.portPosition.position;
  const float yaw = place.portPosition.rotation.y;
  for (const Building& piece : layout->lowBuildings) {
    const auto& [centre, size] = BoxOf(piece.prefabName);
    if (size.x <= 0 || size.y <= 0) continue;
    const SerializableTransform& t = piece.transform;
    const Vector2 scale{t.scale.x, t.scale.z};
    // The box centre is scaled and turned in the piece's frame before the piece's position is
    // added; the port's turn comes last. With the port at (100, 50) and yaw 90, a local point (10,
    // 0) turns to (0, -10) and lands at (100, 40).
    const Vector2 local = Vector2{t.position.x, t.position.z} + Turned(centre * scale, t.rotation.y);
    plan.push_back({Vector2{at.x, at.z} + Turned(local, yaw), size * scale, yaw + t.rotation.y});
  }
  return plan;
}
