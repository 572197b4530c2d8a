/*
 * Builds, applies and inverts rotations and affine matrices. AngleAxis makes one rotation, Euler
 * chains three of them and eulerAngles reads the angles back; TRS turns position, rotation and
 * scale into a matrix. The quaternion code relies on unit length and does not renormalize.
 */
#include "engine/core/math.h"

namespace pb {

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = q v q^-1, expanded.
  Vector3 u{x, y, z};
  // For 90 degrees about z, v = (1, 0, 0) gives t = (0, 1.414, 0), and the sum below is (0, 1, 0).
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  // Half the angle, because q v q^-1 applies the quaternion twice.
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin gives NaN.
  sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // Near x = 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y takes the
  // whole turn.
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * -1.0f;
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  auto wrap360 = [](float rad) {
    float a = std::fmod(rad * Mathf::Rad2Deg, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which is outside the range.
    if (a >= 359.9999f) a = 0;
    return a;
  };
  return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Matrix4 Matrix4::TRS(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4 out;
  // Each column is a scaled axis after rotation, so scale acts first and translation last.
  Vector3 cx = r * Vector3{s.x, 0, 0};
  Vector3 cy = r * Vector3{0, s.y, 0};
  Vector3 cz = r * Vector3{0, 0, s.z};
  out.m[0][0] = cx.x, out.m[1][0] = cx.y, out.m[2][0] = cx.z;
  out.m[0][1] = cy.x, out.m[1][1] = cy.y, out.m[2][1] = cy.z;
  out.m[0][2] = cz.x, out.m[1][2] = cz.y, out.m[2][2] = cz.z;
  out.m[0][3] = t.x, out.m[1][3] = t.y, out.m[2][3] = t.z;
  return out;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The implied bottom row is 0 0 0 1, so only the last column picks up this matrix's
      // translation.
      float v = (j == 3) ? m[i][3] : 0.0f;
      for (int k = 0; k < 3; ++k) v += m[i][k] * o.m[k][j];
      r.m[i][j] = v;
    }
  }
  return r;
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4 Matrix4::inverse() const {
  const auto& a = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
              a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Matrix4 r;
  if (std::fabs(det) < 1e-12f) {
    // A zero scale collapses the space; keep only the translation back.
    r.m[0][3] = -a[0][3], r.m[1][3] = -a[1][3], r.m[2][3] = -a[2][3];
    return r;
  }
  float id = 1.0f / det;
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * id;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * id;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * id;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
  Vector3 t = translation();
  // Scale 2 with offset 10 inverts to 0.5 and -5, so 12 maps back to 1.
  for (int i = 0; i < 3; ++i) r.m[i][3] = -(r.m[i][0] * t.x + r.m[i][1] * t.y + r.m[i][2] * t.z);
  return r;
}

}  // namespace pb
