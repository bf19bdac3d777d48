/*
 * Builds and applies 4 x 4 matrices for placing models, viewing them and projecting them to the
 * screen. Storage is column-major: element (row, c) is m[c * 4 + row], so the translation sits in
 * m[12] to m[14]. Vectors are columns, so in A * B the right-hand matrix acts first. The builders
 * fill in just the elements they change and rely on a default Mat4 being the identity. Rotations
 * expect unit quaternions.
 */
#include "app/window/mat4.h"

#include <cmath>

namespace gfx {

using engine::Quat;
using engine::Vec3;

Mat4 Mat4::Translation(Vec3 t) {
  Mat4 r;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Mat4 Mat4::Scale(Vec3 s) {
  Mat4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  return r;
}

Mat4 Mat4::Rotation(Quat q) {
  // Columns are the rotated basis vectors, which keeps this consistent with
  // Quat * Vec3 by construction.
  Vec3 cols[3] = {q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()};
  Mat4 r;
  for (int c = 0; c < 3; ++c) {
    r.m[c * 4 + 0] = cols[c].x;
    r.m[c * 4 + 1] = cols[c].y;
    r.m[c * 4 + 2] = cols[c].z;
  }
  return r;
}

// Gives Translation * Rotation * Scale without two full products: scaling on the right multiplies
// whole columns of the rotation, and the translation can then be written in directly.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  Mat4 r = Rotation(q);
  const float sc[3] = {s.x, s.y, s.z};
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row) r.m[c * 4 + row] *= sc[c];
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

// Needs a positive aspect and 0 < nearZ < farZ. With near 1 and far 3, m[10] is -2 and m[14] is
// -3: eye z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  float f = 1.0f / std::tan(fovYDegrees * engine::kDeg2Rad * 0.5f);
  Mat4 r;
  r.m[0] = f / aspect;
  r.m[5] = f;
  r.m[10] = (farZ + nearZ) / (nearZ - farZ);
  // Puts -z, the distance ahead of the eye, into w for the perspective divide; m[15] must then
  // lose its identity 1.
  r.m[11] = -1;
  r.m[14] = 2 * farZ * nearZ / (nearZ - farZ);
  r.m[15] = 0;
  return r;
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
  // Inverse of the camera's rigid transform, then z negated: GL eye space
  // looks down -z while our cameras look down +z.
  Quat inv{-rotation.x, -rotation.y, -rotation.z, rotation.w};
  // The move comes first, so the camera lands on the origin before the world turns about it.
  Mat4 r = Rotation(inv) * Translation(-position);
  // Negates the whole z row, translation included. For an unrotated camera at the origin, a point
  // at z = 5 ends at eye z = -5.
  for (int c = 0; c < 4; ++c) r.m[c * 4 + 2] = -r.m[c * 4 + 2];
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  }
  return r;
}

// Treats p as a point with w = 1 and leaves the result undivided, so callers can check w.
void Mat4::Transform(Vec3 p, float out[4]) const {
  for (int row = 0; row < 4; ++row)
    out[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
}

// Drops w, so it suits model and view matrices but not a projection.
Vec3 Mat4::TransformPoint(Vec3 p) const {
  float o[4];
  Transform(p, o);
  return {o[0], o[1], o[2]};
}

// Leaves out the translation, as directions have no position. Scale still applies, so a unit
// vector may not stay unit length.
Vec3 Mat4::TransformVector(Vec3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::Inverse() const {
  // Cofactor expansion; the renderer only inverts once per frame.
  const float* a = m;
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first row, reusing cofactors already computed.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 r;
  // A singular matrix yields the default Mat4 rather than infinities, and the caller gets no other
  // sign of it.
  if (std::fabs(det) < 1e-20f) return r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

bool ProjectToPixels(const Mat4& viewProj, Vec3 world, int width, int height, engine::Vec2* pixel) {
  float c[4];
  viewProj.Transform(world, c);
  // Rejects w near zero or negative before dividing; points behind the camera would otherwise
  // appear mirrored. The pixel is left untouched on this path.
  if (c[3] <= 1e-6f) return false;
  float nx = c[0] / c[3], ny = c[1] / c[3];
  // Points beside the view still return true, with pixels outside the window. At 800 x 600, (0, 1)
  // maps to (400, 0), the middle of the top edge.
  pixel->x = (nx * 0.5f + 0.5f) * width;
  pixel->y = (1.0f - (ny * 0.5f + 0.5f)) * height;
  return true;
}

}  // namespace gfx
