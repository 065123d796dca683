#pragma once
#include <vector>

#include "engine/render/DynamicRenderer.h"

namespace engine {

enum class SimulationSpace { Local, World };

// Soft round billboards thrown out of a cone round the object's +Y: smoke, spray,
// rain, fog banks. Simulated on the CPU with scaled game time. In Local space the
// particles move with the object; in World space they stay where they were born.
class ParticleSystem : public DynamicRenderer {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;        // seconds of emission when not looping
  float emissionRate = 10;   // particles per second
  float startLifetime = 3;
  float startSpeed = 2;
  float startSize = 1;
  float endSizeScale = 1;    // size at death relative to the start
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};  // fades towards this over each particle's life
  float gravityModifier = 0;
  float shapeAngle = 25;     // degrees off the axis
  float shapeRadius = 0;     // metres across the emitting disc
  bool velocityOverLifetime = false;
  float velocityX = 0;       // added along world x and z while enabled, metres per second
  float velocityZ = 0;
  float shapeShell = 0;      // > 0: born on a dome of this radius, up to shapeAngle off the zenith
  float fadeIn = 0;          // share of each life spent fading in from clear
  bool prewarm = false;      // starts as if it had been running a whole life
  float stretch = 0;         // streaks: seconds of travel each particle is drawn long (rain)
  float nearClip = 0;        // particles nearer the eye are not drawn: no blots on the lens
  float nearFade = 0;        // metres past nearClip over which particles fade in: big ones don't pop
  // Below High quality, nearer than this is left out too and fades in over as far again: a
  // ship's own smoke and wake round the chase camera blend screens of pixels over and over.
  float leanNearClip = 0;
  SimulationSpace simulationSpace = SimulationSpace::Local;

  void Fields(FieldVisitor& visitor) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  int maxParticles() const { return maxParticles_; }
  // Lowering the cap drops the oldest particles beyond it at once.
  void SetMaxParticles(int count);
  void Play();
  void Stop();  // no new particles; the living ones play out
  void Clear();
  bool isPlaying() const { return playing_; }
  int particleCount() const { return int(particles_.size()); }
  void Emit(int count);
  void Simulate(float seconds);

  void Build(const ViewBasis& view, Mesh& out) override;
  int drawOrder() const override { return 1; }

 protected:
  void PrepareDefault(Material& material) const override;

 private:
  void Prewarm();
  void StreakAxes(const ViewBasis& view, const Vector3& velocity, float half, Vector3& r, Vector3& u) const;
  struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
  };
  int maxParticles_ = 1000;
  bool playing_ = false;
  float playTime_ = 0;
  float owed_ = 0;  // particles due but not yet emitted
  std::vector<Particle> particles_;
};

}  // namespace engine
