#include "app/platform/figure_from_object.h"

#include "app/window/pose.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/render_model.h"

namespace app {

using engine::Color;
using gfx::FigureRole;

namespace {

// Varied complexions across the field, fixed per object.
constexpr Color kSkins[] = {
    {0.90f, 0.72f, 0.58f}, {0.76f, 0.56f, 0.40f}, {0.55f, 0.38f, 0.26f}, {0.38f, 0.26f, 0.18f}};

// What a figure wears when its renderer has no materials.
gfx::KitColors DefaultKit(FigureRole role) {
  gfx::KitColors kit;
  if (role == FigureRole::kUmpire) {
    kit.primary = {0.62f, 0.76f, 0.95f};
    kit.secondary = {0.12f, 0.12f, 0.14f};
  }
  return kit;
}

}  // namespace

gfx::FigureInput FigureFromObject(const engine::GameObject& object,
                                  const engine::MeshRenderer& renderer, FigureRole role,
                                  std::span<const std::string> poseFlags) {
  gfx::FigureInput f;
  f.role = role;
  f.position = object.transform().position();
  f.rotation = object.transform().rotation();
  // A dressed figure's renderer may sit on a child of the object that carries
  // its animator (the kit is changed on the child, the pose read from the parent).
  const auto* anim = object.GetComponentInChildren<engine::Animator>();
  if (!anim) anim = object.GetComponentInParent<engine::Animator>();
  if (anim) {
    f.state = anim->currentState();
    f.stateTime = anim->stateTime();
    for (const std::string& flag : poseFlags) {
      if (anim->GetBool(flag)) f.flags.push_back(flag);
    }
  }
  f.kit = DefaultKit(role);
  const auto& slots = renderer.materials;
  if (!slots.empty()) {
    f.kit.primary = slots[0].color;
    f.kit.secondary = slots.size() > 1 ? slots[1].color : slots[0].color;
  }
  f.kit.skin = kSkins[object.id() % std::size(kSkins)];
  return f;
}

}  // namespace app
