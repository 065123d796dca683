#pragma once
#include <string_view>

namespace engine::ui {

class Button;
class Slider;

// What the script player uses to work the interface as a player would: controls are
// found by their object's name and worked with pointer presses through the event
// system, so whatever covers them (a popup, a dimmed background) gets in the way.

// The active, interactable button on an object of that name; the top-most one when
// several are drawn. Null when there is none.
Button* FindButton(std::string_view name);
// Presses and releases the mouse pointer on the button's centre. Returns false when
// something else lies on top there.
bool ClickButton(Button& button);
// The active, interactable slider on an object of that name (top-most), or null.
Slider* FindSlider(std::string_view name);
// Presses the slider's track where `value` lies and releases there, as a player's
// drag ending on that value would. Returns false when something else is on top.
bool DragSlider(Slider& slider, float value);

}  // namespace engine::ui
