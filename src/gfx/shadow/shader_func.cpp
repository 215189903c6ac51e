// Matrix helpers the receiving shaders' constants are built with.
#include "gfx/shadow/shader_func.h"

namespace ovra::ShaderFunc {

void TransformProjectionMatrixToTexCoordMatrix(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& projection, float,
                                               float)
{
    CCafeMath::MatrixScale(out, projection, {0.5f, -0.5f, 1.0f, 1.0f});
    CCafeMath::MatrixTranslate(out, out, {0.5f, 0.5f, 0.0f, 0.0f});
}

}  // namespace ovra::ShaderFunc
