// Compiling and linking GLSL programs with readable errors.
#pragma once

#include <string>

namespace gfx {

// Returns the program name, or 0 with the compiler/linker log in `error`.
unsigned BuildProgram(const char* vertexSource, const char* fragmentSource, const char* label,
                      std::string* error);

}  // namespace gfx
