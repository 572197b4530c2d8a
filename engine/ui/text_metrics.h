#pragma once
#include <string_view>

namespace pb {

// How tall a UI text is when laid out in a width, wrapping as the drawing
// wraps: at spaces, at line breaks, and inside a word longer than the width.
// Sizes and widths are in the text's local units, measured at the reference
// canvas's scale (a unit is a reference pixel), so a layout does not change
// with the window.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // 0 for an empty text; a width of 0 or less does not wrap.
  virtual float PreferredHeight(std::string_view text, std::string_view fontPath, int fontSize,
                                float width) const = 0;
};

// The headless metrics, the same for every font so layout tests are exact:
// each code point advances half the size, each line is 1.25 sizes tall.
class FixedTextMetrics final : public TextMetrics {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kLineHeight = 1.25f;

  float PreferredHeight(std::string_view text, std::string_view fontPath, int fontSize,
                        float width) const override;
  // The number of lines the text takes.
  static int LineCount(std::string_view text, int fontSize, float width);
};

}  // namespace pb
