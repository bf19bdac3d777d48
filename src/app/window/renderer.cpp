/*
 * Draws a Frame with OpenGL ES: sky first, then opaque items, then blended items with the blob
 * shadows, then trails. Init must succeed before Render draws anything, and needs a current GL
 * context, as do Render and the destructor. Render sets the depth, blend and culling state that
 * each pass relies on, so the passes are not independent of their order. Items are gathered into
 * scratch_, copied to one instance buffer and drawn in runs that share mesh, texture and lighting
 * mode, while stats_ counts the draws.
 */
#include "app/window/renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <cstddef>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/window/gl_program.h"
#include "app/window/ribbon.h"
#include "app/window/shaders.h"

namespace gfx {

using engine::Vec3;

// The layout DrawItems gives to GL: 24 floats, 96 bytes, read as six groups of four at attribute
// locations 3 to 8. A new field needs a matching change in that loop.
struct Renderer::Instance {
  float model[16];
  float color[4];
  float uv[4];
};

namespace {

// Init fills this by position, so the members and its list of names must stay in the same order.
struct SceneUniforms {
  GLint viewProj, texture, unlit, alphaCutoff, towardsSun, sun, skyAmbient, groundAmbient,
      cameraPos, fogColor, fogDensity;
};

void SetColor(GLint loc, engine::Color c) {
  glUniform3f(loc, c.r, c.g, c.b);
}

// Radial falloff for blob shadows: white with alpha, tinted black per item.
Image MakeShadowImage() {
  const int n = 64;
  Image img(n, n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Maps pixel centres to -1..1: x = 0 gives -0.984 and x = 63 gives 0.984, so the spot is
      // symmetric.
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = engine::Clamp01(1 - d);
      // Smooths the fall from centre to rim: at half the radius a is 0.5 and the alpha is 127. The
      // corners lie beyond distance 1, where the clamp makes them fully transparent.
      img.Set(x, y, {255, 255, 255, uint8_t(255 * a * a * (3 - 2 * a))});
    }
  }
  return img;
}

// Only the material's colour decides the pass; alpha in the texture plays no part.
bool IsBlended(const DrawItem& d) {
  return d.material.color.a < 0.999f;
}

// Holds what is set once per draw call. Model, colour and texture offset and scale travel per
// instance, so items that differ only in those can share a call.
auto BatchKey(const DrawItem& d) {
  return std::make_tuple(d.mesh, d.material.texture, d.material.unlit);
}

}  // namespace

// Owns the GL programs. glDeleteProgram ignores 0, so a set that was only partly built can be
// destroyed too.
struct Renderer::Programs {
  GLuint scene = 0, sky = 0, ribbon = 0;
  SceneUniforms u{};
  GLint skyInvViewProj = -1, skyZenith = -1, skyHorizon = -1, skySun = -1, ribbonViewProj = -1;
  ~Programs() {
    glDeleteProgram(scene);
    glDeleteProgram(sky);
    glDeleteProgram(ribbon);
  }
};

Renderer::Renderer() = default;

Renderer::~Renderer() {
  // Init sets programs_ before it makes the buffers, so without it there is nothing here to
  // delete.
  if (!programs_) return;
  programs_.reset();
  GLuint buffers[] = {instanceBuffer_, ribbonVbo_, ribbonIbo_};
  glDeleteBuffers(3, buffers);
  GLuint vaos[] = {ribbonVao_, emptyVao_};
  glDeleteVertexArrays(2, vaos);
}

// Each program is built only if the one before it succeeded, so error describes the first failure.
// Until all three exist programs_ stays empty, and Render then returns without drawing.
bool Renderer::Init(std::string* error) {
  auto p = std::make_unique<Programs>();
  p->scene = BuildProgram(shaders::kSceneVertex, shaders::kSceneFragment, "scene", error);
  if (p->scene) p->sky = BuildProgram(shaders::kSkyVertex, shaders::kSkyFragment, "sky", error);
  if (p->sky)
    p->ribbon = BuildProgram(shaders::kRibbonVertex, shaders::kRibbonFragment, "trail", error);
  if (!p->ribbon) return false;
  GLuint s = p->scene;
  p->u = {glGetUniformLocation(s, "uViewProj"),   glGetUniformLocation(s, "uTexture"),
          glGetUniformLocation(s, "uUnlit"),      glGetUniformLocation(s, "uAlphaCutoff"),
          glGetUniformLocation(s, "uTowardsSun"), glGetUniformLocation(s, "uSun"),
          glGetUniformLocation(s, "uSkyAmbient"), glGetUniformLocation(s, "uGroundAmbient"),
          glGetUniformLocation(s, "uCameraPos"),  glGetUniformLocation(s, "uFogColor"),
          glGetUniformLocation(s, "uFogDensity")};
  p->skyInvViewProj = glGetUniformLocation(p->sky, "uInvViewProj");
  p->skyZenith = glGetUniformLocation(p->sky, "uZenith");
  p->skyHorizon = glGetUniformLocation(p->sky, "uHorizon");
  p->skySun = glGetUniformLocation(p->sky, "uTowardsSun");
  p->ribbonViewProj = glGetUniformLocation(p->ribbon, "uViewProj");
  programs_ = std::move(p);

  for (size_t k = 0; k < size_t(MeshKind::kCount); ++k)
    builtin_[k] = resources_.AddMesh(MakeMesh(MeshKind(k)));
  // Kept as a GL texture name, not a resource handle, because DrawItems passes it as the fallback
  // in its texture lookup.
  whiteTexture_ = resources_.texture(resources_.AddTexture(Image(1, 1, {255, 255, 255, 255})), 0);
  shadowTexture_ = resources_.AddTexture(MakeShadowImage(), {.repeat = false});

  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &ribbonVao_);
  glBindVertexArray(ribbonVao_);
  glGenBuffers(1, &ribbonVbo_);
  glGenBuffers(1, &ribbonIbo_);
  glBindBuffer(GL_ARRAY_BUFFER, ribbonVbo_);
  // The index buffer binding is stored in the bound vertex array, so it is made while ribbonVao_
  // is bound. DrawTrails relies on it when it uploads indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ribbonIbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                        reinterpret_cast<void*>(offsetof(RibbonVertex, color)));
  glBindVertexArray(0);
  return true;
}

