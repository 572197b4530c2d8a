/*
 * Keeps markers running along two lanes with tweens alone: one moves a marker, one shrinks it, and
 * the end of the move puts it back at the start for another cycle. Awake staggers the first
 * departures, and equal cycle times then keep the spacing.
 */
#include "levels/level06/level6_highway.h"

#include "engine/tween/tween.h"

namespace pb {

void Level6Highway::Describe(ClassBuilder<Level6Highway>& c) {
  c.method("LeftBallReachedEnd", &Level6Highway::LeftBallReachedEnd)
      .method("RightBallReachedEnd", &Level6Highway::RightBallReachedEnd);
}

void Level6Highway::Awake() {
  StartLane(leftBalls, _left);
  StartLane(rightBalls, _right);
}

void Level6Highway::StartLane(const std::vector<Ref<GameObject>>& balls, const Lane& lane) {
  const int count = int(balls.size());
  for (int i = 0; i < count; ++i) {
    GameObject* ball = balls[size_t(i)].get();
    if (!ball) continue;
    ball->transform().SetPosition(lane.start);
    // Three markers set off at 0, 0.9 and 1.8 s of a 2.7 s cycle, and the first restarts at 2.7.
    // An empty slot still counts, so it leaves a gap in its lane.
    const float delay = StartDelay(i, count);
    Run(*ball, lane, delay, delay);
  }
}

void Level6Highway::Run(GameObject& ball, const Lane& lane, float delay, float scaleDelay) {
  tween::moveTo(&ball, lane.start + lane.direction)
      .time(kCycleDuration).delay(delay).ease(Ease::Linear)
      .onComplete(gameObject(), lane.callback, Value(&ball)).start();
  tween::scaleTo(&ball, {0, 0, 0}).time(kCycleDuration).delay(scaleDelay).ease(Ease::Linear).start();
}

void Level6Highway::Restart(GameObject* ball, const Lane& lane) {
  if (!ball) return;
  // The shrink tween of a restarted marker begins slightly after its move and so can outlast it;
  // left running, it would shrink the marker just reset to full size.
  tween::Stop(ball);
  ball->transform().SetPosition(lane.start);
  ball->transform().SetLocalScale({1, 1, 1});
  Run(*ball, lane, 0, 0.0001f);
}

void Level6Highway::LeftBallReachedEnd(Ref<GameObject> ball) { Restart(ball.get(), _left); }
void Level6Highway::RightBallReachedEnd(Ref<GameObject> ball) { Restart(ball.get(), _right); }

}  // namespace pb
