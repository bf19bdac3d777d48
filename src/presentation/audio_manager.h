// The two sounds of the ball: its bounce, and the bat's hit (also the wicket).
#pragma once

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {
class AudioSource;
}

class AudioManagerScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "AudioManagerScript";
  static void Fields(engine::FieldSet<AudioManagerScript>& f);

  static inline AudioManagerScript* instance = nullptr;
  engine::AudioSource* bounceAudioSource = nullptr;
  engine::AudioSource* batHitAudioSource = nullptr;

  void Awake() { instance = this; }
  void OnDestroy() {
    if (instance == this) instance = nullptr;
  }
  void PlayBounceAudio();
  void PlayBatHitAudio();
};
