#pragma once
#include <compare>
#include <string>

namespace pb {

namespace decimal_detail {
constexpr __int128 Pow10(int n) { return n == 0 ? __int128(1) : __int128(10) * Pow10(n - 1); }
}  // namespace decimal_detail

// A base-10 fixed-point number with 28 digits after the point (and room for
// ten before it), for arithmetic that must not drift by binary rounding.
// Sums, differences and comparisons are exact; a product or quotient is cut
// (towards zero) to 28 decimals.
class Decimal {
 public:
  constexpr Decimal() = default;
  constexpr Decimal(int whole)
      : units_(__int128(whole) * decimal_detail::Pow10(28)) {}  // NOLINT: exact

  // A double as a decimal of its 15 significant digits (what a double can
  // promise), so 3.14159274101257 reads back as written.
  static Decimal FromDouble(double value);
  // Parses "-12.5", "3.14159274101257"; digits past the 28th decimal are cut.
  static Decimal Parse(const std::string& text);

  double ToDouble() const;
  float ToFloat() const { return float(ToDouble()); }
  // Shortest form: no trailing zeros, no point for a whole number.
  std::string ToString() const;

  bool IsZero() const { return units_ == 0; }
  int Sign() const { return units_ > 0 ? 1 : units_ < 0 ? -1 : 0; }

  friend Decimal operator+(Decimal a, Decimal b) { return Raw(a.units_ + b.units_); }
  friend Decimal operator-(Decimal a, Decimal b) { return Raw(a.units_ - b.units_); }
  friend Decimal operator-(Decimal a) { return Raw(-a.units_); }
  friend Decimal operator*(Decimal a, Decimal b);
  friend Decimal operator/(Decimal a, Decimal b);  // b must not be zero
  Decimal& operator+=(Decimal b) { return *this = *this + b; }
  Decimal& operator-=(Decimal b) { return *this = *this - b; }
  friend bool operator==(Decimal a, Decimal b) { return a.units_ == b.units_; }
  friend std::strong_ordering operator<=>(Decimal a, Decimal b) { return a.units_ <=> b.units_; }

 private:
  using Int = __int128;
  static constexpr Int Pow10(int n) { return decimal_detail::Pow10(n); }
  static constexpr int kDigits = 28;
  static constexpr Int kScale = decimal_detail::Pow10(kDigits);
  static constexpr Decimal Raw(Int units) {
    Decimal d;
    d.units_ = units;
    return d;
  }

  Int units_ = 0;  // the value times 10^28
};

}  // namespace pb
