// What the glass, Lubka and the fly report; the fly's routes; the hints.
#include <algorithm>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"
#include "levels/level01/level1_ladybird_audio_handler.h"
#include "levels/level01/level1_lubka_script.h"
#include "levels/level01/level1_magnifying_glass_script.h"
#include "levels/level01/level1_manager.h"
#include "levels/level01/level1_striped_fly.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using ID = AudioClipID;
constexpr float kGlassHomeSeconds = 0.35f;
constexpr float kFlyToGlassSpeed = 400;
constexpr float kFlyLookAhead = 200;
constexpr float kWiggleInterval = 10;
constexpr float kWiggleSeconds = 0.4f;
constexpr float kDirectingLineInterval = 5;

float Now() { return float(Engine::Get().time().time); }

// Without an audio manager the length is 0, so a wait built on it does not hold up the sequence.
float Duration(ID clip) {
  auto* audio = AudioManager::Instance();
  return audio ? audio->GetDurationForClipID(clip) : 0.f;
}

}  // namespace

// Compares identity, not name or type. An unset reference matches no target.
bool Level1Manager::IsFly(const GameObject& target) const { return stripedFly.get() == &target; }
bool Level1Manager::IsGlass(const GameObject& target) const { return magGlass.get() == &target; }

void Level1Manager::SetFlySortingOrder(int order) {
  if (auto* r = stripedFly ? stripedFly->GetComponent<Renderer>() : nullptr)
    r->sortingOrder = order;
}

void Level1Manager::SetGlassSortingOrder(int order) {
  if (auto* r = magGlass ? magGlass->GetComponent<Renderer>() : nullptr) r->sortingOrder = order;
}

// -------------------------------------------------------------------- Lubka

void Level1Manager::LubkaWasPressed() {
  // The press is recorded even while she looks through the glass. The return comes before
  // GetNextLineForLubka, so a press in that time does not use up one of her lines.
  _wasLubkaPressed = true;
  if (_isLubkaCurrentlyLookingThroughMagGlass) return;
  AudioClipID line = GetNextLineForLubka();
  if (lubkaScript) lubkaScript->PlayAudioClip(line);
}

AudioClipID Level1Manager::GetNextLineForLubka() {
  AudioClipID line = ID::LEVEL1_DIALOG_LUBKA_LINE_1;
  if (currentLubkaTextIndex == 1) line = ID::LEVEL1_DIALOG_LUBKA_LINE_2;
  if (currentLubkaTextIndex == 2) line = ID::LEVEL1_DIALOG_LUBKA_LINE_3;
  currentLubkaTextIndex = (currentLubkaTextIndex + 1) % std::max(1, lubkaTextsCount);
  return line;
}

// ---------------------------------------------------------------- the glass

void Level1Manager::MagGlassStartedOverlappingTarget(GameObject& target) {
  if (ladybird.get() == &target) {
    // Only the first contact counts: it grows the ladybird to full scale, and the flag also ends
    // the directing lines.
    if (_wasLadybirdMagnified) return;
    _wasLadybirdMagnified = true;
    tween::scaleTo(&target, {1, 1, 1}).time(0.35f).start();
  } else if (lubka.get() == &target) {
    _isMagGlassOverlappingLubka = true;
  }
}

void Level1Manager::MagGlassEndedOverlappingTarget(GameObject& target) {
  if (lubka.get() == &target && ladybird.get() != &target) _isMagGlassOverlappingLubka = false;
}

void Level1Manager::OnStartDragging(GameObject& target) {
  if (IsFly(target)) {
    SetFlySortingOrder(draggedObjectSortingOrder);
    // The flight must stop here, or its tween would go on moving the fly against the finger.
    // OnStopDragging builds a new flight from the place of the drop.
    tween::Stop(&target);
  } else if (IsGlass(target)) {
    SetGlassSortingOrder(draggedObjectSortingOrder);
    _isMagGlassBeingDragged = true;
    // Started by name because ShowHelp stops it by the same name when the panel opens.
    if (!_wasLadybirdMagnified) StartRoutine("TryToPlayLadybirdDirectingLinesForMagGlass");
  }
}

void Level1Manager::OnDraggingItem(GameObject&, Vector2) {}

