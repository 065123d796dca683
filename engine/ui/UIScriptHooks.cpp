// Scripted play works the interface through the same pointer path a player uses.
#include <map>

#include "engine/app/ScriptHooks.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"

namespace engine::ui {
namespace {

constexpr int kMouse = -1;

Vector2 CentreOf(const GameObject& object) {
  const RectTransform::Geometry g = RectTransform::Resolve(object);
  return Affine::Point(g.toScreen, g.rect.center());
}

[[maybe_unused]] const bool installed = [] {
  ScriptHooks::tap = [](const std::string& name) {
    Button* button = FindButton(name);
    return button && ClickButton(*button);
  };
  ScriptHooks::press = [](const std::string& name, bool down) {
    // The release goes where the press was, even if the button has changed meanwhile.
    static std::map<std::string, Vector2> pressedAt;
    if (!down) {
      auto it = pressedAt.find(name);
      if (it == pressedAt.end()) return false;
      EventSystem::Get().PointerUp(kMouse, it->second);
      pressedAt.erase(it);
      return true;
    }
    Button* button = FindButton(name);
    if (!button) return false;
    const Vector2 at = CentreOf(*button->gameObject());
    pressedAt[name] = at;
    EventSystem::Get().PointerDown(kMouse, at);
    return true;
  };
  ScriptHooks::drag = [](const std::string& name, float value) {
    Slider* slider = FindSlider(name);
    return slider && DragSlider(*slider, value);
  };
  return true;
}();

}  // namespace
}  // namespace engine::ui
