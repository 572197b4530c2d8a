/*
 * Drives a search in two phases: GamePhase1 waits until five lenses are counted, and GamePhase2
 * waits for a tap on the bag, brings out its objects and waits for a tap on the one with the last
 * lens. OnSceneStart gathers the actors from their holders and becomes their delegate, which both
 * phases rely on. Press callbacks set flags or start short tween routines, and the phases poll the
 * flags. Phase 2 can follow a finished phase 1 or an early press of the next arrow, so it sets the
 * lens count and the glasses itself.
 */
#include "levels/level10/level10_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/visual_cue.h"
#include "levels/level10/level10_bag.h"
#include "levels/level10/level10_bag_object.h"
#include "levels/level10/level10_butterfly.h"
#include "levels/level10/level10_glasses.h"
#include "levels/level10/level10_sky_object.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

constexpr float kBeforePhase2Seconds = 3.5f;
constexpr float kDimmerAlpha = 0.6f;
// Shared by the bag's growth, the dimmer's fade and the wait after them, so that the objects come
// out when both are done.
constexpr float kBagOpensSeconds = 0.5f;
constexpr float kWrongBagObjectVolume = 0.65f;

// Goes depth first, parent before children. An inactive object ends the walk at that point, so its
// whole subtree stays out of the search.
void CollectSkyObjects(GameObject& o, std::vector<Ref<Level10SkyObject>>& into) {
  if (!o.activeSelf()) return;
  for (auto* so : o.GetComponents<Level10SkyObject>()) into.emplace_back(so);
  for (Transform* child : o.transform().children()) CollectSkyObjects(*child->gameObject(), into);
}

}  // namespace

void Level10Manager::Describe(ClassBuilder<Level10Manager>& c) {
  // StartPhase, ChangePhase, StartRoutine and the arrow overrides refer to these routines by
  // string, so the names have to match exactly.
  c.routine("GamePhase1", &Level10Manager::GamePhase1)
      .routine("GamePhase2", &Level10Manager::GamePhase2)
      .routine("TransitionToPhase2", &Level10Manager::TransitionToPhase2)
      .routine("GoToLevel9", &Level10Manager::GoToLevel9)
      .routine("GoToLevel10", &Level10Manager::GoToLevel10)
      .routine("GoToLevel11", &Level10Manager::GoToLevel11)
      .method("LensFinishedMovingToGlasses", &Level10Manager::LensFinishedMovingToGlasses);
}

Level10Manager::Level10Manager() { gameLogicRoutines = {"GamePhase1", "GamePhase2", "GamePhase3"}; }

void Level10Manager::OnSceneStart() {
  if (butterfly) _butterflyScript = butterfly->GetComponent<Level10Butterfly>();
  if (glasses) _glassesScript = glasses->GetComponent<Level10Glasses>();
  if (bag) _bagScript = bag->GetComponent<Level10Bag>();
  if (bagObjectsHolder) {
    for (Transform* child : bagObjectsHolder->transform().children()) {
      auto* bo = child->gameObject()->GetComponent<Level10BagObject>();
      // A child without the script is hidden too, but it is not listed, so GamePhase2 does not
      // bring it out.
      child->gameObject()->SetActive(false);
      if (!bo) continue;
      _bagObjects.emplace_back(bo);
      bo->eventsDelegate = this;
      // Shrunk to nothing so that TakeObjectOutOfBag can let the object grow as it leaves the bag.
      child->SetLocalScale({0, 0, 0});
    }
  }
  if (lensesHolder) {
    for (Transform* child : lensesHolder->transform().children()) {
      _lenses.emplace_back(child->gameObject());
      child->gameObject()->SetActive(false);
    }
  }
  if (skyObjectsHolder) CollectSkyObjects(*skyObjectsHolder, _skyObjects);
  for (auto& so : _skyObjects) so->eventsDelegate = this;
  if (_skyObjects.empty()) Log::Error("[Level10Manager] the sky holds no objects to search.");
  if (_lenses.empty()) Log::Error("[Level10Manager] no lens objects: no lens can fly.");
}

void Level10Manager::OnEnable() {
  StoryLevelManager::OnEnable();
  // Coming back from a disabled state must restore the bag's press just while GamePhase2 is
  // waiting for it.
  if (_bagFound) _bagPressGR.Subscribe();
}

void Level10Manager::OnDisable() {
  StoryLevelManager::OnDisable();
  _bagPressGR.Unsubscribe();
}

// ------------------------------------------------------------------ phases

Routine Level10Manager::GamePhase1() {
  _currentPhase = Level10Phase::Phase1;
  if (dimmer) dimmer->SetActive(false);
  co_await wait(0.05f);
  // Started and not awaited, so the lens count is polled while the panel is still up.
  StartRoutine(ShowHelpWithGlasses(T::LEVEL10_LADYBIRD_INTRO));
  co_await wait(0.5f);
  co_await pollUntil([this] { return _numberOfLensesFoundInPhase1 >= kLensesToBeFoundInPhase1; },
                     0.1f);
  co_await wait(kBeforePhase2Seconds);
  StartPhase("GamePhase2");
}

