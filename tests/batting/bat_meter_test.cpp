// The bat-power meter's sweep, and the message shown while the ball is on its way.
#include "bat_fixture.h"
#include "batting/bat_meter_sweep.h"
#include "batting/batting_ball_delay_manager.h"
#include "engine/ui/image.h"

namespace bat_test {
namespace {

// The fill is a triangle wave over the phase: it climbs from 0 to 1 in the first half and falls
// back in the second. Phase 1.25 checks the wrap, since it must read the same 0.5 as phase 0.25.
TEST(MeterFill, RisesToFullHalfWayAndFallsBackOverAPeriod) {
  for (auto [phase, fill] : {std::pair{0.0f, 0.0f},
                             {0.25f, 0.5f},
                             {0.5f, 1.0f},
                             {0.75f, 0.5f},
                             {1.0f, 0.0f},
                             {1.25f, 0.5f}})
    EXPECT_NEAR(MeterFillAt(phase), fill, 1e-6f) << "phase " << phase;
}

const char* kMeterAndMessage = R"toml(
[[object]]
name = "BatPowerFill"
  [object.Image]
  fillAmount = 0
[[object]]
name = "batspeedSlider"
  [object.BatMeterSweep]
  fill = "BatPowerFill"
  period = 1.6
[[object]]
name = "Message"
active = false
[[object]]
name = "BattingCanvas"
  [object.BattingBallDelayManager]
  Msg = "Message"
)toml";

// Each test gets its own runtime and scene, but the flags on GameManager are static, so they are
// cleared both before the scene is built and after the test to keep a raised flag from reaching
// the next one.
class MeterAndMessage : public ::testing::Test {
 protected:
  MeterAndMessage() {
    ClearClassWideState();
    RegisterGameComponents(rt.registry());
    engine::LoadResult r =
        engine::BuildSceneFromText(rt.scene(), kMeterAndMessage, "meter.toml", rt.registry());
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is only reported here and the lookups below still run.
    EXPECT_TRUE(r) << r.error;
    rt.scene().EndBuild();
    fill = rt.scene().Find("BatPowerFill")->GetComponent<engine::Image>();
    message = rt.scene().Find("Message");
  }
  ~MeterAndMessage() override { ClearClassWideState(); }

  engine::Runtime rt;
  engine::Image* fill = nullptr;
  engine::GameObject* message = nullptr;
};

TEST_F(MeterAndMessage, MeterSweepsUntilTheReleaseAndHoldsTillTheNextBall) {
  rt.RunSeconds(0.4f);  // a quarter of the period
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
  rt.RunSeconds(0.4f);
  EXPECT_NEAR(fill->fillAmount(), 1.0f, 0.02f);

  // The flag is raised with the sweep at 0.8 s of its 1.6 s period, phase 0.5, where the meter is
  // full.
  GameManager::ThrowButtonPressed = true;
  const float taken = fill->fillAmount();
  rt.RunSeconds(1);
  EXPECT_EQ(fill->fillAmount(), taken);

  GameManager::ThrowButtonPressed = false;
  // The held second does not count: phase 0.5 plus 0.4 / 1.6 gives 0.75, which reads 0.5. A clock
  // running on through the hold would stand at 2.2 s, phase 1.375, and read 0.75.
  rt.RunSeconds(0.4f);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f) << "on down from full";
}

TEST_F(MeterAndMessage, MessageShowsForThreeSecondsOfGameTime) {
  rt.scene().Find("BattingCanvas")->GetComponent<BattingBallDelayManager>()->DealyManager();
  EXPECT_TRUE(message->activeSelf());
  rt.RunSeconds(2.9f);
  EXPECT_TRUE(message->activeSelf());
  rt.time().timeScale = 0;  // paused: the wait holds
  rt.RunSeconds(1);
  EXPECT_TRUE(message->activeSelf());
  rt.time().timeScale = 1;
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(message->activeSelf());
}

}  // namespace
}  // namespace bat_test
