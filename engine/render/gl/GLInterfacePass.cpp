/*
 * Draws a 2-D triangle list on screen, either directly or through a cached picture. Draw checks
 * the list, gathers the triangles that can be seen, asks damage_ which rectangles changed, redraws
 * those in the cache and lays the cache over the screen. Both routes share DrawCommands, one
 * vertex array and one pair of buffers, which are refilled before each use. visible_, ranges_ and
 * damage_ must be brought up to date in that order before any command is drawn.
 */
#include "engine/render/gl/GLInterfacePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps pixels to clip space with y flipped: on an 800 x 600 screen (400, 0) becomes (0, 1), the
// middle of the top edge, and (0, 600) becomes (-1, -1), the bottom left.
const char* kVertex = R"(precision highp float;
layout(location = 0) in vec2 position;  // pixels, origin top-left
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position.x / screenSize.x * 2.0 - 1.0, 1.0 - position.y / screenSize.y * 2.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 fragColor;
void main() { fragColor = texture(picture, vUv) * vColor; }
)";

// Plain colour needs no picture: sampling costs a software rasteriser more than the blend.
const char* kPlainFragment = R"(in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The attributes set up in the constructor read two floats of position, two of uv and four of
// colour.
static_assert(sizeof(Vertex2D) == 8 * sizeof(float), "Vertex2D is uploaded as 8 packed floats");

// A list whose commands or indices point past its own data would make the driver read
// out of bounds; such a list is a bug upstream and is skipped whole.
bool WellFormed(const DrawList2D& list) {
  // With 4 vertices the highest index allowed is 3; one bad index rejects the list.
  const size_t vertexCount = list.vertices.size();
  if (std::any_of(list.indices.begin(), list.indices.end(), [&](uint32_t i) { return i >= vertexCount; }))
    return false;
  return std::all_of(list.commands.begin(), list.commands.end(), [&](const DrawCommand2D& c) {
    return size_t(c.firstIndex) + c.indexCount <= list.indices.size();
  });
}

// All three corners must have no alpha: colour is interpolated between them, so a single visible
// corner tints part of the triangle.
bool Invisible(const DrawList2D& list, uint32_t first) {
  for (uint32_t k = 0; k < 3; ++k)
    if (list.vertices[list.indices[first + k]].color.a > 0) return false;
  return true;
}

}  // namespace

GLInterfacePass::GLInterfacePass(GLDialect dialect)
    : program_("interface", dialect, kVertex, kFragment), plain_("interface plain", dialect, kVertex, kPlainFragment) {
  // Leaves the GL names at 0, which the destructor may delete harmlessly; Draw checks valid()
  // again before using them.
  if (!valid()) return;
  program_.Use();
  glUniform1i(program_.Uniform("picture"), 0);
  screenSize_ = program_.Uniform("screenSize");
  plainScreenSize_ = plain_.Uniform("screenSize");

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // The vertex array records the index buffer binding and, for each attribute, the buffer bound
  // when its pointer was set. It doesn't record the GL_ARRAY_BUFFER binding itself, so Draw binds
  // that again before uploading.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = GLsizei(sizeof(Vertex2D));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);
}

GLInterfacePass::~GLInterfacePass() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

// Fills visible_ with the indices worth drawing and ranges_ with one entry per command, even an
// empty one, so that ranges_[c] always belongs to list.commands[c]. The list must have passed
// WellFormed, as nothing is checked here.
void GLInterfacePass::SelectVisible(const DrawList2D& list) {
  visible_.clear();
  ranges_.clear();
  for (const DrawCommand2D& command : list.commands) {
    const auto first = uint32_t(visible_.size());
    const uint32_t end = command.firstIndex + command.indexCount;
    // Indices left over after the last full triangle are dropped: a command with 7 indices gives
    // triangles at 0 and 3, and the seventh is ignored.
    for (uint32_t i = command.firstIndex; i + 2 < end; i += 3)
      if (!Invisible(list, i)) visible_.insert(visible_.end(), &list.indices[i], &list.indices[i] + 3);
    // If 12 indices are already kept and this command adds one visible triangle, its range is {12,
    // 3}.
    ranges_.push_back({first, uint32_t(visible_.size()) - first});
  }
}

// Needs vao_ and vertexBuffer_ bound. All vertices go up, also those of dropped triangles, because
// the kept indices still count from the start of the full array.
void GLInterfacePass::Upload(const DrawList2D& list) {
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex2D)), list.vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(visible_.size() * sizeof(uint32_t)), visible_.data(),
               GL_STREAM_DRAW);
}

// GL's scissor box counts rows from the target's bottom; the list's pixels from the area's top.
void GLInterfacePass::Scissor(const PixelRect& rect, const ScreenArea& origin) {
  // In an area 100 high at origin 0, a rectangle from y 10 to 30 starts at row 70 and is 20 high.
  // Sizes are held at 0 or more because glScissor rejects negative ones.
  glScissor(origin.x + rect.x0, origin.y + origin.height - rect.y1, std::max(0, rect.x1 - rect.x0),
            std::max(0, rect.y1 - rect.y0));
}

// Either way the picture counts as stale, so the next cached frame redraws it whole.
void GLInterfacePass::SetCaching(bool on) {
  caching_ = on;
  cacheCurrent_ = false;
}

