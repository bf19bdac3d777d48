// The engine's sounds through SDL2_mixer. Clips are synthesised
// (clip_synth.h) when first played, and the stadium's own (the crowd and its
// cheer) when a stadium is first shown, so that a menu starts without them. The engine's mixer
// "Volume" is applied as SDL_mixer's master volume every frame, so loops follow the volume slider;
// crowd loops also follow the crowd's mood, and the platform keeps its own
// crowd bed running while a stadium is shown.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/platform/clip_synth.h"
#include "engine/audio.h"

namespace app {

class SoundPlayer {
 public:
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Opens the default audio device; false with SDL's reason when there is none.
  bool Open(std::string* error);
  bool open() const { return open_; }

  // Plays and stops for the engine's AudioSystem.
  engine::AudioBackend Backend();

  // Once a frame.
  void Update(float masterGain, float crowdLevel, bool stadiumShown);

  // Whether a clip has been synthesised and converted for the device yet.
  bool prepared(ClipId id) const { return chunks_.contains(id); }

  // Told when a clip name is unknown (once per name) and when "cheer" plays.
  std::function<void(const std::string&)> onWarning;
  std::function<void()> onCheer;

 private:
  struct Loop {
    int channel;
    ClipId clip;
    float volume;  // the source's, before master and crowd levels
  };
  // The device-ready clip, made on first use; null (warned once) on failure.
  Mix_Chunk* Chunk(ClipId id);
  void Play(const engine::AudioPlay& play);
  void Stop(uint64_t voice);
  void SetChannelVolume(int channel, float volume);

  bool open_ = false;
  bool ownsAudio_ = false;
  std::map<ClipId, Mix_Chunk*> chunks_;
  std::map<uint64_t, Loop> loops_;
  std::set<std::string> unknown_;
  int bedChannel_ = -1;
  float crowdLevel_ = 1;
};

}  // namespace app
