#include "engine/ui/text.h"

#include "engine/platform/platform.h"

namespace pb {

float Text::PreferredHeight(float width) const {
  if (const auto& metrics = Platform::Get().textMetrics)
    return metrics->PreferredHeight(text, fontPath, fontSize, width);
  return FixedTextMetrics().PreferredHeight(text, fontPath, fontSize, width);
}

float Text::preferredHeight() { return PreferredHeight(rectTransform()->width()); }

}  // namespace pb
