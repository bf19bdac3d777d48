/*
 * Builds the picture for a playing replay on top of the ordinary scene frame. BuildReplayFrame has
 * BuildSceneFrame draw the stadium without the recorded objects, swaps in the director's camera,
 * and then adds figures, ball and tracking marks as they were at the playhead. The recorder
 * supplies poses and positions by time, and the tracker supplies what is known of the last
 * delivery. AskForReplays must have run before a delivery is recorded for the poses' flags to be
 * in it.
 */
#include "app/platform/replay_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/platform/figure_from_object.h"
#include "app/platform/mesh_names.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/scene.h"
#include "presentation/ball_tracker.h"
#include "presentation/replay_director.h"
#include "presentation/replay_recorder.h"

namespace app {

using engine::Color;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr Color kPathColor{1.0f, 0.45f, 0.1f, 1};
constexpr Color kPitchColor{1.0f, 0.9f, 0.2f, 1};
constexpr Color kContactColor{1, 1, 1, 1};
constexpr Color kOnToStumps{0.95f, 0.15f, 0.15f, 1};
constexpr Color kMissingStumps{0.2f, 0.85f, 0.35f, 1};
constexpr Color kProjectionColor{0.35f, 0.6f, 1.0f, 0.75f};
constexpr float kPathRadius = 0.04f, kPitchRadius = 0.25f, kMarkRadius = 0.09f;
// Seconds of recording between two points of the drawn path.
constexpr float kPathStep = 1.0f / 30.0f;

// The rotation that turns +y on to `dir` (a unit vector).
Quat UpTo(Vec3 dir) {
  Vec3 up = Vec3::Up();
  float d = engine::Dot(up, dir);
  // The general case below builds the quaternion from the cross product and 1 + dot, which both
  // shrink to nothing when dir points straight down. A half turn about x stands in there.
  if (d < -0.9999f) return Quat::AngleAxis(180, {1, 0, 0});
  Vec3 c = engine::Cross(up, dir);
  return Quat{c.x, c.y, c.z, 1 + d}.Normalized();
}

gfx::Material Glow(Color c) {
  gfx::Material m;
  m.color = c;
  m.unlit = true;
  return m;
}

void Tube(const DrawResources& res, Vec3 a, Vec3 b, float radius, Color c,
          std::vector<gfx::DrawItem>& out) {
  Vec3 d = b - a;
  float length = d.Length();
  // Two equal points have no direction, and 1 / length below would divide by zero.
  if (length < 1e-4f) return;
  gfx::DrawItem item;
  item.mesh = res.shape(gfx::MeshKind::kCylinder);
  // The cylinder mesh is one unit across and tall and is placed by its middle, so it goes at the
  // midpoint with the diameter and the length as its scale.
  item.model = gfx::Trs((a + b) * 0.5f, UpTo(d * (1 / length)), {2 * radius, length, 2 * radius});
  item.material = Glow(c);
  out.push_back(item);
}

void Mark(const DrawResources& res, gfx::MeshKind mesh, Vec3 at, Vec3 size, Color c,
          std::vector<gfx::DrawItem>& out) {
  gfx::DrawItem item;
  item.mesh = res.shape(mesh);
  item.model = gfx::Trs(at, Quat::Identity(), size);
  item.material = Glow(c);
  out.push_back(item);
}

// The recorded path up to `until`, with what is known about the delivery as
// the playhead reaches it.
void AppendTracking(const ReplayRecorder& rec, const DeliveryTrack& t, float until,
                    const DrawResources& res, std::vector<gfx::DrawItem>& out) {
  // Without a contact time the path runs to the last recorded frame, so the recording must not be
  // empty; BuildReplayFrame has checked that.
  float contact = t.contactAt ? *t.contactAt : rec.FrameTime(rec.frameCount() - 1);
  float end = std::min(until, contact);
  Vec3 last = RecordedBallAt(rec, 0);
  // The loop goes up to one step past the end and clamps the time, so the last piece stops exactly
  // there. With end at 0.05 the points are at 0.033 and 0.05.
  for (float s = kPathStep; s < end + kPathStep; s += kPathStep) {
    Vec3 p = RecordedBallAt(rec, std::min(s, end));
    Tube(res, last, p, kPathRadius, kPathColor, out);
    last = p;
  }
  // The pitch shows once the ball has come past it.
  if (t.pitch && last.z >= t.pitch->z - 0.05f) {
    // Lifted 0.01 so that the disc does not fight with the ground's surface.
    Mark(res, gfx::MeshKind::kDisc, {t.pitch->x, 0.01f, t.pitch->z},
         {2 * kPitchRadius, 1, 2 * kPitchRadius}, kPitchColor, out);
  }
  // The contact mark and the projected line wait until the playhead reaches the contact.
  if (until < contact) return;
  // The bat takes precedence over the stumps; with neither known no mark is drawn.
  if (const auto& at = t.bat ? t.bat : t.stumps) {
    Mark(res, gfx::MeshKind::kSphere, *at, Vec3::One() * (2 * kMarkRadius), kContactColor, out);
  }
  if (!t.bat && t.projected) {
    // A ball that did not pitch has its line drawn from the release point.
    Vec3 from = t.pitch ? *t.pitch : t.release;
    Tube(res, from, *t.projected, kPathRadius * 0.7f, kProjectionColor, out);
    Mark(res, gfx::MeshKind::kSphere, *t.projected, Vec3::One() * (2 * kMarkRadius),
         t.wouldHitStumps ? kOnToStumps : kMissingStumps, out);
  }
}

void AppendRecordedFigures(const ReplayRecorder& rec, float t, const DrawResources& res,
                           SceneFrame& out) {
  for (size_t i = 0; i < rec.figures.size(); ++i) {
    // The index i also selects the figure's track in the recording, so missing or hidden figures
    // are skipped in place.
    const engine::GameObject* o = rec.figures[i];
    const auto* r = o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!r || !r->enabled || !o->activeInHierarchy()) continue;
    MeshSpec mesh = ParseMeshName(r->mesh);
    if (mesh.kind != MeshSpecKind::kFigure) continue;
    // Whatever the recording does not hold comes from the live object; place, state and flags are
    // then overwritten.
    gfx::FigureInput f = FigureFromObject(*o, *r, mesh.role, res.poses->flagNames);
    const RecordedFigure s = RecordedFigureAt(rec, int(i), t);
    const RecordedPose& pose = rec.Pose(int(i), s.pose);
    f.position = s.position;
    f.rotation = s.rotation;
    f.state = pose.state;
    f.stateTime = s.stateTime;
    f.flags = pose.flags;
    gfx::AppendFigure(f, *res.poses, res.figures, out.frame.items);
    // The same shadow radius and strength as BuildSceneFrame gives a live figure.
    if (r->castShadows) out.frame.shadows.push_back({f.position, 0.55f, 0.45f});
    ++out.figures;
  }
}

}  // namespace

