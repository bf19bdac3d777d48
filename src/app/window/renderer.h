// The GL ES 3.0 scene renderer: sky, lit/unlit instanced meshes, blob
// shadows and trail ribbons. Items sharing mesh, texture and shading become
// one instanced draw call, so a whole ground costs a few dozen calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/window/frame.h"
#include "app/window/gpu_resources.h"
#include "app/window/ribbon.h"

namespace gfx {

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Needs a current GL ES 3.0 context; false with the shader log on failure.
  bool Init(std::string* error);

  MeshId CreateMesh(const MeshData& data) { return resources_.AddMesh(data); }
  TextureId CreateTexture(const Image& image, TextureOptions options = {}) {
    return resources_.AddTexture(image, options);
  }
  MeshId Mesh(MeshKind kind) const { return builtin_[size_t(kind)]; }
  // GL name behind a texture id, for the UI renderer's images.
  unsigned GlTexture(TextureId id) const { return resources_.texture(id, whiteTexture_); }

  // Draws into the bound framebuffer, viewport (0, originY, width, height).
  // A negative originY moves the picture down, so that a framebuffer
  // shorter than `height` holds one band of it.
  RenderStats Render(const Frame& frame, int width, int height, int originY = 0);
  const RenderStats& lastStats() const { return stats_; }

  static Mat4 ViewProjection(const CameraView& camera, int width, int height);

 private:
  struct Programs;
  struct Instance;
  void DrawSky(const Frame& frame, float aspect);
  void DrawItems(const Frame& frame, const Mat4& viewProj, bool blended);
  void DrawTrails(const Frame& frame, const Mat4& viewProj);

  GpuResources resources_;
  std::unique_ptr<Programs> programs_;
  MeshId builtin_[size_t(MeshKind::kCount)] = {};
  unsigned whiteTexture_ = 0;
  TextureId shadowTexture_ = 0;
  unsigned instanceBuffer_ = 0, ribbonVao_ = 0, ribbonVbo_ = 0, ribbonIbo_ = 0, emptyVao_ = 0;
  RenderStats stats_;
  // Per-frame buffers, kept so that drawing does not allocate every frame.
  std::vector<DrawItem> scratch_;
  std::vector<Instance> instances_;
  std::vector<RibbonVertex> ribbonVertices_;
  std::vector<uint32_t> ribbonIndices_;
};

}  // namespace gfx
