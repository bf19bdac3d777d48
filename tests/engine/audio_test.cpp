/*
 * Plays sounds through sources in a scene and checks what the audio system records, since no real
 * sound is needed. A source passes its clip, volume and loop flag to the system, which applies the
 * mixer's gain, keeps the play in a limited record and tells the backend, if one is set. A voice
 * number ties a play to its later stop.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioSource& AddSource(const char* object, const char* clip, bool playOnAwake = false) {
    GameObject& o = rt.scene().CreateObject(object);
    // The object stays inactive until its source is configured, because showing it is what
    // triggers playOnAwake; otherwise the clip and flag would come too late.
    o.SetActive(false);
    AudioSource& s = o.AddComponent<AudioSource>();
    s.clip = clip;
    s.playOnAwake = playOnAwake;
    o.SetActive(true);
    return s;
  }

  Runtime rt;
  AudioSystem& audio = rt.services().audio;
};

TEST_F(AudioTest, PlaysAreRecordedWithClipSourceTimeAndVolume) {
  AudioSource& bat = AddSource("Bat", "bat_hit");
  bat.volume = 0.5f;
  rt.RunSeconds(1);
  bat.Play();
  AddSource("Crowd", "cheer").PlayOneShot("applause", 0.5f);

  const auto& p = audio.plays();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].clip, "bat_hit");
  EXPECT_EQ(p[0].source, "Bat");
  EXPECT_NEAR(p[0].time, 1, 1e-3);
  EXPECT_FLOAT_EQ(p[0].volume, 0.5f);
  EXPECT_FALSE(p[0].loop);
  EXPECT_EQ(p[1].clip, "applause");
  EXPECT_EQ(p[1].source, "Crowd");
  EXPECT_FLOAT_EQ(p[1].volume, 0.5f);
  EXPECT_EQ(bat.playCount(), 1);
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsShown) {
  AudioSource& s = AddSource("Stadium", "ambience", true);
  EXPECT_EQ(s.playCount(), 1);
  s.gameObject().SetActive(false);
  // Showing the object again starts another play, so the count goes from 1 to 2.
  s.gameObject().SetActive(true);
  EXPECT_EQ(s.playCount(), 2);
  EXPECT_EQ(AddSource("Quiet", "none", false).playCount(), 0);
}

TEST_F(AudioTest, NothingPlaysWithoutAClip) {
  AudioSource& s = AddSource("Empty", "");
  s.Play();
  s.PlayOneShot("");
  EXPECT_EQ(s.playCount(), 0);
  EXPECT_TRUE(audio.plays().empty());
}

TEST_F(AudioTest, OnlyALoopIsPlayingUntilStopped) {
  AudioSource& oneShot = AddSource("Bat", "bat_hit");
  oneShot.Play();
  // A one-shot is not reported as playing even right after its start; only loops are tracked.
  EXPECT_FALSE(oneShot.isPlaying());

  AudioSource& loop = AddSource("Stadium", "ambience");
  loop.loop = true;
  loop.Play();
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_TRUE(audio.plays().back().loop);
  loop.Stop();
  EXPECT_FALSE(loop.isPlaying());
}

TEST_F(AudioTest, BackendHearsPlaysAndStopsOfTheSameVoice) {
  std::vector<AudioPlay> played;
  std::vector<uint64_t> stopped;
  // Voices are compared by number: the restart stops the first, Stop ends the second, and the
  // extra Stop sends nothing.
  audio.SetBackend({[&](const AudioPlay& p) { played.push_back(p); },
                    [&](uint64_t v) { stopped.push_back(v); }});
  AudioSource& loop = AddSource("Stadium", "ambience");
  loop.loop = true;
  loop.Play();
  loop.Play();  // restarts: the first voice stops
  loop.Stop();
  loop.Stop();  // already stopped: nothing more
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NE(played[0].voice, played[1].voice);
  EXPECT_EQ(stopped, (std::vector<uint64_t>{played[0].voice, played[1].voice}));
}

TEST_F(AudioTest, DestroyedLoopStops) {
  std::vector<uint64_t> stopped;
  // The play callback may be left null by a listener interested in stops alone.
  audio.SetBackend({nullptr, [&](uint64_t v) { stopped.push_back(v); }});
  AudioSource& loop = AddSource("Stadium", "ambience");
  loop.loop = true;
  loop.Play();
  // Read before the destruction, because the source must not be used once the frame below has
  // removed it.
  uint64_t voice = audio.plays().back().voice;
  rt.scene().Destroy(loop.gameObject());
  rt.RunFrames(1);
  EXPECT_EQ(stopped, std::vector<uint64_t>{voice});
  EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(AudioTest, MixerVolumeScalesEveryPlay) {
  AudioSource& s = AddSource("Bat", "bat_hit");
  struct Case {
    float db;
    float gain;
  };
  // The gain is 10^(dB / 20): -20 dB gives 0.1 and -6.0206 dB gives 0.5. From -80 dB down silence
  // is expected.
  for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-100, 0}}) {
    ASSERT_TRUE(audio.mixer().SetFloat("Volume", c.db));
    s.Play();
    EXPECT_NEAR(audio.plays().back().volume, c.gain, 1e-4f) << c.db << " dB";
  }
}

TEST_F(AudioTest, MixerKnowsOnlyExposedParameters) {
  AudioMixer& m = audio.mixer();
  // Starts at a value the mixer does not hold, so reading 0 shows that GetFloat really wrote it.
  float v = 5;
  ASSERT_TRUE(m.GetFloat("Volume", v));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(m.SetFloat("Music", -10));
  EXPECT_FALSE(m.GetFloat("Music", v));
  m.Expose("Music", -3);
  ASSERT_TRUE(m.GetFloat("Music", v));
  EXPECT_EQ(v, -3);
  EXPECT_TRUE(m.SetFloat("Music", -10));
  ASSERT_TRUE(m.GetFloat("Music", v));
  EXPECT_EQ(v, -10);
  // Music at -10 dB leaves the master gain at 1, because that follows Volume, still at 0 dB.
  EXPECT_FLOAT_EQ(m.masterGain(), 1);
}

TEST_F(AudioTest, RecordKeepsTheNewestPlays) {
  // Three plays over the limit drop tick0 to tick2, so tick3 is the oldest left.
  for (size_t i = 0; i < AudioSystem::kHistoryLimit + 3; ++i)
    audio.Play("tick" + std::to_string(i), "Clock", 1, false, 0);
  ASSERT_EQ(audio.plays().size(), AudioSystem::kHistoryLimit);
  EXPECT_EQ(audio.plays().front().clip, "tick3");
}

}  // namespace
}  // namespace engine