Routine Level10Manager::GamePhase2() {
  _currentPhase = Level10Phase::Phase2;
  if (navigationHandler) {
    // The arrow now has a new meaning, so the finished state, the glow and the dialog from phase 1
    // are put away.
    navigationHandler->isActivityComplete = false;
    navigationHandler->StopNextArrowGlow();
    navigationHandler->DismissDialog();
  }
  StartRoutine(ShowHelpWithBag(T::LEVEL10_LADYBIRD_CHECK_BAG));
  co_await wait(0.5f);

  if (_glassesScript) _glassesScript->SetFiveLensesFound();
  // Matters when the arrow cut phase 1 short: with 2 lenses found the count still goes to 5.
  _numberOfLensesFoundInPhase1 = kLensesToBeFoundInPhase1;
  // Lenses still flying from the sky arrive uncounted: the five are shown.
  _lensCountSetByPhase2 = true;
  for (auto& so : _skyObjects)
    if (so) so->StopVisualCue();
  if (bag) {
    bag->SetActive(true);
    PlayVisualCue(bagVisualCue.get());
    _bagPressGR.Attach(*bag, this, kBagPressPriority);
    // Set after Attach, since OnEnable subscribes the press whenever this is true.
    _bagFound = true;
    // Cleared right before the wait, so an earlier press cannot open the bag.
    _wasBagPressed = false;
    co_await pollUntil([this] { return _wasBagPressed; }, kPollSeconds);
    _bagPressGR.Unsubscribe();
    _bagFound = false;
    StopVisualCue(bagVisualCue.get());
    if (_bagScript) _bagScript->Enlarge(kBagOpensSeconds);
  } else {
    Log::Error("[Level10Manager] no bag to open; the last lens flies at once.");
  }
  if (dimmer) {
    dimmer->SetActive(true);
    // Starts the fade from transparent, whatever opacity the dimmer had, so that it runs from 0 to
    // 0.6.
    FadeTo(dimmer.get(), 0);
    tween::fadeTo(dimmer.get(), kDimmerAlpha).time(kBagOpensSeconds).ease(Ease::Linear).start();
  }
  co_await wait(kBagOpensSeconds);

  const bool microscope = std::any_of(_bagObjects.begin(), _bagObjects.end(),
                                      [](const auto& bo) { return bo && bo->hasLens; });
  if (_bagScript) {
    for (auto& bo : _bagObjects) {
      if (!bo) continue;
      GameObject* o = bo->gameObject();
      o->SetActive(true);
      // The objects share one starting point, the same one PutObjectInBag sends them back to.
      o->transform().SetPosition(_bagScript->envelopeEndPosition());
      // Not awaited, so the objects come out together; the 0.5 s wait below covers the 0.4 s that
      // one needs.
      StartRoutine(TakeObjectOutOfBag(o, _bagScript->BagPointInWorld(bo->middlePosition)));
    }
  }
  co_await wait(0.5f);
  // Waits for a tap just when some object can raise the flag; otherwise the poll would never end.
  if (microscope && _bagScript) {
    _wasMicroscopePressed = false;
    co_await pollUntil([this] { return _wasMicroscopePressed; }, kPollSeconds);
  } else {
    Log::Error("[Level10Manager] no bag object holds the last lens; it flies without a tap.");
  }
  // The start of this flight comes from fixed constants and not from the tapped object, so moving
  // that object in the scene means changing them too.
  MakeLensFlyToGlasses(kMicroscopeLensPosition, kMicroscopeLensAngles, kMicroscopeLensScale);
  co_await wait(2);
  co_await ShowHelp(T::LEVEL10_LADYBIRD_CONGRATS);
  StartRoutine("GoToLevel11");
  co_await nextFrame();
}

Routine Level10Manager::TransitionToPhase2() {
  if (auto* audio = AudioManager::Instance()) audio->StopCurrentDialog();
  // GamePhase1 has to stop, or its own poll could start GamePhase2 a second time.
  const PhaseChange change{.stop = {"GamePhase1"}, .start = "GamePhase2"};
  co_await ChangePhase(change);
}

// ------------------------------------------------------------------ panels

PanelDescription Level10Manager::Panel(TextID textID, bool withGlasses) const {
  PanelDescription d{.textID = textID};
  if (withGlasses) {
    d.panel = panelWithGlasses;
    d.text = panelWithGlassesText;
  }
  if (textID == T::LEVEL10_LADYBIRD_INTRO) d.clips = {A::LEVEL10_DIALOG_LADYBIRD_INTRO};
  if (textID == T::LEVEL10_LADYBIRD_CHECK_BAG) d.clips = {A::LEVEL10_DIALOG_LADYBIRD_CHECK_BAG};
  if (textID == T::LEVEL10_LADYBIRD_CONGRATS) {
    d.clips = {A::LEVEL10_DIALOG_LADYBIRD_CONGRATS};
    // This panel stays up because the level is left straight after it.
    d.closing = PanelClosing::StaysUp;
  }
  return d;
}

Routine Level10Manager::ShowHelpWithGlasses(TextID textID) { co_await ShowPanel(Panel(textID, true)); }

