/*
 * Keeps a triangle mesh's box and smooth normals in step with vertex lists that callers edit
 * directly, checks that those lists agree, and joins meshes. Clear and Append bump revision
 * themselves; the two Recalculate methods don't, so a caller that uses them on an uploaded mesh
 * has to.
 */
#include "engine/render/Mesh.h"

#include <string>

namespace engine {

void Mesh::RecalculateBounds() {
  bounds_ = {};
  for (const Vector3& p : positions) bounds_.Encapsulate(p);
}

// Each cross product is as long as twice its triangle's area, so adding them unscaled lets large
// faces weigh more than small ones. Triangles with an index past the positions are skipped, as are
// one or two leftover indices.
void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Clockwise front faces, seen from outside, as the left-handed axes have them.
    const Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // A vertex that no triangle touches, or whose faces cancel out, has a zero sum that can't be
  // normalized, so it points up.
  for (Vector3& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Axis::Up;
}

// With no submesh list every index gives the whole range; otherwise an index outside the list
// gives an empty range.
Mesh::Submesh Mesh::submesh(int index) const {
  if (submeshes.empty()) return {0, uint32_t(indices.size())};
  if (index < 0 || index >= int(submeshes.size())) return {};
  return submeshes[size_t(index)];
}

bool Mesh::Valid(std::string* reason) const {
  auto fail = [reason](const std::string& why) {
    if (reason) *reason = why;
    return false;
  };
  const size_t n = positions.size();
  if ((!normals.empty() && normals.size() != n) || (!uvs.empty() && uvs.size() != n) ||
      (!colors.empty() && colors.size() != n))
    return fail("its normals, uvs or colours don't match its " + std::to_string(n) + " positions");
  for (uint32_t i : indices)
    if (i >= n) return fail("index " + std::to_string(i) + " is past its " + std::to_string(n) + " vertices");
  // Widening firstIndex first keeps the sum from wrapping at 32 bits where size_t is larger.
  for (const Submesh& s : submeshes)
    if (size_t(s.firstIndex) + s.indexCount > indices.size()) return fail("a submesh runs past its indices");
  return true;
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  submeshes.clear();
  bounds_ = {};
  ++revision;
}

namespace {

template <class T>
void AppendAttribute(std::vector<T>& mine, size_t myCount, const std::vector<T>& theirs, size_t theirCount,
                     const T& fallback) {
  // An attribute neither mesh has stays empty. Otherwise the side without it is padded: 4 vertices
  // without uvs plus 3 with them give 4 fallbacks, then the 3 copied.
  if (mine.empty() && theirs.empty()) return;
  mine.resize(myCount, fallback);
  if (theirs.empty())
    mine.resize(myCount + theirCount, fallback);
  else
    mine.insert(mine.end(), theirs.begin(), theirs.end());
}

}  // namespace

void Mesh::Append(const Mesh& other, bool asSubmesh) {
  const size_t base = positions.size(), added = other.positions.size();
  AppendAttribute(normals, base, other.normals, added, Axis::Up);
  AppendAttribute(uvs, base, other.uvs, added, Vector2(0));
  AppendAttribute(colors, base, other.colors, added, Color::White());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  if (asSubmesh) {
    // The indices so far were one unlisted submesh and need an entry before a second is added, or
    // they would belong to none: 36 indices plus 6 give {0, 36} and {36, 6}.
    if (submeshes.empty() && !indices.empty()) submeshes.push_back({0, uint32_t(indices.size())});
    submeshes.push_back({uint32_t(indices.size()), uint32_t(other.indices.size())});
  }
  // The other mesh counts from its own first vertex, so with 4 vertices already here its index 2
  // becomes 6.
  for (uint32_t i : other.indices) indices.push_back(uint32_t(base) + i);
  for (const Vector3& p : other.positions) bounds_.Encapsulate(p);
  ++revision;
}

}  // namespace engine
