#include "app/platform/sound_player.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace app {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 24;
// The platform's own crowd bed sits under the game's sounds.
constexpr float kBedVolume = 0.5f;
// Long enough to synthesise that they come with the stadium rather than
// stall the frame of a boundary.
constexpr ClipId kStadiumClips[] = {ClipId::kCrowd, ClipId::kCheer};

// Without a sound card ALSA's library prints its own lines of complaint
// straight to stderr; the game says once, itself, that it plays silently.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

int MixerVolume(float v) {
  return int(std::lround(engine::Clamp01(v) * MIX_MAX_VOLUME));
}
}  // namespace

SoundPlayer::~SoundPlayer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [id, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::Open(std::string* error) {
  QuietStderr quiet;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      *error = SDL_GetError();
      return false;
    }
    ownsAudio_ = true;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    *error = Mix_GetError();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudio_ = false;
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  return true;
}

Mix_Chunk* SoundPlayer::Chunk(ClipId id) {
  if (auto it = chunks_.find(id); it != chunks_.end()) return it->second;
  std::vector<uint8_t> wav = EncodeWav(SynthesiseClip(id, kRate), kRate);
  // SDL_mixer converts it to the device's format in a copy of its own.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  if (!chunk && onWarning) onWarning(std::string("cannot prepare a sound: ") + Mix_GetError());
  chunks_[id] = chunk;
  return chunk;
}

engine::AudioBackend SoundPlayer::Backend() {
  engine::AudioBackend b;
  b.play = [this](const engine::AudioPlay& p) { Play(p); };
  b.stop = [this](uint64_t voice) { Stop(voice); };
  return b;
}

void SoundPlayer::SetChannelVolume(int channel, float volume) {
  Mix_Volume(channel, MixerVolume(volume));
}

void SoundPlayer::Play(const engine::AudioPlay& p) {
  if (!open_) return;
  const ClipInfo* clip = FindClip(p.clip);
  if (!clip) {
    if (unknown_.insert(p.clip).second && onWarning)
      onWarning("no sound named '" + p.clip + "' (played by '" + p.source + "')");
    return;
  }
  if (clip->id == ClipId::kCheer && onCheer) onCheer();
  // The master gain is applied by SDL_mixer instead, so that it can change later.
  const float volume = p.sourceVolume;
  Mix_Chunk* chunk = Chunk(clip->id);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, p.loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: drop this one
  bool crowd = clip->id == ClipId::kCrowd;
  SetChannelVolume(channel, crowd ? volume * crowdLevel_ : volume);
  if (p.loop && p.voice) loops_[p.voice] = {channel, clip->id, volume};
}

void SoundPlayer::Stop(uint64_t voice) {
  auto it = loops_.find(voice);
  if (it == loops_.end()) return;
  Mix_HaltChannel(it->second.channel);
  loops_.erase(it);
}

void SoundPlayer::Update(float masterGain, float crowdLevel, bool stadiumShown) {
  if (!open_) return;
  crowdLevel_ = crowdLevel;
  Mix_MasterVolume(MixerVolume(masterGain));
  for (const auto& [voice, loop] : loops_) {
    if (loop.clip == ClipId::kCrowd) SetChannelVolume(loop.channel, loop.volume * crowdLevel);
  }
  if (stadiumShown && bedChannel_ < 0) {
    for (ClipId id : kStadiumClips) Chunk(id);
    if (Mix_Chunk* crowd = Chunk(ClipId::kCrowd)) bedChannel_ = Mix_PlayChannel(-1, crowd, -1);
  } else if (!stadiumShown && bedChannel_ >= 0) {
    Mix_HaltChannel(bedChannel_);
    bedChannel_ = -1;
  }
  if (bedChannel_ >= 0) SetChannelVolume(bedChannel_, kBedVolume * crowdLevel);
}

}  // namespace app
