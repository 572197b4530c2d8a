#pragma once
#include <string>

#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"

namespace pb {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A UI text (UTF-8) laid out in its rect. The font is a resource path; an
// empty one (or a font that failed to load) draws with the window's default.
class Text : public Graphic {
  PB_COMPONENT(Text, Graphic)
 public:
  Text() = default;
  Text(const Text&) = default;

  std::string text;
  std::string fontPath;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = false;
  // Shrinks the font, down to minFontSize, until the wrapped text fits the
  // rect's height, so a long line never leaves its box.
  bool bestFit = false;
  int minFontSize = 10;

  // The height the text takes in `width` local units, wrapped as drawn, by
  // the platform's text metrics (the fixed headless ones when it has none).
  float PreferredHeight(float width) const;
  // In its rect's width.
  float preferredHeight();
  // The size it is drawn at: fontSize, or with bestFit the largest size from
  // fontSize down to minFontSize whose wrapped height fits the rect
  // (minFontSize when none does).
  int FittedFontSize();

 private:
  float HeightAt(int size, float width) const;

  // Measuring can be dear (the window's font renders to measure): the last
  // answer is kept for as long as the text, size and rect stay the same.
  struct FitKey {
    std::string text;
    int fontSize = 0, minFontSize = 0;
    float width = 0, height = 0;
    bool operator==(const FitKey&) const = default;
  };
  FitKey fitKey_;
  int fitted_ = 0;
};

}  // namespace pb
