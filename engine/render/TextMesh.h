#pragma once
#include <string>

#include "engine/render/DynamicRenderer.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Text standing in the 3-D world (a ship's name on its hull, a sign on a quay), drawn
// from the interface's font atlases. The block is centred on the object vertically
// and aligned horizontally as asked; it reads left to right when seen along the
// object's +Z, or always faces the camera as a billboard.
class TextMesh : public DynamicRenderer {
 public:
  std::string text;
  Color color = Color::White();
  std::string font = "Regular";
  int fontSize = 64;          // pixels per em in the atlas
  float characterSize = 1;    // metres per em
  float lineSpacing = 1;
  TextAlignment alignment = TextAlignment::Center;
  bool billboard = false;

  void Fields(FieldVisitor& visitor) override;
  void Build(const ViewBasis& view, Mesh& out) override;
  int drawOrder() const override { return 3; }
};

}  // namespace engine
