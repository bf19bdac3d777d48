// Which shot the batsman plays for an angle, observed on its Animator.
#include <gtest/gtest.h>

#include <limits>

#include "batsman_fixture.h"

namespace {

class BatsmanShots : public BatsmanFixture {
 protected:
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
    size_t before = animator->history().size();
    batsman->SwingBat(c.angle);
    EXPECT_EQ(ChangesSince(before), c.shot) << "angle " << c.angle;
  }
}

// The straight drive restarts from its beginning even while it is playing.
TEST_F(BatsmanShots, StraightDriveRestartsFromTheStart) {
  batsman->SwipeDown();
  rt.RunFrames(30);
  ASSERT_GT(animator->stateTime(0), 0.0f);
  size_t before = animator->history().size();
  batsman->SwipeDown();
  EXPECT_EQ(ChangesSince(before), kStraightDrive);
}

TEST(BatsmanAlone, WithoutAnAnimatorPlaysNothing) {
  engine::Runtime rt;
  Batsman& b = rt.scene().CreateObject("Striker").AddComponent<Batsman>();
  rt.Step(1.0f / 60);
  EXPECT_EQ(b.m_Animator, nullptr);
  b.SwingBat(0);
  b.SwipeUp();
}

}  // namespace