void AskForReplays(const gfx::PoseLibrary& poses) {
  ReplayRecorder::Want(poses.flagNames);
}

bool BuildReplayFrame(engine::Scene& scene, const DrawResources& res, float time, SceneFrame* out) {
  const ReplayDirector* director = scene.FindObjectOfType<ReplayDirector>();
  if (!director || !director->playing()) return false;
  const ReplayRecorder* rec = director->recorder();
  const BallTracker* tracker = director->tracker();
  // All checks come before the first write to out, so a false return leaves it as it was.
  if (!rec || !tracker || !tracker->last() || rec->frameCount() < 2) return false;

  // Leaving these out also drops the trail on the live ball, if it has one.
  std::vector<const engine::GameObject*> leaveOut(rec->figures.begin(), rec->figures.end());
  if (rec->ball) leaveOut.push_back(rec->ball);
  *out = BuildSceneFrame(scene, res, time, leaveOut);
  out->hasCamera = true;
  // The match's own interface waits under the replay's.
  if (director->overlay) {
    const engine::Transform* root = &director->overlay->transform();
    while (root->parent()) root = root->parent();
    out->onlyCanvas = &root->gameObject();
  }
  ReplayCamera cam = director->camera();
  // Only position, rotation and field of view are replaced; the clip distances stay as
  // BuildSceneFrame set them.
  out->frame.camera.position = cam.position;
  out->frame.camera.rotation = cam.rotation;
  out->frame.camera.fovYDegrees = cam.fieldOfView;

  float t = director->playhead();
  int frame = RecordedFrameAt(*rec, t);
  AppendRecordedFigures(*rec, t, res, *out);
  if (rec->ball && rec->BallShownAt(frame)) {
    Vec3 at = RecordedBallAt(*rec, t);
    const auto* mesh = rec->ball->GetComponent<engine::MeshRenderer>();
    gfx::DrawItem ball;
    ball.mesh = res.shape(gfx::MeshKind::kSphere);
    ball.model = gfx::Trs(at, Quat::Identity(), rec->ball->transform().lossyScale());
    ball.material = ToGfxMaterial(mesh ? mesh->FirstMaterial() : nullptr, res);
    out->frame.items.push_back(ball);
    // The shadow fades with height and is gone at 8: at a height of 2 fade is 0.75 and the
    // strength 0.375.
    float fade = 1 - engine::Clamp01(at.y / 8);
    out->frame.shadows.push_back({{at.x, 0, at.z}, 0.05f, 0.5f * fade});
  }
  AppendTracking(*rec, *tracker->last(), t, res, out->frame.items);
  return true;
}

}  // namespace app
