/*
 * Runs the meadow level and its tutorial. Start connects the scene objects to this manager,
 * SetupTutorialArrow waits for the opening tap, and Game then plays the lesson as one long
 * coroutine. Reports about taps, drags and finished lines mostly just set flags, and the waiting
 * routines poll them, so the order of the lesson lives in Game alone. The holes in the overlay are
 * moved and resized through tweens that address the overlay's methods by name. Hole 1 serves the
 * ladybird, while hole 2 serves first the glass and then Lubka.
 */
#include "levels/level01/level1_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/scene/camera_manager.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/camera_hint.h"
#include "levels/level01/level1_ladybird_audio_handler.h"
#include "levels/level01/level1_lubka_script.h"
#include "levels/level01/level1_magnifying_glass_script.h"
#include "levels/level01/level1_striped_fly.h"
#include "levels/level01/level1_tutorial_overlay_manager.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

constexpr float kLineVolume = 0.5f;
// Smaller numbers are served first: the arrow at -80 precedes an actor at -10, which precedes the
// ladybird at -5, and all of them precede the narrator's starting value of 50.
constexpr int kTutorialArrowPriority = -80;
constexpr int kLadybirdTutorialPriority = -5;
constexpr int kActorTutorialPriority = -10;
// One name shared by the hole tweens, so a single StopByName call ends them together.
constexpr const char* kHoleTweenName = "TutorialHole";

using ID = AudioClipID;

// Gives 0 without an audio manager, so a wait built on it shrinks to its constant part: the arrows
// line then waits 0 + 1 = 1 second.
float Duration(ID clip) {
  auto* audio = AudioManager::Instance();
  return audio ? audio->GetDurationForClipID(clip) : 0.f;
}

}  // namespace

// StartRoutine and StopRoutine find routines by these strings, so a name changed here must also
// change wherever it is spelled out in a call.
void Level1Manager::Describe(ClassBuilder<Level1Manager>& c) {
  c.routine("SetupTutorialArrow", &Level1Manager::SetupTutorialArrow)
      .routine("Game", &Level1Manager::Game)
      .routine("ShowTutorialHoleForLadybird", &Level1Manager::ShowTutorialHoleForLadybird)
      .routine("ShowTutorialHoleForMagGlass", &Level1Manager::ShowTutorialHoleForMagGlass)
      .routine("HideTutorialHoleForMagGlass", &Level1Manager::HideTutorialHoleForMagGlass)
      .routine("ShowTutorialHoleForLubka", &Level1Manager::ShowTutorialHoleForLubka)
      .routine("EnlargeTutorialHole", &Level1Manager::EnlargeTutorialHole)
      .routine("WaitForInputFromLadybird", &Level1Manager::WaitForInputFromLadybird)
      .routine("WaitForUserToMagnifyLadybird", &Level1Manager::WaitForUserToMagnifyLadybird)
      .routine("WaitForInputFromLubka", &Level1Manager::WaitForInputFromLubka)
      .routine("WaitForPressFromLadybird", &Level1Manager::WaitForPressFromLadybird)
      .routine("WaitForUserToDragLubka", &Level1Manager::WaitForUserToDragLubka)
      .routine("WaitForLubkaToLookThroughMagGlass",
               &Level1Manager::WaitForLubkaToLookThroughMagGlass)
      .routine("WaitForLadybirdToExplainLubka", &Level1Manager::WaitForLadybirdToExplainLubka)
      .routine("SignSqueak", &Level1Manager::SignSqueak)
      .routine("WiggleMagGlass", &Level1Manager::WiggleMagGlass)
      .routine("TryToPlayLadybirdDirectingLinesForMagGlass",
               &Level1Manager::TryToPlayLadybirdDirectingLinesForMagGlass)
      .routine("GoToNextLevel", &Level1Manager::GoToNextLevel)
      .routine("GoToPrevLevel", &Level1Manager::GoToPrevLevel)
      .method("OnCompleteStripedFlyPath", &Level1Manager::OnCompleteStripedFlyPath)
      .method("OnCompleteStripedFlyMoveToMagGlass",
              &Level1Manager::OnCompleteStripedFlyMoveToMagGlass)
      .method("ArrowsGlowUpdate", &Level1Manager::ArrowsGlowUpdate)
      .method("TryToGlowArrows", &Level1Manager::TryToGlowArrows);
}

