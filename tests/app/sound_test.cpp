// The synthesised clips, the crowd's mood and the SDL_mixer player.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "app/platform/clip_synth.h"
#include "app/platform/crowd_mood.h"
#include "app/platform/sound_player.h"
#include "app_fixture.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/services.h"

namespace app::testing {
namespace {

constexpr int kRate = 44100;
// The tests over every clip walk this list, so a new ClipId is covered only once it is added here.
constexpr ClipId kClips[] = {ClipId::kBounce, ClipId::kBatHit, ClipId::kClick, ClipId::kCrowd,
                             ClipId::kCheer};

// Root mean square loudness of samples [from, to), where 1 is about full scale. The range must not
// be empty, since the sum is divided by its length.
double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from)) / 32767.0;
}

TEST(ClipSynthTest, EveryClipIsAudibleOfItsLengthAndUnclipped) {
  for (ClipId id : kClips) {
    std::vector<int16_t> s = SynthesiseClip(id, kRate);
    SCOPED_TRACE(int(id));
    // The length is rounded to the nearest sample, not cut down, so the synthesiser has to round
    // the same way.
    EXPECT_EQ(s.size(), size_t(std::lround(InfoOf(id).seconds * kRate)));
    EXPECT_GT(Rms(s, 0, s.size()), 0.02);
    // Samples at the limit of 16 bits count as railed, and fewer than one in a thousand may be.
    // The division is whole, so a clip under 1000 samples would fail even with none railed.
    size_t railed =
        std::count_if(s.begin(), s.end(), [](int16_t v) { return std::abs(v) >= 32767; });
    EXPECT_LT(railed, s.size() / 1000);
    EXPECT_EQ(s, SynthesiseClip(id, kRate));  // the same sound every start
  }
}

TEST(ClipSynthTest, OneShotsDieAwayAndTheCrowdLoopHasNoSeam) {
  for (ClipId id : {ClipId::kBounce, ClipId::kBatHit, ClipId::kClick, ClipId::kCheer}) {
    std::vector<int16_t> s = SynthesiseClip(id, kRate);
    // The last tenth must be under a quarter as loud as the whole clip, so a one-shot does not end
    // in an audible cut.
    size_t tenth = s.size() / 10;
    EXPECT_LT(Rms(s, s.size() - tenth, s.size()), Rms(s, 0, s.size()) / 4) << int(id);
  }
  std::vector<int16_t> crowd = SynthesiseClip(ClipId::kCrowd, kRate);
  ASSERT_TRUE(InfoOf(ClipId::kCrowd).loops);
  // The average jump between neighbouring samples is the yardstick for the seam. When the loop
  // wraps, the last sample is followed by the first, and that jump may be at most about four
  // ordinary ones or it would click.
  double step = 0;
  for (size_t i = 1; i < crowd.size(); ++i) step += std::abs(crowd[i] - crowd[i - 1]);
  step /= double(crowd.size() - 1);
  EXPECT_LT(std::abs(crowd.front() - crowd.back()), 4 * step);
  // Loud all the way through: a bed, not a one-shot.
  EXPECT_GT(Rms(crowd, crowd.size() - kRate / 10, crowd.size()), Rms(crowd, 0, crowd.size()) / 2);
}

TEST(ClipSynthTest, NamesAndAliases) {
  const struct {
    const char* name;
    ClipId id;
  } known[] = {
      {"bounce", ClipId::kBounce},  {"ball_bounce", ClipId::kBounce}, {"bathit", ClipId::kBatHit},
      {"bat_hit", ClipId::kBatHit}, {"wicket", ClipId::kBatHit},      {"click", ClipId::kClick},
      {"button", ClipId::kClick},   {"crowd", ClipId::kCrowd},        {"cheer", ClipId::kCheer}};
  for (const auto& k : known) {
    // Stops the test on an unknown name before the next line reads through the pointer.
    ASSERT_NE(FindClip(k.name), nullptr) << k.name;
    EXPECT_EQ(FindClip(k.name)->id, k.id) << k.name;
  }
  // Names match by exact case, and an empty name finds nothing rather than some default clip.
  EXPECT_EQ(FindClip("Bounce"), nullptr);
  EXPECT_EQ(FindClip(""), nullptr);
}

