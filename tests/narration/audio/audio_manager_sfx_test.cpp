/*
 * Checks sound effects, background music, sounds played by name and the loading of clips, all
 * through AudioManager. Tests register clips of a chosen length, make requests, step frames and
 * then read the state of the AudioSource components on the manager's object. Sound effects draw on
 * a pool of sources, so many checks compare source pointers to see which sound a late stop or fade
 * reaches. The music tests add a looping source before the first frame, because its fade-in begins
 * there.
 */
#include <gtest/gtest.h>

#include "framework/scene/persisted_settings.h"
#include "tests/engine/core/test_support.h"
#include "tests/narration/audio/audio_manager_fixture.h"

namespace pb {
namespace {

using test::AudioManagerTest;

constexpr AudioClipID kMeadow = AudioClipID::LEVEL1_SFX_MEADOW;
constexpr AudioClipID kSign = AudioClipID::LEVEL1_SFX_SIGN_SQUEAK;
constexpr AudioClipID kFly = AudioClipID::LEVEL1_SFX_STRIPED_FLY;

class AudioManagerSfxTest : public AudioManagerTest {
 protected:
  // Sound-effect sources playing that clip.
  int Playing(AudioClipID id) {
    // Counts sources and not IDs, so a clip started twice gives 2. The voice source is left out.
    int n = 0;
    for (AudioSource* s : object->GetComponents<AudioSource>())
      if (s != manager->dialogsAudioSource() && s->isPlaying() && s->clip() &&
          s->clip()->name() == FileOf(id))
        ++n;
    return n;
  }
  // Returns the first match, and only while it plays: tests take the pointer right after the
  // request and keep it to watch the source later.
  AudioSource* SourceOf(AudioClipID id) {
    for (AudioSource* s : object->GetComponents<AudioSource>())
      if (s->isPlaying() && s->clip() && s->clip()->name() == FileOf(id)) return s;
    return nullptr;
  }
};

TEST_F(AudioManagerSfxTest, NoneIsAnArgumentError) {
  // Catching by hand lets the message be checked as well as the type. ADD_FAILURE reports the case
  // where nothing is thrown.
  try {
    manager->PlaySoundEffect(AudioClipID::NONE, 1, false);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "[PlaySoundEffect] clipID must not be NONE.");
  }
  EXPECT_FALSE(manager->IsSoundEffectPlaying(AudioClipID::NONE));
}

TEST_F(AudioManagerSfxTest, EndedSourceIsReusedAndTheOldIdNoLongerReachesIt) {
  Clip(kMeadow, 0.1f);
  Clip(kSign, 2.f);
  manager->PlaySoundEffect(kMeadow, 1.5f, false);
  AudioSource* first = SourceOf(kMeadow);
  ASSERT_NE(first, nullptr);
  // The requested 1.5 is clamped to full volume.
  EXPECT_EQ(first->volume(), 1.f);
  Frame(20);  // ended and swept back to the pool
  manager->PlaySoundEffect(kSign, 0.5f, false);
  ASSERT_EQ(SourceOf(kSign), first) << "the idle source is handed out again";

  // The source now belongs to kSign, so these three calls with the old ID must leave it alone. Had
  // one of them reached it, the sound would be stopped or its volume would be away from 0.5 after
  // the 20 frames.
  manager->StopSoundEffect(kMeadow);
  manager->FadeSoundEffectOut(kMeadow, 0.1f);
  manager->ChangeSoundEffectVolume(kMeadow, 0.f, 0.1f);
  Frame(20);
  EXPECT_EQ(Playing(kSign), 1);
  EXPECT_FLOAT_EQ(first->volume(), 0.5f);
  EXPECT_TRUE(manager->IsSoundEffectPlaying(kMeadow)) << "stays 'ever started'";
  EXPECT_FALSE(manager->IsSoundEffectPlaying(kFly));
}

TEST_F(AudioManagerSfxTest, AnIdStartedTwiceAsLoopStopsAndFadesBoth) {
  Clip(kMeadow, 1.f);
  manager->PlaySoundEffect(kMeadow, 1, true);
  manager->PlaySoundEffect(kMeadow, 1, true);
  Frame(90);
  EXPECT_EQ(Playing(kMeadow), 2);
  // One stop has to reach both sources that the ID started.
  manager->StopSoundEffect(kMeadow);
  EXPECT_EQ(Playing(kMeadow), 0);

  manager->PlaySoundEffect(kMeadow, 1, true);
  manager->PlaySoundEffect(kMeadow, 1, true);
  Frame();
  // A new source for each start would give 6 here: voice, by-name and four pooled ones.
  EXPECT_EQ(object->GetComponents<AudioSource>().size(), 4u)
      << "voice, by-name and two pooled sources: the stopped ones were reused";
  manager->FadeSoundEffectOut(kMeadow, 0.25f);
  // Ten frames fall inside the 0.25 s fade and twenty fall after it, so both sources play on
  // during the fade and stop at its end.
  Frame(10);
  EXPECT_EQ(Playing(kMeadow), 2);
  Frame(10);
  EXPECT_EQ(Playing(kMeadow), 0);
}

TEST_F(AudioManagerSfxTest, FadeCompletionStopsTheFadedSourceNotWhatTheIdNamesNow) {
  Clip(kMeadow, 5.f);
  manager->PlaySoundEffect(kMeadow, 1, false);
  AudioSource* faded = SourceOf(kMeadow);
  manager->FadeSoundEffectOut(kMeadow, 0.2f);
  // The fade is still running after two frames, so its source is busy and the next request gets
  // another one.
  Frame(2);
  manager->PlaySoundEffect(kMeadow, 1, false);  // the ID now names a second source
  Frame(20);
  EXPECT_FALSE(faded->isPlaying());
  EXPECT_EQ(Playing(kMeadow), 1);
}

TEST_F(AudioManagerSfxTest, StoppedSourceLosesItsVolumeTweens) {
  Clip(kMeadow, 5.f);
  Clip(kSign, 5.f);
  manager->PlaySoundEffect(kMeadow, 1, false);
  AudioSource* source = SourceOf(kMeadow);
  manager->FadeSoundEffectOut(kMeadow, 0.5f);
  Frame(5);
  // Stopping in the middle of the fade frees the source at once: the next request gets it without
  // a frame in between. The 60 frames below outlast the 0.5 s fade, so a tween left behind would
  // have pulled the volume down and stopped kSign.
  manager->StopSoundEffect(kMeadow);
  manager->PlaySoundEffect(kSign, 0.8f, false);
  ASSERT_EQ(SourceOf(kSign), source);
  Frame(60);
  EXPECT_TRUE(source->isPlaying()) << "the old fade must not stop the new sound";
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(AudioManagerSfxTest, VolumeChangeIsClampedAndKeepsPlaying) {
  Clip(kMeadow, 5.f);
  manager->PlaySoundEffect(kMeadow, 0.2f, false);
  AudioSource* source = SourceOf(kMeadow);
  manager->ChangeSoundEffectVolume(kMeadow, 1.5f);
  // The change takes time even without a given duration: below the target after 6 frames, there
  // after 16. The target of 1.5 is clamped to 1.
  Frame(6);
  EXPECT_LT(source->volume(), 1.f);
  Frame(10);
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioManagerSfxTest, FadeAllLeavesVoiceAndMusicAlone) {
  Clip(kMeadow, 5.f);
  Clip(AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO, 5.f);
  manager->PlaySoundEffect(kMeadow, 1, true);
  manager->PlayDialog(AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO, 0.5f, nullptr, nullptr,
                      AudioDialogPriority::Low, false);
  Frame();
  // The effect loops, so it can only end through the fade, while the dialog must still be on the
  // voice source 40 frames later.
  manager->FadeAllSoundEffectsOut();
  Frame(40);
  EXPECT_EQ(Playing(kMeadow), 0);
  EXPECT_EQ(VoiceClip(), "lv01_ladybird_hallo_en");
}

TEST_F(AudioManagerSfxTest, SoundOffMutesAndTheSoundEventUnmutesPlayingSources) {
  // With sound off an effect still starts, but muted. That is why SourceOf() finds it and why
  // switching sound on can make it audible halfway through.
  SettingsStore::Save({.hasSound = false});
  Clip(kMeadow, 5.f);
  manager->PlaySoundEffect(kMeadow, 1, false);
  AudioSource* source = SourceOf(kMeadow);
  EXPECT_TRUE(source->mute());
  Frame();
  test::LogCapture log;
  // The saved setting stays off. The value carried by the event is what unmutes the source.
  PersistedSettings::OnEventUpdateSound.Raise(true);
  EXPECT_FALSE(source->mute());
  EXPECT_TRUE(log.Contains("sound unmuted"));
}

// ---- Music ----

class AudioManagerMusicTest : public AudioManagerTest {
 protected:
  // The source is handed over before the first frame, and its volume of 0.6 is the level that
  // later fades return to.
  AudioManagerMusicTest() {
    music = object->AddComponent<AudioSource>();
    music->SetPlayOnAwake(false);
    music->SetClip(AudioClip::Create("music", 60.f));
    music->SetLoop(true);
    music->SetVolume(0.6f);
    manager->backgroundMusic = music;
  }
  AudioSource* music = nullptr;
};

TEST_F(AudioManagerMusicTest, FadesInAtStartAndStopKeepsItPlayingSilently) {
  Frame();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_LT(music->volume(), 0.1f);
  Frame(80);
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);

  // Stopping only fades the volume to 0. After 30 frames this fade is still under way when the
  // music is started again.
  manager->StopBackgroundMusic(1.2f);
  Frame(30);
  manager->PlayBackgroundMusic();  // replaces the fade-out: they must not fight
  EXPECT_LT(music->time(), 0.05f) << "restarts from its beginning";
  Frame(80);
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
  manager->StopBackgroundMusic(0.5f);
  Frame(40);
  EXPECT_EQ(music->volume(), 0.f);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerMusicTest, MusicOffMutesWhileFadesRun) {
  SettingsStore::Save({.hasMusic = false});
  // Mute and volume are independent: the fade-in reaches 0.6 unheard, so unmuting needs no new
  // fade.
  Frame(80);
  EXPECT_TRUE(music->mute());
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
  PersistedSettings::OnEventUpdateMusic.Raise(true);
  EXPECT_FALSE(music->mute());
}

// ---- By name ----

TEST_F(AudioManagerMusicTest, ByNameSoundsNeverUseTheVoiceOrTheMusic) {
  Clip(AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO, 5.f);
  manager->audioClips = {AudioClip::Create("click", 0.2f)};
  Frame();
  // Stops the test here if the list is empty, since the next line indexes it.
  ASSERT_EQ(manager->audioSourcesForSfx().size(), 1u);
  AudioSource* byName = manager->audioSourcesForSfx()[0].get();
  EXPECT_NE(byName, manager->dialogsAudioSource());
  EXPECT_NE(byName, music);

  manager->PlayDialog(AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO, 0.5f, nullptr, nullptr,
                      AudioDialogPriority::Low, false);
  Frame();
  // Two requests in the same frame must both stay off the voice and the music.
  manager->RunAudio("click", 0, false);
  manager->RunAudio("click", 0, false);
  Frame();
  EXPECT_EQ(VoiceClip(), "lv01_ladybird_hallo_en");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(byName->isPlaying());
  EXPECT_FALSE(byName->mute());
  PersistedSettings::OnEventUpdateSound.Raise(false);
  EXPECT_TRUE(byName->mute()) << "a playing by-name sound follows the sound switch";
}

TEST_F(AudioManagerMusicTest, ByNameHonoursSoundOffAndLoadClipsDropsTheNames) {
  manager->audioClips = {AudioClip::Create("click", 0.5f)};
  Frame();
  AudioSource* byName = manager->audioSourcesForSfx()[0].get();
  // RunAudio() drops the request when sound is off, whereas the routine started directly below
  // plays after its 0.1 s delay with the source muted.
  SettingsStore::Save({.hasSound = false});
  manager->RunAudio("click", 0, false);
  Frame();
  EXPECT_FALSE(byName->isPlaying());
  manager->StartRoutine(manager->PlaySfxIE("click", 0.1f, false));  // not gated, but muted
  Frame(10);
  EXPECT_TRUE(byName->isPlaying());
  EXPECT_TRUE(byName->mute());

  // Sound is switched on again and the source stopped, so that the last check can fail to find a
  // playing sound only because the name is gone.
  SettingsStore::Save({});
  byName->Stop();
  manager->LoadClips({}, false);
  manager->RunAudio("click", 0, false);
  Frame(3);
  EXPECT_FALSE(byName->isPlaying());
  EXPECT_EQ(manager->GetClip("click"), nullptr);
}

TEST_F(AudioManagerSfxTest, LoadClipsKeysByFileNameAndAppendKeepsTheOld) {
  test::LogCapture log;
  const AudioClipID ids[] = {AudioClipID::COMMON_SFX_GAME_END,
                             AudioClipID::COMMON_DIALOG_LADYBIRD_CONTINUE};
  manager->LoadClips(ids, false);
  // Two IDs give three clips, because the dialog has two variants and the effect one. The cat line
  // adds a single clip, which makes 4 below.
  EXPECT_EQ(manager->audioClips.size(), 3u);
  EXPECT_TRUE(manager->clipsByName.contains("common_game_end"));
  EXPECT_TRUE(manager->clipsByName.contains("common_ladybird_continue_bg"));
  const AudioClipID more[] = {AudioClipID::LEVEL10_DIALOG_CAT};
  manager->LoadClips(more, true);
  EXPECT_EQ(manager->audioClips.size(), 4u);
  EXPECT_TRUE(manager->clipsByName.contains("common_game_end"));
  EXPECT_TRUE(manager->clipsByName.contains("lv10_cat"));
}

TEST_F(AudioManagerSfxTest, AnIDWithoutCatalogueEntryIsLoggedAndTheRestLoads) {
  test::LogCapture log;
  // The unknown ID comes first, so finding the second clip shows that loading skips the bad entry
  // and goes on.
  const AudioClipID ids[] = {AudioClipID(424242), AudioClipID::COMMON_SFX_GAME_END};
  manager->LoadClips(ids, false);
  manager->AddClips(ids);
  EXPECT_TRUE(manager->clipsByName.contains("common_game_end"));
  EXPECT_TRUE(log.Contains("[LoadClips] no catalogue entry for clip 424242."));
}

TEST_F(AudioManagerSfxTest, EmitsSoundEvents) {
  Clip(kMeadow, 5.f);
  manager->PlaySoundEffect(kMeadow, 1, false);
  manager->StopSoundEffect(kMeadow);
  // No frame has been stepped, so both events carry frame 0. FrameOf() would give -1 if one had
  // not been sent.
  EXPECT_EQ(FrameOf("sfx", kMeadow), 0);
  EXPECT_EQ(FrameOf("sfx_stop", kMeadow), 0);
}

}  // namespace
}  // namespace pb
