/*
 * Draws a frame in layers: the 3-D scene, possibly at reduced size in an offscreen target, then
 * the interface at full size on top. Create checks the driver's version and the shaders, and gives
 * null if either falls short. Draw sets the target and clears it, DrawScene runs the cameras or
 * the bare sky, and the mesh and texture caches drop unused entries last. The GL context must be
 * current throughout.
 */
#include "engine/render/gl/GLRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"

namespace engine {
namespace {

// glGetString gives null on an error, and building a std::string from null is undefined.
const char* GLString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "?";
}

// Video memory in MB where the driver tells (0 otherwise).
int VideoMemoryMb() {
  GLint kb = 0;
  // Asked only with the extension present, as the query is otherwise a GL error; kb then stays 0.
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
    glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kb);
  return kb / 1024;
}

// glClear obeys the scissor, so it's switched off to reach the bars outside the area.
void ClearBars() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The cameras clear what they draw on; the scissor keeps their clears off the bars.
void BindArea(const ScreenArea& area) {
  glViewport(area.x, area.y, area.width, area.height);
  if (!area.letterboxed()) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
}

}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::Create() {
  const bool desktop = epoxy_is_desktop_gl();
  const int version = epoxy_gl_version();
  Log::Info(std::string("Graphics: ") + GLString(GL_RENDERER) + ", " + GLString(GL_VERSION));
  // epoxy gives versions as ten times major plus minor, so 3.3 is 33.
  if (version < (desktop ? 33 : 30)) {
    Log::Error(std::string("The graphics driver offers ") + GLString(GL_VERSION) +
               "; the game needs OpenGL ES 3.0 or OpenGL 3.3");
    return nullptr;
  }
  std::unique_ptr<GLRenderer> renderer(new GLRenderer(desktop ? GLDialect::Core330 : GLDialect::ES300));
  if (!renderer->sky_.valid() || !renderer->world_.valid() || !renderer->interface_.valid()) return nullptr;
  DeviceInfo::SetGraphics(VideoMemoryMb(), 30);
  return renderer;
}

GLRenderer::GLRenderer(GLDialect dialect) : sky_(dialect), world_(dialect), interface_(dialect) {}

void GLRenderer::Draw(const ScreenArea& area, float sceneScale, const std::vector<Camera*>& cameras,
                      const SkyBackdrop* sky, const DrawList2D& list, RenderStats& stats) {
  const int width = area.width, height = area.height;
  // At scale 0.75 an area of 1920 x 1080 gives a scene of 1440 x 810; the lower bound of 1 keeps
  // tiny scales from making an empty target.
  const int sceneWidth = std::max(1, int(std::lround(float(width) * sceneScale)));
  const int sceneHeight = std::max(1, int(std::lround(float(height) * sceneScale)));
  if (area.letterboxed()) ClearBars();
  // Begin runs only when the scene is really smaller and there is something to draw. If it fails,
  // the scene is drawn at full size straight into the area.
  const bool scaled = (sceneWidth < width || sceneHeight < height) && (cameras.size() || sky) &&
                      sceneTarget_.Begin(sceneWidth, sceneHeight);
  if (!scaled) BindArea(area);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glClearColor(0.05f, 0.09f, 0.14f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  DrawScene(scaled ? sceneWidth : width, scaled ? sceneHeight : height, cameras, sky, stats);
  // BindArea may have left the scissor on for a letterboxed area.
  glDisable(GL_SCISSOR_TEST);
  if (scaled) sceneTarget_.Present(area);
  interface_.Draw(list, area, textures_);
  stats.interfaceRedrawn = interface_.lastRedrawn();
  textures_.EvictUnused();
  world_.EvictUnused();
}

void GLRenderer::DrawScene(int width, int height, const std::vector<Camera*>& cameras, const SkyBackdrop* sky,
                           RenderStats& stats) {
  // The backdrop stands alone only when there is no camera at all.
  if (cameras.empty() && sky) sky_.Draw(*sky, width, height, Time::time());
  for (size_t i = 0; i < cameras.size(); ++i) {
    RenderList view;
    // Each camera gets a fresh list, with the aspect ratio of the target really drawn into.
    view.Collect(*cameras[i], float(width) / float(height), stats);
    world_.Draw(*cameras[i], view, i == 0, width, height, Time::time(), stats);
  }
}

// Reads the framebuffer bound at the time and returns the area as opaque RGBA, top row first.
std::shared_ptr<Image> GLRenderer::ReadPixels(const ScreenArea& area) const {
  const int width = area.width, height = area.height;
  auto image = std::make_shared<Image>();
  image->width = width;
  image->height = height;
  image->pixels.resize(size_t(width) * size_t(height) * 4);
  // Keeps rows tightly packed: at an alignment of 8, a row 3 pixels wide would take 16 bytes
  // instead of 12 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(area.x, area.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels.data());
  // GL hands the rows over bottom first.
  const size_t row = size_t(width) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from both ends inward: with height 5, rows 0 and 4, then 1 and 3, while row 2
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = image->pixels.data() + size_t(y) * row;
    uint8_t* b = image->pixels.data() + size_t(height - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  // Alpha on screen is only what blending left there, so it's overwritten to keep the picture from
  // looking see-through.
  for (size_t i = 3; i < image->pixels.size(); i += 4) image->pixels[i] = 255;
  return image;
}

}  // namespace engine
