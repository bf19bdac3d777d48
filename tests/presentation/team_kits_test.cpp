// Team kits and one-material recolouring: which kit a group wears, which
// renderers belong to the group, and every material slot replaced.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/render_model.h"
#include "presentation/animation_manager.h"
#include "scene_fixture.h"

namespace presentation_test {
namespace {

// Kits are numbered to match their place in the lists below, so a name tells which entry was
// picked. Plain is in no kit list: a slot still showing it was never dressed.
const char* kMaterials = R"toml(
[[material]]
name = "Kit0"
[[material]]
name = "Kit1"
[[material]]
name = "Kit2"
[[material]]
name = "Kit3"
[[material]]
name = "Kit4"
[[material]]
name = "Kit5"
[[material]]
name = "Kit6"
[[material]]
name = "Plain"
)toml";

// A group whose root is dressed too, a figure with three material slots, a
// shirt two levels down, an untagged bat in the group and a dressed figure
// outside it.
std::string TeamScene(const std::string& manager) {
  // The manager text lands straight under the AnimationManager header, so its lines become that
  // component's fields. It has to hold only key lines and end with a newline; a table header in it
  // would take over whatever keys follow.
  return std::string(kMaterials) + R"toml(
[[object]]
name = "Team"
tag = "DressValue"
  [object.MeshRenderer]
  materials = ["Plain"]
  [object.AnimationManager]
)toml" + manager +
         R"toml(
[[object]]
name = "Keeper"
parent = "Team"
tag = "DressValue"
  [object.MeshRenderer]
  materials = ["Plain", "Plain", "Plain"]
[[object]]
name = "Fielder"
parent = "Team"
[[object]]
name = "Shirt"
parent = "Fielder"
tag = "DressValue"
  [object.MeshRenderer]
  materials = ["Plain"]
[[object]]
name = "Bat"
parent = "Team"
  [object.MeshRenderer]
  materials = ["Plain"]
[[object]]
name = "Umpire"
tag = "DressValue"
  [object.MeshRenderer]
  materials = ["Plain"]
)toml";
}

// With PlayerCheck off the kit is drawn at random, whatever the player's role.
const char* kFiveKitsAtRandom = R"toml(
  AllTeamClothesMaterial = ["Kit0", "Kit1", "Kit2", "Kit3", "Kit4"]
  PlayerCheck = false
)toml";

// Material names of the object's own renderer, in slot order. The object must carry a MeshRenderer
// itself, since children are not searched.
std::vector<std::string> SlotNames(SceneWorld& w, const char* object) {
  std::vector<std::string> names;
  for (const engine::Material& m : w.Find(object).GetComponent<engine::MeshRenderer>()->materials)
    names.push_back(m.name);
  return names;
}

TEST(TeamKits, RandomKitIsOneForTheWholeGroupAndEveryKitTurnsUp) {
  std::set<std::string> seen;
  // Each seed gets a fresh world. If the draws are even, one given kit of five is missed by all 60
  // with a chance of 0.8^60, about 1.5 in a million; the seeds are fixed, so the draws repeat from
  // run to run.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SceneWorld w(engine::RuntimeConfig{.seed = seed});
    w.Load(TeamScene(kFiveKitsAtRandom));
    w.Frames(1);
    const std::string kit = SlotNames(w, "Team")[0];
    // Had nothing been dressed, all slots would agree on Plain and the comparisons below would
    // still pass.
    ASSERT_NE(kit, "Plain") << "seed " << seed;
    EXPECT_EQ(SlotNames(w, "Keeper"), (std::vector<std::string>(3, kit))) << "seed " << seed;
    EXPECT_EQ(SlotNames(w, "Shirt"), (std::vector<std::string>{kit})) << "seed " << seed;
    seen.insert(kit);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Kit0", "Kit1", "Kit2", "Kit3", "Kit4"}));
}

