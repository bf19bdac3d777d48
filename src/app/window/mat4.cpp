#include "app/window/mat4.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace gfx {

using engine::Quat;
using engine::Vec3;

Mat4 Trs(Vec3 t, Quat r, Vec3 s) {
  // The rotation's columns scaled, then the translation: no full products for every item drawn.
  Mat4 m = glm::mat4_cast(ToGlm(r));
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = glm::vec4(ToGlm(t), 1);
  return m;
}

Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  return glm::perspectiveRH_NO(glm::radians(fovYDegrees), aspect, nearZ, farZ);
}

Mat4 View(Vec3 position, Quat rotation) {
  // Inverse of the camera's rigid transform, then z negated: GL eye space
  // looks down -z while our cameras look down +z.
  return glm::scale(Mat4(1), {1, 1, -1}) * glm::mat4_cast(glm::conjugate(ToGlm(rotation))) *
         glm::translate(Mat4(1), -ToGlm(position));
}

Vec3 TransformPoint(const Mat4& m, Vec3 p) {
  const glm::vec4 w = m * glm::vec4(ToGlm(p), 1);
  return {w.x, w.y, w.z};
}

Vec3 TransformVector(const Mat4& m, Vec3 v) {
  const glm::vec4 w = m * glm::vec4(ToGlm(v), 0);
  return {w.x, w.y, w.z};
}

bool ProjectToPixels(const Mat4& viewProj, Vec3 world, int width, int height, engine::Vec2* pixel) {
  const glm::vec4 c = viewProj * glm::vec4(ToGlm(world), 1);
  if (c.w <= 1e-6f) return false;
  float nx = c.x / c.w, ny = c.y / c.w;
  pixel->x = (nx * 0.5f + 0.5f) * width;
  pixel->y = (1.0f - (ny * 0.5f + 0.5f)) * height;
  return true;
}

}  // namespace gfx
