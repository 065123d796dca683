/*
 * Puts a frame around a control of another interface and a hand beside it. Both parts start
 * hidden; PointAt finds the control by its path, converts its rectangle into this object's space,
 * and has Place show and size each part. Hide takes both away again.
 */
#include "game/tutorial/TutorialHand.h"

#include <glm/matrix.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Affine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EnumField.h"

REGISTER_COMPONENT(TutorialHand);

using engine::ui::Rect;
using engine::ui::RectTransform;

void TutorialHand::Fields(engine::FieldVisitor& v) {
  v.Field("target", target);
  EnumField(v, "side", side);
  v.Field("green", green);
  v.Field("finger", finger);
  v.Field("frame", frame);
}

void TutorialHand::Awake() { Hide(); }

void TutorialHand::Hide() {
  for (auto* part : {finger.get(), frame.get()})
    if (part) part->SetActive(false);
}

bool TutorialHand::PointAt(engine::GameObject* screen) {
  engine::Transform* control = screen ? screen->transform()->Find(target) : nullptr;
  // Returns before any part is touched, so parts that were hidden stay hidden.
  if (!control || !control->gameObject()->activeInHierarchy()) return false;
  // The control's rectangle in this object's own space.
  const RectTransform::Geometry here = RectTransform::Resolve(*gameObject());
  const RectTransform::Geometry there = RectTransform::Resolve(*control->gameObject());
  // Read from right to left: the control's rectangle goes to the screen and from there back into
  // this object's space, so the two may sit under different parents and scales.
  const Rect box = engine::ui::Affine::Bounds(glm::inverse(here.toScreen) * there.toScreen, there.rect);
  const engine::Vector2 m(frameMargin, frameMargin);
  Place(frame.get(), {box.min - m, box.max + m});
  if (engine::GameObject* hand = finger.get()) {
    const RectTransform* own = hand->GetComponent<RectTransform>();
    // A hand without a rectangle of its own is taken as 120 by 120.
    const engine::Vector2 size = own ? own->sizeDelta() : engine::Vector2(120, 120);
    const engine::Vector2 c = box.center();
    // From the control's centre to the hand's centre. A control 100 wide and a hand 120 wide give
    // 50 + 18 + 12 + 60 = 140, so the hand's near edge lies at 80, which is 12 beyond the frame's
    // edge at 68.
    const float dx = box.width() / 2 + frameMargin + handGap + size.x / 2;
    const float dy = box.height() / 2 + frameMargin + handGap + size.y / 2;
    const engine::Vector2 at = side == HandSide::Above   ? engine::Vector2(c.x, c.y + dy)
                               : side == HandSide::Below ? engine::Vector2(c.x, c.y - dy)
                               : side == HandSide::Left  ? engine::Vector2(c.x - dx, c.y)
                                                         : engine::Vector2(c.x + dx, c.y);
    Place(hand, Rect{at - size / 2.0f, at + size / 2.0f});
    if (green)
      if (auto* animator = hand->GetComponent<engine::Animator>()) animator->SetTrigger("Green");
  }
  return true;
}

void TutorialHand::Place(engine::GameObject* part, const Rect& where) {
  if (!part) return;
  part->SetActive(true);
  // The position is given within this object's own rectangle, so the finger and the frame are
  // expected to be its direct children.
  if (auto* rect = part->GetComponent<RectTransform>()) rect->SetRectInParent(GetComponent<RectTransform>()->rect(), where);
}
