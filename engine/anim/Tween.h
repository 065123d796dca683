#pragma once
#include <functional>
#include <string>

#include "engine/anim/TweenOptions.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Object;
class Transform;

// Values, transforms and alphas moved over time. Every tween belongs to an owner and
// stops, without further calls, when the owner is destroyed; transform and fade tweens
// belong to the object they move. The last update of a tween gets exactly its end value,
// then onComplete runs. Tweens advance in the Animation stage of the frame.
//
//   Tween::ValueTo(gameObject(), 0, 0.7f, 0.5f, [this](float a) { UpdateAlpha(a); });
//   Tween::MoveTo(panel, {0, 0, 0}, 0.2f, {.ease = Ease::easeInBack, .local = true});
class Tween {
 public:
  static void ValueTo(Object* owner, float from, float to, float time, std::function<void(float)> onUpdate,
                      TweenOptions options = {});
  static void ValueTo(Object* owner, const Vector3& from, const Vector3& to, float time,
                      std::function<void(const Vector3&)> onUpdate, TweenOptions options = {});

  // "To" tweens start from wherever the transform is when their delay ends; "From" tweens
  // put it at the given value at once and bring it back to where it was.
  static void MoveTo(Transform* target, const Vector3& position, float time, TweenOptions options = {});
  static void MoveFrom(Transform* target, const Vector3& position, float time, TweenOptions options = {});
  static void ScaleTo(Transform* target, const Vector3& scale, float time, TweenOptions options = {});
  static void ScaleFrom(Transform* target, const Vector3& scale, float time, TweenOptions options = {});
  // Euler angles in degrees; To and From turn the short way round, By turns by exactly
  // the given angles.
  static void RotateTo(Transform* target, const Vector3& degrees, float time, TweenOptions options = {});
  static void RotateFrom(Transform* target, const Vector3& degrees, float time, TweenOptions options = {});
  static void RotateBy(Transform* target, const Vector3& degrees, float time, TweenOptions options = {});

  // Fade the "alpha" property of the object (see AnimatedProperty); false, with a logged
  // error, when it has none.
  static bool FadeTo(GameObject* target, float alpha, float time, TweenOptions options = {});
  static bool FadeFrom(GameObject* target, float alpha, float time, TweenOptions options = {});

  static void Stop(const Object* owner, const std::string& name);
  static void StopAll(const Object* owner);
  // The owner's tweens still running (or waiting out their delay).
  static int Count(const Object* owner);

  // One step of every tween: unscaled or scaled time depending on the tween.
  static void AdvanceAll(float unscaledDelta, float scaledDelta);
};

}  // namespace engine
