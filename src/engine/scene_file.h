// Scenes are built from assets/scenes/<Name>.toml:
//
//   [[material]]                      # named materials that renderers copy
//   name = "Grass"
//   color = [0.2, 0.55, 0.2]
//   texture = "grass_stripes"
//
//   [[object]]                        # objects, in creation order
//   name = "Ball"
//   tag = "Ball"
//   parent = "Pitch"                  # optional, an object defined earlier
//   position = [0, 1.2, 0.5]          # local, metres
//   rotation = [0, 180, 0]            # local Euler angles in degrees
//   scale = [1, 1, 1]
//   active = true
//     [object.BallControllerScript]   # a component and its configured fields
//     FielderRunSpeed = 7.5
//     marker = "Marker"               # references name other objects
//     [object.GameManager."Ball Speed"]  # labelled groups of a component's fields
//
// A file that cannot be read, does not parse, or names an unknown object,
// component or field, or gives a value of the wrong type, or leaves out a
// field its component requires, is refused with the file, the key and what
// was expected; the scene is then left empty. So is one past the bounds
// below or in engine/scene_text_check.h.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// "Cricket" has 206 objects, its deepest chain of parents 7.
constexpr int kMaxSceneObjects = 5000;
constexpr int kMaxParentDepth = 32;

class Scene;
class ComponentRegistry;

struct LoadResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static LoadResult Fail(std::string e) { return {false, std::move(e)}; }
};

// Creates the file's objects and components in `scene` and configures them.
// The components are not woken: the caller ends the build when the scene is active.
LoadResult BuildSceneFromFile(Scene& scene, const std::string& path,
                              const ComponentRegistry& registry);
LoadResult BuildSceneFromText(Scene& scene, std::string_view text, const std::string& sourceName,
                              const ComponentRegistry& registry);

}  // namespace engine
