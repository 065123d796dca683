/*
 * Moves a content rectangle behind a view by drag, wheel and glide, through the content's anchored
 * position. Pointer and bounds are compared in the space of the content's parent, where that
 * position is measured. BoundsOffset gives the correction back to the view's edges, and the
 * movement type decides whether it is ignored, softened or applied in full. LateUpdate turns
 * dragging into velocity_, which Glide uses up after the release. The helpers use content_
 * unchecked, so their callers test it first.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <glm/matrix.hpp>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Affine.h"
#include "engine/ui/EnumField.h"

namespace engine::ui {

REGISTER_COMPONENT(ScrollRect);

namespace {

constexpr std::array<std::string_view, 3> kMovementNames = {"Unrestricted", "Elastic", "Clamped"};
constexpr float kScrollStep = 40;     // canvas units per wheel notch
constexpr float kStopSpeed = 1;       // units per second below which a glide ends

// How far content dragged `overshoot` past the edge appears to go: less and less.
float RubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result keeps the sign and stays below the view size: 100 past the edge of a 200 view shows
  // as about 43.
  return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target that never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step reached or crossed the target, seen from the side it started on. It then
  // lands exactly there and stops.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

const GameObject& ScrollRect::View() const {
  if (RectTransform* v = viewport_.get()) return *v->gameObject();
  return *gameObject();
}

glm::mat3 ScrollRect::ScreenToContentParent() const {
  const GameObject* parent = content_->gameObject()->parentObject();
  return glm::inverse(parent ? RectTransform::Resolve(*parent).toScreen : glm::mat3(1.0f));
}

Vector2 ScrollRect::PointerInContentParent(const PointerEventData& data) const {
  return Affine::Point(ScreenToContentParent(), data.position);
}

Vector2 ScrollRect::Masked(Vector2 v) const { return {horizontal_ ? v.x : 0, vertical_ ? v.y : 0}; }

// Tests the content as if already moved by delta and returns what to add to bring it back, 0 on an
// axis that is within bounds or does not scroll.
Vector2 ScrollRect::BoundsOffset(Vector2 delta) const {
  const glm::mat3 toParent = ScreenToContentParent();
  const RectTransform::Geometry view = RectTransform::Resolve(View());
  const RectTransform::Geometry content = RectTransform::Resolve(*content_->gameObject());
  const Rect viewBounds = Affine::Bounds(toParent * view.toScreen, view.rect);
  Rect bounds = Affine::Bounds(toParent * content.toScreen, content.rect);
  bounds.min += delta;
  bounds.max += delta;
  Vector2 offset{0, 0};
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? horizontal_ : vertical_)) continue;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const float excess = viewBounds.size()[a] - bounds.size()[a];
    if (excess > 0) {
      // A view 100 tall with content 60 tall and pivot 1 extends the bounds 40 downwards, so the
      // content rests at the top.
      bounds.min[a] -= excess * content_->pivot()[a];
      bounds.max[a] += excess * (1 - content_->pivot()[a]);
    }
    // A negative toMin means a gap at the low edge: view from 0, content from 10 gives -10. The
    // bounds are now at least view-sized, so one edge at most needs correcting. The tolerance
    // keeps rounding errors from counting as a gap.
    const float toMin = viewBounds.min[a] - bounds.min[a], toMax = viewBounds.max[a] - bounds.max[a];
    if (toMin < -0.001f)
      offset[a] = toMin;
    else if (toMax > 0.001f)
      offset[a] = toMax;
  }
  return offset;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!content_) return;
  dragging_ = true;
  // Both starting points are kept so that OnDrag works from the total pointer travel, and a
  // correction in one event does not add up in the next.
  dragStartPointer_ = PointerInContentParent(data);
  dragStartContent_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content_) return;
  const Vector2 current = content_->anchoredPosition();
  Vector2 position = dragStartContent_ + Masked(PointerInContentParent(data) - dragStartPointer_);
  // The offset is relative to where the content stands now, hence the difference. The full
  // correction puts it on the edge, then Elastic gives part back: 10 past the edge of a 100 view
  // goes to 0 and then to about 5.2.
  const Vector2 offset = BoundsOffset(position - current);
  if (movementType_ != MovementType::Unrestricted) position += offset;
  if (movementType_ == MovementType::Elastic) {
    const Rect view = RectTransform::Resolve(View()).rect;
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberBand(offset[a], view.size()[a]);
  }
  content_->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!content_) return;
  Vector2 step = data.scrollDelta * scrollSensitivity_ * kScrollStep;
  // The wheel scrolls a horizontal-only view sideways.
  if (horizontal_ && !vertical_) step = {step.y, 0};
  // A positive scroll y lowers the content, which brings its upper part into view.
  Vector2 position = content_->anchoredPosition() + Masked({step.x, -step.y});
  // Elastic content may pass the edge here; Glide springs it back.
  if (movementType_ == MovementType::Clamped) position += BoundsOffset(position - content_->anchoredPosition());
  content_->SetAnchoredPosition(position);
}

void ScrollRect::Glide(float dt) {
  const Vector2 current = content_->anchoredPosition();
  const Vector2 offset = movementType_ == MovementType::Unrestricted ? Vector2(0) : BoundsOffset({0, 0});
  Vector2 position = current;
  for (int a = 0; a < 2; ++a) {
    // Outside the bounds the spring takes over from inertia, even with inertia off. It continues
    // from the same velocity_, so a glide runs into it without a jump.
    if (movementType_ == MovementType::Elastic && offset[a] != 0) {
      position[a] = SmoothDamp(current[a], current[a] + offset[a], velocity_[a], elasticity_, dt);
    } else if (inertia_) {
      // The power makes the slowdown independent of frame rate: at rate 0.25, half a second leaves
      // half the speed, in however many frames.
      velocity_[a] *= std::pow(decelerationRate_, dt);
      if (std::abs(velocity_[a]) < kStopSpeed) velocity_[a] = 0;
      position[a] += velocity_[a] * dt;
    } else {
      velocity_[a] = 0;
    }
  }
  if (movementType_ == MovementType::Clamped) position += BoundsOffset(position - current);
  content_->SetAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  const float dt = Time::unscaledDeltaTime();
  // Also keeps the speed measurement below from dividing by zero.
  if (dt <= 0) return;
  if (!dragging_) Glide(dt);
  const Vector2 position = content_->anchoredPosition();
  if (dragging_ && inertia_) {
    const Vector2 measured = Masked((position - previousContent_) / dt);
    // Blends towards the measured speed, by a fifth in a 0.02 s frame and fully from 0.1 s on. One
    // jerky frame thus counts little, and holding still before the release lets the speed fade.
    velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
  }
  // Stored while gliding too, so the first frame of a drag measures from the latest position.
  previousContent_ = position;
}

void ScrollRect::Fields(FieldVisitor& v) {
  v.Field("content", content_);
  v.Field("viewport", viewport_);
  v.Field("horizontal", horizontal_);
  v.Field("vertical", vertical_);
  EnumField(v, "movementType", movementType_, kMovementNames);
  v.Field("elasticity", elasticity_);
  v.Field("inertia", inertia_);
  v.Field("decelerationRate", decelerationRate_);
  v.Field("scrollSensitivity", scrollSensitivity_);
}

}  // namespace engine::ui
