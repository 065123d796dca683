/*
 * Checks particle systems by stepping them with Simulate and by looking at the mesh that Build
 * makes for an eye at the origin. Tests of counts let the emitter run, while tests of position and
 * fading stop it first and place puffs by hand with Emit, so that they know where each one is. A
 * puff is four corners in the mesh, which is how the vertex counts and colour indices are to be
 * read.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
  // At 1000 births a second and 2 seconds of life, some 2000 particles would be alive without a
  // cap.
  ParticleSystem* Emitter() {
    auto* p = GameObject::Create("Spray")->AddComponent<ParticleSystem>();
    p->emissionRate = 1000;
    p->startLifetime = 2;
    return p;
  }
};

TEST_F(ParticleSystemTest, NeverMoreParticlesThanTheCapEvenWhenItIsLowered) {
  ParticleSystem* p = Emitter();
  p->SetMaxParticles(50);
  p->Simulate(1);
  EXPECT_EQ(p->particleCount(), 50);
  // Lowering the cap drops the surplus at once, without waiting for the next Simulate.
  p->SetMaxParticles(10);
  EXPECT_EQ(p->particleCount(), 10);
  p->Simulate(0.5f);
  EXPECT_EQ(p->particleCount(), 10);
  EXPECT_EQ(p->maxParticles(), 10);
  p->SetMaxParticles(-3);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StoppedOrFinishedSystemsLetTheirParticlesDie) {
  ParticleSystem* stopped = Emitter();
  ParticleSystem* once = Emitter();
  once->looping = false;
  once->duration = 0.5f;
  for (ParticleSystem* p : {stopped, once}) p->Simulate(0.25f);
  stopped->Stop();
  // These 3 seconds outlast the last births: the stopped system's at 0.25 s and the other's at 0.5
  // s, each with 2 s to live.
  for (int i = 0; i < 12; ++i)
    for (ParticleSystem* p : {stopped, once}) p->Simulate(0.25f);
  EXPECT_EQ(stopped->particleCount(), 0);
  EXPECT_EQ(once->particleCount(), 0);
  EXPECT_FALSE(once->isPlaying());
  once->Play();
  once->Simulate(0.1f);
  EXPECT_GT(once->particleCount(), 0) << "playing again starts a new run";
}

TEST_F(ParticleSystemTest, VelocityOverLifetimeCarriesWorldParticlesAlongXAndZ) {
  ParticleSystem* p = Emitter();
  p->Stop();
  p->simulationSpace = engine::SimulationSpace::World;
  p->startSpeed = 0;
  p->velocityOverLifetime = true;
  p->velocityX = 2;
  p->velocityZ = -1;
  p->transform()->SetPosition({10, 0, 0});
  p->Emit(3);
  // Born at x 10 and z 0, the particles drift for 1 s at 2 and -1, which puts their middle at 12
  // and -1.
  p->Simulate(1);
  p->transform()->SetPosition({-50, 0, 0});  // world particles stay where they were born
  engine::Mesh mesh;
  p->Build({}, mesh);
  ASSERT_EQ(mesh.positions.size(), 12u);
  EXPECT_NEAR(mesh.bounds().center().x, 12, 0.01f);
  EXPECT_NEAR(mesh.bounds().center().z, -1, 0.01f);
}

// Big soft puffs close to the eye would each wash the whole screen: they are left out,
// and the next ones fade in with distance instead of popping in.
TEST_F(ParticleSystemTest, PuffsNearTheEyeAreLeftOutAndFadeInBeyond) {
  ParticleSystem* p = Emitter();
  p->Stop();
  p->simulationSpace = engine::SimulationSpace::World;
  p->startSpeed = 0;
  p->startColor = p->endColor = engine::Color(1, 1, 1, 0.8f);
  p->nearClip = 10;
  p->nearFade = 20;
  // Beyond nearClip the alpha rises over nearFade: at 20 it is (20 - 10) / 20 = 0.5 of 0.8, so
  // 0.4, and from 30 on the full 0.8.
  for (float z : {5.0f, 20.0f, 30.0f, 45.0f}) {
    p->transform()->SetPosition({0, 0, z});
    p->Emit(1);
  }
  engine::Mesh mesh;
  p->Build({}, mesh);
  ASSERT_EQ(mesh.colors.size(), 12u) << "the puff 5 m from the eye is not drawn";
  EXPECT_NEAR(mesh.colors[0].a, 0.4f, 1e-4f);
  EXPECT_NEAR(mesh.colors[4].a, 0.8f, 1e-4f);
  EXPECT_NEAR(mesh.colors[8].a, 0.8f, 1e-4f);
}

// A ship's own smoke and wake pass the chase camera: below High quality the puffs within
// their lean clearance of it are left out, and the next ones fade in; High draws them all.
TEST_F(ParticleSystemTest, BelowHighQualityPuffsAtTheCameraAreLeftOut) {
  ParticleSystem* p = Emitter();
  p->Stop();
  p->leanNearClip = 6;
  p->simulationSpace = engine::SimulationSpace::World;
  p->startSpeed = 0;
  p->startColor = p->endColor = engine::Color(1, 1, 1, 0.8f);
  for (float z : {4.0f, 9.0f, 30.0f}) {
    p->transform()->SetPosition({0, 0, z});
    p->Emit(1);
  }
  struct Case {
    int quality;
    size_t corners;
    float secondAlpha;
  };
  for (const Case& c : {Case{0, 8, 0.4f}, Case{1, 8, 0.4f}, Case{2, 12, 0.8f}}) {
    SCOPED_TRACE(c.quality);
    engine::QualitySettings::SetQualityLevel(c.quality);
    engine::Mesh mesh;
    p->Build({}, mesh);
    ASSERT_EQ(mesh.colors.size(), c.corners);
    // Counted from the end, so the puff at 9 is found at corner 0 of 8 and at corner 4 of 12.
    EXPECT_NEAR(mesh.colors[c.corners - 8].a, c.secondAlpha, 1e-4f) << "the puff 9 m out";
    EXPECT_NEAR(mesh.colors.back().a, 0.8f, 1e-4f) << "the puff 30 m out";
  }
  // The level is shared by the whole program and would carry over into later tests.
  engine::QualitySettings::SetQualityLevel(1);
}

}  // namespace
