// The game's shaders: the compiled-shader files the build packed, by shader.
#include "gfx/shaders/game_shader_images.h"

#include "gfx/device/packed_shader_file.h"

namespace game_shader_images {

using ovra::SPackedShaderFile;

#include "gfx/shaders/game_shaders.inc"

// The manifest's name of each shader, in E_GAME_SHADER_IMAGE order.
constexpr const char* kNames[E_GAME_SHADER_IMAGE_COUNT] = {
    "game_ps0_btl_view",  "game_ps1_depth_source", "game_ps2_stencil_pass", "game_ps3_z_value",
    "game_ps4_btl_halo",  "game_ps5_side_colour",  "movie_vertex",          "movie_pixel",
};

}  // namespace game_shader_images

S_GAME_SHADER_IMAGE GetGameShaderImage(E_GAME_SHADER_IMAGE shader)
{
    using namespace game_shader_images;
    if (shader >= E_GAME_SHADER_IMAGE_COUNT) {
        return {nullptr, 0};
    }
    const SPackedShaderFile* file = ovra::pFindPackedShaderFile(kPackedShaderFiles, kNames[shader]);
    return file != nullptr ? S_GAME_SHADER_IMAGE{file->pData, file->uiSize} : S_GAME_SHADER_IMAGE{nullptr, 0};
}
