/*
 * Declares the level's manager, the meeting point of the touch, actor and audio callbacks and the
 * routines that tell the story. The callbacks mostly just set flags, and the routines poll those
 * flags and decide what happens next, so the order of the story lives in GamePhase1 and GamePhase2
 * alone. Scene references may be empty and are tested before most uses. The script references
 * below them are looked up from those objects in OnSceneStart.
 */
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "framework/input/gesture_subscription.h"
#include "levels/common/story_level_manager.h"
#include "levels/level13/level13_interfaces.h"
#include "narration/audio/audio_callback_target.h"

namespace pb {

class GameObject;
class Level13Dadizi;
class Level13Gift;
class Level13GiftsManager;
class Level6Bag;
class Level13Santa;
class Level13SantaHintArrow;
class Level13Snow;
class ParticleSystem;
class Text;

// The arrows only ask whether this is Phase1, while Santa's drag needs Phase1 and the narrator's
// panels need Phase2.
enum class Level13Phase { Phase1 = 0, Phase2 = 1, Phase3 = 2 };

// Santa's arrival: the narrator's tap starts the warning sign, Dadizi's oops,
// the sign tapped away, Dadizi ducking out of sight, and tiny Santa dragged
// to the middle, growing as he comes. Then the hunt for Dadizi's present.
class Level13Manager : public StoryLevelManager,
                       public ILevel13DadiziSubscriber,
                       public ILevel13SantaSubscriber,
                       public ILevel13GiftsManagerSubscriber,
                       public IDragSubscriber,
                       public IAudioCallbackTarget {
  PB_COMPONENT(Level13Manager, StoryLevelManager)
 public:
  // Fifteen looks a second are enough for taps, which stay recorded in their flag until the
  // routine sees them.
  static constexpr float kPollSeconds = 1.0f / 15;
  static constexpr float kDragPollSeconds = 1.0f / 30;
  static constexpr float kLineVolume = 0.5f;
  static constexpr float kSfxVolume = 0.3f;
  static constexpr int kSignPressPriority = 60;
  // Counted from the last touch or drag of Santa, or from his appearance if he has not been
  // touched.
  static constexpr float kHintAfterSeconds = 3;
  // Less than this left to the target counts as there: the clamped move can
  // stop a float hair short of it.
  static constexpr float kArrivalSlack = 0.01f;
  // Counted from the last line that was accepted, or from the last moment a panel was waiting.
  static constexpr float kEncouragementSeconds = 7.7f;
  // In units per second. A present found 1000 units from the middle flies for 0.4 seconds, and its
  // glow fades in over the same time.
  static constexpr float kGiftSpeed = 2500;
  static constexpr int kGiftFlightSortingOrder = 84;
  static constexpr int kGiftDragPriority = 10;

  static void Describe(ClassBuilder<Level13Manager>& c);

  Level13Manager();

  // ---- Scene data ----
  Ref<GameObject> panelWithGift, panelWithBag;
  Ref<Text> panelWithGiftText, panelWithBagText;
  Ref<ParticleSystem> ladybirdVisualCue;
  Ref<GameObject> dadizi;
  Ref<GameObject> sign;
  Ref<ParticleSystem> signVisualCue;
  Ref<GameObject> santa;
  Ref<GameObject> giftsHolder;
  Ref<Level13Gift> dadizisGift;
  // Switched on and set to opacity 0 when the present is found, then faded in during the flight.
  Ref<GameObject> dadiziGiftBackground;
  Ref<ParticleSystem> dadiziGiftFireworks;
  // Activated behind the bag panel. Its script is looked up once at scene start.
  Ref<GameObject> bag;
  Ref<Level13Snow> _snow;

  // ---- Values ----
  Vector3 _ladybirdOriginalPosition;
  Vector3 _ladybirdStartPosition{-722, 496, 0};
  Vector3 _ladybirdBubbleAwayPosition{-300, 325, 0};
  // The sign of x also serves as a mark: RelocateLadybirdTextBubble changes the scale only while x
  // is negative.
  Vector3 _ladybirdBubbleAwayScale{-1.75f, -1.9f, 1};
  Vector3 _signOutOfScreenPosition{-390, -1500, 0};
  // Has to stay right of and above the target, since DragSantaBy takes reaching the target's x or
  // y as arrival. It must also differ from the target, as progress divides by their distance.
  Vector3 _initialSantaPosition{630, 394, 0};
  Vector3 _initialSantaScale{0.1f, 0.1f, 0.1f};
  Vector3 _santaTargetPosition{0, 0, 0};
  Vector3 _santaTargetScale{0.9f, 0.9f, 0.9f};
  Vector3 _santaPositionAtSecondPhase{-93, -5, 0};
  Vector3 _santaScaleAtSecondPhase{0.7f, 0.7f, 0.7f};

  // ---- State ----
  bool _wasDadiziPressed = false;
  bool _didDadiziFinishSayingOops = false;
  bool _wasDadiziHatPressed = false;
  // False during the oops scene and the found present's flight, when his ordinary lines would cut
  // into the script.
  bool _dadiziCanTalk = true;
  bool _wasSignPressed = false;
  double _santaLastDraggedTime = 0;
  // Set once on arrival and not cleared again, which ends GamePhase1 and blocks further drags.
  bool _isSantaInPlace = false;
  // A flag and not a count, so two taps between two polls release one batch.
  bool _santaBagWasPressed = false;
  bool _hasPlayedDeerNoseVisualCue = false;
  bool _wasDadizisGiftFound = false;
  // Set at the start of PutGiftInBag. It makes a second start return at once, stops DragEnded from
  // sending the present back, and ends the narrator's bag panel.
  bool _didGiftStartGoingInBag = false;
  // Set by the callback handed to SwallowIntoBag, which also shrinks the bag; DragGiftIntoBag
  // waits for it before the thanks.
  bool _isGiftInBag = false;
  // The flow's bag panel has come up: from then on the narrator may show it.
  bool _hasShownBagPanel = false;
  Level13Phase _currentPhase = Level13Phase::Phase1;

  // ---- Actors ----
  void Level13DadiziHatWasPressed(GameObject& dadizi) override;
  void Level13DadiziWasPressed(GameObject& dadizi) override;
  void Level13SantaBagWasPressed(GameObject&) override { _santaBagWasPressed = true; }
  void Level13SantaWasPressed(GameObject&) override {}
  void Level13SantaStartedTrackingTouch(DragAndPressGestureRecognizer& gr, GameObject& santa) override;
  void Level13SantaDragMoved(DragAndPressGestureRecognizer& gr, GameObject& santa) override;
  void Level13SantaDragEnded(DragAndPressGestureRecognizer&, GameObject&) override {}
  void Level13GiftsManagerDadizisGiftWasFound() override { _wasDadizisGiftFound = true; }
  void AudioPlaybackDidFinish(AudioClipID clipID) override;
  // Dadizi's present on its way into the bag.
  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer&, GameObject&) override {}
  void DragMoved(DragGestureRecognizer&, GameObject&) override {}
  // Over the bag the present is swallowed; anywhere else it flies back to the middle, ready for
  // another try.
  void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) override;

  // Santa moved by a finger's movement `d` towards the target only, never
  // past it; he grows and the snow shows with his progress.
  void DragSantaBy(Vector3 d);

  // ---- Step routines ----
  Routine GamePhase1();
  Routine GamePhase2();
  Routine WaitForDadiziHatPress();
  Routine TransitionToPhase2();
  Routine GoToLevel12();
  Routine GoToLevel13();
  Routine GoToLevel14();
  Routine PutGiftInBag();
  Routine ShowHelp(TextID textID);
  Routine ShowHelpWithGift(TextID textID);
  Routine ShowHelpWithBag(TextID textID);
  Routine MoveLadybirdToOriginalPositionAfterSeconds(float seconds);

  void RelocateLadybirdTextBubble();
  void RelocateDadiziTextBubble();

  // These getters return null when the object or its component was not found.
  Level13Dadizi* dadiziScript() const { return _dadiziScript.get(); }
  Level13Santa* santaScript() const { return _santaScript.get(); }
  Level13SantaHintArrow* santaHintArrow() const { return _santaHintArrow.get(); }
  Level13GiftsManager* giftsManager() const { return _giftsManager.get(); }
  Level6Bag* bagScript() const { return _bagScript.get(); }
  const std::vector<Ref<Level13Gift>>& allGifts() const { return _gifts; }
  DragGestureRecognizer* giftDragGR() const { return _giftDrag.get(); }

 protected:
  void OnSceneStart() override;
  void LadybirdWasPressed() override;
  void OtherPressWasRecognized(PressGestureRecognizer& gr, GameObject& target) override;
  std::string NextArrowRoutine() const override;
  std::string PrevArrowRoutine() const override;

 private:
  static float DurationOf(AudioClipID clip);
  float DadiziScreenX() const;
  void PlaceForPhase2();
  void FindGifts();
  // GamePhase2 awaits these four in this order. Each builds on what the one before has finished:
  // batches released, present found, present in the middle, present in the bag.
  Routine TapSackForGifts();
  Routine EncourageUntilFound();
  Routine FlyFoundGiftIn();
  Routine DragGiftIntoBag();

  Ref<Level13Dadizi> _dadiziScript;
  Ref<Level13Santa> _santaScript;
  Ref<Level13SantaHintArrow> _santaHintArrow;
  Ref<Level13GiftsManager> _giftsManager;
  std::vector<Ref<Level13Gift>> _gifts;
  Ref<Level6Bag> _bagScript;
  // Added after the present's own touches are destroyed, so the two recognizers do not compete,
  // and removed once the swallowing starts.
  DragSubscription _giftDrag;
  PressSubscription _signPress;
};

}  // namespace pb
