/*
 * Builds, combines and reads back rotations, and holds the angle and step helpers for vectors.
 * Degrees become half angles in radians on the way in, because a quaternion holds the sine and
 * cosine of half its angle. Euler and EulerAngles must keep the same axis order to stay inverses.
 * Sines and cosines are clamped before asin and acos, since rounding just past 1 would give NaN.
 */
#include "engine/math.h"

namespace engine {

Quat Quat::Euler(float pitch, float yaw, float roll) {
  // q = qy * qx * qz: roll first, then pitch, then yaw.
  float hx = pitch * kDeg2Rad * 0.5f, hy = yaw * kDeg2Rad * 0.5f, hz = roll * kDeg2Rad * 0.5f;
  Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  return (qy * qx * qz).Normalized();
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 a = axis.Normalized();
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.SqrLength() < 1e-12f) return Identity();
  Vec3 r = Cross(up, f);
  if (r.SqrLength() < 1e-12f) {
    // Looking straight up or down: any right vector perpendicular to f will do.
    r = Cross(Vec3::Forward(), f);
    // Reached when up and forward both lie along z, so both cross products vanish.
    if (r.SqrLength() < 1e-12f) r = Vec3::Right();
  }
  r = r.Normalized();
  Vec3 u = Cross(f, r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch solves first for a component that is not small, as s is four times its size and
  // divides the others. Facing (0, 0, -1) gives a diagonal of -1, 1, -1: the m11 branch has s = 4
  // and y = 1, a half turn about y.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

static float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinPitch = 2 * (w * x - y * z);
  sinPitch = Clamp(sinPitch, -1.0f, 1.0f);
  float pitch, yaw, roll;
  if (std::fabs(sinPitch) > 0.99999f) {
    // Gimbal lock: fold roll into yaw.
    pitch = std::asin(sinPitch);
    // At pitch 90 only yaw minus roll is fixed, so (90, 30, 10) reads back as about (90, 20, 0).
    yaw = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    roll = 0;
  } else {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    roll = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  }
  return {Wrap360(pitch * kRad2Deg), Wrap360(yaw * kRad2Deg), Wrap360(roll * kRad2Deg)};
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-12f) return Identity();
  return {x / l, y / l, z / l, w / l};
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
  Vec3 q{x, y, z};
  Vec3 t = Cross(q, v) * 2.0f;
  // Short form of q * v * inverse(q), valid only for a unit quaternion.
  return v + t * w + Cross(q, t);
}

float Angle(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  Vec3 d = target - current;
  float len = d.Length();
  // The second test prevents a division by zero when maxDistance is negative.
  if (len <= maxDistance || len < 1e-9f) return target;
  return current + d / len * maxDistance;
}

float Angle(Vec2 from, Vec2 to) {
  float denom = from.Length() * to.Length();
  if (denom < 1e-15f) return 0;
  float c = Clamp((from.x * to.x + from.y * to.y) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

float Angle(Vec3 from, Vec3 to) {
  float denom = from.Length() * to.Length();
  if (denom < 1e-15f) return 0;
  return std::acos(Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

}  // namespace engine