void Level1Manager::OnStopDragging(GameObject& target) {
  if (IsFly(target)) {
    ContinueStripedFlyFlight();
  } else if (IsGlass(target)) {
    _isMagGlassBeingDragged = false;
    // A drop counts as giving Lubka the glass only when the tutorial is done and the glass is over
    // her. In the other cases it flies home and no flag is set.
    if (!_isTutorialDone || !_isMagGlassOverlappingLubka) {
      MoveMagGlassToInitialPosition();
      return;
    }
    _wasLubkaGivenMagGlass = true;
    // While the tutorial waits for this drop, its own step runs the sequence.
    if (!_isGameActivelyWaitingForLubkaToLookThroughMagGlass)
      StartRoutine(StartLubkaLookingThroughGlass(false));
  }
}

void Level1Manager::MoveMagGlassToInitialPosition() {
  if (!magGlass) return;
  SetGlassSortingOrder(magGlassInitialSortingOrder);
  tween::moveTo(magGlass.get(), magGlassOriginalPosition).time(kGlassHomeSeconds).start();
}

// ------------------------------------------------- Lubka looks at the fly

Routine Level1Manager::StartLubkaLookingThroughGlass(bool stopCurrentDialog) {
  _isLubkaCurrentlyLookingThroughMagGlass = true;
  if (lubkaVisualCue) lubkaVisualCue->Stop();
  hasLubkaLookedThroughMagGlass = true;
  if (magGlass) magGlass->SetActive(false);
  if (lubkaScript) {
    lubkaScript->SetTouchesEnabled(false);
  }
  if (_stripedFlyScript) {
    _stripedFlyScript->SetTouchesEnabled(false);
    _stripedFlyScript->StopBuzzing();
  }
  if (lubkaScript) lubkaScript->PlayStartLookThroughMagnifyingGlass();
  const float flightTime = co_await MoveStripedFlyToLubkaMagGlass();
  // The call above returns while the fly is still on its way, so the flight is waited for here. A
  // 2 second flight gives 2.5 seconds; one of 0.5 gives 1.0, which is raised to the 1.5 minimum.
  co_await wait(std::max(flightTime + 0.5f, 1.5f));

  // Lubka
  auto* audio = AudioManager::Instance();
  if (stopCurrentDialog && audio) audio->StopCurrentDialog();
  audio = AudioManager::Instance();
  if (audio && audio->PlayDialog(ID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT, 0.5f, nullptr,
                                 lubkaScript.get(), AudioDialogPriority::Medium, false)) {
    if (lubkaScript) lubkaScript->PlayTalkLookingThroughMagnifyingGlass();
    co_await wait(Duration(ID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT));
    if (lubkaScript) lubkaScript->PlayIdleLookThroughMagnifyingGlass();
    co_await wait(0.5f);
  } else {
    co_await wait(1);
  }

  // The fly
  audio = AudioManager::Instance();
  if (stopCurrentDialog && audio) audio->StopCurrentDialog();
  if (audio && audio->PlayDialog(ID::LEVEL1_DIALOG_STRIPED_FLY_INTERESTING_GIRL, 0.5f, nullptr,
                                 _stripedFlyScript.get(), AudioDialogPriority::Medium, false)) {
    co_await wait(Duration(ID::LEVEL1_DIALOG_STRIPED_FLY_INTERESTING_GIRL));
    co_await wait(0.5f);
  } else {
    co_await wait(1);
  }

  // The glass goes home, everyone takes touches again
  if (lubkaScript) lubkaScript->PlayLeaveMagnifyingGlass();
  co_await wait(1);
  // The fly sets off before the glass reappears. Touches come back last, after the glass has had
  // time for its 0.35 second trip home, so neither Lubka nor the fly can be grabbed in the middle
  // of the scene.
  ContinueStripedFlyFlight();
  co_await wait(0.32f);
  if (magGlass) magGlass->SetActive(true);
  MoveMagGlassToInitialPosition();
  co_await wait(1.166667f);
  if (lubkaScript) {
    lubkaScript->SetFlipX(false);
    lubkaScript->PlayIdle();
    lubkaScript->SetTouchesEnabled(true);
  }
  if (_stripedFlyScript) _stripedFlyScript->SetTouchesEnabled(true);
  _isLubkaCurrentlyLookingThroughMagGlass = false;
  co_await nextFrame();
}

