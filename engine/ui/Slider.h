#pragma once
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A value between minValue and maxValue set by pressing or dragging along a track.
// The fill rectangle stretches from the track's start to the value (a Filled image
// there shows the fraction instead) and the handle sits on the value; the track is
// the handle's parent, else the fill's parent, else the slider itself. Components on
// the slider's object that handle pointer-up (a lever that snaps back) hear the
// release too.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const { return fillRect_.get(); }
  RectTransform* handleRect() const { return handleRect_.get(); }
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  // The screen point on the track that stands for a value (scripts press there).
  Vector2 ScreenPointForValue(float value) const;

  unsigned HandledEvents() const override { return Selectable::HandledEvents() | PotentialDrag | Drag; }
  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  void OnEnable() override;
  void Fields(FieldVisitor& v) override;

 private:
  int axis() const;
  bool reversed() const;
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  const GameObject& Track() const;
  void FollowPointer(const PointerEventData& data);

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Vector2 grabOffset_{0, 0};  // from the handle's centre to where it was grabbed, track space
};

}  // namespace engine::ui