Routine Level10Manager::ShowHelp(TextID textID) { co_await ShowPanel(Panel(textID, false)); }

Routine Level10Manager::ShowHelpWithBag(TextID textID) {
  PanelDescription d{.panel = panelWithBag, .text = panelWithBagText, .textID = textID,
                     .closing = PanelClosing::Bag};
  if (textID == T::LEVEL10_LADYBIRD_CHECK_BAG) d.clips = {A::LEVEL10_DIALOG_LADYBIRD_CHECK_BAG};
  co_await ShowPanel(std::move(d));
}

void Level10Manager::LadybirdWasPressed() {
  if (_currentPhase == Level10Phase::Phase1)
    StartRoutine(ShowHelpWithGlasses(T::LEVEL10_LADYBIRD_INTRO));
  else
    StartRoutine(ShowHelpWithBag(T::LEVEL10_LADYBIRD_CHECK_BAG));
}

void Level10Manager::OtherPressWasRecognized(PressGestureRecognizer&, GameObject& target) {
  // Presses on other targets are ignored here.
  if (bag && &target == bag.get()) _wasBagPressed = true;
}

// ---------------------------------------------------------------- the bag

void Level10Manager::Level10BagObjectWasPressed(Level10BagObject& sender) {
  Log::Info("bag object pressed");
  // The object with the lens is not put back; GamePhase2 sees the flag at its next poll and goes
  // on.
  if (sender.hasLens) {
    _wasMicroscopePressed = true;
    return;
  }
  // Switched off before the way back starts, so a second tap cannot start it again.
  sender.DisablePresses();
  StartRoutine(PutObjectInBag(&sender));
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(A::LEVEL10_SFX_WRONG_BAG_OBJECT, kWrongBagObjectVolume, false);
}

Routine Level10Manager::TakeObjectOutOfBag(GameObject* o, Vector3 middlePosition) {
  // Checked after the wait, because the object may be destroyed meanwhile and the raw pointer
  // would then dangle.
  Ref<GameObject> object = o;
  auto* bo = o->GetComponent<Level10BagObject>();
  const Vector3 finalScale = bo ? bo->finalScale : Vector3{1, 1, 1};
  const Vector3 finalPosition = bo ? bo->finalPosition : o->transform().position();
  // Moves in two legs of 0.2 s, by way of the middle point. With a final scale of 1 the size goes
  // from 0 to 0.9 and then to 1.
  tween::moveTo(o, middlePosition).time(0.2f).ease(Ease::Linear).start();
  tween::scaleTo(o, finalScale * 0.9f).time(0.15f).ease(Ease::Linear).start();
  co_await wait(0.2f);
  if (!object) co_return;
  tween::moveTo(object.get(), finalPosition).time(0.2f).ease(Ease::Linear).start();
  tween::scaleTo(object.get(), finalScale).time(0.19f).ease(Ease::Linear).start();
}

Routine Level10Manager::PutObjectInBag(Level10BagObject* bo) {
  Ref<Level10BagObject> object = bo;
  // Without the bag's script there is no point to fly to, so the object stays where it is.
  if (!_bagScript) co_return;
  GameObject* o = bo->gameObject();
  tween::moveTo(o, _bagScript->BagPointInWorld(bo->middlePosition)).time(0.2f).ease(Ease::Linear).start();
  tween::scaleTo(o, bo->finalScale * 0.9f).time(0.19f).ease(Ease::Linear).start();
  co_await wait(0.2f);
  if (!object || !_bagScript) co_return;
  o = object->gameObject();
  tween::moveTo(o, _bagScript->envelopeEndPosition()).time(0.2f).ease(Ease::Linear).start();
  // The delay and the shrinking add up to 0.08 + 0.12 = 0.2 s, so the object vanishes just as its
  // move ends.
  tween::scaleTo(o, {0, 0, 0}).time(0.12f).delay(0.08f).ease(Ease::Linear).start();
  co_await wait(0.4f);
  co_await nextFrame();
}

void Level10Manager::FadeTo(GameObject* obj, float alpha) {
  // A null object, or one without a renderer, is passed over.
  if (auto* r = obj ? obj->GetComponent<Renderer>() : nullptr) r->SetOpacity(alpha);
}

// ------------------------------------------------------------------ arrows

std::string Level10Manager::NextArrowRoutine() const {
  // In phase 1 the arrow skips ahead within the level; in phase 2 it leaves the level.
  return _currentPhase == Level10Phase::Phase1 ? "TransitionToPhase2" : "GoToLevel11";
}

std::string Level10Manager::PrevArrowRoutine() const {
  Log::Info("Go to prev level.");
  // In phase 2 the arrow leads back to this level's own scene, not to the level before it.
  return _currentPhase == Level10Phase::Phase1 ? "GoToLevel9" : "GoToLevel10";
}

Routine Level10Manager::GoToLevel9() { return Leave(SceneExit::ToScene("Level9")); }

Routine Level10Manager::GoToLevel10() { return Leave(SceneExit::ToScene("Level10")); }

Routine Level10Manager::GoToLevel11() { return Leave(SceneExit::ToLevel(LevelID::Level11)); }

}  // namespace pb
