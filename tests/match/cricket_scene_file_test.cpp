// The shipped "Cricket" scene: what the rules need it to hold, its tuning,
// its layout for thumbs, and the refusal of a damaged copy.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cricket_fixture.h"
#include "engine/physics_components.h"
#include "engine/sequence_player.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_rect.h"
#include "presentation/sequence_hooks.h"

namespace match_test {
namespace {

namespace fs = std::filesystem;

// Checks the Cricket scene as it stands right after loading: SetUp loads it as a match with the
// player bowling, and no test here runs a frame, so the start step has not yet moved or shown
// anything. The tests then read objects by name or tag and compare them with the numbers the rules
// rely on. The damage test at the end works apart from this fixture: it writes altered copies of
// the scene file to temporary folders and loads each in a runtime of its own, expecting a refusal.
class CricketSceneFile : public CricketScene {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Load(kMatchBowling)); }

  // The named object must carry a collider, because the pointer is dereferenced without a test.
  engine::Collider& ColliderOf(const char* name) {
    return *Obj(name).GetComponent<engine::Collider>();
  }
  bool Inside(const engine::GameObject& o, const char* ancestor) {
    return o.transform().IsChildOf(Obj(ancestor).transform());
  }
};

TEST_F(CricketSceneFile, StrikersStumpsAreThreeLooseBodiesOfRealSize) {
  auto stumps = rt.scene().FindGameObjectsWithTag("Stump");
  ASSERT_EQ(stumps.size(), 3u);
  // Both start beyond the opposite extreme, so the first stump replaces them and the loop ends
  // with the outermost edges of the whole set.
  float left = 1e9f, right = -1e9f;
  for (engine::GameObject* s : stumps) {
    const engine::Vec3 p = s->transform().position();
    const engine::Vec3 scale = s->transform().lossyScale();
    const auto* box = s->GetComponent<engine::Collider>();
    const auto* body = s->GetComponent<engine::RigidBody>();
    ASSERT_TRUE(box && body) << s->name();
    EXPECT_EQ(box->shape, "box");
    // The collider's size is in the object's own units, so it is multiplied by the world scale to
    // get metres.
    EXPECT_NEAR(box->size.y * scale.y, 0.711f, 1e-4f);
    // The position is taken as the middle of the box, so its foot lies half a height lower: a
    // stump 0.711 high must have its centre at about 0.3555.
    EXPECT_NEAR(p.y - box->size.y * scale.y / 2, 0, 0.005f) << "stands on the ground";
    EXPECT_NEAR(p.z, 20.12f, 1e-4f);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(body->useGravity());
    left = std::min(left, p.x - box->size.x * scale.x / 2);
    right = std::max(right, p.x + box->size.x * scale.x / 2);
  }
  // Measured from outer edge to outer edge, so making the stumps thicker widens the wicket even if
  // their centres stay put.
  EXPECT_NEAR(right - left, 0.2286f, 1e-3f);
  EXPECT_EQ(StumpsControllerScript::instance->stumps.size(), 3u);
  for (engine::GameObject* s : rt.scene().FindGameObjectsWithTag("UmpireSideStump"))
    EXPECT_NEAR(s->transform().position().z, 0, 1e-4f);
  // Without this count the loop above would pass on an empty list.
  EXPECT_EQ(rt.scene().FindGameObjectsWithTag("UmpireSideStump").size(), 3u);
}

TEST_F(CricketSceneFile, BallIsAFastSphereReleasedOnTheRight) {
  auto balls = rt.scene().FindGameObjectsWithTag("Ball");
  ASSERT_EQ(balls.size(), 1u);
  engine::GameObject& ball = *balls[0];
  const auto* c = ball.GetComponent<engine::Collider>();
  const auto* body = ball.GetComponent<engine::RigidBody>();
  ASSERT_TRUE(c && body);
  EXPECT_EQ(c->shape, "sphere");
  EXPECT_NEAR(c->radius * ball.transform().lossyScale().x, 0.036f, 1e-4f);
  // One unit of mass: launch values read as metres per second.
  EXPECT_FLOAT_EQ(body->mass, 1.0f);
  EXPECT_TRUE(body->continuousCollision);
  EXPECT_FALSE(body->useGravity());
  EXPECT_GT(ball.transform().position().x, 0) << "the bowler starts on the right";
  ExpectNear(Position("BowlerPosition"), {0.8f, 0, -1});
}