// Starts the flight and returns its expected length in seconds without waiting for the landing.
// Returns 0 when the fly or Lubka is absent.
Task<float> Level1Manager::MoveStripedFlyToLubkaMagGlass() {
  if (!stripedFly || !lubka) co_return 0.f;
  tween::Stop(stripedFly.get());
  co_await wait(0.02f);
  // Checked again because either object may have gone during the wait.
  if (!stripedFly || !lubka) co_return 0.f;

  Transform& fly = stripedFly->transform();
  Transform* lubkaParent = lubka->transform().parent();
  fly.SetParent(lubkaParent, true);
  // The two get opposite flips so that they face each other. With Lubka at x = 100 and the fly at
  // 300, she is flipped and the fly is not, which is also how launchStripedFly shows a fly heading
  // left.
  bool flyOnHerRight = lubka->transform().position().x < fly.position().x;
  if (_stripedFlyScript) _stripedFlyScript->SetFlipX(!flyOnHerRight);
  if (lubkaScript) lubkaScript->SetFlipX(flyOnHerRight);

  Vector2 seat = lubkaScript ? lubkaScript->flyPosition() : lubka->transform().position().xy();
  // The tween below is local and the fly now shares Lubka's parent, so the seat must be expressed
  // in that parent's space. Without a parent the world position serves as it is.
  Vector3 target = lubkaParent ? lubkaParent->InverseTransformPoint(Vector3(seat)) : Vector3(seat);
  target.z = 0;
  float distance = Vector2::Distance(fly.position().xy(), seat);
  float seconds = distance / kFlyToGlassSpeed;
  std::ostringstream line;
  line << "target pos: (" << target.x << ", " << target.y << ", " << target.z
       << "); time: " << seconds;
  Log::Info(line.str());
  tween::moveTo(stripedFly.get(), target)
      .local()
      .speed(kFlyToGlassSpeed)
      .ease(Ease::Linear)
      .onComplete(gameObject(), "OnCompleteStripedFlyMoveToMagGlass")
      .start();
  co_await nextFrame();
  co_return seconds;
}

void Level1Manager::OnCompleteStripedFlyMoveToMagGlass() {
  if (!lubka) return;
  // One below Lubka's order draws the fly just behind her: if she has 10, it gets 9.
  // ContinueStripedFlyFlight restores the fly's own order.
  if (auto* r = lubka->GetComponent<Renderer>()) SetFlySortingOrder(r->sortingOrder - 1);
}

// -------------------------------------------------------------- fly routes

void Level1Manager::launchStripedFly(std::vector<Vector3> path) {
  // An empty path means the whole named route of the current index. A given path is flown as it
  // is, and the index then only supplies the direction.
  if (!stripedFly) return;
  // A route of fewer than two nodes has nothing ahead: the fly takes the next
  // route at once, but only once per launch, so two such routes cannot bounce
  // the fly between them for ever.
  for (bool switched = false;; switched = true) {
    std::size_t index = std::size_t(currentStripedFlyPathIndex);
    if (path.empty()) {
      if (auto* named = TweenPath::Find(engine(), stripedFlyPathNames[index])) path = named->nodes;
    }
    if (path.empty()) {
      Log::Warning("[launchStripedFly] no nodes for the fly's route \"" +
                   stripedFlyPathNames[index] + "\".");
      return;
    }
    bool left = stripedFlyPathDirections[index] == StripedFlyDirections::Left;
    if (_stripedFlyScript) _stripedFlyScript->SetFlipX(!left);
    // The fly jumps to the first node. ContinueStripedFlyFlight puts the fly's present position
    // there, so a resumed flight starts without a jump.
    stripedFly->transform().SetPosition(path.front());
    if (path.size() >= 2) break;
    if (switched) {
      // No new flight: the fly stays where it was put.
      Log::Warning("[launchStripedFly] the fly's route \"" + stripedFlyPathNames[index] +
                   "\" has fewer than two nodes as well; the fly stops.");
      return;
    }
    currentStripedFlyPathIndex = (currentStripedFlyPathIndex + 1) % int(stripedFlyPathNames.size());
    // Emptying the path makes the next pass look up the route of the new index.
    path.clear();
  }
  tween::moveAlongPath(stripedFly.get(), std::move(path))
      .speed(stripedFlySpeed)
      .ease(Ease::Linear)
      .onComplete(gameObject(), "OnCompleteStripedFlyPath")
      .start();
}

// The index wraps, so the two routes alternate: 0, 1, 0. The launch without a path then begins at
// the first node of the next route.
void Level1Manager::OnCompleteStripedFlyPath() {
  currentStripedFlyPathIndex = (currentStripedFlyPathIndex + 1) % int(stripedFlyPathNames.size());
  launchStripedFly();
}

