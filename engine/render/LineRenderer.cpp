/*
 * Builds a ribbon facing the camera: each point gives two vertices, half a width to either side,
 * and each point after the first adds two triangles joining its pair to the previous one. Fewer
 * than two points leave the mesh empty.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Fields(FieldVisitor& v) {
  v.Field("positions", positions);
  v.Field("width", width);
  v.Field("color", color);
  v.Field("useWorldSpace", useWorldSpace);
  MaterialField(v);
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index >= 0 && index < positionCount()) positions[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[size_t(index)] : Vector3(0);
}

namespace {

// Repeated points, or an eye on the line, give vectors of no length; dividing by that would put
// NaN in the mesh.
Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

}  // namespace

void LineRenderer::Build(const ViewBasis& view, Mesh& out) {
  out.Clear();
  if (positions.size() < 2) return;
  std::vector<Vector3> points = positions;
  if (!useWorldSpace)
    for (Vector3& p : points) p = transform()->TransformPoint(p);
  for (size_t i = 0; i < points.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, which evens out
    // bends; an end point stands in for its missing neighbour.
    const Vector3& before = points[i > 0 ? i - 1 : i];
    const Vector3& after = points[i + 1 < points.size() ? i + 1 : i];
    const Vector3 along = SafeNormalize(after - before, view.right);
    const Vector3 toEye = SafeNormalize(view.position - points[i], -view.forward);
    const Vector3 side = SafeNormalize(glm::cross(along, toEye), view.up) * (width * 0.5f);
    // Spaced by point number, not distance: three points get 0, 0.5 and 1.
    const float v = float(i) / float(points.size() - 1);
    out.positions.insert(out.positions.end(), {points[i] - side, points[i] + side});
    out.normals.insert(out.normals.end(), {toEye, toEye});
    out.uvs.insert(out.uvs.end(), {{0, v}, {1, v}});
    out.colors.insert(out.colors.end(), {color, color});
    if (i == 0) continue;
    // For i = 1, a is 0 and the triangles are 0, 1, 3 and 0, 3, 2.
    const auto a = uint32_t(i * 2 - 2);
    out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  out.RecalculateBounds();
}

}  // namespace engine
