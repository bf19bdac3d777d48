// What a MeshRenderer's mesh name asks the window platform to draw.
//
//   "sphere", "box", "cylinder", "capsule", "plane", "quad", "disc"
//       unit shapes (1 m across; the capsule is 2 m tall), sized by the
//       object's scale; case does not matter
//   "ground"
//       the whole procedural ground: outfield, pitch, creases, stumps,
//       rope, boards and stands, placed at the object (its scale is ignored)
//   "figure:ROLE"
//       a jointed cricketer posed from the Animator on the object or its
//       children; ROLE is Striker, NonStriker, Bowler, Fielder, Keeper or
//       Umpire, and decides both the poses (assets/figures/poses.toml) and
//       the kit (bat, pads, gloves, hat). The scene says it: nothing is read
//       from object names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/window/mesh_data.h"
#include "app/window/pose.h"

namespace app {

enum class MeshSpecKind { kShape, kGround, kFigure, kUnknown };

struct MeshSpec {
  MeshSpecKind kind = MeshSpecKind::kUnknown;
  gfx::MeshKind shape = gfx::MeshKind::kBox;
  gfx::FigureRole role = gfx::FigureRole::kFielder;
};

MeshSpec ParseMeshName(std::string_view name);
// Every name ParseMeshName knows, as a scene writes it.
std::vector<std::string> MeshNames();

}  // namespace app
