// The game's own scenes drawn offscreen: the menu, and the batting view of the
// match a moment after the intro.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/window/image.h"
#include "app/window/mat4.h"
#include "app/window/render_target.h"
#include "app/window/renderer.h"
#include "app_fixture.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/scene.h"
#include "engine/ui/screen_rect.h"
#include "match/game_components.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"

namespace app::testing {
namespace {

constexpr int kW = 1280, kH = 720;

class GameSceneDraw : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    MainMenu::ResetMatchSettings();
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    rt.SetScreenSize({kW, kH});
  }
  void TearDown() override { MainMenu::ResetMatchSettings(); }

  gfx::Image Draw() {
    gfx::RenderTarget target;
    std::string error;
    EXPECT_TRUE(target.Create(kW, kH, 0, &error)) << error;
    target.Bind();
    stats = drawing().Draw(rt.scene(), kW, kH, 0);
    return target.Read();
  }

  // Light pixels inside an object's rect (engine rects have y up; images y down).
  int LightPixelsIn(const gfx::Image& img, const char* object) {
    engine::Rect r = engine::ScreenRect(Object(object), {kW, kH});
    int light = 0;
    for (int y = int(r.min.y); y < int(r.max.y); ++y)
      for (int x = int(r.min.x); x < int(r.max.x); ++x) {
        gfx::Rgba8 c = img.At(x, kH - 1 - y);
        light += c.r > 200 && c.g > 200 && c.b > 200;
      }
    return light;
  }

  gfx::RenderStats stats;
};

bool PitchColoured(gfx::Rgba8 c) {
  return c.r > c.b + 40 && c.r * 10 >= c.g * 8;
}
bool GrassColoured(gfx::Rgba8 c) {
  return c.g > c.r + 20 && c.g > c.b + 20;
}

TEST_F(GameSceneDraw, MenuShowsItsTitleAndButtons) {
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  rt.RunFrames(2);
  gfx::Image img = Draw();
  EXPECT_GT(stats.drawCalls, 0);
  // The white title letters across the top of the screen.
  int white = 0;
  for (int y = 30; y < 90; ++y)
    for (int x = 380; x < 900; ++x) {
      gfx::Rgba8 c = img.At(x, y);
      white += c.r > 220 && c.g > 220 && c.b > 220;
    }
  EXPECT_GT(white, 500);
}

TEST_F(GameSceneDraw, BattingViewShowsThePitchTheGrassAndTheScore) {
  MainMenu::modeValueToCheck = 1;
  MainMenu::oversValueToCheck = 1;
  MainMenu::battingValueToCheck = true;
  ASSERT_TRUE(rt.scenes().LoadNow("Cricket"));
  rt.RunSeconds(6);  // past the stadium intro
  gfx::Image img = Draw();
  EXPECT_LT(stats.drawCalls, 150);
  EXPECT_LT(stats.triangles, 200000);

  engine::Camera* cam = engine::MainCamera(rt.scene());
  ASSERT_NE(cam, nullptr);
  gfx::CameraView view{cam->transform().position(), cam->transform().rotation(), cam->fieldOfView};
  gfx::Mat4 vp = gfx::Renderer::ViewProjection(view, kW, kH);
  // A spot on the pitch a little short of the striker, and one on the grass square of it.
  engine::Vec2 onPitch, onGrass;
  ASSERT_TRUE(gfx::ProjectToPixels(vp, {0.9f, 0, 14}, kW, kH, &onPitch));
  ASSERT_TRUE(gfx::ProjectToPixels(vp, {12, 0, 14}, kW, kH, &onGrass));
  gfx::Rgba8 pitch = img.At(int(onPitch.x), int(onPitch.y));
  gfx::Rgba8 grass = img.At(int(onGrass.x), int(onGrass.y));
  EXPECT_TRUE(PitchColoured(pitch)) << int(pitch.r) << "," << int(pitch.g) << "," << int(pitch.b);
  EXPECT_TRUE(GrassColoured(grass)) << int(grass.r) << "," << int(grass.g) << "," << int(grass.b);
  // The score text is drawn.
  EXPECT_GT(LightPixelsIn(img, "ScoreToShow"), 30);
}

}  // namespace
}  // namespace app::testing
