#pragma once

namespace engine {

// What the last frame drew, for tests and the debug overlay.
struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;         // 3-D meshes, sky and water included
  int culledByFrustum = 0;   // outside a camera's view
  int culledByDistance = 0;  // beyond their layer's cull distance
};

}  // namespace engine
