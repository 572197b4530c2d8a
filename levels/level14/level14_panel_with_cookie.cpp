/*
 * Keeps one object pulsing through a named routine that starts a pair of scale tweens, waits out
 * their length and starts them again.
 */
#include "levels/level14/level14_panel_with_cookie.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace pb {

void Level14PanelWithCookie::Describe(ClassBuilder<Level14PanelWithCookie>& c) {
  c.method("StartAnimating", &Level14PanelWithCookie::StartAnimating)
      .method("StopAnimating", &Level14PanelWithCookie::StopAnimating)
      .routine("DoAnimate", &Level14PanelWithCookie::DoAnimate);
}

void Level14PanelWithCookie::StartAnimating() {
  // Stopping by name first keeps a repeated start from running two loops.
  StopRoutine("DoAnimate");
  StartRoutine("DoAnimate");
}

void Level14PanelWithCookie::StopAnimating() { StopRoutine("DoAnimate"); }

float Level14PanelWithCookie::Animate() {
  GameObject* c = cookie.get();
  if (!c) return kCycleSeconds;
  // The previous pair was started as ping-pong loops, so it is stopped before a new pair joins it.
  tween::Stop(c);
  c->transform().SetLocalScale({1, 1, 1});
  tween::scaleTo(c, {0.8f, 0.8f, 0.8f})
      .time(1)
      .delay(0.0001f)
      .ease(Ease::InOutQuad)
      .loop(LoopType::PingPong)
      .start();
  // Shrinking ends at 0.0001 + 1 = 1.0001 s, when this delay ends; growing ends at 2.0001 s, which
  // is kCycleSeconds.
  tween::scaleTo(c, {1, 1, 1})
      .time(1)
      .delay(1.0001f)
      .ease(Ease::InOutQuad)
      .loop(LoopType::PingPong)
      .start();
  return kCycleSeconds;
}

Routine Level14PanelWithCookie::DoAnimate() {
  for (;;) co_await wait(Animate());
}

}  // namespace pb
