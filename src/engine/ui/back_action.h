// What Esc (a phone's back key) does on the screens that show this object:
// tap its Button, or, on an object without one, call `onBack`. Of the
// shown ones a finger could reach, the lowest `order` acts, so a scene
// ranks its Back, Pause and Exit controls itself; names mean nothing.
#pragma once

#include "engine/behaviour.h"
#include "engine/listeners.h"
#include "engine/registry.h"

namespace engine {

class BackAction : public Behaviour {
 public:
  static constexpr const char* kComponentName = "BackAction";
  static void Fields(FieldSet<BackAction>& f) {
    f("order", &BackAction::order);
    f("whilePaused", &BackAction::whilePaused);
    f("whenHidden", &BackAction::whenHidden);
    f("onBack", &BackAction::onBack);
  }

  int order = 0;
  bool whilePaused = false;  // acts only while paused (time scale 0); otherwise only while not
  bool whenHidden = false;   // a window going out of sight acts on it too (a match's pause)
  Action onBack;             // for an object without a Button
};

}  // namespace engine