TEST_F(CricketSceneFile, PlayersStandWhereTheRulesExpectThem) {
  auto fielders = rt.scene().FindGameObjectsWithTag("Fielder");
  EXPECT_EQ(fielders.size(), 9u);
  EXPECT_EQ(gm->fielderpos.size(), fielders.size());
  // More than 5 m inside the rope, round or oval.
  const engine::Collider& rope = ColliderOf("Boundry");
  // A radiusZ of zero means a round ground, and radius then serves both axes: radius 70 with
  // radiusZ 0 gives 65 and 65.
  const float inX = rope.radius - 5, inZ = (rope.radiusZ > 0 ? rope.radiusZ : rope.radius) - 5;
  for (engine::GameObject* f : fielders) {
    EXPECT_NE(f->GetComponent<engine::Animator>(), nullptr) << f->name();
    const engine::Vec3 p = f->transform().position();
    // Scales the position so that the inner ellipse, centred on x 0, z 10, becomes a unit circle.
    // With inX and inZ both 65, a fielder at x 39, z 49 gives 0.6 and 0.6, and 0.36 + 0.36 = 0.72
    // is inside.
    const float u = p.x / inX, w = (p.z - 10) / inZ;
    EXPECT_LT(u * u + w * w, 1) << f->name() << " inside the rope";
  }
  // The wide check further down follows the ball's line only to z 25, so the keeper has to stand
  // beyond that.
  EXPECT_GT(Position("Keeper").z, 25);
  EXPECT_NE(Obj("Keeper").GetComponent<engine::Animator>()->FindState("catch"), nullptr);
  EXPECT_NE(Obj("Umpire").GetComponent<engine::Animator>(), nullptr);
  EXPECT_NE(Striker().FindState("Ready"), nullptr);
  EXPECT_LT(Position("Bowler").z, -10) << "the run-up starts behind z -10";
  EXPECT_GT(Obj("Bowler").GetComponent<translateobject>()->speed, 0);
  // Non-strikers in their ground at the bowler's end, striker at his.
  for (engine::GameObject* n : gm->secondBatsMan) EXPECT_LE(n->transform().position().z, 5);
  EXPECT_GT(Position("Playerdata").z, 19);
  EXPECT_LE(Position("Playerdata").z, 20);
}

TEST_F(CricketSceneFile, TuningKeepsTheRulesExpectations) {
  EXPECT_GT(gm->nextBallduration, 10) << "the innings end waits nextBallduration - 10";
  EXPECT_GT(gm->MaxTargetScore, 0);
  EXPECT_LT(gm->minRealWorldBallSpeed, gm->maxRealWorldBallSpeed);
  EXPECT_GT(gm->minRealWorldBallSpeed, 0);
  ASSERT_LT(gm->minInGameBallSpeed, gm->maxInGameBallSpeed);
  // Release impulses on the ball: metres per second = impulse / mass.
  for (int impulse : {gm->minInGameBallSpeed, gm->maxInGameBallSpeed}) {
    // Dividing by the float mass also keeps the fraction. An impulse of 35 on mass 1 gives 35 m/s;
    // raising the mass to 2 would give 17.5 and fail the lower bound.
    const float metresPerSecond =
        impulse / rt.scene().Find("Ball")->GetComponent<engine::RigidBody>()->mass;
    EXPECT_GE(metresPerSecond, 30);
    EXPECT_LE(metresPerSecond, 42);
  }
  EXPECT_EQ(gm->ScorePerBallShow.size(), 6u);
  EXPECT_EQ(gm->secondBatsMan.size(), 2u);
  EXPECT_EQ(gm->BatsManLocation.size(), 2u);
  EXPECT_EQ(gm->switchSideImage.size(), 2u);
  EXPECT_EQ(gm->switchSideArrowAccordingMode.size(), 3u);
  EXPECT_GE(gm->ScoreCardOtherInfo.size(), 4u);
}

