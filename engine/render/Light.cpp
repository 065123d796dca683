/*
 * Registers the light as a component and presents its settings to a field visitor by name.
 */
#include "engine/render/Light.h"

#include <array>
#include <string_view>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"

namespace engine {

REGISTER_COMPONENT(Light);

namespace {
// Same order as LightType, so each name's index equals its enum value.
constexpr std::array<std::string_view, 3> kTypeNames{"Directional", "Point", "Spot"};
}

void Light::Fields(FieldVisitor& v) {
  ui::EnumField(v, "lightType", type, kTypeNames);  // "type" names the component
  v.Field("color", color);
  v.Field("intensity", intensity);
  v.Field("range", range);
  v.Field("spotAngle", spotAngle);
}

}  // namespace engine
