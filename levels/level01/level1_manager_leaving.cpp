// The arrows' glow, the final panel and leaving the meadow.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/panel_event.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level01/level1_manager.h"

#include "narration/audio/audio_manager.h"
#include "narration/narrator/level3_ladybird_script.h"
#include "narration/text/lang_manager.h"

namespace pb {
namespace {

using ID = AudioClipID;

Image* ImageOf(const Ref<GameObject>& object) {
  return object ? object->GetComponent<Image>() : nullptr;
}

void SetScale(const Ref<GameObject>& object, Vector3 scale) {
  if (object) object->transform().SetLocalScale(scale);
}

}  // namespace

// Both arrow handlers ignore a tap while the tutorial is unfinished, the panel is waiting or a
// transition runs. This one opens the final panel and leaves from there; the other leaves without
// it.
void Level1Manager::NextLevelButtonWasTapped() {
  if (!_isTutorialDone || isPanelWaiting() || _isTransitioning) return;
  Log::Info("Go to next level.");
  _navigationWasRequested = true;
  if (navigationHandler) navigationHandler->StopNextArrowGlow();
  StartRoutine(ShowHelp(true));
}

void Level1Manager::PrevLevelButtonWasTapped() {
  if (!_isTutorialDone || isPanelWaiting() || _isTransitioning) return;
  Log::Info("Go to prev level.");
  _navigationWasRequested = true;
  StartRoutine("GoToPrevLevel");
}

// Runs as one sequence: dim, show the panel, wait for its press, stop sounds and fireworks, then
// leave. The arrows and the ladybird's own touches go off before the first wait, so they cannot
// start anything else meanwhile.
Routine Level1Manager::ShowHelp(bool fireworks) {
  // The panel is the last thing the scene shows: the tutorial and its hints
  // would cut its summary.
  StopRoutine("Game");
  StopRoutine("WiggleMagGlass");
  StopRoutine("TryToPlayLadybirdDirectingLinesForMagGlass");

  _fadePanelPress.SetTouchesEnabled(true);
  _ladybirdPress.SetTouchesEnabled(false);
  if (navigationHandler) navigationHandler->areArrowsActive = false;
  DimTo(0.85f, 0.5f);
  co_await wait(0.5f);

  if (auto* audio = AudioManager::Instance()) {
    audio->PlaySoundEffect(ID::COMMON_SFX_GAME_END, 0.5f, false);
    audio->PlaySoundEffect(ID::COMMON_SFX_LADYBIRD_PANEL, 0.5f, true);
  }

  // The ladybird on the panel, talking only if her summary is heard
  if (Level3LadybirdScript* narrator = _ladybirdScript.get()) {
    narrator->SetSortingLayerName("OverAll");
    narrator->SetSortingOrder(151);
    if (panel) {
      // panelPosition is in the panel's own space, so it is turned into a world position here.
      // Without a panel she stays where she is but is still scaled and raised.
      narrator->transform().SetPosition(panel->transform().TransformPoint(narrator->panelPosition));
    }
    float s = narrator->panelScale;
    narrator->transform().SetLocalScale({s, s, s});
  }
  NarratorSays({.clips = {ID::LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN,
                          ID::LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN_2},
                .pausesAfterClips = {0.35f},
                .interruptCurrent = true});

  if (textPanel) textPanel->text = LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_FINAL_SCREEN);
  if (panel) {
    panel->SetActive(true);
    TellPanelShown(*panel, ToString(TextID::LEVEL1_LADYBIRD_FINAL_SCREEN));
  }
  if (fireworks) StartFireworks();

  co_await WaitForPanelPress();
  StopFireworks();
  if (auto* audio = AudioManager::Instance()) {
    audio->StopSoundEffect(ID::COMMON_SFX_LADYBIRD_PANEL);
    audio->StopCurrentDialog();
  }
  if (_ladybirdScript) _ladybirdScript->PlayIdle(false);
  _fadePanelPress.SetTouchesEnabled(false);
  StartRoutine("GoToNextLevel");
}

Routine Level1Manager::GoToNextLevel() { return Leave(SceneExit::ToScene("Level2")); }

Routine Level1Manager::GoToPrevLevel() { return Leave(SceneExit::ToScene("Home")); }

// ------------------------------------------------------------ arrows' glow

void Level1Manager::GlowArrows() {
  if (nextLevelButtonGlow) nextLevelButtonGlow->SetActive(true);
  if (prevLevelButtonGlow) prevLevelButtonGlow->SetActive(true);
  // The previous arrow's glow takes the whole colour of the next one, not just its alpha. If the
  // next glow has no Image, neither colour changes.
  if (Image* next = ImageOf(nextLevelButtonGlow)) {
    Color c = next->color();
    c.a = 0;
    next->SetColor(c);
    if (Image* prev = ImageOf(prevLevelButtonGlow)) prev->SetColor(c);
  }
  StartRoutine(MakeArrowsGlow());
}

// A call plays one half pulse, and the end of its tween calls TryToGlowArrows, which starts the
// next. With the default threshold of 14 that makes seven brightenings and seven dimmings; the
// fifteenth call resets the counter, hides the glows and puts the buttons back to scale 1. Without
// nextLevelButtonGlow no tween starts and the chain ends.
Routine Level1Manager::MakeArrowsGlow() {
  if (nextLevelButtonGlow) tween::Stop(nextLevelButtonGlow.get());
  co_await wait(0.03f);
  ++glowCounter;
  if (glowCounter > glowCounterThreshold) {
    glowCounter = 0;
    if (nextLevelButtonGlow) nextLevelButtonGlow->SetActive(false);
    if (prevLevelButtonGlow) prevLevelButtonGlow->SetActive(false);
    SetScale(nextLevelButton, {1, 1, 1});
    SetScale(prevLevelButton, {1, 1, 1});
    co_return;
  }
  // Odd counts brighten and even ones dim: count 1 gives x = 1 and a tween from 0 to 1, count 2
  // gives x = 0 and a tween from 1 to 0. An even threshold therefore ends on a dimmed glow.
  float x = glowCounter % 2 == 1 ? 1.f : 0.f;
  if (nextLevelButtonGlow) {
    tween::valueTo(nextLevelButtonGlow.get(), 1 - x, x)
        .time(0.4f)
        .ease(Ease::Linear)
        .onUpdate(gameObject(), "ArrowsGlowUpdate")
        .onComplete(gameObject(), "TryToGlowArrows")
        .start();
  }
  co_await nextFrame();
}

void Level1Manager::TryToGlowArrows() { StartRoutine(MakeArrowsGlow()); }

// One value drives alpha and size together: alpha 0.5 gives scale 1.25, alpha 1 gives 1.5. The
// tween finds this method by name, so a rename must include the onUpdate string.
void Level1Manager::ArrowsGlowUpdate(float alpha) {
  if (Image* next = ImageOf(nextLevelButtonGlow)) {
    Color c = next->color();
    c.a = alpha;
    next->SetColor(c);
    if (Image* prev = ImageOf(prevLevelButtonGlow)) prev->SetColor(c);
  }
  Vector3 scale{1 + 0.5f * alpha, 1 + 0.5f * alpha, 1};
  SetScale(nextLevelButton, scale);
  SetScale(nextLevelButtonGlow, scale);
  SetScale(prevLevelButton, scale);
  SetScale(prevLevelButtonGlow, scale);
}

}  // namespace pb
