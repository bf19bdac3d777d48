// The active scene as one frame for the renderer: every shown, enabled
// MeshRenderer becomes draw items (see mesh_names.h for what the names
// mean), trails become ribbons, figures and balls get blob shadows on the
// ground (y 0), and the main camera is the view.
//
// The ground's own stumps stand at z 0 (bowler's end) and z 20.12
// (striker's end), the scene's convention. Where the scene has its own
// stumps — shown objects tagged "Stump" or "UmpireSideStump" that draw a
// mesh — the ground leaves out its stumps at that end, so that stumps the
// ball knocks over are drawn where the physics put them.
#pragma once

#include <span>

#include "app/platform/draw_resources.h"
#include "app/window/frame.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
struct Material;
}  // namespace engine

namespace app {

struct SceneFrame {
  gfx::Frame frame;
  bool hasCamera = false;  // without one there is nothing 3D to show
  bool ground = false;     // the stadium is in view
  int figures = 0;
  // When set, the interface shows this root canvas alone (the replay's).
  const engine::GameObject* onlyCanvas = nullptr;
};

// `time` (seconds) drives the ground's crowd flip-book. Objects in `leaveOut`
// (the replay's figures and ball, drawn from their recording) are not drawn.
SceneFrame BuildSceneFrame(engine::Scene& scene, const DrawResources& resources, float time,
                           std::span<const engine::GameObject* const> leaveOut = {});

// Whether the scene's frame has 3D edges to smooth: a main camera and an
// enabled mesh or trail renderer. (A menu's camera alone shows only sky.)
bool HasSceneGeometry(engine::Scene& scene);

gfx::Material ToGfxMaterial(const engine::Material* material, const DrawResources& resources);

// Which ends of a ground at `groundOrigin` keep their own stumps.
gfx::GroundOptions GroundStumps(const engine::Scene& scene, engine::Vec3 groundOrigin);

// Puts the rope of a ground drawn at `ground` where the ball counts as over
// it: on the scene's cylinder volume tagged "Boundry", in the ground's frame.
// A scene without one keeps the default rope.
void PlaceRope(const engine::Scene& scene, const engine::Transform& ground,
               gfx::GroundOptions& options);

}  // namespace app
