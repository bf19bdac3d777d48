// Hooks placed at the start and the end of the stadium intro and the cut-scenes.
#pragma once

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
}

// Shown when a sequence begins: hides the playing objects while it runs.
class checkIfAninmationStart : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "checkIfAninmationStart";
  static void Fields(engine::FieldSet<checkIfAninmationStart>& f);
  engine::GameObject* Cricketgame = nullptr;
  void OnEnable();
};

// Shown when a sequence has played: hides it, shows the playing objects and
// prepares the next ball.
class checkIfAninmationPlayed : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "checkIfAninmationPlayed";
  static void Fields(engine::FieldSet<checkIfAninmationPlayed>& f);
  engine::GameObject* ParentObject = nullptr;
  engine::GameObject* Cricketgame = nullptr;
  void OnEnable();
};
