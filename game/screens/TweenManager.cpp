/*
 * Turns the long argument lists of screen code into calls on engine::Tween. MakeTween packs delay,
 * easing, name, completion callback and the local flag into one TweenOptions through Options, then
 * picks the engine call by tween type; ValueTo passes its arguments straight on. The class keeps
 * no state, so calls do not depend on one another or on an order.
 */
#include "game/screens/TweenManager.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Takes onComplete by value and moves it on, so the callback is not copied a second time. Fades
// leave local at false.
engine::TweenOptions Options(float delay, engine::Ease ease, const std::string& name, std::function<void()> onComplete,
                             bool local = false) {
  engine::TweenOptions options;
  options.delay = delay;
  options.ease = ease;
  options.name = name;
  options.onComplete = std::move(onComplete);
  options.local = local;
  return options;
}

}  // namespace

void TweenManager::ValueTo(engine::GameObject* target, float from, float to, float time,
                           std::function<void(float)> onUpdate) {
  engine::Tween::ValueTo(target, from, to, time, std::move(onUpdate));
}

void TweenManager::ValueTo(engine::GameObject* target, const engine::Vector3& from, const engine::Vector3& to,
                           float time, std::function<void(const engine::Vector3&)> onUpdate) {
  engine::Tween::ValueTo(target, from, to, time, std::move(onUpdate));
}

// The three custom numbers become one vector whose meaning follows the type: a position, a scale
// or rotation angles. objToTween must not be null, because its transform is read before the type
// is looked at.
void TweenManager::MakeTween(MoveTween tweenType, engine::GameObject* objToTween, float customX, float customY,
                             float customZ, float customTime, engine::Ease easeType, bool isLocal,
                             std::function<void()> onComplete, float customTweenDelay,
                             const std::string& customTweenName) {
  const engine::Vector3 v(customX, customY, customZ);
  const engine::TweenOptions options =
      Options(customTweenDelay, easeType, customTweenName, std::move(onComplete), isLocal);
  engine::Transform* t = objToTween->transform();
  switch (tweenType) {
    case MoveTween::ScaleTo: return engine::Tween::ScaleTo(t, v, customTime, options);
    case MoveTween::MoveFrom: return engine::Tween::MoveFrom(t, v, customTime, options);
    case MoveTween::ScaleFrom: return engine::Tween::ScaleFrom(t, v, customTime, options);
    case MoveTween::RotateTo: return engine::Tween::RotateTo(t, v, customTime, options);
    case MoveTween::RotateFrom: return engine::Tween::RotateFrom(t, v, customTime, options);
    case MoveTween::RotateBy: return engine::Tween::RotateBy(t, v, customTime, options);
    // MoveTo leaves the switch and shares the call below with unknown types, which are logged and
    // then still move the object.
    case MoveTween::MoveTo: break;
    default: engine::Log::Error("tweenType " + std::to_string(int(tweenType)) + " does not exist");
  }
  engine::Tween::MoveTo(t, v, customTime, options);
}

void TweenManager::MakeTween(FadeTween tweenType, engine::GameObject* objToTween, float customAlpha,
                             float customTime, engine::Ease easeType, std::function<void()> onComplete,
                             float customTweenDelay, const std::string& customTweenName) {
  const engine::TweenOptions options = Options(customTweenDelay, easeType, customTweenName, std::move(onComplete));
  switch (tweenType) {
    case FadeTween::FadeTo: engine::Tween::FadeTo(objToTween, customAlpha, customTime, options); return;
    case FadeTween::FadeFrom: engine::Tween::FadeFrom(objToTween, customAlpha, customTime, options); return;
  }
  // Both known fades have returned by now, so an unknown value is logged and starts no tween,
  // unlike in the move overload.
  engine::Log::Error("tweenType " + std::to_string(int(tweenType)) + " does not exist");
}

void TweenManager::OnCompleteTween() { engine::Log::Info("Tween Complete"); }
