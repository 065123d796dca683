/*
 * Plays state machines of keyframe clips. Bind turns the authored names into indices and property
 * bindings; EnsureStarted runs it lazily, and AddState and AddTransition ask for it again by
 * clearing bound_. Once a frame AdvanceAll calls Advance on the enabled animators, which takes at
 * most one triggered transition and then steps the current state, firing its events before writing
 * its pose. Event and exit handlers may switch states or destroy the animator, so the code around
 * those calls compares visit_ and holds a Ref to itself.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

// updateMode_ is stored as a plain number, so this order has to match UpdateMode.
constexpr std::string_view kUpdateModes[] = {"Normal", "UnscaledTime"};

// The enabled animators on active objects, in the order they were enabled.
std::vector<Ref<Animator>>& Live() {
  static std::vector<Ref<Animator>> live;
  return live;
}

[[maybe_unused]] const bool registeredAnimatorStage =
    (GameLoop::AddStage(GameLoop::Stage::Animation, &Animator::AdvanceAll), true);

std::string PathOf(const GameObject* object) {
  std::string path = object->name();
  for (const GameObject* p = object->parentObject(); p; p = p->parentObject()) path = p->name() + "/" + path;
  return path;
}

}  // namespace

// ---- control ------------------------------------------------------------------------

void Animator::SetTrigger(const std::string& name) {
  // This only warns: the name is queued anyway, so a transition added later can still consume it.
  if (std::none_of(transitions_.begin(), transitions_.end(), [&](auto& t) { return t.trigger == name; }))
    Log::Warning(Where() + ": no transition uses the trigger '" + name + "'");
  // A trigger set twice before it is consumed counts once.
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

void Animator::Play(const std::string& state) {
  // Leave indexes the state arrays with current_, so a state must be entered first. On an animator
  // that has not run yet this enters the default state, which then reports its exit.
  EnsureStarted();
  const int index = IndexOf(state);
  if (index < 0) return Log::Error(Where() + ": no state '" + state + "'");
  SwitchTo(index);
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  if (states_.empty()) return none;
  // Before the first advance this answers with the state EnsureStarted would enter: the default,
  // or state 0 when the default is not found.
  return states_[current_ >= 0 ? current_ : std::max(IndexOf(defaultState_), 0)].name;
}

void Animator::AddState(AnimatorState state) {
  states_.push_back(std::move(state));
  bound_ = false;
}

void Animator::AddTransition(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
  bound_ = false;
}

void Animator::SetDefaultState(std::string name) { defaultState_ = std::move(name); }

void Animator::Fields(FieldVisitor& v) {
  bool on = enabled();
  v.Field("enabled", on);
  if (on != enabled()) SetEnabled(on);
  v.Field("defaultState", defaultState_);
  v.EnumField("updateMode", updateMode_, kUpdateModes);
  v.Field("states", states_);
  v.Field("transitions", transitions_);
}

void Animator::OnEnable() {
  // The search keeps an animator from being listed, and so advanced, twice per frame.
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().emplace_back(this);
}

void Animator::OnDisable() {
  std::erase_if(Live(), [this](const Ref<Animator>& a) { return !a || a.get() == this; });
}

void Animator::AdvanceAll() {
  // Handlers may enable or disable animators during the loop and so change Live(). With the copy,
  // newly enabled ones wait for the next frame.
  const std::vector<Ref<Animator>> animators = Live();
  for (const Ref<Animator>& ref : animators)
    if (Animator* a = ref.get(); a && a->isActiveAndEnabled())
      a->Advance(a->updateMode() == UpdateMode::Normal ? Time::deltaTime() : Time::unscaledDeltaTime());
  std::erase_if(Live(), [](const Ref<Animator>& a) { return !a; });
}

// ---- binding the authored states to the objects ---------------------------------------

int Animator::IndexOf(const std::string& state) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == state) return int(i);
  return -1;
}

std::string Animator::Where() const { return "Animator on '" + PathOf(gameObject()) + "'"; }

void Animator::Bind() {
  bound_ = true;
  boundStates_.clear();
  for (const AnimatorState& state : states_) boundStates_.push_back(BindState(state));
  boundTransitions_.clear();
  // boundTransitions_ must stay parallel to transitions_, because TakeTriggeredTransition reads
  // the trigger by the same index. Transitions with unknown names are therefore kept, with -1 in
  // place of the index.
  for (const AnimatorTransition& t : transitions_) {
    const std::string use = "the transition on '" + t.trigger + "'";
    boundTransitions_.push_back(
        {t.from.empty(), t.from.empty() ? -1 : BindStateName(t.from, use), BindStateName(t.to, use)});
  }
  // Called for its error message only; EnsureStarted does its own lookup and falls back to state
  // 0.
  if (!defaultState_.empty()) BindStateName(defaultState_, "the default state");
}

Animator::BoundState Animator::BindState(const AnimatorState& state) {
  BoundState bound;
  bound.length = state.Length();
  if (!state.next.empty()) bound.next = BindStateName(state.next, "the next state of '" + state.name + "'");
  for (size_t i = 0; i < state.curves.size(); ++i) {
    const AnimatorCurve& c = state.curves[i];
    if (c.reported) continue;
    auto fail = [&](const std::string& what) {
      Log::Error(Where() + ": state '" + state.name + "', curve " + std::to_string(i) + ": " + what + "; skipped");
    };
    Transform* target = c.path.empty() ? transform() : transform()->Find(c.path);
    if (!target) {
      fail("no child '" + c.path + "'");
      continue;
    }
    AnimatedProperty::Binding property = AnimatedProperty::Bind(*target->gameObject(), c.property);
    if (!property) {
      fail("'" + target->name() + "' has no animated property '" + c.property + "'");
      continue;
    }
    // Build needs the state's length to place an open end: in a 0.35 second state, a from/to curve
    // with end -1 gets its last key at 0.35.
    bound.curves.push_back({c.Build(bound.length), property});
  }
  bound.events = state.events;
  // The stable sort lets events with equal times fire in their authored order.
  std::stable_sort(bound.events.begin(), bound.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return bound;
}

int Animator::BindStateName(const std::string& name, const std::string& use) {
  const int index = IndexOf(name);
  if (index < 0) Log::Error(Where() + ": " + use + " names the unknown state '" + name + "'");
  return index;
}

// ---- playing ------------------------------------------------------------------------

void Animator::EnsureStarted() {
  if (!bound_) Bind();
  if (current_ < 0 && !states_.empty()) Enter(std::max(IndexOf(defaultState_), 0));
}

void Animator::Enter(int state) {
  current_ = state;
  // The count goes up even when a state is re-entered, so callers notice a restart as well as a
  // change.
  ++visit_;
  time_ = 0;
  // FireEvents skips times up to the cursor, so it starts below 0 to let an event at time 0 fire.
  eventCursor_ = -1;
  finished_ = exitReported_ = false;
}

void Animator::Leave() {
  if (exitReported_) return;
  // Set before the handlers run: one that calls Play comes back through Leave, which must not
  // report the same visit again.
  exitReported_ = true;
  onStateExit.Invoke(AnimatorStateInfo{states_[current_].name, boundStates_[current_].length, this});
}

void Animator::SwitchTo(int state) {
  const Ref<Animator> self(this);
  const int visit = visit_;
  Leave();
  // An exit handler may have destroyed the animator or sent it elsewhere itself.
  if (self && visit_ == visit) Enter(state);
}

void Animator::TakeTriggeredTransition() {
  for (size_t i = 0; i < boundTransitions_.size(); ++i) {
    const BoundTransition& t = boundTransitions_[i];
    // A trigger is consumed only by a transition that can be taken now. Otherwise it stays queued
    // until a fitting state is current; among several candidates the first authored one wins.
    if (t.to < 0 || !(t.fromAny || t.from == current_)) continue;
    auto trigger = std::find(triggers_.begin(), triggers_.end(), transitions_[i].trigger);
    if (trigger == triggers_.end()) continue;
    // Erased before SwitchTo, whose exit handlers may set the same trigger anew or change the list
    // under the iterator.
    triggers_.erase(trigger);
    return SwitchTo(t.to);
  }
}

void Animator::Advance(float deltaTime) {
  EnsureStarted();
  if (current_ < 0) return;
  const Ref<Animator> self(this);
  TakeTriggeredTransition();
  if (self) Step(deltaTime);
}

void Animator::Step(float deltaTime) {
  if (finished_) return;
  // A chain of states shorter than one frame is walked through, but never in circles.
  for (size_t hop = 0; hop <= states_.size(); ++hop) {
    if (states_[current_].loop) return PlayLoop(deltaTime);
    if (!PlayOnce(deltaTime)) return;
  }
}

// Plays a one-shot state on; true when it ended and another state took over, with
// deltaTime cut down to what is left of the frame.
bool Animator::PlayOnce(float& deltaTime) {
  const Ref<Animator> self(this);
  const int visit = visit_;
  // Length and next are copied up front, since event handlers may switch or rebind the states.
  const float length = boundStates_[current_].length, end = time_ + deltaTime;
  const int next = boundStates_[current_].next;
  // With length 0.35, time_ 0.30 and a step of 0.10, end is 0.40: the clip stops at 0.35 and the
  // next state receives the remaining 0.05.
  time_ = std::min(end, length);
  if (!FireEvents(time_)) return false;
  Apply(time_);
  if (end < length || !self || visit_ != visit) return false;
  if (next < 0) {
    // Set before Leave, because an exit handler may call Play, whose Enter clears the flag;
    // setting it afterwards would freeze the new state.
    finished_ = true;
    if (length > 0) Leave();
    return false;
  }
  deltaTime = end - length;
  SwitchTo(next);
  // Also true when the exit handler picked another state itself; that one then gets the rest of
  // the frame.
  return self && visit_ != visit;
}

void Animator::PlayLoop(float deltaTime) {
  const float length = boundStates_[current_].length;
  // Without this exit a zero length would keep the loop below running forever.
  if (length <= 0) return Apply(0);
  float end = time_ + deltaTime;
  // Each completed pass fires its remaining events, then rewinds the cursor. With length 1, time_
  // 0.9 and a step of 1.3, two passes complete and the pose is written once, at about 0.2.
  while (end >= length) {
    if (!FireEvents(length)) return;
    end -= length;
    eventCursor_ = -1;
  }
  time_ = end;
  if (FireEvents(end)) Apply(end);
}

bool Animator::FireEvents(float upTo) {
  const Ref<Animator> self(this);
  const int visit = visit_;
  const float after = eventCursor_;
  // Moved before the handlers run, so a state they enter keeps the -1 set by Enter.
  eventCursor_ = upTo;
  // A copy: a handler may change this animator's states while the list runs.
  const std::vector<AnimationEvent> events = boundStates_[current_].events;
  for (const AnimationEvent& e : events) {
    // The window excludes its start and includes its end, so consecutive steps share no event:
    // from 0.30 to 0.35, an event at 0.35 fires and one at 0.30 does not.
    if (e.time <= after || e.time > upTo) continue;
    if (!AnimationEvents::Send(gameObject(), e))
      Log::Warning(Where() + ": nothing handles the animation event '" + e.function + "'");
    if (!self || visit_ != visit) return false;
  }
  return true;
}

void Animator::Apply(float time) {
  const int state = current_;
  // The state and the curve count are checked again on each pass, in case setting a property
  // changes them.
  for (size_t i = 0; current_ == state && i < boundStates_[state].curves.size(); ++i) {
    const BoundCurve& c = boundStates_[state].curves[i];
    c.target.Set(c.target.discrete() ? c.curve.Step(time) : c.curve.Evaluate(time));
  }
}

}  // namespace engine
