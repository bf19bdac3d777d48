#include "presentation/audio_manager.h"

#include "engine/audio.h"

void AudioManagerScript::Fields(engine::FieldSet<AudioManagerScript>& f) {
  f("bounceAudioSource", &AudioManagerScript::bounceAudioSource);
  f("batHitAudioSource", &AudioManagerScript::batHitAudioSource);
}

void AudioManagerScript::PlayBounceAudio() {
  if (bounceAudioSource) bounceAudioSource->Play();
}

void AudioManagerScript::PlayBatHitAudio() {
  if (batHitAudioSource) batHitAudioSource->Play();
}
