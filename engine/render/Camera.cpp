/*
 * Keeps a list of all constructed cameras and derives from it the drawing order and the main
 * camera. It also builds the view and projection matrices from the transform and lens fields, and
 * chains them to map world points to the viewport and then to screen pixels. Matrices are computed
 * anew on each call, so changed fields take effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/EnumField.h"

namespace engine {

REGISTER_COMPONENT(Camera);

namespace {
// In the order of the CameraClearFlags values.
constexpr std::array<std::string_view, 4> kClearNames{"Skybox", "SolidColor", "Depth", "Nothing"};

// Every camera in creation order: Camera::main is asked many times a frame, and a
// search of all components each time cost more than the rest of a headless tick.
// Never destroyed: a camera held by another static may outlive the list at exit.
std::vector<Camera*>& Created() {
  static auto* cameras = new std::vector<Camera*>;
  return *cameras;
}
}  // namespace

Camera::Camera() { Created().push_back(this); }

// The list holds bare pointers, so a camera must leave it before its memory goes.
Camera::~Camera() { std::erase(Created(), this); }

void Camera::Fields(FieldVisitor& v) {
  v.Field("fieldOfView", fieldOfView);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  ui::EnumField(v, "clearFlags", clearFlags, kClearNames);
  v.Field("backgroundColor", backgroundColor);
  v.Field("depth", depth);
  v.Field("cullingMask", cullingMask);
  v.Field("layerCullDistances", layerCullDistances);
  layerCullDistances.resize(kLayerCount, 0.0f);  // a shorter list leaves the other layers unlimited
}

float Camera::LayerCullDistance(int layer) const {
  // 0 means no limit, and is also the answer for a layer out of range.
  return layer >= 0 && layer < int(layerCullDistances.size()) ? layerCullDistances[size_t(layer)] : 0.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Vector3 eye = transform()->position();
  return glm::lookAtLH(eye, eye + transform()->forward(), transform()->up());
}

glm::mat4 Camera::projectionMatrix() const {
  // Bad lens values are bent into usable ones: near must be above 0 and far beyond near, or the
  // projection would divide by zero. Near 0.3 with far 0.1 gives a far plane of about 0.3003.
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect_, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = projectionMatrix() * view;
  // Clip w is the distance in front of the camera; near 0 a tiny value stands in to avoid dividing
  // by zero. Behind the camera w is negative and mirrors x and y, so callers should check z first.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  // From -1..1 to 0..1: clip x at half of w gives 0.75, which is pixel 1440 on a 1920-wide screen.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 p = WorldToViewportPoint(world);
  return {p.x * float(Screen::width()), p.y * float(Screen::height()), p.z};
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  for (Camera* c : Created())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  // Stable, so cameras of equal depth keep their creation order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Camera* Camera::main() {
  const auto cameras = allCameras();
  // Already sorted, so among several tagged cameras the lowest depth wins. Null comes back only
  // when no camera is enabled.
  for (Camera* c : cameras)
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
