// The host-side setting records a draw asks for, one per setting kind of a G1S file, and the readers
// that take a record of the file's setting tables (big-endian bytes) into that form.
#pragma once
#include <cstdint>

#include "core/lowlib/big_endian.h"
#include "gfx/shaderlib/shader_lib_scene.h"

namespace ovra {

// Scene: feature flags, lights per kind, main light, fog and shadow.
struct S_SHLIB_SCENE_SETTING {
    uint32_t uiFlags = 0;
    S_SHLIB_LIGHT_SETTING light{};
    uint32_t uiMainLightType = 0;  // OVRA_SHLIB_LIGHT_TYPE
    uint32_t uiFogType = 0;
    uint32_t uiFogFormula = 0;
    uint32_t uiShadowMode = 0;  // 0: no shadow; bit 2: with the jitter texture
    uint32_t uiShadowSetting0 = 0;
    uint32_t uiShadowSetting1 = 0;
};

struct S_SHLIB_INSTANCING_SETTING {
    uint32_t uiFlags = 0;
};

struct S_SHLIB_SKINNING_SETTING {
    uint32_t uiFlags = 0;
    uint32_t uiWeightNum = 0;
    uint32_t uiPaletteSize = 0;
    uint32_t uiPaletteLimit = 0;
};

struct S_SHLIB_MATERIAL_SETTING {
    uint32_t uiRelaxation = 0;  // bits 0-3, one per colour-source field
    uint32_t uiFlags = 0;       // four 4-bit colour-source fields
};

// Texture stages a blend record describes.
inline constexpr uint32_t kShlibTexBlendStages = 8;

struct S_SHLIB_TEXBLEND_STAGE {
    int16_t sColorOp = 0;
    int16_t sAlphaOp = 0;
};
struct S_SHLIB_TEXBLEND_SETTING {
    uint32_t uiFlags = 0;
    uint32_t uiStageNum = 0;
    S_SHLIB_TEXBLEND_STAGE aStage[kShlibTexBlendStages]{};
};

struct S_SHLIB_MRT_SETTING {
    int8_t acValue[3]{};
};

// Readers of one record of the file's tables (the record sizes of g1s_file_header.h).
inline S_SHLIB_SCENE_SETTING ReadSceneSetting(const uint8_t* record)
{
    S_SHLIB_SCENE_SETTING s{};
    s.uiFlags = uiReadBe32(record);
    for (uint32_t k = 0; k < kShlibLightKinds; ++k) {
        s.light.auiCount[k] = uiReadBe32(record + 4 + 4 * k);
    }
    s.uiMainLightType = uiReadBe32(record + 20);
    s.uiFogType = uiReadBe32(record + 24);
    s.uiFogFormula = uiReadBe32(record + 28);
    s.uiShadowMode = uiReadBe32(record + 32);
    s.uiShadowSetting0 = uiReadBe32(record + 36);
    s.uiShadowSetting1 = uiReadBe32(record + 40);
    return s;
}

inline S_SHLIB_INSTANCING_SETTING ReadInstancingSetting(const uint8_t* record) { return {uiReadBe32(record)}; }

inline S_SHLIB_SKINNING_SETTING ReadSkinningSetting(const uint8_t* record)
{
    return {uiReadBe32(record), uiReadBe32(record + 4), uiReadBe32(record + 8), uiReadBe32(record + 12)};
}

inline S_SHLIB_MATERIAL_SETTING ReadMaterialSetting(const uint8_t* record)
{
    return {uiReadBe32(record), uiReadBe32(record + 4)};
}

inline S_SHLIB_TEXBLEND_SETTING ReadTexBlendSetting(const uint8_t* record)
{
    S_SHLIB_TEXBLEND_SETTING s{};
    s.uiFlags = uiReadBe32(record);
    s.uiStageNum = uiReadBe32(record + 4);
    for (uint32_t i = 0; i < kShlibTexBlendStages; ++i) {
        s.aStage[i].sColorOp = static_cast<int16_t>(wReadBe16(record + 8 + 4 * i));
        s.aStage[i].sAlphaOp = static_cast<int16_t>(wReadBe16(record + 10 + 4 * i));
    }
    return s;
}

inline S_SHLIB_MRT_SETTING ReadMRTSetting(const uint8_t* record)
{
    return {{static_cast<int8_t>(record[0]), static_cast<int8_t>(record[1]), static_cast<int8_t>(record[2])}};
}

}  // namespace ovra
