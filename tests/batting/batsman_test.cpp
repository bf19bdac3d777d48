// Which shot the batsman plays for an angle, observed on its Animator.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "batsman_fixture.h"
#include "engine/scene_file.h"

namespace {

class BatsmanShots : public BatsmanFixture {
 protected:
  // Start runs on the first step, so without this frame batsman->m_Animator would not be found yet
  // when a test swings.
  void SetUp() override { rt.Step(1.0f / 60); }  // Start finds the Animator
};

TEST_F(BatsmanShots, FindsTheAnimatorOnItsObject) {
  EXPECT_EQ(batsman->m_Animator, animator);
}

TEST_F(BatsmanShots, SwingBatPicksTheShotForTheAngle) {
  struct Case {
    float angle;
    std::string shot;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Angles are taken as given, not wrapped to one turn. 190 and -170 are the same heading but
  // expect DownLeft and Up, and 0 plays the drive while 360 plays nothing. NaN also plays nothing.
  // A change that normalises the angle first would alter these rows.
  const Case cases[] = {
      {0, kStraightDrive},
      {10, kStraightDrive},
      {-10, kStraightDrive},
      {22.5f, "trigger DownLeft"},
      {-22.5f, "trigger DownRight"},
      {90, "trigger Left"},
      {-90, "trigger Right"},
      {135, "trigger UpLeft"},
      {-135, "trigger UpRight"},
      {179.9f, "trigger Up"},
      {-179.9f, "trigger Up"},
      {180, "trigger DownLeft"},
      {-180, "trigger UpLeft"},
      {190, "trigger DownLeft"},
      {-170, "trigger Up"},
      {230, "trigger UpRight"},
      {-230, "trigger Left"},
      {270, "trigger Right"},
      {-270, "trigger DownLeft"},
      {-300, kStraightDrive},
      {350, "trigger DownRight"},
      {-350, "trigger DownLeft"},
      {360, ""},
      {-360, ""},
      {720, ""},
      {nan, ""},
  };
  for (const Case& c : cases) {
    // One animator serves all the cases, so each is judged by what its own call added to the
    // history.
    size_t before = animator->history().size();
    batsman->SwingBat(c.angle);
    EXPECT_EQ(ChangesSince(before), c.shot) << "angle " << c.angle;
  }
}

// The straight drive restarts from its beginning even while it is playing.
TEST_F(BatsmanShots, StraightDriveRestartsFromTheStart) {
  batsman->SwipeDown();
  rt.RunFrames(30);
  // Proves that the state has moved on from its start; otherwise the zero time expected after the
  // second call would not show a restart.
  ASSERT_GT(animator->stateTime(0), 0.0f);
  size_t before = animator->history().size();
  batsman->SwipeDown();
  EXPECT_EQ(ChangesSince(before), kStraightDrive);
}

// The shots play on the figure's animator: a scene without one, or whose controller
// lacks a shot, is refused at load naming what is missing.
TEST(BatsmanScene, WithoutAnAnimatorOrAShotIsRefusedAtLoad) {
  struct Case {
    const char* figure;
    const char* names;
  };
  // The first figure has no Animator, the second has the drive's state but no triggers and is
  // refused over 'Up', and the third has a trigger 'Up' but no state for the drive.
  const Case cases[] = {
      {"  [object.Batsman]\n", "Animator"},
      {"  [object.Animator]\n  states = [\"StraightDrive_01\"]\n  [object.Batsman]\n", "'Up'"},
      {"  [object.Animator]\n  triggers = [[\"Up\", \"Up\"]]\n  [object.Batsman]\n",
       "'StraightDrive_01'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure);
    // A new runtime for each case keeps a refused scene's leftovers out of the next load.
    engine::Runtime rt;
    rt.registry().Register<Batsman>();
    const std::string text = std::string("[[object]]\nname = \"Striker\"\n") + c.figure;
    engine::LoadResult r =
        engine::BuildSceneFromText(rt.scene(), text, "striker.toml", rt.registry());
    ASSERT_FALSE(r);
    // The message must name the scene file, the object and the missing piece, so that a scene
    // author can find the mistake from the text alone.
    EXPECT_NE(r.error.find("striker.toml"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("'Striker'"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.names), std::string::npos) << r.error;
  }
}

}  // namespace
