// The two simple movers: steady forward motion, and a finger-driven slide
// kept on the ground inside an x range.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace presentation_test {
namespace {

using engine::Vec3;

TEST_F(SceneTest, MoveForwardTravelsAlongItsOwnForwardAxis) {
  Load(R"toml(
[[object]]
name = "Cloud"
position = [1, 20, 0]
rotation = [0, 90, 0]
  [object.MoveForward]
  Speed = 3
)toml");
  Frames(120);
  Vec3 p = Find("Cloud").transform().position();
  EXPECT_NEAR(p.x, 7, 1e-3);  // a quarter turn: forward is +x
  EXPECT_NEAR(p.y, 20, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-3);
}

class Slider : public SceneTest {
 protected:
  void SetUp() override {
    Load(R"toml(
[[object]]
name = "Player"
position = [1, 2, 5]
[[object]]
name = "Controls"
  [object.PlayerController]
  rb = "Player"
  speed = 0.6
  boundray = [-2, 2]
)toml");
  }
  Vec3 PlayerAt() { return Find("Player").transform().position(); }
};

TEST_F(Slider, StaysOnTheGroundAndMovesAgainstTheFinger) {
  Frames(1);
  EXPECT_EQ(PlayerAt(), (Vec3{1, 0, 5}));

  rt.input().TouchDown(0, {600, 300});
  Frames(1);
  EXPECT_EQ(PlayerAt(), (Vec3{1, 0, 5})) << "a finger that only went down";
  rt.input().TouchMove(0, {610, 300});
  Frames(1);
  // Two physics steps of 1/120 s see the 10-pixel movement of the frame.
  EXPECT_NEAR(PlayerAt().x, 1 - 2 * 10 * 0.6f / 120, 1e-5);
  const float x = PlayerAt().x;
  Frames(3);
  EXPECT_EQ(PlayerAt().x, x) << "a resting finger";
}

TEST_F(Slider, IsHeldInsideItsRange) {
  rt.input().TouchDown(0, {600, 300});
  Frames(1);
  for (int i = 0; i < 30; ++i) {
    rt.input().TouchMove(0, {600.0f + 100 * (i + 1), 300});
    Frames(1);
  }
  rt.input().TouchUp(0, {3600, 300});
  Frames(1);
  EXPECT_EQ(PlayerAt(), (Vec3{-2, 0, 5}));
}

}  // namespace
}  // namespace presentation_test