// Resumes the current route from wherever the fly is, after a drag or after Lubka's look. Order
// and parent are restored first, since both were changed for those.
void Level1Manager::ContinueStripedFlyFlight() {
  if (!stripedFly) return;
  SetFlySortingOrder(stripedFlyInitialSortingOrder);
  stripedFly->transform().SetParent(
      _stripedFlyTransformParent ? &_stripedFlyTransformParent->transform() : nullptr, true);
  std::size_t index = std::size_t(currentStripedFlyPathIndex);
  auto* named = TweenPath::Find(engine(), stripedFlyPathNames[index]);
  std::vector<Vector3> nodes = named ? named->nodes : std::vector<Vector3>{};
  Vector3 here = stripedFly->transform().position();
  bool left = stripedFlyPathDirections[index] == StripedFlyDirections::Left;
  auto behind = [&](const Vector3& n) {
    // Nodes less than 200 units ahead count as behind too. For a fly at x = 500 heading left,
    // nodes with x above 300 are skipped; heading right, those below 700 are.
    return left ? n.x > here.x - kFlyLookAhead : n.x < here.x + kFlyLookAhead;
  };
  auto firstAhead = std::find_if_not(nodes.begin(), nodes.end(), behind);
  std::vector<Vector3> path{here};
  // Once one node is far enough ahead, it and all later ones are kept in route order. If none is,
  // the path holds only the present position and launchStripedFly changes to the next route.
  path.insert(path.end(), firstAhead, nodes.end());
  launchStripedFly(std::move(path));
}

// ------------------------------------------------------------------- hints

Routine Level1Manager::WiggleMagGlass() {
  magGlassLastWiggleTime = Now();
  while (!(_wasLadybirdMagnified && _wasLubkaGivenMagGlass)) {
    co_await wait(0.04f);
    if (Now() - magGlassLastWiggleTime <= kWiggleInterval) continue;
    if (!_isMagGlassBeingDragged && magGlass) {
      tween::rotateBy(magGlass.get(), {0, 0, -0.046666f})
          .name("WiggleRotation")
          .time(kWiggleSeconds)
          .ease(Ease::InOutSine)
          .start();
      tween::rotateAdd(magGlass.get(), {0, 0, 30})
          .name("WiggleRotation")
          .time(kWiggleSeconds)
          .ease(Ease::InOutSine)
          .loop(LoopType::PingPong)
          .start();
      // The ping-pong tween has no end of its own, so this routine stops it. Both wiggle tweens
      // share one name so that a single StopByName catches them.
      StartRoutine(StopWigglingMagGlassAfter(1.8f));
    }
    // Reset even when no wiggle was played: if the glass is being dragged at that moment, the next
    // chance comes a full interval later.
    magGlassLastWiggleTime = Now();
  }
}

Routine Level1Manager::StopWigglingMagGlassAfter(float time) {
  co_await wait(time);
  if (!magGlass) co_return;
  // Only the wiggle: a glass released meanwhile keeps its flight home.
  tween::StopByName(magGlass.get(), "WiggleRotation");
  tween::rotateTo(magGlass.get(), magGlassInitialRotation).time(kWiggleSeconds).start();
}

Routine Level1Manager::TryToPlayLadybirdDirectingLinesForMagGlass() {
  float lastLineTime = Now();
  int counter = 0;
  while (!_wasLadybirdMagnified && _isMagGlassBeingDragged) {
    if (Now() - lastLineTime > kDirectingLineInterval) {
      AudioClipID line = counter % 2 == 0 ? ID::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_1
                                          : ID::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_DIRECTING_LINE_2;
      if (auto* audio = AudioManager::Instance())
        audio->PlayDialog(line, 0.5f, this, _ladybirdAudioHandler.get(), AudioDialogPriority::Low,
                          false);
      ++counter;
      lastLineTime = Now();
    }
    co_await wait(1.0f / 15.0f);
  }
}

Routine Level1Manager::SignSqueak() {
  while (true) {
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(ID::LEVEL1_SFX_SIGN_SQUEAK, 0.15f, false);
    // The pause is 5 to 10 seconds, drawn anew for each squeak. The loop ends only when the
    // routine is stopped from outside.
    co_await wait(5 + Random::Range(0.0f, 5.0f));
  }
}

}  // namespace pb