// The computer's pitch point stays on a good length, and from either side its
// line stays inside the wide range until the keeper takes the ball at z 25.
TEST_F(CricketSceneFile, ComputersPitchPointsAreOnTheLineAndLength) {
  const engine::Vec3 m = Position("marker");
  const float s = gm->scaleDownDragBy;
  // Only the four corners of the pitching area are tried. At a fixed z past the pitch point, the
  // line's x moves steadily one way as either coordinate changes, so the corners hold its
  // extremes.
  const float xs[] = {m.x + gm->minXValue * s, m.x + gm->maxXValue * s};
  const float zs[] = {m.z + gm->minZValue * s, m.z + gm->maxZValue * s};
  const engine::Vec3 wideCentre = Position("WideBallRange");
  const engine::Vec3 wideSize = ColliderOf("WideBallRange").size;
  EXPECT_TRUE(ColliderOf("WideBallRange").isTrigger);
  EXPECT_LE(wideCentre.z - wideSize.z / 2, 16);
  EXPECT_GT(wideCentre.z + wideSize.z / 2, 25) << "a beaten ball stops inside the range";
  const float ballRadius = 0.036f;
  const engine::Vec3 release = Position("Ball");
  for (float x : xs) {
    EXPECT_GE(x, -0.6f);
    EXPECT_LE(x, 0.6f);
    for (float z : zs) {
      EXPECT_GE(z, 12);
      EXPECT_LE(z, 18);
      // Bowling from the left mirrors the release point's x, so each corner is tried with both
      // signs.
      for (float side : {1.0f, -1.0f}) {
        const float rx = release.x * side;
        // Sideways metres per metre down the pitch. From a release at x 0.8, z 0 to a pitch point
        // at x -0.6, z 12 it is -1.4 / 12, about -0.117, which carries the ball to about x -2.12
        // at z 25.
        const float slope = (x - rx) / (z - release.z);
        // The first check is where the ball is both pitched and within the range: the range's near
        // edge, or the pitch point if that lies further on. The line is straight, so its two ends
        // cover everything between.
        for (float at : {std::max(z, wideCentre.z - wideSize.z / 2), 25.0f}) {
          const float lineX = x + slope * (at - z);
          // The radius is added so that the ball's outer edge, not just its centre, stays within
          // half the range's width.
          EXPECT_LE(std::fabs(lineX - wideCentre.x) + ballRadius, wideSize.x / 2)
              << "pitched at (" << x << ", " << z << ") from x " << rx << ", at z " << at;
        }
      }
    }
  }
  const auto& boundary = ColliderOf("Boundry");
  EXPECT_TRUE(boundary.isTrigger);
  EXPECT_EQ(boundary.shape, "cylinder");
  // A ground of 130 to 150 m across, its rope short of the stands at 76 m.
  EXPECT_GE(boundary.radius, 65);
  EXPECT_LE(boundary.radius, 75);
  EXPECT_EQ(Obj("Ground").tag(), "Ground");
  EXPECT_EQ(ColliderOf("Ground").shape, "plane");
}

// Hiding the playing objects during a sequence leaves the ball, the stumps,
// the cameras and the match controller running.
TEST_F(CricketSceneFile, SequencesHideOnlyThePlayingObjects) {
  const char* kept[] = {"Ball",    "StrikerStumps", "BowlerStumps",   "GameManager",
                        "MainCam", "BowlerCam",     "umpireCam",      "marker",
                        "Boundry", "WideBallRange", "KeeperLocation", "AudioManager"};
  const char* sequences[] = {"TimeLineStadiumAtStart", "BoundryCutScene", "OutAnimationToPlay",
                             "NoBallCutScene"};
  for (const char* name : kept) {
    // Parentage is what counts here: moving one of these under Cricketgame or under a sequence
    // would make it appear and vanish with that parent.
    EXPECT_FALSE(Inside(Obj(name), "Cricketgame")) << name;
    for (const char* seq : sequences) EXPECT_FALSE(Inside(Obj(name), seq)) << name;
  }
  for (const char* seq : sequences) {
    auto* player = Obj(seq).GetComponent<engine::SequencePlayer>();
    ASSERT_NE(player, nullptr) << seq;
    // Holds only before the first frame, since the match controller's start shows the intro.
    EXPECT_FALSE(Obj(seq).activeSelf()) << seq << " waits to be shown";
    EXPECT_TRUE(player->startHook->transform().IsChildOf(Obj(seq).transform())) << seq;
    EXPECT_TRUE(player->endHook->transform().IsChildOf(Obj(seq).transform())) << seq;
    EXPECT_FALSE(player->endHook->activeSelf()) << seq;
    auto* start = player->startHook->GetComponent<checkIfAninmationStart>();
    auto* end = player->endHook->GetComponent<checkIfAninmationPlayed>();
    ASSERT_TRUE(start && end) << seq;
    // Compares addresses, so a hook wired to some other object fails even if that object is of the
    // right kind.
    EXPECT_EQ(start->Cricketgame, &Obj("Cricketgame"));
    EXPECT_EQ(end->Cricketgame, &Obj("Cricketgame"));
    EXPECT_EQ(end->ParentObject, &Obj(seq));
  }
  // PlayIntro runs for kIntroLength plus 1.2 s, so a different length in the scene would leave the
  // tests that use it at the wrong moment.
  EXPECT_NEAR(Obj("TimeLineStadiumAtStart").GetComponent<engine::SequencePlayer>()->length,
              kIntroLength, 1e-4f);
  // Everything else starts before the match controller's start shows the intro.
  EXPECT_EQ(rt.scene().objects().back()->name(), "GameManager");
}