// ---------------------------------------------------------------- lifecycle

// The narrator's tap comes after the actors' until the tutorial reaches her.
Level1Manager::Level1Manager() { narratorPressPriority = 50; }

void Level1Manager::Awake() {
  StoryLevelManager::Awake();
  Publish(this);
  // From the first visit of the meadow on, the engine reports one finger.
  engine().input().SetMultiTouchEnabled(false);
}

void Level1Manager::Start() {
  LoadClipList();

  // The fade is set to full first, so that the 1.2 second fade-in starts from a covered screen.
  ForceFade(1);
  FadeIn(1.2f);
  ForceDim(0);
  if (tutorialOverlayManager) tutorialOverlayManager->FadeTutorialOverlay(0.8f, 0);
  if (nextLevelButtonGlow) nextLevelButtonGlow->SetActive(false);
  if (prevLevelButtonGlow) prevLevelButtonGlow->SetActive(false);

  if (lubka) lubkaScript = lubka->GetComponent<Level1LubkaScript>();
  if (lubkaScript) lubkaScript->level1Manager = this;

  if (ladybird) {
    _ladybirdScript = ladybird->GetComponent<Level3LadybirdScript>();
    _ladybirdAudioHandler = ladybird->GetComponent<Level1LadybirdAudioHandler>();
    if (_ladybirdScript) _ladybirdScript->eventsDelegate = this;
  }
  AttachNarratorPress();
  AttachPanelPress();

  if (stripedFly) {
    _stripedFlyScript = stripedFly->GetComponent<Level1StripedFly>();
    // A fly at the root of the scene has no parent, and the stored reference then stays empty.
    if (Transform* parent = stripedFly->transform().parent())
      _stripedFlyTransformParent = parent->gameObject();
    if (auto* r = stripedFly->GetComponent<Renderer>())
      stripedFlyInitialSortingOrder = r->sortingOrder;
    // Launched only after its parent and sorting order are recorded, so the stored values are
    // those of the resting fly.
    launchStripedFly();
  }

  if (magGlass) {
    magGlassScript = magGlass->GetComponent<Level1MagnifyingGlassScript>();
    // Position, rotation and sorting order are read here, before the lesson lets the player move
    // the glass.
    magGlassOriginalPosition = magGlass->transform().position();
    magGlassInitialRotation = magGlass->transform().eulerAngles();
    if (magGlassScript) magGlassScript->collisionDelegate = this;
    if (auto* r = magGlass->GetComponent<Renderer>()) magGlassInitialSortingOrder = r->sortingOrder;
  }

  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(ID::LEVEL1_SFX_MEADOW, 0.2f, true);

  StartRoutine("SetupTutorialArrow");
  StartRoutine("SignSqueak");
}

void Level1Manager::OnDestroy() {
  // The glass may outlive this manager for a moment during teardown; with a null delegate it drops
  // its events instead of calling a destroyed object.
  if (magGlassScript) magGlassScript->collisionDelegate = nullptr;
  // This scene leaves no audio manager behind for anyone to reach.
  if (AudioManager* audio = AudioManager::Instance()) {
    // The pointer is kept in a local because the shared instance is cleared before the object
    // itself is destroyed.
    AudioManager::Clear();
    engine().Destroy(audio);
  }
}

// ------------------------------------------------------------------ helpers

void Level1Manager::TweenHole(const char* receiver, float from, float to, float time) {
  // The tween belongs to this manager's object and only its values go to the overlay. That is why
  // Game can stop the tweens through gameObject() after destroying the overlay manager.
  GameObject* overlay = tutorialOverlayManager ? tutorialOverlayManager->gameObject() : nullptr;
  tween::valueTo(gameObject(), from, to)
      .name(kHoleTweenName)
      .time(time)
      .ease(Ease::OutQuad)
      .onUpdate(overlay, receiver)
      .start();
}

void Level1Manager::UpdateHoleCenter(int index, Vector3 center) {
  if (tutorialOverlayManager) tutorialOverlayManager->UpdateTutorialHoleCenter(index, center);
}

