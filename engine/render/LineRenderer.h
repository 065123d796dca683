#pragma once
#include <vector>

#include "engine/render/DynamicRenderer.h"

namespace engine {

// A ribbon through a list of points, always turned flat towards the camera. The
// points are in world space, or in the object's own space when useWorldSpace is off.
class LineRenderer : public DynamicRenderer {
 public:
  std::vector<Vector3> positions;
  float width = 0.1f;
  Color color = Color::White();
  bool useWorldSpace = true;

  void Fields(FieldVisitor& visitor) override;

  int positionCount() const { return int(positions.size()); }
  // Growing adds points at the origin.
  void SetPositionCount(int count) { positions.resize(size_t(count > 0 ? count : 0), Vector3(0)); }
  void SetPosition(int index, const Vector3& p);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }

  void Build(const ViewBasis& view, Mesh& out) override;
  int drawOrder() const override { return 2; }
};

}  // namespace engine
