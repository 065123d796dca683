/*
 * Turns pointer positions into events on interface objects. Process feeds touches and then the
 * mouse into PointerDown, PointerMove and PointerUp, which can also be called directly. Each of
 * these finds the object under the pointer with Raycast, climbs to a handler with HandlerObject
 * and delivers through Send. What must last from press to release, such as the pressed and dragged
 * objects, sits in pointers_ under the pointer's id, while the selection is shared by all
 * pointers. Objects are held as Ref because handlers may destroy them between events.
 */
#include "engine/ui/EventSystem.h"

#include <glm/matrix.hpp>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {
namespace {

constexpr int kMouse = -1;
constexpr float kDragThreshold = 10;  // pixels on the reference screen

// Takes a single event; a combined mask matches no case and does nothing.
void Call(PointerHandler& h, unsigned event, PointerEventData& data) {
  switch (event) {
    case PointerHandler::Down: return h.OnPointerDown(data);
    case PointerHandler::Up: return h.OnPointerUp(data);
    case PointerHandler::Click: return h.OnPointerClick(data);
    case PointerHandler::PotentialDrag: return h.OnInitializePotentialDrag(data);
    case PointerHandler::BeginDrag: return h.OnBeginDrag(data);
    case PointerHandler::Drag: return h.OnDrag(data);
    case PointerHandler::EndDrag: return h.OnEndDrag(data);
    case PointerHandler::Enter: return h.OnPointerEnter(data);
    case PointerHandler::Exit: return h.OnPointerExit(data);
    case PointerHandler::Scroll: return h.OnScroll(data);
    case PointerHandler::Deselect: return h.OnDeselect(data);
    default: return;
  }
}

// The handler components of an object for any event in mask, as handles: a handler
// may destroy things while the others run.
std::vector<Ref<Component>> HandlersOn(const GameObject& object, unsigned mask) {
  std::vector<Ref<Component>> out;
  for (const auto& c : object.components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h && c->IsAlive() && c->isActiveAndEnabled() && (h->HandledEvents() & mask)) out.emplace_back(c.get());
  }
  return out;
}

bool HitsGraphic(const UINode& node, Vector2 screen) {
  bool hit = false;
  std::optional<Vector2> local;
  for (const Graphic* g : node.object->GetComponents<Graphic>()) {
    if (!g->enabled() || !g->raycastTarget()) continue;
    // The matrix is inverted at most once per node, and only if the node has a graphic that takes
    // raycasts.
    if (!local) local = Affine::Point(glm::inverse(node.geometry.toScreen), screen);
    hit = hit || g->Raycast(*local, node.geometry.rect);
  }
  return hit;
}

}  // namespace

EventSystem& EventSystem::Get() {
  static EventSystem system;
  return system;
}

GameObject* EventSystem::HandlerObject(GameObject* from, unsigned mask) {
  // The search starts at the object itself. Disabled handlers don't count, so an event meant for
  // one goes to the next handler above.
  for (GameObject* o = from; o; o = o->parentObject())
    if (!HandlersOn(*o, mask).empty()) return o;
  return nullptr;
}

GameObject* EventSystem::Send(GameObject* target, unsigned event, PointerEventData& data) {
  if (!IsAlive(target)) return nullptr;
  // The list is fixed before the first call, and each handle is checked again because an earlier
  // handler may have destroyed a later one. The target is returned whether or not a handler ran.
  for (const Ref<Component>& c : HandlersOn(*target, event))
    if (Component* live = c.get()) Call(*dynamic_cast<PointerHandler*>(live), event, data);
  return target;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
  GameObject* hit = nullptr;
  const Vector2 size(Screen::width(), Screen::height());
  for (Canvas* canvas : Canvas::DrawOrder())
    CanvasWalker::Walk(*canvas, size, [&](const UINode& node) {
      // A node skipped here leaves an earlier hit in place, so the pointer reaches what is drawn
      // beneath it.
      if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(screen))) return;
      if (HitsGraphic(node, screen)) hit = node.object;  // later in draw order is on top
    });
  return hit;
}

float EventSystem::dragThreshold() const {
  return kDragThreshold * Canvas::ScaleFactorFor({float(Screen::width()), float(Screen::height())}, {1920, 1080}, 0.5f);
}

