// A minimal GL ES 3.0 backend for Dear ImGui draw data: one program, one
// streamed vertex/index buffer pair, scissored draw commands.
#pragma once

#include <string>

struct ImDrawData;

namespace gfx {

class ImGuiGles3 {
 public:
  ImGuiGles3() = default;
  ~ImGuiGles3();
  ImGuiGles3(const ImGuiGles3&) = delete;
  ImGuiGles3& operator=(const ImGuiGles3&) = delete;

  bool Init(std::string* error);
  // Draws into the bound framebuffer, the picture's bottom at `originY`;
  // returns the number of draw calls.
  int Render(const ImDrawData& data, int* triangles, int originY = 0);

 private:
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
  int projectionLoc_ = -1, textureLoc_ = -1;
};

}  // namespace gfx
