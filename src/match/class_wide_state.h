// The game's class-wide values, all of them, back to what a fresh program holds:
// the match settings, the match's and the ball's flags, the camera's follow flag
// and the mouse's stand-in touch. The menu's start, a match started without the
// menu and the tests call it; a scene reload does not, since a complete match
// carries the first innings over in these values. Single instances are not
// among them: each class's Awake sets its `instance` and its OnDestroy clears it.
#pragma once

void ResetClassWideState();
