/*
 * Works through the menu one tap at a time, choosing each from what is on screen. Think tests the
 * panels in a fixed order and acts on the first one shown, while MainPanel keeps its own progress
 * in the press counters and modeChosen_. Taps go through TapIfShown, whose pause holds back the
 * next Think.
 */
#include "app/bots/menu_bot.h"

#include <array>

#include "app/bots/finger.h"
#include "app/bots/screen_view.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace bots {
namespace {

struct ModeButton {
  const char* button;
  const char* label;
};
// By mode number.
constexpr std::array<ModeButton, 6> kModeButtons{{
    {"PracticeButton", "PracticeButtonLabel"},
    {"QuickInningsButton", "QuickInningsButtonLabel"},
    {"OneInningsButton", "OneInningsButtonLabel"},
    {"ChaseButton", "ChaseButtonLabel"},
    {"DefendButton", "DefendButtonLabel"},
    {"FullMatchButton", "FullMatchButtonLabel"},
}};
// By level: the indicator that shows it is chosen.
constexpr std::array<const char*, 3> kLevelIndicators{"EasyIndicator", "MediumIndicator",
                                                      "HardIndicator"};
// A person's pause between two taps.
constexpr double kTapPause = 0.25;
// More presses than a full turn of the levels means the arrow does nothing.
constexpr int kMaxLevelPresses = 4;

}  // namespace

bool MenuBot::TapIfShown(engine::Runtime& rt, Finger& finger, const char* name) {
  if (!TapIfReachable(rt, finger, name)) return false;
  // The pause starts only after a tap was queued; a control out of reach can be tried again on the
  // next call.
  nextTapAt_ = rt.time().unscaledTime + kTapPause;
  return true;
}

void MenuBot::MainPanel(engine::Runtime& rt, Finger& finger) {
  // Neither this index nor the one into kLevelIndicators is checked: mode must be 0 to 5 and
  // difficulty 0 to 2.
  const ModeButton& mode = kModeButtons[choices_.mode];
  if (!modeChosen_) {
    // A missed tap is noted in stuck_ and the step still counts as done, so a missing button
    // cannot hold the bot here.
    if (!TapIfShown(rt, finger, mode.button)) stuck_ = mode.button;
    modeName_ = TextOf(rt, mode.label);
    modeChosen_ = true;
    return;
  }
  // One press per call: an oversIndex of 2 takes two calls, and a press that missed counts too.
  if (oversPressed_ < choices_.oversIndex && Shown(rt, "OversRow")) {
    if (!TapIfShown(rt, finger, "NextOverButton")) stuck_ = "NextOverButton";
    ++oversPressed_;
    return;
  }
  // The indicator is read afresh before each press, so the starting level need not be known. After
  // four presses the bot goes on to play at whatever level is showing.
  if (!Shown(rt, kLevelIndicators[choices_.difficulty]) && levelPresses_ < kMaxLevelPresses) {
    if (!TapIfShown(rt, finger, "NextDifficultyButton")) stuck_ = "NextDifficultyButton";
    ++levelPresses_;
    return;
  }
  // Read after the overs presses and before the play tap, while the row still shows the choice.
  if (Shown(rt, "OversRow")) oversShown_ = TextOf(rt, "OversText");
  if (!TapIfShown(rt, finger, "PlayButton")) stuck_ = "PlayButton";
}

void MenuBot::Think(engine::Runtime& rt, Finger& finger) {
  if (done_ || finger.busy() || rt.time().unscaledTime < nextTapAt_) return;
  if (Shown(rt, "LoadingScreen")) {
    done_ = true;
    return;
  }
  // The two result dialogs get no tap: the outcome is recorded and the bot waits for them to go.
  if (Shown(rt, "LossTossDialog")) {
    tossWon_ = false;
    return;
  }
  if (Shown(rt, "WinTossDialog")) {
    tossWon_ = true;
    return;
  }
  if (Shown(rt, "WinToss")) {
    tossWon_ = true;
    TapIfShown(rt, finger, choices_.wantBat ? "BatButton" : "BowlButton");
    return;
  }
  if (Shown(rt, "TossMenu")) {
    TapIfShown(rt, finger, "TossButton");
    return;
  }
  if (Shown(rt, "battingMenu")) {
    TapIfShown(rt, finger, "StartBattingButton");
    return;
  }
  if (Shown(rt, "BallingMenu")) {
    TapIfShown(rt, finger, "StartBowlingButton");
    return;
  }
  if (Shown(rt, "CountryselectionMenu")) {
    TapIfShown(rt, finger, "StartMatchButton");
    return;
  }
  if (Shown(rt, "MainPanel")) MainPanel(rt, finger);
}

}  // namespace bots
