/*
 * Declares the calls that start tweens and the enums that choose their kind. One MakeTween
 * overload takes three numbers for moving, scaling and rotating, the other a single alpha for
 * fading; the enum type of the first argument selects between them.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

enum class MoveTween : int { MoveTo, ScaleTo, MoveFrom, ScaleFrom, RotateTo, RotateFrom, RotateBy };
enum class FadeTween : int { FadeTo, FadeFrom };

// Packs the arguments of the game's tweens; every tween ignores the game's time scale,
// so screens animate while the voyage is paused.
class TweenManager {
 public:
  void ValueTo(engine::GameObject* target, float from, float to, float time, std::function<void(float)> onUpdate);
  void ValueTo(engine::GameObject* target, const engine::Vector3& from, const engine::Vector3& to, float time,
               std::function<void(const engine::Vector3&)> onUpdate);
  // customX, customY and customZ are combined into one vector; isLocal is carried in the tween
  // options.
  void MakeTween(MoveTween tweenType, engine::GameObject* objToTween, float customX, float customY, float customZ,
                 float customTime, engine::Ease easeType, bool isLocal, std::function<void()> onComplete,
                 float customTweenDelay, const std::string& customTweenName);
  void MakeTween(FadeTween tweenType, engine::GameObject* objToTween, float customAlpha, float customTime,
                 engine::Ease easeType, std::function<void()> onComplete, float customTweenDelay,
                 const std::string& customTweenName);
  // Static, so it can be passed as an onComplete callback without a TweenManager object.
  static void OnCompleteTween();
};
