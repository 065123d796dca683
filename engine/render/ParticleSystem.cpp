/*
 * Simulates particles on the CPU and turns them into quads facing the camera. Update passes the
 * frame time to Simulate, which moves and retires the living particles and then has Emit add the
 * ones due. Build reads the result for one view and refills a mesh from scratch. New particles go
 * at the back and removal keeps the order, so the oldest are at the front, which SetMaxParticles
 * relies on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/TextureLoader.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr std::array<std::string_view, 2> kSpaceNames{"Local", "World"};
constexpr float kGravity = 9.81f;

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("playOnAwake", playOnAwake);
  v.Field("looping", looping);
  v.Field("duration", duration);
  v.Field("emissionRate", emissionRate);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("endSizeScale", endSizeScale);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("gravityModifier", gravityModifier);
  v.Field("shapeAngle", shapeAngle);
  v.Field("shapeRadius", shapeRadius);
  v.Field("velocityOverLifetime", velocityOverLifetime);
  v.Field("velocityX", velocityX);
  v.Field("velocityZ", velocityZ);
  v.Field("stretch", stretch);
  v.Field("nearClip", nearClip);
  v.Field("nearFade", nearFade);
  v.Field("leanNearClip", leanNearClip);
  v.Field("shapeShell", shapeShell);
  v.Field("fadeIn", fadeIn);
  v.Field("prewarm", prewarm);
  ui::EnumField(v, "simulationSpace", simulationSpace, kSpaceNames);
  v.Field("maxParticles", maxParticles_);
  MaterialField(v);
  maxParticles_ = std::max(maxParticles_, 0);
}

void ParticleSystem::Awake() {
  if (!playOnAwake) return;
  Play();
  if (prewarm) Prewarm();
}

// A one-shot burst (a splash) plays again each time its object is shown.
void ParticleSystem::OnEnable() {
  if (playOnAwake && !looping) Play();
}

// Runs quarter-second steps until one lifetime has passed or the cap is reached: a lifetime of 3
// takes 12 steps. kMaxSteps stops a very long lifetime at 500 simulated seconds.
void ParticleSystem::Prewarm() {
  constexpr float kStep = 0.25f;
  constexpr int kMaxSteps = 2000;
  for (int i = 0; i < kMaxSteps && float(i) * kStep < startLifetime && particleCount() < maxParticles_; ++i)
    Simulate(kStep);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::SetMaxParticles(int count) {
  maxParticles_ = std::max(count, 0);
  if (int(particles_.size()) > maxParticles_)
    particles_.erase(particles_.begin(), particles_.begin() + (int(particles_.size()) - maxParticles_));
}

void ParticleSystem::Play() {
  // Calling this while already playing keeps the clock, so it doesn't prolong a one-shot.
  if (!playing_) playTime_ = 0;
  playing_ = true;
}

void ParticleSystem::Stop() {
  playing_ = false;
  // Drops the fraction of a particle still due, so the next Play starts from nothing.
  owed_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  const bool world = simulationSpace == SimulationSpace::World;
  // The tangent is the sideways offset at height 1: 45 degrees gives 1. It grows without bound
  // towards 90, hence the limit of 89.
  const float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
  for (int i = 0; i < count && int(particles_.size()) < maxParticles_; ++i) {
    // One flattened point sets both tilt and starting place, so particles born further out also
    // lean further out.
    const Vector3 disc = Random::insideUnitSphere() * Vector3(1, 0, 1);
    const Vector3 local = glm::normalize(Axis::Up + disc * spread);
    Particle p;
    // shapeRadius is a width, so it is halved: 4 puts particles at most 2 from the middle.
    p.position = shapeShell > 0 ? local * shapeShell : disc * (shapeRadius * 0.5f);
    p.velocity = local * startSpeed;
    if (world) {
      p.position = transform()->TransformPoint(p.position);
      p.velocity = transform()->TransformDirection(p.velocity);
    }
    // The minimum keeps Build from dividing by a zero lifetime.
    p.lifetime = std::max(startLifetime, 0.01f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Drift is added to the movement and never stored in the velocity, so it doesn't build up as
  // gravity does and ends as soon as it is switched off.
  const Vector3 drift = velocityOverLifetime ? Vector3(velocityX, 0, velocityZ) : Vector3(0);
  const Vector3 fall(0, -kGravity * gravityModifier * dt, 0);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += fall;
    p.position += (p.velocity + drift) * dt;
  }
  // The dead go before Emit runs, so their places under the cap are free in the same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  SetMaxParticles(maxParticles_);
  if (!playing_) return;
  playTime_ += dt;
  if (!looping && playTime_ > duration) {
    Stop();
    return;
  }
  // Whole particles are emitted and the fraction carried over: 10 per second in steps of 0.016 s
  // owes 0.16 each, so the first appears on the seventh step and leaves 0.12. Those that don't fit
  // under the cap are dropped, not owed.
  owed_ += std::max(emissionRate, 0.0f) * dt;
  const int due = int(owed_);
  owed_ -= float(due);
  Emit(due);
}

void ParticleSystem::StreakAxes(const ViewBasis& view, const Vector3& velocity, float half, Vector3& r,
                                Vector3& u) const {
  // Drawn along the motion as the eye sees it, as long as the way covered in `stretch` s.
  const Vector3 across = velocity - view.forward * glm::dot(velocity, view.forward);
  const float length = glm::length(across);
  // Motion almost straight along the view has no direction on screen, so the caller's round
  // billboard axes stay.
  if (length < 1e-4f) return;
  const Vector3 along = across / length;
  // With half 0.1, 10 m/s across the view and stretch 0.05 this is 0.1 + 0.25, a streak 0.7 long:
  // 0.5 of travel plus the particle's own 0.2.
  u = along * (half + length * stretch * 0.5f);
  r = glm::cross(view.forward, along) * half;
}

void ParticleSystem::PrepareDefault(Material& m) const { m.SetMainTexture(TextureLoader::SoftCircle()); }

void ParticleSystem::Build(const ViewBasis& view, Mesh& out) {
  out.Clear();
  const bool world = simulationSpace == SimulationSpace::World;
  // World particles were converted at birth, so they need no matrix here.
  const glm::mat4 toWorld = world ? glm::mat4(1) : transform()->localToWorldMatrix();
  const Vector3 drift = velocityOverLifetime ? Vector3(velocityX, 0, velocityZ) : Vector3(0);
  const bool lean = QualitySettings::GetQualityLevel() < 2;
  // With nearClip and nearFade 0 and leanNearClip 5, a quality level below 2 draws nothing nearer
  // than 5 and reaches full alpha at 10; at 7.5 it is half.
  const float clip = lean ? std::max(nearClip, leanNearClip) : nearClip;
  const float fade = lean ? std::max(nearFade, leanNearClip) : nearFade;
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float half = startSize * (1 + (endSizeScale - 1) * t) * 0.5f;
    const Vector3 c(toWorld * glm::vec4(p.position, 1));
    const float eye = glm::distance(c, view.position);
    if (eye < clip) continue;
    Vector3 r = view.right * half, u = view.up * half;
    // The 0 as fourth component keeps the object's position out of the velocity.
    if (stretch > 0) StreakAxes(view, Vector3(toWorld * glm::vec4(p.velocity + drift, 0)), half, r, u);
    const auto base = uint32_t(out.positions.size());
    // Corners run bottom left, top left, top right, bottom right, and the indices below split them
    // along the diagonal from first to third.
    out.positions.insert(out.positions.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
    out.uvs.insert(out.uvs.end(), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    Color color = Mix(startColor, endColor, t);
    if (fadeIn > 0) color.a *= std::min(t / fadeIn, 1.0f);
    if (fade > 0) color.a *= std::min((eye - clip) / fade, 1.0f);
    out.colors.insert(out.colors.end(), {color, color, color, color});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  out.normals.assign(out.positions.size(), -view.forward);
  // RenderList culls the whole system by this box.
  out.RecalculateBounds();
}

}  // namespace engine
