/*
 * Runs fire-and-forget value changes over time, each tied to an owner object. The public calls
 * reduce to Launch, which stores a Running record with an apply callback; AdvanceAll then steps
 * the records once a frame until they finish, are stopped or lose their owner. Values travel as
 * Vector3, with scalars in x. Stopping only sets a flag, and records are erased at the end of
 * AdvanceAll, so callbacks may start and stop tweens freely while the list is walked.
 */
#include "engine/anim/Tween.h"

#include <memory>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Running {
  Ref<Object> owner;
  TweenOptions options;
  float duration = 0;
  // Counts from the launch, so it includes the delay.
  float elapsed = 0;
  bool started = false;
  bool stopped = false;
  // Fixes from and to when the delay is over (empty: they were known at creation).
  std::function<void(Running&)> begin;
  Vector3 from{0}, to{0};
  std::function<void(const Vector3&)> apply;
};

// Held by pointer: tweens started from a callback must not move the running ones.
std::vector<std::unique_ptr<Running>>& Tweens() {
  static std::vector<std::unique_ptr<Running>> tweens;
  return tweens;
}

[[maybe_unused]] const bool registeredTweenStage =
    (GameLoop::AddStage(GameLoop::Stage::Animation,
                        [] { Tween::AdvanceAll(Time::unscaledDeltaTime(), Time::deltaTime()); }),
     true);

void Launch(Object* owner, float time, TweenOptions options, std::function<void(const Vector3&)> apply,
            std::function<void(Running&)> begin, const Vector3& from = Vector3(0), const Vector3& to = Vector3(0)) {
  // The owner decides how long a tween lives, so one without a live owner is refused. An accepted
  // tween first applies a value in a later AdvanceAll, not here.
  if (!IsAlive(owner)) return Log::Error("A tween needs a live owner; '" + options.name + "' not started");
  auto tween = std::make_unique<Running>();
  tween->owner = Ref<Object>(owner);
  tween->options = std::move(options);
  tween->duration = time;
  tween->begin = std::move(begin);
  tween->from = from;
  tween->to = to;
  tween->apply = std::move(apply);
  Tweens().push_back(std::move(tween));
}

void Step(Running& tween, float deltaTime) {
  tween.elapsed += deltaTime;
  // Nothing is applied during the delay, and begin has not run yet, so changes made to the target
  // meanwhile count as its starting point.
  if (tween.elapsed < tween.options.delay) return;
  if (!tween.started) {
    tween.started = true;
    if (tween.begin) tween.begin(tween);
  }
  // With a delay of 0.5 and a duration of 2, an elapsed time of 1 gives t = 0.25. A duration of 0
  // finishes on the first step after the delay.
  const float t = tween.duration > 0 ? (tween.elapsed - tween.options.delay) / tween.duration : 1;
  if (t < 1) return tween.apply(tween.from + (tween.to - tween.from) * Easing::Evaluate(tween.options.ease, t));
  // Set before the callbacks, so a Count made from onComplete no longer includes this tween.
  tween.stopped = true;
  // The end value is written as given rather than computed, so no rounding is left in it.
  tween.apply(tween.to);
  // The apply call may have destroyed the owner, in which case completion is not reported.
  if (tween.options.onComplete && tween.owner) tween.options.onComplete();
}

// ---- transform tweens ------------------------------------------------------------------

enum class Channel { Position, Scale, Rotation };
// To and By take their start from the target when the delay is over. From jumps to the given value
// at once and moves back to what was there before.
enum class Mode { To, From, By };

Vector3 Read(const Transform& t, Channel channel, bool local) {
  switch (channel) {
    case Channel::Position: return local ? t.localPosition() : t.position();
    // Scale is read and written in local form whatever the local option says; Write has to pair
    // with this.
    case Channel::Scale: return t.localScale();
    case Channel::Rotation: return local ? t.localEulerAngles() : t.eulerAngles();
  }
  return Vector3(0);
}

void Write(Transform& t, Channel channel, bool local, const Vector3& v) {
  switch (channel) {
    case Channel::Position: return local ? t.SetLocalPosition(v) : t.SetPosition(v);
    case Channel::Scale: return t.SetLocalScale(v);
    case Channel::Rotation: return local ? t.SetLocalEulerAngles(v) : t.SetEulerAngles(v);
  }
}

// The end of a move from `from` towards `to`: angles the short way round.
Vector3 Target(Channel channel, const Vector3& from, const Vector3& to) {
  if (channel != Channel::Rotation) return to;
  // From 350 to 10 degrees the difference is 20, so the tween runs up to 370 instead of back
  // through 340 degrees.
  return from +
         Vector3(Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y), Mathf::DeltaAngle(from.z, to.z));
}

void TransformTween(Transform* target, Channel channel, Mode mode, const Vector3& value, float time,
                    TweenOptions options) {
  // Checked here as well as in Launch, because the target is dereferenced before Launch can look
  // at its owner.
  if (!IsAlive(target))
    return Log::Error("A transform tween needs a live transform; '" + options.name + "' not started");
  const bool local = options.local;
  const Ref<Transform> ref(target);
  // Holds a Ref because the tween's owner is the game object, not this transform; if the transform
  // is gone, the step writes nothing.
  auto apply = [ref, channel, local](const Vector3& v) {
    if (Transform* t = ref.get()) Write(*t, channel, local, v);
  };
  if (mode == Mode::From) {
    const Vector3 original = Read(*target, channel, local);
    // Written immediately, even when there is a delay, so the object does not show its original
    // value while waiting. Both ends are known by now, so no begin callback is needed.
    Write(*target, channel, local, value);
    return Launch(target->gameObject(), time, std::move(options), apply, {}, value, Target(channel, value, original));
  }
  auto begin = [ref, channel, mode, local, value](Running& tween) {
    tween.from = Read(*ref, channel, local);
    // By adds the angles unreduced, so 720 degrees makes two full turns, where To would take the
    // short way.
    tween.to = mode == Mode::By ? tween.from + value : Target(channel, tween.from, value);
  };
  Launch(target->gameObject(), time, std::move(options), apply, begin);
}

