#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Writes "label.Hook" to a shared log for every hook it hears (FixedUpdate is only
// counted) and runs the action the test set for that hook, if any.
class LifecycleProbe : public engine::Component {
 public:
  using Action = std::function<void(LifecycleProbe&)>;
  using Actions = std::map<std::string, Action>;

  LifecycleProbe(std::vector<std::string>& log, std::string label, Actions actions = {})
      : actions(std::move(actions)), log_(&log), label_(std::move(label)) {}

  void Awake() override { Hear("Awake"); }
  void OnEnable() override { Hear("OnEnable"); }
  void Start() override { Hear("Start"); }
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override { Hear("Update"); }
  void LateUpdate() override { Hear("LateUpdate"); }
  void OnDisable() override { Hear("OnDisable"); }
  void OnDestroy() override { Hear("OnDestroy"); }

  Actions actions;
  int fixedSteps = 0;

 private:
  void Hear(const std::string& hook) {
    log_->push_back(label_ + "." + hook);
    // A copy, because the action may replace itself or destroy this probe.
    if (auto it = actions.find(hook); it != actions.end()) {
      Action action = it->second;
      action(*this);
    }
  }

  std::vector<std::string>* log_;
  std::string label_;
};
