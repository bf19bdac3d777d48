#include "app/platform/mesh_names.h"

#include <cctype>
#include <string>

namespace app {
namespace {

struct RoleName {
  std::string_view name;
  gfx::FigureRole role;
};

constexpr RoleName kRoles[] = {
    {"Striker", gfx::FigureRole::kStriker}, {"NonStriker", gfx::FigureRole::kNonStriker},
    {"Bowler", gfx::FigureRole::kBowler},   {"Fielder", gfx::FigureRole::kFielder},
    {"Keeper", gfx::FigureRole::kKeeper},   {"Umpire", gfx::FigureRole::kUmpire},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool FigureRoleFromName(std::string_view name, gfx::FigureRole* role) {
  std::string wanted = Lower(name);
  for (const RoleName& r : kRoles) {
    if (Lower(r.name) == wanted) {
      *role = r.role;
      return true;
    }
  }
  return false;
}

std::string_view FigureRoleName(gfx::FigureRole role) {
  for (const RoleName& r : kRoles) {
    if (r.role == role) return r.name;
  }
  return "?";
}

MeshSpec ParseMeshName(std::string_view name) {
  MeshSpec spec;
  std::string lower = Lower(name);
  if (lower == "ground") {
    spec.kind = MeshSpecKind::kGround;
    return spec;
  }
  if (lower == "figure") {
    spec.kind = MeshSpecKind::kFigure;
    return spec;
  }
  if (lower.starts_with("figure:")) {
    if (FigureRoleFromName(name.substr(7), &spec.role)) spec.kind = MeshSpecKind::kFigure;
    return spec;
  }
  if (gfx::MeshKindFromName(lower, &spec.shape)) spec.kind = MeshSpecKind::kShape;
  return spec;
}

}  // namespace app
