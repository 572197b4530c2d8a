/*
 * Keeps two holes as named material parameters and works out from them whether a point falls in
 * one.
 */
#include "engine/render/hole_overlay.h"

namespace pb::HoleOverlay {
namespace {
bool InEllipse(Vector2 p, Vector4 center, float radius, Vector4 scale) {
  float hx = radius * std::fabs(scale.x), hy = radius * std::fabs(scale.y);
  // Comes before the divisions, so a hole without area contains no point instead of dividing by
  // zero.
  if (radius <= 0 || hx <= 0 || hy <= 0) return false;
  float dx = (p.x - center.x) / hx, dy = (p.y - center.y) / hy;
  // The rim itself is outside the hole. Radius 100 with scale.x 2: a point 150 to the right gives
  // 0.75 squared, 0.5625, and is inside.
  return dx * dx + dy * dy < 1.0f;
}
}  // namespace

Material Create(Color color) {
  Material m{std::string(kShader)};
  m.SetColor(kColor, color);
  m.SetVector(kCenter, {});
  m.SetFloat(kRadius, 0);
  m.SetVector(kScale, {1, 1, 1, 1});
  m.SetVector(kCenter2, {});
  m.SetFloat(kRadius2, 0);
  m.SetVector(kScale2, {1, 1, 1, 1});
  return m;
}

bool InHole(const Material& m, Vector2 p) {
  return InEllipse(p, m.GetVector(kCenter), m.GetFloat(kRadius), m.GetVector(kScale)) ||
         InEllipse(p, m.GetVector(kCenter2), m.GetFloat(kRadius2), m.GetVector(kScale2));
}

float AlphaAt(const Material& m, Vector2 p) { return InHole(m, p) ? 0.0f : m.GetColor(kColor).a; }

}  // namespace pb::HoleOverlay
