// Scripted play works the interface through the same pointer path a player uses.
#include <map>

#include "engine/app/ScriptHooks.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"

namespace engine::ui {
namespace {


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
    // A held button is a finger resting on it: a scripted mouse press would lift at
    // the next frame, when the real mouse button is seen up.
    static std::map<std::string, int64_t> fingers;
    static int64_t nextFinger = 1000;
    if (!down) {
      auto it = fingers.find(name);
      if (it == fingers.end()) return false;
      Input::TouchUp(it->second);
      fingers.erase(it);
      return true;
    }
    Button* button = FindButton(name);
    if (!button) return false;
    const int64_t finger = nextFinger++;
    fingers[name] = finger;
    Input::TouchDown(finger, CentreOf(*button->gameObject()));
    return true;
  };
  // A slider goes to the value; a colour picker to that hue at full colour.
  ScriptHooks::drag = [](const std::string& name, float value) {
    if (Slider* slider = FindSlider(name)) return DragSlider(*slider, value);
    GameObject* object = GameObject::Find(name);
    ColorPicker* picker = object ? object->GetComponent<ColorPicker>() : nullptr;
    if (!picker) return false;
    picker->SetHsv({value, 1, 1});
    return true;
  };
  return true;
}();

}  // namespace
}  // namespace engine::ui
