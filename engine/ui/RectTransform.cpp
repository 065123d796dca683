/*
 * Turns anchors, pivot, size and the Transform's position, scale and rotation into an element's
 * rectangle and its map to screen pixels. Resolve climbs to the root canvas or the topmost object,
 * and ChildGeometry composes the maps on the way back down. No result is stored here, so a query
 * walks the ancestors again. The setters work backwards, from a wanted size, rectangle or screen
 * point to sizeDelta_ and the local position.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

REGISTER_COMPONENT(RectTransform);

namespace {

// Anchors and pivot of an object without a RectTransform: it fills its parent.
constexpr Vector2 kFillMin{0, 0}, kFillMax{1, 1}, kCentre{0.5f, 0.5f}, kNoSize{0, 0};

struct Placement {
  Vector2 anchorMin, anchorMax, pivot, sizeDelta;
};

Placement PlacementOf(const GameObject& object) {
  if (const auto* rt = object.GetComponent<RectTransform>())
    return {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->sizeDelta()};
  return {kFillMin, kFillMax, kCentre, kNoSize};
}

// The rotation about the view axis, in degrees counter-clockwise.
float ViewAngle(const Transform& t) {
  // Measured from where the rotated x axis points in the xy plane: (0, 1) gives 90.
  const Vector3 right = t.localRotation() * Axis::Right;
  return std::atan2(right.y, right.x) * 180.0f / 3.14159265358979f;
}

Vector2 Screen2D() { return {float(Screen::width()), float(Screen::height())}; }

RectTransform::Geometry ScreenGeometry(Vector2 screen) { return {{{0, 0}, screen}, glm::mat3(1.0f)}; }

}  // namespace

Vector2 RectTransform::anchoredPosition() const {
  const Vector3& p = transform()->localPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector3& p = transform()->localPosition();
  transform()->SetLocalPosition({position.x, position.y, p.z});
}

RectTransform::Geometry RectTransform::ChildGeometry(const Geometry& parent, const GameObject& child) {
  const Placement p = PlacementOf(child);
  // On one axis, a parent from -100 to 100 with anchors 0 and 1 and sizeDelta -20 gives size 180.
  // With pivot 0.5 and no offset the pivot lands at 0 and the rectangle runs from -90 to 90.
  const Vector2 lo = parent.rect.PointAt(p.anchorMin), hi = parent.rect.PointAt(p.anchorMax);
  const Vector2 size = hi - lo + p.sizeDelta;
  const Vector3& offset = child.transform()->localPosition();
  const Vector2 pivotInParent = lo + (hi - lo) * p.pivot + Vector2(offset.x, offset.y);
  const Vector3& scale = child.transform()->localScale();
  Geometry g;
  g.rect = {-p.pivot * size, (Vector2(1) - p.pivot) * size};
  // The child's map applies first, then the parent's. Since the pivot is the child's origin, scale
  // and rotation turn around it.
  g.toScreen = parent.toScreen * Affine::Trs(pivotInParent, ViewAngle(*child.transform()), {scale.x, scale.y});
  return g;
}

RectTransform::Geometry RectTransform::Resolve(const GameObject& object) {
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    return canvas->RootGeometry(Screen2D());
  const GameObject* parent = object.parentObject();
  // A topmost object that is no root canvas counts as the whole screen, whatever its own anchors
  // say.
  if (!parent) return ScreenGeometry(Screen2D());
  return ChildGeometry(Resolve(*parent), object);
}

Vector2 RectTransform::ScreenPosition() const { return Affine::Point(localToScreen(), {0, 0}); }

void RectTransform::SetScreenPosition(Vector2 screen) {
  const GameObject* parent = gameObject()->parentObject();
  const glm::mat3 parentToScreen = parent ? Resolve(*parent).toScreen : glm::mat3(1.0f);
  // The local position is measured in the parent's space, so the screen distance is converted
  // there, as a direction to leave the parent's translation out.
  const Vector2 delta = Affine::Direction(glm::inverse(parentToScreen), screen - ScreenPosition());
  SetAnchoredPosition(anchoredPosition() + delta);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  return Affine::Point(glm::inverse(localToScreen()), screen);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  const Geometry g = Resolve(*gameObject());
  return g.rect.Contains(Affine::Point(glm::inverse(g.toScreen), screen));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const GameObject* parent = gameObject()->parentObject();
  const Vector2 parentSize = parent ? Resolve(*parent).rect.size() : Screen2D();
  const int i = axis == Axis::Horizontal ? 0 : 1;
  // ChildGeometry's size formula solved for sizeDelta: anchors 0 and 1 in a parent 200 wide and a
  // wanted 150 give -50. With equal anchors it is the size itself.
  sizeDelta_[i] = size - (anchorMax_[i] - anchorMin_[i]) * parentSize[i];
}

void RectTransform::SetRectInParent(const Rect& parentRect, const Rect& target) {
  const Vector2 lo = parentRect.PointAt(anchorMin_), hi = parentRect.PointAt(anchorMax_);
  const Vector2 size = target.size();
  // Solves ChildGeometry for size and offset, leaving scale and rotation out. Parent 0 to 100,
  // anchors and pivot 0.5, target 10 to 30: sizeDelta is 20 and the position 10 + 10 - 50 = -30.
  sizeDelta_ = size - (hi - lo);
  SetAnchoredPosition(target.min + pivot_ * size - (lo + (hi - lo) * pivot_));
}

void RectTransform::Fields(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin_);
  v.Field("anchorMax", anchorMax_);
  v.Field("pivot", pivot_);
  v.Field("sizeDelta", sizeDelta_);
}

}  // namespace engine::ui
