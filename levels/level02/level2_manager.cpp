/*
 * Runs the level as three routines, one for each phase: Game1 waits for taps on two actors, Game2
 * for the wand, Game3 until the items are all locked. They poll state that the report methods
 * change, so a touch or an audio callback does not itself move the story on. A finished phase
 * starts the next routine, while the arrows stop the running one and start its neighbour or leave
 * the level. timeIdle drives the prompts in all three, and _isTransitioning makes the arrows
 * ignore taps during a change.
 */
#include "levels/level02/level2_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/dragdrop/drag_manager.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/dragdrop/drop_target.h"
#include "framework/dragdrop/move_around_behaviour.h"
#include "framework/scene/camera_manager.h"
#include "framework/ui/hinting_arrow.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/camera_hint.h"
#include "levels/common/line_ends.h"
#include "levels/level02/level2_grandmother_script.h"
#include "levels/level02/level2_liubka_on_bed_script.h"
#include "levels/level02/level2_liubka_sochi_script.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/simple_audio_animation_callback.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr float kLineVolume = 0.5f;
constexpr int kFadePanelPriority = -200;
constexpr int kLadybirdPriority = 10;
constexpr const char* kWandName = "magicWand";

// The middle of the collider can lie away from the object's origin. Without a box the origin is
// used.
Vector3 BoxCentre(GameObject& object) {
  if (auto* box = object.GetComponent<BoxCollider2D>()) return box->bounds().center;
  return object.transform().position();
}

}  // namespace

// StartRoutine and StopRoutine refer to the routines by these names, so a name changed here must
// change in those calls too.
void Level2Manager::Describe(ClassBuilder<Level2Manager>& c) {
  c.routine("Game1", &Level2Manager::Game1)
      .routine("Game2", &Level2Manager::Game2)
      .routine("Game3", &Level2Manager::Game3)
      .routine("GoToNextLevel", &Level2Manager::GoToNextLevel)
      .routine("GoToPrevLevel", &Level2Manager::GoToPrevLevel)
      .routine("ShowDraggableItemHintingArrow", &Level2Manager::ShowDraggableItemHintingArrow)
      .method("LubkaWasPressed", &Level2Manager::LubkaWasPressed)
      .method("LubkaWasTickled", &Level2Manager::LubkaWasTickled)
      .method("GrandmaWasPressed", &Level2Manager::GrandmaWasPressed)
      .method("LiubkaMakeMagic", &Level2Manager::LiubkaMakeMagic)
      .method("LiubkaIdleStick", &Level2Manager::LiubkaIdleStick)
      .method("ShowHelp", &Level2Manager::ShowHelp);
}

// ---------------------------------------------------------------- lifecycle

Level2Manager::Level2Manager() {
  narratorPressPriority = kLadybirdPriority;
  panelPressPriority = kFadePanelPriority;
  // Added to the clips of the scene before, as the room follows the meadow.
  clipsLoadedWhenCreated = true;
  clipListAppends = true;
}

void Level2Manager::Awake() {
  StoryLevelManager::Awake();
  Publish(this);
  // The screen starts covered, so that the fade in Start has something to lift.
  ForceFade(1);
}

