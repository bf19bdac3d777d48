/*
 * Hands the registry six component types, one Register call each; a new model component needs its
 * include and its own call in this function.
 */
#include "engine/model_components.h"

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/registry.h"
#include "engine/render_model.h"
#include "engine/sequence_player.h"

namespace engine {

void RegisterModelComponents(ComponentRegistry& registry) {
  registry.Register<Animator>();
  registry.Register<AudioSource>();
  registry.Register<MeshRenderer>();
  registry.Register<TrailRenderer>();
  registry.Register<Camera>();
  registry.Register<SequencePlayer>();
}

}  // namespace engine
