// What the page around the game may ask it, so a browser test can press controls with
// real pointer events where a player would: which screen shows, and where a control is.
#include <emscripten/emscripten.h>

#include <string>

#include "engine/app/ScriptHooks.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"

namespace engine::ui {
namespace {

// The answer stays valid until the next query.
const char* Answer(std::string text) {
  static std::string answer;
  answer = std::move(text);
  return answer.c_str();
}

// An area pixel (bottom-left origin) as a fraction of the window from its top-left,
// which the page scales to the canvas as it shows.
const char* WindowPoint(Vector2 at) {
  const ScreenArea& area = Screen::area();
  return Answer(std::to_string((at.x + float(area.x)) / float(area.windowWidth)) + "," +
                std::to_string(1.0f - (at.y + float(area.y)) / float(area.windowHeight)));
}

}  // namespace
}  // namespace engine::ui

extern "C" {

// "Interface|Popup": the names of the current interface and popup.
EMSCRIPTEN_KEEPALIVE const char* mn_screen() {
  using engine::ScriptHooks;
  const std::string interface = ScriptHooks::currentInterface ? ScriptHooks::currentInterface() : "";
  const std::string popup = ScriptHooks::currentPopup ? ScriptHooks::currentPopup() : "";
  return engine::ui::Answer(interface + "|" + popup);
}

// "x,y" as window fractions of the centre of the button of that name, "" when none shows.
EMSCRIPTEN_KEEPALIVE const char* mn_button_point(const char* name) {
  using namespace engine::ui;
  Button* button = FindButton(name);
  if (!button) return Answer("");
  const RectTransform::Geometry g = RectTransform::Resolve(*button->gameObject());
  return WindowPoint(Affine::Point(g.toScreen, g.rect.center()));
}

// "x,y" as window fractions where the slider of that name shows `value`, "" when none shows.
EMSCRIPTEN_KEEPALIVE const char* mn_slider_point(const char* name, float value) {
  using namespace engine::ui;
  Slider* slider = FindSlider(name);
  return slider ? WindowPoint(slider->ScreenPointForValue(value)) : Answer("");
}

// The value of the slider of that name, or -1 when none shows.
EMSCRIPTEN_KEEPALIVE float mn_slider_value(const char* name) {
  engine::ui::Slider* slider = engine::ui::FindSlider(name);
  return slider ? slider->value() : -1.0f;
}

}  // extern "C"