// True makes the glass body a trigger, false makes it solid. Game keeps it solid until the
// ladybird has been magnified. Without a glass script or body collider the call does nothing.
void Level1Manager::SetGlassBodyTrigger(bool isTrigger) {
  if (magGlassScript && magGlassScript->bodyCollider)
    magGlassScript->bodyCollider->isTrigger = isTrigger;
}

// False means there was no audio manager or PlayDialog itself returned false. Only with
// `reporting` set is this manager passed as the listener, which AudioPlaybackDidFinish relies on.
// The priority number is cast without a range check, so callers must pass a value the enum has.
bool Level1Manager::PlayLadybirdLine(AudioClipID clipID, int priority, bool reporting) {
  auto* audio = AudioManager::Instance();
  if (!audio) return false;
  return audio->PlayDialog(clipID, kLineVolume, reporting ? this : nullptr,
                           _ladybirdAudioHandler.get(), AudioDialogPriority(priority), false);
}

// -------------------------------------------------------------- the reports

void Level1Manager::Level3LadybirdWasPressed(GameObject&) { LadybirdWasPressed(); }

// Two flags for two questions: the first lets an early tap satisfy the opening wait, while the
// second is cleared by WaitForPressFromLadybird when a fresh tap is required.
void Level1Manager::LadybirdWasPressed() {
  _wasLadybirdPressed = true;
  _hasLadybirdBeenPressed = true;
}

// The flag stays set, so a drag made before the lesson asks for one lets Game skip that request.
void Level1Manager::LubkaIsBeingDragged() { _wasLubkaDragged = true; }

void Level1Manager::AudioPlaybackDidFinish(AudioClipID clipID) {
  // Only the end of the second introduction line counts as the explanation being over; other
  // reported clips are ignored here.
  if (clipID == ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2) _didLadybirdExplainAboutLubka = true;
}

void Level1Manager::OtherPressWasRecognized(PressGestureRecognizer&, GameObject& target) {
  // Compared by address, so only a press on the arrow's own background starts the game.
  if (_tutorialArrowBackground.get() == &target) _tutorialArrowBackgroundWasPressed = true;
}

// ---------------------------------------------------------- the start arrow

Routine Level1Manager::SetupTutorialArrow() {
  if (GameObject* background = _tutorialArrowBackground.get())
    _tutorialArrowPress.Attach(*background, this, kTutorialArrowPriority);
  if (GameObject* arrow = _tutorialArrow.get()) {
    // The scale and rotation tweens have different lengths, 5.5 and 6.5 seconds, so the two
    // movements do not stay in step.
    tween::scaleTo(arrow, {1.1f, 1.1f, 1})
        .time(5.5f)
        .ease(Ease::InOutQuad)
        .loop(LoopType::PingPong)
        .start();
    tween::rotateTo(arrow, {0, 0, 7})
        .time(6.5f)
        .ease(Ease::InOutQuad)
        .loop(LoopType::PingPong)
        .start();
  }

  co_await until([this] { return _tutorialArrowBackgroundWasPressed; });

  // The press is released before the object it is attached to is destroyed.
  _tutorialArrowPress.Unsubscribe();
  if (_tutorialArrowBackground) engine().Destroy(_tutorialArrowBackground.get());
  if (_tutorialArrow) {
    tween::fadeTo(_tutorialArrow.get(), 0).time(0.27f).ease(Ease::OutQuad).start();
  }
  // Slightly longer than the 0.27 second fade, so the arrow is already invisible when it is
  // destroyed.
  co_await wait(0.3f);
  if (_tutorialArrow) engine().Destroy(_tutorialArrow.get());
  StartRoutine("Game");
}

// ------------------------------------------------------------- the tutorial

