// Esc (and a phone's back key) does what the screen offers, through the
// scene's own controls, so panels show and hide as a tap would do it. The
// scene marks those controls with BackAction (engine/ui/back_action.h); of
// the marked ones that apply, the lowest `order` acts:
//
//  a Button counts when a finger could reach it: shown, enabled,
//  interactable and on top at its centre (a dialog's buttons, not those
//  under the dialog); it is tapped.
//  an object without a Button counts when it is shown; its onBack is called.
//
// While paused (time scale 0) only `whilePaused` actions apply; with none of
// them the time scale goes back to 1, so a paused screen never stays frozen.
// Otherwise only the others apply, and with none of them (a dialog that
// closes itself, a loading screen) the key does nothing.
#pragma once

namespace engine {
class Runtime;
}

namespace app {

enum class BackRoute { kButton, kOperation, kTimeScale, kNothing };

BackRoute PressBack(engine::Runtime& runtime);

// A window that goes out of sight (minimised, a page in a background tab)
// takes the first `whenHidden` action that applies while not paused (a
// match's pause); when already paused, or with none, it does nothing.
bool PauseWhenHidden(engine::Runtime& runtime);

}  // namespace app
