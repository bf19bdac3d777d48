// The interface as window primitives: order, kinds, fills, y flipped, text
// scaled with the canvas, and what hidden or disabled parts leave out.
#include <gtest/gtest.h>

#include <array>

#include <variant>

#include "app/platform/ui_frame.h"
#include "app_fixture.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace app::testing {
namespace {

using gfx::UiImage;
using gfx::UiPrimitive;
using gfx::UiRect;
using gfx::UiText;

class UiFrameTest : public SceneTest {
 protected:
  std::vector<UiPrimitive> Build(engine::Vec2 screen = {1280, 720}) {
    return BuildSceneUi(rt.scene(), screen, fake.resources);
  }
  template <class T>
  static const T& As(const UiPrimitive& p) {
    EXPECT_TRUE(std::holds_alternative<T>(p));
    static const T none{};
    return std::holds_alternative<T>(p) ? std::get<T>(p) : none;
  }
  FakeResources fake;
};

// Names for the kinds, so a failure shows the whole sequence.
std::string Kinds(const std::vector<UiPrimitive>& items) {
  std::string s;
  for (const UiPrimitive& p : items)
    s += std::holds_alternative<UiRect>(p) ? 'R' : std::holds_alternative<UiImage>(p) ? 'I' : 'T';
  return s;
}

TEST_F(UiFrameTest, NetsInterfaceInDrawingOrder) {
  ASSERT_TRUE(LoadNets());
  auto ui = Build();
  // Scoreboard image and its text; meter; slider track, fill and handle;
  // pause icon (its button has a picture); play button and its label. The
  // pause panel is hidden.
  ASSERT_EQ(Kinds(ui), "ITIRRRIRT");

  const UiImage& board = As<UiImage>(ui[0]);
  EXPECT_FLOAT_EQ(board.x, 24);
  EXPECT_FLOAT_EQ(board.y, 24);  // 24 px below the top edge, y running down
  EXPECT_FLOAT_EQ(board.w, 340);
  EXPECT_FLOAT_EQ(board.h, 110);
  EXPECT_EQ(board.texture, 0u);  // no sprite: its colour, square
  EXPECT_EQ(board.rounding, 0);

  const UiText& score = As<UiText>(ui[1]);
  EXPECT_EQ(score.text, "NETS 12/0");
  EXPECT_FLOAT_EQ(score.size, 48);
  EXPECT_EQ(score.align, gfx::TextAlign::kLeft);
  EXPECT_TRUE(score.middle);
  EXPECT_FLOAT_EQ(score.x, 44);
  EXPECT_FLOAT_EQ(score.y, 24 + 55);

  const UiImage& meter = As<UiImage>(ui[2]);
  EXPECT_FLOAT_EQ(meter.fill, 0.5f);
  EXPECT_FLOAT_EQ(meter.w, 520);
  EXPECT_FLOAT_EQ(meter.y, 720 - 40 - 30);

  const UiRect& track = As<UiRect>(ui[3]);
  const UiRect& fill = As<UiRect>(ui[4]);
  EXPECT_FLOAT_EQ(track.w, 400);
  EXPECT_FLOAT_EQ(fill.w, 400 * 0.7f);  // 135 on 100..150

  EXPECT_NE(As<UiImage>(ui[6]).texture, 0u);  // the "pause" icon
  const UiText& label = As<UiText>(ui[8]);
  EXPECT_EQ(label.text, "PLAY");
  EXPECT_EQ(label.align, gfx::TextAlign::kCenter);
  EXPECT_FLOAT_EQ(label.x, 1280 - 24 - 100);
}

TEST_F(UiFrameTest, SizesAndPlacesScaleWithTheScreenHeight) {
  ASSERT_TRUE(LoadNets());
  auto small = Build({1280, 720}), big = Build({2560, 1440});
  ASSERT_EQ(Kinds(small), Kinds(big));
  EXPECT_FLOAT_EQ(As<UiText>(big[1]).size, 2 * As<UiText>(small[1]).size);
  EXPECT_FLOAT_EQ(As<UiImage>(big[0]).y, 2 * As<UiImage>(small[0]).y);
  EXPECT_FLOAT_EQ(As<UiImage>(big[2]).w, 2 * As<UiImage>(small[2]).w);
}

TEST_F(UiFrameTest, HiddenOrDisabledCanvasesDrawNothing) {
  ASSERT_TRUE(LoadNets());
  Object("Canvas").GetComponent<engine::Canvas>()->enabled = false;
  EXPECT_TRUE(Build().empty());
  Object("Canvas").GetComponent<engine::Canvas>()->enabled = true;
  Object("Canvas").SetActive(false);
  EXPECT_TRUE(Build().empty());
  Object("Canvas").SetActive(true);
  Object("Pause Panel").SetActive(true);
  EXPECT_EQ(Kinds(Build()), "ITIRRRIRTI");  // the panel covers everything, last
}

TEST_F(UiFrameTest, FillsButtonsTextPlacesAndCanvasOrder) {
  ASSERT_TRUE(LoadText(R"(
[[object]]
name = "Top"
  [object.Canvas]
  sortingOrder = 5
[[object]]
name = "Gauge"
parent = "Top"
  [object.RectTransform]
  anchor = [0, 0]
  pivot = [0, 0]
  size = [100, 200]
  [object.Image]
  fillMethod = "Vertical"
  fillAmount = 0.25
[[object]]
name = "Ghost"
parent = "Top"
  [object.Image]
  color = [1, 1, 1, 0]
[[object]]
name = "Locked"
parent = "Top"
  [object.Button]
  interactable = false
[[object]]
name = "Footer"
parent = "Top"
  [object.RectTransform]
  anchor = [0.5, 0]
  pivot = [0.5, 0]
  size = [300, 100]
  [object.Text]
  text = "two\nlines"
  fontSize = 20
  alignment = "LowerRight"

[[object]]
name = "Below"
  [object.Canvas]
  sortingOrder = -1
[[object]]
name = "Backdrop"
parent = "Below"
  [object.Button]
)"));
  auto ui = Build();
  // The lower canvas first, though it comes later in the file.
  ASSERT_EQ(Kinds(ui), "RIRT");
  const UiRect& backdrop = As<UiRect>(ui[0]);
  EXPECT_FLOAT_EQ(backdrop.w, 1280);  // no rect of its own: its canvas's
  const UiRect& locked = As<UiRect>(ui[2]);
  EXPECT_NE(locked.color, backdrop.color);

  // A vertical fill keeps the bottom quarter of the rect and of the picture.
  const UiImage& gauge = As<UiImage>(ui[1]);
  EXPECT_FLOAT_EQ(gauge.h, 50);
  EXPECT_FLOAT_EQ(gauge.y, 720 - 50);
  EXPECT_FLOAT_EQ(gauge.uv0.y, 0.75f);
  EXPECT_FLOAT_EQ(gauge.fill, 1);

  // Lower right: right edge of the rect, both lines above its bottom.
  const UiText& footer = As<UiText>(ui[3]);
  EXPECT_EQ(footer.align, gfx::TextAlign::kRight);
  EXPECT_FLOAT_EQ(footer.x, 640 + 150);
  EXPECT_FLOAT_EQ(footer.y, 720 - 2 * 20);
  EXPECT_FALSE(footer.middle);
}

#if OWC_HAS_IMMEDIATE_GUI
// A label's text fits its rect's height, as a label clips there: the
// frame-rate read-out keeps to its thin strip along the top and covers nothing.
TEST_F(UiFrameTest, ImmediateLabelsKeepTheirPixelRectAndFitItsHeight) {
  std::vector<engine::GuiLabelItem> labels = {
      {{0, 0, 1280, 14},
       "16.7 ms (60 fps)",
       72,
       engine::Color::White(),
       engine::TextAnchor::UpperLeft},
      {{0, 0, 100, 100}, "", 20, engine::Color::White(), engine::TextAnchor::UpperLeft},
      {{10, 20, 300, 100}, "roomy", 20, engine::Color::White(), engine::TextAnchor::UpperLeft},
  };
  std::vector<UiPrimitive> out;
  AppendGuiLabels(labels, out);
  ASSERT_EQ(out.size(), 2u);
  const UiText& t = As<UiText>(out[0]);
  EXPECT_EQ(t.text, "16.7 ms (60 fps)");
  EXPECT_FLOAT_EQ(t.size, 14);
  EXPECT_FLOAT_EQ(t.x, 0);
  EXPECT_FLOAT_EQ(t.y, 0);
  const UiText& roomy = As<UiText>(out[1]);
  EXPECT_FLOAT_EQ(roomy.size, 20);
  EXPECT_FLOAT_EQ(roomy.x, 10);
  EXPECT_FLOAT_EQ(roomy.y, 20);
}

TEST_F(UiFrameTest, ImmediateShapesBecomeLinesRectsAndCircles) {
  using Kind = engine::GuiShapeItem::Kind;
  const engine::Color red{1, 0, 0, 1};
  const engine::GuiShapeItem shapes[] = {
      {Kind::Line, {10, 20}, {110, 70}, 3, red},     {Kind::Box, {5, 6}, {40, 30}, 0, red},
      {Kind::Disc, {200, 100}, {50, 0}, 0, red},     {Kind::Ring, {200, 100}, {50, 0}, 2, red},
      {Kind::Line, {0, 0}, {1, 1}, 1, {1, 0, 0, 0}},  // invisible: left out
  };
  std::vector<UiPrimitive> out;
  AppendGuiShapes(shapes, out);
  ASSERT_EQ(out.size(), 4u);
  const auto& line = std::get<gfx::UiLine>(out[0]);
  EXPECT_EQ((std::array{line.x0, line.y0, line.x1, line.y1, line.thickness}),
            (std::array{10.f, 20.f, 110.f, 70.f, 3.f}));
  const auto& box = std::get<UiRect>(out[1]);
  EXPECT_EQ((std::array{box.x, box.y, box.w, box.h}), (std::array{5.f, 6.f, 40.f, 30.f}));
  const auto& disc = std::get<gfx::UiCircle>(out[2]);
  EXPECT_EQ((std::array{disc.x, disc.y, disc.radius, disc.thickness}),
            (std::array{200.f, 100.f, 50.f, 0.f}));
  EXPECT_FLOAT_EQ(std::get<gfx::UiCircle>(out[3]).thickness, 2);
}
#endif

}  // namespace
}  // namespace app::testing
