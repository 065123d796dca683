#pragma once
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the 3-D stage. Enabled cameras draw in order of depth, lowest first;
// each clears as its clear flags say (the first one always clears colour and depth).
// Objects on a layer with a cull distance above 0 disappear beyond that distance.
class Camera : public Component {
 public:
  static constexpr int kLayerCount = 32;

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f};
  float depth = 0;
  int cullingMask = -1;  // bit per layer
  std::vector<float> layerCullDistances = std::vector<float>(kLayerCount, 0.0f);

  Camera();
  ~Camera() override;
  void Fields(FieldVisitor& visitor) override;

  // Width over height of what it draws into; the renderer keeps it up to date.
  float aspect() const { return aspect_; }
  void SetAspect(float aspect) { aspect_ = aspect > 0 ? aspect : 1; }
  float LayerCullDistance(int layer) const;
  // Left-handed: the camera looks along its +Z with +Y up and +X to the right.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  // Pixels from the bottom-left of the screen, z the distance in front of the camera
  // (negative behind it).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;  // 0..1 across and up

  // The enabled camera tagged "MainCamera", else the enabled camera of lowest depth.
  static Camera* main();
  // The enabled cameras in drawing order.
  static std::vector<Camera*> allCameras();

 private:
  float aspect_ = 16.0f / 9.0f;
};

}  // namespace engine
