#pragma once
#include "engine/render/gl/GLApi.h"

#include <string>

namespace engine {

// Which shading language the context speaks. Every shader is written once, in the
// common subset of both, and gets the matching first lines.
enum class GLDialect { ES300, Core330 };

// A linked vertex + fragment program.
class GLProgram {
 public:
  // Compiles and links; an invalid program (the compiler's messages logged with the
  // program's name) when either stage fails.
  GLProgram(const std::string& name, GLDialect dialect, const char* vertexBody, const char* fragmentBody);
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
