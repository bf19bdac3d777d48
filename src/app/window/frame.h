// What the renderer draws: a plain description of one frame, rebuilt by the
// caller each frame. Nothing here knows about the game's scene objects.
// World space is left-handed, metres: +x right, +y up, +z forward.
#pragma once

#include <cstdint>
#include <vector>

#include "app/window/mat4.h"
#include "engine/math.h"

namespace gfx {

// Handles into the renderer's mesh and texture tables; 0 means "none".
using MeshId = uint32_t;
using TextureId = uint32_t;  // 0 draws untextured (white)

struct Material {
  engine::Color color;  // multiplies the texture; alpha < 1 draws blended after opaques
  TextureId texture = 0;
  // Texture coordinates become uv * scale + offset: a flip-book frame on a
  // 2 x 4 sheet is scale {0.5, 0.25} with offset {col * 0.5, row * 0.25}.
  engine::Vec2 offset{0, 0}, scale{1, 1};
  bool unlit = false;
};

struct DrawItem {
  MeshId mesh = 0;
  Mat4 model{1};  // glm leaves a matrix made without a value unset
  Material material;
};

// A camera-facing ribbon through `points`, oldest first; it fades and
// narrows towards the oldest point.
struct Trail {
  std::vector<engine::Vec3> points;
  float width = 0.1f;
  engine::Color color;
};

// A soft dark disc on the ground under a moving object.
struct BlobShadow {
  engine::Vec3 position;  // y is the ground height
  float radius = 0.5f;
  float strength = 0.5f;  // 0..1 darkness at the centre
};

// Looks along its local +z with +y up.
struct CameraView {
  engine::Vec3 position;
  engine::Quat rotation;
  float fovYDegrees = 60, nearZ = 0.1f, farZ = 500;
};

struct Lighting {
  engine::Vec3 towardsSun = engine::Vec3{-0.35f, 0.8f, -0.45f}.Normalized();
  engine::Color sun{1.0f, 0.95f, 0.85f};
  engine::Color skyAmbient{0.50f, 0.56f, 0.66f};
  engine::Color groundAmbient{0.30f, 0.30f, 0.22f};
  engine::Color skyZenith{0.22f, 0.45f, 0.85f};
  engine::Color skyHorizon{0.72f, 0.84f, 0.95f};
  float fogDensity = 0.0025f;  // per metre; haze towards the sky horizon colour
};

struct Frame {
  CameraView camera;
  Lighting lighting;
  std::vector<DrawItem> items;
  std::vector<Trail> trails;
  std::vector<BlobShadow> shadows;
};

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  RenderStats& operator+=(const RenderStats& o) {
    drawCalls += o.drawCalls;
    triangles += o.triangles;
    return *this;
  }
};

}  // namespace gfx