TEST(TeamKits, OnlyTaggedRenderersOfTheGroupAreDressedAndSlotCountsStay) {
  SceneWorld w;
  w.Load(TeamScene(kFiveKitsAtRandom));
  w.Frames(1);
  auto& manager = *w.Find("Team").GetComponent<AnimationManager>();
  // Team itself, Keeper and Shirt. Bat is in the group but has no tag, and Umpire has the tag but
  // is not under Team.
  ASSERT_EQ(manager.AllPlayerDressMesh.size(), 3u);
  EXPECT_EQ(manager.AllPlayerDressMesh[0], w.Find("Team").GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(SlotNames(w, "Keeper").size(), 3u);
  EXPECT_EQ(SlotNames(w, "Bat"), (std::vector<std::string>{"Plain"}));
  EXPECT_EQ(SlotNames(w, "Umpire"), (std::vector<std::string>{"Plain"}));
}

// playerBats goes into the class-wide menu flag, bowlerAsPlayer into the scene's BowlerAsPlayer
// field; kit is what the group must then wear.
struct RoleCase {
  bool playerBats;
  bool bowlerAsPlayer;
  const char* kit;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its output instead of
// dumping the struct's bytes.
void PrintTo(const RoleCase& c, std::ostream* os) {
  *os << (c.playerBats ? "player bats" : "player bowls")
      << (c.bowlerAsPlayer ? ", bowling side" : ", batting side");
}

class TeamKitsByRole : public ::testing::TestWithParam<RoleCase> {};

TEST_P(TeamKitsByRole, SidesOfTheMatchWearTheKitOfTheirRole) {
  // The flag is class-wide, not part of the world, so it is set before the scene loads and is
  // already there when the manager wakes.
  MainMenu::battingValueToCheck = GetParam().playerBats;
  SceneWorld w;
  w.Load(TeamScene(std::string(R"toml(
  AllTeamClothesMaterial = ["Kit0", "Kit1", "Kit2", "Kit3", "Kit4", "Kit5", "Kit6"]
  PlayerCheck = true
  BowlerAsPlayer = )toml") +
                   (GetParam().bowlerAsPlayer ? "true" : "false") + "\n"));
  w.Frames(1);
  EXPECT_EQ(SlotNames(w, "Keeper"), (std::vector<std::string>(3, GetParam().kit)));
  EXPECT_EQ(SlotNames(w, "Shirt"), (std::vector<std::string>{GetParam().kit}));
}

// The player's own side wears Kit6 whether it bats or bowls. The opponents wear Kit4 when they
// bowl and Kit0 when they bat.
INSTANTIATE_TEST_SUITE_P(Roles, TeamKitsByRole,
                         ::testing::Values(RoleCase{true, false, "Kit6"},
                                           RoleCase{true, true, "Kit4"},
                                           RoleCase{false, true, "Kit6"},
                                           RoleCase{false, false, "Kit0"}));

TEST(TeamKits, SceneShortOfKitsKeepsItsOwnMaterials) {
  // Batting matters here: by the table above both sides then want entry 6 or 4, past the end of a
  // two-kit list. With the player bowling, the batting side would want Kit0, which this list does
  // have.
  MainMenu::battingValueToCheck = true;
  SceneWorld w;
  w.Load(TeamScene(R"toml(
  AllTeamClothesMaterial = ["Kit0", "Kit1"]
  PlayerCheck = true
)toml"));
  w.Frames(1);
  EXPECT_EQ(SlotNames(w, "Keeper"), (std::vector<std::string>(3, "Plain")));
}

// The children list alone decides who is painted: none of these objects is parented to Painter.
// Sightscreen starts with two different materials to show that both slots are replaced, and
// Boards, left off the list, stays Plain.
TEST(CheckAllColors, EverySlotOfTheListedRenderersTakesTheMaterial) {
  SceneWorld w;
  w.Load(std::string(kMaterials) + R"toml(
[[object]]
name = "Sightscreen"
  [object.MeshRenderer]
  materials = ["Plain", "Kit1"]
[[object]]
name = "Roller"
  [object.MeshRenderer]
  materials = ["Plain"]
[[object]]
name = "Boards"
  [object.MeshRenderer]
  materials = ["Plain"]
[[object]]
name = "Painter"
  [object.CheckAllColors]
  Objecscst = "Kit3"
  children = ["Sightscreen", "Roller"]
)toml");
  w.Frames(1);
  EXPECT_EQ(SlotNames(w, "Sightscreen"), (std::vector<std::string>{"Kit3", "Kit3"}));
  EXPECT_EQ(SlotNames(w, "Roller"), (std::vector<std::string>{"Kit3"}));
  EXPECT_EQ(SlotNames(w, "Boards"), (std::vector<std::string>{"Plain"}));
}

}  // namespace
}  // namespace presentation_test
