// The message shown for a few seconds on a control's request.
#include "bat_fixture.h"
#include "batting/batting_ball_delay_manager.h"

namespace bat_test {
namespace {

// Message begins inactive, so the first active check passes only if the manager's call switched it
// on.
const char* kMessage = R"toml(
[[object]]
name = "Message"
active = false
[[object]]
name = "BattingCanvas"
  [object.BattingBallDelayManager]
  Msg = "Message"
)toml";

TEST(WaitMessage, ShowsForThreeSecondsOfGameTime) {
  engine::Runtime rt;
  RegisterGameComponents(rt.registry());
  engine::LoadResult r =
      engine::BuildSceneFromText(rt.scene(), kMessage, "message.toml", rt.registry());
  // A failed load must stop the test here, because the lines below dereference what Find returns.
  ASSERT_TRUE(r) << r.error;
  rt.scene().EndBuild();
  engine::GameObject* message = rt.scene().Find("Message");

  rt.scene().Find("BattingCanvas")->GetComponent<BattingBallDelayManager>()->DealyManager();
  EXPECT_TRUE(message->activeSelf());
  rt.RunSeconds(2.9f);
  EXPECT_TRUE(message->activeSelf());
  rt.time().timeScale = 0;  // paused: the wait holds
  rt.RunSeconds(1);
  EXPECT_TRUE(message->activeSelf());
  rt.time().timeScale = 1;
  // Game time now totals 2.9 + 0.2 = 3.1 s. Had the paused second counted, the message would have
  // gone during the pause.
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(message->activeSelf());
}

}  // namespace
}  // namespace bat_test
