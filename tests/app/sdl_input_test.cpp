// SDL events as engine input: points with y up on the drawable surface,
// fingers and mouse kept apart, and what the window itself must do.
#include <gtest/gtest.h>

#include "app/platform/sdl_input.h"
#include "engine/input.h"

namespace app {
namespace {

using engine::Vec2;

// Window units, pixels and points coincide here, so an expected position can be read straight off:
// x is the fraction times 1280, y is 720 minus the distance from the top.
constexpr InputGeometry kPlain{{1280, 720}, {1280, 720}};
// A window whose pixels are given as points, as a browser's CSS pixels are.
constexpr InputGeometry kHighDpi{{1280, 720}, {2560, 1440}, 2};
// A 6-inch 2400x1080 phone whose window is in pixels: 438.7 dpi.
constexpr InputGeometry kPhone{{2400, 1080}, {2400, 1080}, 438.7f / kPointsPerInch};

// Touch coordinates are fractions of the window from 0 to 1 with y down, unlike the window units
// MouseButton takes. The default id is not zero, so a test can tell that it was carried through.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A `which` of 0 is an ordinary mouse; SDL_TOUCH_MOUSEID marks a press that SDL made up from a
// finger.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// With `repeat` set this is the key-down the system keeps sending while a key is held.
SDL_Event Key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

TEST(SdlInputTest, PositionsBecomePointsWithYUp) {
  // A quarter across is 0.25 * 1280 = 320; a quarter down is 180 from the top, so 720 - 180 = 540
  // from the bottom.
  EXPECT_EQ(TouchToPoints(0.25f, 0.25f, kPlain), (Vec2{320, 540}));
  EXPECT_EQ(TouchToPoints(0, 1, kPlain), (Vec2{0, 0}));
  // In pixels this is 640 across and 1440 - 360 = 1080 up; two pixels to the point bring it back
  // to 320 and 540.
  EXPECT_EQ(TouchToPoints(0.25f, 0.25f, kHighDpi), (Vec2{320, 540}));
  EXPECT_EQ(MouseToPoints(320, 180, kPlain), (Vec2{320, 540}));
  EXPECT_EQ(MouseToPoints(320, 180, kHighDpi), (Vec2{320, 540}));
  // The phone is 5.47 inches wide: as many times 160 points.
  Vec2 across = TouchToPoints(1, 0, kPhone) - TouchToPoints(0, 0, kPhone);
  EXPECT_NEAR(across.x / kPointsPerInch, 2400 / 438.7f, 1e-3f);
  EXPECT_EQ(EngineMouseButton(SDL_BUTTON_LEFT), 0);
  EXPECT_EQ(EngineMouseButton(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(EngineMouseButton(SDL_BUTTON_MIDDLE), 2);
  // A button the engine has no number for gives -1, which must not be taken as an index.
  EXPECT_EQ(EngineMouseButton(SDL_BUTTON_X1), -1);
}

TEST(SdlInputTest, PixelsPerPointFollowTheScreensDensity) {
  struct Case {
    const char* what;
    Vec2 window, drawable;
    float dpi, expected;
  };
  // The screen's dpi over 160 and the drawable's size over the window's both matter. A 96 dpi
  // monitor would come to 0.6 but stays at 1, and 110 dpi does not pull the doubled drawable below
  // 2. The zero-sized window must not end in 0 / 0.
  const Case cases[] = {
      {"a desktop monitor", {1920, 1080}, {1920, 1080}, 96, 1},
      {"density not known", {1920, 1080}, {1920, 1080}, 0, 1},
      {"a phone browser's device pixel ratio", {873, 393}, {2400, 1080}, 0, 2400 / 873.0f},
      {"a 6-inch 2400x1080 phone", {2400, 1080}, {2400, 1080}, 438.7f, 438.7f / 160},
      {"a high-DPI window on a plain-density display", {1280, 720}, {2560, 1440}, 110, 2},
      {"a minimised window", {0, 0}, {0, 0}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(PixelsPerPoint(c.window, c.drawable, c.dpi), c.expected);
  }
}

TEST(SdlInputTest, AFingerDownMovedAndLifted) {
  engine::Input input;
  FeedEvent(Finger(SDL_FINGERDOWN, 0.25f, 0.25f), kPlain, input);
  // Fed events show in the touch list once BeginFrame has run, so each step here feeds first, then
  // begins a frame, then looks.
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, (Vec2{320, 540}));
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);

  FeedEvent(Finger(SDL_FINGERMOTION, 0.5f, 0.25f), kPlain, input);
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
  // The finger went from 0.25 to 0.5 of 1280, which is 320 points, and kept its height.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{320, 0}));

  FeedEvent(Finger(SDL_FINGERUP, 0.5f, 0.25f), kPlain, input);
  input.BeginFrame();
  // A lifted finger stays in the list for this frame, so game code can see it end.
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
  EXPECT_FALSE(input.GetMouseButton(0));  // a finger is not the mouse
}

TEST(SdlInputTest, TheMouseIsTheEnginesMouseButNotWhenSdlMadeItFromATouch) {
  engine::Input input;
  FeedEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 320, 180), kHighDpi, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (Vec2{320, 540}));
  EXPECT_EQ(input.touchCount(), 0);

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 700;
  FeedEvent(move, kPlain, input);
  // The release lands where the motion did: 720 - 700 = 20 points up.
  FeedEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 700), kPlain, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.mousePosition(), (Vec2{100, 20}));

  // A press SDL made from a touch must neither hold the button nor move the pointer, which stays
  // at the last real position. Otherwise one finger would act twice, as a touch and as a mouse.
  FeedEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), kPlain, input);
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), (Vec2{100, 20}));
}

TEST(SdlInputTest, WindowActions) {
  const struct {
    SDL_Event event;
    WindowAction action;
  } cases[] = {
      {[] {
         SDL_Event e{};
         e.type = SDL_QUIT;
         return e;
       }(),
       WindowAction::kQuit},
      {Window(SDL_WINDOWEVENT_CLOSE), WindowAction::kQuit},
      {Window(SDL_WINDOWEVENT_SIZE_CHANGED), WindowAction::kResized},
      {Key(SDLK_ESCAPE), WindowAction::kBack},
      {Key(SDLK_AC_BACK), WindowAction::kBack},
      {Key(SDLK_F3), WindowAction::kToggleFrameRate},
      {Key(SDLK_ESCAPE, true), WindowAction::kNone},
      {Key(SDLK_F11), WindowAction::kToggleFullscreen},
      {Key(SDLK_SPACE), WindowAction::kNone},
  };
  // Each event meets a fresh Input, so no key held by an earlier case can colour the next. The
  // repeated Escape gives kNone: holding the key goes back once, not on every repeat.
  for (const auto& c : cases) {
    engine::Input input;
    EXPECT_EQ(FeedEvent(c.event, kPlain, input), c.action) << c.event.type;
  }
  engine::Input input;
  // Space asks nothing of the window, yet it must still reach the engine as a key press.
  FeedEvent(Key(SDLK_SPACE), kPlain, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(SDLK_SPACE));
}

TEST(SdlInputTest, LosingFocusLetsGoOfEverythingHeld) {
  engine::Input input;
  FeedEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), kPlain, input);
  FeedEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), kPlain, input);
  input.BeginFrame();
  // Without this check the test could pass with nothing held in the first place.
  ASSERT_EQ(input.touchCount(), 1);
  FeedEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST), kPlain, input);
  input.BeginFrame();
  // The touch is gone by the next frame, with no further event from the finger or the mouse.
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.GetMouseButton(0));
}

}  // namespace
}  // namespace app
