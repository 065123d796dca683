#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList2D.h"

namespace engine {

// Pixels of the interface layer, origin top-left, x1 and y1 past the last one.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
  bool Overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelRect Union(const PixelRect& o) const;
  PixelRect Intersection(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// The triangles of one command that are drawn: indices [first, first + count) of a list of them.
struct IndexRange {
  uint32_t first = 0, count = 0;
};

// Where this frame's interface differs from the last one's, command by command: a
// command whose picture, picture revision, clip or drawn corners changed dirties where it
// was and where it is now. The interface cache redraws only there, so a missed change
// would show stale pixels: everything that reaches the screen is compared.
class InterfaceDamage {
 public:
  static constexpr int kMaxRects = 6;

  // Compares the list (its drawn triangles: `visible` indices, `ranges` per command) with
  // the one given last time and keeps it for next time; returns at most kMaxRects
  // rectangles inside the screen that cover every pixel that may have changed. The first
  // call, and one with a new screen size, covers the whole screen.
  std::vector<PixelRect> Update(const DrawList2D& list, const std::vector<uint32_t>& visible,
                                const std::vector<IndexRange>& ranges, int width, int height);

  // Of the list last given: where command i can draw, inside its clip and the screen.
  const PixelRect& bounds(size_t command) const { return last_.commands[command].bounds; }
  // Rectangles of whole tiles, row by row, that hold every drawn triangle of that list.
  std::vector<PixelRect> Covered(int tile) const;

 private:
  struct Command {
    std::shared_ptr<const Image> texture;  // held, so a freed picture's address can't come back as "the same"
    uint32_t revision = 0;
    ClipRect clip;
    size_t first = 0, count = 0;  // its corners in Frame::corners
    PixelRect bounds;
  };
  struct Frame {
    std::vector<Vertex2D> corners;  // three per drawn triangle
    std::vector<Command> commands;
    int width = 0, height = 0;
  };
  static Frame Snapshot(const DrawList2D& list, const std::vector<uint32_t>& visible,
                        const std::vector<IndexRange>& ranges, int width, int height);
  static bool Same(const Frame& a, size_t i, const Frame& b, size_t j);
  static std::vector<PixelRect> Merged(std::vector<PixelRect> rects);

  Frame last_;
  bool valid_ = false;
};

}  // namespace engine
