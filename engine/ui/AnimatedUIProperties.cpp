// The interface properties animation clips and tweens may drive.
#include "engine/anim/AnimatedProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

// Initialising this constant runs the registrations; its value isn't needed.
[[maybe_unused]] const bool registered = [] {
  AnimatedProperty::Register<CanvasGroup>(
      "alpha", [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); });
  AnimatedProperty::Register<Graphic>(
      "color.a", [](Graphic& g) { return g.color().a; },
      [](Graphic& g, float a) {
        // The colour is set as a whole, so red, green and blue are carried over and only alpha
        // changes.
        Color c = g.color();
        c.a = a;
        g.SetColor(c);
      });
  return true;
}();

}  // namespace
}  // namespace engine::ui
