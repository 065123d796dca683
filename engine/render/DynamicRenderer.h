#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/MaterialSlots.h"
#include "engine/render/Mesh.h"

namespace engine {

// Where a camera stands and which way it looks, for geometry that turns to face it.
struct ViewBasis {
  Vector3 position{0};
  Vector3 right = Axis::Right;
  Vector3 up = Axis::Up;
  Vector3 forward = Axis::Forward;
};

// A renderer whose triangles are remade for each view (lines, 3-D text, particles):
// it builds them in world space, and they are drawn with its one material after the
// transparent meshes, in the order of `drawOrder`.
class DynamicRenderer : public Component {
 public:
  MaterialSpec materialSpec;  // the "material" field

  // The renderer's own copy of its material.
  Material* material();
  std::shared_ptr<Material> sharedMaterial();
  // Fills `out` (cleared first) for this view.
  virtual void Build(const ViewBasis& view, Mesh& out) = 0;
  // Drawn after the transparent meshes: particles, then lines, then text.
  virtual int drawOrder() const = 0;
  // What the last Build made, kept so its GL buffers are reused.
  const std::shared_ptr<Mesh>& geometry() const { return geometry_; }

 protected:
  void MaterialField(FieldVisitor& visitor);
  // The shader used when no material is given, and what the fresh material gets.
  virtual const char* DefaultShader() const { return "Transparent"; }
  virtual void PrepareDefault(Material& /*material*/) const {}

 private:
  MaterialSlots& Slots();
  MaterialSlots slots_;
  std::shared_ptr<Mesh> geometry_ = std::make_shared<Mesh>();
};

}  // namespace engine
