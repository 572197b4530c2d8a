/*
 * Turns a tween's progress t into eased progress, and converts between curves and their names.
 * Evaluate picks the formula by Ease, leaving bounce and elastic to helpers, and changes its own
 * copy of t as it goes. Back and elastic curves leave the range 0 to 1 on their way, so results
 * must not be assumed to stay in it. Only the spring and elastic curves confine t itself; the
 * others compute with whatever they are given.
 */
#include "engine/tween/easing.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/math.h"

namespace pb {
namespace {

constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness that meet at 1, where t is 1/2.75, 2/2.75 and 2.5/2.75. Each
// later one dips less: to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
// The same curve turned about (0.5, 0.5), so the small bounces come first.
float InBounce(float t) { return 1 - OutBounce(1 - t); }

float InElastic(float t) {
  // The formula gives about -0.0005 at t = 0, so the ends are returned exactly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The shift s is a quarter period: at t = 1 the sine is -1, which the leading minus turns into
  // 1.
  const float p = 0.3f, s = p / 4;
  return -(std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p));
}
float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float p = 0.3f, s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
float InOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float p = 0.45f, s = p / 4;
  t *= 2;
  // Both halves reach 0.5 at the middle, where the doubled t is 1, so the curve has no jump there.
  if (t < 1) return -0.5f * std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p);
  return std::pow(2.0f, -10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p) * 0.5f + 1;
}

// A name's index is the numeric value of its Ease, so the two must be kept in the same order.
constexpr std::array<std::string_view, 32> kNames{
    "linear",          "spring",          "easeInQuad",     "easeOutQuad",    "easeInOutQuad",
    "easeInCubic",     "easeOutCubic",    "easeInOutCubic", "easeInQuart",    "easeOutQuart",
    "easeInOutQuart",  "easeInQuint",     "easeOutQuint",   "easeInOutQuint", "easeInSine",
    "easeOutSine",     "easeInOutSine",   "easeInExpo",     "easeOutExpo",    "easeInOutExpo",
    "easeInCirc",      "easeOutCirc",     "easeInOutCirc",  "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",      "easeOutBack",    "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic"};

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Spring: {
      // Beyond 1 the base 1 - v would be negative, and pow with a fractional exponent would give
      // NaN.
      float v = Mathf::Clamp01(t);
      return (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) *
             (1 + 1.2f * (1 - v));
    }
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      // Doubling t gives each half its own unit range: t = 0.75 becomes 1.5, then 0.5 after the
      // shift, and yields 0.875.
      t *= 2;
      if (t < 1) return 0.5f * t * t;
      t -= 1;
      return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1;
      return t * t * t + 1;
    case Ease::InOutCubic:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t;
      // Shifting by 2 makes t run from -1 to 0, so the cube climbs to the end: t = 0.75 gives 0.5
      // * (-0.125 + 2) = 0.9375.
      t -= 2;
      return 0.5f * (t * t * t + 2);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1;
      // An even power loses the sign of t, hence the negation that the cubic and quintic forms do
      // without.
      return -(t * t * t * t - 1);
    case Ease::InOutQuart:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t;
      t -= 2;
      return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1;
      return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t * t * t + 2);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InExpo:
      // Starts at 2^-10, about 0.001, and reaches exactly 1 at t = 1.
      return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      t *= 2;
      if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
      t -= 1;
      return 0.5f * (2 - std::pow(2.0f, -10 * t));
    case Ease::InCirc:
      // The max keeps the root real when t lies outside -1 to 1.
      return -(std::sqrt(std::max(0.0f, 1 - t * t)) - 1);
    case Ease::OutCirc:
      t -= 1;
      return std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::InOutCirc:
      t *= 2;
      if (t < 1) return -0.5f * (std::sqrt(std::max(0.0f, 1 - t * t)) - 1);
      t -= 2;
      return 0.5f * (std::sqrt(std::max(0.0f, 1 - t * t)) + 1);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half plays a whole bounce at half height: t = 0.75 gives OutBounce(0.5) * 0.5 + 0.5,
      // about 0.883.
      return t < 0.5f ? InBounce(t * 2) * 0.5f : OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    case Ease::InBack:
      // Negative until t passes kBack / (kBack + 1), about 0.63, which makes the pull back before
      // the advance.
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack:
      t -= 1;
      return t * t * ((kBack + 1) * t + kBack) + 1;
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
  }
  // A value that matches no case is treated as linear.
  return t;
}

// Ignores case but needs the whole name: "EASEINQUAD" matches index 2, while "InQuad" gives
// nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
  // The casts matter because tolower is undefined for negative char values other than EOF.
  auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) !=
          std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  };
  for (size_t i = 0; i < kNames.size(); ++i)
    if (same(name, kNames[i])) return Ease(i);
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  // As size_t a negative value becomes huge, so one comparison rejects both ends.
  size_t i = size_t(ease);
  return i < kNames.size() ? kNames[i] : "linear";
}

}  // namespace pb
