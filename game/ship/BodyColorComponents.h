#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EnumField.h"
#include "game/ship/ColorType.h"

// Small parts (boats, rails, masts) painted in the colour of one hull material slot.
struct BodyColorComponents {
  ColorType type = ColorType::Material0;
  std::vector<engine::Ref<engine::MeshRenderer>> components;

  void Fields(engine::FieldVisitor& v) {
    EnumField(v, "type", type);
    v.Field("components", components);
  }
};
