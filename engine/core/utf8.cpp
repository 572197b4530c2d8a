/*
 * Reads, writes, measures, case-maps and trims UTF-8 text. All reading goes through
 * CodePointIterator::Next and all writing through Append, so a malformed byte comes in as U+FFFD
 * and a value that cannot be encoded goes out as U+FFFD. The string versions of the case mapping
 * and the comparison rest on the mapping of single code points. Nothing is kept between calls
 * except the byte offset inside an iterator.
 */
#include "engine/core/utf8.h"

namespace pb::utf8 {

bool CodePointIterator::Next(char32_t& cp) {
  if (at_ >= text_.size()) return false;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[i]); };
  unsigned char b0 = byte(at_);
  if (b0 < 0x80) {
    cp = b0;
    ++at_;
    return true;
  }
  // Stays 0 for a byte that cannot start a sequence: a stray continuation byte (0x80 to 0xBF) or
  // 0xF8 and above.
  int length = 0;
  // The smallest value that needs this many bytes. C0 80 decodes to 0, below the minimum 0x80 of
  // two bytes, so it is refused as overlong.
  char32_t value = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, value = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, value = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, value = b0 & 0x07, min = 0x10000;
  }
  // Must come before the loop: it keeps byte() from reading past the end when the text stops in
  // the middle of a sequence.
  bool ok = length > 0 && at_ + size_t(length) <= text_.size();
  for (int i = 1; ok && i < length; ++i) {
    unsigned char b = byte(at_ + size_t(i));
    if ((b & 0xC0) != 0x80) ok = false;
    // Each continuation byte adds six bits. E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = value << 6 | (b & 0x3F);
  }
  if (ok && (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) ok = false;
  if (!ok) {
    cp = kReplacement;
    // Only the lead byte is skipped, so a good character right after it is not lost: C3 41 reads
    // as U+FFFD, then 'A'.
    ++at_;
    return true;
  }
  cp = value;
  at_ += size_t(length);
  return true;
}

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  CodePointIterator it(text);
  for (char32_t c; it.Next(c);) out.push_back(c);
  return out;
}

size_t CodePointCount(std::string_view text) {
  size_t n = 0;
  CodePointIterator it(text);
  for (char32_t c; it.Next(c);) ++n;
  return n;
}

size_t Utf16Length(char32_t c) { return c > 0xFFFF ? 2 : 1; }

size_t Utf16Length(std::string_view text) {
  size_t n = 0;
  CodePointIterator it(text);
  for (char32_t c; it.Next(c);) n += Utf16Length(c);
  return n;
}

bool IsValid(std::string_view text) {
  CodePointIterator it(text);
  // Where the current code point began; the loop header moves it on only after the body has
  // compared it with the new offset.
  size_t before = 0;
  for (char32_t c; it.Next(c); before = it.offset()) {
    // A real U+FFFD takes three bytes; a replaced byte takes one.
    if (c == kReplacement && it.offset() - before == 1) return false;
  }
  return true;
}

void Append(std::string& out, char32_t c) {
  // Surrogates and values above U+10FFFF have no valid UTF-8 form; replacing them first means the
  // branches below write only valid sequences.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string Encode(const std::vector<char32_t>& codePoints) {
  std::string out;
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

std::string TruncateToUtf16(std::string_view text, size_t maxUnits) {
  std::string out;
  size_t units = 0;
  CodePointIterator it(text);
  for (char32_t c; it.Next(c);) {
    // Stops at the first code point that does not fit, even if a later, smaller one would. With
    // maxUnits 2, 'a' followed by U+1F600 gives just "a", since 1 + 2 > 2.
    if (units + Utf16Length(c) > maxUnits) break;
    units += Utf16Length(c);
    Append(out, c);
  }
  return out;
}

char32_t ToLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c < 0xC0) return c;
  // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c >= 0x100 && c <= 0x17F) {
    // This capital and 0x178 have their lower case outside the block, so they must be caught
    // before the odd and even rules.
    if (c == 0x130) return U'i';
    if (c == 0x178) return 0xFF;
    // In these two runs the capitals are odd (0x139 becomes 0x13A); in the rest of the block they
    // are even (0x100 becomes 0x101).
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c & 1) ? c : c + 1;
  }
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  // 0x3A2 is an unassigned gap in the Greek capitals.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
    return (c & 1) ? c : c + 1;
  if (c == 0x4C0) return 0x4CF;
  if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c + 1 : c;
  return c;
}

char32_t ToUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // Also leaves 0xDF, the sharp s, alone: its usual upper case is two letters, which a one-to-one
  // mapping cannot give.
  if (c < 0xE0) return c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x131) return U'I';
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c & 1) ? c - 1 : c;
  }
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  // Must precede the range below, which would turn 0x3C2 into the unassigned 0x3A2.
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
    return (c & 1) ? c - 1 : c;
  if (c == 0x4CF) return 0x4C0;
  if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
  return c;
}

namespace {
template <class F>
std::string MapEach(std::string_view text, F f) {
  std::string out;
  // A first guess only: the result can be longer, as a malformed byte is written back as the three
  // bytes of U+FFFD.
  out.reserve(text.size());
  CodePointIterator it(text);
  for (char32_t c; it.Next(c);) Append(out, f(c));
  return out;
}

bool IsSpace(char32_t c) {
  return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}
}  // namespace

std::string ToLower(std::string_view text) {
  // The lambda picks the code point overload; the bare name ToLower is overloaded, so the template
  // could not deduce its type.
  return MapEach(text, [](char32_t c) { return ToLower(c); });
}
std::string ToUpper(std::string_view text) {
  return MapEach(text, [](char32_t c) { return ToUpper(c); });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  CodePointIterator ia(a), ib(b);
  char32_t ca, cb;
  while (true) {
    // Both sides advance before either is tested, so the texts are equal only if they end in the
    // same round.
    bool ha = ia.Next(ca), hb = ib.Next(cb);
    if (!ha || !hb) return ha == hb;
    if (ToLower(ca) != ToLower(cb)) return false;
  }
}

std::string Trim(std::string_view text) {
  // Works on code points because a space may take several bytes, as U+3000 takes three. Malformed
  // bytes that are kept come back as U+FFFD.
  auto cps = CodePoints(text);
  size_t lo = 0, hi = cps.size();
  while (lo < hi && IsSpace(cps[lo])) ++lo;
  while (hi > lo && IsSpace(cps[hi - 1])) --hi;
  return Encode(std::vector<char32_t>(cps.begin() + long(lo), cps.begin() + long(hi)));
}

}  // namespace pb::utf8