void Level2Manager::Start() {
  FadeIn(1.2f);
  ForceDim(0);
  // Game1 moves the camera; GoToPrevLevel uses this x to bring it back.
  if (auto* cm = CameraManager::Instance()) _cameraOriginalOffsetX = cm->transform().position().x;

  if (liubkaSochi) _liubkaSochiScript = liubkaSochi->GetComponent<LiubkaSochiScript>();
  if (grandmother) _grandmotherScript = grandmother->GetComponent<GrandmotherScript>();
  if (liubkaOnBed) _liubkaOnBedScript = liubkaOnBed->GetComponent<LiubkaOnBedScript>();
  AttachPanelPress();

  // Indexed by targetName for the item loop below. If two targets share a name, the later one
  // wins.
  for (const auto& target : dropTargets)
    if (target) _dropTargetsDictionary[target->targetName] = target;

  for (const auto& itemRef : items) {
    DraggableItem* item = itemRef.get();
    if (!item) continue;
    item->eventsDelegate = this;
    std::vector<std::string> names;
    // Keeps the names that have a target in this scene. count comes first because operator[] alone
    // would add an empty entry for an unknown name.
    for (const auto& n : item->canBeDroppedOnTypes)
      if (n != "Liubka" && _dropTargetsDictionary.count(n) && _dropTargetsDictionary[n])
        names.push_back(n);
    // A drawn name that is only ever "Liubka" would never end: such an item
    // gets no arrow and the scene data is reported.
    if (names.empty()) {
      Log::Error("[Level2Manager] item '" + item->gameObject()->name +
                 "' has no drop target other than Liubka; it gets no hint arrow.");
      continue;
    }
    // Drawn once for each item: with two names, Range(0, 2) gives index 0 or 1.
    const std::string& name = names[Random::Range(0, static_cast<int>(names.size()))];
    auto* arrow = item->gameObject()->AddComponent<HintingArrow>();
    arrow->circleWidth = item->hintingArrowCircleWidth;
    arrow->SetStartPos(BoxCentre(*item->gameObject()));
    arrow->SetEndPos(BoxCentre(*_dropTargetsDictionary[name]->gameObject()));
    arrow->SetSortingLayerName("OverAll");
    arrow->SetSortingOrder(99);
    arrow->ReCalculate();
  }
  // This is a copy: correct drops remove entries from it, while items keeps the full list for
  // locking and for ResetRoom.
  _unlockedItems = items;

  if (ladybird) _ladybirdScript = ladybird->GetComponent<Level3LadybirdScript>();
  AttachNarratorPress();

  if (auto* drag = DragManager::Instance()) drag->AddSubscriber(this);

  // Start positions are noted before any phase runs, as ResetRoom puts the wand and the items back
  // on them.
  if (itemMagicWand) _wandOriginalPosition = itemMagicWand->transform().position();
  for (const auto& item : items)
    if (item) _itemOriginalPositions[item.get()] = item->transform().position();

  if (navigationHandler) navigationHandler->isActivityComplete = false;
  phase = Level2Phase::Phase1;
  StartRoutine("Game1");
}

void Level2Manager::Update() {
  // With updateIdle false the count is paused, not cleared; code that wants a fresh wait must also
  // set timeIdle to 0.
  if (updateIdle) timeIdle += Time::deltaTime();
}

// ------------------------------------------------------------------ helpers

void Level2Manager::SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Level2Manager::PlayCue(const Ref<ParticleSystem>& cue, bool play) {
  if (!cue) return;
  if (play)
    cue->Play();
  else
    cue->Stop();
}

void Level2Manager::LockItems() {
  for (const auto& item : items)
    if (item) item->SetIsLocked(true);
}

void Level2Manager::UnlockItems() {
  for (const auto& item : items)
    if (item) item->SetIsLocked(false);
}

// With reporting set, this manager is the callback target and hears of the line's end in
// AudioPlaybackDidFinish. The result is passed on from NarratorSays; Game3 counts an encouragement
// only when it is true.
bool Level2Manager::PlayNarratorLine(AudioClipID clipID, AudioDialogPriority priority,
                                     bool reporting, TextID bubble) {
  return NarratorSays({.clips = {clipID},
                .bubble = bubble,
                .priority = priority,
                .callbackTarget = reporting ? this : nullptr,
                .interruptCurrent = true,
                .volume = kLineVolume});
}

void Level2Manager::NarratorPrompt(AudioClipID clipID) {
  // Without this the polling loop would ask again on its next pass instead of after a full idle
  // period.
  timeIdle = 0;
  PlayNarratorLine(clipID, AudioDialogPriority::Medium, false,
                   clipID == ID::LEVEL2_DIALOG_LADYBIRD_PRESS_LUBKA
                       ? TextID::LEVEL2_LADYBIRD_PRESS_LUBKA
                       : TextID::LEVEL2_LADYBIRD_PRESS_GRANDMA);
}

void Level2Manager::PlayActorLine(const Ref<GameObject>& actor, AudioClipID clipID,
                                  bool interrupt) {
  auto* audio = AudioManager::Instance();
  if (!audio) return;
  // Stays null when the actor or its callback component is missing. The manager itself is the
  // other callback, so that it learns when the line ends.
  IAudioAnimationTarget* target =
      actor ? actor->GetComponent<SimpleAudioAnimationCallback>() : nullptr;
  audio->PlayDialog(clipID, kLineVolume, this, target, AudioDialogPriority::Medium, interrupt);
}

