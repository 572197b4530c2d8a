#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pb {

// A parsed JSON document: enough for the small data files under the content
// root. Reads never throw: a missing member or a wrong type gives the fallback.
class JsonValue {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue, std::less<>>;

  JsonValue() = default;
  static JsonValue MakeBool(bool b);
  static JsonValue MakeNumber(double n);
  static JsonValue MakeString(std::string s);
  static JsonValue MakeArray(Array a);
  static JsonValue MakeObject(Object o);

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isBool() const { return type_ == Type::Bool; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }

  bool AsBool(bool fallback = false) const { return isBool() ? bool_ : fallback; }
  double AsNumber(double fallback = 0) const { return isNumber() ? number_ : fallback; }
  float AsFloat(float fallback = 0) const { return isNumber() ? float(number_) : fallback; }
  int AsInt(int fallback = 0) const;
  const std::string& AsString() const;  // empty unless a string
  std::string AsString(std::string_view fallback) const {
    return isString() ? string_ : std::string(fallback);
  }

  // Elements of an array (empty otherwise) and members of an object.
  const Array& items() const;
  const Object& members() const;
  size_t size() const;
  // A member by key; a null value when absent or not an object.
  const JsonValue& operator[](std::string_view key) const;
  // An element by index; a null value when out of range or not an array.
  const JsonValue& operator[](size_t index) const;
  bool Has(std::string_view key) const;

 private:
  Type type_ = Type::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::shared_ptr<const Array> array_;
  std::shared_ptr<const Object> object_;
};

struct JsonError {
  size_t line = 1;
  size_t column = 1;
  std::string message;
  std::string ToString() const;
};

namespace Json {
// Parses a whole document. On failure gives nothing and, when asked, where and why.
std::optional<JsonValue> Parse(std::string_view text, JsonError* error = nullptr);
}  // namespace Json

}  // namespace pb
