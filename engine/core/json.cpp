/*
 * Turns JSON text into a tree of values and lets callers read that tree without checking each
 * step. Parse hands the text to a Parser, whose methods share one position and one error and pick
 * the next method by the first character of a value. A failure travels up as nullopt, and the
 * first message recorded is the one reported. The readers answer a wrong type, key or index with a
 * fallback, an empty value or null.
 */
#include "engine/core/json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/utf8.h"

namespace pb {

JsonValue JsonValue::MakeBool(bool b) {
  JsonValue v;
  v.type_ = Type::Bool;
  v.bool_ = b;
  return v;
}
JsonValue JsonValue::MakeNumber(double n) {
  JsonValue v;
  v.type_ = Type::Number;
  v.number_ = n;
  return v;
}
JsonValue JsonValue::MakeString(std::string s) {
  JsonValue v;
  v.type_ = Type::String;
  v.string_ = std::move(s);
  return v;
}
JsonValue JsonValue::MakeArray(Array a) {
  JsonValue v;
  v.type_ = Type::Array;
  // Held through a pointer to const, so the elements cannot be changed through the value once
  // wrapped.
  v.array_ = std::make_shared<const Array>(std::move(a));
  return v;
}
JsonValue JsonValue::MakeObject(Object o) {
  JsonValue v;
  v.type_ = Type::Object;
  v.object_ = std::make_shared<const Object>(std::move(o));
  return v;
}

// Drops the fraction and clamps: 2.9 gives 2, -2.9 gives -2 and 1e12 gives the largest int. The
// range checks must come before the cast, since converting a double that does not fit is
// undefined.
int JsonValue::AsInt(int fallback) const {
  if (!isNumber() || !std::isfinite(number_)) return fallback;
  if (number_ >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (number_ <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(number_);
}

const std::string& JsonValue::AsString() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string empty;
  return isString() ? string_ : empty;
}

const JsonValue::Array& JsonValue::items() const {
  static const Array empty;
  return array_ ? *array_ : empty;
}

const JsonValue::Object& JsonValue::members() const {
  static const Object empty;
  return object_ ? *object_ : empty;
}

size_t JsonValue::size() const {
  // Relies on array_ being set whenever the type is Array, as MakeArray does.
  if (isArray()) return array_->size();
  if (isObject()) return object_->size();
  return 0;
}

// An absent key gives a shared null value, so v["a"]["b"] can be read even when "a" is missing.
const JsonValue& JsonValue::operator[](std::string_view key) const {
  static const JsonValue null;
  if (!object_) return null;
  auto it = object_->find(key);
  return it == object_->end() ? null : it->second;
}

const JsonValue& JsonValue::operator[](size_t index) const {
  static const JsonValue null;
  if (!array_ || index >= array_->size()) return null;
  return (*array_)[index];
}

// Tells a member that holds null from an absent one; operator[] reads as null for both.
bool JsonValue::Has(std::string_view key) const {
  return object_ && object_->find(key) != object_->end();
}

std::string JsonError::ToString() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

namespace {

// Deep nesting is refused rather than allowed to exhaust the stack.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::optional<JsonValue> Document(JsonError* error) {
    SkipSpace();
    auto value = ParseValue(0);
    if (value) {
      SkipSpace();
      // Catches leftovers such as the 2 in "1 2"; space after the value is fine.
      if (pos_ != s_.size()) value = Fail("unexpected text after the document");
    }
    if (!value && error) *error = error_;
    return value;
  }

 private:
  std::nullopt_t Fail(std::string message) {
    if (error_.message.empty()) {
      error_.message = std::move(message);
      error_.line = 1;
      error_.column = 1;
      for (size_t i = 0; i < pos_ && i < s_.size(); ++i) {
        if (s_[i] == '\n') {
          ++error_.line;
          error_.column = 1;
        } else {
          ++error_.column;
        }
      }
    }
    return std::nullopt;
  }

  void SkipSpace() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      ++pos_;
  }

