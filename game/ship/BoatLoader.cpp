/*
 * Two steps build a ship, and their order matters: the engine is created first at the requested
 * pose, then the visual is created as a child of the engine's transform. Both go through one
 * helper that returns either a component on a live object or null with nothing left in the scene,
 * so the caller only has to undo the engine when the visual fails.
 */
#include "game/ship/BoatLoader.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/ship/BoatEngine.h"
#include "game/ship/BoatVisual.h"

namespace {

// The engine is placed in the world; the visual keeps its template pose under the engine.
template <class T>
T* Load(const std::string& path, engine::Transform* parent, const engine::Vector3& position,
        const engine::Quaternion& rotation) {
  auto original = engine::Resources::LoadTemplate(path);
  if (!original) return nullptr;
  engine::GameObject* object =
      parent ? engine::Instantiate(*original, parent) : engine::Instantiate(*original, position, rotation);
  T* component = object ? object->GetComponent<T>() : nullptr;
  // The caller receives only null, so an object kept here would stay in the scene with nobody
  // holding it.
  if (object && !component) {
    engine::Log::Error("Template '" + path + "' has no " + (parent ? "BoatVisual" : "BoatEngine") + " on its root");
    engine::DestroyImmediate(object);
  }
  return component;
}

}  // namespace

BoatLoader::Ship BoatLoader::Instantiate(BoatName name, const engine::Vector3& position,
                                         const engine::Quaternion& rotation) {
  const std::string boat(EnumName(name));
  Ship ship;
  ship.engine = Load<BoatEngine>("Boats/Engines/" + boat, nullptr, position, rotation);
  if (!ship.engine) return {};
  // Position and rotation have no effect here, because the helper ignores them when a parent is
  // given.
  ship.visual = Load<BoatVisual>("Boats/Graphics/" + boat, ship.engine->transform(), position, rotation);
  if (!ship.visual) {
    engine::DestroyImmediate(ship.engine->gameObject());
    return {};
  }
  return ship;
}
