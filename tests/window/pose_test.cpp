// The game's poses: every known state and flag gives its own sane pose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "app/window/pose.h"
#include "app/window/pose_library.h"
#include "app/window/skeleton.h"

namespace gfx {
namespace {

using engine::Vec3;

// Loads the library on the first call and shares it between the tests, which only read it. A file
// that does not load aborts the run after printing the reason, since there is no library to return
// and no pose could be tested.
const PoseLibrary& Poses() {
  static const PoseLibrary poses = [] {
    std::string error;
    std::optional<PoseLibrary> p =
        LoadPoseLibrary(std::string(OWC_ASSETS_DIR) + "/figures/poses.toml", &error);
    if (!p) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    return std::move(*p);
  }();
  return poses;
}

// The times run well past a second so that both moving and finished clips are sampled.
constexpr float kSampleTimes[] = {0.0f, 0.2f, 0.4f, 0.6f, 1.0f, 2.5f};

// Raises a trigger the way its kind needs: the flag "six" becomes an empty state with the list
// {"six"}, while the state "catch" is passed as the state with no flags.
Pose Evaluate(const PoseTrigger& t, float time) {
  std::vector<std::string> flags;
  if (t.isFlag) flags.push_back(std::string(t.name));
  return PoseFor(Poses(), t.role, t.isFlag ? "" : t.name, time, flags);
}

// Returns the largest gap in any single channel, so one limb moving is enough to tell two poses
// apart. std::max keeps d when the gap is NaN, so this cannot be relied on to notice a broken
// pose; finiteness has to be checked apart.
float Difference(const Pose& a, const Pose& b) {
  float d = 0;
  for (int c = 0; c < kChannelCount; ++c) d = std::max(d, std::fabs(a.v[c] - b.v[c]));
  return d;
}

bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(PoseTest, TriggersCoverTheGameVocabulary) {
  // Flags get a "+" in front, which keeps the non-striker's state "run" apart from the fielder's
  // flag "+run".
  std::set<std::pair<int, std::string>> known;
  for (const PoseTrigger& t : KnownTriggers(Poses()))
    known.insert({int(t.role), std::string(t.isFlag ? "+" : "") + std::string(t.name)});
  // This is the least the poses file must offer; further triggers in it do not fail the test.
  const std::pair<FigureRole, const char*> expected[] = {
      {FigureRole::kStriker, "Ready"},
      {FigureRole::kStriker, "Up"},
      {FigureRole::kStriker, "UpRight"},
      {FigureRole::kStriker, "Right"},
      {FigureRole::kStriker, "DownRight"},
      {FigureRole::kStriker, "DownLeft"},
      {FigureRole::kStriker, "Left"},
      {FigureRole::kStriker, "UpLeft"},
      {FigureRole::kStriker, "StraightDrive_01"},
      {FigureRole::kStriker, "runing"},
      {FigureRole::kNonStriker, "run"},
      {FigureRole::kNonStriker, "runEnd"},
      {FigureRole::kKeeper, "catch"},
      {FigureRole::kKeeper, "Left"},
      {FigureRole::kKeeper, "Right"},
      {FigureRole::kKeeper, "Center"},
      {FigureRole::kKeeper, "stump"},
      {FigureRole::kBowler, "runup"},
      {FigureRole::kBowler, "deliver"},
      {FigureRole::kFielder, "+run"},
      {FigureRole::kFielder, "+grab"},
      {FigureRole::kFielder, "+grabAir"},
      {FigureRole::kUmpire, "+four"},
      {FigureRole::kUmpire, "+six"},
      {FigureRole::kUmpire, "+out"},
      {FigureRole::kUmpire, "+wide"},
      {FigureRole::kUmpire, "+noball"},
  };
  for (const auto& [role, name] : expected)
    EXPECT_TRUE(known.count({int(role), name})) << "role " << int(role) << " lacks " << name;
}

TEST(PoseTest, EveryTriggerDiffersFromIdleAndStaysFinite) {
  for (const PoseTrigger& t : KnownTriggers(Poses())) {
    SCOPED_TRACE(std::string(t.name) + " for role " + std::to_string(int(t.role)));
    // The greatest difference over all the sample times is kept, because a clip may well begin or
    // end close to the idle pose.
    float maxDiff = 0;
    for (float time : kSampleTimes) {
      Pose p = Evaluate(t, time);
      // Idle is sampled at the same time as the trigger, so the idle clip's own movement is not
      // taken for a difference.
      Pose idle = PoseFor(Poses(), t.role, "idle", time, {});
      for (float v : p.v) ASSERT_TRUE(std::isfinite(v));
      maxDiff = std::max(maxDiff, Difference(p, idle));
      // The second argument is true for the two roles that carry a bat.
      Skeleton s =
          SolveSkeleton(p, t.role == FigureRole::kStriker || t.role == FigureRole::kNonStriker);
      for (Vec3 v : {s.pelvis, s.head, s.hand[0], s.hand[1], s.ankle[0], s.ankle[1]})
        ASSERT_TRUE(Finite(v));
    }
    EXPECT_GT(maxDiff, 10.0f) << "indistinguishable from idle";
  }
}

TEST(PoseTest, BattingShotsAreDistinctFromEachOther) {
  const char* shots[] = {"Up",       "UpRight", "Right",  "DownRight",
                         "DownLeft", "Left",    "UpLeft", "StraightDrive_01"};
  for (const char* a : shots) {
    for (const char* b : shots) {
      // Comparing the pointers is enough, as both loops walk the same array and an element meets
      // itself at the same address.
      if (a == b) continue;
      EXPECT_GT(Difference(PoseFor(Poses(), FigureRole::kStriker, a, 0.6f, {}),
                           PoseFor(Poses(), FigureRole::kStriker, b, 0.6f, {})),
                5.0f)
          << a << " vs " << b;
    }
  }
}

TEST(PoseTest, RoleDecidesWhatAStateMeans) {
  // "Left" is a pull for the striker and a dive for the keeper.
  EXPECT_NE(ClipNameFor(Poses(), FigureRole::kStriker, "Left", {}), "idle");
  EXPECT_EQ(ClipNameFor(Poses(), FigureRole::kKeeper, "Left", {}), "Left");
  // A roll beyond 45 tells the keeper's dive from a stance; the striker's clip of the same name
  // must not roll at all.
  EXPECT_GT(std::fabs(PoseFor(Poses(), FigureRole::kKeeper, "Left", 0.6f, {})[kBodyRoll]), 45.0f);
  EXPECT_EQ(std::fabs(PoseFor(Poses(), FigureRole::kStriker, "Left", 0.6f, {})[kBodyRoll]), 0.0f);
  // Unknown states fall back to idle; flags outrank the state.
  EXPECT_EQ(ClipNameFor(Poses(), FigureRole::kFielder, "no-such-state", {}), "idle");
  // The umpire's state has an idle clip of its own, yet the raised flag decides.
  EXPECT_EQ(ClipNameFor(Poses(), FigureRole::kUmpire, "idle", {"six"}), "six");
  // Both flags have clips for the fielder, and "grab" wins although "run" is listed first, so the
  // order of the caller's list does not decide.
  EXPECT_EQ(ClipNameFor(Poses(), FigureRole::kFielder, "idle", {"run", "grab"}), "grab");
}

TEST(PoseTest, LoopsRepeatAndOneShotsHold) {
  Pose a = PoseFor(Poses(), FigureRole::kFielder, "idle", 0.3f, {"run"});
  // Three loops of 0.64 are added, from 0.3 to 2.22, which should land on the same point of the
  // run. The small tolerance is for float rounding.
  Pose b = PoseFor(Poses(), FigureRole::kFielder, "idle", 0.3f + 0.64f * 3, {"run"});
  EXPECT_LT(Difference(a, b), 1e-2f);
  // A clip that does not loop must hold its last pose, so 5 and 50 seconds give exactly the same
  // values, with the finger still raised.
  Pose end1 = PoseFor(Poses(), FigureRole::kUmpire, "", 5.0f, {"out"});
  Pose end2 = PoseFor(Poses(), FigureRole::kUmpire, "", 50.0f, {"out"});
  EXPECT_EQ(Difference(end1, end2), 0.0f);
  EXPECT_GE(end1[kFinger], 0.5f);
  // Bad times do not poison the pose.
  for (float v : PoseFor(Poses(), FigureRole::kBowler, "deliver", NAN, {}).v)
    EXPECT_TRUE(std::isfinite(v));
}

// Checks that the solver puts the lower foot at height 0 for standing poses and leaves it in the
// air for a jump.
TEST(SkeletonTest, FeetRestOnTheGroundUnlessLifted) {
  struct Case {
    FigureRole role;
    const char* state;
    const char* flag;
    float time;
    bool airborne;
  };
  const Case cases[] = {{FigureRole::kFielder, "idle", nullptr, 0, false},
                        {FigureRole::kKeeper, "idle", nullptr, 0, false},
                        {FigureRole::kStriker, "Ready", nullptr, 0, false},
                        {FigureRole::kFielder, "", "grabAir", 0.3f, true}};
  for (const Case& c : cases) {
    std::vector<std::string> flags;
    if (c.flag) flags.push_back(c.flag);
    Pose p = PoseFor(Poses(), c.role, c.state, c.time, flags);
    Skeleton s = SolveSkeleton(p, c.role == FigureRole::kStriker);
    // The ankle sits 0.09 above the sole, so the lower ankle at 0.09 means a foot at 0. Taking the
    // lower one allows the other leg to be raised.
    float foot = std::min(s.ankle[0].y, s.ankle[1].y) - 0.09f;
    if (c.airborne) {
      // The flag is printed only on this branch: the standing cases have a null one, which must
      // not be streamed.
      EXPECT_GT(foot, 0.2f) << c.state << c.flag;
    } else {
      EXPECT_NEAR(foot, 0.0f, 0.02f) << c.state;
    }
  }
}

TEST(SkeletonTest, TwoHandedBatKeepsBothHandsOnTheHandle) {
  for (const char* state : {"Ready", "Up", "Left", "DownRight"}) {
    for (float time : {0.0f, 0.3f, 0.6f}) {
      Skeleton s = SolveSkeleton(PoseFor(Poses(), FigureRole::kStriker, state, time, {}), true);
      ASSERT_TRUE(s.hasBat);
      EXPECT_NEAR(s.batDirection.Length(), 1.0f, 1e-3f);
      // Hand to hand and hand to the top of the bat must both stay within 0.2, so neither hand can
      // drift off the handle during a shot.
      EXPECT_LT(engine::Distance(s.hand[0], s.hand[1]), 0.2f) << state << " t=" << time;
      EXPECT_LT(engine::Distance(s.hand[0], s.batTop), 0.2f) << state << " t=" << time;
      for (int i = 0; i < 2; ++i) {
        // The arms must reach the handle by bending: the upper arm and forearm keep their fixed
        // lengths, so a hand cannot be put on the bat by stretching a bone.
        EXPECT_NEAR(engine::Distance(s.shoulder[i], s.elbow[i]), body::kUpperArm, 1e-3f);
        EXPECT_NEAR(engine::Distance(s.elbow[i], s.hand[i]), body::kForearm, 1e-3f);
      }
    }
  }
}

}  // namespace
}  // namespace gfx
