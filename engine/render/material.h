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
  explicit Material(std::string shader) : shader_(std::move(shader)) {}

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  // Reading a parameter that was never set gives the kind's zero value
  // (white for colours) and is not an error: shaders default them likewise.
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  float GetFloat(std::string_view name) const;
  bool HasFloat(std::string_view name) const { return floats_.contains(name); }

  void SetVector(std::string_view name, Vector4 value) { vectors_[std::string(name)] = value; }
  Vector4 GetVector(std::string_view name) const;
  bool HasVector(std::string_view name) const { return vectors_.contains(name); }

  void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const { return colors_.contains(name); }

  // The main colour, "_Color".
  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

  static constexpr std::string_view kColor = "_Color";

 private:
  std::string shader_ = "Sprites/Default";
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace pb
