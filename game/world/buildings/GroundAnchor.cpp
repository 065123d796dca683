/*
 * Moves its object vertically, once at start, onto the highest of nine terrain samples taken
 * across the footprint. Sampling and the final height both go through the sea map's frame when
 * there is one.
 */
#include "game/world/buildings/GroundAnchor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/world/terrain/TerrainHeight.h"

REGISTER_COMPONENT(GroundAnchor);

namespace {

// The sea map's frame: the "WorldMap" object the places hang under, if any.
const engine::Transform* MapFrame(const engine::Transform* from) {
  // The search begins at the object itself and climbs its parents; without a map the caller uses
  // world coordinates.
  for (const engine::Transform* t = from; t; t = t->parent())
    if (t->gameObject()->name() == "WorldMap") return t;
  return nullptr;
}

}  // namespace

void GroundAnchor::Fields(engine::FieldVisitor& v) {
  v.Field("footprint", footprint);
  v.Field("minHeight", minHeight);
}

void GroundAnchor::Start() {
  const engine::Transform* map = MapFrame(transform());
  const TerrainHeight& terrain = TerrainHeight::Get();
  // Starting from minHeight makes it the lower limit for the samples.
  float ground = minHeight;
  for (float u : {-0.5f, 0.f, 0.5f})
    for (float w : {-0.5f, 0.f, 0.5f}) {
      // A footprint of 2 by 2 is sampled at -1, 0 and 1 on each axis, turned and scaled with the
      // object.
      const engine::Vector3 world = transform()->TransformPoint({u * footprint.x, 0, w * footprint.y});
      const engine::Vector3 local = map ? map->InverseTransformPoint(world) : world;
      ground = std::max(ground, terrain.HeightAt(local.x, local.z));
    }
  engine::Vector3 position = transform()->position();
  // The sampled height is relative to the map, so the map's own world height is added back.
  const float mapY = map ? map->position().y : 0;
  position.y = mapY + ground;
  transform()->SetPosition(position);
}
