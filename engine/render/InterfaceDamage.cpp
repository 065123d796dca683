/*
 * Finds which parts of the screen to redraw by comparing snapshots of the interface. Update
 * flattens the draw list into a Frame, compares it with the kept one command by command, gathers
 * the old and new bounds of those that differ and merges them into a few rectangles. The new Frame
 * then replaces the old, and bounds and Covered read from it, so they describe the list given to
 * the latest Update.
 */
#include "engine/render/InterfaceDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// A pixel of slack on every side: smooth edges and rounding never reach further.
PixelRect Around(float x0, float y0, float x1, float y1) {
  // For example, x from 10.2 to 20.5 gives x0 = 10 - 1 = 9 and x1 = 21 + 1 = 22.
  return {int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1)) + 1, int(std::ceil(y1)) + 1};
}

// Rounds outward, so a pixel the clip only partly covers is kept: x 10.5 with width 4 gives 10 to
// 15.
PixelRect ClipPixels(const ClipRect& clip, const PixelRect& screen) {
  if (!clip.enabled()) return screen;
  return screen.Intersection({int(std::floor(clip.x)), int(std::floor(clip.y)), int(std::ceil(clip.x + clip.width)),
                              int(std::ceil(clip.y + clip.height))});
}

PixelRect TriangleBounds(const Vertex2D* corner) {
  float x0 = corner[0].position.x, x1 = x0, y0 = corner[0].position.y, y1 = y0;
  for (int k = 1; k < 3; ++k) {
    x0 = std::min(x0, corner[k].position.x), x1 = std::max(x1, corner[k].position.x);
    y0 = std::min(y0, corner[k].position.y), y1 = std::max(y1, corner[k].position.y);
  }
  return Around(x0, y0, x1, y1);
}

}  // namespace

// An empty rectangle adds nothing, so its corner can't stretch the result towards the origin and a
// running union can start from PixelRect{}.
PixelRect PixelRect::Union(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::Intersection(const PixelRect& o) const {
  const PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.empty() ? PixelRect{} : r;
}

// Corners are copied out through the visible indices, so a frame outlives the list, and the same
// triangles under shifted vertex numbers still compare equal.
InterfaceDamage::Frame InterfaceDamage::Snapshot(const DrawList2D& list, const std::vector<uint32_t>& visible,
                                                 const std::vector<IndexRange>& ranges, int width, int height) {
  Frame frame;
  frame.width = width;
  frame.height = height;
  frame.corners.reserve(visible.size());
  const PixelRect screen{0, 0, width, height};
  for (size_t c = 0; c < list.commands.size() && c < ranges.size(); ++c) {
    const DrawCommand2D& source = list.commands[c];
    Command command{source.texture, source.texture ? source.texture->revision : 0, source.clip,
                    frame.corners.size(), size_t(ranges[c].count), {}};
    // Starts inside out, so the first corner sets all four sides.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (uint32_t i = ranges[c].first; i < ranges[c].first + ranges[c].count; ++i) {
      const Vertex2D& v = list.vertices[visible[i]];
      frame.corners.push_back(v);
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // With no corners the limits are still inside out and too large to convert to int, so the
    // bounds are left empty.
    if (command.count > 0) command.bounds = Around(x0, y0, x1, y1).Intersection(ClipPixels(source.clip, screen));
    frame.commands.push_back(std::move(command));
  }
  return frame;
}

bool InterfaceDamage::Same(const Frame& a, size_t i, const Frame& b, size_t j) {
  const Command &x = a.commands[i], &y = b.commands[j];
  if (x.texture != y.texture || x.clip != y.clip || x.count != y.count) return false;
  // The picture may have been repainted since the older frame was taken.
  if ((x.texture ? x.texture->revision : 0) != x.revision || x.revision != y.revision) return false;
  // The two start positions may differ, as an earlier command may have grown or shrunk. Comparing
  // bytes treats 0.0 and -0.0 as different, which costs a redraw but misses no change.
  return std::memcmp(a.corners.data() + x.first, b.corners.data() + y.first, x.count * sizeof(Vertex2D)) == 0;
}

// Joining only ever grows rectangles, so the result still covers all that was passed in.
std::vector<PixelRect> InterfaceDamage::Merged(std::vector<PixelRect> rects) {
  std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
  // Many changes at once (a screen sliding in) are one rectangle: joining them pairwise would cost more.
  if (rects.size() > 64) {
    PixelRect all;
    for (const PixelRect& r : rects) all = all.Union(r);
    return {all};
  }
  auto join = [&rects](size_t a, size_t b) {
    // Needs a < b: erasing b then leaves rects[a] where it was.
    rects[a] = rects[a].Union(rects[b]);
    rects.erase(rects.begin() + long(b));
  };
  // Overlapping rectangles become one.
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j)
      if (rects[i].Overlaps(rects[j])) {
        join(i, j);
        j = i;  // the grown one may now reach rectangles already passed
      }
  // Then the pair that grows least when joined, until few are left.
  while (rects.size() > size_t(kMaxRects)) {
    size_t a = 0, b = 1;
    // Growth is the area a join adds beyond its two parts: 10 by 10 squares at x 0 and x 30 join
    // into 40 by 10, so 400 - 200 = 200. Joins made here aren't checked for overlap again, so the
    // returned rectangles may overlap.
    long best = std::numeric_limits<long>::max();
    for (size_t p = 0; p < rects.size(); ++p)
      for (size_t q = p + 1; q < rects.size(); ++q)
        if (const long growth = rects[p].Union(rects[q]).area() - rects[p].area() - rects[q].area(); growth < best)
          best = growth, a = p, b = q;
    join(a, b);
  }
  return rects;
}

