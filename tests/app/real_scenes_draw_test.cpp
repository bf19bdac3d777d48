// The game's own scenes drawn offscreen: the menu, the batting view of the
// match a moment after the intro, the stadium made only when first shown,
// and the screenshot drawn in bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/platform/screenshot.h"
#include "app/window/image.h"
#include "app/window/mat4.h"
#include "app/window/render_target.h"
#include "app/window/renderer.h"
#include "app_fixture.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/scene.h"
#include "engine/ui/screen_rect.h"
#include "match/class_wide_state.h"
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
    ResetClassWideState();
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    rt.SetScreenSize({kW, kH});
  }
  void TearDown() override { ResetClassWideState(); }

  gfx::Image Draw() { return Draw(drawing()); }
  gfx::Image Draw(SceneRenderer& with, int samples = 0) {
    gfx::RenderTarget target;
    std::string error;
    EXPECT_TRUE(target.Create(kW, kH, samples, &error)) << error;
    target.Bind();
    stats = with.Draw(rt.scene(), kW, kH, 0);
    return target.Read();
  }

  void LoadBattingView() {
    MainMenu::modeValueToCheck = 1;
    MainMenu::oversValueToCheck = 1;
    MainMenu::battingValueToCheck = true;
    ASSERT_TRUE(rt.scenes().LoadNow("Cricket"));
    rt.RunSeconds(6);  // past the stadium intro
  }

  // The pixel where the main camera shows a point of the world.
  gfx::Rgba8 PixelOf(const gfx::Image& img, engine::Vec3 world) {
    engine::Camera* cam = engine::MainCamera(rt.scene());
    if (!cam) {
      ADD_FAILURE() << "no main camera";
      return {};
    }
    gfx::CameraView view{cam->transform().position(), cam->transform().rotation(),
                         cam->fieldOfView};
    gfx::Mat4 vp = gfx::Renderer::ViewProjection(view, kW, kH);
    engine::Vec2 at;
    if (!gfx::ProjectToPixels(vp, world, kW, kH, &at)) {
      ADD_FAILURE() << "off screen";
      return {};
    }
    return img.At(int(at.x), int(at.y));
  }

  // Light pixels inside an object's rect (engine rects have y up; images y down).
  int LightPixelsIn(const gfx::Image& img, const char* object) {
    engine::Rect r = engine::ScreenRect(Object(object), {kW, kH});
    int light = 0;
    for (int y = int(r.min.y); y < int(r.max.y); ++y) {
      for (int x = int(r.min.x); x < int(r.max.x); ++x) {
        gfx::Rgba8 c = img.At(x, kH - 1 - y);
        light += c.r > 200 && c.g > 200 && c.b > 200;
      }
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
  for (int y = 30; y < 90; ++y) {
    for (int x = 380; x < 900; ++x) {
      gfx::Rgba8 c = img.At(x, y);
      white += c.r > 220 && c.g > 220 && c.b > 220;
    }
  }
  EXPECT_GT(white, 500);
}

TEST_F(GameSceneDraw, BattingViewShowsThePitchTheGrassAndTheScore) {
  LoadBattingView();
  gfx::Image img = Draw();
  EXPECT_LT(stats.drawCalls, 150);
  EXPECT_LT(stats.triangles, 200000);
  // A spot on the pitch a little short of the striker, and one on the grass square of it.
  gfx::Rgba8 pitch = PixelOf(img, {0.9f, 0, 14});
  gfx::Rgba8 grass = PixelOf(img, {12, 0, 14});
  EXPECT_TRUE(PitchColoured(pitch)) << int(pitch.r) << "," << int(pitch.g) << "," << int(pitch.b);
  EXPECT_TRUE(GrassColoured(grass)) << int(grass.r) << "," << int(grass.g) << "," << int(grass.b);
  // The score text is drawn.
  EXPECT_GT(LightPixelsIn(img, "ScoreToShow"), 30);
}

// A renderer of its own, so that no earlier test has made the stadium yet.
TEST_F(GameSceneDraw, TheStadiumIsMadeWhenAFrameFirstShowsIt) {
  GlEnvironment& env = GlEnvironment::Get();
  SceneRenderer* fresh = env.NewRenderer();
  ASSERT_NE(fresh, nullptr) << env.error;
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  rt.RunFrames(2);
  Draw(*fresh);
  EXPECT_FALSE(fresh->groundMade());

  LoadBattingView();
  gfx::Image img = Draw(*fresh);
  EXPECT_TRUE(fresh->groundMade());
  gfx::Rgba8 pitch = PixelOf(img, {0.9f, 0, 14});
  gfx::Rgba8 grass = PixelOf(img, {12, 0, 14});
  EXPECT_TRUE(PitchColoured(pitch)) << int(pitch.r) << "," << int(pitch.g) << "," << int(pitch.b);
  EXPECT_TRUE(GrassColoured(grass)) << int(grass.r) << "," << int(grass.g) << "," << int(grass.b);
}

int PixelsApart(const gfx::Image& a, const gfx::Image& b) {
  int apart = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      gfx::Rgba8 p = a.At(x, y), q = b.At(x, y);
      apart += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 16;
    }
  }
  return apart;
}

TEST_F(GameSceneDraw, AScreenshotDrawnInBandsIsTheWholeFrame) {
  LoadBattingView();
  Screenshot shot;
  std::string error;
  ASSERT_TRUE(DrawScreenshot(drawing(), rt.scene(), kW, kH, 0, &shot, &error)) << error;
  EXPECT_GT(shot.bands, 1);
  ASSERT_EQ(shot.image.width, kW);
  ASSERT_EQ(shot.image.height, kH);
  gfx::Image whole = Draw(drawing(), kScreenshotSamples);
  EXPECT_EQ(shot.stats.drawCalls, stats.drawCalls);
  // The same picture: bands in order, none upside down, no seams (a few
  // edge pixels may round differently).
  EXPECT_LT(PixelsApart(shot.image, whole), kW * kH / 2000);

  // A menu has nothing 3D to smooth: one single-sampled band.
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  rt.RunFrames(2);
  ASSERT_TRUE(DrawScreenshot(drawing(), rt.scene(), kW, kH, 0, &shot, &error)) << error;
  EXPECT_EQ(shot.bands, 1);
  EXPECT_EQ(PixelsApart(shot.image, Draw()), 0);
}

}  // namespace
}  // namespace app::testing
