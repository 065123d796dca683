#pragma once
#include <functional>
#include <memory>

#include "engine/platform/ScreenArea.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"

namespace engine {

enum class RenderBackend { Null, OpenGL };

// Draws the frames: clear, the 3-D stage (every enabled Camera by depth: its sky,
// opaque meshes, water, transparent meshes, particles, lines, text; with no camera the
// SkyBackdrop of the loaded scenes), then the interface layer that the
// DrawList2DSources fill. The 3-D stage is drawn at the render resolution's share of the
// screen (Screen::renderWidth / width) and stretched; the interface stays at full size.
class Renderer {
 public:
  // OpenGL draws with the context current on this thread (GL ES 3.0 or GL 3.3 core).
  // False, with the reason logged, when that context can't be used; the null
  // backend then stays.
  static bool Init(RenderBackend backend);
  static RenderBackend backend();
  // Frees the GL objects; call while the context is still current.
  static void Shutdown();

  // Headless runs draw nothing until a picture is asked for; the provider then makes
  // a GL context current (an offscreen one) and returns whether it did.
  static void SetContextProvider(std::function<bool()> provider);
  // True when OpenGL draws, asking the provider once if it doesn't yet.
  static bool EnsureOpenGL();

  // The frame fills the game's area of the window and the bars around it are black; a
  // width and height alone mean a window that is all game.
  // Headless runs draw and fill nothing, unless a screenshot waits for the frame.
  static void RenderFrame(const ScreenArea& area);
  static void RenderFrame(int width, int height) { RenderFrame(ScreenArea::Whole(width, height)); }
  // Always draws the frame (a capture on demand).
  static void DrawFrame(const ScreenArea& area);
  static void DrawFrame(int width, int height) { DrawFrame(ScreenArea::Whole(width, height)); }
  // Draws a given interface list instead of the sources' one.
  static void Draw(const ScreenArea& area, const DrawList2D& list);
  static void Draw(int width, int height, const DrawList2D& list) { Draw(ScreenArea::Whole(width, height), list); }
  // The game's area of the last frame drawn, top row first; null with the null backend.
  static std::shared_ptr<Image> ReadPixels();
  // The interface list of the last RenderFrame.
  static const DrawList2D& drawList();
  // What the last frame drew (all zero with the null backend).
  static const RenderStats& stats();
  // The interface is kept between frames and drawn again only where it changed; off
  // draws it afresh every frame (what the kept one must always look like).
  static void SetInterfaceCaching(bool on);
};

}  // namespace engine