void GLInterfacePass::DrawCommands(const DrawList2D& list, const ScreenArea& origin, const PixelRect& limit,
                                   GLTextureCache& textures) {
  glEnable(GL_BLEND);
  // Alpha has its own factors so that it adds up as coverage. Half-transparent colour over a clear
  // picture must leave alpha 0.5; multiplied by itself it would leave 0.25, and LayCache would let
  // too much of the stage through.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  const GLProgram* current = nullptr;
  for (size_t c = 0; c < list.commands.size(); ++c) {
    const IndexRange range = ranges_[c];
    // Commands that miss the limit are skipped, which keeps redrawing a small rectangle cheap even
    // though the whole list is walked.
    const PixelRect reach = damage_.bounds(c).Intersection(limit);
    if (range.count == 0 || reach.empty()) continue;
    Scissor(reach, origin);
    const bool plain = !list.commands[c].texture;
    // Programs are switched only when the kind of command changes; commands keep their order,
    // since later ones blend over earlier ones.
    if (const GLProgram* wanted = plain ? &plain_ : &program_; wanted != current) {
      wanted->Use();
      current = wanted;
    }
    if (!plain) glBindTexture(GL_TEXTURE_2D, textures.Get(list.commands[c].texture));
    // With an index buffer bound, the pointer argument is a byte offset: a range starting at index
    // 12 begins at byte 48.
    glDrawElements(GL_TRIANGLES, GLsizei(range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(size_t(range.first) * sizeof(uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
}

void GLInterfacePass::DrawIntoCache(const DrawList2D& list, const std::vector<PixelRect>& changed,
                                    GLTextureCache& textures) {
  const int width = cache_.width(), height = cache_.height();
  const ScreenArea origin = ScreenArea::Whole(width, height);
  // Has to come before LayCache, which overwrites the same two buffers with its quads.
  if (!changed.empty()) Upload(list);
  glClearColor(0, 0, 0, 0);
  for (const PixelRect& rect : changed) {
    // Turned on for each rectangle, as DrawCommands leaves the scissor test off. glClear obeys it,
    // so the rest of the picture survives.
    glEnable(GL_SCISSOR_TEST);
    Scissor(rect, origin);
    // Without clearing first, translucent parts would build up: alpha 0.5 drawn again over itself
    // gives 0.75.
    glClear(GL_COLOR_BUFFER_BIT);
    DrawCommands(list, origin, rect, textures);
  }
}

// One quad per run of tiles that hold any interface; the rest of the picture is clear.
void GLInterfacePass::LayCache(const ScreenArea& area) {
  constexpr int kTile = 32;
  const float width = float(cache_.width()), height = float(cache_.height());
  std::vector<Vertex2D> quads;
  std::vector<uint32_t> indices;
  for (const PixelRect& r : damage_.Covered(kTile)) {
    const auto first = uint32_t(quads.size());
    // Corners run from the top left through top right and bottom right to bottom left. The v
    // coordinate is flipped because texture rows start at the bottom, so pixel row 0 samples v =
    // 1.
    for (const auto& [x, y] : {std::pair{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}})
      quads.push_back({{float(x), float(y)}, {float(x) / width, 1 - float(y) / height}, Color::White()});
    // Two triangles per quad: the second quad starts at vertex 4 and uses 4, 5, 6 and 4, 6, 7.
    for (const uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + k);
  }
  // Comes before the early return, so that later drawing goes to the screen even when the
  // interface covers nothing.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(area.x, area.y, area.width, area.height);
  if (indices.empty()) return;
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(Vertex2D)), quads.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STREAM_DRAW);
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, cache_.texture());
  glEnable(GL_BLEND);
  // The picture's colour is already multiplied by its alpha; GL_SRC_ALPHA here would darken
  // translucent parts a second time.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GLInterfacePass::Draw(const DrawList2D& list, const ScreenArea& area, GLTextureCache& textures) {
  const auto width = float(area.width), height = float(area.height);
  lastRedrawn_ = 1;
  if (!valid() || list.commands.empty()) {
    cacheCurrent_ = false;
    return;
  }
  if (!WellFormed(list)) {
    Log::Error("The interface draw list refers past its own vertices or indices; not drawn this frame");
    return;
  }
  // glUniform2f writes to the program in use, so each one is made current before its size is set.
  plain_.Use();
  glUniform2f(plainScreenSize_, width, height);
  program_.Use();
  glUniform2f(screenSize_, width, height);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  SelectVisible(list);
  // Needed without caching too, since DrawCommands takes each command's bounds from damage_.
  std::vector<PixelRect> changed = damage_.Update(list, visible_, ranges_, area.width, area.height);
  const PixelRect whole{0, 0, area.width, area.height};
  // Even a screen in motion goes through the picture: switching between the two ways
  // would flicker the interface by the picture's rounding.
  bool remade = false;
  if (!caching_ || !cache_.Begin(area.width, area.height, remade)) {
    // This frame bypasses the picture, so it can't be built on by a later cached frame.
    cacheCurrent_ = false;
    Upload(list);
    DrawCommands(list, area, whole, textures);
  } else {
    // A new picture has unknown pixels and a stale one missed some frames; the changes since the
    // last list aren't enough for either.
    if (remade || !cacheCurrent_) changed = {whole};
    lastRedrawn_ = 0;
    // One changed rectangle of 100 x 50 in an area of 1000 x 500 gives 0.01.
    for (const PixelRect& r : changed) lastRedrawn_ += float(r.area()) / float(whole.area());
    DrawIntoCache(list, changed, textures);
    cacheCurrent_ = true;
    LayCache(area);
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine
