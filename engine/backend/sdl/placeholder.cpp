/*
 * Picks a steady colour for a name and lays its label out for a box. The label code cuts each line
 * of the text into words, packs them greedily into lines, and shortens what overflows with an
 * ellipsis. Lengths are counted in UTF-8 code points rather than bytes, so a cut never splits a
 * character.
 */
#include "engine/backend/sdl/placeholder.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace pb {

Color PlaceholderColor(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  // A hue from the hash at fixed saturation and value: light, never grey.
  float hue = float(h % 360u) / 60.0f;
  // With these constants c and m are both 0.46, so each channel stays between 0.46 and 0.92. A
  // hash remainder of 90 gives hue 1.5 and x 0.23, hence (0.69, 0.92, 0.46).
  constexpr float v = 0.92f, s = 0.5f;
  float c = v * s;
  float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
  float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (int(hue)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1};
}

Color PlaceholderInk(Color fill) {
  return {fill.r * 0.35f, fill.g * 0.35f, fill.b * 0.35f, fill.a};
}

}  // namespace pb

namespace pb {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CodePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += !IsContinuation(c);
  return n;
}

// The first `n` code points.
std::string_view Head(std::string_view s, int n) {
  // Stops at the lead byte of code point n + 1, so the continuation bytes of the last one kept are
  // included.
  size_t at = 0;
  for (int seen = 0; at < s.size(); ++at) {
    if (!IsContinuation(static_cast<unsigned char>(s[at])) && seen++ == n) break;
  }
  return s.substr(0, at);
}

// The ellipsis counts towards the room: "abcdef" in 4 becomes "abc…".
std::string Shortened(std::string_view s, int room) {
  if (CodePoints(s) <= room) return std::string(s);
  if (room <= 0) return std::string(kEllipsis);
  return std::string(Head(s, room - 1)) + std::string(kEllipsis);
}

bool IsSeparator(char c) { return c == '_' || c == '/' || c == '-'; }
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Words of one line of the label; `spaced` when a space stood before it.
struct Word {
  std::string text;
  bool spaced = false;
};

// A separator stays at the end of its word, while spaces are dropped and remembered in the flag:
// "old_boxLarge 2" gives "old_", "box", "Large" and a spaced "2".
std::vector<Word> Words(std::string_view line) {
  std::vector<Word> words;
  bool spaceBefore = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == ' ') {
      spaceBefore = true;
      continue;
    }
    bool startsWord = words.empty() || spaceBefore || (i > 0 && IsSeparator(line[i - 1])) ||
                      (i > 0 && IsLowerOrDigit(line[i - 1]) && IsUpper(c));
    if (startsWord) words.push_back({{}, spaceBefore && !words.empty()});
    words.back().text += c;
    spaceBefore = false;
  }
  return words;
}

}  // namespace

std::string FitPlaceholderLabel(std::string_view label, int perLine, int maxLines) {
  if (perLine <= 0 || maxLines <= 0) return {};
  std::vector<std::string> lines;
  bool cut = false;
  size_t at = 0;
  while (at <= label.size() && !cut) {
    size_t brk = label.find('\n', at);
    std::string_view part = label.substr(at, brk == std::string_view::npos ? brk : brk - at);
    // Going one past the end is what stops the loop when no line break is left. An empty part
    // yields no words and so adds no line.
    at = brk == std::string_view::npos ? label.size() + 1 : brk + 1;
    std::string current;
    bool open = false;
    for (const Word& w : Words(part)) {
      std::string piece = (open && w.spaced ? " " : "") + w.text;
      if (open && CodePoints(current) + CodePoints(piece) <= perLine) {
        current += piece;
        continue;
      }
      if (open) lines.push_back(current);
      // A word that opens a line loses its space, and only here can it be too long by itself.
      current = Shortened(w.text, perLine);
      open = true;
    }
    if (open) lines.push_back(current);
    if (int(lines.size()) > maxLines) cut = true;
  }
  if (int(lines.size()) > maxLines) {
    lines.resize(size_t(maxLines));
    std::string& last = lines.back();
    // Marks the dropped lines without doubling an ellipsis: "red box" at 5 per line and 1 line
    // splits into "red" and "box", then becomes "red…". A full line gives up its last code point
    // first.
    if (!std::string_view(last).ends_with(kEllipsis)) {
      if (CodePoints(last) >= perLine) last = std::string(Head(last, perLine - 1));
      last += kEllipsis;
    }
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

}  // namespace pb
