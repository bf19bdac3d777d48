// Deliveries on the real match scene: the scene brought to the moment the
// player can release, the release through the role's own control, and a
// frame-by-frame record of when things happen after it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cricket_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace match_test {

class DeliveryScene : public CricketScene {
 protected:
  // Loaded, started and, in a match, past the intro whose end prepares the first ball.
  void ReadyToBowl(const Role& role) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
    if (!role.practice) PlayIntro();
    ball = BallControllerScript::instance;
    ASSERT_NE(ball, nullptr);
  }

  void Press(const char* button) {
    auto* b = Obj(button).GetComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << button;
    b->Press();
  }

  // The release by the control of the player's role, with the meter at
  // `meter` when the player bowls.
  void Release(float meter = 0.5f) {
    releasedAt = rt.time().time;
    releasedAtUnscaled = rt.time().unscaledTime;
    if (MainMenu::battingValueToCheck) {
      Press("playbutton");
    } else {
      gm->ballSpeedSlider->SetFillAmount(meter);
      Press("BowlButton");
    }
  }

  // A delivery that never reaches the batsman, so that nothing but its own
  // sequences can end it.
  void HoldBallAtRelease() { ball->ballSpeed = 0; }

  double SinceRelease() { return rt.time().time - releasedAt; }
  double SinceReleaseUnscaled() { return rt.time().unscaledTime - releasedAtUnscaled; }

  std::string TextOf(const char* name) { return Obj(name).GetComponent<engine::Text>()->text; }
  std::string SpriteOf(const char* name) {
    return Obj(name).GetComponent<engine::Image>()->sprite.name;
  }
  engine::Color ColorOf(const char* name) { return Obj(name).GetComponent<engine::Image>()->color; }

  BallControllerScript* ball = nullptr;
  double releasedAt = 0;
  double releasedAtUnscaled = 0;
};

// Something to watch for after the release, and when it was first seen.
struct Probe {
  const char* what;
  std::function<bool()> happened;
  double seenAt = -1;  // seconds after the release; -1 while not yet seen
};

// Steps frames until every probe has been seen or `limit` seconds have passed,
// noting for each the time of the first frame on which it held.
template <class Clock>
void Watch(engine::Runtime& rt, std::vector<Probe>& probes, Clock since, double limit) {
  for (Probe& p : probes) {
    if (p.happened()) ADD_FAILURE() << p.what << " already before the watch";
  }
  while (since() < limit) {
    rt.Step(engine::kFixedFrame);
    bool all = true;
    for (Probe& p : probes) {
      if (p.seenAt < 0 && p.happened()) p.seenAt = since();
      all = all && p.seenAt >= 0;
    }
    if (all) return;
  }
}

// Within half a frame: the probe held first on the frame of `seconds`.
inline void ExpectSeenAt(const Probe& p, double seconds) {
  EXPECT_NEAR(p.seenAt, seconds, engine::kFixedFrame / 2) << p.what;
}

}  // namespace match_test
