/*
 * Measures wrapped text through the platform's metrics and searches downwards for a best-fit font
 * size, remembering the last answer.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"

namespace pb {

float Text::HeightAt(int size, float width) const {
  if (const auto& metrics = Platform::Get().textMetrics)
    return metrics->PreferredHeight(text, fontPath, size, width);
  return FixedTextMetrics().PreferredHeight(text, fontPath, size, width);
}

float Text::PreferredHeight(float width) const { return HeightAt(fontSize, width); }

float Text::preferredHeight() { return PreferredHeight(rectTransform()->width()); }

int Text::FittedFontSize() {
  if (!bestFit || text.empty()) return fontSize;
  const Rect r = rectTransform()->rect();
  FitKey key{text, fontSize, minFontSize, r.width, r.height};
  if (key == fitKey_) return fitted_;
  // Never below 1 nor above fontSize: with fontSize 14 and minFontSize 20 this is 14, so the loop
  // does not run and the text is never enlarged.
  const int smallest = std::max(1, std::min(minFontSize, fontSize));
  int size = fontSize;
  while (size > smallest && HeightAt(size, r.width) > r.height) --size;
  fitKey_ = std::move(key);
  fitted_ = size;
  return size;
}

}  // namespace pb
