#pragma once
// The GL declarations for the engine: epoxy's loader on the desktop, the browser's
// WebGL 2 (OpenGL ES 3.0) on the web. Include it before SDL's headers.
#ifndef __EMSCRIPTEN__
#include <epoxy/gl.h>
#else
#include <GLES3/gl3.h>

#include <cstring>

// The few loader queries the renderer asks, answered for WebGL 2.
inline bool epoxy_is_desktop_gl() { return false; }
inline int epoxy_gl_version() { return 30; }
inline bool epoxy_has_gl_extension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i)
    if (const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
        ext && std::strcmp(ext, name) == 0)
      return true;
  return false;
}
#ifndef GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX
#define GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX 0x9047
#endif
#endif
