#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

// Records the contact and trigger callbacks its object hears as
// "label:Hook:otherObject" lines and keeps the last collision.
class ContactProbe : public engine::Component {
 public:
  using Action = std::function<void(ContactProbe&)>;

  ContactProbe(std::vector<std::string>& log, std::string label) : log_(&log), label_(std::move(label)) {}

  void OnCollisionEnter(const engine::Collision& c) override {
    lastCollision = c;
    Hear("Collision", *c.gameObject);
  }
  void OnTriggerEnter(engine::Collider& other) override { Hear("Enter", *other.gameObject()); }
  void OnTriggerExit(engine::Collider& other) override { Hear("Exit", *other.gameObject()); }

  Action onAny;  // run after every callback; it may destroy this probe
  engine::Collision lastCollision;

 private:
  void Hear(const std::string& hook, const engine::GameObject& other) {
    log_->push_back(label_ + ":" + hook + ":" + other.name());
    if (Action action = onAny) action(*this);
  }

  std::vector<std::string>* log_;
  std::string label_;
};
