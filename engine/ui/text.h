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

  // The height the text takes in `width` local units, wrapped as drawn, by
  // the platform's text metrics (the fixed headless ones when it has none).
  float PreferredHeight(float width) const;
  // In its rect's width.
  float preferredHeight();
};

}  // namespace pb