void Level2Manager::TweenCameraToX(float x, float time) {
  auto* cm = CameraManager::Instance();
  if (!cm) return;
  // Only x is moved; y and z keep their current values.
  Vector3 p = cm->transform().position();
  tween::moveTo(cm->gameObject(), {x, p.y, p.z}).time(time).ease(Ease::InOutQuad).start();
}

// -------------------------------------------------------------- the reports

void Level2Manager::LubkaWasPressed() {
  // Only the first tap makes the sound. Game1 clears the flag, so a replay of the phase sounds
  // again.
  if (!_wasLubkaPressed) {
    Log::Info("story tap");
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(ID::COMMON_SFX_STORY_TAP, 0.5f, false);
  }
  _wasLubkaPressed = true;
}

void Level2Manager::GrandmaWasPressed() {
  if (!_wasGrandmaPressed) {
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(ID::COMMON_SFX_STORY_TAP, 0.5f, false);
  }
  _wasGrandmaPressed = true;
}

void Level2Manager::LubkaWasTickled() { _wasLubkaTickled = true; }
void Level2Manager::LiubkaMakeMagic() {
  if (_liubkaOnBedScript) _liubkaOnBedScript->PlayMakeMagic();
}
void Level2Manager::LiubkaIdleStick() {
  if (_liubkaOnBedScript) _liubkaOnBedScript->PlayIdleStick();
}

void Level2Manager::AudioPlaybackDidFinish(AudioClipID clipID) {
  if (clipID == ID::LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_1) {
    // The wait for the next hint starts again when this line ends, so the time spent speaking does
    // not count.
    _draggableItemLastCorrectDropTime = static_cast<float>(Time::time());
  } else if (clipID == ID::LEVEL2_DIALOG_LUBKA_MOON_QUESTION) {
    _hasLubkaFinishedTalking = true;
    // Game1 paused the idle count when this question began; the wait for a tap on the grandmother
    // counts from here.
    updateIdle = true;
  } else if (clipID == ID::LEVEL2_DIALOG_GRANDMA_LINE) {
    _hasGrandmaFinishedTalking = true;
  }
}

void Level2Manager::OnDraggingItem(DraggableItem& item, Vector2 position) {
  if (!item.isDraggable) return;
  timeIdle = 0;
  updateIdle = false;
  // Carrying the wand also resets the idle time, but shows none of the particles below.
  if (item.gameObject()->name == kWandName) return;
  // This runs again and again during a carry, so the flag limits Play to the first call.
  // OnStopDragging clears it for the next carry.
  if (!hasStartedItemMagic) {
    for (const auto& fx : itemsMagicParticles)
      if (fx) fx->Play();
    hasStartedItemMagic = true;
  }
  // Only the first effect follows the carried item; the others play where they are.
  if (!itemsMagicParticles.empty() && itemsMagicParticles.front())
    itemsMagicParticles.front()->transform().SetPosition({position.x, position.y, 0});
}

void Level2Manager::OnStopDragging(DraggableItem&) {
  updateIdle = true;
  hasStartedItemMagic = false;
  for (const auto& fx : itemsMagicParticles)
    if (fx) fx->Stop();
}

void Level2Manager::DraggableItemWasDroppedOnCorrectSpot(DraggableItem& item) {
  _draggableItemLastCorrectDropTime = static_cast<float>(Time::time());
  // Compares addresses, so just the dropped item leaves the list, even if another has the same
  // name.
  std::erase_if(_unlockedItems, [&](const Ref<DraggableItem>& r) { return r.get() == &item; });
}

// ------------------------------------------------------------------ phases

