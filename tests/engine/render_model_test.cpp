/*
 * Checks which camera is chosen for drawing, that a renderer's material is its own, and how a
 * trail gathers and drops points. Each test builds its objects in the scene of a fresh Runtime.
 * The camera tests ask for the choice directly after each change, while the trail tests run
 * frames, since points are gathered as frames pass.
 */
#include "engine/render_model.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {
namespace {

class CameraChoiceTest : public ::testing::Test {
 protected:
  // Creates an object with a camera of the given depth, under a parent if one is passed.
  Camera& AddCamera(const char* name, float depth, Transform* parent = nullptr) {
    Camera& c = rt.scene().CreateObject(name, parent).AddComponent<Camera>();
    c.depth = depth;
    return c;
  }
  Runtime rt;
};

TEST_F(CameraChoiceTest, NoCameraNoMain) {
  EXPECT_EQ(MainCamera(rt.scene()), nullptr);
}

TEST_F(CameraChoiceTest, DeepestShownCameraDraws) {
  Camera& low = AddCamera("Low", -1);
  Camera& high = AddCamera("High", 5);
  AddCamera("Mid", 2);
  EXPECT_EQ(MainCamera(rt.scene()), &high);
  // Hiding the object and disabling the component each take the camera out of the choice, so both
  // are tried in turn.
  high.gameObject().SetActive(false);
  EXPECT_EQ(MainCamera(rt.scene())->gameObject().name(), "Mid");
  high.gameObject().SetActive(true);
  high.enabled = false;
  EXPECT_EQ(MainCamera(rt.scene())->gameObject().name(), "Mid");
  rt.scene().Find("Mid")->SetActive(false);
  EXPECT_EQ(MainCamera(rt.scene()), &low);
}

// The replay camera is itself active and deeper; only its hidden parent rules it out.
TEST_F(CameraChoiceTest, CameraUnderAHiddenParentIsNeverMain) {
  GameObject& rig = rt.scene().CreateObject("Rig");
  Camera& fallback = AddCamera("Fallback", 0);
  AddCamera("Replay", 10, &rig.transform());
  rig.SetActive(false);
  EXPECT_EQ(MainCamera(rt.scene()), &fallback);
}

TEST_F(CameraChoiceTest, EqualDepthGoesToTheFirstCreated) {
  Camera& first = AddCamera("First", 1);
  AddCamera("Second", 1);
  EXPECT_EQ(MainCamera(rt.scene()), &first);
}

TEST(MeshRenderer, MaterialIsThisRenderersOwnSlotZero) {
  Runtime rt;
  MeshRenderer& a = rt.scene().CreateObject("A").AddComponent<MeshRenderer>();
  // There is no material until material() is first called, which creates slot zero.
  EXPECT_EQ(a.FirstMaterial(), nullptr);
  a.material().color = Color{1, 0, 0, 1};
  ASSERT_EQ(a.materials.size(), 1u);
  GameObject& copy = rt.scene().Instantiate(a.gameObject(), {}, Quat::Identity());
  MeshRenderer& b = *copy.GetComponent<MeshRenderer>();
  b.material().color = Color{0, 0, 1, 1};
  EXPECT_EQ(a.material().color, (Color{1, 0, 0, 1}));
  // The copy arrives with its slot zero, and material() reuses it rather than adding a second.
  EXPECT_EQ(b.materials.size(), 1u);
}

class TrailTest : public ::testing::Test {
 protected:
  Runtime rt;
  // Must stay below rt: members are initialised in the order they are declared, and the trail's
  // object lives in rt's scene.
  TrailRenderer& trail = rt.scene().CreateObject("Ball").AddComponent<TrailRenderer>();
};

TEST_F(TrailTest, KeepsPointsOfTheLastSecondsOnly) {
  trail.time = 0.5f;
  // Moves one unit per frame, so a point's x tells in which frame it was left.
  for (int i = 0; i < 60; ++i) {
    trail.transform().SetPosition({static_cast<float>(i), 0, 0});
    rt.RunFrames(1);
  }
  ASSERT_FALSE(trail.points().empty());
  double now = rt.time().time;
  for (const TrailRenderer::Point& p : trail.points()) EXPECT_LE(now - p.time, 0.5 + 1e-6);
  EXPECT_EQ(trail.points().back().position, (Vec3{59, 0, 0}));
  // Shows that the early points are gone, not just that new ones arrived.
  EXPECT_GT(trail.points().front().position.x, 25);
}

TEST_F(TrailTest, StillObjectLeavesOnePointAndClearDropsIt) {
  // Ten frames without movement leave a single point, so a point is not added per frame.
  rt.RunFrames(10);
  EXPECT_EQ(trail.points().size(), 1u);
  trail.Clear();
  EXPECT_TRUE(trail.points().empty());
}

TEST_F(TrailTest, DisabledTrailCollectsNothing) {
  trail.enabled = false;
  for (int i = 0; i < 5; ++i) {
    trail.transform().SetPosition({static_cast<float>(i), 0, 0});
    rt.RunFrames(1);
  }
  EXPECT_TRUE(trail.points().empty());
}

}  // namespace
}  // namespace engine
