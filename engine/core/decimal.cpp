/*
 * Converts, prints, multiplies and divides decimals held as a 128-bit count of 10^-28 units.
 * Conversions gather digits into such a count, and each operation works on magnitudes and restores
 * the sign last, so what doesn't fit in 28 places is cut towards zero.
 */
#include "engine/core/decimal.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace pb {
namespace {

using Int = __int128;

Int Abs(Int v) { return v < 0 ? -v : v; }

}  // namespace

Decimal Decimal::FromDouble(double value) {
  // Infinity and NaN print without an exponent, which the steps below rely on.
  if (!std::isfinite(value)) throw std::invalid_argument("[Decimal] not a finite number");
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", value);
  // "d.dddddddddddddde[+-]xx" -> digits and a power of ten.
  std::string s(text);
  size_t e = s.find('e');
  int exponent = std::stoi(s.substr(e + 1));
  bool negative = s[0] == '-';
  std::string digits;
  for (char c : s.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  // value = digits * 10^(exponent - 14)
  int shift = exponent - 14 + kDigits;
  // For 1.5 the digits are 150000000000000 and shift is 14, giving 1.5 * 10^28 units.
  Int units = 0;
  for (char c : digits) units = units * 10 + (c - '0');
  if (shift >= 0) {
    if (shift > 38) throw std::out_of_range("[Decimal] too large");
    units *= Pow10(shift);
  } else {
    // Fifteen digits divided by more than 10^38 leave nothing, and that power would not fit in
    // Int.
    units = -shift > 38 ? 0 : units / Pow10(-shift);
  }
  return Raw(negative ? -units : units);
}

Decimal Decimal::Parse(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  Int whole = 0, fraction = 0;
  int fractionDigits = 0;
  bool point = false, any = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') throw std::invalid_argument("[Decimal] not a number: " + text);
    any = true;
    if (!point) {
      whole = whole * 10 + (c - '0');
    } else if (fractionDigits < kDigits) {
      fraction = fraction * 10 + (c - '0');
      ++fractionDigits;
    }
  }
  // Rejects "", "-" and ".", while "5." and ".5" pass.
  if (!any) throw std::invalid_argument("[Decimal] not a number: " + text);
  // "12.5" gives whole 12, fraction 5 and one fraction digit: 12 * 10^28 + 5 * 10^27.
  Int units = whole * kScale + fraction * Pow10(kDigits - fractionDigits);
  return Raw(negative ? -units : units);
}

double Decimal::ToDouble() const { return std::stod(ToString()); }

std::string Decimal::ToString() const {
  Int a = Abs(units_);
  Int whole = a / kScale, fraction = a % kScale;
  std::string w;
  // Runs at least once, so 0.5 keeps its leading "0".
  do {
    w.insert(w.begin(), char('0' + int(whole % 10)));
    whole /= 10;
  } while (whole > 0);
  // Filled from the right, so 0.05 keeps the zero after its point.
  std::string f(kDigits, '0');
  for (int k = kDigits - 1; k >= 0; --k) {
    f[size_t(k)] = char('0' + int(fraction % 10));
    fraction /= 10;
  }
  while (!f.empty() && f.back() == '0') f.pop_back();
  // The sign comes from units_, since the whole part of -0.5 is 0.
  std::string out = units_ < 0 ? "-" + w : w;
  if (!f.empty()) out += "." + f;
  return out;
}

Decimal operator*(Decimal a, Decimal b) {
  // Split at 10^14 so no partial product overflows 128 bits.
  constexpr Int kHalf = Decimal::Pow10(14);
  bool negative = (a.units_ < 0) != (b.units_ < 0);
  Int x = Abs(a.units_), y = Abs(b.units_);
  Int x1 = x / kHalf, x0 = x % kHalf, y1 = y / kHalf, y0 = y % kHalf;
  // Carrying the low product's upper part into the cross terms makes the final cut exact.
  Int cross = x1 * y0 + x0 * y1 + (x0 * y0) / kHalf;
  Int units = x1 * y1 + cross / kHalf;
  return Decimal::Raw(negative ? -units : units);
}

Decimal operator/(Decimal a, Decimal b) {
  if (b.units_ == 0) throw std::domain_error("[Decimal] division by zero");
  bool negative = (a.units_ < 0) != (b.units_ < 0);
  Int x = Abs(a.units_), y = Abs(b.units_);
  // Long division, one decimal at a time, for the 28 places.
  Int q = x / y, r = x % y;
  // The remainder stays below y, so each round appends one digit: 1/3 adds a 3 each time.
  for (int k = 0; k < Decimal::kDigits; ++k) {
    r *= 10;
    q = q * 10 + r / y;
    r %= y;
  }
  return Decimal::Raw(negative ? -q : q);
}

}  // namespace pb
