// What the main camera shows of a delivery on the real match scene, on the
// screen shapes a player holds: the bowler and the ball as the ball leaves
// the hand, and the striker from cap to boots and his bat, with the camera at rest, as
// the ball reaches him, from the slowest delivery to the fastest; and the
// striker large enough to see in both views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/window/mat4.h"
#include "app/window/renderer.h"
#include "app_fixture.h"
#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/game_components.h"
#include "match/game_manager.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"
#include "presentation/camera_controller.h"

namespace app::testing {
namespace {

using engine::Vec3;

constexpr float kFigureHeight = 1.9f;
constexpr float kPitchMiddleZ = 10.06f, kStandsFront = 77;

class CameraFraming : public SceneTest {
 protected:
  void SetUp() override {
    MainMenu::ResetMatchSettings();
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
  }
  void TearDown() override { MainMenu::ResetMatchSettings(); }

  // Whether the shown main camera has the point inside a screen of this size.
  bool InView(Vec3 world, int w, int h) {
    engine::Camera* cam = engine::MainCamera(rt.scene());
    if (!cam) return false;
    gfx::CameraView view{cam->transform().position(), cam->transform().rotation(),
                         cam->fieldOfView};
    engine::Vec2 at;
    return gfx::ProjectToPixels(gfx::Renderer::ViewProjection(view, w, h), world, w, h, &at) &&
           at.x >= 0 && at.x <= float(w) && at.y >= 0 && at.y <= float(h);
  }
  // Feet and cap of a standing figure.
  bool FigureInView(const char* name, int w, int h) {
    Vec3 feet = Object(name).transform().position();
    return InView(feet, w, h) && InView(feet + Vec3{0, kFigureHeight, 0}, w, h);
  }
  // Screen pixels from the figure's feet to its cap.
  float FigureHeight(const char* name, int w, int h) {
    engine::Camera* cam = engine::MainCamera(rt.scene());
    gfx::CameraView view{cam->transform().position(), cam->transform().rotation(),
                         cam->fieldOfView};
    const gfx::Mat4 vp = gfx::Renderer::ViewProjection(view, w, h);
    Vec3 feet = Object(name).transform().position();
    engine::Vec2 a, b;
    if (!gfx::ProjectToPixels(vp, feet, w, h, &a) ||
        !gfx::ProjectToPixels(vp, feet + Vec3{0, kFigureHeight, 0}, w, h, &b))
      return 0;
    return engine::Distance(a, b);
  }
  Vec3 CameraAt() { return engine::MainCamera(rt.scene())->transform().position(); }
};

TEST_F(CameraFraming, ReleaseAndShotAreInViewWithTheCameraSettled) {
  const struct {
    int mode;
    bool bat;     // the player bats: the computer bowls
    float meter;  // the player's speed meter when bowling, slowest to fastest (a no-ball)
  } deliveries[] = {
      {1, false, 0.0f}, {1, false, 0.5f}, {1, false, 0.8f}, {1, false, 1.0f},
      {1, true, 0},     {0, true, 0},     {0, false, 0.5f},
  };
  const struct {
    int w, h;
  } screens[] = {{1280, 720}, {2400, 1080}, {2340, 1080}, {1024, 768}, {1280, 800}, {2560, 1080}};
  int followed = 0;
  for (const auto& d : deliveries) {
    SCOPED_TRACE(std::string(d.mode == 0 ? "practice" : "match") +
                 (d.bat ? " batting" : " bowling") + ", meter " + std::to_string(d.meter));
    MainMenu::ResetMatchSettings();
    MainMenu::modeValueToCheck = d.mode;
    MainMenu::practiceMode = d.mode == 0;
    MainMenu::oversValueToCheck = 1;
    MainMenu::battingValueToCheck = d.bat;
    ASSERT_TRUE(rt.scenes().LoadNow("Cricket"));
    rt.RunSeconds(6);  // past the intro
    BallControllerScript* ball = BallControllerScript::instance;
    ASSERT_NE(ball, nullptr);
    if (!d.bat) GameManager::instance->ballSpeedSlider->SetFillAmount(d.meter);
    Object(d.bat ? "playbutton" : "BowlButton").GetComponent<engine::Button>()->Press();

    for (int f = 0; f < 900 && !ball->IsBallThrown(); ++f) rt.RunFrames(1);
    ASSERT_TRUE(ball->IsBallThrown());
    for (const auto& s : screens) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
      EXPECT_TRUE(FigureInView("Bowler", s.w, s.h)) << "the bowler at the release";
      EXPECT_TRUE(InView(Object("Ball").transform().position(), s.w, s.h)) << "the ball";
      // The far view must not shrink the striker to a speck while the player waits.
      EXPECT_GE(FigureHeight("StrikerFigure", s.w, s.h), s.h / 15.0f) << "the striker's size";
    }

    // Until the bat meets the ball (the follow begins) or the ball is at the
    // striker; the camera's last move before that frame must be long over.
    const float bat = Object("StrikerFigure").transform().position().z - 1;
    auto atBat = [&] {
      return CameraControllerScript::isBallHit || Object("Ball").transform().position().z >= bat;
    };
    Vec3 last = CameraAt(), beforeLast = last;
    for (int f = 0; f < 600 && !atBat(); ++f) {
      beforeLast = last;
      last = CameraAt();
      rt.RunFrames(1);
    }
    ASSERT_TRUE(atBat());
    EXPECT_EQ(last, beforeLast) << "still moving at the shot, ball speed " << ball->ballSpeed;
    for (const auto& s : screens) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
      EXPECT_TRUE(FigureInView("StrikerFigure", s.w, s.h)) << "the striker at the shot";
      EXPECT_TRUE(InView(Object("Bat").transform().position(), s.w, s.h)) << "the bat";
      EXPECT_GE(FigureHeight("StrikerFigure", s.w, s.h), s.h / 6.0f) << "the striker's size";
    }

    // A struck ball followed to the rope and past it: the camera stays
    // inside the stands (their front is 77 m from the pitch's middle).
    if (!CameraControllerScript::isBallHit) continue;
    ++followed;
    float farthest = 0;
    for (int f = 0; f < 600 && CameraControllerScript::isBallHit; ++f) {
      rt.RunFrames(1);
      Vec3 at = CameraAt();
      farthest = std::max(farthest, std::hypot(at.x, at.z - kPitchMiddleZ));
    }
    EXPECT_LT(farthest, kStandsFront - 2) << "the follow went into the stands";
  }
  EXPECT_GT(followed, 0) << "no delivery was struck: nothing followed";
}

}  // namespace
}  // namespace app::testing
