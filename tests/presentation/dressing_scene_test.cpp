// The dressing of the real match scene: the fielding side's kit and the
// bowling player's pitch marker.
#include <gtest/gtest.h>

#include "engine/render_model.h"
#include "engine/ui/screen_rect.h"
#include "match/cricket_fixture.h"

namespace {

using match_test::CricketScene;

// Loads the real match scene and reads off the dressing that players see. FieldingKits reports one
// material per named fielder, in list order, for comparison with the kit of the player's role.
class DressedScene : public CricketScene {
 protected:
  std::vector<std::string> FieldingKits() {
    // By name: the stadium intro hides the players, and a tag search finds only shown ones.
    std::vector<std::string> kits;
    for (const char* name :
         {"FielderSlip", "FielderPoint", "FielderCover", "FielderMidOff", "FielderMidOn",
          "FielderMidwicket", "FielderSquareLeg", "FielderFineLeg", "FielderThirdMan"}) {
      // True takes in inactive children, so fielders the intro has hidden still count.
      auto* r = Obj(name).GetComponentInChildren<engine::MeshRenderer>(true);
      EXPECT_NE(r, nullptr) << name;
      // A fielder without a renderer is left out, so the list comes back shorter than nine.
      if (r) kits.push_back(r->materials.at(0).name);
    }
    return kits;
  }
};

TEST_F(DressedScene, TheFieldingSideWearsTheKitOfItsSide) {
  struct Case {
    match_test::Role role;
    const char* kit;
  } cases[] = {{match_test::kMatchBatting, "Kit4"}, {match_test::kMatchBowling, "Kit6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role.name);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(c.role));
    auto kits = FieldingKits();
    // Without this count an empty list would pass the loop below unchecked.
    ASSERT_EQ(kits.size(), 9u);
    for (const std::string& k : kits) EXPECT_EQ(k, c.kit);
    EXPECT_EQ(Obj("KeeperKit").GetComponent<engine::MeshRenderer>()->materials.at(0).name, c.kit);
  }
}

TEST_F(DressedScene, BowlerDragsThePitchMarkerWithAFinger) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(match_test::kMatchBowling));
  PlayIntro();
  engine::Vec3 before = Position("marker");
  engine::Vec2 at = engine::ScreenCenter(Obj("MarkerDragPanel"));
  // The press gets a frame of its own, so the moves that follow start from a finger already down.
  rt.input().TouchDown(0, at);
  rt.RunFrames(1);
  for (int i = 1; i <= 10; ++i) {
    rt.input().TouchMove(0, at + engine::Vec2{4.0f * i, -6.0f * i});
    rt.RunFrames(1);
  }
  // Lifts where the tenth move ended, 10 * (4, -6) = (40, -60), so the release adds no travel.
  rt.input().TouchUp(0, at + engine::Vec2{40, -60});
  rt.RunFrames(1);
  engine::Vec3 after = Position("marker");
  EXPECT_GT(after.x, before.x) << "right on the screen is +x";
  EXPECT_LT(after.z, before.z) << "down the screen is a shorter length";
  EXPECT_NEAR(after.y, before.y, 1e-5f);
}

}  // namespace
