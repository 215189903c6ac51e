// Matrix helpers the receiving shaders' constants are built with.
#pragma once

#include "gfx/math/cafe_math.h"

namespace ovra::ShaderFunc {

// out = projection * S(0.5, -0.5, 1) * T(0.5, 0.5, 0): clip space to texture space, so that after
// the division by w, u = 0.5 * x / w + 0.5 and v = 0.5 - 0.5 * y / w. The two floats are not used.
void TransformProjectionMatrixToTexCoordMatrix(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& projection, float,
                                               float);

}  // namespace ovra::ShaderFunc
