// What a MeshRenderer's mesh name asks the window platform to draw.
//
//   "sphere", "box", "cylinder", "capsule", "plane", "quad", "disc"
//       unit shapes (1 m across; the capsule is 2 m tall), sized by the
//       object's scale; case does not matter
//   "ground"
//       the whole procedural ground: outfield, pitch, creases, stumps,
//       rope, boards and stands, placed at the object (its scale is ignored)
//   "figure" or "figure:ROLE"
//       a jointed cricketer posed from the Animator on the object or its
//       children; ROLE is Striker, NonStriker, Bowler, Fielder (the default),
//       Keeper or Umpire
#pragma once

#include <string_view>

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

// "Keeper" -> kKeeper; case does not matter. False for an unknown role.
bool FigureRoleFromName(std::string_view name, gfx::FigureRole* role);
std::string_view FigureRoleName(gfx::FigureRole role);

}  // namespace app
