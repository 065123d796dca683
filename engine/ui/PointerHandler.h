#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Implemented by components that react to pointers. The event system sends each
// event to the nearest object, from the one under the pointer up through its
// parents, that has an enabled handler for it, and there to every such handler.
class PointerHandler {
 public:
  enum Events : unsigned {
    Down = 1u << 0,
    Up = 1u << 1,
    Click = 1u << 2,
    PotentialDrag = 1u << 3,  // a press that may become a drag
    BeginDrag = 1u << 4,
    Drag = 1u << 5,
    EndDrag = 1u << 6,
    Enter = 1u << 7,
    Exit = 1u << 8,
    Scroll = 1u << 9,
    Deselect = 1u << 10,  // another object was pressed while this one was selected
  };

  virtual ~PointerHandler() = default;
  virtual unsigned HandledEvents() const = 0;

  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnInitializePotentialDrag(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
  virtual void OnDeselect(PointerEventData&) {}
};

}  // namespace engine::ui
