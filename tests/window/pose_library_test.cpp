// The poses file: the game's own loads and says what the figures always did;
// a broken one is refused whole, naming the file, the table and the field.
#include <gtest/gtest.h>

#include <string>

#include "app/window/pose_library.h"

namespace gfx {
namespace {

const std::string kPosesFile = std::string(OWC_ASSETS_DIR) + "/figures/poses.toml";

// Every role idles; one flag and one state have clips of their own.
constexpr const char* kSmallFile = R"(
bindings = [
  { roles = ["Umpire"], flag = "six", clip = "arms_up" },
  { roles = ["Keeper", "Fielder"], state = "catch", clip = "arms_up" },
]
[neutral]
LElbow = 8
[idle]
Striker = "stand"
NonStriker = "stand"
Bowler = "stand"
Fielder = "stand"
Keeper = "stand"
Umpire = "stand"
[clip.stand]
name = "idle"
keys = [ { time = 0 } ]
[clip.arms_up]
loop = true
period = 1
base = { LShoulderFlex = 170 }
keys = [ { time = 0 }, { time = 0.5, RShoulderFlex = 170 } ]
)";

// Changes only the first match. Text that is not found fails the test, because the file would
// otherwise go unbroken into a case that expects an error.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Covers the order in which a pose is put together: neutral values first, then the clip's base,
// then its keys.
TEST(PoseLibraryTest, ASmallFileGivesItsClipsAndBindings) {
  std::string error;
  std::optional<PoseLibrary> lib = ParsePoseLibrary(kSmallFile, "small.toml", &error);
  ASSERT_TRUE(lib) << error;
  EXPECT_EQ(lib->neutral[kLElbow], 8);
  EXPECT_EQ(lib->flagNames, (std::vector<std::string>{"six"}));
  // The flag decides here, although the umpire also has an idle clip for the state.
  EXPECT_EQ(ClipNameFor(*lib, FigureRole::kUmpire, "idle", {"six"}), "arms_up");
  // No binding joins the fielder to this flag, so it is ignored. The name returned is the clip's
  // own name field, "idle", not its table name, "stand".
  EXPECT_EQ(ClipNameFor(*lib, FigureRole::kFielder, "idle", {"six"}), "idle");
  EXPECT_EQ(ClipNameFor(*lib, FigureRole::kKeeper, "catch", {}), "arms_up");
  // At 0.5 the looping clip stands exactly on its second key. RShoulderFlex comes from that key
  // and LShoulderFlex from the base, which applies although neither key mentions it.
  Pose halfway = PoseFor(*lib, FigureRole::kKeeper, "catch", 0.5f, {});
  EXPECT_EQ(halfway[kLShoulderFlex], 170);
  EXPECT_EQ(halfway[kRShoulderFlex], 170);
  EXPECT_EQ(halfway[kLElbow], 8) << "a channel no clip sets keeps the neutral pose";
}

TEST(PoseLibraryTest, ABrokenFileIsRefusedNamingWhatIsWrong) {
  const struct {
    const char* from;
    // An empty string deletes the matched text, which is how the rows about missing fields are
    // made.
    const char* to;
    // Only a part of the message is matched, so a row can stop short of a long list such as the
    // known roles.
    const char* says;
  } cases[] = {
      {"LElbow = 8", "LElbow = 8 =", "small.toml: line 7"},
      {"LElbow = 8", "LElbw = 8", "small.toml: neutral: no channel named 'LElbw' (line 7)"},
      {"LElbow = 8", "LElbow = \"8\"", "neutral.LElbow: expected a number"},
      {"Umpire = \"stand\"", "", "idle: no idle clip for Umpire"},
      {"Umpire = \"stand\"", "Umpire = \"sit\"", "idle.Umpire: no clip named 'sit'"},
      {"Umpire = \"stand\"", "Captain = \"stand\"", "idle.Captain: no figure role named 'Captain'"},
      {"[\"Umpire\"], flag", "[\"Twelfth\"], flag",
       "bindings[0].roles: no figure role named 'Twelfth' (known: Striker, NonStriker"},
      {"flag = \"six\", clip = \"arms_up\"", "flag = \"six\", clip = \"arm_up\"",
       "bindings[0].clip: no clip named 'arm_up'"},
      {"flag = \"six\",", "flag = \"six\", state = \"idle\",",
       "bindings[0]: needs one of 'flag' and 'state'"},
      {"state = \"catch\",", "", "bindings[1]: needs one of 'flag' and 'state'"},
      {"roles = [\"Umpire\"], ", "", "bindings[0].roles: expected a list of figure roles"},
      {"loop = true", "lop = true", "clip 'arms_up': unknown key 'lop'"},
      {"period = 1", "period = 0", "clip 'arms_up': a looping clip needs a period"},
      {"{ time = 0.5, RShoulderFlex = 170 }", "{ time = 1.5, RShoulderFlex = 170 }",
       "clip 'arms_up'.keys[1].time: a looping clip's keys lie within its period"},
      {"{ time = 0 }, { time = 0.5", "{ time = 0.5 }, { time = 0.5",
       "clip 'arms_up'.keys[1].time: key times start at 0 or later and rise"},
      {"RShoulderFlex = 170 }", "RShoulderFlex = nan }",
       "clip 'arms_up'.keys[1].RShoulderFlex: expected a number in a float's range"},
      {"RShoulderFlex = 170 }", "RShoulderFlx = 170 }",
       "clip 'arms_up'.keys[1]: no channel named 'RShoulderFlx'"},
      {"base = { LShoulderFlex = 170 }", "base = 170", "clip 'arms_up'.base: expected a table"},
      {"keys = [ { time = 0 } ]", "keys = []", "clip 'stand'.keys: expected a list of keys"},
      {"keys = [ { time = 0 } ]", "keys = [ { LElbow = 3 } ]", "clip 'stand'.keys[0]: no time"},
      {"[neutral]", "[neutrals]\n[neutral]", "the file: unknown key 'neutrals' (line 6)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    std::string error;
    // The result must be empty even though the rest of the file is sound: one mistake refuses the
    // whole library.
    EXPECT_FALSE(ParsePoseLibrary(Replace(kSmallFile, c.from, c.to), "small.toml", &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(PoseLibraryTest, AMissingFileIsRefusedByName) {
  std::string error;
  EXPECT_FALSE(LoadPoseLibrary("/nonexistent/poses.toml", &error));
  // The whole message is compared here, since it has to start with the path and give the reason.
  EXPECT_EQ(error, "/nonexistent/poses.toml: cannot open the poses file");
  // Opening a folder for reading can succeed on some systems, so this case needs a check of its
  // own.
  EXPECT_FALSE(LoadPoseLibrary(OWC_ASSETS_DIR, &error)) << "a folder is not a poses file";
}

// Values the figures have always struck, sampled from the clips as they
// stood in code before they became data.
TEST(PoseLibraryTest, TheGamesFileStrikesTheFiguresPoses) {
  std::string error;
  std::optional<PoseLibrary> lib = LoadPoseLibrary(kPosesFile, &error);
  ASSERT_TRUE(lib) << error;
  // Each row samples one channel at one time. The rows cover clips picked by state and by flag,
  // values held from the neutral pose, and mirrored clips: the keeper's roll at 0.9 is 88 for
  // "Left" and -88 for "Right", so a lost sign would show.
  const struct {
    FigureRole role;
    const char* state;
    // Null means that no flag is raised and the state alone picks the clip.
    const char* flag;
    float time;
    Channel channel;
    float value;
  } cases[] = {
      {FigureRole::kFielder, "idle", nullptr, 0, kLElbow, 30},
      {FigureRole::kFielder, "idle", nullptr, 1.0f, kSpineLean, 29},
      {FigureRole::kFielder, "idle", nullptr, 0, kLShoulderAbduct, 6},  // neutral
      {FigureRole::kStriker, "Ready", nullptr, 0.8f, kBatSwing, -38},
      {FigureRole::kStriker, "Ready", nullptr, 0.8f, kBodyYaw, 90},
      {FigureRole::kStriker, "UpRight", nullptr, 0.22f, kBatPlane, 10.5f},
      {FigureRole::kStriker, "Left", nullptr, 0.75f, kBatSwing, 165},
      {FigureRole::kKeeper, "Left", nullptr, 0.9f, kBodyRoll, 88},
      {FigureRole::kKeeper, "Right", nullptr, 0.9f, kBodyRoll, -88},
      {FigureRole::kBowler, "deliver", nullptr, 0.7f, kRShoulderAbduct, 260},
      {FigureRole::kBowler, "runup", nullptr, 0.3f, kRElbow, 100},
      {FigureRole::kFielder, "idle", "run", 0.16f, kLift, 0.08f},
      {FigureRole::kNonStriker, "idle", "run", 0, kBatCarry, -45},
      {FigureRole::kUmpire, "idle", "out", 0.3f, kFinger, 1},
      {FigureRole::kUmpire, "idle", "four", 0.5f, kRShoulderSwing, 65},
      {FigureRole::kUmpire, "idle", nullptr, 0, kLElbow, 65},
  };
  for (const auto& c : cases) {
    // The null flag is replaced by an empty string, because building a std::string from a null
    // pointer is undefined.
    SCOPED_TRACE(std::string(FigureRoleName(c.role)) + " " + c.state + " " +
                 (c.flag ? c.flag : "") + " " + std::string(ChannelName(c.channel)));
    std::vector<std::string> flags;
    // Rows with a flag keep "idle" as their state, so they also show that the flag wins over it.
    if (c.flag) flags.emplace_back(c.flag);
    // The comparison allows only a few units of float rounding, so even a small edit to a key in
    // the poses file breaks its row. A deliberate change of pose needs the value here changed with
    // it.
    EXPECT_FLOAT_EQ(PoseFor(*lib, c.role, c.state, c.time, flags)[c.channel], c.value);
  }
}

}  // namespace
}  // namespace gfx
