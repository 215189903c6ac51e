// The scene records the shader state manager reads: the four light kinds, a shader's light
// needs, fog, the camera, the scene environment, material colours and texture-stage operations.
#pragma once
#include <cstdint>

#include "gfx/math/cafe_math.h"

namespace ovra {

class CShadowMapper;

enum OVRA_SHLIB_LIGHT_TYPE : uint32_t {
    OVRA_SHLIB_LIGHT_NONE = 0,
    OVRA_SHLIB_LIGHT_PARALLEL = 1,
    OVRA_SHLIB_LIGHT_POINT = 2,
    OVRA_SHLIB_LIGHT_SPOT = 3,
    OVRA_SHLIB_LIGHT_HEMISPHERE = 4,
};
// Light kinds in the order of every per-kind array: parallel, point, spot, hemisphere.
constexpr uint32_t kShlibLightKinds = 4;

struct S_PARALLEL_LIGHT {
    S_FLOAT_VECTOR4 direction;
    S_FLOAT_VECTOR4 colour;
};
struct S_POINT_LIGHT {
    S_FLOAT_VECTOR4 position;
    S_FLOAT_VECTOR4 colour;
    S_FLOAT_VECTOR4 ambient;
    S_FLOAT_VECTOR4 attenuation;
};
struct S_SPOT_LIGHT {
    S_FLOAT_VECTOR4 position;
    S_FLOAT_VECTOR4 direction;
    S_FLOAT_VECTOR4 colour;
    S_FLOAT_VECTOR4 ambient;
    S_FLOAT_VECTOR4 attenuation;
    S_FLOAT_VECTOR4 cone;
};
struct S_HEMI_LIGHT {
    S_FLOAT_VECTOR4 direction;
    S_FLOAT_VECTOR4 colour;
    S_FLOAT_VECTOR4 ambient;
};
static_assert(sizeof(S_PARALLEL_LIGHT) == 32 && sizeof(S_POINT_LIGHT) == 64);
static_assert(sizeof(S_SPOT_LIGHT) == 96 && sizeof(S_HEMI_LIGHT) == 48);

// Lights a shader needs, per kind.
struct S_SHLIB_LIGHT_SETTING {
    uint32_t auiCount[kShlibLightKinds];
};

struct S_FOG {
    S_FLOAT_VECTOR4 colour;  // rgb; w goes on as Scat[0].w
    uint32_t uiEnabled;
    float fStart;
    float fEnd;
    float fAmbientScale;
    float afRayleigh[3];
    float fInScatteringScale;
    float afMie[3];
    float fAsymmetry;
};

// The camera terms the manager reads.
struct S_SHLIB_CAMERA {
    S_FLOAT_VECTOR4 eye;
    S_FLOAT_MATRIX44 mW2V;
    S_FLOAT_MATRIX44 mW2P;  // the view-projection
    float fNear;
    float fFar;
};

// The scene, owned by the caller.
struct S_SHLIB_SHADER_ENVIRONMENT {
    uint32_t auiLightCount[kShlibLightKinds];
    const S_PARALLEL_LIGHT* pParallel;
    const S_POINT_LIGHT* pPoint;
    const S_SPOT_LIGHT* pSpot;
    const S_HEMI_LIGHT* pHemi;
    S_FLOAT_VECTOR4 ambient;
    S_FOG fog;
    const S_SHLIB_CAMERA* pCamera;
    CShadowMapper* pShadowMapper;
};

struct S_SHLIB_MATERIAL_COLORS {
    S_FLOAT_VECTOR4 diffuse;
    S_FLOAT_VECTOR4 ambient;
    S_FLOAT_VECTOR4 specular;
    S_FLOAT_VECTOR4 emissive;
};

// Texture stages of a draw: the first blend-stage-count stages are blended by the texture blend
// setting; the stages from there to the total count are shader stages, which reach their samplers
// through the texture usage table. Stage 0's operations are not blended.
constexpr uint32_t kShlibMaxBlendStages = 8;
constexpr uint32_t kShlibMaxTextureStages = 16;
struct S_SHLIB_TEXTURE_STAGE {
    uint16_t usTexture = 0;   // index into the texture context
    uint16_t usTexCoord = 0;  // texture coordinate set
    uint16_t usUsage = 0;     // OVRA_SHLIB_TEXTURE_USAGE
    uint16_t usAlphaUsage = 0;
    uint16_t usColourOp = 0;
    uint16_t usAlphaOp = 0;
};
struct S_SHLIB_TEXTURE_STAGES {
    uint16_t usStageCount = 0;
    uint16_t usBlendStageCount = 0;
    int16_t sSpecularStage = -1;  // negative: none
    S_SHLIB_TEXTURE_STAGE aStage[kShlibMaxTextureStages]{};
};

}  // namespace ovra
