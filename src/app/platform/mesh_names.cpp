/*
 * Turns a mesh name into a MeshSpec by trying the ground, the figure prefix and then the unit
 * shapes, and lists the names from the same gfx enums.
 */
#include "app/platform/mesh_names.h"

#include <cctype>
#include <string>

namespace app {
namespace {

char LowerChar(char c) {
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
  return char(std::tolower(static_cast<unsigned char>(c)));
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerChar(c);
  return out;
}

}  // namespace

MeshSpec ParseMeshName(std::string_view name) {
  MeshSpec mesh;
  std::string lower = Lower(name);
  if (lower == "ground") {
    mesh.kind = MeshSpecKind::kGround;
    return mesh;
  }
  if (lower.starts_with("figure:")) {
    // The role is cut from the name as written, so its case reaches the lookup. An unknown role
    // leaves kUnknown.
    if (gfx::FigureRoleFromName(name.substr(7), &mesh.role)) mesh.kind = MeshSpecKind::kFigure;
    return mesh;
  }
  if (gfx::MeshKindFromName(lower, &mesh.shape)) mesh.kind = MeshSpecKind::kShape;
  return mesh;
}

std::vector<std::string> MeshNames() {
  std::vector<std::string> names;
  names.reserve(size_t(gfx::MeshKind::kCount) + 1 + size_t(gfx::FigureRole::kCount));
  for (int k = 0; k < int(gfx::MeshKind::kCount); ++k)
    names.emplace_back(gfx::MeshKindName(gfx::MeshKind(k)));
  names.emplace_back("ground");
  for (int r = 0; r < int(gfx::FigureRole::kCount); ++r)
    names.push_back("figure:" + std::string(gfx::FigureRoleName(gfx::FigureRole(r))));
  return names;
}

}  // namespace app
