/*
 * Turns a pose's angles, in degrees, into joint positions by walking outwards from the pelvis,
 * rotating a fixed bone length at each joint. A two-handed bat grip then replaces the hands and
 * elbows already found. The shift to the ground comes last because it needs the final height of
 * the joints.
 */
#include "app/window/skeleton.h"

#include <algorithm>
#include <cmath>

namespace gfx {

using engine::Quat;
using engine::Vec3;
using namespace body;

namespace {

constexpr Vec3 kDown{0, -1, 0};

// Elbow for a shoulder-to-hand chain of lengths a and b, bending towards `pole`.
Vec3 SolveElbow(Vec3 shoulder, Vec3& hand, float a, float b, Vec3 pole) {
  Vec3 to = hand - shoulder;
  // For arms of 0.30 and 0.27 the range is 0.05 to 0.569: above the 0.03 difference of the bones
  // and just short of straight, so a triangle exists and the division below never meets zero.
  float d = engine::Clamp(to.Length(), 0.05f, a + b - 1e-3f);
  Vec3 dir = to.Normalized();
  if (dir.SqrLength() < 0.5f) dir = kDown;
  hand = shoulder + dir * d;  // out of reach: the hand stops at full stretch
  // Law of cosines at the shoulder. With bones of 0.30 and 0.27 and d = 0.4, cosA is about 0.74,
  // putting the elbow 0.22 along the line and 0.20 out from it.
  float cosA = engine::Clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
  // Only the part of the pole at right angles to the arm line can bend the elbow; a pole along
  // that line leaves nothing, hence the fallback.
  Vec3 bend = (pole - dir * engine::Dot(pole, dir)).Normalized();
  if (bend.SqrLength() < 0.5f) bend = engine::Cross(dir, Vec3::Right()).Normalized();
  return shoulder + dir * (a * cosA) + bend * (a * std::sqrt(1 - cosA * cosA));
}

// Rotations and batDirection are unaffected by a translation. A joint position added to Skeleton
// must be listed here too, or it stays behind.
void Shift(Skeleton& s, Vec3 by) {
  for (Vec3* p : {&s.pelvis, &s.neck, &s.head, &s.batTop}) *p += by;
  for (int i = 0; i < 2; ++i) {
    for (Vec3* p : {&s.shoulder[i], &s.elbow[i], &s.hand[i], &s.hip[i], &s.knee[i], &s.ankle[i]})
      *p += by;
  }
}

}  // namespace

Quat RotationFromUp(Vec3 direction) {
  Vec3 d = direction.Normalized();
  float c = engine::Dot(Vec3::Up(), d);
  // Near both extremes the cross product shrinks towards zero and gives no usable axis. For the
  // half turn, any axis at right angles to up will do.
  if (c > 0.9999f) return Quat::Identity();
  if (c < -0.9999f) return Quat::AngleAxis(180, Vec3::Right());
  return Quat::AngleAxis(std::acos(c) * engine::kRad2Deg, engine::Cross(Vec3::Up(), d));
}

Quat RotationUpForward(Vec3 up, Vec3 forward) {
  Vec3 u = up.Normalized();
  Vec3 f = forward - u * engine::Dot(forward, u);
  if (f.SqrLength() < 1e-8f) return RotationFromUp(u);
  return Quat::LookRotation(f.Normalized(), u);
}

Skeleton SolveSkeleton(const Pose& p, bool holdsBat) {
  Skeleton s;
  const Quat root = Quat::Euler(p[kBodyPitch], p[kBodyYaw], p[kBodyRoll]);
  const Quat torso = root * Quat::Euler(p[kSpineLean], p[kSpineTwist], -p[kSpineSide]);
  s.pelvisRotation = root;
  s.torsoRotation = torso;
  s.pelvis = {0, kHipHeight, 0};
  s.neck = s.pelvis + torso * Vec3{0, kSpine, 0};
  s.headRotation = torso * Quat::Euler(p[kHeadPitch], p[kHeadYaw], 0);
  s.head = s.neck + s.headRotation * Vec3{0, kHeadRadius + 0.04f, 0};

  const Channel flex[2] = {kLShoulderFlex, kRShoulderFlex};
  const Channel abduct[2] = {kLShoulderAbduct, kRShoulderAbduct};
  const Channel swing[2] = {kLShoulderSwing, kRShoulderSwing};
  const Channel elbow[2] = {kLElbow, kRElbow};
  const Channel hipFlex[2] = {kLHipFlex, kRHipFlex};
  const Channel hipAbduct[2] = {kLHipAbduct, kRHipAbduct};
  const Channel knee[2] = {kLKnee, kRKnee};
  Quat forearm[2];
  for (int i = 0; i < 2; ++i) {
    float side = i == 0 ? -1.0f : 1.0f;
    s.shoulder[i] = s.pelvis + torso * Vec3{side * kShoulderHalfWidth, kSpine - kShoulderDrop, 0};
    // side mirrors swing and abduct, so equal values on both arms give a symmetrical pose.
    Quat upper = torso * Quat::Euler(-p[flex[i]], -side * p[swing[i]], side * p[abduct[i]]);
    forearm[i] = upper * Quat::Euler(-p[elbow[i]], 0, 0);
    s.elbow[i] = s.shoulder[i] + upper * Vec3{0, -kUpperArm, 0};
    s.hand[i] = s.elbow[i] + forearm[i] * Vec3{0, -kForearm, 0};

    s.hip[i] = s.pelvis + root * Vec3{side * 0.1f, 0, 0};
    Quat thigh = root * Quat::Euler(-p[hipFlex[i]], 0, side * p[hipAbduct[i]]);
    s.knee[i] = s.hip[i] + thigh * Vec3{0, -kThigh, 0};
    s.ankle[i] = s.knee[i] + thigh * Quat::Euler(p[knee[i]], 0, 0) * Vec3{0, -kShin, 0};
    s.footRotation[i] = root * Quat::Euler(0, side * 8, 0);
  }

  s.hasBat = holdsBat;
  if (holdsBat && p[kGrip] >= 0.5f) {
    // Hands ride an arc in front of the chest; the bat extends the same arc.
    Vec3 axis = Quat::AngleAxis(p[kBatPlane], Vec3::Up()) * Vec3{0, 0, -1};
    Vec3 handDir = torso * (Quat::AngleAxis(p[kBatSwing], axis) * kDown);
    // Both angles start from the torso's down: swing 40 and cock 30 put the bat at 70 degrees.
    Vec3 batDir = torso * (Quat::AngleAxis(p[kBatSwing] + p[kBatCock], axis) * kDown);
    Vec3 pivot = s.pelvis + torso * Vec3{0, 0.42f, 0.2f};
    Vec3 lower = pivot + handDir * 0.38f;
    Vec3 target[2] = {lower - batDir * 0.09f, lower};  // left hand on top
    for (int i = 0; i < 2; ++i) {
      float side = i == 0 ? -1.0f : 1.0f;
      s.hand[i] = target[i];
      s.elbow[i] = SolveElbow(s.shoulder[i], s.hand[i], kUpperArm, kForearm,
                              torso * Vec3{side * 0.8f, -1, -0.4f});
    }
    s.batDirection = batDir;
    s.batTop = target[0] - batDir * 0.06f;
  } else if (holdsBat) {
    s.batDirection = (forearm[1] * Quat::Euler(p[kBatCarry], 0, 0) * kDown).Normalized();
    s.batTop = s.hand[1] - s.batDirection * 0.06f;
  }
  s.finger = p[kFinger] >= 0.5f;

  // Rest the lowest body point on the ground, then lift for jumps and dives.
  float lowest = std::min({s.pelvis.y - 0.12f, s.head.y - kHeadRadius});
  for (int i = 0; i < 2; ++i) {
    lowest = std::min({lowest, s.ankle[i].y - 0.09f, s.knee[i].y - 0.06f, s.hand[i].y - 0.05f,
                       s.elbow[i].y - 0.05f});
  }
  // Standing straight, the ankles are at 0.03 and lowest is -0.06, so the figure rises 0.06. A
  // negative kLift counts as zero.
  Shift(s, {0, -lowest + std::max(p[kLift], 0.0f), 0});
  return s;
}

}  // namespace gfx
