/*
 * Turns a cricketer's role, state and flags into world-space draw items. AppendFigure looks up a
 * pose, solves it into joints in figure space, and hangs scaled shared meshes on those joints
 * through a PartWriter, which applies the figure's own placement to each part. The role decides
 * clothing and protection, while the solved skeleton says whether a bat or a raised finger is
 * drawn. Items are only appended, so many figures can share one output vector.
 */
#include "app/window/figure.h"

#include "app/window/renderer.h"
#include "app/window/skeleton.h"

namespace gfx {

using engine::Color;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr Color kShoe{0.15f, 0.15f, 0.17f};
constexpr Color kWillow{0.92f, 0.82f, 0.58f};
constexpr Color kHelmet{0.10f, 0.14f, 0.30f};
constexpr Color kGrille{0.55f, 0.57f, 0.60f};
constexpr Color kHat{0.96f, 0.94f, 0.86f};

bool HoldsBat(FigureRole r) {
  return r == FigureRole::kStriker || r == FigureRole::kNonStriker;
}
bool WearsPads(FigureRole r) {
  return HoldsBat(r) || r == FigureRole::kKeeper;
}

// Collects parts in figure space and places them in the world.
struct PartWriter {
  // Both members are references, so a writer must not outlive the matrix and the vector it was
  // built on.
  const Mat4& toWorld;
  std::vector<DrawItem>& out;

  void Add(MeshId mesh, Vec3 pos, Quat rot, Vec3 size, Color color) {
    DrawItem d;
    d.mesh = mesh;
    d.model = toWorld * Trs(pos, rot, size);
    d.material.color = color;
    out.push_back(d);
  }
  // A capsule limb from a to b.
  void Limb(MeshId capsule, Vec3 a, Vec3 b, float radius, Color color) {
    Vec3 d = b - a;
    // The size suits a capsule mesh two units tall and one wide, with the ends reaching one radius
    // past a and b. A 0.3 m limb of radius 0.05 gets {0.1, 0.2, 0.1}, which is 0.4 m from end to
    // end.
    Add(capsule, (a + b) * 0.5f, RotationFromUp(d),
        {2 * radius, (d.Length() + 2 * radius) / 2, 2 * radius}, color);
  }
};

void AppendHeadwear(PartWriter& w, const FigureMeshes& m, FigureRole role, const Skeleton& s,
                    const KitColors& kit) {
  // Offsets are turned by the head's rotation before they are added, so headwear stays in place
  // when the head tilts. The keeper falls through to the cap in the last branch.
  const Quat& r = s.headRotation;
  if (HoldsBat(role)) {
    w.Add(m.sphere, s.head + r * Vec3{0, 0.03f, -0.01f}, r, {0.25f, 0.24f, 0.26f}, kHelmet);
    w.Add(m.box, s.head + r * Vec3{0, -0.03f, 0.12f}, r, {0.18f, 0.1f, 0.02f}, kGrille);
  } else if (role == FigureRole::kUmpire) {
    w.Add(m.cylinder, s.head + r * Vec3{0, 0.07f, 0}, r, {0.36f, 0.015f, 0.36f}, kHat);
    w.Add(m.cylinder, s.head + r * Vec3{0, 0.11f, 0}, r, {0.21f, 0.09f, 0.21f}, kHat);
  } else {
    w.Add(m.sphere, s.head + r * Vec3{0, 0.04f, -0.005f}, r, {0.23f, 0.17f, 0.235f}, kit.primary);
    w.Add(m.box, s.head + r * Vec3{0, 0.055f, 0.12f}, r * Quat::Euler(-10, 0, 0),
          {0.18f, 0.015f, 0.11f}, kit.primary);
  }
}

}  // namespace

FigureMeshes StandardFigureMeshes(const Renderer& r) {
  // The order must follow the fields of FigureMeshes. All four are plain MeshIds, so a swap would
  // still compile.
  return {r.Mesh(MeshKind::kSphere), r.Mesh(MeshKind::kCapsule), r.Mesh(MeshKind::kBox),
          r.Mesh(MeshKind::kCylinder)};
}

