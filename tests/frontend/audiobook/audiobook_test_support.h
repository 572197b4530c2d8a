/*
 * Loads the audiobook scene for tests and gives short access to its story, book, slider handle and
 * sleep setting. LoadAudiobook comes first, since the other helpers go through the manager it
 * finds.
 */
#pragma once
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "frontend/audiobook/audiobook_manager.h"
#include "frontend/audiobook/audiobook_slider.h"
#include "tests/frontend/frontend_scene_fixture.h"

namespace pb::test {

// The scene "Audiobook" as the game builds it.
class AudiobookScene : public FrontEndScene {
 public:
  void LoadAudiobook(int screenWidth = 2048, int langIdx = 0) {
    Load("Audiobook", screenWidth, langIdx);
    m = engine.FindObjectOfType<AudiobookManager>();
    ASSERT_NE(m, nullptr);
    // Parsed once and kept for the whole run. The two named animations are what BookAnimation
    // reports.
    static const SkeletonDataAsset book = ParseSkeletonData(
        R"({"animations": {"play": {"duration": 2}, "pause": {"duration": 2}}})", "book-test");
    m->book->GetComponent<SkeletonAnimation>()->SetSkeletonData(book);
  }
  // The first frames, the help panel shown and dismissed.
  void StartAndDismissHelp() {
    Seconds(1);
    // ASSERT leaves only this helper, so a test carries on after a failure here.
    ASSERT_TRUE(m->panel->activeInHierarchy());
    Tap(Vector2{0, 0});
    Seconds(0.5);
    ASSERT_FALSE(m->panel->activeInHierarchy());
  }
  AudioSource& story() { return *m->audioSource(); }
  std::string BookAnimation() {
    auto* s = m->book->GetComponent<SkeletonAnimation>();
    auto* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
    return e ? e->animationName() : "";
  }
  Vector3 HandlePosition() { return m->sliderScript->handle->transform().position(); }
  bool NeverSleep() { return platform.screen().neverSleep(); }
  int SleepCalls(bool value) {
    // Counts calls and not changes, so a repeated release shows up too.
    int n = 0;
    for (bool b : platform.screen().neverSleepCalls) n += b == value;
    return n;
  }

  AudiobookManager* m = nullptr;
};

}  // namespace pb::test
