#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A state machine of clips. It starts in its default state (the first when none is
// named), follows trigger transitions and, when a one-shot clip ends, its `next` state.
// Every visit of a state ends with one onStateExit notification: when the state is
// left, or when a one-shot clip with nowhere to go finishes (an empty holding state such
// as "Idle" only reports when it is left). Clip events call the handlers registered with
// AnimationEvents on the animator's object.
//
// Template form:
//   {"type": "Animator", "defaultState": "Idle", "updateMode": "UnscaledTime",
//    "states": [{"name": "Idle"},
//               {"name": "StartAnimation", "duration": 0.35, "next": "Idle",
//                "curves": [{"path": "", "property": "localPosition.y",
//                            "keys": [[0, -1200], [0.35, 0]], "ease": "easeOutBack"},
//                           {"path": "Panel", "property": "alpha", "from": 0, "to": 1}],
//                "events": [{"time": 0.35, "function": "PlaySound", "string": "PopupOpen"}]}],
//    "transitions": [{"trigger": "StartAnimation", "to": "StartAnimation"}]}
//
// Animators advance in the Animation stage of the frame, on unscaled time unless their
// update mode is Normal. A disabled animator, or one on an inactive object, stands still.
class Animator final : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  static inline Event<const AnimatorStateInfo&> onStateExit;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Jumps to a state at once, leaving the current one.
  void Play(const std::string& state);
  const std::string& currentStateName() const;
  bool HasState(const std::string& name) const { return IndexOf(name) >= 0; }

  UpdateMode updateMode() const { return UpdateMode(updateMode_); }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = int(mode); }

  // Building a state machine in code; templates fill the same through Fields.
  void AddState(AnimatorState state);
  void AddTransition(AnimatorTransition transition);
  void SetDefaultState(std::string name);

  // Moves the animation on by deltaTime seconds; the frame does this for every animator.
  void Advance(float deltaTime);
  static void AdvanceAll();

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct BoundCurve {
    AnimationCurve curve;
    AnimatedProperty::Binding target;
  };
  struct BoundState {
    float length = 0;
    int next = -1;
    std::vector<BoundCurve> curves;
    std::vector<AnimationEvent> events;  // by time
  };
  struct BoundTransition {
    bool fromAny = false;
    int from = -1;
    int to = -1;
  };

  int IndexOf(const std::string& state) const;
  std::string Where() const;
  void Bind();
  BoundState BindState(const AnimatorState& state);
  int BindStateName(const std::string& name, const std::string& use);
  void EnsureStarted();
  void Enter(int state);
  void Leave();
  void SwitchTo(int state);
  void TakeTriggeredTransition();
  void Step(float deltaTime);
  bool PlayOnce(float& deltaTime);
  void PlayLoop(float deltaTime);
  bool FireEvents(float upTo);
  void Apply(float time);

  std::string defaultState_;
  int updateMode_ = int(UpdateMode::UnscaledTime);
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;

  bool bound_ = false;
  std::vector<BoundState> boundStates_;
  std::vector<BoundTransition> boundTransitions_;
  std::vector<std::string> triggers_;
  int current_ = -1;
  int visit_ = 0;  // counts state entries, so a callback that switched states is noticed
  float time_ = 0;
  float eventCursor_ = -1;  // events up to this time have fired in this visit
  bool finished_ = false;
  bool exitReported_ = false;
};

}  // namespace engine
