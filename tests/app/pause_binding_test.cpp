// Esc pauses through the scene's own control when it has one.
#include <gtest/gtest.h>

#include "app/platform/pause_binding.h"
#include "app_fixture.h"
#include "engine/object.h"

namespace app::testing {
namespace {

// Stands in for the match controller's pause operations.
struct Controller : engine::Behaviour {
  static constexpr const char* kComponentName = "Controller";
  static void Methods(engine::MethodSet<Controller>& m) {
    m("PauseButton", &Controller::PauseButton);
    m("ResumeButton", &Controller::ResumeButton);
  }
  void PauseButton() {
    ++pauses;
    engine::time().timeScale = 0;
  }
  void ResumeButton() {
    ++resumes;
    engine::time().timeScale = 1;
  }
  int pauses = 0, resumes = 0;
};

class PauseBindingTest : public SceneTest {
 protected:
  void SetUp() override { rt.registry().Register<Controller>(); }
};

TEST_F(PauseBindingTest, PressesTheScenesPauseAndResumeButtons) {
  ASSERT_TRUE(LoadText(R"toml(
[[object]]
name = "Canvas"
  [object.Canvas]
[[object]]
name = "PauseButton"
parent = "Canvas"
  [object.Button]
  onClick = ["Match/Controller.PauseButton", "Pause Panel/GameObject.SetActive(true)"]
[[object]]
name = "Pause Panel"
parent = "Canvas"
active = false
[[object]]
name = "Resume"
parent = "Pause Panel"
  [object.Button]
  onClick = ["Match/Controller.ResumeButton", "Pause Panel/GameObject.SetActive(false)"]
[[object]]
name = "Match"
  [object.Controller]
)toml"));
  auto& match = *Object("Match").GetComponent<Controller>();
  EXPECT_EQ(TogglePause(rt), PauseRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_TRUE(Object("Pause Panel").activeSelf());
  EXPECT_EQ(TogglePause(rt), PauseRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_FALSE(Object("Pause Panel").activeSelf());
  EXPECT_EQ(match.pauses, 1);
  EXPECT_EQ(match.resumes, 1);
}

TEST_F(PauseBindingTest, WithoutAButtonCallsTheOperationThenFallsBackToTheTimeScale) {
  ASSERT_TRUE(LoadText(R"toml(
[[object]]
name = "PauseButton"
active = false
  [object.Button]
[[object]]
name = "Match"
  [object.Controller]
)toml"));
  auto& match = *Object("Match").GetComponent<Controller>();
  EXPECT_EQ(TogglePause(rt), PauseRoute::kOperation);
  EXPECT_EQ(TogglePause(rt), PauseRoute::kOperation);
  EXPECT_EQ(match.pauses, 1);
  EXPECT_EQ(match.resumes, 1);

  Object("Match").SetActive(false);
  EXPECT_EQ(TogglePause(rt), PauseRoute::kTimeScale);
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_EQ(TogglePause(rt), PauseRoute::kTimeScale);
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_EQ(match.pauses, 1);
}

}  // namespace
}  // namespace app::testing
