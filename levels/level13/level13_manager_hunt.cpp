// Phase 2: the sack, the hunt for Dadizi's present and the witch's bag.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/visual_cue.h"
#include "levels/level06/level6_bag.h"
#include "levels/level06/level6_bag_swallow.h"
#include "levels/level13/level13_dadizi.h"
#include "levels/level13/level13_gift.h"
#include "levels/level13/level13_gifts_manager.h"
#include "levels/level13/level13_manager.h"
#include "levels/level13/level13_santa.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

constexpr float kBehindPanelSeconds = 0.5f;
constexpr float kGlowFadeDelay = 0.0005f;
constexpr float kFireworksSeconds = 2.5f;
constexpr float kBagEnlargeSeconds = 0.2f;
constexpr float kBagShrinkSeconds = 0.3f;
constexpr float kAfterSwallowSeconds = 0.25f;
constexpr float kAfterThanksSeconds = 0.5f;
constexpr Vector3 kMiddle{0, 0, 0};
constexpr Vector3 kScaleAtBagMouth{0.9f, 0.9f, 0.9f};

}  // namespace

void Level13Manager::FindGifts() {
  if (giftsHolder) _giftsManager = giftsHolder->GetComponent<Level13GiftsManager>();
  if (!_giftsManager) {
    Log::Error("[Level13Manager] no presents in the scene.");
    return;
  }
  _giftsManager->eventsDelegate = this;
  // One list for every present: the holder's own colliders.
  std::vector<Ref<Collider2D>> forbidden;
  for (Collider2D* collider : giftsHolder->GetComponents<Collider2D>()) forbidden.emplace_back(collider);
  for (Transform* child : giftsHolder->transform().children()) {
    auto* gift = child->gameObject()->GetComponent<Level13Gift>();
    if (!gift) continue;
    gift->forbiddenColliders = forbidden;
    _gifts.emplace_back(gift);
  }
  if (!dadizisGift) Log::Error("[Level13Manager] no present of Dadizi's among the presents.");
}

Routine Level13Manager::GamePhase2() {
  _currentPhase = Level13Phase::Phase2;
  if (navigationHandler) {
    navigationHandler->isActivityComplete = false;
    navigationHandler->StopNextArrowGlow();
    navigationHandler->DismissDialog();
  }
  StopRoutine("WaitForDadiziHatPress");
  if (dadizi) tween::Stop(dadizi.get());
  if (_dadiziScript) StopVisualCue(_dadiziScript->hatVisualCue.get());
  RelocateLadybirdTextBubble();
  StopVisualCue(ladybirdVisualCue.get());
  StartRoutine(ShowHelpWithGift(T::LEVEL13_LADYBIRD_CHRISTMAS_INTRO));
  co_await wait(kBehindPanelSeconds);

  if (_giftsManager) _giftsManager->InitOrdering();
  PlaceForPhase2();
  _santaBagWasPressed = false;
  co_await TapSackForGifts();
  co_await EncourageUntilFound();
  co_await FlyFoundGiftIn();
  co_await DragGiftIntoBag();

  const A thanks = int64_t(std::floor(Time::time())) % 2 == 0 ? A::LEVEL13_DIALOG_DADIZI_THANKS_1
                                                               : A::LEVEL13_DIALOG_DADIZI_THANKS_2;
  if (auto* audio = AudioManager::Instance())
    audio->PlayDialog(thanks, kLineVolume, this, _dadiziScript.get(), AudioDialogPriority::Medium,
                      false);
  co_await wait(DurationOf(thanks) + kAfterThanksSeconds);

  co_await ShowHelp(T::LEVEL13_LADYBIRD_FINAL);
  StartRoutine("GoToLevel14");
}

// Each sack tap releases the next batch; taps after the last only play
// Santa's sack.
Routine Level13Manager::TapSackForGifts() {
  const int needed = _giftsManager ? _giftsManager->numberOfSantaBagPressesNeeded() : 5;
  int used = 0;
  while (used < needed) {
    if (_santaBagWasPressed) {
      _santaBagWasPressed = false;
      if (_giftsManager) _giftsManager->ReleaseBatchOfGifts(used);
      ++used;
    }
    co_await wait(kDragPollSeconds);
  }
  if (_santaScript) StopVisualCue(_santaScript->bagVisualCue.get());
}

// Every 7.7 s without a panel, the narrator's line and level 2's in turn.
// A line refused under a question is tried again at the next look, so the
// turns go by what the child hears.
Routine Level13Manager::EncourageUntilFound() {
  double last = Time::time();
  int counter = 0;
  while (!_wasDadizisGiftFound) {
    if (isPanelWaiting()) last = Time::time();
    if (Time::time() - last >= kEncouragementSeconds) {
      const bool ours = counter % 2 == 0;
      const NarratorLine line{
          .clips = {ours ? A::LEVEL13_DIALOG_LADYBIRD_ENCOURAGEMENT
                         : A::LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_2},
          .bubble = ours ? T::LEVEL13_LADYBIRD_ENCOURAGEMENT : T::LEVEL2_LADYBIRD_TIDY_ENCOURAGEMENT_2,
          .priority = AudioDialogPriority::Medium};
      if (NarratorSays(line)) {
        last = Time::time();
        ++counter;
      }
    }
    co_await wait(kPollSeconds);
  }
}

