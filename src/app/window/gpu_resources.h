// GPU-side meshes and textures behind the MeshId / TextureId handles.
#pragma once

#include <vector>

#include "app/window/frame.h"
#include "app/window/image.h"
#include "app/window/mesh_data.h"

namespace gfx {

struct TextureOptions {
  bool repeat = true;
  bool mipmaps = true;
  bool nearest = false;
};

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
};

class GpuResources {
 public:
  GpuResources() = default;
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  MeshId AddMesh(const MeshData& data);
  TextureId AddTexture(const Image& image, TextureOptions options = {});
  // nullptr for an unknown id.
  const GpuMesh* mesh(MeshId id) const;
  // GL texture name; unknown ids and 0 give `fallback`.
  unsigned texture(TextureId id, unsigned fallback) const;

 private:
  std::vector<GpuMesh> meshes_;
  std::vector<unsigned> textures_;
};

}  // namespace gfx
