// The built-in shaders: the compiled-shader files the build packed, by shader.
#include "gfx/device/cafe_builtin_shaders.h"

#include "gfx/device/packed_shader_file.h"

namespace ovra {

namespace cafe_builtin_shaders {

#include "gfx/device/builtin_shaders.inc"

// The manifest's name of each shader, in E_BUILTIN_SHADER order.
constexpr const char* kNames[E_BUILTIN_SHADER_COUNT] = {
    "vertex_2d", "pixel_2d_op0", "pixel_2d_op1", "pixel_2d_op2", "pixel_2d_op3", "pixel_2d_op4",
};

}  // namespace cafe_builtin_shaders

S_BUILTIN_SHADER_IMAGE GetBuiltinShaderImage(E_BUILTIN_SHADER shader)
{
    using namespace cafe_builtin_shaders;
    if (shader >= E_BUILTIN_SHADER_COUNT) {
        return {nullptr, 0};
    }
    const SPackedShaderFile* file = pFindPackedShaderFile(kPackedShaderFiles, kNames[shader]);
    return file != nullptr ? S_BUILTIN_SHADER_IMAGE{file->pData, file->uiSize} : S_BUILTIN_SHADER_IMAGE{nullptr, 0};
}

}  // namespace ovra