  bool Literal(std::string_view word) {
    // substr clamps at the end of the text, so a word cut short just fails to match. pos_ moves
    // only on a match, which lets ParseValue try the next word.
    if (s_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  std::optional<JsonValue> ParseValue(int depth) {
    // The outermost value has depth 0 and depth 64 still passes, so 65 arrays can nest and the
    // 66th is refused.
    if (depth > kMaxDepth) return Fail("nesting is too deep");
    if (pos_ >= s_.size()) return Fail("unexpected end of text");
    char c = s_[pos_];
    if (c == '{') return ParseObject(depth);
    if (c == '[') return ParseArray(depth);
    if (c == '"') {
      auto str = ParseString();
      if (!str) return std::nullopt;
      return JsonValue::MakeString(std::move(*str));
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber();
    if (Literal("true")) return JsonValue::MakeBool(true);
    if (Literal("false")) return JsonValue::MakeBool(false);
    if (Literal("null")) return JsonValue();
    return Fail("unexpected character");
  }

  std::optional<JsonValue> ParseObject(int depth) {
    ++pos_;  // '{'
    JsonValue::Object members;
    SkipSpace();
    if (pos_ < s_.size() && s_[pos_] == '}') {
      ++pos_;
      return JsonValue::MakeObject(std::move(members));
    }
    while (true) {
      SkipSpace();
      // A comma leads back here, so a trailing comma before '}' fails with this message.
      if (pos_ >= s_.size() || s_[pos_] != '"') return Fail("expected a member name");
      auto key = ParseString();
      if (!key) return std::nullopt;
      SkipSpace();
      if (pos_ >= s_.size() || s_[pos_] != ':') return Fail("expected ':'");
      ++pos_;
      SkipSpace();
      auto value = ParseValue(depth + 1);
      if (!value) return std::nullopt;
      members.insert_or_assign(std::move(*key), std::move(*value));  // the last one wins
      SkipSpace();
      if (pos_ >= s_.size()) return Fail("unexpected end of text in an object");
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == '}') {
        ++pos_;
        return JsonValue::MakeObject(std::move(members));
      }
      return Fail("expected ',' or '}'");
    }
  }

  std::optional<JsonValue> ParseArray(int depth) {
    ++pos_;  // '['
    JsonValue::Array items;
    SkipSpace();
    if (pos_ < s_.size() && s_[pos_] == ']') {
      ++pos_;
      return JsonValue::MakeArray(std::move(items));
    }
    while (true) {
      SkipSpace();
      // After a trailing comma this meets ']' and fails as an unexpected character; the empty
      // array was handled above.
      auto value = ParseValue(depth + 1);
      if (!value) return std::nullopt;
      items.push_back(std::move(*value));
      SkipSpace();
      if (pos_ >= s_.size()) return Fail("unexpected end of text in an array");
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == ']') {
        ++pos_;
        return JsonValue::MakeArray(std::move(items));
      }
      return Fail("expected ',' or ']'");
    }
  }

  // Walks the JSON grammar by hand first, because from_chars alone would take forms JSON forbids,
  // such as "01" and "1.". Only the span that passed is then converted.
  std::optional<JsonValue> ParseNumber() {
    size_t start = pos_;
    if (s_[pos_] == '-') ++pos_;
    auto digits = [&] {
      size_t from = pos_;
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
      return pos_ - from;
    };
    size_t intStart = pos_;
    if (digits() == 0) return Fail("malformed number");
    // A leading zero must stand alone: "0", "-0" and "0.5" pass, "01" has two digits and fails.
    if (s_[intStart] == '0' && pos_ - intStart > 1) return Fail("malformed number");
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      if (digits() == 0) return Fail("malformed number");
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (digits() == 0) return Fail("malformed number");
    }
    double value = 0;
    auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + pos_, value);
    // 1e999 is refused here instead of becoming infinity, so parsed numbers are finite.
    if (ec == std::errc::result_out_of_range || !std::isfinite(value))
      return Fail("number out of range");
    if (ec != std::errc() || end != s_.data() + pos_) return Fail("malformed number");
    return JsonValue::MakeNumber(value);
  }

  // Each digit shifts the value by four bits: "00e9" goes 0, 0, 14, 233. It records no error
  // itself; the caller does, with a message that fits the escape.
  std::optional<uint32_t> Hex4() {
    if (pos_ + 4 > s_.size()) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = s_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= uint32_t(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= uint32_t(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= uint32_t(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return v;
  }

  // Starts on the opening quote and ends past the closing one, returning the text with its escapes
  // decoded. Other bytes from 0x20 up are copied unchanged.
  std::optional<std::string> ParseString() {
    ++pos_;  // '"'
    std::string out;
    while (true) {
      if (pos_ >= s_.size()) {
        Fail("unterminated string");
        return std::nullopt;
      }
      char c = s_[pos_++];
      if (c == '"') return out;
      // Where char is signed, bytes above 0x7F are negative and would pass for control characters
      // without the cast.
      if (static_cast<unsigned char>(c) < 0x20) {
        // Steps back so the reported column is that of the character itself.
        --pos_;
        Fail("control character in a string");
        return std::nullopt;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= s_.size()) {
        Fail("unterminated string");
        return std::nullopt;
      }
      char e = s_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          auto cp = Hex4();
          if (!cp) {
            Fail("bad \\u escape");
            return std::nullopt;
          }
          if (*cp >= 0xD800 && *cp <= 0xDBFF) {
            // A high surrogate must be followed by its low half.
            if (!Literal("\\u")) {
              Fail("lone surrogate in \\u escape");
              return std::nullopt;
            }
            // Each half carries ten bits, added to 0x10000: D83D and DE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600.
            auto low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) {
              Fail("lone surrogate in \\u escape");
              return std::nullopt;
            }
            *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          } else if (*cp >= 0xDC00 && *cp <= 0xDFFF) {
            // A low half that comes first has no high half to join.
            Fail("lone surrogate in \\u escape");
            return std::nullopt;
          }
          utf8::Append(out, char32_t(*cp));
          break;
        }
        default:
          --pos_;
          Fail("bad escape in a string");
          return std::nullopt;
      }
    }
  }

  // Only a view: the text must outlive the parser, while parsed strings are built as copies.
  std::string_view s_;
  size_t pos_ = 0;
  JsonError error_;
};

}  // namespace

namespace Json {
std::optional<JsonValue> Parse(std::string_view text, JsonError* error) {
  // A leading byte-order mark is tolerated.
  text = utf8::SkipByteOrderMark(text);
  // The mark is already gone, so it does not shift the reported column.
  return Parser(text).Document(error);
}
}  // namespace Json

}  // namespace pb
