#pragma once
#include <functional>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas;

// One active object of a canvas as the walk meets it.
struct UINode {
  GameObject* object = nullptr;
  RectTransform::Geometry geometry;
  float alpha = 1;              // canvas-group alphas multiplied down the tree
  bool blocksRaycasts = true;   // no group above switched raycasts off
  std::optional<Rect> clip;     // screen pixels (origin bottom-left), from masks above
};

// Visits a canvas's active objects in draw order (parents before children, siblings
// in order), running layout groups on the way so children are placed before they
// are visited. Drawing and pointer hit tests share this one walk.
class CanvasWalker {
 public:
  using Visit = std::function<void(const UINode&)>;
  static void Walk(const Canvas& canvas, Vector2 screen, const Visit& visit);

 private:
  static void WalkChildren(const UINode& parent, const Visit& visit);
  static void ApplyGroups(UINode& node);
  static bool Arrange(const UINode& node);
  static std::optional<Rect> ClipForChildren(const UINode& node);
};

}  // namespace engine::ui
