// The real "Cricket" scene, loaded headless for one situation: practice or
// match, the player batting or bowling.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "ball/ball_controller.h"
#include "batting/bat_controller.h"
#include "batting/bat_swipe_panel.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/class_wide_state.h"
#include "match/game_components.h"
#include "match/game_manager.h"
#include "match/game_scenes.h"
#include "match/translate_object.h"
#include "menu/main_menu.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_controller.h"
#include "presentation/stumps_controller.h"

namespace match_test {

struct Role {
  const char* name;
  bool practice;
  bool bats;
};

inline std::ostream& operator<<(std::ostream& os, const Role& r) {
  return os << r.name;
}

inline const Role kPracticeBatting{"PracticeBatting", true, true};
inline const Role kPracticeBowling{"PracticeBowling", true, false};
inline const Role kMatchBatting{"MatchBatting", false, true};
inline const Role kMatchBowling{"MatchBowling", false, false};

inline std::string RoleName(const ::testing::TestParamInfo<Role>& info) {
  return info.param.name;
}

// Class-wide fields outlive every scene and runtime: each test starts from
// what a fresh program holds, through the game's one reset.
using ::ResetClassWideState;

// The seconds the stadium intro plays in the scene.
constexpr float kIntroLength = 4;

class CricketScene : public ::testing::Test {
 protected:
  CricketScene() {
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
  }

  // Loads the scene for `role`; the start step runs with the first frame.
  void Load(const Role& role) {
    ResetClassWideState();
    MainMenu::practiceMode = role.practice;
    MainMenu::battingValueToCheck = role.bats;
    MainMenu::modeValueToCheck = role.practice ? 0 : 1;
    MainMenu::oversValueToCheck = 2;
    engine::LoadResult r = rt.scenes().LoadNow("Cricket");
    ASSERT_TRUE(r) << r.error;
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
  }

  void LoadAndStart(const Role& role) {
    ASSERT_NO_FATAL_FAILURE(Load(role));
    rt.RunFrames(1);
  }

  // In a match the first reset comes when the intro ends; its fielders walk
  // back a second later.
  void PlayIntro() { rt.RunSeconds(kIntroLength + 1.2f); }

  engine::GameObject& Obj(const char* name) {
    engine::GameObject* o = rt.scene().Find(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return o ? *o : rt.scene().CreateObject(name);
  }
  bool Shown(const char* name) { return Obj(name).activeSelf(); }
  engine::Vec3 Position(const char* name) { return Obj(name).transform().position(); }

  engine::Animator& Striker() {
    return *gm->Playerdata->GetComponentInChildren<engine::Animator>(true);
  }

  // Each reset turns the striker to "Ready" exactly once.
  int ReadyCrossFades() {
    const auto& h = Striker().history();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [](const engine::AnimatorChange& c) {
      return c.kind == engine::AnimatorChange::Kind::State && c.name == "Ready";
    }));
  }

  engine::Runtime rt;
  GameManager* gm = nullptr;
};

inline void ExpectNear(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Rotations equal up to sign.
inline void ExpectSameRotation(engine::Quat a, engine::Quat b) {
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f);
}

}  // namespace match_test