// The found present flies to the middle in front of its glow; fireworks.
Routine Level13Manager::FlyFoundGiftIn() {
  _dadiziCanTalk = false;
  GameObject* gift = dadizisGift ? dadizisGift->gameObject() : nullptr;
  float t = 0;
  if (gift) {
    // A refused drop's slide back would carry it off the middle again.
    tween::Stop(gift);
    if (auto* gr = dadizisGift->dragAndPressGR()) gr->touchesEnabled = false;
    dadizisGift->SetInitialScale({1, 1, 1});
    dadizisGift->StopIdleAnimation();
    dadizisGift->ReorderTo(kGiftFlightSortingOrder);
    t = gift->transform().position().magnitude() / kGiftSpeed;
  }
  if (dadiziGiftBackground) {
    dadiziGiftBackground->SetActive(true);
    if (auto* glow = dadiziGiftBackground->GetComponent<Renderer>()) glow->SetOpacity(0);
    tween::fadeTo(dadiziGiftBackground.get(), 1).time(t).delay(kGlowFadeDelay).ease(Ease::Linear).start();
  }
  if (gift) tween::moveTo(gift, kMiddle).speed(kGiftSpeed).ease(Ease::Linear).start();
  co_await wait(t);

  if (dadiziGiftFireworks) PlayVisualCue(dadiziGiftFireworks.get());
  PlayGameEndSFX(0.5f);
  co_await wait(kFireworksSeconds);
}

// The bag panel, then the present waits in the middle for its drag.
Routine Level13Manager::DragGiftIntoBag() {
  _dadiziCanTalk = true;
  StartFireworks();
  StartRoutine(ShowHelpWithBag(T::LEVEL13_LADYBIRD_PUT_GIFT_IN_BAG));
  _hasShownBagPanel = true;
  co_await wait(kBehindPanelSeconds);

  if (bag) bag->SetActive(true);
  StopVisualCue(dadiziGiftFireworks.get());
  if (dadizisGift) {
    dadizisGift->UnsubscribeAndDestroyTouches();
    _giftDrag.Add(*dadizisGift->gameObject(), this, kGiftDragPriority);
  }
  co_await pollUntil([this] { return _didGiftStartGoingInBag; }, kDragPollSeconds);
  _giftDrag.Remove();
  co_await pollUntil([this] { return _isGiftInBag; }, kDragPollSeconds);
  co_await wait(kAfterSwallowSeconds);
}


// ------------------------------------------------------- the bag's drag

void Level13Manager::DraggedObjectWasTouched(DragGestureRecognizer&, GameObject& target) {
  // Caught on its way back to the middle: it stays under the finger.
  tween::Stop(&target);
  if (_bagScript) _bagScript->Enlarge(kBagEnlargeSeconds);
}

void Level13Manager::DragEnded(DragGestureRecognizer&, GameObject& target) {
  if (_didGiftStartGoingInBag) return;
  if (_bagScript && IsDroppedOnBag(*_bagScript, target)) {
    StartRoutine("PutGiftInBag");
    return;
  }
  if (_bagScript) _bagScript->Shrink(kBagShrinkSeconds);
  tween::moveTo(&target, kMiddle).speed(kGiftSpeed).ease(Ease::Linear).start();
}

Routine Level13Manager::PutGiftInBag() {
  if (_didGiftStartGoingInBag) co_return;
  _didGiftStartGoingInBag = true;
  Ref<GameObject> item = dadizisGift ? dadizisGift->gameObject() : nullptr;
  const BagSwallowOptions options{.scaleAtMouth = kScaleAtBagMouth};
  co_await SwallowIntoBag(item, _bagScript, options, [this] {
    if (_bagScript) _bagScript->Shrink(kBagShrinkSeconds);
    _isGiftInBag = true;
  });
}

// -------------------------------------------------------------- narrator

// Phase 2: the present's panel while it is hidden; the bag's once the flow
// has shown it, until the present goes in; then nothing.
void Level13Manager::LadybirdWasPressed() {
  _wasLadybirdPressed = true;
  if (_currentPhase != Level13Phase::Phase2) return;
  if (!_wasDadizisGiftFound) StartRoutine(ShowHelpWithGift(T::LEVEL13_LADYBIRD_CHRISTMAS_INTRO));
  else if (_hasShownBagPanel && !_didGiftStartGoingInBag)
    StartRoutine(ShowHelpWithBag(T::LEVEL13_LADYBIRD_PUT_GIFT_IN_BAG));
}

}  // namespace pb
