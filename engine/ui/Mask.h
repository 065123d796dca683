#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips the object's children (drawing and pointer hits) to its rectangle on the
// screen; a rotated mask clips to the rectangle's screen bounds.
class Mask final : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
  void Fields(FieldVisitor& v) override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