Mat4 Renderer::ViewProjection(const CameraView& c, int width, int height) {
  // A zero height would divide by zero, so the aspect falls back to 1.
  float aspect = height > 0 ? float(width) / float(height) : 1.0f;
  return Perspective(c.fovYDegrees, aspect, c.nearZ, c.farZ) * View(c.position, c.rotation);
}

// originY shifts only the viewport; glClear is not limited by the viewport and clears beyond it. A
// size of zero or less draws nothing and returns zero counts.
RenderStats Renderer::Render(const Frame& frame, int width, int height, int originY) {
  stats_ = {};
  if (!programs_ || width <= 0 || height <= 0) return stats_;
  glViewport(0, originY, width, height);
  glClearColor(0, 0, 0, 1);
  // glClear leaves the depth buffer alone while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Mat4 viewProj = ViewProjection(frame.camera, width, height);

  // Runs with the depth test off, which also stops depth writes, so everything drawn later can
  // cover the sky.
  DrawSky(frame, float(width) / float(height));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The view matrix mirrors z, so outward counter-clockwise faces land clockwise.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  DrawItems(frame, viewProj, false);

  glEnable(GL_BLEND);
  // Alpha has its own source factor so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
  // 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against the opaque depth, but do not hide one another.
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the depth of blended faces towards the viewer, so those lying on a surface, such as
  // shadows, do not flicker against it.
  glPolygonOffset(-1, -4);
  DrawItems(frame, viewProj, true);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Trails are drawn without culling, so they show from both sides.
  glDisable(GL_CULL_FACE);
  DrawTrails(frame, viewProj);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return stats_;
}

void Renderer::DrawSky(const Frame& frame, float aspect) {
  const Lighting& l = frame.lighting;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(programs_->sky);
  // Rotation-only inverse keeps the ray maths precise far from the origin.
  const Mat4 inv = glm::inverse(Perspective(frame.camera.fovYDegrees, aspect, 1, 10) *
                                View({}, frame.camera.rotation));
  glUniformMatrix4fv(programs_->skyInvViewProj, 1, GL_FALSE, glm::value_ptr(inv));
  SetColor(programs_->skyZenith, l.skyZenith);
  SetColor(programs_->skyHorizon, l.skyHorizon);
  Vec3 s = l.towardsSun.Normalized();
  glUniform3f(programs_->skySun, s.x, s.y, s.z);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats_.drawCalls += 1;
  stats_.triangles += 1;
}