Routine Level1Manager::Game() {
  SetGlassBodyTrigger(false);
  // The centre is placed while the hole is still closed, so it opens in the right spot.
  if (ladybird) UpdateHoleCenter(1, ladybird->transform().position() + Vector3(10, 25, 0));
  co_await wait(0.2f);

  // The ladybird's hole and sparkle
  StartRoutine("ShowTutorialHoleForLadybird");
  if (ladybirdVisualCue) {
    ladybirdVisualCue->gameObject()->SetActive(true);
    ladybirdVisualCue->Play();
  }
  co_await wait(0.5f);

  // From now on the ladybird's tap comes before the overlay
  _ladybirdPress.ChangePriority(kLadybirdTutorialPriority);
  // Magnifying the ladybird also ends this wait, so a player who skips the tap is not held up.
  co_await WaitForInputFromLadybird();

  // Hallo, find the glass
  if (auto* audio = AudioManager::Instance()) {
    const AudioClipID lines[] = {ID::LEVEL1_DIALOG_LADYBIRD_HALLO,
                                 ID::LEVEL1_DIALOG_LADYBIRD_FIND_MAG_GLASS};
    const float pauses[] = {0.4f, 0.f};
    audio->PlayDialog(lines, pauses, kLineVolume, nullptr, _ladybirdAudioHandler.get(),
                      AudioDialogPriority::Medium, false);
  }
  if (ladybirdVisualCue) ladybirdVisualCue->Stop();
  // The lines above are played without a listener, so the pace comes from this fixed wait and not
  // from a report.
  co_await wait(5.5f);

  // The glass's hole
  if (magGlass) UpdateHoleCenter(2, magGlass->transform().position() + Vector3(-35, 35, 0));
  co_await ShowTutorialHoleForMagGlass();

  // Drag the glass over the ladybird
  if (magGlassScript) magGlassScript->ChangeTouchPriority(kActorTutorialPriority);
  // Started rather than awaited, so the wiggle runs beside the wait below; it has to be stopped by
  // name afterwards.
  StartRoutine("WiggleMagGlass");
  co_await WaitForUserToMagnifyLadybird();

  // Well done
  StopRoutine("WiggleMagGlass");
  // A relative and lasting move: later Play calls show the sparkle at this lower position, and
  // running the step twice would lower it by 100.
  if (ladybirdVisualCue) ladybirdVisualCue->transform().Translate({0, -50, 0}, Space::World);
  // Cuts off the greeting in case the player was quick, before the success line is requested.
  if (auto* audio = AudioManager::Instance()) audio->StopDialog(ID::LEVEL1_DIALOG_LADYBIRD_HALLO);
  PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_SUCCESS, 1, false);
  PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_INTRO_EXPLANATION_1, 1, false);
  SetGlassBodyTrigger(true);
  co_await wait(1);

  // The glass goes back behind the overlay
  if (magGlassScript) {
    magGlassScript->RestoreOriginalSortingLayer();
    magGlassScript->RestoreOriginalSortingOrder();
    magGlassScript->RestoreOriginalTouchPriority();
  }
  co_await HideTutorialHoleForMagGlass();

  // The 1 second wait and the 0.5 second closing of the hole have already used up part of the
  // dialogue. With lines of 4 and 6 seconds this waits 9.5, which is 11 seconds after they were
  // requested and leaves about a second of silence if they play back to back.
  co_await wait(Duration(ID::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_SUCCESS) +
                Duration(ID::LEVEL1_DIALOG_LADYBIRD_INTRO_EXPLANATION_1) - 0.5f);

  // Lubka's sparkle above the overlay
  Renderer* cueRenderer = nullptr;
  std::string cueLayer;
  int cueOrder = 0;
  if (lubkaVisualCue) {
    auto& children = lubkaVisualCue->transform().children();
    if (!children.empty()) cueRenderer = children.front()->gameObject()->GetComponent<Renderer>();
  }
  // The cue is touched again only after several waits, so it is held as a Ref and checked anew
  // then, not through the raw pointer.
  Ref<Renderer> cueRendererRef = cueRenderer;
  if (cueRenderer) {
    // The layer and order are saved before being overwritten, since they are put back once Lubka's
    // hole is open.
    cueLayer = cueRenderer->sortingLayerName;
    cueOrder = cueRenderer->sortingOrder;
    cueRenderer->sortingLayerName = "OverAll";
    cueRenderer->sortingOrder = 141;
  }
  if (lubkaVisualCue) lubkaVisualCue->Play();
  PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_VISUAL_CUE, 2, false);
  co_await wait(Duration(ID::LEVEL1_DIALOG_LADYBIRD_VISUAL_CUE));

  // Lubka's hole
  if (lubka) UpdateHoleCenter(2, lubka->transform().position() + Vector3(60, 290, 0));
  co_await ShowTutorialHoleForLubka();

  // Meet Lubka
  if (auto* r = cueRendererRef.get()) {
    r->sortingLayerName = cueLayer;
    r->sortingOrder = cueOrder;
  }
  PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_MEET_LUBKA, 1, false);
  co_await wait(Duration(ID::LEVEL1_DIALOG_LADYBIRD_MEET_LUBKA));

  // Tap Lubka
  if (lubkaScript) lubkaScript->ChangeTouchPriority(kActorTutorialPriority);
  co_await WaitForInputFromLubka();

  // Free play begins
  if (lubkaScript) lubkaScript->RestoreOriginalTouchPriority();
  _isTutorialDone = true;
  if (navigationHandler) navigationHandler->areArrowsActive = true;
  // Not awaited: the long radius tween it starts keeps running through the 2 second wait and is
  // cut short below.
  StartRoutine("EnlargeTutorialHole");
  if (lubkaVisualCue) lubkaVisualCue->Stop();
  co_await wait(2);

  // The camera shows the rest of the meadow; the overlay lets go
  {
    float maxX = CameraManager::Instance() ? CameraManager::Instance()->maxX : 0.f;
    // Works out as maxX + 100: a maxX of 400 gives 500, and without a camera manager the offset is
    // 100.
    float offset = 600 - (500 - maxX);
    if (Camera* camera = Camera::main(engine())) ShowCameraHint(*camera->gameObject(), offset);
    // The overlay keeps the hole it has now; the enlargement, which would
    // only talk to a receiver that is gone, ends here.
    if (tutorialOverlayManager) engine().Destroy(tutorialOverlayManager.get());
    tween::StopByName(gameObject(), kHoleTweenName);
  }
  co_await wait(5);

  // Tap the ladybird again
  if (ladybirdVisualCue) ladybirdVisualCue->Play();
  co_await WaitForPressFromLadybird();

  // About Lubka.
  if (lubkaScript) lubkaScript->HideBubble();
  // Both lines report back, because the wait that follows depends on hearing how they end.
  PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_1, 2, true);
  PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2, 2, true);
  if (ladybirdVisualCue) ladybirdVisualCue->Stop();
  co_await WaitForLadybirdToExplainLubka();
  co_await wait(3);

  // Walk Lubka
  if (_wasLubkaDragged) {
    co_await wait(3);
  } else {
    PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_DRAG_LUBKA, 2, true);
    if (lubkaVisualCue) lubkaVisualCue->Play();
    co_await WaitForUserToDragLubka();
    if (_ladybirdScript) {
      // The player may act while the request is still on show, so its bubble is hidden and the
      // ladybird returns to idle at once.
      if (_ladybirdScript->_textBubbleHandler) _ladybirdScript->_textBubbleHandler->HideBubble();
      _ladybirdScript->PlayIdle(false);
    }
    if (lubkaVisualCue) lubkaVisualCue->Stop();
    co_await wait(3);
  }

  // Give Lubka the glass
  if (!hasLubkaLookedThroughMagGlass) {
    _isGameActivelyWaitingForLubkaToLookThroughMagGlass = true;
    PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_GIVE_LUBKA_MAG_GLASS, 2, true);
    SetGlassBodyTrigger(true);
    StartRoutine("WiggleMagGlass");
    co_await WaitForLubkaToLookThroughMagGlass();

    StopRoutine("WiggleMagGlass");
    if (_ladybirdScript) {
      if (_ladybirdScript->_textBubbleHandler) _ladybirdScript->_textBubbleHandler->HideBubble();
      _ladybirdScript->PlayIdle(false);
    }
    // Awaited, so the line about the arrows is not requested until this scene with the glass has
    // run its course.
    co_await StartLubkaLookingThroughGlass(true);
  }

  // The arrows
  _isGameActivelyWaitingForLubkaToLookThroughMagGlass = false;
  PlayLadybirdLine(ID::LEVEL1_DIALOG_LADYBIRD_ARROWS_INTRO, 2, true);
  GlowArrows();
  if (navigationHandler) navigationHandler->isActivityComplete = true;
  co_await wait(Duration(ID::LEVEL1_DIALOG_LADYBIRD_ARROWS_INTRO) + 1);

  // Checked after the wait because the player may ask to leave while the line is playing; the next
  // arrow then needs no glow.
  if (!_navigationWasRequested && navigationHandler) navigationHandler->GlowNextArrow();
  co_await nextFrame();
}

