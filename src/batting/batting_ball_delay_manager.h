// Shows a message for a few seconds on request (a control's event).
#pragma once

#include "engine/behaviour.h"
#include "engine/coroutine.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
}

class BattingBallDelayManager : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "BattingBallDelayManager";
  static void Fields(engine::FieldSet<BattingBallDelayManager>& f);
  static void Methods(engine::MethodSet<BattingBallDelayManager>& m) {
    m("DealyManager", &BattingBallDelayManager::DealyManager);
  }

  engine::GameObject* Msg = nullptr;

  // Shows Msg, and hides it 3 s later.
  void DealyManager();

 private:
  engine::Coroutine ShowMessage();
};
