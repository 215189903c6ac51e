// The game's pixel shaders as resources.
#include "content_builder/game_shader_resources.h"

#include "gfx/shader_manager.h"
#include "gfx/shaders/game_shader_images.h"

namespace content_builder {

std::vector<SContentResource> BuildGameShaderResources()
{
    std::vector<SContentResource> resources;
    for (int32_t id = 0; id < kPixelShaderCount; ++id) {
        // Image and resource id are paired by position alone: the images from
        // E_GAME_SHADER_PS0_BTL_VIEW on must be consecutive and in the order of
        // kaPixelShaderResourceId, or a shader would land under another's resource id.
        const S_GAME_SHADER_IMAGE image =
            GetGameShaderImage(static_cast<E_GAME_SHADER_IMAGE>(E_GAME_SHADER_PS0_BTL_VIEW + id));
        resources.push_back({static_cast<uint32_t>(kaPixelShaderResourceId[id]), Bytes(image.pData, image.pData + image.uiSize)});
    }
    return resources;
}

}  // namespace content_builder
