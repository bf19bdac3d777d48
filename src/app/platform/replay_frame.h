// The replay in the window: while the match's replay plays, the frame is the
// stadium as it stands with the recorded figures and ball in place of the
// live ones, seen from the replay's camera, with ball tracking drawn into it:
// the path so far as a tube, the pitch point as a disc on the ground, the
// point at the bat or the stumps as a sphere, and for a ball not hit, the
// line on to where it would have met the stumps' plane (red when it would
// have hit them).
#pragma once

#include "app/platform/scene_frame.h"

namespace app {

// False, and `out` untouched, when no replay plays in `scene`.
bool BuildReplayFrame(engine::Scene& scene, const DrawResources& resources, float time,
                      SceneFrame* out);

// From now on every match records its deliveries for the replay, with the
// animator flags these poses react to.
void AskForReplays(const gfx::PoseLibrary& poses);

}  // namespace app
