// The translated scene drawn offscreen: the pitch where the camera puts it,
// the scoreboard's text, the meter's fill, and a camera-less backdrop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/window/image.h"
#include "app/window/mat4.h"
#include "app/window/render_target.h"
#include "app/window/renderer.h"
#include "app_fixture.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/scene.h"

namespace app::testing {
namespace {

constexpr int kW = 640, kH = 360;

class DrawTest : public GlSceneTest {
 protected:
  gfx::Image Draw() {
    gfx::RenderTarget target;
    std::string error;
    EXPECT_TRUE(target.Create(kW, kH, 0, &error)) << error;
    target.Bind();
    rt.SetScreenSize({kW, kH});
    stats = drawing().Draw(rt.scene(), kW, kH, 0);
    return target.Read();
  }
  gfx::RenderStats stats;
};

int Distance(gfx::Rgba8 a, gfx::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool PitchColoured(gfx::Rgba8 c) {
  // Rolled, light brown clay: red well above blue and close to green, unlike the grass.
  return c.r > c.b + 40 && c.r * 10 >= c.g * 8;
}

TEST_F(DrawTest, BattingViewShowsThePitchBelowTheStrikerAndTheInterface) {
  ASSERT_TRUE(LoadNets());
  gfx::Image img = Draw();
  EXPECT_GT(stats.drawCalls, 5);
  EXPECT_GT(stats.triangles, 1000);

  // A spot on the pitch between the wickets, off the ball's line.
  engine::GameObject& cam = Object("Main Camera");
  gfx::CameraView view{cam.transform().position(), cam.transform().rotation(), 50};
  engine::Vec2 px;
  ASSERT_TRUE(gfx::ProjectToPixels(gfx::Renderer::ViewProjection(view, kW, kH), {0.9f, 0, 10}, kW,
                                   kH, &px));
  EXPECT_GT(px.y, kH / 2);  // below the horizon, in the middle
  gfx::Rgba8 pitch = img.At(int(px.x), int(px.y));
  EXPECT_TRUE(PitchColoured(pitch)) << int(pitch.r) << "," << int(pitch.g) << "," << int(pitch.b);
  gfx::Rgba8 grass = img.At(int(px.x) + kW / 4, int(px.y));
  EXPECT_FALSE(PitchColoured(grass));

  // The scoreboard (at half scale: 12..182 x 12..67) carries white letters.
  int white = 0;
  for (int y = 12; y < 67; ++y) {
    for (int x = 12; x < 182; ++x) {
      gfx::Rgba8 c = img.At(x, y);
      white += c.r > 200 && c.g > 200 && c.b > 200;
    }
  }
  EXPECT_GT(white, 100);

  // The meter is filled to half: its colour on the left, the field on the right.
  const gfx::Rgba8 meter = gfx::ToRgba8({0.2f, 0.85f, 0.35f});
  const int meterY = kH - 20 - 8;
  EXPECT_LT(Distance(img.At(kW / 2 - 60, meterY), meter), 12);
  EXPECT_GT(Distance(img.At(kW / 2 + 60, meterY), meter), 30);
}

TEST_F(DrawTest, WithoutACameraOnlyTheInterfaceShows) {
  ASSERT_TRUE(LoadNets());
  Object("Main Camera").GetComponent<engine::Camera>()->enabled = false;
  Object("Canvas").SetActive(false);
  gfx::Image img = Draw();
  gfx::Rgba8 a = img.At(10, 10), b = img.At(kW / 2, kH - 10);
  EXPECT_EQ(a, b);  // one flat backdrop
  EXPECT_LT(a.r + a.g + a.b, 120);
  EXPECT_EQ(stats.triangles, 0);
}

}  // namespace
}  // namespace app::testing
