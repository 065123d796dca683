#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer's state as handlers see it. Positions are screen pixels, origin
// bottom-left (as Input reports them).
struct PointerEventData {
  int pointerId = -1;  // -1 the mouse, else the touch's finger id
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  Vector2 scrollDelta{0, 0};
  Ref<GameObject> pointerCurrentRaycast;  // what the pointer is over
  Ref<GameObject> pointerPress;           // the object that took the press
  Ref<GameObject> pointerDrag;            // the object that drags with this pointer
  Ref<GameObject> pointerEnter;           // the object the pointer entered last
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  // A handler may switch this off when the press starts (sliders follow at once).
  bool useDragThreshold = true;
};

}  // namespace engine::ui
