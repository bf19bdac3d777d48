// Sound as a model: sources ask the audio system to play clips by name, the
// system keeps a record of every play and hands it to the platform's backend
// when there is one (the window game plugs its mixer library in; the
// simulator and tests have none and stay silent).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {

struct AudioPlay {
  std::string clip;
  std::string source;      // name of the object whose source played it
  double time = 0;         // scaled engine time
  float volume = 1;        // effective: the source's volume times the mixer's master gain
  float sourceVolume = 1;  // the source's own, 0 to 1, for a backend that applies the master
  bool loop = false;
  uint64_t voice = 0;  // names a looping sound for Stop; 0 for one-shots
};

// Exposed float parameters, by name. "Volume" is the master level in decibels
// (0 is full, -80 and below is silence), as in a typical mixer.
class AudioMixer {
 public:
  AudioMixer() { Expose("Volume", 0); }
  void Expose(std::string name, float value) { params_[std::move(name)] = value; }
  // False, changing nothing, for a parameter that is not exposed.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  // "Volume" as a linear factor. Sounds already playing follow it only if the
  // backend reads it again, which the window platform does every frame.
  float masterGain() const;

 private:
  std::map<std::string, float, std::less<>> params_;
};

float DecibelsToGain(float db);

struct AudioBackend {
  std::function<void(const AudioPlay&)> play;
  std::function<void(uint64_t voice)> stop;
};

class AudioSystem {
 public:
  static constexpr size_t kHistoryLimit = 256;

  // Records the play and forwards it; returns the voice of a looping sound, else 0.
  uint64_t Play(std::string clip, std::string source, float volume, bool loop, double time);
  void Stop(uint64_t voice);
  bool IsPlaying(uint64_t voice) const { return voice != 0 && voices_.contains(voice); }

  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }
  // Oldest first, at most kHistoryLimit.
  const std::deque<AudioPlay>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

  void SetBackend(AudioBackend backend) { backend_ = std::move(backend); }

 private:
  AudioMixer mixer_;
  AudioBackend backend_;
  std::deque<AudioPlay> plays_;
  std::set<uint64_t> voices_;
  uint64_t nextVoice_ = 1;
};

// Plays its clip through the runtime's audio system. Play on a looping source
// restarts it; one-shots are fire-and-forget, so isPlaying() is only ever true
// for a loop between Play and Stop. A source destroyed while looping stops.
// playOnAwake (on by default) plays each time the source is shown.
class AudioSource : public Behaviour {
 public:
  static constexpr const char* kComponentName = "AudioSource";

  AudioSource() = default;
  // A copy takes the configuration, not the sound playing.
  AudioSource(const AudioSource& o)
      : Behaviour(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake) {}

  // Nothing plays, or counts, without a clip.
  void Play();
  void Stop();
  // Plays another clip once at volume * volumeScale, leaving a loop alone.
  void PlayOneShot(std::string_view otherClip, float volumeScale = 1);
  bool isPlaying() const;
  int playCount() const { return playCount_; }

  void OnEnable();
  void EngineDetached() { Stop(); }

  static void Fields(FieldSet<AudioSource>& f);
  static void Methods(MethodSet<AudioSource>& m);

  // A scene names the clip; the platform may refuse a name it cannot play.
  void SetClip(ClipName c) { clip = std::move(c.name); }

  std::string clip;
  float volume = 1;  // 0 to 1
  bool loop = false;
  bool playOnAwake = true;

 private:
  AudioSystem& system() const;
  uint64_t voice_ = 0;
  int playCount_ = 0;
};

}  // namespace engine
