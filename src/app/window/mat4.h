// A small column-major 4x4 matrix for the renderer: model (TRS), view and
// projection. The world is left-handed (+x right, +y up, +z forward); View()
// flips z so the result feeds a conventional OpenGL clip space.
#pragma once

#include "engine/math.h"

namespace gfx {

struct Mat4 {
  // m[column * 4 + row], the layout glUniformMatrix4fv expects untransposed.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Identity() { return {}; }
  static Mat4 Translation(engine::Vec3 t);
  static Mat4 Scale(engine::Vec3 s);
  static Mat4 Rotation(engine::Quat q);
  // Translation * Rotation * Scale.
  static Mat4 TRS(engine::Vec3 t, engine::Quat r, engine::Vec3 s);
  // Symmetric perspective into GL clip space (z in [-1, 1]).
  static Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  // World to eye for a camera at `position` looking along its local +z.
  static Mat4 View(engine::Vec3 position, engine::Quat rotation);

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const;
  engine::Vec3 TransformPoint(engine::Vec3 p) const;
  engine::Vec3 TransformVector(engine::Vec3 v) const;
  // Full 4-component transform of (p, 1); used to project into clip space.
  void Transform(engine::Vec3 p, float out[4]) const;
  Mat4 Inverse() const;
};

// Projects a world point to window pixels (y down from the top-left).
// Returns false when the point is behind the camera.
bool ProjectToPixels(const Mat4& viewProj, engine::Vec3 world, int width, int height,
                     engine::Vec2* pixel);

}  // namespace gfx
