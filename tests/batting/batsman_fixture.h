// A batsman with its Animator, and a reading of the one change a call made.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "batting/batsman.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

class BatsmanFixture : public ::testing::Test {
 protected:
  BatsmanFixture() {
    engine::GameObject& o = rt.scene().CreateObject("Striker");
    animator = &o.AddComponent<engine::Animator>();
    // A known length, so a wrong normalised start time would show in stateTime.
    animator->states = {{"StraightDrive_01", 2.0f, ""}};
    batsman = &o.AddComponent<Batsman>();
  }

  // What the animator was told since `before` changes: "" for nothing,
  // "trigger X", "play X at T" for a state entered at T seconds, or "many".
  std::string ChangesSince(size_t before) const {
    const auto& h = animator->history();
    if (h.size() == before) return "";
    if (h.size() != before + 1) return "many";
    const engine::AnimatorChange& c = h.back();
    using K = engine::AnimatorChange::Kind;
    if (c.kind == K::Trigger) return "trigger " + c.name;
    if (c.kind == K::State) {
      return "play " + c.name + " on " + std::to_string(c.layer) + " at " +
             std::to_string(animator->stateTime(c.layer));
    }
    return "other";
  }

  engine::Runtime rt;
  engine::Animator* animator = nullptr;
  Batsman* batsman = nullptr;
};

inline const std::string kStraightDrive = "play StraightDrive_01 on 0 at " + std::to_string(0.0f);
