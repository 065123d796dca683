// Scripted play works the interface through the same pointer path a player uses.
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
    Button* button = FindButton(name);
    if (!button) return false;
    if (down)
      EventSystem::Get().PointerDown(kMouse, CentreOf(*button->gameObject()));
    else
      EventSystem::Get().PointerUp(kMouse, CentreOf(*button->gameObject()));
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
