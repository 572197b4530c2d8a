/*
 * Undoes mirroring by folding a flip about the box centre into the text's matrix.
 */
#include "engine/render/readable_text.h"

namespace pb {

Matrix4 ReadableTextMatrix(const Matrix4& m, Vector2 c) {
  const bool xBack = m.MultiplyVector({1, 0, 0}).x < 0;
  const bool yBack = m.MultiplyVector({0, 1, 0}).y < 0;
  if (!xBack && !yBack) return m;
  const Vector3 centre(c.x, c.y, 0);
  const Matrix4 turn = Matrix4::TRS(centre, Quaternion::identity(),
                                    {xBack ? -1.0f : 1.0f, yBack ? -1.0f : 1.0f, 1}) *
                       Matrix4::TRS(-centre, Quaternion::identity(), {1, 1, 1});
  // On the right, the flip acts on local points first: with c.x = 10, x = 12 goes to 8.
  return m * turn;
}

}  // namespace pb
