/*
 * Builds a GL program from vertex and fragment source, turning failures into text that carries the
 * driver's log. BuildProgram compiles each stage, links them and frees the shader objects on every
 * path; a GL context must be current. The caller owns the returned program.
 */
#include "app/window/gl_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace gfx {

static std::string Log(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zero byte is kept, so the text is a valid empty string even when the driver
  // reports a log length of 0.
  std::vector<char> text(size_t(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

static GLuint Compile(GLenum stage, const char* source, const std::string& label,
                      std::string* error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    *error = label + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
             " shader failed to compile: " + Log(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

unsigned BuildProgram(const char* vertexSource, const char* fragmentSource, const char* label,
                      std::string* error) {
  std::string err;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, label, &err);
  // The fragment stage is skipped after a vertex failure, so err keeps the first message.
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, label, &err) : 0;
  GLuint program = 0;
  if (vs && fs) {
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      err = std::string(label) + " program failed to link: " + Log(program, true);
      glDeleteProgram(program);
      program = 0;
    }
  }
  // Deleting a shader that is still attached only marks it; GL frees it once the program goes, so
  // a linked program keeps working.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  // A null error pointer is allowed here, and on success the caller's string is left alone.
  if (!program && error) *error = err;
  return program;
}

}  // namespace gfx
