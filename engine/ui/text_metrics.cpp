#include "engine/ui/text_metrics.h"

#include <algorithm>
#include <cmath>

namespace pb {
namespace {

// Code points of a run of UTF-8 (a malformed byte counts as one).
int CodePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Lines of one paragraph (no line breaks inside) laid out greedily by words.
int ParagraphLines(std::string_view paragraph, int perLine) {
  if (perLine <= 0) return 1;
  int lines = 1;
  int used = 0;
  size_t at = 0;
  while (at <= paragraph.size()) {
    size_t space = paragraph.find(' ', at);
    std::string_view word =
        paragraph.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
    int len = CodePoints(word);
    int need = used == 0 ? len : used + 1 + len;
    if (need <= perLine) {
      used = need;
    } else {
      if (used > 0) ++lines;
      // A word longer than a line is broken inside.
      while (len > perLine) {
        len -= perLine;
        ++lines;
      }
      used = len;
    }
    if (space == std::string_view::npos) break;
    at = space + 1;
  }
  return lines;
}

}  // namespace

int FixedTextMetrics::LineCount(std::string_view text, int fontSize, float width) {
  if (text.empty() || fontSize <= 0) return 0;
  const float advance = kAdvance * float(fontSize);
  const int perLine = width > 0 ? std::max(1, int(std::floor(width / advance))) : 0;
  int lines = 0;
  size_t at = 0;
  while (true) {
    size_t brk = text.find('\n', at);
    lines +=
        ParagraphLines(text.substr(at, brk == std::string_view::npos ? brk : brk - at), perLine);
    if (brk == std::string_view::npos) return lines;
    at = brk + 1;
  }
}

float FixedTextMetrics::PreferredHeight(std::string_view text, std::string_view, int fontSize,
                                        float width) const {
  return float(LineCount(text, fontSize, width)) * kLineHeight * float(fontSize);
}

}  // namespace pb