// Draws one pass with the blend and depth state Render has set. The scratch vectors are members,
// so their memory is reused from frame to frame.
void Renderer::DrawItems(const Frame& frame, const Mat4& viewProj, bool blended) {
  // Gather this pass's items (plus shadows in the blended pass) and sort them
  // into batches.
  scratch_.clear();
  // Items whose mesh is not found are dropped here, which is why the mesh pointer is used without
  // a check further down.
  for (const DrawItem& d : frame.items)
    if (IsBlended(d) == blended && resources_.mesh(d.mesh)) scratch_.push_back(d);
  if (blended) {
    for (const BlobShadow& s : frame.shadows) {
      DrawItem d;
      d.mesh = builtin_[size_t(MeshKind::kPlane)];
      // Raised by 0.02 to lie just above the position; the scale is the diameter, so a radius of
      // 0.5 gives a scale of 1.
      d.model = Trs(s.position + Vec3{0, 0.02f, 0}, {}, {s.radius * 2, 1, s.radius * 2});
      d.material = {{0, 0, 0, engine::Clamp01(s.strength)}, shadowTexture_};
      d.material.unlit = true;
      scratch_.push_back(d);
    }
  }
  if (scratch_.empty()) return;
  // Blended batches keep submission order between kinds, shadows first.
  if (!blended) {
    // The depth test settles what is visible among opaque items, so they can be reordered freely
    // to put equal keys side by side.
    std::stable_sort(scratch_.begin(), scratch_.end(), [](const DrawItem& a, const DrawItem& b) {
      return BatchKey(a) < BatchKey(b);
    });
  }

  instances_.clear();
  instances_.resize(scratch_.size());
  for (size_t i = 0; i < scratch_.size(); ++i) {
    const DrawItem& d = scratch_[i];
    Instance& in = instances_[i];
    std::copy_n(glm::value_ptr(d.model), 16, in.model);
    const engine::Color& c = d.material.color;
    in.color[0] = c.r, in.color[1] = c.g, in.color[2] = c.b, in.color[3] = c.a;
    in.uv[0] = d.material.offset.x, in.uv[1] = d.material.offset.y;
    in.uv[2] = d.material.scale.x, in.uv[3] = d.material.scale.y;
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Uploads the whole pass at once. Entry i belongs to scratch_[i], so scratch_ must not be
  // reordered after this.
  glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(Instance), instances_.data(),
               GL_STREAM_DRAW);

  const Programs& p = *programs_;
  const Lighting& l = frame.lighting;
  glUseProgram(p.scene);
  glUniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1i(p.u.texture, 0);
  glUniform1f(p.u.alphaCutoff, blended ? 0.0f : 0.5f);
  Vec3 s = l.towardsSun.Normalized();
  glUniform3f(p.u.towardsSun, s.x, s.y, s.z);
  SetColor(p.u.sun, l.sun);
  SetColor(p.u.skyAmbient, l.skyAmbient);
  SetColor(p.u.groundAmbient, l.groundAmbient);
  glUniform3f(p.u.cameraPos, frame.camera.position.x, frame.camera.position.y,
              frame.camera.position.z);
  // Fog takes the horizon's colour, so distant items fade towards the sky behind them.
  SetColor(p.u.fogColor, l.skyHorizon);
  glUniform1f(p.u.fogDensity, l.fogDensity);
  glActiveTexture(GL_TEXTURE0);

  size_t start = 0;
  while (start < scratch_.size()) {
    // Finds the run [start, end) of equal keys: keys A, A, B give [0, 2) and then [2, 3).
    size_t end = start + 1;
    while (end < scratch_.size() && BatchKey(scratch_[end]) == BatchKey(scratch_[start])) ++end;
    const DrawItem& first = scratch_[start];
    const GpuMesh* mesh = resources_.mesh(first.mesh);
    glBindVertexArray(mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // OpenGL ES 3.0 has no first-instance argument, so the attributes are pointed at the run's own
    // bytes instead. A run starting at item 2 begins at byte 192, and its second column at 208.
    const size_t base = start * sizeof(Instance);
    for (int col = 0; col < 6; ++col) {
      GLuint loc = 3 + col;
      glEnableVertexAttribArray(loc);
      glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(base + size_t(col) * 4 * sizeof(float)));
      // Advances these attributes once per instance rather than once per vertex.
      glVertexAttribDivisor(loc, 1);
    }
    glBindTexture(GL_TEXTURE_2D, resources_.texture(first.material.texture, whiteTexture_));
    glUniform1i(p.u.unlit, first.material.unlit ? 1 : 0);
    GLsizei count = GLsizei(end - start);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
    stats_.drawCalls += 1;
    // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120 triangles.
    stats_.triangles += mesh->indexCount / 3 * int(count);
    start = end;
  }
}

// Joins all trails into one vertex and index list and draws them with a single call. The ribbons
// are built on the CPU from the camera's position, so they are rebuilt for each frame.
void Renderer::DrawTrails(const Frame& frame, const Mat4& viewProj) {
  ribbonVertices_.clear();
  ribbonIndices_.clear();
  for (const Trail& t : frame.trails)
    AppendRibbon(t, frame.camera.position, ribbonVertices_, ribbonIndices_);
  if (ribbonIndices_.empty()) return;
  glUseProgram(programs_->ribbon);
  glUniformMatrix4fv(programs_->ribbonViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glBindVertexArray(ribbonVao_);
  glBindBuffer(GL_ARRAY_BUFFER, ribbonVbo_);
  glBufferData(GL_ARRAY_BUFFER, ribbonVertices_.size() * sizeof(RibbonVertex),
               ribbonVertices_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, ribbonIndices_.size() * sizeof(uint32_t),
               ribbonIndices_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, GLsizei(ribbonIndices_.size()), GL_UNSIGNED_INT, nullptr);
  stats_.drawCalls += 1;
  stats_.triangles += int(ribbonIndices_.size() / 3);
}

}  // namespace gfx
