// The scene as renderer items: what each kind of MeshRenderer becomes, what
// is left out, trails, shadows, the camera and the ground's stumps.
#include <gtest/gtest.h>

#include <cmath>

#include "app/platform/asset_list.h"
#include "app/platform/figure_from_object.h"
#include "app/platform/mesh_names.h"
#include "app/platform/scene_frame.h"
#include "app_fixture.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/scene.h"

namespace app::testing {
namespace {

using engine::Vec3;
using gfx::MeshKind;

// The shape column counts for shape rows and the role column for figure rows; elsewhere they are
// filler and go unchecked. `Box` and `figure:nonstriker` show that letter case does not matter,
// while a bare `figure` or a role outside the enum comes back as unknown.
TEST(MeshNamesTest, NamesPickShapesGroundAndFigureRoles) {
  const struct {
    const char* name;
    MeshSpecKind kind;
    MeshKind shape;
    gfx::FigureRole role;
  } cases[] = {
      {"sphere", MeshSpecKind::kShape, MeshKind::kSphere, gfx::FigureRole::kFielder},
      {"Box", MeshSpecKind::kShape, MeshKind::kBox, gfx::FigureRole::kFielder},
      {"disc", MeshSpecKind::kShape, MeshKind::kDisc, gfx::FigureRole::kFielder},
      {"ground", MeshSpecKind::kGround, MeshKind::kBox, gfx::FigureRole::kFielder},
      {"figure", MeshSpecKind::kUnknown, MeshKind::kBox, gfx::FigureRole::kFielder},
      {"figure:Keeper", MeshSpecKind::kFigure, MeshKind::kBox, gfx::FigureRole::kKeeper},
      {"figure:nonstriker", MeshSpecKind::kFigure, MeshKind::kBox, gfx::FigureRole::kNonStriker},
      {"figure:Umpire", MeshSpecKind::kFigure, MeshKind::kBox, gfx::FigureRole::kUmpire},
      {"figure:Captain", MeshSpecKind::kUnknown, MeshKind::kBox, gfx::FigureRole::kFielder},
      {"teapot", MeshSpecKind::kUnknown, MeshKind::kBox, gfx::FigureRole::kFielder},
  };
  for (const auto& c : cases) {
    MeshSpec s = ParseMeshName(c.name);
    EXPECT_EQ(s.kind, c.kind) << c.name;
    // Shape and role are compared just for the kind that uses them, so what the parser leaves in
    // the other field is not pinned down.
    if (c.kind == MeshSpecKind::kShape) {
      EXPECT_EQ(s.shape, c.shape) << c.name;
    }
    if (c.kind == MeshSpecKind::kFigure) {
      EXPECT_EQ(s.role, c.role) << c.name;
    }
  }
  // Walks the roles as integers from 0 up to `kCount`, so a role added before `kCount` is tested
  // without touching this loop and fails here if its name does not read back. It relies on the
  // enumerators being contiguous.
  for (int r = 0; r < int(gfx::FigureRole::kCount); ++r) {
    gfx::FigureRole back;
    // An assert rather than an expect, because `back` has no initial value and must not be read
    // when the lookup fails.
    ASSERT_TRUE(FigureRoleFromName(FigureRoleName(gfx::FigureRole(r)), &back));
    EXPECT_EQ(back, gfx::FigureRole(r));
  }
}

// A figure's role is the scene's to say; a name the window cannot draw is
// refused when the scene loads, not guessed at or skipped when drawn.
TEST(MeshNamesTest, TheWindowRefusesAMeshItCannotDrawAtLoad) {
  const struct {
    const char* mesh;
    bool loads;
  } cases[] = {
      {"figure:Keeper", true}, {"figure:nonstriker", true}, {"Box", true},     {"ground", true},
      {"figure", false},       {"figure:Captain", false},   {"teapot", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mesh);
    // A fresh runtime for each name, so a refused load leaves nothing behind for the next case.
    engine::Runtime rt;
    // The known names have to be in place before the scene is built, since the build is where a
    // mesh name is accepted or refused.
    rt.assetNames() = PlatformAssetNames();
    const std::string text =
        std::string("[[object]]\nname = \"Keeper\"\n  [object.MeshRenderer]\n  mesh = \"") +
        c.mesh + "\"\n";
    engine::LoadResult r =
        engine::BuildSceneFromText(rt.scene(), text, "roles.toml", rt.registry());
    EXPECT_EQ(bool(r), c.loads) << r.error;
    if (!c.loads) {
      // The error must quote the refused name exactly as the scene wrote it and go on to list the
      // known ones, starting with `sphere`.
      EXPECT_NE(r.error.find(std::string("no mesh named '") + c.mesh + "' (known: sphere"),
                std::string::npos)
          << r.error;
      // Figure names are listed in full, prefix and role together, so the message shows what could
      // be typed instead.
      EXPECT_NE(r.error.find("figure:Umpire"), std::string::npos) << r.error;
    }
  }
}

// Fixture for tests that turn a live scene into a frame and look for items by mesh id. The
// counting helpers depend on the fake resources handing out different ids for plain shapes, figure
// parts and ground pieces; if two groups shared an id, a ball could not be told from a figure's
// sphere.
class SceneFrameTest : public SceneTest {
 protected:
  // Reads the scene afresh on each call, so a test can build, change objects and build again to
  // compare the two frames.
  SceneFrame Build() { return BuildSceneFrame(rt.scene(), fake.resources, 0); }
  static int Count(const SceneFrame& f, gfx::MeshId mesh) {
    return int(std::count_if(f.frame.items.begin(), f.frame.items.end(),
                             [&](const gfx::DrawItem& d) { return d.mesh == mesh; }));
  }
  int CountShape(const SceneFrame& f, MeshKind k) { return Count(f, fake.resources.shape(k)); }
  // Items drawn with the figure parts' meshes.
  int FigureParts(const SceneFrame& f) {
    const auto& m = fake.resources.figures;
    return Count(f, m.sphere) + Count(f, m.capsule) + Count(f, m.box) + Count(f, m.cylinder);
  }
  // Adds up the ground's own six meshes. Stumps that belong to the scene use the plain cylinder
  // shape instead and are not counted here.
  int GroundItems(const SceneFrame& f) {
    const auto& g = fake.resources.Ground();
    return Count(f, g.field) + Count(f, g.rope) + Count(f, g.plane) + Count(f, g.quad) +
           Count(f, g.box) + Count(f, g.cylinder);
  }
  FakeResources fake;
};

TEST_F(SceneFrameTest, NetsSceneBecomesGroundFiguresBallStumpsAndCamera) {
  ASSERT_TRUE(LoadNets());
  // The trail needs some frames of history; the check for at least two points below depends on
  // this run.
  rt.RunFrames(10);
  SceneFrame f = Build();

  ASSERT_TRUE(f.hasCamera);
  EXPECT_EQ(f.frame.camera.position, (Vec3{0, 5.5f, -15}));
  EXPECT_FLOAT_EQ(f.frame.camera.fovYDegrees, 50);
  EXPECT_TRUE(f.ground);

  // The scene has its own striker's stumps, so the ground leaves its own out there.
  std::vector<gfx::DrawItem> ground;
  // The expected number comes from the ground generator itself, with the striker's stumps switched
  // off, so adding or removing a ground piece does not break this test. Just the count is
  // compared, not where the pieces lie.
  gfx::AppendGround(fake.resources.Ground(), 0, ground, {.strikerStumps = false});
  EXPECT_EQ(GroundItems(f), int(ground.size()));
  // These are the scene's three stumps, drawn with the plain cylinder shape rather than the
  // ground's cylinder mesh.
  EXPECT_EQ(CountShape(f, MeshKind::kCylinder), 3);

  // Four shown figures; the twelfth man is off the field.
  EXPECT_EQ(f.figures, 4);
  // A loose lower bound: more than 40 parts for four figures, so the body model can change in
  // detail without failing here.
  EXPECT_GT(FigureParts(f), 4 * 10);

  // Must stop the test on failure, because the search below dereferences its result without
  // checking it.
  ASSERT_EQ(CountShape(f, MeshKind::kSphere), 1);
  const gfx::DrawItem& ball =
      *std::find_if(f.frame.items.begin(), f.frame.items.end(),
                    [&](auto& d) { return d.mesh == fake.resources.shape(MeshKind::kSphere); });
  Vec3 ballAt = Object("Ball").transform().position();
  EXPECT_EQ(gfx::TransformPoint(ball.model, {}), ballAt);
  // The sphere mesh is one unit across, so the length of the transformed x axis is the ball's
  // diameter, 0.072, not its radius.
  EXPECT_NEAR(gfx::TransformVector(ball.model, {1, 0, 0}).Length(), 0.072f, 1e-5f);
  EXPECT_NE(ball.material.texture, 0u);  // "ball" is a painted texture

  ASSERT_EQ(f.frame.trails.size(), 1u);
  const gfx::Trail& trail = f.frame.trails[0];
  EXPECT_GE(trail.points.size(), 2u);
  // Compared exactly: the newest trail point is last and sits where the ball is now, so the streak
  // does not lag behind it.
  EXPECT_EQ(trail.points.back(), ballAt);
  EXPECT_FLOAT_EQ(trail.width, 0.2f);
  EXPECT_FLOAT_EQ(trail.color.a, 0.9f);

  // One shadow per figure and one for the ball, all on the ground.
  ASSERT_EQ(f.frame.shadows.size(), 5u);
  for (const gfx::BlobShadow& s : f.frame.shadows) EXPECT_EQ(s.position.y, 0);
  EXPECT_TRUE(fake.warnings.empty());
}

TEST_F(SceneFrameTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
  ASSERT_TRUE(LoadNets());
  rt.RunFrames(5);
  SceneFrame before = Build();
  // Three ways of hiding are mixed on purpose: a whole object, a single renderer on an object that
  // stays active, and a parent whose three cylinders go with it.
  Object("Ball").SetActive(false);
  Object("Slip").GetComponent<engine::MeshRenderer>()->enabled = false;
  Object("Stumps").SetActive(false);
  SceneFrame after = Build();
  EXPECT_EQ(CountShape(after, MeshKind::kSphere), 0);
  EXPECT_TRUE(after.frame.trails.empty());
  EXPECT_EQ(after.figures, before.figures - 1);
  // Two shadows go, the ball's and the slip fielder's; the stumps had none to lose.
  EXPECT_EQ(after.frame.shadows.size(), before.frame.shadows.size() - 2);
  // Without the scene's stumps the ground's own stand at the striker's end again.
  EXPECT_EQ(CountShape(after, MeshKind::kCylinder), 0);
  // The ground's set for one end adds five items, which `Build` had left out while the scene's
  // stumps were showing.
  EXPECT_EQ(GroundItems(after), GroundItems(before) + 5);
}

// Decides whether a screenshot is worth multisampling.
TEST_F(SceneFrameTest, GeometryNeedsACameraAndAnEnabledMeshOrTrail) {
  ASSERT_TRUE(LoadText(R"(
[[object]]
name = "Eye"
Camera = { fieldOfView = 60 }

[[object]]
name = "Box"
  [object.MeshRenderer]
  mesh = "box"

[[object]]
name = "Streak"
  [object.TrailRenderer]
)"));
  auto* box = Object("Box").GetComponent<engine::MeshRenderer>();
  auto* streak = Object("Streak").GetComponent<engine::TrailRenderer>();
  auto* eye = Object("Eye").GetComponent<engine::Camera>();
  const struct {
    bool camera, mesh, trail, geometry;
  } cases[] = {
      {true, false, false, false},  // a menu's camera shows only sky
      {true, true, false, true},
      {true, false, true, true},
      {false, true, true, false},  // nothing 3D is drawn without a camera
  };
  for (const auto& c : cases) {
    // Each row sets all three switches, so the rows do not depend on their order.
    eye->enabled = c.camera;
    box->enabled = c.mesh;
    streak->enabled = c.trail;
    EXPECT_EQ(HasSceneGeometry(rt.scene()), c.geometry)
        << c.camera << " " << c.mesh << " " << c.trail;
  }
}

TEST_F(SceneFrameTest, ShapesTakeTheirTransformAndFirstMaterial) {
  ASSERT_TRUE(LoadText(R"(
[[material]]
name = "Crowd"
color = [1, 1, 1, 0.5]
texture = "crowd"
offset = [0.5, 0.25]
tiling = [0.5, 0.25]

[[material]]
name = "Plain"
color = [0.2, 0.3, 0.4]

[[object]]
name = "Parent"
position = [0, 0, 10]
rotation = [0, 90, 0]
scale = [2, 2, 2]

[[object]]
name = "Board"
parent = "Parent"
position = [1, 0, 0]
scale = [3, 1, 1]
  [object.MeshRenderer]
  mesh = "plane"
  materials = ["Crowd", "Plain"]

[[object]]
name = "Teapot"
  [object.MeshRenderer]
  mesh = "teapot"

[[object]]
name = "Painted"
  [object.MeshRenderer]
  mesh = "box"
  materials = ["Plain"]
  castShadows = false
)"));
  SceneFrame f = Build();
  // Items are still built when the scene has no camera; the flag merely reports its absence.
  EXPECT_FALSE(f.hasCamera);
  // Two of the four objects give items: `Parent` has no renderer and the teapot is skipped. Items
  // keep scene order, so the board comes first and the box second.
  ASSERT_EQ(f.frame.items.size(), 2u);
  const gfx::DrawItem& board = f.frame.items[0];
  EXPECT_EQ(board.mesh, fake.resources.shape(MeshKind::kPlane));
  Vec3 at = gfx::TransformPoint(board.model, {});
  EXPECT_NEAR(at.x, 0, 1e-4f);
  EXPECT_NEAR(at.z, 8, 1e-4f);  // one local metre at scale 2, turned to -z
  // The parent's scale multiplies the board's own: 2 * 3 = 6.
  EXPECT_NEAR(gfx::TransformVector(board.model, {1, 0, 0}).Length(), 6, 1e-4f);
  EXPECT_EQ(board.material.offset, (engine::Vec2{0.5f, 0.25f}));
  EXPECT_EQ(board.material.scale, (engine::Vec2{0.5f, 0.25f}));
  // Alpha 0.5 belongs to `Crowd`, the first material; `Plain` in the second slot would have given
  // 1.
  EXPECT_FLOAT_EQ(board.material.color.a, 0.5f);
  EXPECT_NE(board.material.texture, 0u);
  // A colour written with three numbers gets an alpha of 1.
  EXPECT_EQ(f.frame.items[1].material.color, (engine::Color{0.2f, 0.3f, 0.4f, 1}));
  // Id 0 means no texture.
  EXPECT_EQ(f.frame.items[1].material.texture, 0u);
  EXPECT_TRUE(f.frame.shadows.empty());  // a box casts no blob; a plane neither
  // Here the teapot passed the load and is met when drawing: it costs one warning naming the mesh,
  // and the objects around it are still drawn.
  ASSERT_EQ(fake.warnings.size(), 1u);
  EXPECT_NE(fake.warnings[0].find("teapot"), std::string::npos);
}

TEST_F(SceneFrameTest, CollidersAreDrawnOnlyWhenAsked) {
  ASSERT_TRUE(LoadText(R"(
[[object]]
name = "Bat"
position = [1, 2, 3]
scale = [0.1, 0.5, 0.04]
  [object.Collider]
  shape = "box"
  center = [0, 1, 0]
  [object.RigidBody]
  isKinematic = true

[[object]]
name = "Ball"
position = [0, 1, 0]
  [object.Collider]
  shape = "sphere"
  radius = 0.2

[[object]]
name = "Floor"
  [object.Collider]
  shape = "plane"
)"));
  // With the switch at its default, objects that have colliders but no renderer add nothing to the
  // frame.
  EXPECT_TRUE(Build().frame.items.empty());

  fake.resources.showColliders = true;
  SceneFrame f = Build();
  ASSERT_EQ(f.frame.items.size(), 2u);  // not the plane: that is the ground
  const gfx::DrawItem& bat = f.frame.items[0];
  EXPECT_EQ(bat.mesh, fake.resources.shape(MeshKind::kBox));
  Vec3 at = gfx::TransformPoint(bat.model, {});
  // The centre offset is scaled before it is added: 2 + 0.5 * 1 = 2.5, where an unscaled offset
  // would give 3.
  EXPECT_NEAR(at.y, 2.5f, 1e-4f);  // the centre offset is in the collider's own space
  EXPECT_NEAR(gfx::TransformVector(bat.model, {0, 1, 0}).Length(), 0.5f, 1e-4f);
  // Collider shapes are see-through, so what they enclose stays visible.
  EXPECT_LT(bat.material.color.a, 1);
  const gfx::DrawItem& ball = f.frame.items[1];
  EXPECT_EQ(ball.mesh, fake.resources.shape(MeshKind::kSphere));
  // Radius 0.2 becomes a scale of 0.4, because the sphere mesh has a diameter of 1.
  EXPECT_NEAR(gfx::TransformVector(ball.model, {1, 0, 0}).Length(), 0.4f, 1e-4f);
}

TEST_F(SceneFrameTest, GroundFollowsItsObjectButNotItsScale) {
  ASSERT_TRUE(LoadText(R"(
[[object]]
name = "Ground"
position = [0, 0, 5]
scale = [100, 1, 100]
  [object.MeshRenderer]
  mesh = "ground"
)"));
  SceneFrame f = Build();
  const gfx::DrawItem& field = f.frame.items.front();
  ASSERT_EQ(field.mesh, fake.resources.Ground().field);
  // The object's position is added to the field's own offset as it stands; the scale of 100 must
  // not stretch that offset.
  EXPECT_NEAR(gfx::TransformPoint(field.model, {}).z, 5 + gfx::ground::kPitchCentreZ, 1e-4f);
  // A unit vector stays one unit long, which shows the object's scale is dropped and ground
  // dimensions remain in metres.
  EXPECT_NEAR(gfx::TransformVector(field.model, {1, 0, 0}).Length(), 1, 1e-5f);
}

TEST_F(SceneFrameTest, RopeLiesOnTheScenesBoundary) {
  ASSERT_TRUE(LoadText(R"(
[[object]]
name = "Ground"
  [object.MeshRenderer]
  mesh = "ground"
[[object]]
name = "Boundary"
tag = "Boundry"
  [object.Collider]
  shape = "cylinder"
  radius = 71
  height = 300
  isTrigger = true
)"));
  // The expected centre is in the ground's frame, x then z. Scaled: a circle takes the larger
  // horizontal scale, 71 * 1.5 = 106.5. Moved: 10 - 4 = 6. Turned by 90 degrees: the ground's z
  // axis points along world x, so a volume at x = 3 lies at (0, 3).
  const struct {
    const char* what;
    Vec3 boundaryAt, boundaryScale, groundAt;
    float groundYaw;
    engine::Vec2 centre;
    float radius;
  } cases[] = {
      {"about the pitch", {0, 0, 10}, {1, 1, 1}, {}, 0, {0, 10}, 71},
      {"scaled as the physics scales it", {2, 0, 10}, {1.5f, 1, 0.5f}, {}, 0, {2, 10}, 106.5f},
      {"ground moved", {0, 0, 10}, {1, 1, 1}, {0, 0, 4}, 0, {0, 6}, 71},
      {"ground turned", {3, 0, 0}, {1, 1, 1}, {}, 90, {0, 3}, 71},
  };
  engine::Transform& boundary = Object("Boundary").transform();
  engine::Transform& ground = Object("Ground").transform();
  for (const auto& c : cases) {
    boundary.SetPosition(c.boundaryAt);
    boundary.SetLocalScale(c.boundaryScale);
    ground.SetPosition(c.groundAt);
    ground.SetRotation(engine::Quat::AngleAxis(c.groundYaw, Vec3::Up()));
    // Fresh options for each row, so a value placed by the previous row cannot hide a rope that
    // was not placed.
    gfx::GroundOptions o;
    PlaceRope(rt.scene(), ground, o);
    EXPECT_NEAR(o.ropeCentre.x, c.centre.x, 1e-4f) << c.what;
    EXPECT_NEAR(o.ropeCentre.y, c.centre.y, 1e-4f) << c.what;
    EXPECT_NEAR(o.ropeRadius, c.radius, 1e-4f) << c.what;
  }

  // Drawn there: the rope's ring and the boards a little beyond it.
  boundary.SetPosition({0, 0, 10});
  // The last row left the volume and the ground moved and turned; all four settings are put back
  // before drawing.
  boundary.SetLocalScale({1, 1, 1});
  ground.SetPosition({});
  ground.SetRotation(engine::Quat::Identity());
  SceneFrame f = Build();
  const auto& g = fake.resources.Ground();
  auto rope = std::ranges::find_if(f.frame.items, [&](const auto& d) { return d.mesh == g.rope; });
  ASSERT_NE(rope, f.frame.items.end());
  // The rope mesh is modelled at `kBoundaryRadius`, so a point at that radius on the mesh must be
  // carried by the item's transform to 71 from the volume's centre.
  Vec3 onRing = gfx::TransformPoint(rope->model, {gfx::ground::kBoundaryRadius, 0, 0});
  EXPECT_NEAR(onRing.x, 71, 1e-3f);
  EXPECT_NEAR(onRing.z, 10, 1e-3f);

  // Without a boundary volume the rope stays at its default.
  Object("Boundary").SetActive(false);
  gfx::GroundOptions o;
  PlaceRope(rt.scene(), ground, o);
  // With the volume inactive, `PlaceRope` leaves the radius in the options as it was.
  EXPECT_EQ(o.ropeRadius, gfx::ground::kBoundaryRadius);
}

// An oval volume (`radiusZ`) gives an oval rope, turned as the volume is in the ground's frame,
// with its boards just outside it all round.
TEST_F(SceneFrameTest, AnOvalRopeAndItsBoardsFollowTheVolume) {
  ASSERT_TRUE(LoadText(R"(
[[object]]
name = "Ground"
  [object.MeshRenderer]
  mesh = "ground"
[[object]]
name = "Boundary"
tag = "Boundry"
position = [0, 0, 10]
  [object.Collider]
  shape = "cylinder"
  radius = 60
  radiusZ = 80
  height = 300
  isTrigger = true
)"));
  engine::Transform& boundary = Object("Boundary").transform();
  engine::Transform& ground = Object("Ground").transform();
  // The rope's yaw is the volume's yaw less the ground's: 30 - 0 = 30 and 0 - 90 = -90. It is
  // compared as a plain number, so an equal turn written as 270 would fail.
  const struct {
    const char* what;
    float boundaryYaw, groundYaw, ropeYaw;
  } turns[] = {
      {"square to the ground", 0, 0, 0},
      {"volume turned", 30, 0, 30},
      {"ground turned", 0, 90, -90},
  };
  for (const auto& t : turns) {
    boundary.SetRotation(engine::Quat::AngleAxis(t.boundaryYaw, Vec3::Up()));
    ground.SetRotation(engine::Quat::AngleAxis(t.groundYaw, Vec3::Up()));
    gfx::GroundOptions o;
    PlaceRope(rt.scene(), ground, o);
    EXPECT_NEAR(o.ropeRadius, 60, 1e-4f) << t.what;
    EXPECT_NEAR(o.ropeRadiusZ, 80, 1e-4f) << t.what;
    EXPECT_NEAR(o.ropeYaw, t.ropeYaw, 1e-3f) << t.what;
  }

  boundary.SetRotation(engine::Quat::Identity());
  ground.SetRotation(engine::Quat::Identity());
  SceneFrame f = Build();
  const auto& g = fake.resources.Ground();
  auto rope = std::ranges::find_if(f.frame.items, [&](const auto& d) { return d.mesh == g.rope; });
  ASSERT_NE(rope, f.frame.items.end());
  // The mesh is a circle of this radius; the oval comes from the item's transform stretching x and
  // z by different amounts.
  const float r = gfx::ground::kBoundaryRadius;
  Vec3 square = gfx::TransformPoint(rope->model, {r, 0, 0});
  Vec3 straight = gfx::TransformPoint(rope->model, {0, 0, -r});
  EXPECT_NEAR(square.x, 60, 1e-3f);
  EXPECT_NEAR(square.z, 10, 1e-3f);
  EXPECT_NEAR(straight.x, 0, 1e-3f);
  // The long half-axis runs along z: 10 - 80 = -70.
  EXPECT_NEAR(straight.z, -70, 1e-3f);

  int boards = 0;
  for (const gfx::DrawItem& d : f.frame.items) {
    Vec3 at = gfx::TransformPoint(d.model, {});
    // Boards share the ground's box mesh with other pieces, so they are picked out by the height
    // of their centre, 0.45. Changing that height in the ground means changing it here.
    if (d.mesh != g.box || std::fabs(at.y - 0.45f) > 1e-4f) continue;
    ++boards;
    // On the oval 3 m beyond the rope, facing out of it.
    float u = at.x / 63, w = (at.z - 10) / 83;
    // The half-axes are the rope's plus 3: 60 + 3 = 63 and 80 + 3 = 83. A board at (63, 10) has u
    // = 1 and w = 0, which gives exactly 1.
    EXPECT_NEAR(u * u + w * w, 1, 1e-3f) << "board at " << at.x << ", " << at.z;
    Vec3 out = gfx::TransformVector(d.model, {0, 0, 1});
    // (u / 63, w / 83) points along the oval's outward normal, so a positive dot product means the
    // board's local z faces outwards. The sign alone is checked, not that the board is square to
    // the curve.
    EXPECT_GT(out.x * u / 63 + out.z * w / 83, 0) << "board at " << at.x << ", " << at.z;
  }
  // Without this count the loop would also pass if no item matched the filter.
  EXPECT_EQ(boards, 48);
}

TEST_F(SceneFrameTest, SceneStumpsReplaceTheGroundsAtTheirEnd) {
  ASSERT_TRUE(LoadText(R"(
[[object]]
name = "Striker Stump"
tag = "Stump"
position = [0, 0.35, 20.1]
[[object]]
name = "Striker Stump Mesh"
parent = "Striker Stump"
  [object.MeshRenderer]
  mesh = "cylinder"

[[object]]
name = "Bowler Stump"
tag = "UmpireSideStump"
position = [0.1, 0.35, 0.05]
  [object.MeshRenderer]
  mesh = "cylinder"

[[object]]
name = "Collider Only"
tag = "Stump"
position = [0, 0.35, 0]
)"));
  // True means the ground draws its own stumps at that end. `Striker Stump` counts although its
  // mesh is on a child. `Collider Only` has the tag but nothing to draw, so hiding `Bowler Stump`
  // brings the ground's set back even though that object stands at z = 0.
  const struct {
    const char* hide;
    bool bowler, striker;
  } cases[] = {
      {nullptr, false, false},
      {"Striker Stump", false, true},
      {"Bowler Stump", true, false},
  };
  for (const auto& c : cases) {
    // Undoes what the previous row hid before hiding this row's object.
    for (const char* n : {"Striker Stump", "Bowler Stump"}) Object(n).SetActive(true);
    if (c.hide) Object(c.hide).SetActive(false);
    gfx::GroundOptions o = GroundStumps(rt.scene(), {});
    EXPECT_EQ(o.bowlerStumps, c.bowler) << (c.hide ? c.hide : "none hidden");
    EXPECT_EQ(o.strikerStumps, c.striker) << (c.hide ? c.hide : "none hidden");
  }
}

TEST_F(SceneFrameTest, FiguresTakeTheirAnimatorAndKit) {
  ASSERT_TRUE(LoadText(R"(
[[material]]
name = "Shirt"
color = [0.1, 0.2, 0.6]
[[material]]
name = "Trousers"
color = [0.9, 0.9, 0.9]

[[object]]
name = "Runner"
position = [3, 0, 12]
rotation = [0, 90, 0]
  [object.MeshRenderer]
  mesh = "figure:NonStriker"
  materials = ["Shirt", "Trousers"]
[[object]]
name = "Rig"
parent = "Runner"
  [object.Animator]
  state = "Ready"
  states = ["Ready", "runing"]

[[object]]
name = "One Slot"
  [object.MeshRenderer]
  mesh = "figure:Fielder"
  materials = ["Shirt"]

[[object]]
name = "Umpire"
  [object.MeshRenderer]
  mesh = "figure:Umpire"
[[object]]
name = "Fielder"
  [object.MeshRenderer]
  mesh = "figure:Fielder"
)"));
  // The animator sits on a child of the runner; the checks below show that the figure finds it
  // there.
  auto* anim = Object("Rig").GetComponent<engine::Animator>();
  anim->Play("runing");
  anim->SetBool("run", true);
  // Set on the animator but absent from the poses' flag names, so it must be missing from the
  // figure's flags.
  anim->SetBool("not a pose flag", true);
  // Run after `Play`, so the time spent in the state should come out near 0.5; the tolerance
  // allows for time advancing in frames.
  rt.RunSeconds(0.5f);

  // The role is passed in by the caller and not read from the object's mesh name, and the known
  // flag names come from the fake's poses.
  auto figure = [&](const char* name, gfx::FigureRole role) {
    engine::GameObject& o = Object(name);
    return FigureFromObject(o, *o.GetComponent<engine::MeshRenderer>(), role,
                            fake.resources.poses->flagNames);
  };
  gfx::FigureInput runner = figure("Runner", gfx::FigureRole::kNonStriker);
  EXPECT_EQ(runner.state, "runing");
  EXPECT_NEAR(runner.stateTime, 0.5f, 0.02f);
  EXPECT_EQ(runner.flags, (std::vector<std::string>{"run"}));
  EXPECT_EQ(runner.position, (Vec3{3, 0, 12}));
  // Material order decides the kit: the first slot is the primary colour, the second the
  // secondary.
  EXPECT_EQ(runner.kit.primary, (engine::Color{0.1f, 0.2f, 0.6f, 1}));
  EXPECT_EQ(runner.kit.secondary, (engine::Color{0.9f, 0.9f, 0.9f, 1}));

  gfx::FigureInput oneSlot = figure("One Slot", gfx::FigureRole::kFielder);
  // A single material dresses the whole figure rather than leaving the second colour at the role's
  // default.
  EXPECT_EQ(oneSlot.kit.secondary, oneSlot.kit.primary);
  // No animator at or below the object gives an empty state name.
  EXPECT_TRUE(oneSlot.state.empty());

  // Undressed figures wear their role's clothes: umpires are told apart.
  EXPECT_NE(figure("Umpire", gfx::FigureRole::kUmpire).kit.primary,
            figure("Fielder", gfx::FigureRole::kFielder).kit.primary);

  SceneFrame f = Build();
  // All four are drawn, including the three that have no animator.
  EXPECT_EQ(f.figures, 4);
}

}  // namespace
}  // namespace app::testing
