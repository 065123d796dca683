/*
 * Gathers what one camera draws in a frame: its view, the lights and a sorted list of draw items.
 * Collect refills the list, and LightsFor then picks the lights for a single item. Items hold
 * materials as plain pointers, and LightsFor returns pointers into lights, so those last only
 * until the lights are collected again.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

Vector3 ToVector(const Color& c, float scale) { return Vector3(c.r, c.g, c.b) * scale; }

// The range check comes first because shifting a 32-bit value by 32 or more is undefined.
bool InMask(int mask, int layer) { return layer >= 0 && layer < 32 && (unsigned(mask) >> unsigned(layer)) & 1u; }

// On each axis only the side the point lies beyond counts, and inside gives 0: for a box from 0 to
// 2 and a point at 5, max(-5, 0, 3) is 3.
float DistanceToBox(const Vector3& p, const Bounds& box) {
  return glm::length(glm::max(box.min - p, glm::max(Vector3(0), p - box.max)));
}

const Material& DefaultSky() {
  static const Material sky("Skybox");
  return sky;
}

}  // namespace

// SetView has to run before the meshes and dynamic geometry, which use its view and frustum, and
// Sort last, since it needs every item's queue and distance.
void RenderList::Collect(Camera& camera, float aspect, RenderStats& stats) {
  items.clear();
  SetView(camera, aspect);
  CollectLights();
  CollectMeshes(camera, stats);
  CollectDynamic(camera, stats);
  Sort();
}

void RenderList::SetView(Camera& camera, float aspect) {
  // Set before the projection matrix is read below, so that it fits the target's shape.
  camera.SetAspect(aspect);
  const Transform* t = camera.transform();
  view = {t->position(), t->right(), t->up(), t->forward()};
  viewMatrix = camera.worldToCameraMatrix();
  projection = camera.projectionMatrix();
  viewProjection = projection * viewMatrix;
  frustum_ = Frustum(viewProjection);
  farClip = camera.farClipPlane;
  sky = RenderSettings::skybox ? RenderSettings::skybox.get() : &DefaultSky();
}

void RenderList::CollectLights() {
  lights.clear();
  const Light* brightest = nullptr;
  for (const Light* light : FindObjectsOfType<Light>()) {
    if (!light->isActiveAndEnabled()) continue;
    const Transform* t = light->transform();
    // Half the cone, since the cosines are measured from its axis: a spotAngle of 60 gives edges
    // at 30 degrees and, at 0.8 of that, 24.
    const float half = glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f);
    lights.push_back({light->type, t->position(), t->forward(), ToVector(light->color, light->intensity),
                      std::max(light->range, 1e-3f), std::cos(half), std::cos(half * 0.8f)});
    if (light->type == LightType::Directional && (!brightest || light->intensity > brightest->intensity))
      brightest = light;
  }
  // The chosen sun wins while it is active; otherwise the brightest directional light stands in,
  // the first found on a tie. sunDirection points towards the sun, against its light.
  const Light* sun = RenderSettings::sun.get();
  if (!sun || !sun->isActiveAndEnabled()) sun = brightest;
  if (sun) {
    sunDirection = -sun->transform()->forward();
    sunColor = ToVector(sun->color, sun->intensity);
  } else {
    // Without any sun, a fixed warm light from about 30 degrees above the horizon.
    sunDirection = glm::normalize(Vector3(0, 0.5f, 0.866f));
    sunColor = {1, 0.95f, 0.85f};
  }
}

// Also stores the distance that Sort uses later. It is measured to the middle of the box, and a
// limit of 0 or less means no distance culling.
bool RenderList::Visible(const Camera& camera, int layer, DrawItem& item, RenderStats& stats) const {
  item.distance = glm::length(item.bounds.center() - view.position);
  const float limit = camera.LayerCullDistance(layer);
  if (limit > 0 && item.distance > limit) {
    ++stats.culledByDistance;
    return false;
  }
  if (!frustum_.Intersects(item.bounds)) {
    ++stats.culledByFrustum;
    return false;
  }
  return true;
}

void RenderList::CollectMeshes(const Camera& camera, RenderStats& stats) {
  for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
    const int layer = renderer->gameObject()->layer();
    MeshFilter* filter = renderer->meshFilter();
    if (!renderer->isActiveAndEnabled() || !InMask(camera.cullingMask, layer) || !filter) continue;
    const auto& mesh = filter->sharedMesh();
    const int materials = renderer->materialCount();
    // Zero materials must stop here, or the lookup below would ask for slot -1.
    if (!mesh || mesh->indices.empty() || materials == 0) continue;
    DrawItem item;
    item.mesh = mesh;
    item.model = renderer->transform()->localToWorldMatrix();
    item.bounds = mesh->bounds().Transformed(item.model);
    // The mesh is tested once as a whole, so its submeshes share one distance.
    if (!Visible(camera, layer, item, stats)) continue;
    for (int k = 0; k < mesh->submeshCount(); ++k) {
      item.submesh = k;
      item.material = renderer->sharedMaterial(std::min(k, materials - 1)).get();
      item.queue = int(item.material->shader().queue);
      items.push_back(item);
    }
  }
}

void RenderList::CollectDynamic(const Camera& camera, RenderStats& stats) {
  for (DynamicRenderer* renderer : FindObjectsOfType<DynamicRenderer>()) {
    const int layer = renderer->gameObject()->layer();
    if (!renderer->isActiveAndEnabled() || !InMask(camera.cullingMask, layer)) continue;
    // The quads face this camera, so they are rebuilt for each view, and before culling because
    // the box comes out of Build. That box is already in world space and needs no transform.
    renderer->Build(view, *renderer->geometry());
    if (renderer->geometry()->indices.empty()) continue;
    DrawItem item;
    item.mesh = renderer->geometry();
    item.bounds = item.mesh->bounds();
    item.material = renderer->sharedMaterial().get();
    // Particles have draw order 1 and so sort 100 past their shader's queue.
    item.queue = int(item.material->shader().queue) + 100 * renderer->drawOrder();
    if (Visible(camera, layer, item, stats)) items.push_back(item);
  }
}

void RenderList::Sort() {
  // Stable, so items with equal queue and distance keep the order they were collected in.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Opaque things near to far (hidden pixels skip shading), blended ones far to near.
    return a.queue < int(RenderQueue::Transparent) ? a.distance < b.distance : a.distance > b.distance;
  });
}

// Directional lights take places first, then the others that reach the item's box, nearest first,
// until kMaxPerDraw is reached.
std::vector<const LightData*> RenderList::LightsFor(const DrawItem& item) const {
  std::vector<const LightData*> chosen;
  std::vector<std::pair<float, const LightData*>> local;
  for (const LightData& light : lights) {
    if (light.type == LightType::Directional) {
      if (int(chosen.size()) < Light::kMaxPerDraw) chosen.push_back(&light);
      continue;
    }
    // Measured to the box, not its middle, so a lamp beside one end of a long object still counts;
    // a light inside has distance 0.
    const float d = DistanceToBox(light.position, item.bounds);
    if (d < light.range) local.emplace_back(d, &light);
  }
  std::stable_sort(local.begin(), local.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (const auto& [d, light] : local) {
    if (int(chosen.size()) >= Light::kMaxPerDraw) break;
    chosen.push_back(light);
  }
  return chosen;
}

}  // namespace engine
