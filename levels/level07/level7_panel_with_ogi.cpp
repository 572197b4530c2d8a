/*
 * Repeats a drag demonstration: a routine queues one round of delayed tweens on the symbol, waits
 * 3.2 seconds and queues the next. The opacity tweens run on the symbol's object but hand their
 * values to this component by method name, hence the registration in Describe.
 */
#include "levels/level07/level7_panel_with_ogi.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace pb {
namespace {
constexpr const char* kDoAnimate = "DoAnimate";
constexpr const char* kOpacityMethod = "ChangeOgiSymbolOpacity";
constexpr float kJumpSeconds = 0.001f;
}  // namespace

void Level7PanelWithOgi::Describe(ClassBuilder<Level7PanelWithOgi>& c) {
  c.routine(kDoAnimate, &Level7PanelWithOgi::DoAnimate)
      .method(kOpacityMethod, &Level7PanelWithOgi::ChangeOgiSymbolOpacity);
}

void Level7PanelWithOgi::RelocateToInitialPosition() {
  Image* symbol = ogiSymbol.get();
  if (!symbol) return;
  // StopAnimating leaves queued tweens running, and they would overwrite the place and opacity set
  // here.
  tween::Stop(symbol->gameObject());
  symbol->transform().SetLocalPosition(ogiSymbolInitialPosition);
  symbol->SetOpacity(1);
}

void Level7PanelWithOgi::StartAnimating() {
  StopRoutine(kDoAnimate);
  StartRoutine(kDoAnimate);
}

void Level7PanelWithOgi::StopAnimating() { StopRoutine(kDoAnimate); }

Routine Level7PanelWithOgi::DoAnimate() {
  for (;;) {
    Demonstrate();
    co_await wait(kDemonstrationSeconds);
  }
}

// All four tweens are queued at once and spaced by their delays: glide until 2 s, fade out until
// 2.3 s, jump home at 2.31 s while invisible, fade in from 2.8 to 3.1 s, just inside the round.
void Level7PanelWithOgi::Demonstrate() {
  Image* symbol = ogiSymbol.get();
  if (!symbol) return;
  GameObject* s = symbol->gameObject();
  tween::Stop(s);
  const float a = symbol->opacity();
  tween::moveTo(s, ogiSymbolTargetPosition).local().time(kGlideSeconds).ease(Ease::Linear).start();
  tween::valueTo(s, a, 0.0f)
      .time(kFadeSeconds)
      .delay(kGlideSeconds)
      .onUpdate(gameObject(), kOpacityMethod)
      .start();
  tween::moveTo(s, ogiSymbolInitialPosition)
      .local()
      .time(kJumpSeconds)
      .delay(kJumpBackDelay)
      .ease(Ease::Linear)
      .start();
  tween::valueTo(s, 0.0f, 1.0f)
      .time(kFadeSeconds)
      .delay(kFadeInDelay)
      .onUpdate(gameObject(), kOpacityMethod)
      .start();
}

void Level7PanelWithOgi::ChangeOgiSymbolOpacity(float value) {
  if (Image* symbol = ogiSymbol.get()) symbol->SetOpacity(value);
}

}  // namespace pb
