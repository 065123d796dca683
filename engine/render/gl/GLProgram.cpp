/*
 * Builds a GL program from two shader bodies: Compile puts the dialect's first lines before each,
 * and the constructor links the results. Any failure is logged and leaves id_ at 0, which valid()
 * reports.
 */
#include "engine/render/gl/GLProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The #version line must come before everything else in a shader, so bodies must not carry their
// own.
const char* Prefix(GLDialect dialect) {
  return dialect == GLDialect::ES300 ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
}

// The reported length counts the closing zero. With no log it's 0, and the one-byte buffer then
// yields an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(const std::string& name, GLenum stage, GLDialect dialect, const char* body) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {Prefix(dialect), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " doesn't compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLProgram::GLProgram(const std::string& name, GLDialect dialect, const char* vertexBody, const char* fragmentBody) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, dialect, vertexBody);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, dialect, fragmentBody);
  // Both stages are compiled before this test, so one run logs the errors of both.
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      Log::Error("Shader " + name + " doesn't link: " + InfoLog(id_, true));
      glDeleteProgram(id_);
      id_ = 0;
    } else {
      // A linked program needs its stages no more; attached, the driver would keep
      // their sources and compiled code for as long as the program lives.
      glDetachShader(id_, vs);
      glDetachShader(id_, fs);
    }
  }
  // Once detached, the stages are freed here; a stage that failed is 0, which glDeleteShader
  // ignores.
  glDeleteShader(vs);
  glDeleteShader(fs);
}

GLProgram::~GLProgram() { glDeleteProgram(id_); }

}  // namespace engine