void AppendFigure(const FigureInput& in, const PoseLibrary& poses, const FigureMeshes& m,
                  std::vector<DrawItem>& out) {
  const Pose pose = PoseFor(poses, in.role, in.state, in.stateTime, in.flags);
  const Skeleton s = SolveSkeleton(pose, HoldsBat(in.role));
  const Mat4 toWorld = Trs(in.position, in.rotation, {1, 1, 1});
  PartWriter w{toWorld, out};
  const KitColors& kit = in.kit;
  const bool gloves = HoldsBat(in.role) || in.role == FigureRole::kKeeper;
  const float gloveSize = in.role == FigureRole::kKeeper ? 0.15f : gloves ? 0.11f : 0.09f;

  // The offset runs along the torso's own axis, so the chest leans about the pelvis.
  w.Add(m.capsule, s.pelvis + s.torsoRotation * Vec3{0, 0.31f, 0}, s.torsoRotation,
        {0.36f, 0.29f, 0.22f}, kit.primary);
  w.Add(m.sphere, s.pelvis + s.pelvisRotation * Vec3{0, 0.02f, 0}, s.pelvisRotation,
        {0.33f, 0.24f, 0.23f}, kit.secondary);
  w.Add(m.sphere, s.head, s.headRotation, {0.21f, 0.24f, 0.22f}, kit.skin);
  AppendHeadwear(w, m, in.role, s, kit);

  for (int i = 0; i < 2; ++i) {
    w.Limb(m.capsule, s.shoulder[i], s.elbow[i], 0.05f, kit.primary);
    Color forearm = in.role == FigureRole::kUmpire ? kit.primary : kit.skin;
    w.Limb(m.capsule, s.elbow[i], s.hand[i], 0.04f, forearm);
    w.Add(m.sphere, s.hand[i], s.torsoRotation, Vec3::One() * gloveSize,
          gloves ? kit.protective : kit.skin);
    w.Limb(m.capsule, s.hip[i], s.knee[i], 0.07f, kit.secondary);
    w.Limb(m.capsule, s.knee[i], s.ankle[i], 0.055f, kit.secondary);
    if (WearsPads(in.role)) {
      // The shin vector points down the leg, so +y in the pad's frame moves it towards the ankle
      // and +z moves it in front. For a 0.4 m shin the box is 0.52 m long, from 3 cm above the
      // knee to 9 cm past the ankle.
      Vec3 shin = s.ankle[i] - s.knee[i];
      Quat r = RotationUpForward(shin, s.pelvisRotation * Vec3::Forward());
      w.Add(m.box, (s.knee[i] + s.ankle[i]) * 0.5f + r * Vec3{0, 0.03f, 0.03f}, r,
            {0.15f, shin.Length() + 0.12f, 0.1f}, kit.protective);
    }
    w.Add(m.box, s.ankle[i] + s.footRotation[i] * Vec3{0, -0.05f, 0.05f}, s.footRotation[i],
          {0.1f, 0.08f, 0.26f}, kShoe);
  }
  if (s.hasBat) {
    // The blade's face looks the way the chest's left side does: at the bowler.
    Quat r = RotationUpForward(-s.batDirection, s.torsoRotation * Vec3{-1, 0, 0});
    // The handle fills the first 0.3 m from batTop and the 0.56 m blade is centred 0.28 m further
    // on, so the two meet exactly and the bat ends 0.86 m from its top.
    Vec3 bladeStart = s.batTop + s.batDirection * 0.3f;
    w.Add(m.cylinder, (s.batTop + bladeStart) * 0.5f, r, {0.036f, 0.3f, 0.036f}, kShoe);
    w.Add(m.box, bladeStart + s.batDirection * 0.28f, r, {0.108f, 0.56f, 0.045f}, kWillow);
  }
  if (s.finger) {
    // The finger carries on the line of the forearm.
    Vec3 dir = (s.hand[1] - s.elbow[1]).Normalized();
    w.Limb(m.capsule, s.hand[1], s.hand[1] + dir * 0.09f, 0.013f, kit.skin);
  }
}

}  // namespace gfx
