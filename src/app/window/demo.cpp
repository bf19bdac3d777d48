/*
 * Builds a cricket scene that exercises the renderer: ground, posed figures, a ball with its
 * trail, and a scoreboard overlay. CreateDemoScene has to succeed first, because DemoFrame reads
 * the meshes and poses it loads. The functions after it take time and window size as arguments and
 * keep no state of their own here, so animation comes from passing a new time. RenderDemo ties
 * them together, drawing the 3D frame and then the overlay.
 */
#include "app/window/demo.h"

#include <optional>

#include "app/window/pose_library.h"

namespace gfx {

using engine::Color;
using engine::Quat;
using engine::Vec3;

namespace {

// The skin in these kits is a placeholder: DemoFigures overwrites it for each figure.
constexpr KitColors kBatting{{0.12f, 0.22f, 0.58f}, {0.12f, 0.22f, 0.58f}, {}, {}};
constexpr KitColors kFielding{{0.10f, 0.50f, 0.28f}, {0.93f, 0.76f, 0.18f}, {}, {}};
constexpr KitColors kUmpire{{0.62f, 0.76f, 0.95f}, {0.12f, 0.12f, 0.14f}, {}, {}};
constexpr Color kSkins[] = {
    {0.90f, 0.72f, 0.58f}, {0.76f, 0.56f, 0.40f}, {0.55f, 0.38f, 0.26f}, {0.38f, 0.26f, 0.18f}};

// Shared by the striker's own placement and by the fielders, who turn towards this point.
constexpr Vec3 kStriker{0.35f, 0, 19.3f};

struct Placement {
  FigureRole role;
  Vec3 position;
  const char* state;
  const char* flag;  // nullptr for none
  // Added to the scene time, so figures in the same state are out of step and the bowler is
  // already 0.62 into "deliver" at time 0.
  float timeOffset;
};

// Fielders set for a right-hander (off side is -x): slip, gully, point,
// cover, mid-off, mid-on, midwicket, square leg, fine leg.
constexpr Placement kPlacements[] = {
    {FigureRole::kFielder, {-2.6f, 0, 28.5f}, "idle", nullptr, 0.0f},
    {FigureRole::kFielder, {-10, 0, 26}, "idle", nullptr, 0.3f},
    {FigureRole::kFielder, {-22, 0, 19}, "idle", nullptr, 0.6f},
    {FigureRole::kFielder, {-25, 0, 8}, "idle", "run", 0.1f},
    {FigureRole::kFielder, {-10, 0, -8}, "idle", nullptr, 0.9f},
    {FigureRole::kFielder, {11, 0, -9}, "idle", nullptr, 0.4f},
    {FigureRole::kFielder, {26, 0, 9}, "idle", nullptr, 0.7f},
    {FigureRole::kFielder, {21, 0, 22}, "idle", nullptr, 0.2f},
    {FigureRole::kFielder, {14, 0, 46}, "idle", nullptr, 0.5f},
    {FigureRole::kKeeper, {0.2f, 0, 27}, "idle", nullptr, 0},
    {FigureRole::kBowler, {0.7f, 0, 0.9f}, "deliver", nullptr, 0.62f},
    {FigureRole::kStriker, kStriker, "StraightDrive_01", nullptr, 0.18f},
    {FigureRole::kNonStriker, {-1.4f, 0, 1.6f}, "idle", nullptr, 0},
    {FigureRole::kUmpire, {-0.6f, 0, -2.3f}, "idle", nullptr, 0},
    {FigureRole::kUmpire, {29, 0, 19.3f}, "idle", nullptr, 0},
};

// Height is dropped from the direction so that figures turn about the vertical and do not lean.
// The two points must differ in x or z, or no direction is left.
Quat Facing(Vec3 from, Vec3 to) {
  Vec3 d = to - from;
  d.y = 0;
  return Quat::LookRotation(d);
}

}  // namespace

// Returns null at the first step that fails, and the unique_ptr frees what was built so far. A
// font problem reported through fontWarning is kept apart from the error, so it can be shown
// without failing the scene.
std::unique_ptr<DemoScene> CreateDemoScene(std::string* error) {
  auto scene = std::make_unique<DemoScene>();
  if (!scene->renderer.Init(error)) return nullptr;
  if (!scene->ui.Init(error, &scene->fontWarning)) return nullptr;
  scene->ground = CreateGroundAssets(scene->renderer);
  scene->figures = StandardFigureMeshes(scene->renderer);
  std::optional<PoseLibrary> poses =
      LoadPoseLibrary(std::string(OWC_ASSETS_DIR) + "/figures/poses.toml", error);
  if (!poses) return nullptr;
  scene->poses = std::move(*poses);
  return scene;
}

std::vector<Vec3> DemoBallPath(float time) {
  // Released at the bowler's end, pitching short of a length, rising to the bat.
  const Vec3 release{0.45f, 2.2f, 1.2f}, bounce{0.2f, 0.036f, 14.5f}, atBat{0.12f, 0.75f, 17.2f};
  const int n = 24;
  // At time 0 the path covers 85 percent of the delivery, and from 1.5 on it covers all of it. The
  // last point is the ball's position, so the ball creeps towards the bat.
  float reach = engine::Clamp01(0.85f + time * 0.1f);
  std::vector<Vec3> path;
  for (int i = 0; i <= n; ++i) {
    // Multiplying by the float reach first keeps i / n from becoming an integer division.
    float t = reach * i / n;
    // The bounce comes at 0.8 of the path. Reach starts at 0.85, so from time 0 on the ball has
    // already pitched.
    const float split = 0.8f;
    Vec3 p;
    if (t < split) {
      float u = t / split;
      p = engine::Lerp(release, bounce, u);
      // Squaring u makes the fall speed up as under gravity: halfway to the bounce the ball has
      // lost a quarter of its drop and is at about 1.66.
      p.y = engine::Lerp(release.y, bounce.y, u * u);
    } else {
      float u = (t - split) / (1 - split);
      p = engine::Lerp(bounce, atBat, u);
      // The rise slows towards the bat: 2u - u * u is 0.75 at u = 0.5, a height of about 0.57, and
      // 1 at the end, which is exactly the bat height.
      p.y = bounce.y + (atBat.y - bounce.y) * (2 * u - u * u);
    }
    path.push_back(p);
  }
  return path;
}

std::vector<FigureInput> DemoFigures(float time) {
  std::vector<FigureInput> out;
  int index = 0;
  for (const Placement& p : kPlacements) {
    FigureInput f;
    f.role = p.role;
    f.state = p.state;
    f.stateTime = time + p.timeOffset;
    if (p.flag) f.flags.push_back(p.flag);
    f.position = p.position;
    switch (p.role) {
      case FigureRole::kStriker:
      case FigureRole::kKeeper:
        // The target has the same x at z = 0, so both look straight down the pitch towards the
        // bowler's end.
        f.rotation = Facing(p.position, {p.position.x, 0, 0});
        break;
      case FigureRole::kBowler:
      case FigureRole::kNonStriker:
      case FigureRole::kUmpire:
        f.rotation = Facing(p.position, {p.position.x, 0, p.position.z + 1});
        // Catches the square-leg umpire at x = 29, who looks across at the pitch; the others in
        // this case stand at x below 5.
        if (p.position.x > 5) f.rotation = Facing(p.position, {0, 0, p.position.z});
        break;
      default:
        f.rotation = Facing(p.position, kStriker);
        break;
    }
    bool batting = p.role == FigureRole::kStriker || p.role == FigureRole::kNonStriker;
    f.kit = p.role == FigureRole::kUmpire ? kUmpire : batting ? kBatting : kFielding;
    // Skins go round in placement order, so the first and fifth figures match. The 4 must equal
    // the length of kSkins.
    f.kit.skin = kSkins[index++ % 4];
    out.push_back(f);
  }
  return out;
}

Frame DemoFrame(const DemoScene& scene, float time) {
  Frame frame;
  frame.camera.position = {0, 5.5f, -15};
  frame.camera.rotation = Quat::LookRotation(Vec3{0, 0.8f, 18} - frame.camera.position);
  frame.camera.fovYDegrees = 50;
  AppendGround(scene.ground, time, frame.items);
  for (const FigureInput& f : DemoFigures(time)) {
    AppendFigure(f, scene.poses, scene.figures, frame.items);
    frame.shadows.push_back({f.position, 0.55f, 0.45f});
  }
  std::vector<Vec3> path = DemoBallPath(time);
  // Copied out before the path is moved into the trail below.
  Vec3 ball = path.back();
  DrawItem b;
  b.mesh = scene.renderer.Mesh(MeshKind::kSphere);
  b.model = Trs(ball, {}, Vec3::One() * 0.072f);
  b.material.color = {0.75f, 0.08f, 0.08f};
  frame.items.push_back(b);
  // The shadow takes the ball's x and z but stays at height 0.
  frame.shadows.push_back({{ball.x, 0, ball.z}, 0.12f, 0.5f});
  // Wider than the ball so the streak reads at broadcast distance.
  frame.trails.push_back({std::move(path), 0.22f, {1.0f, 0.97f, 0.8f, 0.9f}});
  return frame;
}

std::vector<UiPrimitive> DemoUi(float w, float h) {
  // A 1080-high window gives 1.5, so the 340-wide score panel becomes 510. Width does not affect
  // the scale; it just places what is centred or anchored right.
  const float s = h / 720.0f;  // laid out at 720p, scaled to the window
  const Color panel{0.05f, 0.08f, 0.16f, 0.82f}, white{1, 1, 1, 1}, gold{1.0f, 0.82f, 0.2f, 1};
  std::vector<UiPrimitive> ui;
  ui.push_back(UiRect{24 * s, 24 * s, 340 * s, 120 * s, panel, 18 * s});
  ui.push_back(UiText{44 * s, 34 * s, "AUS 142/3", 52 * s, white});
  ui.push_back(UiText{44 * s, 96 * s, "Over 17.4   Target 180", 28 * s, gold});
  // Pause button, top right.
  ui.push_back(UiRect{w - 116 * s, 24 * s, 92 * s, 92 * s, panel, 46 * s});
  ui.push_back(UiText{w - 70 * s, 70 * s, "II", 44 * s, white, TextAlign::kCenter, true});
  // Power meter: a track and its fill.
  ui.push_back(UiRect{w / 2 - 260 * s, h - 70 * s, 520 * s, 34 * s, panel, 17 * s});
  // The fill sits 6 inside the track on each side, and its radius is 6 less as well (17 to 11), so
  // the rounded ends run parallel.
  ui.push_back(UiImage{w / 2 - 254 * s,
                       h - 64 * s,
                       508 * s,
                       22 * s,
                       0,
                       {0.2f, 0.85f, 0.35f, 1},
                       0.65f,
                       {0, 0},
                       {1, 1},
                       11 * s});
  ui.push_back(UiText{w / 2, h - 112 * s, "TIMING", 30 * s, white, TextAlign::kCenter});
  // Thumb-sized shot buttons, bottom corners.
  ui.push_back(UiRect{24 * s, h - 184 * s, 200 * s, 150 * s, {0.85f, 0.2f, 0.2f, 0.9f}, 28 * s});
  // The label point is the button's centre: 24 + 200 / 2 = 124 across, and 184 - 150 / 2 = 109 up
  // from the bottom.
  ui.push_back(UiText{124 * s, h - 109 * s, "DEFEND", 36 * s, white, TextAlign::kCenter, true});
  ui.push_back(
      UiRect{w - 224 * s, h - 184 * s, 200 * s, 150 * s, {0.15f, 0.55f, 0.25f, 0.9f}, 28 * s});
  ui.push_back(UiText{w - 124 * s, h - 109 * s, "HIT", 44 * s, white, TextAlign::kCenter, true});
  return ui;
}

RenderStats RenderDemo(DemoScene& scene, const DemoOptions& o, int width, int height) {
  Frame frame = DemoFrame(scene, o.time);
  // The ball itself stays, being a separate item in the frame.
  if (!o.trails) frame.trails.clear();
  RenderStats stats = scene.renderer.Render(frame, width, height);
  if (o.ui) {
    // Drawn after the scene so that it lies on top, with its counts added to the same stats.
    stats += scene.ui.Render(DemoUi(float(width), float(height)), scene.renderer, float(width),
                             float(height));
  }
  return stats;
}

}  // namespace gfx
