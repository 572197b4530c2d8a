/*
 * Looks a parameter up in the map of its kind without inserting a missing one, so a read never
 * changes what HasFloat and its siblings report.
 */
#include "engine/render/material.h"

namespace pb {

float Material::GetFloat(std::string_view name) const {
  auto it = p_.floats.find(name);
  return it == p_.floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
  auto it = p_.vectors.find(name);
  return it == p_.vectors.end() ? Vector4{} : it->second;
}

Color Material::GetColor(std::string_view name) const {
  auto it = p_.colors.find(name);
  return it == p_.colors.end() ? Color::white() : it->second;
}

}  // namespace pb