// ----------------------------------------------------------- hole routines

Routine Level1Manager::ShowTutorialHoleForLadybird() {
  // TweenHole returns at once, so the equally long wait is what lets a caller that awaits this
  // routine continue with an open hole.
  TweenHole("UpdateTutorialHoleRadius1", 0, 180, 0.5f);
  co_await wait(0.5f);
}

Routine Level1Manager::ShowTutorialHoleForMagGlass() {
  TweenHole("UpdateTutorialHoleRadius2", 0, 150, 0.5f);
  co_await wait(0.5f);
}

Routine Level1Manager::HideTutorialHoleForMagGlass() {
  // Starts at the 150 where ShowTutorialHoleForMagGlass ended; a different value would make the
  // hole jump.
  TweenHole("UpdateTutorialHoleRadius2", 150, 0, 0.5f);
  co_await wait(0.5f);
}

Routine Level1Manager::ShowTutorialHoleForLubka() {
  // The three tweens run side by side for the same half second, so one wait covers them all. The
  // final radius of 150 is also where EnlargeTutorialHole begins.
  TweenHole("UpdateTutorialHoleRadius2", 0, 150, 0.5f);
  TweenHole("UpdateTutorialHoleScaleY2", 1, 2.6f, 0.5f);
  TweenHole("UpdateTutorialHoleScaleX2", 1, 1.5f, 0.5f);
  co_await wait(0.5f);
}

