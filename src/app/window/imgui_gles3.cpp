/*
 * Draws Dear ImGui's output with OpenGL ES. Init builds the program and records the vertex layout
 * in a vertex array; Render then uploads each draw list into the same two buffers and issues its
 * commands. Both, and the destructor, need the owning GL context to be current. Render does not
 * save GL state: it leaves blending, scissor, culling and depth testing off, so later 3D drawing
 * must set what it needs.
 */
#include "app/window/imgui_gles3.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <cstdint>

#include "app/window/gl_program.h"
#include "app/window/shaders.h"

namespace gfx {

ImGuiGles3::~ImGuiGles3() {
  // Init creates the buffers after the program succeeds, so a zero program means there is nothing
  // to delete.
  if (!program_) return;
  glDeleteProgram(program_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

bool ImGuiGles3::Init(std::string* error) {
  program_ = BuildProgram(shaders::kUiVertex, shaders::kUiFragment, "ui", error);
  if (!program_) return false;
  projectionLoc_ = glGetUniformLocation(program_, "uProjection");
  textureLoc_ = glGetUniformLocation(program_, "uTexture");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array remembers this index buffer binding, so it must be bound while vao_ is. The
  // GL_ARRAY_BUFFER binding is not remembered, which is why Render binds vbo_ again before
  // uploading.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(ImDrawVert);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, col)));
  glBindVertexArray(0);
  return true;
}

int ImGuiGles3::Render(const ImDrawData& data, int* triangles, int originY) {
  const float fbW = data.DisplaySize.x * data.FramebufferScale.x;
  const float fbH = data.DisplaySize.y * data.FramebufferScale.y;
  // Covers a failed Init and a minimised window.
  if (!program_ || fbW <= 0 || fbH <= 0) return 0;
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, originY, GLsizei(fbW), GLsizei(fbH));

  // Orthographic: window pixels with y down map onto clip space.
  const float l = data.DisplayPos.x, r = l + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = t + data.DisplaySize.y;
  // Column by column. For an 800 x 600 display at the origin, x = 0 and 800 map to -1 and 1, while
  // y = 0 and 600 map to 1 and -1.
  const float ortho[16] = {2 / (r - l), 0, 0, 0,  0, 2 / (t - b),       0,
                           0,           0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t),
                           0,           1};
  glUseProgram(program_);
  glUniformMatrix4fv(projectionLoc_, 1, GL_FALSE, ortho);
  glUniform1i(textureLoc_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);

  // ImGui can be built with 16 or 32 bit indices, so the type follows the build.
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  int calls = 0;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.Size * sizeof(ImDrawVert), list->VtxBuffer.Data,
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.Size * sizeof(ImDrawIdx),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;  // we never install callbacks
      ImVec2 s = data.FramebufferScale;
      float x0 = (cmd.ClipRect.x - l) * s.x, y0 = (cmd.ClipRect.y - t) * s.y;
      float x1 = (cmd.ClipRect.z - l) * s.x, y1 = (cmd.ClipRect.w - t) * s.y;
      if (x1 <= x0 || y1 <= y0) continue;
      // ImGui measures from the top, GL's scissor from the bottom. In a 600 pixel high picture, a
      // clip from y = 100 to 150 starts at 450, plus originY, and is 50 high.
      glScissor(GLint(x0), GLint(fbH - y1) + originY, GLsizei(x1 - x0), GLsizei(y1 - y0));
      glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<intptr_t>(cmd.GetTexID())));
      glDrawElements(GL_TRIANGLES, GLsizei(cmd.ElemCount), indexType,
                     reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
      ++calls;
      // Adds to the caller's running count, so the caller must reset it.
      if (triangles) *triangles += int(cmd.ElemCount / 3);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return calls;
}

}  // namespace gfx
