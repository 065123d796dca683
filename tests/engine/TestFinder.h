#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/FieldVisitor.h"

// Looks up another object by name in its Awake, when every object of its scene should exist.
class TestFinder : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override { v.Field("target", target); }
  void Awake() override { found = engine::GameObject::Find(target) != nullptr; }

  std::string target;
  bool found = false;
};