Routine Level1Manager::EnlargeTutorialHole() {
  // Game stops this tween long before its 19 seconds are over. After 2 seconds the OutQuad curve
  // has covered about 20 percent, which puts the radius near 1117.
  TweenHole("UpdateTutorialHoleRadius2", 150, 5000, 19);
  TweenHole("UpdateTutorialHoleScaleX2", 1, 2.6f, 0.7f);
  co_await wait(2);
}

// ---------------------------------------------------------- waiting routines

Routine Level1Manager::WaitForInputFromLadybird() {
  // The flags stay set once raised, so a tap that falls between two polls is not lost.
  co_await pollUntil([this] { return _wasLadybirdPressed || _wasLadybirdMagnified; },
                     kPollInterval);
}

Routine Level1Manager::WaitForUserToMagnifyLadybird() {
  co_await pollUntil([this] { return _wasLadybirdMagnified; }, kPollInterval);
}

Routine Level1Manager::WaitForInputFromLubka() {
  // Returns without waiting for a new tap if Lubka's flag is already set.
  co_await pollUntil([this] { return _wasLubkaPressed; }, kPollInterval);
}

Routine Level1Manager::WaitForPressFromLadybird() {
  // Cleared first, so that taps made during the earlier steps do not count and a new one is
  // needed.
  _hasLadybirdBeenPressed = false;
  co_await pollUntil([this] { return _hasLadybirdBeenPressed; }, kPollInterval);
}

Routine Level1Manager::WaitForUserToDragLubka() {
  co_await pollUntil([this] { return _wasLubkaDragged; }, kPollInterval);
}

Routine Level1Manager::WaitForLadybirdToExplainLubka() {
  // A second line dropped without a report, because a High line stopped the
  // first, ends the wait too.
  const std::vector<AudioClipID> lines = {ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_1,
                                          ID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2};
  // Given both lines, not just the second, so the wait can also end when the second is never
  // played.
  co_await LineEnds(lines);
}

Routine Level1Manager::WaitForLubkaToLookThroughMagGlass() {
  // Looks at whether Lubka was given the glass; Game then plays out the look itself as a separate
  // awaited step.
  co_await pollUntil([this] { return _wasLubkaGivenMagGlass; }, kPollInterval);
}

}  // namespace pb
