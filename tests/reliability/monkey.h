// A monkey at the screen: random taps (on shown buttons and anywhere), drags,
// long presses, a second finger, key presses, pauses and resumes, and now and
// then the way back to the menu, from its own seeded generator so a run can be
// replayed exactly. It acts only between frames, through the input and the
// operations a player's buttons call.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_rect.h"
#include "match/game_manager.h"

namespace reliability {

// How often each act starts, per second of play.
struct MonkeyRates {
  double buttonTap = 1.2;
  double randomTap = 0.8;
  double drag = 0.6;
  double longPress = 0.1;
  double secondFinger = 0.05;
  double key = 0.3;
  double pause = 0.04;
  double backToMenu = 0.004;
};

class Monkey {
 public:
  Monkey(engine::Runtime& rt, uint64_t seed, MonkeyRates rates = {})
      : rt_(rt), random_(seed), rates_(rates) {}

  // Feeds this frame's input; call once before each frame.
  void BeforeFrame() {
    engine::Input& in = rt_.input();
    // Taps go on while paused: the pause panel has its own buttons.
    if (pausedFrames_ > 0 && --pausedFrames_ == 0) Resume();
    if (main_.empty()) StartAct();
    Feed(main_, 0, in);
    Feed(second_, 1, in);
  }

  int acts() const { return acts_; }

 private:
  enum class Kind { Down, Move, Up };
  struct Step {
    Kind kind;
    engine::Vec2 at;
  };

  static constexpr double kFrame = engine::kFixedFrame;

  bool Chance(double perSecond) { return Uniform(0, 1) < perSecond * kFrame; }
  double Uniform(double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random_);
  }
  int Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }

  engine::Vec2 Screen() const { return rt_.screenSize(); }
  // The match controller of the running scene; the class-wide pointer outlives its scene.
  GameManager* Match() const {
    return rt_.scene().name() == "Cricket" ? GameManager::instance : nullptr;
  }
  engine::Vec2 AnyPixel() {
    return {static_cast<float>(Uniform(0, Screen().x)), static_cast<float>(Uniform(0, Screen().y))};
  }

  // How keen the monkey is on a control: the ways out of a match or of the
  // game, and the pause, rarely; the controls that play on, often. Otherwise
  // it would spend its time in menus and on the pause panel.
  static double Weight(const std::string& name) {
    static const char* const kLeave[] = {"HomeButton", "GameOverHomeButton", "YesButton",
                                         "PracticeRestartButton"};
    static const char* const kPlayOn[] = {"playbutton",  "BowlButton",     "PracticeBowlButton",
                                          "RunBtn",      "DoubleScoreBtn", "NextInningButton",
                                          "ResumeButton"};
    for (const char* n : kLeave)
      if (name == n) return 0.03;
    for (const char* n : kPlayOn)
      if (name == n) return 3;
    return name == "PauseButton" ? 0.3 : 1;
  }

  // A control a person could press now, at its centre.
  bool ShownButton(engine::Vec2* at) {
    std::vector<engine::GameObject*> shown;
    std::vector<double> weights;
    for (const auto& o : rt_.scene().objects()) {
      auto* b = o->GetComponent<engine::Button>();
      if (!b || !b->interactable || !b->isActiveAndEnabled()) continue;
      shown.push_back(o.get());
      weights.push_back(Weight(o->name()));
    }
    if (shown.empty()) return false;
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    *at = engine::ScreenCenter(*shown[pick(random_)]);
    return true;
  }

  void StartAct() {
    engine::Vec2 at;
    if (Chance(rates_.buttonTap) && ShownButton(&at)) {
      Tap(main_, at);
    } else if (Chance(rates_.randomTap)) {
      Tap(main_, AnyPixel());
    } else if (Chance(rates_.drag)) {
      engine::Vec2 from = AnyPixel();
      if (Uniform(0, 1) < 0.5) ShownButton(&from);
      engine::Vec2 to = from + engine::Vec2{static_cast<float>(Uniform(-400, 400)),
                                            static_cast<float>(Uniform(-300, 300))};
      Press(main_, from, to, Between(2, 40));
    } else if (Chance(rates_.longPress)) {
      engine::Vec2 at2 = AnyPixel();
      Press(main_, at2, at2, Between(40, 150));
    } else if (Chance(rates_.key)) {
      // Escape, space, return, a letter, an arrow, or anything.
      const int keys[] = {27, 32, 13, 'p', 1073741906, Between(0, 300)};
      rt_.input().Key(keys[Between(0, 5)]);
      ++acts_;
    } else if (Chance(rates_.pause)) {
      Pause();
    } else if (Chance(rates_.backToMenu)) {
      if (GameManager* gm = Match()) {
        gm->LoadMenu();
        ++acts_;
      }
    }
    if (second_.empty() && Chance(rates_.secondFinger)) {
      engine::Vec2 at2 = AnyPixel();
      Press(second_, at2, AnyPixel(), Between(1, 30));
    }
  }

  void Tap(std::deque<Step>& f, engine::Vec2 at) {
    f.push_back({Kind::Down, at});
    f.push_back({Kind::Up, at});
    ++acts_;
  }
  // Down at `from`, moved evenly to `to` over `frames`, up.
  void Press(std::deque<Step>& f, engine::Vec2 from, engine::Vec2 to, int frames) {
    f.push_back({Kind::Down, from});
    for (int i = 1; i <= frames; ++i)
      f.push_back({Kind::Move, from + (to - from) * (static_cast<float>(i) / frames)});
    f.push_back({Kind::Up, to});
    ++acts_;
  }

  static void Feed(std::deque<Step>& f, int finger, engine::Input& in) {
    if (f.empty()) return;
    Step s = f.front();
    f.pop_front();
    switch (s.kind) {
      case Kind::Down:
        in.TouchDown(finger, s.at);
        break;
      case Kind::Move:
        in.TouchMove(finger, s.at);
        break;
      case Kind::Up:
        in.TouchUp(finger, s.at);
        break;
    }
  }

  // The match's pause button when it is there, else the time scale itself,
  // as a platform's pause key does; held for a moment of real time.
  void Pause() {
    if (GameManager* gm = Match()) {
      gm->PauseButton();
    } else {
      rt_.time().timeScale = 0;
    }
    pausedFrames_ = Between(10, 200);
    ++acts_;
  }
  void Resume() {
    if (rt_.time().timeScale != 0) return;  // resumed, or left, meanwhile
    if (GameManager* gm = Match()) {
      gm->ResumeButton();
    } else {
      rt_.time().timeScale = 1;
    }
  }

  engine::Runtime& rt_;
  std::mt19937_64 random_;
  MonkeyRates rates_;
  std::deque<Step> main_, second_;
  int pausedFrames_ = 0;
  int acts_ = 0;
};

}  // namespace reliability