bool EventSystem::IsPressed(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.pressed;
}

// Sends no Deselect to the object that was selected before; only a press elsewhere does that.
void EventSystem::SetSelected(GameObject* object) { selected_ = Ref<GameObject>(object); }

void EventSystem::Reset() {
  // Drops held pointers silently: no release, end of drag or exit is sent.
  pointers_.clear();
  selected_.reset();
}

void EventSystem::Process() {
  ProcessTouches();
  ProcessMouse();
}

void EventSystem::ProcessTouches() {
  std::set<int> present;
  for (const Touch& t : Input::touches()) {
    present.insert(t.fingerId);
    switch (t.phase) {
      case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: PointerMove(t.fingerId, t.position); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: PointerUp(t.fingerId, t.position); break;
    }
  }
  // A finger that vanished without an end still lifts.
  std::vector<std::pair<int, Vector2>> gone;
  // Collected first, because PointerUp erases a finger's entry and would invalidate this loop's
  // iterator.
  for (const auto& [id, p] : pointers_)
    if (id != kMouse && p.pressed && !present.count(id)) gone.emplace_back(id, p.position);
  for (const auto& [id, position] : gone) PointerUp(id, position);
}

void EventSystem::ProcessMouse() {
  // Touch screens also report a mouse; with a finger down only the fingers count.
  if (Input::touchCount() > 0) return;
  const Vector2 position = Input::mousePosition();
  if (Input::GetMouseButtonDown(0) && !IsPressed(kMouse))
    PointerDown(kMouse, position);
  else
    PointerMove(kMouse, position);
  // Checked after the press, so a button pressed and released within one frame gives both events.
  // The second test ends a press whose release was missed.
  if (IsPressed(kMouse) && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) PointerUp(kMouse, position);
  const Vector2 scroll = Input::mouseScrollDelta();
  if (scroll.x != 0 || scroll.y != 0) Scroll(position, scroll);
}

void EventSystem::UpdateHover(PointerEventData& p, GameObject* hit) {
  // Compares handlers, not hits: moving between two children of the same hover handler sends
  // neither exit nor enter.
  GameObject* target = HandlerObject(hit, PointerHandler::Enter | PointerHandler::Exit);
  if (target == p.pointerEnter.get()) return;
  if (GameObject* old = p.pointerEnter.get()) Send(old, PointerHandler::Exit, p);
  p.pointerEnter = Ref<GameObject>(target);
  if (target) Send(target, PointerHandler::Enter, p);
}

void EventSystem::DeselectUnless(GameObject* pressed, PointerEventData& p) {
  GameObject* current = selected_.get();
  if (!current || current == pressed) return;
  // Cleared before sending, so a Deselect handler that selects something else doesn't have its
  // choice wiped.
  selected_.reset();
  Send(current, PointerHandler::Deselect, p);
}

void EventSystem::PointerDown(int id, Vector2 screen) {
  PointerEventData& p = pointers_[id];
  // A second press of a pointer that is already down is ignored, which keeps the first press's
  // targets.
  if (p.pressed) return;
  p.pointerId = id;
  p.delta = {0, 0};
  p.position = p.pressPosition = screen;
  GameObject* hit = Raycast(screen);
  p.pointerCurrentRaycast = Ref<GameObject>(hit);
  UpdateHover(p, hit);
  GameObject* press = HandlerObject(hit, PointerHandler::Down);
  DeselectUnless(press ? press : HandlerObject(hit, PointerHandler::Click), p);
  // The press state is set before any handler runs, so a handler can override it, as a
  // PotentialDrag handler does with useDragThreshold.
  p.pressed = true;
  p.dragging = false;
  p.eligibleForClick = true;
  p.useDragThreshold = true;
  // Without a press handler the click handler takes the press.
  p.pointerPress = Ref<GameObject>(press ? Send(press, PointerHandler::Down, p)
                                         : HandlerObject(hit, PointerHandler::Click));
  p.pointerDrag = Ref<GameObject>(HandlerObject(hit, PointerHandler::Drag));
  if (GameObject* drag = p.pointerDrag.get()) Send(drag, PointerHandler::PotentialDrag, p);
}

