/*
 * Taps and drags a picture and checks its speech, subtitles, animation, looping sound and place on
 * screen. A tap makes the picture busy until its animation has run, and further taps are dropped
 * meanwhile, while a right answer cuts in. Each test builds its own picture, choosing a skeleton
 * with or without a right-answer animation, and steps the engine once before using it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "levels/level07/level7_target.h"
#include "tests/levels/level07/level7_actor_fixture.h"

namespace pb::test::level7 {
namespace {

using A = AudioClipID;
constexpr Vector2 kSheepAt{-300, 200};

// The sheep's picture: its tap and right-answer lines, without its bubble.
class PictureScene : public Level7ActorScene {
 public:
  GameObject* MakePicture(const SkeletonDataAsset& skeleton, A loop = A::NONE) {
    Engine::BuildScope scope(engine);
    GameObject* o = Actor("Sheep", kSheepAt, {200, 200}, &skeleton);
    // A value that differs from the drag order, so the drag test can see it restored.
    o->GetComponent<MeshRenderer>()->sortingOrder = 12;
    subtitles = AddSubtitles(*o);
    picture = o->AddComponent<Level7Target>();
    picture->pressedDialogID = A::LEVEL7_DIALOG_SHEEP_PRESSED;
    picture->pressedTextID = TextID::LEVEL7_SHEEP_PRESSED;
    picture->correctAnswerDialogID = A::LEVEL7_DIALOG_SHEEP_CORRECT_ANSWER;
    picture->correctAnswerTextID = TextID::LEVEL7_SHEEP_CORRECT_ANSWER;
    picture->loopingSFX = loop;
    return o;
  }
  // The volume of the one looping sound effect; -1 when none plays.
  float LoopVolume() const {
    // Dialog sources do not loop, so checking loop() as well as isPlaying() leaves them out.
    float volume = -1;
    for (AudioSource* s : audio->gameObject()->GetComponents<AudioSource>())
      if (s->isPlaying() && s->loop()) volume = s->volume();
    return volume;
  }
  MeshRenderer* renderer() const { return picture->GetComponent<MeshRenderer>(); }

  Level7Target* picture = nullptr;
  TextBubbleHandler* subtitles = nullptr;
};

TEST_F(PictureScene, ATapWhileBusyIsIgnoredAndARightAnswerIsNot) {
  MakePicture(Level7Skeleton());
  Idle(1);
  Tap(kSheepAt);
  EXPECT_TRUE(picture->isBusy());
  EXPECT_TRUE(Speaking(A::LEVEL7_DIALOG_SHEEP_PRESSED));
  EXPECT_TRUE(subtitles->isCurrentlyShowingBubble());
  EXPECT_EQ(TrackZero(*picture->gameObject()), "pressed");
  Run(0.5);
  // The first line is silenced so that a second tap, if it were accepted, would show up as a new
  // current dialog.
  audio->StopCurrentDialog();
  Tap(kSheepAt);
  Idle(1);
  EXPECT_EQ(audio->currentAudioItem(), nullptr);  // ignored
  picture->PlayCorrectAnswer();
  Idle(1);
  EXPECT_TRUE(Speaking(A::LEVEL7_DIALOG_SHEEP_CORRECT_ANSWER));
  EXPECT_EQ(TrackZero(*picture->gameObject()), "correct_answer");
  // After the answer's animation the picture returns to idle by itself and is free for taps again,
  // as the last lines check.
  Run(1.6);
  EXPECT_FALSE(picture->isBusy());
  EXPECT_EQ(TrackZero(*picture->gameObject()), "idle");
  audio->StopCurrentDialog();
  EXPECT_FALSE(subtitles->isCurrentlyShowingBubble());
  Tap(kSheepAt);
  EXPECT_TRUE(picture->isBusy());
}

// This skeleton has no "correct_answer", and the fallback covers the spoken line too: voice and
// movement both come from the tap.
TEST_F(PictureScene, WithoutARightAnswerAnimationTheTapOneIsPlayed) {
  MakePicture(Level7PlainSkeleton());
  Idle(1);
  picture->PlayCorrectAnswer();
  Idle(1);
  EXPECT_TRUE(Speaking(A::LEVEL7_DIALOG_SHEEP_PRESSED));
  EXPECT_EQ(TrackZero(*picture->gameObject()), "pressed");
}

// The loop rests at 0.05, climbs to 0.5 within 0.3 seconds of a tap and is back at 0.05 once the
// picture is free. Switching the object off ends the loop, hence the -1.
TEST_F(PictureScene, ItsLoopingSoundRisesWhileItIsBusy) {
  MakePicture(Level7PlainSkeleton(), A::LEVEL7_SFX_MOLECULE);
  Idle(1);
  EXPECT_FLOAT_EQ(LoopVolume(), 0.05f);
  Tap(kSheepAt);
  Run(0.3);
  EXPECT_FLOAT_EQ(LoopVolume(), 0.5f);
  Run(1);  // "pressed" has run once
  EXPECT_FALSE(picture->isBusy());
  EXPECT_FLOAT_EQ(LoopVolume(), 0.05f);
  picture->gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(LoopVolume(), -1);
}

TEST_F(PictureScene, DraggedAwayItSpringsBackToWhereItWasLastPut) {
  MakePicture(Level7Skeleton());
  Idle(1);
  // The picture was built at y = 200; this call makes (-300, 0) its new home, which is where it
  // must return.
  picture->SetPosition({-300, 0, 0});
  Begin({-300, 0});
  // Five steps of 80 cover 400 units, from x = -300 to 100.
  for (int i = 1; i <= 5; ++i) Move({-300.0f + 80 * i, 0});
  EXPECT_EQ(picture->transform().position(), Vector3(100, 0, 0));
  // While held it is drawn on another layer, so both the layer and the order have to be put back
  // after the flight home.
  EXPECT_EQ(renderer()->sortingLayerName, "OverAll");
  EXPECT_EQ(renderer()->sortingOrder, 70);
  End({100, 0});
  EXPECT_FALSE(picture->isBusy());  // a drag is no tap
  Run(0.4);
  EXPECT_EQ(picture->transform().position(), Vector3(-300, 0, 0));
  EXPECT_EQ(renderer()->sortingLayerName, "Default");
  EXPECT_EQ(renderer()->sortingOrder, 12);
}

}  // namespace
}  // namespace pb::test::level7
