#pragma once
#include <string>

#include "../EngineFixture.h"
#include "ContactProbe.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// An engine test with helpers to build bodies and boxes and to run exact physics steps.
class PhysicsFixture : public EngineFixture {
 protected:
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Physics::ResetLayerCollisions();
  }

  static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

  static engine::GameObject* Object(const std::string& name, const engine::Vector3& at, const char* layer = "Default") {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform()->SetPosition(at);
    o->SetLayer(Layer(layer));
    return o;
  }
  // A static box of the given size.
  static engine::BoxCollider* Box(const std::string& name, const engine::Vector3& at, const engine::Vector3& size,
                                  const char* layer = "Default") {
    auto* box = Object(name, at, layer)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // A floating (gravity-free) body with a unit box, or with no collider at all.
  static engine::Rigidbody* Body(const std::string& name, const engine::Vector3& at, float mass = 1,
                                 bool withBox = true, const char* layer = "Default") {
    engine::GameObject* o = Object(name, at, layer);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(false);
    body->SetAngularDrag(0);
    if (withBox) o->AddComponent<engine::BoxCollider>();
    return body;
  }
  ContactProbe* Listen(engine::GameObject* o, const std::string& label) {
    return o->AddComponent<ContactProbe>(log, label);
  }
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::PhysicsWorld::Get().Step(engine::Time::fixedDeltaTime());
  }
};