Routine Level2Manager::Game1() {
  // GoToPrevLevel runs this routine again after phase 2, so actors, flags, locks and cues are all
  // set afresh rather than assumed.
  phase = Level2Phase::Phase1;
  _isTransitioning = false;
  SetActive(grandmother, true);
  SetActive(liubkaSochi, true);
  SetActive(liubkaOnBed, false);
  if (auto* drag = DragManager::Instance()) drag->SetIsEnabled(false);
  if (_liubkaSochiScript) _liubkaSochiScript->SetIdleAnimation();
  if (_grandmotherScript) {
    _grandmotherScript->SetupPose();
    _grandmotherScript->PlayIdle();
  }
  helpAction = nullptr;
  _wasLubkaPressed = _hasLubkaFinishedTalking = false;
  _wasGrandmaPressed = _hasGrandmaFinishedTalking = false;
  LockItems();
  PlayCue(lubkaVisualCue, true);
  timeIdle = 0;
  updateIdle = true;

  constexpr float kPoll = 1.0f / 15.0f;
  // Looks about 15 times a second for the flag that LubkaWasPressed sets. NarratorPrompt clears
  // timeIdle, so the prompt repeats once per idle period.
  while (!_wasLubkaPressed) {
    if (timeIdle >= timeToConsiderIdle) NarratorPrompt(ID::LEVEL2_DIALOG_LADYBIRD_PRESS_LUBKA);
    co_await wait(kPoll);
  }
  PlayActorLine(liubkaSochi, ID::LEVEL2_DIALOG_LUBKA_MOON_QUESTION, true);
  PlayCue(lubkaVisualCue, false);
  timeIdle = 0;
  updateIdle = false;
  PlayCue(grandmaVisualCue, true);

  while (!_wasGrandmaPressed) {
    if (timeIdle >= timeToConsiderIdle) NarratorPrompt(ID::LEVEL2_DIALOG_LADYBIRD_PRESS_GRANDMA);
    co_await wait(kPoll);
  }
  PlayCue(grandmaVisualCue, false);
  // If Lubka's question is still the current line, the grandmother must not cut it: behindLubka
  // becomes true and her line is played without interrupting. Any other current line is
  // interrupted.
  bool behindLubka = false;
  if (auto* audio = AudioManager::Instance()) {
    const AudioItem* current = audio->currentAudioItem();
    behindLubka = current && !current->clipIDs.empty() &&
                  current->clipIDs.front() == ID::LEVEL2_DIALOG_LUBKA_MOON_QUESTION;
  }
  PlayActorLine(grandmother, ID::LEVEL2_DIALOG_GRANDMA_LINE, !behindLubka);

  // A line cut or dropped (the navigation question interrupts) never reports
  // its end: the waits also end once the line is neither playing nor queued.
  co_await LineEnds(ID::LEVEL2_DIALOG_LUBKA_MOON_QUESTION, kPoll);
  // Set here as well as in AudioPlaybackDidFinish, for a question that was cut and so never
  // reported its end.
  _hasLubkaFinishedTalking = true;
  updateIdle = true;
  // Not awaited: the camera moves for 3 seconds while the grandmother's line goes on.
  TweenCameraToX(200, 3);
  co_await LineEnds(ID::LEVEL2_DIALOG_GRANDMA_LINE, kPoll);
  // The panel would cut a question the child has not answered yet.
  co_await pollUntil([this] { return !navigationHandler || !navigationHandler->isDialogOpen(); },
                     kPoll);
  PlayGameEndSFX(0.5f);
  StartRoutine("Game2");
}

