#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace pb {

// The standard easing curves. Each maps the share of the time gone (0..1) to
// the share of the change done.
enum class Ease : uint8_t {
  Linear,
  Spring,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
};

// What a tween uses when it names no easing.
inline constexpr Ease kDefaultEase = Ease::OutExpo;

float Evaluate(Ease ease, float t);

// "linear", "spring", "easeInQuad" ... "easeInOutElastic" (case does not matter).
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace pb