bool Fade(GameObject* target, Mode mode, float alpha, float time, TweenOptions options) {
  // A null target yields an empty binding, so it fails the same test as an object without the
  // property.
  const AnimatedProperty::Binding property =
      target ? AnimatedProperty::Bind(*target, "alpha") : AnimatedProperty::Binding();
  if (!property) {
    Log::Error("Fade: '" + (target ? target->name() : std::string("null")) + "' has no \"alpha\" to fade");
    return false;
  }
  auto apply = [property](const Vector3& v) { property.Set(v.x); };
  if (mode == Mode::From) {
    // The present alpha becomes the end value, so a FadeFrom started in the middle of another fade
    // ends at that halfway value.
    const float original = property.Get();
    property.Set(alpha);
    Launch(target, time, std::move(options), apply, {}, Vector3(alpha, 0, 0), Vector3(original, 0, 0));
  } else {
    auto begin = [property, alpha](Running& tween) {
      tween.from = Vector3(property.Get(), 0, 0);
      tween.to = Vector3(alpha, 0, 0);
    };
    Launch(target, time, std::move(options), apply, begin);
  }
  return true;
}

}  // namespace

void Tween::ValueTo(Object* owner, float from, float to, float time, std::function<void(float)> onUpdate,
                    TweenOptions options) {
  // The scalar rides in x, and the wrapper unpacks it for the caller's function.
  Launch(
      owner, time, std::move(options), [onUpdate = std::move(onUpdate)](const Vector3& v) { onUpdate(v.x); }, {},
      Vector3(from, 0, 0), Vector3(to, 0, 0));
}

void Tween::ValueTo(Object* owner, const Vector3& from, const Vector3& to, float time,
                    std::function<void(const Vector3&)> onUpdate, TweenOptions options) {
  Launch(owner, time, std::move(options), std::move(onUpdate), {}, from, to);
}

void Tween::MoveTo(Transform* target, const Vector3& position, float time, TweenOptions options) {
  TransformTween(target, Channel::Position, Mode::To, position, time, std::move(options));
}
void Tween::MoveFrom(Transform* target, const Vector3& position, float time, TweenOptions options) {
  TransformTween(target, Channel::Position, Mode::From, position, time, std::move(options));
}
void Tween::ScaleTo(Transform* target, const Vector3& scale, float time, TweenOptions options) {
  TransformTween(target, Channel::Scale, Mode::To, scale, time, std::move(options));
}
void Tween::ScaleFrom(Transform* target, const Vector3& scale, float time, TweenOptions options) {
  TransformTween(target, Channel::Scale, Mode::From, scale, time, std::move(options));
}
void Tween::RotateTo(Transform* target, const Vector3& degrees, float time, TweenOptions options) {
  TransformTween(target, Channel::Rotation, Mode::To, degrees, time, std::move(options));
}
void Tween::RotateFrom(Transform* target, const Vector3& degrees, float time, TweenOptions options) {
  TransformTween(target, Channel::Rotation, Mode::From, degrees, time, std::move(options));
}
void Tween::RotateBy(Transform* target, const Vector3& degrees, float time, TweenOptions options) {
  TransformTween(target, Channel::Rotation, Mode::By, degrees, time, std::move(options));
}

bool Tween::FadeTo(GameObject* target, float alpha, float time, TweenOptions options) {
  return Fade(target, Mode::To, alpha, time, std::move(options));
}
bool Tween::FadeFrom(GameObject* target, float alpha, float time, TweenOptions options) {
  return Fade(target, Mode::From, alpha, time, std::move(options));
}

// Stops the owner's tweens of that name where they are: no end value is applied and onComplete
// does not run. They are only flagged, since erasing here would shift the indices of a running
// AdvanceAll.
void Tween::Stop(const Object* owner, const std::string& name) {
  for (auto& tween : Tweens())
    if (tween->owner.get() == owner && tween->options.name == name) tween->stopped = true;
}

void Tween::StopAll(const Object* owner) {
  for (auto& tween : Tweens())
    if (tween->owner.get() == owner) tween->stopped = true;
}

int Tween::Count(const Object* owner) {
  int count = 0;
  // The owner test keeps a null argument from matching tweens whose owner has died.
  for (auto& tween : Tweens()) count += !tween->stopped && tween->owner && tween->owner.get() == owner;
  return count;
}

void Tween::AdvanceAll(float unscaledDelta, float scaledDelta) {
  // Tweens started by a callback wait for the next frame.
  const size_t count = Tweens().size();
  for (size_t i = 0; i < count; ++i) {
    // A callback that starts a tween may reallocate the vector, but the record itself stays in
    // place, so a pointer to it is taken instead of a reference into the list.
    Running* tween = Tweens()[i].get();
    // Tested at each turn, because an earlier callback in the same pass may have stopped this
    // tween or destroyed its owner.
    if (!tween->stopped && tween->owner) Step(*tween, tween->options.ignoreTimeScale ? unscaledDelta : scaledDelta);
  }
  std::erase_if(Tweens(), [](const auto& tween) { return tween->stopped || !tween->owner; });
}

}  // namespace engine
