// What a MeshRenderer's mesh name asks the window platform to draw.
//
//   "sphere", "box", "cylinder", "capsule", "plane", "quad", "disc"
//       unit shapes (1 m across; the capsule is 2 m tall), sized by the
//       object's scale; case does not matter
//   "ground"
//       the whole procedural ground: outfield, pitch, creases, stumps,
//       rope, boards and stands, placed at the object (its scale is ignored)
//   "figure:ROLE" or "figure"
//       a jointed cricketer posed from the Animator on the object or its
//       children; ROLE is Striker, NonStriker, Bowler, Fielder, Keeper or
//       Umpire. A plain "figure" takes its role from the first of its own
//       and its parents' names that contains one of the words of
//       RoleFromObjectNames ("NonStriker", "Striker", "Batsman", "Keeper",
//       "Umpire", "Bowler"); otherwise it is a fielder.
#pragma once

#include <string_view>

#include "app/window/mesh_data.h"
#include "app/window/pose.h"

namespace engine {
class GameObject;
}

namespace app {

enum class MeshSpecKind { kShape, kGround, kFigure, kUnknown };

struct MeshSpec {
  MeshSpecKind kind = MeshSpecKind::kUnknown;
  gfx::MeshKind shape = gfx::MeshKind::kBox;
  gfx::FigureRole role = gfx::FigureRole::kFielder;
  bool roleGiven = false;  // "figure:ROLE" rather than "figure"
};

MeshSpec ParseMeshName(std::string_view name);

// "Keeper" -> kKeeper; case does not matter. False for an unknown role.
bool FigureRoleFromName(std::string_view name, gfx::FigureRole* role);
std::string_view FigureRoleName(gfx::FigureRole role);

// The role a plain "figure" on this object plays, from its and its parents' names.
gfx::FigureRole RoleFromObjectNames(const engine::GameObject& object);

}  // namespace app
