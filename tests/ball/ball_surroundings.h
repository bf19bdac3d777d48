// What the ball controller cannot work without besides its marker, for the
// small scenes of the tests: a keeper and an umpire whose animators know the
// names the ball plays, the cut-scenes it shows, the holder of its dots.
// kBallReferences goes at the end of the ball's [object.BallControllerScript]
// table, kBallSurroundings after it among the objects.
#pragma once

#include <string>

namespace ball_test {

inline constexpr const char* kBallReferences = R"toml(
  KeeperAnimator = "FixtureKeeper"
  umpireAnimatior = "FixtureUmpire"
  KeeperLocation = "FixtureKeeper"
  BatsManAssign = "FixtureKeeper"
  OutAnimationToPlay = "FixtureOutCutScene"
  NoBallCutScene = "FixtureNoBallCutScene"
  BoundryCutScene = "FixtureBoundaryCutScene"
)toml";

inline constexpr const char* kBallSurroundings = R"toml(
[[object]]
name = "FixtureKeeper"
position = [0, 0, 26]
  [object.Animator]
  state = "idle"
  states = ["idle", "catch", "Center", "Left", "Right"]
  bools = [["Center", "Center"], ["Left", "Left"], ["Right", "Right"]]
[[object]]
name = "FixtureUmpire"
position = [0, 0, -2.2]
  [object.Animator]
  state = "idle"
  parameters = ["noball"]
[[object]]
name = "FixtureOutCutScene"
active = false
[[object]]
name = "FixtureNoBallCutScene"
active = false
[[object]]
name = "FixtureBoundaryCutScene"
active = false
)toml";

// A scene whose ball controller's table ends `before`, with `after` following it.
inline std::string WithBallSurroundings(const char* before, const char* after = "") {
  return std::string(before) + kBallReferences + after + kBallSurroundings;
}

}  // namespace ball_test