TEST(ClipSynthTest, WavHeaderDescribesMono16BitPcm) {
  std::vector<int16_t> s = {0, 1000, -1000, 32767};
  std::vector<uint8_t> wav = EncodeWav(s, 22050);
  // A 44-byte header, then four samples of two bytes each.
  ASSERT_EQ(wav.size(), 44u + 8);
  // WAV numbers are little-endian, so they are put together byte by byte, whatever the order of
  // the machine running the test.
  auto u32 = [&](size_t at) {
    return uint32_t(wav[at]) | uint32_t(wav[at + 1]) << 8 | uint32_t(wav[at + 2]) << 16 |
           uint32_t(wav[at + 3]) << 24;
  };
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // The RIFF size leaves out its own tag and size field: 52 - 8 = 44.
  EXPECT_EQ(u32(4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(wav[22], 1);  // one channel
  EXPECT_EQ(u32(24), 22050u);
  EXPECT_EQ(wav[34], 16);  // bits
  EXPECT_EQ(u32(40), 8u);
  // Sample 0 fills bytes 44 and 45, so 1000 starts at 46. It is 0x03E8, stored low byte first: E8,
  // then 03.
  EXPECT_EQ(wav[46], uint8_t(1000 & 0xff));
  EXPECT_EQ(wav[47], uint8_t(1000 >> 8));
}

TEST(CrowdMoodTest, RoarsWhileSignalledAndAfterACheerThenSettles) {
  CrowdMood mood;
  EXPECT_FLOAT_EQ(mood.level(), CrowdMood::kMurmur);
  // Half the rise time must land between the two levels, which shows a ramp and not a jump. The
  // full rise time that follows overshoots the top, so it also checks that the level stops at
  // kRoar.
  mood.Update(CrowdMood::kRiseSeconds / 2, true);
  EXPECT_GT(mood.level(), CrowdMood::kMurmur);
  EXPECT_LT(mood.level(), CrowdMood::kRoar);
  mood.Update(CrowdMood::kRiseSeconds, true);
  EXPECT_FLOAT_EQ(mood.level(), CrowdMood::kRoar);
  mood.Update(CrowdMood::kFallSeconds / 2, false);
  EXPECT_GT(mood.level(), CrowdMood::kMurmur);
  mood.Update(CrowdMood::kFallSeconds, false);
  EXPECT_FLOAT_EQ(mood.level(), CrowdMood::kMurmur);

  // A cheer raises the level with no signal at all: the roar is reached within a second and still
  // holds then. Six more seconds must cover the rest of the hold and the whole fall.
  mood.Cheer();
  for (int i = 0; i < 60; ++i) mood.Update(1.0f / 60, false);
  EXPECT_FLOAT_EQ(mood.level(), CrowdMood::kRoar);
  for (int i = 0; i < 60 * 6; ++i) mood.Update(1.0f / 60, false);
  EXPECT_FLOAT_EQ(mood.level(), CrowdMood::kMurmur);
}

class CrowdSceneTest : public SceneTest {};

TEST_F(CrowdSceneTest, TheUmpiresBoundaryAndOutSignalsAreCelebrations) {
  ASSERT_TRUE(LoadText(R"(
[[object]]
name = "Umpire"
  [object.Animator]
[[object]]
name = "Fielder"
  [object.Animator]
)"));
  auto& umpire = *Object("Umpire").GetComponent<engine::Animator>();
  EXPECT_FALSE(CrowdCelebrates(rt.scene()));
  for (const char* flag : {"four", "six", "out"}) {
    umpire.SetBool(flag, true);
    EXPECT_TRUE(CrowdCelebrates(rt.scene())) << flag;
    umpire.SetBool(flag, false);
  }
  // A wide is no cause for joy, and a flag on another object's animator does not count.
  umpire.SetBool("wide", true);
  Object("Fielder").GetComponent<engine::Animator>()->SetBool("run", true);
  EXPECT_FALSE(CrowdCelebrates(rt.scene()));
  // The flag goes up before the umpire is hidden, so only his being inactive can explain the false
  // result.
  umpire.SetBool("six", true);
  Object("Umpire").SetActive(false);
  EXPECT_FALSE(CrowdCelebrates(rt.scene()));
}

// SDL's dummy driver stands in for a sound card, so the player runs here.
class SoundPlayerTest : public SceneTest {
 protected:
  // The driver's name has to be in the environment before Open, because SDL reads it when audio
  // starts. Where the dummy driver is missing the tests are skipped, not failed, and the backend
  // is not installed.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    player.onWarning = [this](const std::string& w) { warnings.push_back(w); };
    player.onCheer = [this] { ++cheers; };
    std::string error;
    if (!player.Open(&error)) GTEST_SKIP() << "no dummy audio driver: " << error;
    rt.services().audio.SetBackend(player.Backend());
  }
  // Cleared so that later tests in the same process do not inherit the dummy driver.
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  SoundPlayer player;
  std::vector<std::string> warnings;
  int cheers = 0;
};

// A loop started while the master volume is off keeps its own level for when the volume
// comes back: the master is the mixer's, never folded into the loop's.
TEST_F(SoundPlayerTest, ALoopStartedMutedKeepsItsOwnVolume) {
  engine::AudioSystem& audio = rt.services().audio;
  audio.mixer().SetFloat("Volume", -80);
  // The click is played as a loop so that it is still on its channel when the test looks for it.
  audio.Play("click", "Nets", 0.3f, true, 0);
  int channel = -1;
  // Passing -1 asks for the number of channels without changing it.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) channel = c;
  ASSERT_GE(channel, 0);
  audio.mixer().SetFloat("Volume", 0);
  player.Update(audio.mixer().masterGain(), 1, false);
  // 0.3 * 128 = 38.4, cut to 38. Passing -1 reads the channel's volume and leaves it alone. Had
  // the muted master been folded in at the start, this would read 0.
  EXPECT_EQ(Mix_Volume(channel, -1), 38) << "0.3 of the mixer's 128";
}

TEST_F(SoundPlayerTest, PlaysKnownClipsLoopsUntilStoppedAndWarnsOnceForUnknownOnes) {
  engine::AudioSystem& audio = rt.services().audio;
  EXPECT_TRUE(player.open());
  // Play hands back an id, and Stop needs it to end a loop that would otherwise go on.
  uint64_t bed = audio.Play("crowd", "Stands", 0.5f, true, 0);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.Stop(bed);
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio.Play("bounce", "Ball", 1, false, 0);
  EXPECT_EQ(Mix_Playing(-1), 1);

  audio.Play("gong", "Pavilion", 1, false, 0);
  audio.Play("gong", "Pavilion", 1, false, 0);
  // Two plays of the same unknown name give one warning, so a sound repeated during play cannot
  // flood the log.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("gong"), std::string::npos);

  audio.Play("cheer", "Stands", 1, false, 0);
  // Playing the cheer clip calls onCheer.
  EXPECT_EQ(cheers, 1);
}

TEST_F(SoundPlayerTest, ClipsAreMadeWhenFirstPlayedAndTheCrowdsWithTheStadium) {
  for (ClipId id :
       {ClipId::kBounce, ClipId::kBatHit, ClipId::kClick, ClipId::kCrowd, ClipId::kCheer})
    EXPECT_FALSE(player.prepared(id));
  // Played by its alias, yet it is kClick that becomes prepared, and this first play is heard and
  // not lost to the preparing.
  rt.services().audio.Play("button", "PlayButton", 1, false, 0);
  EXPECT_TRUE(player.prepared(ClipId::kClick));
  EXPECT_EQ(Mix_Playing(-1), 1);
  player.Update(1, 1, false);
  EXPECT_FALSE(player.prepared(ClipId::kCrowd));
  // The last argument says whether the ground is shown. Turning it on prepares the crowd and the
  // cheer ahead of need, but leaves other clips such as the bounce until they are played.
  player.Update(1, 1, true);
  EXPECT_TRUE(player.prepared(ClipId::kCrowd));
  EXPECT_TRUE(player.prepared(ClipId::kCheer));
  EXPECT_FALSE(player.prepared(ClipId::kBounce));
}

TEST_F(SoundPlayerTest, TheMixersVolumeBecomesTheMasterVolume) {
  rt.services().audio.mixer().SetFloat("Volume", -80);
  player.Update(rt.services().audio.mixer().masterGain(), 1, true);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  // -6 dB is a gain of 10^(-6/20), about 0.501, so the master comes to about 64 of 128. The
  // tolerance of 2 allows for rounding.
  player.Update(engine::DecibelsToGain(-6), 1, true);
  EXPECT_NEAR(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2, 2);
  // The stadium's bed runs while the ground is shown, and stops with it.
  EXPECT_EQ(Mix_Playing(-1), 1);
  player.Update(1, 1, false);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace app::testing