std::vector<PixelRect> InterfaceDamage::Update(const DrawList2D& list, const std::vector<uint32_t>& visible,
                                               const std::vector<IndexRange>& ranges, int width, int height) {
  Frame now = Snapshot(list, visible, ranges, width, height);
  std::vector<PixelRect> changed;
  // Bounds kept from another screen size were cut to that screen, so they can't be compared with
  // the new ones.
  if (!valid_ || width != last_.width || height != last_.height) {
    changed.push_back({0, 0, width, height});
  } else {
    // Commands are paired by position, and the longer list sets the count so that removed commands
    // are seen too. Inserting one in the middle therefore also dirties the later ones that no
    // longer match their position.
    const size_t count = std::max(now.commands.size(), last_.commands.size());
    for (size_t i = 0; i < count; ++i) {
      const bool before = i < last_.commands.size(), after = i < now.commands.size();
      if (before && after && Same(last_, i, now, i)) continue;
      // The old place must be redrawn to remove what was there, the new one to show what is there
      // now.
      if (before) changed.push_back(last_.commands[i].bounds);
      if (after) changed.push_back(now.commands[i].bounds);
    }
  }
  // Only after the loop, which reads the bounds of both frames.
  last_ = std::move(now);
  valid_ = true;
  return Merged(std::move(changed));
}

std::vector<PixelRect> InterfaceDamage::Covered(int tile) const {
  // Rounds up so that a partial tile at the edge counts: 100 pixels in tiles of 32 give (100 + 31)
  // / 32 = 4. The tile size must be above zero.
  const int across = (last_.width + tile - 1) / tile, down = (last_.height + tile - 1) / tile;
  std::vector<uint8_t> used(size_t(std::max(0, across * down)), 0);
  const PixelRect screen{0, 0, last_.width, last_.height};
  for (const Command& command : last_.commands) {
    const PixelRect clip = ClipPixels(command.clip, screen);
    for (size_t k = command.first; k + 2 < command.first + command.count; k += 3) {
      // The clip lies within the screen, which keeps the tile numbers below inside the grid.
      const PixelRect r = TriangleBounds(&last_.corners[k]).Intersection(clip);
      if (r.empty()) continue;
      // y1 is one past the last row, hence the - 1: rows 0 to 32 with tiles of 32 mark tile row 0
      // alone.
      for (int ty = r.y0 / tile; ty <= (r.y1 - 1) / tile; ++ty)
        for (int tx = r.x0 / tile; tx <= (r.x1 - 1) / tile; ++tx) used[size_t(ty * across + tx)] = 1;
    }
  }
  // Runs of used tiles along each row, as one rectangle each.
  std::vector<PixelRect> runs;
  for (int ty = 0; ty < down; ++ty)
    for (int tx = 0; tx < across;) {
      if (!used[size_t(ty * across + tx)]) {
        ++tx;
        continue;
      }
      const int start = tx;
      while (tx < across && used[size_t(ty * across + tx)]) ++tx;
      // The last tile may stick out past the screen: a run ending at 128 on a screen 100 wide is
      // cut to 100.
      runs.push_back(PixelRect{start * tile, ty * tile, tx * tile, (ty + 1) * tile}.Intersection(screen));
    }
  return runs;
}

}  // namespace engine
