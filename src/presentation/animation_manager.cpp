/*
 * Dresses a figure at Start: it chooses a kit index, gathers the mesh renderers tagged DressValue
 * beneath its own object and gives them that kit's material. The index is random unless
 * PlayerCheck is set, in which case it follows from the side chosen in the menu and
 * BowlerAsPlayer. That side must therefore be settled before Start runs.
 */
#include "presentation/animation_manager.h"

#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "menu/main_menu.h"

namespace {

struct RoleKit {
  bool playerBats;
  bool bowlerAsPlayer;
  int kit;  // -1: unchanged
};

// The player's own side wears kit 6; the computer's batting side wears kit 4.
constexpr RoleKit kRoleKits[] = {
    {true, false, 6},
    {true, true, 4},
    {false, true, 6},
    {false, false, -1},
};

// The table covers all four pairs of flags, so the last return is not reached.
int PlayerKitIndex(bool playerBats, bool bowlerAsPlayer) {
  for (const RoleKit& r : kRoleKits) {
    if (r.playerBats == playerBats && r.bowlerAsPlayer == bowlerAsPlayer) return r.kit;
  }
  return -1;
}

}  // namespace

void AnimationManager::Fields(engine::FieldSet<AnimationManager>& f) {
  f("AllTeamClothesMaterial", &AnimationManager::AllTeamClothesMaterial);
  f("PlayerCheck", &AnimationManager::PlayerCheck);
  f("BowlerAsPlayer", &AnimationManager::BowlerAsPlayer);
}

void AnimationManager::Start() {
  const int kits = static_cast<int>(AllTeamClothesMaterial.size());
  if (!PlayerCheck) {
    // Range leaves out its upper end, so the draw is a valid index.
    if (kits > 0) userTeam = engine::random().Range(0, kits);
  } else if (int kit = PlayerKitIndex(MainMenu::battingValueToCheck, BowlerAsPlayer); kit >= 0) {
    // A kit of -1 skips this and leaves userTeam as it was.
    userTeam = kit;
  }

  found = scene().FindGameObjectsWithTag("DressValue");
  for (engine::GameObject* o : found) {
    // The tag search covers the whole scene, so other figures' parts are dropped here.
    if (!o->transform().IsChildOf(transform())) continue;
    if (auto* r = o->GetComponent<engine::MeshRenderer>()) AllPlayerDressMesh.push_back(r);
  }

  // A scene short of kits keeps its own materials rather than reading past the list.
  if (userTeam >= kits) return;
  const engine::Material& kit = AllTeamClothesMaterial[userTeam];
  for (engine::MeshRenderer* r : AllPlayerDressMesh) {
    // Replaces every material slot of the mesh, not just the first.
    for (engine::Material& slot : r->materials) slot = kit;
  }
}
