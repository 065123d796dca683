#pragma once
#include "engine/core/Event.h"
#include "engine/ui/ColorHsv.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// An HSV colour picker drawn in its rectangle: a saturation (left to right) by value
// (bottom to top) square for the current hue, and a hue bar on its right. Pressing or
// dragging in either part picks; each change raises onColorChanged.
class ColorPicker final : public Graphic, public PointerHandler {
 public:
  Event<Color> onColorChanged;

  Color GetColor() const { return ColorHsv::ToRgb(hsv_, alpha_); }
  // Takes the colour and raises onColorChanged.
  void SetColor(const Color& color);
  // Takes the colour's hue, saturation and value without raising the event.
  void SetHsvFromRgb(const Color& color);
  const ColorHsv& hsv() const { return hsv_; }
  void SetHsv(const ColorHsv& hsv);

  // Where the parts lie in the element's own space.
  Rect SquareRect(const Rect& rect) const;
  Rect HueRect(const Rect& rect) const;

  unsigned HandledEvents() const override { return Down | PotentialDrag | Drag; }
  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  void Paint(UIPainter& painter, const Rect& rect) override;
  void Fields(FieldVisitor& v) override;

 private:
  enum class Part { None, Square, Hue };
  void Pick(const PointerEventData& data);
  void PaintSquare(UIPainter& painter, const Rect& square) const;
  void PaintHueBar(UIPainter& painter, const Rect& bar) const;
  void PaintMarks(UIPainter& painter, const Rect& square, const Rect& bar) const;

  ColorHsv hsv_{0, 1, 1};
  float alpha_ = 1;
  float hueBarWidth_ = 48;
  float spacing_ = 24;
  Part grabbed_ = Part::None;
};

}  // namespace engine::ui
