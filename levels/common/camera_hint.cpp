#include "levels/common/camera_hint.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace pb {
namespace {

constexpr const char* kHintTweenName = "HintCameraMove";
constexpr float kSlideSeconds = 1.5f;
// The way back starts just after the way out has ended.
constexpr float kBackDelay = 1.501f;

}  // namespace

void ShowCameraHint(GameObject& camera, float offsetX) {
  tween::moveBy(&camera, {offsetX, 0, 0})
      .name(kHintTweenName)
      .time(kSlideSeconds)
      .ease(Ease::InOutQuad)
      .start();
  tween::moveBy(&camera, {-offsetX, 0, 0})
      .name(kHintTweenName)
      .time(kSlideSeconds)
      .delay(kBackDelay)
      .ease(Ease::InOutQuad)
      .start();
}

}  // namespace pb
