// Esc (and a phone's back key) does what the screen offers, through the
// scene's own controls, so panels show and hide as a tap would do it. Only
// a control a finger could reach counts: shown, enabled, interactable and on
// top at its centre (a dialog's buttons, not those under the dialog).
//
//  while paused (time scale 0): the "Resume" button, else a shown
//  component's ResumeButton operation, else the time scale goes back to 1;
//  a paused screen never stays frozen.
//
//  otherwise the first of: the "Back" button (closes a panel or steps back
//  through the menu), the "Pause" button, the "Exit" button (the menu's
//  first screen, which asks before quitting), a shown component's
//  PauseButton operation. With none of these (a dialog that closes itself,
//  a loading screen) the key does nothing.
//
// Names are matched as words inside the object's name, ignoring case.
#pragma once

namespace engine {
class Runtime;
}

namespace app {

enum class BackRoute { kButton, kOperation, kTimeScale, kNothing };

BackRoute PressBack(engine::Runtime& runtime);

// A window that goes out of sight (minimised, a page in a background tab)
// pauses a match in play through its "Pause" button or PauseButton operation;
// anywhere else, or when already paused, it does nothing.
bool PauseWhenHidden(engine::Runtime& runtime);

}  // namespace app
