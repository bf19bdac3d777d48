// The renderer's matrices, glm's: model (TRS), view and projection, column-major as
// glUniformMatrix4fv takes them untransposed (glm::value_ptr). The world is left-handed (+x
// right, +y up, +z forward); View() flips z so the result feeds a conventional OpenGL clip space.
// Only the drawing uses these: the game's own vector maths stays in engine/math.h.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/math.h"

namespace gfx {

using Mat4 = glm::mat4;

inline glm::vec3 ToGlm(engine::Vec3 v) {
  return {v.x, v.y, v.z};
}
inline glm::quat ToGlm(engine::Quat q) {
  return {q.w, q.x, q.y, q.z};
}

// Translation * Rotation * Scale.
Mat4 Trs(engine::Vec3 t, engine::Quat r, engine::Vec3 s);
// Symmetric perspective into GL clip space (z in [-1, 1]).
Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
// World to eye for a camera at `position` looking along its local +z.
Mat4 View(engine::Vec3 position, engine::Quat rotation);

engine::Vec3 TransformPoint(const Mat4& m, engine::Vec3 p);
engine::Vec3 TransformVector(const Mat4& m, engine::Vec3 v);

// Projects a world point to window pixels (y down from the top-left).
// Returns false when the point is behind the camera.
bool ProjectToPixels(const Mat4& viewProj, engine::Vec3 world, int width, int height,
                     engine::Vec2* pixel);

}  // namespace gfx
