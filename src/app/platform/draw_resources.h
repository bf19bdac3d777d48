// The renderer-side handles the scene translation refers to. Plain ids and
// look-ups, so that the translation itself needs no GL and tests can fill
// them with ids of their own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/window/figure.h"
#include "app/window/frame.h"
#include "app/window/ground.h"
#include "app/window/mesh_data.h"
#include "app/window/pose.h"

namespace app {

struct DrawResources {
  std::array<gfx::MeshId, size_t(gfx::MeshKind::kCount)> shapes{};
  // The stadium's meshes and textures, made on the first call: a menu never
  // shows them, and painting them is a good part of start-up.
  std::function<const gfx::GroundAssets&()> ground;
  gfx::FigureMeshes figures;
  const gfx::PoseLibrary* poses = nullptr;  // how figures move; set with the meshes
  // Texture of a material's name, and of an interface sprite's; 0 for none
  // or unknown.
  std::function<gfx::TextureId(std::string_view)> texture, sprite;
  // Told about what cannot be drawn (an unknown mesh name); may repeat.
  std::function<void(const std::string&)> warn;
  // A debugging view: every collider drawn as its shape over the scene.
  bool showColliders = false;

  gfx::MeshId shape(gfx::MeshKind kind) const { return shapes[size_t(kind)]; }
  // No ids (nothing drawn) without a maker.
  const gfx::GroundAssets& Ground() const {
    static const gfx::GroundAssets kNone;
    return ground ? ground() : kNone;
  }
  gfx::TextureId Texture(std::string_view name) const {
    return name.empty() || !texture ? 0 : texture(name);
  }
  gfx::TextureId Sprite(std::string_view name) const {
    return name.empty() || !sprite ? 0 : sprite(name);
  }
  void Warn(const std::string& what) const {
    if (warn) warn(what);
  }
};

}  // namespace app