// Puts the room back to its starting state for Game2. This matters most on the way back from phase
// 3, where items have been moved and locked and the wand is hidden.
void Level2Manager::ResetRoom() {
  if (itemMagicWand) {
    itemMagicWand->gameObject()->SetActive(true);
    itemMagicWand->transform().SetPosition(_wandOriginalPosition);
    itemMagicWand->SetIsLocked(false);
    if (auto* move = itemMagicWand->gameObject()->GetComponent<MoveAroundBehaviour>())
      move->ReturnToInitialSortOrder();
  }
  PlayCue(lubkaVisualCue, false);
  PlayCue(grandmaVisualCue, false);
  for (const auto& item : items) {
    if (!item) continue;
    GameObject* object = item->gameObject();
    object->SetActive(true);
    auto it = _itemOriginalPositions.find(item.get());
    if (it != _itemOriginalPositions.end()) object->transform().SetPosition(it->second);
    object->transform().SetEulerAngles({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    // Lets the behaviours on the item restore their own state. An item with no such method is
    // allowed, hence the option.
    object->SendMessage("SetDefaultState", {}, SendMessageOptions::DontRequireReceiver);
  }
  for (const auto& target : dropTargets)
    if (target)
      target->gameObject()->SendMessage("SetDefaultState", {},
                                        SendMessageOptions::DontRequireReceiver);
  LockItems();
  // Refilled because correct drops in an earlier phase 3 took entries out.
  _unlockedItems = items;
  timeIdle = 0;
}

Routine Level2Manager::Game2() {
  _isTransitioning = true;
  PlayCue(lubkaVisualCue, false);
  PlayCue(grandmaVisualCue, false);
  // The room is rearranged only once the panel is done. Until then _isTransitioning keeps the
  // arrows from starting another phase.
  co_await ShowHelp1IE(true);

  phase = Level2Phase::Phase2;
  _isTransitioning = false;
  hasFoundTheWand = false;
  ResetRoom();
  SetActive(grandmother, false);
  SetActive(liubkaSochi, false);
  // Must come before PlayIdle below: her Awake finds the skeleton, and it may not have run while
  // she was inactive.
  SetActive(liubkaOnBed, true);
  if (_grandmotherScript) _grandmotherScript->UnfreezeAnimation();
  if (_liubkaOnBedScript) {
    // ResetWand goes first, because PlayIdle chooses its animation by the wand flag. The other way
    // round, a replay would show her still holding the wand.
    _liubkaOnBedScript->ResetWand();
    _liubkaOnBedScript->PlayIdle();
  }
  if (auto* drag = DragManager::Instance()) drag->SetIsEnabled(true);

  while (!hasFoundTheWand) {
    if (timeIdle >= timeToConsiderIdle) {
      timeIdle = 0;
      if (itemMagicWand) WobbleItem(*itemMagicWand);
      if (_liubkaOnBedScript) _liubkaOnBedScript->PlayWave();
      auto* audio = AudioManager::Instance();
      // The tickle hint is spoken only into silence and only until she has been tickled. The
      // wobble and the wave repeat after each idle period regardless.
      if (audio && !audio->currentAudioItem() && !_wasLubkaTickled)
        PlayNarratorLine(ID::LEVEL2_DIALOG_LADYBIRD_TICKLE_LUBKA, AudioDialogPriority::Medium,
                         false, TextID::LEVEL2_LADYBIRD_TICKLE_LUBKA);
    }
    co_await wait(1.0f / 60.0f);
  }
  // Leaves time to see her take the wand before the closing sound.
  co_await wait(1.5f);
  PlayGameEndSFX(0.5f);
  StartRoutine("Game3");
}

Routine Level2Manager::Game3() {
  _isTransitioning = true;
  co_await ShowHelp2IE(true);
  phase = Level2Phase::Phase3;
  _isTransitioning = false;
  co_await wait(0.5f);

  // The value shrinks as the view gets wider than the reference. At the reference width it is 970;
  // with a half width 50 larger it is 970 - 100 = 870.
  if (auto* cm = CameraManager::Instance())
    ShowCameraHint(*cm->gameObject(), 970 - 2 * (cm->cameraHalfWidth - cm->referenceHalfWidth));
  // The hint wait starts now; otherwise time from before this phase would count and a hint could
  // come at once.
  _draggableItemLastCorrectDropTime = static_cast<float>(Time::time());
  // Also needed when the arrow skipped phase 2, as the wand may still be lying in the room.
  if (itemMagicWand) itemMagicWand->gameObject()->SetActive(false);
  if (auto* drag = DragManager::Instance()) drag->SetIsEnabled(true);
  if (_liubkaOnBedScript) _liubkaOnBedScript->PlayIdleStick();
  timeIdle = 0;
  UnlockItems();
  SetActive(tabloNormal, false);
  FadeIn(0.5f);

  for (;;) {
    if (timeIdle >= timeToConsiderIdle) {
      timeIdle = 0;
      WobbleItems();
    }
    // A locked item counts as placed. Missing references are skipped, so they cannot hold up the
    // end of the phase.
    bool allLocked = true;
    for (const auto& item : items)
      if (item && !item->IsLocked()) allLocked = false;
    if (allLocked) {
      PlayGameEndSFX(0.5f);
      co_await ShowHelp3IE(true);
      // phase is still Phase3 here, so this takes the branch that leaves for the next level.
      StartRoutine("GoToNextLevel");
      co_await nextFrame();
      co_return;
    }
    float now = static_cast<float>(Time::time());
    // A replayed panel holds the encouragement: its wait starts again after.
    if (isPanelWaiting()) {
      _draggableItemLastCorrectDropTime = now;
    } else if (now - _draggableItemLastCorrectDropTime > _draggableItemMaxPeriodBeforeHint) {
      // Restarted even if the line is then refused, so the next try comes after a full period and
      // not on the next pass.
      _draggableItemLastCorrectDropTime = now;
      const unsigned n = _ladybirdTidyRoomEncouragementCounter;
      // The two lines take turns: counter 0 gives the first clip, 1 the one after it, 2 the first
      // again. The second clip must directly follow the first in AudioClipID, and the text is
      // picked by the same remainder.
      auto clip = static_cast<AudioClipID>(
          static_cast<int>(ID::LEVEL2_DIALOG_LADYBIRD_TIDY_ENCOURAGEMENT_1) + int(n % 2));
      auto text = n % 2 == 0 ? TextID::LEVEL2_LADYBIRD_TIDY_ENCOURAGEMENT_1
                             : TextID::LEVEL2_LADYBIRD_TIDY_ENCOURAGEMENT_2;
      // Only a heard encouragement counts, and only it shows the way.
      if (PlayNarratorLine(clip, AudioDialogPriority::Low, true, text)) {
        ++_ladybirdTidyRoomEncouragementCounter;
        StartRoutine("ShowDraggableItemHintingArrow");
      }
    }
    co_await wait(0.1f);
  }
}

// ------------------------------------------------------------ arrows, leaving

void Level2Manager::NextLevelButtonWasTapped() {
  Log::Info("Go to next level.");
  // Further taps are ignored until the new phase, or a refused exit, clears the flag. Without it
  // two quick taps could start two routines.
  if (_isTransitioning) return;
  _isTransitioning = true;
  StartRoutine("GoToNextLevel");
}

void Level2Manager::PrevLevelButtonWasTapped() {
  Log::Info("Go to prev level.");
  if (_isTransitioning) return;
  _isTransitioning = true;
  StartRoutine("GoToPrevLevel");
}

// Reached from the arrow and from the end of Game3. The running phase is stopped before the next
// one starts, so that two phases never poll and change the room together.
Routine Level2Manager::GoToNextLevel() {
  switch (phase) {
    case Level2Phase::Phase1:
      StopRoutine("Game1");
      StartRoutine("Game2");
      break;
    case Level2Phase::Phase2:
      StopRoutine("Game2");
      StartRoutine("Game3");
      break;
    case Level2Phase::Phase3:
      // Refused (logged): the arrows answer again.
      if (!LeaveFor(SceneExit::ToLevel(LevelID::Level3))) _isTransitioning = false;
      break;
  }
  co_return;
}

Routine Level2Manager::GoToPrevLevel() {
  switch (phase) {
    case Level2Phase::Phase1:
      if (!LeaveFor(SceneExit::ToScene("Level1"))) _isTransitioning = false;
      break;
    case Level2Phase::Phase2: {
      // The swap is hidden behind a fade: half a second to cover the screen, then the camera jumps
      // and Game1 starts, then the cover lifts.
      FadeTo(1, 0.5f);
      StopRoutine("Game2");
      co_await wait(0.5f);
      // Ends the fade and forces full cover, so the camera jump stays hidden even if the fade had
      // not quite finished.
      StopFade();
      ForceFade(1);
      co_await nextFrame();
      // OffsetX is given a shift, not a position: with a starting x of 0 and the camera now at
      // 200, it gets -200.
      if (auto* cm = CameraManager::Instance())
        cm->OffsetX(_cameraOriginalOffsetX - cm->transform().position().x);
      StartRoutine("Game1");
      FadeTo(0, 0.7f);
      break;
    }
    case Level2Phase::Phase3:
      // No clean-up is needed here, as Game2 resets the room itself after its panel.
      StopRoutine("Game3");
      StartRoutine("Game2");
      break;
  }
}

}  // namespace pb
