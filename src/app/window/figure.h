// Jointed procedural cricketers: a role, state and flags pick a pose from the
// poses file's clips, the skeleton is solved, and each body part becomes a DrawItem
// on a handful of shared meshes (so all figures batch into a few draw calls).
#pragma once

#include <string>
#include <vector>

#include "app/window/frame.h"
#include "app/window/pose.h"

namespace gfx {

class Renderer;

struct KitColors {
  engine::Color primary{0.95f, 0.95f, 0.92f};    // shirt and cap
  engine::Color secondary{0.95f, 0.95f, 0.92f};  // trousers
  engine::Color skin{0.80f, 0.60f, 0.45f};
  engine::Color protective{0.97f, 0.97f, 0.97f};  // pads and gloves
};

struct FigureInput {
  FigureRole role = FigureRole::kFielder;
  std::string state;               // e.g. "Ready", "runup", "Left"
  float stateTime = 0;             // seconds since the state began
  std::vector<std::string> flags;  // animator bools that are true, e.g. "run", "six"
  engine::Vec3 position;           // between the feet, on the ground
  engine::Quat rotation;           // the figure faces its local +z
  KitColors kit;
};

struct FigureMeshes {
  MeshId sphere = 0, capsule = 0, box = 0, cylinder = 0;
};
FigureMeshes StandardFigureMeshes(const Renderer& renderer);

// Appends the figure's body parts (about twenty items).
void AppendFigure(const FigureInput& input, const PoseLibrary& poses, const FigureMeshes& meshes,
                  std::vector<DrawItem>& out);

}  // namespace gfx
