#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/core/enums/BoatName.h"

#include "game/ship/BoatEngine.h"
#include "game/ship/BoatVisual.h"

// Builds a ship as a voyage sails it: the engine template "Boats/Engines/<name>" with
// the visual template "Boats/Graphics/<name>" as its child. A missing template or a
// template without its component is logged and gives null parts (the engine is then
// destroyed again, so no half ship is left in the scene).
class BoatLoader {
 public:
  struct Ship {
    engine::Ref<BoatEngine> engine;
    engine::Ref<BoatVisual> visual;
    explicit operator bool() const { return engine && visual; }
  };

  static Ship Instantiate(BoatName name, const engine::Vector3& position = engine::Vector3(0),
                          const engine::Quaternion& rotation = engine::Quaternion(1, 0, 0, 0));
};
