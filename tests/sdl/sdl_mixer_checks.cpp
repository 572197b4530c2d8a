// The SDL_mixer mixer follows the engine's sources: channel per source, volume,
// mute, pause, stop and loops. SDL's dummy audio driver stands in for a device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/sdl/sdl_audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"

namespace pb {
namespace {

// Makes a mono sine tone. The amplitude of 8000 stays well inside the 16-bit range, and the length
// is rounded down to whole samples: 0.05 seconds gives 1102.
std::shared_ptr<AudioClip> Tone(float seconds) {
  const int rate = 22050;
  std::vector<int16_t> samples(size_t(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(8000 * std::sin(double(i) * 0.05));
  return AudioClip::FromSamples("tone", std::move(samples), rate, 1);
}

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << SDL_GetError();
    auto m = std::make_unique<SdlAudioMixer>();
    if (!m->Open()) GTEST_SKIP() << "no audio device, not even the dummy one";
    // The service takes ownership in SetMixer, so this raw pointer is for looking only and must
    // not be used once TearDown has replaced the mixer.
    mixer = m.get();
    engine.Service<AudioService>().SetMixer(std::move(m));
  }
  void TearDown() override {
    // The mixer has to be taken off the service before the audio subsystem it plays through is
    // shut down.
    engine.Service<AudioService>().SetMixer(nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioSource* Source(const char* name, std::shared_ptr<AudioClip> clip) {
    auto* s = engine.CreateObject(name)->AddComponent<AudioSource>();
    // Keeps the source quiet until a test calls Play itself.
    s->SetPlayOnAwake(false);
    s->SetClip(std::move(clip));
    return s;
  }

  // Declared before the engine so that it is destroyed after it.
  ScopedHeadlessPlatform platform;
  Engine engine;
  SdlAudioMixer* mixer = nullptr;
};

TEST_F(SdlMixerTest, EachPlayingSourceHoldsAChannelThatFollowsItsSettings) {
  AudioSource* a = Source("a", Tone(2));
  AudioSource* b = Source("b", Tone(2));
  a->Play();
  b->Play();
  int ca = mixer->channelOf(*a), cb = mixer->channelOf(*b);
  ASSERT_GE(ca, 0);
  ASSERT_GE(cb, 0);
  EXPECT_NE(ca, cb);
  EXPECT_TRUE(Mix_Playing(ca));

  a->SetVolume(0.5f);
  // A volume of -1 makes Mix_Volume report the channel's volume without changing it. Half of
  // MIX_MAX_VOLUME, 128, is 64.
  EXPECT_EQ(Mix_Volume(ca, -1), MIX_MAX_VOLUME / 2);
  a->SetMute(true);
  // Muting reaches the channel as volume 0, while the source keeps its own 0.5 for when the mute
  // is lifted.
  EXPECT_EQ(Mix_Volume(ca, -1), 0);
  a->SetMute(false);
  EXPECT_EQ(Mix_Volume(ca, -1), MIX_MAX_VOLUME / 2);

  a->Pause();
  EXPECT_TRUE(Mix_Paused(ca));
  a->UnPause();
  EXPECT_FALSE(Mix_Paused(ca));
  EXPECT_TRUE(Mix_Playing(ca));

  a->Stop();
  EXPECT_EQ(mixer->channelOf(*a), -1);
  EXPECT_FALSE(Mix_Playing(ca));
  // The object going away stops its sound too.
  engine.Destroy(b->gameObject());
  engine.Step(Engine::kFixedStep);
  EXPECT_EQ(mixer->voices(), 0);
  EXPECT_FALSE(Mix_Playing(cb));
}

TEST_F(SdlMixerTest, ASilentClipHoldsNoSound) {
  AudioSource* s = Source("silent", AudioClip::Create("silent", 1.0f));
  s->Play();
  // The source counts as playing and holds a channel, although SDL_mixer has nothing to play on
  // it.
  EXPECT_TRUE(s->isPlaying());
  int c = mixer->channelOf(*s);
  ASSERT_GE(c, 0);
  EXPECT_FALSE(Mix_Playing(c));
}

TEST_F(SdlMixerTest, ALoopStartedMidClipPlaysTheRestThenLoopsTheWholeClip) {
  AudioSource* s = Source("loop", Tone(0.05f));
  s->SetLoop(true);
  s->Play();
  s->SetTime(0.04f);  // 10 ms left of the first pass
  int c = mixer->channelOf(*s);
  ASSERT_GE(c, 0);
  // Waits for the channel to run out, but for no more than about 200 * 10 ms, so a sound that
  // never ends fails the test instead of hanging it.
  for (int i = 0; i < 200 && Mix_Playing(c); ++i) SDL_Delay(10);
  ASSERT_FALSE(Mix_Playing(c)) << "the rest of the first pass should have played out";
  // The loop is not started by SDL_mixer itself: the channel stays idle after the first pass until
  // Update starts the whole clip on it.
  mixer->Update();
  EXPECT_TRUE(Mix_Playing(c));
  SDL_Delay(150);  // three times the clip: a true loop is still playing
  EXPECT_TRUE(Mix_Playing(c));
}

}  // namespace
}  // namespace pb
