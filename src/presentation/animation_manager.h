// Dresses one group of figures (on the group's root) in one team kit, chosen
// once per scene load: at random for neutral groups, or by the player's role
// for the two sides of the match.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/registry.h"
#include "engine/render_types.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class AnimationManager : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "AnimationManager";
  static void Fields(engine::FieldSet<AnimationManager>& f);

  // The "DressValue" renderers of this group, gathered before the first frame.
  std::vector<engine::MeshRenderer*> AllPlayerDressMesh;
  // One material per kit; role-dependent groups need indices 4 and 6.
  std::vector<engine::Material> AllTeamClothesMaterial;
  // Chosen by the player's role instead of at random.
  bool PlayerCheck = false;
  // With PlayerCheck: this group is the bowling side.
  bool BowlerAsPlayer = false;

  void Start();

 private:
  std::vector<engine::GameObject*> found;
  int userTeam = 0;
};
