/*
 * Collects 2-D triangles into shared vertex and index arrays, split into commands that each cover
 * one run of indices with a single texture and clip. Both Add methods get their command from
 * CommandFor, append their geometry and raise its index count. The clip stack decides which clip
 * new geometry gets. DrawList2DSources keeps callbacks and runs them in order to fill a list.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>
#include <map>

namespace engine {

void DrawList2D::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
  clipStack_.clear();
}

// Reuses the last command while texture and clip match, so drawing order is kept: textures A, A,
// B, A make three commands. A new one starts at the current end of the indices, so the caller must
// append its indices and count them before the next call.
DrawCommand2D& DrawList2D::CommandFor(const std::shared_ptr<const Image>& texture) {
  const ClipRect clip = clipStack_.empty() ? ClipRect{} : clipStack_.back();
  if (commands.empty() || commands.back().texture != texture || !(commands.back().clip == clip))
    commands.push_back({texture, clip, uint32_t(indices.size()), 0});
  return commands.back();
}

void DrawList2D::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color,
                         const std::shared_ptr<const Image>& texture) {
  DrawCommand2D& command = CommandFor(texture);
  const auto base = uint32_t(vertices.size());
  vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
  vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
  vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
  vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
  // Two triangles sharing the min-max diagonal; with 8 vertices already present they are 8, 9, 10
  // and 8, 10, 11.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  command.indexCount += 6;
}

void DrawList2D::AddTriangles(const std::vector<Vertex2D>& verts, const std::vector<uint32_t>& localIndices,
                              const std::shared_ptr<const Image>& texture) {
  DrawCommand2D& command = CommandFor(texture);
  const auto base = uint32_t(vertices.size());
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  // The caller counts its indices from 0 within verts; base shifts them to where those vertices
  // landed.
  for (uint32_t i : localIndices) indices.push_back(base + i);
  command.indexCount += uint32_t(localIndices.size());
}

void DrawList2D::PushClip(const ClipRect& clip) {
  if (clipStack_.empty() || !clipStack_.back().enabled()) {
    clipStack_.push_back(clip);
    return;
  }
  // Nested clips intersect.
  const ClipRect& outer = clipStack_.back();
  // An outer clip from x 0 to 100 and a new one from 80 to 130 leave x 80, width 20. Clips that
  // don't overlap get size 0 instead of a negative one.
  const float x0 = std::max(outer.x, clip.x), y0 = std::max(outer.y, clip.y);
  const float x1 = std::min(outer.x + outer.width, clip.x + clip.width);
  const float y1 = std::min(outer.y + outer.height, clip.y + clip.height);
  clipStack_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
}

void DrawList2D::PopClip() {
  // An unmatched pop does nothing.
  if (!clipStack_.empty()) clipStack_.pop_back();
}

namespace {
// Created on first use, so sources can be added during static initialisation. Sources of equal
// order run in the order they were added.
std::multimap<int, DrawList2DSources::Source>& Sources() {
  static std::multimap<int, DrawList2DSources::Source> sources;
  return sources;
}
}  // namespace

void DrawList2DSources::Add(int order, Source source) { Sources().emplace(order, std::move(source)); }

void DrawList2DSources::Fill(DrawList2D& list, Vector2 screenSize) {
  for (auto& [order, source] : Sources()) source(list, screenSize);
}

}  // namespace engine
