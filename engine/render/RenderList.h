#pragma once
#include <array>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/render/DynamicRenderer.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Camera;

// One mesh range to draw with one material.
struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  int submesh = 0;
  Material* material = nullptr;
  glm::mat4 model{1};
  Bounds bounds;      // world space
  int queue = 0;      // the shader's queue; dynamic renderers add their draw order
  float distance = 0; // from the camera to the middle of the bounds
};

// A light as the shaders take it.
struct LightData {
  LightType type = LightType::Directional;
  Vector3 position{0};
  Vector3 direction = Axis::Forward;  // where it shines
  Vector3 color{1};                   // times intensity
  float range = 10;
  float cosOuter = 0, cosInner = 0;   // spot cone edges
};

// What one camera sees this frame, sorted for drawing: opaque front to back, then
// water, then the blended queues back to front.
class RenderList {
 public:
  ViewBasis view;
  glm::mat4 viewMatrix{1}, projection{1}, viewProjection{1};
  float farClip = 1000;
  std::vector<DrawItem> items;
  std::vector<LightData> lights;
  // The sun the sky and the water show: towards it, and its colour.
  Vector3 sunDirection{0, 0.5f, 0.866f};
  Vector3 sunColor{1, 0.95f, 0.85f};
  const Material* sky = nullptr;  // RenderSettings' skybox or the default one

  void Collect(Camera& camera, float aspect, RenderStats& stats);
  // Up to Light::kMaxPerDraw lights: the directional ones, then the nearest that reach it.
  std::vector<const LightData*> LightsFor(const DrawItem& item) const;

 private:
  void SetView(Camera& camera, float aspect);
  void CollectLights();
  void CollectMeshes(const Camera& camera, RenderStats& stats);
  void CollectDynamic(const Camera& camera, RenderStats& stats);
  bool Visible(const Camera& camera, int layer, DrawItem& item, RenderStats& stats) const;
  void Sort();

  Frustum frustum_{glm::mat4(1)};
};

}  // namespace engine
