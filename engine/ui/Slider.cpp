/*
 * Maps between a value, its fraction of the range and a position on the track. Presses and drags
 * go through FollowPointer, which turns the screen position into a fraction; that and the value
 * setters end in Set, which constrains, stores, redraws and then notifies. UpdateVisuals goes the
 * other way, writing the fraction into the anchors of the fill and handle. Reversed directions
 * flip the fraction only where it meets the track, so value and normalizedValue don't depend on
 * direction.
 */
#include "engine/ui/Slider.h"

#include <array>
#include <cmath>
#include <glm/matrix.hpp>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Affine.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/Image.h"

namespace engine::ui {

REGISTER_COMPONENT(Slider);

namespace {

constexpr std::array<std::string_view, 4> kDirectionNames = {"LeftToRight", "RightToLeft", "BottomToTop",
                                                             "TopToBottom"};

}  // namespace

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

// Sorts the bounds first, so a range given as 10 to 0 still clamps. NaN and infinities become the
// lower bound, and with wholeNumbers halves round away from zero: 2.5 gives 3.
float Slider::Constrain(float value) const {
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  value = Mathf::Clamp(std::isfinite(value) ? value : lo, lo, hi);
  return wholeNumbers_ ? std::round(value) : value;
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue_, maxValue_, n)); }

void Slider::SetRange(float min, float max) {
  minValue_ = min;
  maxValue_ = max;
  // Setting the same value again applies the new limits: 8 under a new range of 0 to 5 becomes 5
  // and raises onValueChanged.
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  SetValue(value_);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = Ref<RectTransform>(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = Ref<RectTransform>(handle);
  UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrain(value);
  const bool changed = constrained != value_;
  value_ = constrained;
  // Redraws even when the value stays, because the range may have moved under it: 5 sits halfway
  // along 0 to 10 but a quarter along 0 to 20.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  // n runs from the left or bottom end. RightToLeft at 0.3 gives 0.7, so a plain fill spans 0.7 to
  // 1 and the handle sits at 0.7.
  const float n = reversed() ? 1 - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    auto* image = fill->GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      image->SetFillAmount(normalizedValue());
      lo[a] = 0, hi[a] = 1;
    } else if (reversed()) {
      lo[a] = n, hi[a] = 1;
    } else {
      lo[a] = 0, hi[a] = n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[a] = hi[a] = n;
    handle->SetAnchors(lo, hi);
  }
}

const GameObject& Slider::Track() const {
  for (RectTransform* part : {handleRect_.get(), fillRect_.get()})
    if (part && part->gameObject()->parentObject()) return *part->gameObject()->parentObject();
  return *gameObject();
}

Vector2 Slider::ScreenPointForValue(float value) const {
  const RectTransform::Geometry track = RectTransform::Resolve(Track());
  float n = Mathf::InverseLerp(minValue_, maxValue_, Constrain(value));
  if (reversed()) n = 1 - n;
  Vector2 local = track.rect.center();
  local[axis()] = track.rect.min[axis()] + track.rect.size()[axis()] * n;
  return Affine::Point(track.toScreen, local);
}

void Slider::FollowPointer(const PointerEventData& data) {
  const RectTransform::Geometry track = RectTransform::Resolve(Track());
  const int a = axis();
  // A track without length leaves the value alone and keeps zero out of the division.
  if (track.rect.size()[a] <= 0) return;
  const Vector2 local = Affine::Point(glm::inverse(track.toScreen), data.position) - grabOffset_;
  float n = Mathf::Clamp01((local[a] - track.rect.min[a]) / track.rect.size()[a]);
  SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  grabOffset_ = {0, 0};
  // Grabbing the handle off its centre doesn't make it jump.
  if (RectTransform* handle = handleRect_.get(); handle && handle->ContainsScreenPoint(data.position)) {
    // The offset is kept in track space, where FollowPointer subtracts it: a handle centred at 40
    // and grabbed at 46 stores 6, so the press reads as 40 and later drags keep the same 6.
    const glm::mat3 toTrack = glm::inverse(RectTransform::Resolve(Track()).toScreen);
    const Vector2 centre = Affine::Point(toTrack, Affine::Point(handle->localToScreen(), handle->rect().center()));
    grabOffset_ = Affine::Point(toTrack, data.position) - centre;
  }
  FollowPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) FollowPointer(data);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Written directly rather than through Set, so bringing a field's value into range on enable
  // raises no event.
  value_ = Constrain(value_);
  UpdateVisuals();
}

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("minValue", minValue_);
  v.Field("maxValue", maxValue_);
  v.Field("wholeNumbers", wholeNumbers_);
  v.Field("value", value_);
  EnumField(v, "direction", direction_, kDirectionNames);
  v.Field("fillRect", fillRect_);
  v.Field("handleRect", handleRect_);
}

}  // namespace engine::ui
