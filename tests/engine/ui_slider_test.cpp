#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// 400 x 40 reference pixels in the middle of the screen: x 440..840 at 1280x720.
class SliderTest : public UiTest {
 protected:
  engine::GameObject& canvas = MakeCanvas();
  engine::Slider& slider =
      MakeBox("Volume", canvas, {640, 360}, {400, 40}).AddComponent<engine::Slider>();
  std::vector<float> heard;

  void SetUp() override {
    slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
};

TEST_F(SliderTest, PressSetsTheValueUnderThePointer) {
  struct Case {
    const char* what;
    Vec2 screen;
    float min, max;
    bool whole;
    float x, expected;
    float pixelsPerPoint = 1;
  };
  const Case cases[] = {
      {"left end is min", {1280, 720}, 0, 1, false, 440, 0},
      {"right end is max", {1280, 720}, 0, 1, false, 840, 1},
      {"middle", {1280, 720}, 0, 1, false, 640, 0.5f},
      {"negative range", {1280, 720}, -5, 5, false, 540, -2.5f},
      {"whole numbers round down", {1280, 720}, 0, 10, true, 572, 3},
      {"whole numbers round up", {1280, 720}, 0, 10, true, 590, 4},
      // 1.5 pixels per reference pixel from the bottom-left corner: x 660..1260.
      {"wide screen quarter", {2340, 1080}, 0, 1, false, 810, 0.25f},
      // The same screen at 3 pixels per point: the pointer at x 270 points is pixel 810.
      {"dense screen quarter", {2340, 1080}, 0, 1, false, 270, 0.25f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.SetScreenSize(c.screen);
    rt.input().pixelsPerPoint = c.pixelsPerPoint;
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.wholeNumbers = c.whole;
    slider.SetValueWithoutNotify(c.expected == c.min ? c.max : c.min);  // so the press changes it
    heard.clear();
    const float y = c.screen.y / 2 / c.pixelsPerPoint;
    Down({c.x, y});
    Up({c.x, y});
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0], c.expected);
  }
}

TEST_F(SliderTest, DragFollowsThePointerAndNotifiesOnlyOnChange) {
  Down({640, 360});
  MoveTo({740, 380});   // a finger drifting off the track still steers it
  MoveTo({740, 300});   // same column: no change
  MoveTo({2000, 360});  // beyond the right end
  MoveTo({-50, 360});   // beyond the left end
  MoveTo({840, 360});
  Up({840, 360});
  MoveTo({440, 360});  // released: no longer steered
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.75f, 1, 0, 1}));
  EXPECT_FLOAT_EQ(slider.value(), 1);
}

TEST_F(SliderTest, PressOnAPartOfTheSliderMovesIt) {
  MakeBox("Handle", slider.gameObject(), {100, 20}, {30, 30}).AddComponent<engine::Image>();
  Down(Center("Handle"));  // x 540: a quarter along
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
}

TEST_F(SliderTest, PressBesideTheTrackMissesIt) {
  Down({1000, 360});
  MoveTo({640, 360});
  EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
  slider.interactable = false;
  Down({800, 360});
  MoveTo({700, 360});
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, SettersClampRoundAndNotifyOnlyWhenAsked) {
  slider.maxValue = 10;
  slider.SetValue(12);
  slider.SetValue(10);  // unchanged
  slider.SetValueWithoutNotify(4);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  slider.wholeNumbers = true;
  slider.SetValue(6.6f);
  EXPECT_EQ(heard, (std::vector<float>{10, 7}));
  EXPECT_FLOAT_EQ(slider.value(), 7);
}

TEST_F(SliderTest, ValueStaysInsideARangeChangedLater) {
  slider.maxValue = 10;
  slider.SetValue(8);
  slider.maxValue = 5;
  EXPECT_FLOAT_EQ(slider.value(), 5);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1);
}

}  // namespace
}  // namespace ui_test
