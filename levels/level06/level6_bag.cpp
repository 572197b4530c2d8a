/*
 * Grows and shrinks the bag between its rest place and its enlarged place, and switches between
 * the idle animation and a still pose with the front parts shown. Enlarge stops the idle animation
 * before growing; Shrink leaves it stopped until ShrinkDidFinish restarts it. Both scale their
 * time by the way still to go, so a resize can be reversed midway.
 */
#include "levels/level06/level6_bag.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "levels/common/screen_stretch.h"

namespace pb {

namespace {
const Vector3 kFullScale{1, 1, 1};
}

void Level6Bag::Describe(ClassBuilder<Level6Bag>& c) {
  c.method("Enlarge", &Level6Bag::Enlarge)
      .method("Shrink", &Level6Bag::Shrink)
      .method("ShrinkDidFinish", &Level6Bag::ShrinkDidFinish)
      .method("StartAnimation", &Level6Bag::StartAnimation)
      .method("StopAnimation", &Level6Bag::StopAnimation)
      .routine("UpdateStartPosition", &Level6Bag::UpdateStartPosition);
}

void Level6Bag::Awake() {
  ShowFrontParts(false);
  // The rest scale and place are taken before any resize, as Shrink returns to them and Span
  // measures from them.
  _initialScale = transform().localScale();
  _originalPosition = transform().position();
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  StartRoutine("UpdateStartPosition");
}

void Level6Bag::Start() { StartAnimation(); }

Routine Level6Bag::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  const ScreenStretch stretch = ScreenStretch::Current();
  // Stretched in the stored value too, so that a later Shrink returns to the adjusted place.
  _originalPosition = stretch.OnScreen(_originalPosition);
  transform().SetPosition(_originalPosition);
}

float Level6Bag::ShareOfDuration(float remaining, float span, float duration) {
  if (std::fabs(span) < 1e-5f || duration <= 0) return 0;
  // From a rest scale of 0.5 on each axis the span is 1.732 - 0.866 = 0.866. A bag at 0.75 has
  // 0.433 to grow, half the span, so a duration of 0.4 gives 0.2 seconds.
  return std::clamp(remaining / span, 0.0f, 1.0f) * duration;
}

float Level6Bag::Span() const { return kFullScale.magnitude() - _initialScale.magnitude(); }

void Level6Bag::Enlarge(float duration) {
  StopAnimation();
  // Scale and move tweens share this name, so one call drops both halves of an opposite resize
  // before the new pair starts.
  tween::StopByName(gameObject(), kTweenName);
  float t = ShareOfDuration(kFullScale.magnitude() - transform().localScale().magnitude(), Span(),
                            duration);
  tween::scaleTo(gameObject(), enlargedScale)
      .name(kTweenName).time(t).delay(0.0001f).ease(Ease::Linear).start();
  tween::moveTo(gameObject(), enlargedPosition)
      .name(kTweenName).time(t).delay(0.0001f).ease(Ease::Linear).world().start();
}

void Level6Bag::Shrink(float duration) {
  tween::StopByName(gameObject(), kTweenName);
  // From an enlarged scale above 1 the remainder exceeds the span, and the clamp holds the time at
  // the full duration.
  float t = ShareOfDuration(transform().localScale().magnitude() - _initialScale.magnitude(), Span(),
                            duration);
  // Only the scale tween reports completion, so the idle animation restarts once per shrink.
  tween::scaleTo(gameObject(), _initialScale)
      .name(kTweenName).time(t).delay(0.0001f).ease(Ease::Linear)
      .onComplete("ShrinkDidFinish").start();
  tween::moveTo(gameObject(), _originalPosition)
      .name(kTweenName).time(t).delay(0.0001f).ease(Ease::Linear).world().start();
}

void Level6Bag::ShrinkDidFinish() { StartAnimation(); }

void Level6Bag::StartAnimation() {
  if (_skeletonAnimation && _skeletonAnimation->state())
    _skeletonAnimation->state()->SetAnimation(0, "idle", true);
  ShowFrontParts(false);
}

void Level6Bag::StopAnimation() {
  if (_skeletonAnimation) {
    if (auto* state = _skeletonAnimation->state()) state->ClearTracks();
    _skeletonAnimation->SetToSetupPose();
  }
  ShowFrontParts(true);
}

void Level6Bag::ShowFrontParts(bool show) {
  if (bagFront) bagFront->SetActive(show);
  if (bagHandleFront) bagHandleFront->SetActive(show);
}

Vector3 Level6Bag::LocalToWorld(Vector3 local) const { return transform().TransformPoint(local); }

}  // namespace pb
