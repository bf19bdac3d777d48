/*
 * Plays clips by name and keeps the volume, voice and history records around them. AudioSource
 * passes its settings to AudioSystem::Play, which scales the volume by the mixer, calls the
 * backend if one is set and records the play. A loop gets a nonzero voice number, held by both the
 * source and the system's set until Stop drops it.
 */
#include "engine/audio.h"

#include <cmath>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace engine {

// A mixer's fader floor: at or below it the sound is off, not merely quiet.
constexpr float kSilentDb = -80;

float DecibelsToGain(float db) {
  // -20 gives 0.1; -80 would give 0.0001 but is cut to exactly 0.
  return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  it->second = value;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  value = it->second;
  return true;
}

float AudioMixer::masterGain() const {
  float db = 0;
  GetFloat("Volume", db);
  return DecibelsToGain(db);
}

uint64_t AudioSystem::Play(std::string clip, std::string source, float volume, bool loop,
                           double time) {
  uint64_t voice = loop ? nextVoice_++ : 0;
  if (voice) voices_.insert(voice);
  const float own = Clamp01(volume);
  // With a source volume of 0.5 and the master at -20 dB, volume is 0.05 and sourceVolume stays
  // 0.5.
  AudioPlay p{
      std::move(clip), std::move(source), time, own * mixer_.masterGain(), own, loop, voice};
  // The backend must be called before the record is moved into the history, as the move leaves its
  // strings unspecified.
  if (backend_.play) backend_.play(p);
  plays_.push_back(std::move(p));
  if (plays_.size() > kHistoryLimit) plays_.pop_front();
  return voice;
}

void AudioSystem::Stop(uint64_t voice) {
  // A zero, unknown or already stopped voice is not in the set, so the backend is told of a loop's
  // end at most once.
  if (!voices_.erase(voice)) return;
  if (backend_.stop) backend_.stop(voice);
}

AudioSystem& AudioSource::system() const {
  return scene().runtime().services().audio;
}

void AudioSource::Play() {
  if (clip.empty()) return;
  // Without this, a looping source would overwrite voice_ and lose the means to stop its earlier
  // loop.
  Stop();
  ++playCount_;
  voice_ = system().Play(clip, gameObject().name(), volume, loop, scene().runtime().time().time);
}

void AudioSource::Stop() {
  if (voice_) system().Stop(voice_);
  voice_ = 0;
}

void AudioSource::PlayOneShot(std::string_view otherClip, float volumeScale) {
  if (otherClip.empty()) return;
  system().Play(std::string(otherClip), gameObject().name(), volume * volumeScale, false,
                scene().runtime().time().time);
}

bool AudioSource::isPlaying() const {
  return system().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Fields(FieldSet<AudioSource>& f) {
  f("clip", &AudioSource::SetClip);
  f("volume", &AudioSource::volume);
  f("loop", &AudioSource::loop);
  f("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::Methods(MethodSet<AudioSource>& m) {
  m("Play", &AudioSource::Play);
  m("Stop", &AudioSource::Stop);
}

}  // namespace engine