// Every button is on the screen and big enough for a thumb.
TEST_F(CricketSceneFile, ButtonsFitAThumbOnTheReferenceScreen) {
  const engine::Vec2 screen{1280, 720};
  int buttons = 0;
  for (const auto& o : rt.scene().objects()) {
    if (!o->GetComponent<engine::Button>()) continue;
    ++buttons;
    const engine::Rect r = engine::ScreenRect(*o, screen);
    EXPECT_GE(r.size().x, 90) << o->name();
    EXPECT_GE(r.size().y, 90) << o->name();
    EXPECT_GE(r.min.x, 0) << o->name();
    EXPECT_GE(r.min.y, 0) << o->name();
    EXPECT_LE(r.max.x, screen.x) << o->name();
    EXPECT_LE(r.max.y, screen.y) << o->name();
  }
  // Keeps the loop from passing because few or no buttons were found.
  EXPECT_GE(buttons, 10);
}

// A copy of the scene with one value damaged, in its own assets folder.
class DamagedCopy {
 public:
  // Replaces only the first occurrence of `from`. If there is none, the copy is written unchanged
  // and `found` stays false, so the caller must check it before trusting a result.
  DamagedCopy(const std::string& from, const std::string& to) {
    std::ifstream in(std::string(OWC_ASSETS_DIR) + "/scenes/Cricket.toml");
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const size_t at = s.find(from);
    found = at != std::string::npos;
    if (found) s.replace(at, from.size(), to);
    // The process id keeps parallel test runs apart and the counter keeps copies within one run
    // apart, as in owc_cricket_4711_3.
    dir = fs::temp_directory_path() /
          ("owc_cricket_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
    fs::create_directories(dir / "scenes");
    // The unnamed stream closes at the end of this statement, so the text is on disk before a load
    // reads it.
    std::ofstream(dir / "scenes" / "Cricket.toml") << s;
  }
  ~DamagedCopy() { fs::remove_all(dir); }

  fs::path dir;
  bool found = false;

 private:
  static inline int count_ = 0;
};

// `from` must match the scene file's text exactly, spacing and line ends included. `key` is what
// the error must mention, which may be the reference that depends on the edited text: renaming the
// "run" parameter is reported under Playerdata.
TEST(CricketSceneDamage, IsRefusedNamingTheKeyAndLoadsNothing) {
  struct Case {
    const char* from;
    const char* to;
    const char* key;
  };
  const Case cases[] = {
      {"nextBallduration = 12.0", "nextBallduration = \"twelve\"", "nextBallduration"},
      {"marker = \"marker\"", "marker = \"Marker\"", "marker"},
      {"mass = 1\n", "mass = [1]\n", "mass"},
      {"height = 300", "height = 300\n  rim = 2", "rim"},
      // Without the speed meter the ball would go at speed 0.
      {"  ballSpeedSlider = \"ballSpeedSlider\"\n", "", "ballSpeedSlider"},
      // Animator names the game plays, misspelt in the controllers.
      {"parameters = [\"noball\"]", "parameters = [\"noBall\"]", "umpireAnimatior"},
      {"[\"Ready\", \"runing\",", "[\"Ready\", \"running\",", "'runing'"},
      {"[\"StraightDrive_01\", 1.0,", "[\"StraightDrive01\", 1.0,", "'StraightDrive_01'"},
      {"parameters = [\"run\"]", "parameters = [\"runs\"]", "Playerdata"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    DamagedCopy copy(c.from, c.to);
    ASSERT_TRUE(copy.found);
    // Class-wide fields survive the previous pass's runtime, so each case clears them before
    // loading.
    ResetClassWideState();
    // Declared after `copy`, so it is destroyed first and the folder outlives the runtime reading
    // from it.
    engine::Runtime rt(engine::RuntimeConfig{.assetsDir = copy.dir.string()});
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    engine::LoadResult r = rt.scenes().LoadNow("Cricket");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(c.key), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("Cricket.toml"), std::string::npos) << r.error;
    // A refusal must be complete: no objects left in the scene from before the error was met, and
    // no match controller registered.
    EXPECT_EQ(rt.scene().objectCount(), 0u);
    EXPECT_EQ(GameManager::instance, nullptr);
  }
}

}  // namespace
}  // namespace match_test
