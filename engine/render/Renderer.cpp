/*
 * Takes a frame from the interface list to the GL renderer, keeping all its state in one static
 * struct reached through S(). RenderFrame decides whether a frame is worth drawing, DrawFrame
 * fills the list and serves waiting screenshots, and Draw passes cameras, backdrop and list to the
 * backend. Without a GL renderer, made by Init or EnsureOpenGL, Draw only resets its records and
 * ReadPixels gives null.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkyBackdrop.h"
#include "engine/render/gl/GLRenderer.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<GLRenderer> gl;
  std::function<bool()> provider;
  bool providerTried = false;
  DrawList2D list;
  RenderStats stats;
  std::optional<ScreenArea> drawn;
  bool caching = true;
};

State& S() {
  static State state;
  return state;
}

// The render resolution the settings chose against the screen's own: the 3-D stage is
// drawn that much smaller and stretched; the interface stays sharp.
float SceneScale() {
  const float across = float(Screen::renderWidth()) / float(Screen::width());
  const float up = float(Screen::renderHeight()) / float(Screen::height());
  // One factor serves both axes, so the smaller ratio wins: 960 x 1080 on a 1920 x 1080 screen
  // gives 0.5 and 1, hence 0.5.
  return std::clamp(std::min(across, up), 0.25f, 1.0f);
}

}  // namespace

bool Renderer::Init(RenderBackend backend) {
  State& s = S();
  s.gl.reset();
  if (backend == RenderBackend::OpenGL) s.gl = GLRenderer::Create();
  if (s.gl) s.gl->SetInterfaceCaching(s.caching);
  // True when the backend asked for is the one in place; for Null both sides are false, which
  // counts as success.
  return (backend == RenderBackend::OpenGL) == bool(s.gl);
}

RenderBackend Renderer::backend() { return S().gl ? RenderBackend::OpenGL : RenderBackend::Null; }

void Renderer::Shutdown() {
  S().gl.reset();
  S().list.Clear();
}

void Renderer::SetContextProvider(std::function<bool()> provider) {
  S().provider = std::move(provider);
  S().providerTried = false;
}

bool Renderer::EnsureOpenGL() {
  State& s = S();
  if (!s.gl && s.provider && !s.providerTried) {
    // Set before the call, so a provider that fails isn't asked again until SetContextProvider
    // installs one.
    s.providerTried = true;
    if (s.provider()) Init(RenderBackend::OpenGL);
  }
  return bool(s.gl);
}

void Renderer::RenderFrame(const ScreenArea& area) {
  // Headless, nobody sees a frame unless it is captured: neither the interface list nor
  // software GL is worth the time (it was most of a headless tick).
  if (Application::isHeadless() && !Screenshot::pending()) {
    S().list.Clear();
    return;
  }
  DrawFrame(area);
}

void Renderer::DrawFrame(const ScreenArea& area) {
  State& s = S();
  s.list.Clear();
  DrawList2DSources::Fill(s.list, Vector2(area.width, area.height));
  if (Screenshot::pending()) EnsureOpenGL();
  Draw(area, s.list);
  // Runs even when ReadPixels gives null, so that waiting captures still hear of the failure.
  if (Screenshot::pending()) Screenshot::Deliver(ReadPixels().get());
}

void Renderer::Draw(const ScreenArea& area, const DrawList2D& list) {
  State& s = S();
  s.stats = {};
  // Cleared before the early return, so ReadPixels can't use the area of an older frame.
  s.drawn.reset();
  if (!s.gl) return;
  s.drawn = area;
  s.gl->Draw(area, SceneScale(), Camera::allCameras(), FindObjectOfType<SkyBackdrop>(), list, s.stats);
}

std::shared_ptr<Image> Renderer::ReadPixels() {
  const State& s = S();
  if (!s.gl || !s.drawn) return nullptr;
  return s.gl->ReadPixels(*s.drawn);
}

const DrawList2D& Renderer::drawList() { return S().list; }

const RenderStats& Renderer::stats() { return S().stats; }

void Renderer::SetInterfaceCaching(bool on) {
  // Kept even without a renderer, since Init hands it to the next one.
  S().caching = on;
  if (S().gl) S().gl->SetInterfaceCaching(on);
}

}  // namespace engine
