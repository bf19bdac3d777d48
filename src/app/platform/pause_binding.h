// Esc (and a phone's back key) pauses and resumes the match the way the
// scene does it: the scene's own control is pressed when there is one, so
// its pause panel shows as a tap would show it.
//
//  1. the first shown, enabled, interactable Button whose object's name
//     contains "Pause" while running, or "Resume" while paused (time scale 0);
//  2. else the first shown component with a PauseButton / ResumeButton
//     operation is called;
//  3. else the time scale is set to 0 / 1.
#pragma once

namespace engine {
class Runtime;
}

namespace app {

enum class PauseRoute { kButton, kOperation, kTimeScale };

PauseRoute TogglePause(engine::Runtime& runtime);

}  // namespace app
