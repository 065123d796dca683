#include "engine/ui/UIAutomation.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

constexpr int kMouse = -1;

// Every object the canvases draw, numbered back to front.
std::map<const GameObject*, int> DrawRanks() {
  std::map<const GameObject*, int> ranks;
  const Vector2 screen(Screen::width(), Screen::height());
  for (Canvas* canvas : Canvas::DrawOrder())
    CanvasWalker::Walk(*canvas, screen, [&ranks](const UINode& node) { ranks.emplace(node.object, int(ranks.size())); });
  return ranks;
}

template <class T>
T* FindTopMost(std::string_view name) {
  const auto ranks = DrawRanks();
  T* best = nullptr;
  int bestRank = -1;
  for (T* control : FindObjectsOfType<T>()) {
    if (control->name() != name || !control->isActiveAndEnabled() || !control->IsInteractable()) continue;
    auto it = ranks.find(control->gameObject());
    const int rank = it == ranks.end() ? -1 : it->second;
    if (!best || rank > bestRank) best = control, bestRank = rank;
  }
  return best;
}

// Whether a press at the screen point reaches the object, then presses and releases there.
bool PressAt(const GameObject& target, Vector2 screen, unsigned event) {
  EventSystem& events = EventSystem::Get();
  const bool reaches = EventSystem::HandlerObject(events.Raycast(screen), event) == &target;
  events.PointerDown(kMouse, screen);
  events.PointerUp(kMouse, screen);
  return reaches;
}

}  // namespace

Button* FindButton(std::string_view name) { return FindTopMost<Button>(name); }

Slider* FindSlider(std::string_view name) { return FindTopMost<Slider>(name); }

bool ClickButton(Button& button) {
  // Layout groups place their children when the canvases are walked, and headless frames
  // walk none: a control's place is read after a layout pass.
  Canvas::ForceUpdateCanvases();
  const RectTransform::Geometry g = RectTransform::Resolve(*button.gameObject());
  return PressAt(*button.gameObject(), Affine::Point(g.toScreen, g.rect.center()), PointerHandler::Click);
}

bool DragSlider(Slider& slider, float value) {
  Canvas::ForceUpdateCanvases();
  return PressAt(*slider.gameObject(), slider.ScreenPointForValue(value), PointerHandler::Down);
}

}  // namespace engine::ui
