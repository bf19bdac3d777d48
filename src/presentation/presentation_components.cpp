/*
 * Hands the presentation's component classes to the engine's registry in one call, which is how
 * scene files come to name them. The registry is only borrowed for the call, and nothing here
 * keeps state.
 */
#include "presentation/presentation_components.h"

#include "engine/registry.h"
#include "presentation/animate_crowd.h"
#include "presentation/animation_manager.h"
#include "presentation/ball_tracker.h"
#include "presentation/camera_controller.h"
#include "presentation/check_all_colors.h"
#include "presentation/empty_components.h"
#include "presentation/fps_display.h"
#include "presentation/frame_rate_switch.h"
#include "presentation/innings_chart_panel.h"
#include "presentation/move_forward.h"
#include "presentation/player_controller.h"
#include "presentation/replay_director.h"
#include "presentation/replay_recorder.h"

// A new presentation component needs its header included above and a line here. The call has to
// come before a scene that uses these components is loaded, since the loader is given the
// registry.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  registry.Register<CameraControllerScript>();
  registry.Register<ColliderCamActive>();
  registry.Register<AnimationManager>();
  registry.Register<CheckAllColors>();
  registry.Register<Animate_Crowd>();
  registry.Register<fpsDisplay>();
  registry.Register<FrameRateSwitch>();
  registry.Register<MoveForward>();
  registry.Register<PlayerController>();
  registry.Register<BallingSideSelecter>();
  registry.Register<uGUITools>();
  registry.Register<BallTracker>();
  registry.Register<ReplayRecorder>();
  registry.Register<InningsChartPanel>();
  registry.Register<ReplayDirector>();
}
