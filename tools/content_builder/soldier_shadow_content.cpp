// The sample's shadow pictures of the battle's soldier figures: one G1T of five soft dark ovals.
#include "content_builder/soldier_shadow_content.h"

#include <algorithm>
#include <cstdint>

#include "battle/field/unit_manager.h"
#include "content_builder/g1t_writer.h"

namespace content_builder {

namespace {

constexpr uint32_t kShadowLog2Width = 5;
constexpr uint32_t kShadowLog2Height = 4;

// An oval darkest in its middle and fading to nothing at its edge (bytes R, G, B, A).
SG1TTexture Oval()
{
    SG1TTexture texture;
    texture.uiLog2Width = kShadowLog2Width;
    texture.uiLog2Height = kShadowLog2Height;
    Bytes& level = texture.levels.emplace_back();
    const float half[2] = {static_cast<float>(1u << kShadowLog2Width) / 2.0f, static_cast<float>(1u << kShadowLog2Height) / 2.0f};
    for (uint32_t y = 0; y < (1u << kShadowLog2Height); ++y) {
        for (uint32_t x = 0; x < (1u << kShadowLog2Width); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half[0]) / half[0];
            const float dy = (static_cast<float>(y) + 0.5f - half[1]) / half[1];
            const float edge = std::clamp(1.0f - (dx * dx + dy * dy), 0.0f, 1.0f);
            level.insert(level.end(), {0x10, 0x10, 0x18, static_cast<uint8_t>(edge * 200.0f)});
        }
    }
    return texture;
}

}  // namespace

std::vector<SContentResource> BuildSoldierShadowResources()
{
    Bytes file;
    if (!bBuildG1T(std::vector<SG1TTexture>(CUnitManager::kShadowNum, Oval()), &file)) {
        return {};
    }
    return {SContentResource{CUnitManager::kShadowResource, file}};
}

}  // namespace content_builder
