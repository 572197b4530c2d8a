#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pb {

// Four floats, as a material's vector parameters hold them.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}  // NOLINT
  Vector3 xyz() const { return {x, y, z}; }
  Vector2 xy() const { return {x, y}; }
  bool operator==(const Vector4&) const = default;
};

// A shader's name and its named parameters. Each renderer owns its own
// instance, so setting a parameter never reaches another renderer.
class Material {
 public:
  Material() = default;
  explicit Material(std::string shader) { p_.shader = std::move(shader); }
  Material(const Material& other) : p_(other.p_) { FindMainColor(); }
  Material(Material&& other) noexcept : p_(std::move(other.p_)) {
    FindMainColor();
    other.FindMainColor();
  }
  Material& operator=(const Material& other) {
    p_ = other.p_;
    FindMainColor();
    return *this;
  }
  Material& operator=(Material&& other) noexcept {
    if (this == &other) return *this;
    p_ = std::move(other.p_);
    FindMainColor();
    other.FindMainColor();
    return *this;
  }

  const std::string& shader() const { return p_.shader; }
  void SetShader(std::string shader) { p_.shader = std::move(shader); }

  // Reading a parameter that was never set gives the kind's zero value
  // (white for colours) and is not an error: shaders default them likewise.
  void SetFloat(std::string_view name, float value) { Set(p_.floats, name, value); }
  float GetFloat(std::string_view name) const;
  bool HasFloat(std::string_view name) const { return p_.floats.contains(name); }

  void SetVector(std::string_view name, Vector4 value) { Set(p_.vectors, name, value); }
  Vector4 GetVector(std::string_view name) const;
  bool HasVector(std::string_view name) const { return p_.vectors.contains(name); }

  void SetColor(std::string_view name, Color value) {
    Color& slot = Set(p_.colors, name, value);
    if (!mainColor_ && name == kColor) mainColor_ = &slot;
  }
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const { return p_.colors.contains(name); }

  // The main colour, "_Color".
  Color color() const { return mainColor_ ? *mainColor_ : Color::white(); }
  void SetColor(Color value) {
    if (mainColor_) {
      *mainColor_ = value;
    } else {
      SetColor(kColor, value);
    }
  }

  const std::map<std::string, float, std::less<>>& floats() const { return p_.floats; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return p_.vectors; }
  const std::map<std::string, Color, std::less<>>& colors() const { return p_.colors; }

  static constexpr std::string_view kColor = "_Color";

 private:
  // Looks before it inserts: a parameter set on every frame (a fade's
  // colour) builds no key.
  template <class Map, class V>
  static V& Set(Map& map, std::string_view name, const V& value) {
    auto it = map.find(name);
    if (it == map.end()) return map.emplace(std::string(name), value).first->second;
    return it->second = value;
  }
  void FindMainColor() {
    auto it = p_.colors.find(kColor);
    mainColor_ = it == p_.colors.end() ? nullptr : &it->second;
  }

  // All but the main colour's place, which each copy finds in its own.
  struct Parameters {
    std::string shader = "Sprites/Default";
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, Color, std::less<>> colors;
  };
  Parameters p_;
  // The main colour's entry in the colours (entries are never taken out),
  // kept at hand: fades set it on every frame.
  Color* mainColor_ = nullptr;
};

}  // namespace pb
