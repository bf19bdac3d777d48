// The engine's model components: animation, sound, rendering and cut-scenes.
#pragma once

namespace engine {

class ComponentRegistry;

// Animator, AudioSource, MeshRenderer, TrailRenderer, Camera, SequencePlayer.
void RegisterModelComponents(ComponentRegistry& registry);

}  // namespace engine
