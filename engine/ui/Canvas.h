#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class DrawList2D;
}

namespace engine::ui {

// A screen-space interface layer. Its content is laid out in canvas units: the
// reference resolution scaled to the screen by a factor that blends matching the
// width and matching the height in log space (0 = width, 1 = height). Canvases draw
// in sortOrder, then in hierarchy order; a canvas inside another is part of it.
class Canvas final : public Component {
 public:
  Vector2 referenceResolution() const { return referenceResolution_; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  int sortOrder() const { return sortOrder_; }
  void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
  void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
  // Screen pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The canvas's size in canvas units on the current screen.
  Vector2 size() const;
  // The canvas rectangle (bottom-left at the origin) and its map to screen pixels.
  RectTransform::Geometry RootGeometry(Vector2 screen) const;
  bool isRootCanvas() const;

  // Active root canvases, back to front.
  static std::vector<Canvas*> DrawOrder();
  // Runs the layout groups now, so positions read back this frame are final.
  static void ForceUpdateCanvases();
  // Draws every active canvas (the interface layer's draw-list source).
  static void DrawAll(DrawList2D& list, Vector2 screen);

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  Vector2 referenceResolution_{1920, 1080};
  float matchWidthOrHeight_ = 0.5f;
  int sortOrder_ = 0;
};

}  // namespace engine::ui
