/*
 * Starts each of the ball's two sounds on its own audio source; both sources must be bound before
 * either play method runs.
 */
#include "presentation/audio_manager.h"

#include "engine/audio.h"

void AudioManagerScript::Fields(engine::FieldSet<AudioManagerScript>& f) {
  f.Required("bounceAudioSource", &AudioManagerScript::bounceAudioSource);
  f.Required("batHitAudioSource", &AudioManagerScript::batHitAudioSource);
}

void AudioManagerScript::PlayBounceAudio() {
  bounceAudioSource->Play();
}

void AudioManagerScript::PlayBatHitAudio() {
  batHitAudioSource->Play();
}
