/*
 * Uploads meshes and textures to GL and hands out small integer handles for them. A handle is the
 * position in its vector plus one, which leaves 0 for "none". Entries are not removed before the
 * destructor, so handles stay valid for the object's lifetime. Adding and destroying both need the
 * GL context to be current.
 */
#include "app/window/gpu_resources.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "app/window/mip_levels.h"

namespace gfx {

GpuResources::~GpuResources() {
  for (GpuMesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  if (!textures_.empty()) glDeleteTextures(GLsizei(textures_.size()), textures_.data());
}

MeshId GpuResources::AddMesh(const MeshData& data) {
  GpuMesh m;
  m.indexCount = int(data.indices.size());
  glGenVertexArrays(1, &m.vao);
  // The vertex array is bound first because it records the index buffer binding and the attribute
  // layout that follow.
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(Vertex), data.vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &m.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(uint32_t), data.indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = sizeof(Vertex);
  // Locations 0, 1 and 2 carry position, normal and uv, so vertex shaders drawing these meshes
  // must use the same numbers.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  // Unbinding keeps later index buffer binds from altering this mesh.
  glBindVertexArray(0);
  meshes_.push_back(m);
  return MeshId(meshes_.size());
}

TextureId GpuResources::AddTexture(const Image& image, TextureOptions o) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  // The upload is given no texture name, so the bind above has to come first.
  UploadTextureLevels(ViewOf(image), o.mipmaps);
  GLint wrap = o.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  GLint mag = o.nearest ? GL_NEAREST : GL_LINEAR;
  // A mipmap filter is chosen only when mipmaps were requested, since GL treats a texture lacking
  // the levels its filter needs as incomplete.
  GLint min = o.mipmaps ? (o.nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR) : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  textures_.push_back(tex);
  return TextureId(textures_.size());
}

const GpuMesh* GpuResources::mesh(MeshId id) const {
  // The pointer goes into the vector, so a later AddMesh may invalidate it; keep the id instead.
  return id >= 1 && id <= meshes_.size() ? &meshes_[id - 1] : nullptr;
}

unsigned GpuResources::texture(TextureId id, unsigned fallback) const {
  return id >= 1 && id <= textures_.size() ? textures_[id - 1] : fallback;
}

}  // namespace gfx
