#pragma once
#include <map>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Routes pointers to interface elements. Each frame it reads the touches (finger
// ids) or, with no finger down, the mouse (id -1) from Input, finds the top-most
// raycast-target graphic under each pointer (canvas groups can switch raycasts off
// for a subtree, masks clip them) and sends press, release, click, drag, enter and
// exit to the handlers up the hierarchy. A click needs the release over the object
// that took the press; a press that moves past the drag threshold becomes a drag,
// and if another object drags, the pressed one is released without a click.
class EventSystem {
 public:
  static EventSystem& Get();

  // Reads Input once per frame (runs in the frame's input stage).
  void Process();

  // Pointers fed directly, for the script player and tests.
  void PointerDown(int id, Vector2 screen);
  void PointerMove(int id, Vector2 screen);
  void PointerUp(int id, Vector2 screen);
  void Scroll(Vector2 screen, Vector2 delta);
  // The top-most raycast target under a screen point (origin bottom-left), or null.
  GameObject* Raycast(Vector2 screen) const;

  GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* object);
  // Pixels a press must travel before it drags: about 10 on a 1080p screen.
  float dragThreshold() const;
  bool IsPressed(int id) const;
  void Reset();

  // The nearest object from `from` up that handles any of the events in `mask`.
  static GameObject* HandlerObject(GameObject* from, unsigned mask);
  // Sends one event to every enabled handler of it on target; returns target.
  static GameObject* Send(GameObject* target, unsigned event, PointerEventData& data);

 private:
  void ProcessTouches();
  void ProcessMouse();
  void UpdateHover(PointerEventData& p, GameObject* hit);
  void DeselectUnless(GameObject* pressed, PointerEventData& p);
  void StartDragIfMoved(PointerEventData& p);

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
};

}  // namespace engine::ui