void EventSystem::StartDragIfMoved(PointerEventData& p) {
  GameObject* drag = p.pointerDrag.get();
  if (!drag || p.dragging || (p.delta.x == 0 && p.delta.y == 0)) return;
  // Distance counts from the press point, so slow movement adds up: with a threshold of 10, a
  // press at (100, 100) becomes a drag at (106, 108).
  if (p.useDragThreshold && glm::length(p.position - p.pressPosition) < dragThreshold()) return;
  Send(drag, PointerHandler::BeginDrag, p);
  p.dragging = true;
  // When the same object takes both press and drag, the press is kept, and a release over it can
  // still click.
  if (GameObject* press = p.pointerPress.get(); press && press != drag) {
    Send(press, PointerHandler::Up, p);
    p.pointerPress.reset();
    p.eligibleForClick = false;
  }
}

void EventSystem::PointerMove(int id, Vector2 screen) {
  if (id != kMouse && !IsPressed(id)) return;
  // Must be read before the lookup below, which creates the entry. It forces a raycast the first
  // time the mouse is seen, even if its delta is zero.
  const bool fresh = !pointers_.count(id);
  PointerEventData& p = pointers_[id];
  p.pointerId = id;
  // Needs the old position, so it comes before the assignment.
  p.delta = screen - p.position;
  p.position = screen;
  // The mouse hovers; a finger only counts as over what it pressed. A mouse at rest keeps
  // what it hovers until that goes inactive: walking every canvas each frame was a third
  // of a tick.
  const bool moved = fresh || p.delta.x != 0 || p.delta.y != 0;
  if (id == kMouse && (moved || (p.pointerEnter && !p.pointerEnter->activeInHierarchy()))) {
    GameObject* hit = Raycast(screen);
    p.pointerCurrentRaycast = Ref<GameObject>(hit);
    UpdateHover(p, hit);
  }
  if (!p.pressed) return;
  StartDragIfMoved(p);
  // The movement that starts a drag also delivers its first Drag event, right after BeginDrag.
  if (p.dragging && (p.delta.x != 0 || p.delta.y != 0))
    if (GameObject* drag = p.pointerDrag.get()) Send(drag, PointerHandler::Drag, p);
}

void EventSystem::PointerUp(int id, Vector2 screen) {
  if (!IsPressed(id)) return;
  // Applies the last movement first, so a release at a new position can still start or continue a
  // drag before it ends.
  PointerMove(id, screen);
  PointerEventData& p = pointers_[id];
  GameObject* hit = Raycast(screen);
  p.pointerCurrentRaycast = Ref<GameObject>(hit);
  GameObject* press = p.pointerPress.get();
  if (press) Send(press, PointerHandler::Up, p);
  // The nearest click handler under the release must be the pressed object itself, so releasing on
  // a child of a button still clicks it.
  if (press && p.eligibleForClick && HandlerObject(hit, PointerHandler::Click) == press)
    Send(press, PointerHandler::Click, p);
  // EndDrag follows Up and Click, and the flags are cleared only afterwards, so those handlers can
  // still see that a drag was running.
  if (p.dragging)
    if (GameObject* drag = p.pointerDrag.get()) Send(drag, PointerHandler::EndDrag, p);
  p.pressed = p.dragging = p.eligibleForClick = false;
  p.pointerPress.reset();
  p.pointerDrag.reset();
  if (id == kMouse) {
    UpdateHover(p, hit);
  } else {
    // A lifted finger hovers over nothing, so it sends its exit before the entry goes. The erase
    // comes last because p refers into the map.
    UpdateHover(p, nullptr);
    pointers_.erase(id);
  }
}

void EventSystem::Scroll(Vector2 screen, Vector2 delta) {
  // Uses event data of its own, so scrolling leaves a running press or drag untouched.
  PointerEventData p;
  p.position = screen;
  p.scrollDelta = delta;
  p.pointerCurrentRaycast = Ref<GameObject>(Raycast(screen));
  Send(HandlerObject(p.pointerCurrentRaycast.get(), PointerHandler::Scroll), PointerHandler::Scroll, p);
}

}  // namespace engine::ui
