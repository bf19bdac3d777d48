#include "app/platform/mesh_names.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/object.h"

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

// Checked in this order, so that "NonStrikerLeft" is not taken for a striker.
constexpr RoleName kNameWords[] = {
    {"nonstriker", gfx::FigureRole::kNonStriker}, {"striker", gfx::FigureRole::kStriker},
    {"batsman", gfx::FigureRole::kStriker},       {"keeper", gfx::FigureRole::kKeeper},
    {"umpire", gfx::FigureRole::kUmpire},         {"bowler", gfx::FigureRole::kBowler},
};

char LowerChar(char c) {
  return char(std::tolower(static_cast<unsigned char>(c)));
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerChar(c);
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerChar, LowerChar);
}

}  // namespace

bool FigureRoleFromName(std::string_view name, gfx::FigureRole* role) {
  for (const RoleName& r : kRoles) {
    if (SameIgnoringCase(r.name, name)) {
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
  MeshSpec mesh;
  std::string lower = Lower(name);
  if (lower == "ground") {
    mesh.kind = MeshSpecKind::kGround;
    return mesh;
  }
  if (lower == "figure") {
    mesh.kind = MeshSpecKind::kFigure;
    return mesh;
  }
  if (lower.starts_with("figure:")) {
    if (FigureRoleFromName(name.substr(7), &mesh.role)) {
      mesh.kind = MeshSpecKind::kFigure;
      mesh.roleGiven = true;
    }
    return mesh;
  }
  if (gfx::MeshKindFromName(lower, &mesh.shape)) mesh.kind = MeshSpecKind::kShape;
  return mesh;
}

gfx::FigureRole RoleFromObjectNames(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    std::string name = Lower(t->gameObject().name());
    for (const RoleName& w : kNameWords) {
      if (name.find(w.name) != std::string::npos) return w.role;
    }
  }
  return gfx::FigureRole::kFielder;
}

}  // namespace app
