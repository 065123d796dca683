#pragma once

namespace engine {

// What the last frame drew, for tests and the debug overlay.
struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;         // 3-D meshes, sky and water included
  int culledByFrustum = 0;   // outside a camera's view
  int culledByDistance = 0;  // beyond their layer's cull distance
  float interfaceRedrawn = 0;  // share of the screen the interface was drawn again on (1: all of it)
};

}  // namespace engine
