#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A dragged view onto a larger content rectangle. The content follows the pointer
// along the enabled axes; past its bounds it stretches back elastically (or is held
// by the edge when clamped), and a flick keeps it gliding with decaying speed. Put a
// Mask on the viewport to clip the content to it.
class ScrollRect final : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }
  // The visible area: the viewport if set, else this object.
  const GameObject& View() const;
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void SetAxes(bool horizontal, bool vertical) { horizontal_ = horizontal, vertical_ = vertical; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }

  unsigned HandledEvents() const override { return PotentialDrag | BeginDrag | Drag | EndDrag | Scroll; }
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  void LateUpdate() override;
  void Fields(FieldVisitor& v) override;

 private:
  // Space of the content's parent: where the content's position lives.
  glm::mat3 ScreenToContentParent() const;
  Vector2 PointerInContentParent(const PointerEventData& data) const;
  // How far the content must move to be inside the view if it first moved by delta.
  Vector2 BoundsOffset(Vector2 delta) const;
  Vector2 Masked(Vector2 v) const;
  void Glide(float dt);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;

  bool dragging_ = false;
  Vector2 dragStartPointer_{0, 0};
  Vector2 dragStartContent_{0, 0};
  Vector2 previousContent_{0, 0};
  Vector2 velocity_{0, 0};
};

}  // namespace engine::ui
