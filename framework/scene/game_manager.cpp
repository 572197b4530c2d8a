/*
 * Runs a scene's full-screen fades and dims, its fireworks and the departure to another level.
 * Fades and dims are named tweens that call FadeUpdate or DimUpdate by name, and those store the
 * value and colour the panel. The stored opacity is the start of the next tween. Leaving a level
 * is a routine that fades the picture and the sound together, then loads.
 */
#include "framework/scene/game_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/scene/levels_manager.h"
#include "framework/scene/panel_alpha.h"
#include "framework/scene/scene_audio.h"

namespace pb {
namespace {

// StopFade and DimTo find running tweens by these names, so starting and stopping must share them.
constexpr const char* kFadeOut = "FadeOut";
constexpr const char* kFadeIn = "FadeIn";
constexpr const char* kFadeTo = "FadeTo";
constexpr const char* kDimTo = "DimTo";
constexpr int kFireworksLaunches = 5;
constexpr float kFireworksSpread = 400;

GameObject* ObjectOf(Tintable* panel) {
  // A Tintable is not itself a Component, hence the cast; a null panel passes through it and
  // yields null.
  auto* component = dynamic_cast<Component*>(panel);
  return component ? component->gameObject() : nullptr;
}

}  // namespace

void GameManager::Describe(ClassBuilder<GameManager>& c) {
  // These strings must match the names given to onUpdate, StartRoutine and StopRoutine.
  c.method("FadeUpdate", &GameManager::FadeUpdate)
      .method("DimUpdate", &GameManager::DimUpdate)
      .method("ForceFade", &GameManager::ForceFade)
      .method("ForceDim", &GameManager::ForceDim)
      .method("FadeIn", &GameManager::FadeIn)
      .method("StopFade", &GameManager::StopFade)
      .method("StartFireworks", &GameManager::StartFireworks)
      .method("StopFireworks", &GameManager::StopFireworks)
      .routine("FireworksCoroutine", &GameManager::FireworksCoroutine);
}

void GameManager::Awake() {
  // Taken from the panel, so the first fade starts at the opacity the scene was laid out with.
  if (fadePanel) fadePanelOpacity = PanelAlpha(*fadePanel);
}

GameObject* GameManager::fadePanelObject() const { return ObjectOf(fadePanel.get()); }
GameObject* GameManager::dimPanelObject() const { return ObjectOf(dimPanel.get()); }

bool GameManager::HasFadePanel() {
  if (fadePanel) return true;
  if (!_loggedNoFadePanel) {
    _loggedNoFadePanel = true;
    Log::Error("GameManager on \"" + name() + "\" has no fade panel: fades are skipped.");
  }
  return false;
}

void GameManager::StartFade(const char* tweenName, float amount, float time) {
  if (!HasFadePanel()) return;
  // Starts from the stored value: with 0.4 stored, FadeIn runs from 0.4 to 0.
  tween::valueTo(gameObject(), fadePanelOpacity, amount)
      .name(tweenName)
      .time(time)
      .onUpdate("FadeUpdate")
      .start();
}

void GameManager::FadeOut(float amount, float time) { StartFade(kFadeOut, amount, time); }
void GameManager::FadeTo(float amount, float time) { StartFade(kFadeTo, amount, time); }
void GameManager::FadeIn(float time) { StartFade(kFadeIn, 0, time); }

void GameManager::FadeUpdate(float newValue) {
  if (!HasFadePanel()) return;
  fadePanelOpacity = newValue;
  SetPanelColor(*fadePanel, {1, 1, 1, newValue});
}

void GameManager::ForceFade(float value) {
  // Stored here as well, because FadeUpdate returns before storing when there is no panel.
  fadePanelOpacity = value;
  FadeUpdate(value);
}

void GameManager::StopFade() {
  // Leaves the dim tween running; the fade opacity stays at its last value.
  for (const char* n : {kFadeOut, kFadeIn, kFadeTo}) tween::StopByName(gameObject(), n);
}

void GameManager::DimTo(float amount, float time) {
  // Two dim tweens at once would both write the panel, so the earlier one goes first.
  tween::StopByName(gameObject(), kDimTo);
  tween::valueTo(gameObject(), _dimPanelOpacity, amount)
      .name(kDimTo)
      .time(time)
      .onUpdate("DimUpdate")
      .start();
}

void GameManager::DimUpdate(float newValue) {
  if (!dimPanel) return;  // scenes without one still keep the value
  _dimPanelOpacity = newValue;
  SetPanelColor(*dimPanel, {0, 0, 0, newValue});
}

void GameManager::ForceDim(float value) {
  // Kept even without a dim panel, where DimUpdate returns early.
  _dimPanelOpacity = value;
  DimUpdate(value);
}

void GameManager::StartFireworks() { StartRoutine("FireworksCoroutine"); }
void GameManager::StopFireworks() { StopRoutine("FireworksCoroutine"); }

// Launches at about 0, 1, 2, 3 and 4 seconds, then waits one more second before ending.
Routine GameManager::FireworksCoroutine() {
  for (int launched = 0; launched < kFireworksLaunches; ++launched) {
    LaunchFirework();
    co_await wait(1);
  }
}

void GameManager::LaunchFirework() {
  GameObject* copy = nullptr;
  // A template object takes precedence over the path, which is tried only when no object is set.
  if (fireworksTemplate) {
    copy = engine().Instantiate(fireworksTemplate.get());
  } else if (!fireworksTemplatePath.empty()) {
    copy = engine().Instantiate(fireworksTemplatePath);
  }
  if (!copy) {
    if (!_loggedNoFireworks) {
      _loggedNoFireworks = true;
      Log::Error("GameManager on \"" + name() + "\" has no fireworks template: no firework.");
    }
    return;
  }
  const float x = Random::Range(-kFireworksSpread, kFireworksSpread);
  const float y = Random::Range(-kFireworksSpread, kFireworksSpread);
  copy->transform().SetPosition({x, y, 0});
  copy->transform().SetRotation(Quaternion::identity());
  // Activated after placing, so a copy of an inactive template does not start at the template's
  // position.
  copy->SetActive(true);
}

void GameManager::PlayGameEndSFX(float volume) {
  if (auto* audio = SceneAudio::Current()) audio->PlaySoundEffect(kGameEndClipID, volume, false);
}

void GameManager::LoadAnotherLevel(LevelID levelID) {
  // Checked first: a fade to white with nothing to load would leave a dead
  // white screen.
  if (!LevelsManager::CanLoad(levelID)) {
    Log::Error("[LoadAnotherLevel] level " + LevelIDName(levelID) +
               " has no scene to load; staying in this scene.");
    return;
  }
  StartRoutine(GoToLevel(levelID));
}

// The name is taken by value because the routine outlives the call that started it.
Routine GameManager::FadeToWhiteAndLoad(std::string sceneName) {
  FadeTo(1, 1);
  co_await wait(1);
  // The tween may not have reached 1 when the wait ends. Stopping it and forcing 1 ensures full
  // white, and the extra frame lets that be shown before loading.
  StopFade();
  ForceFade(1);
  co_await nextFrame();
  engine().LoadScene(sceneName);
}

Routine GameManager::GoToLevel(LevelID levelID) {
  // Switched on before the fade, so the panel's recognizer accepts touches throughout the wait. A
  // missing panel or recognizer is skipped.
  if (GameObject* panel = fadePanelObject()) {
    if (auto* blocker = panel->GetComponent<PressGestureRecognizer>())
      blocker->touchesEnabled = true;
  }
  FadeOut(1, kLeaveSeconds);
  if (auto* audio = SceneAudio::Current()) {
    audio->FadeAllSoundEffectsOut();
    audio->StopBackgroundMusic(kLeaveSeconds);
  }
  // Matches the length of the fade and the music's stop, so both can finish before the level
  // changes.
  co_await wait(kLeaveSeconds);
  LevelsManager::TryToLoadLevel(levelID);
}

}  // namespace pb
