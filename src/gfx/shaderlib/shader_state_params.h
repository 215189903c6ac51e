// The shader state manager's six built-in parameter tables: the positions of their parameters
// and the declaration lists they are built from.
#pragma once
#include <cstdint>

#include "gfx/shaderlib/shader_lib_types.h"

namespace ovra {

// State-table slots of the manager.
enum OVRA_SHLIB_STATE_TABLE_ID : uint32_t {
    OVRA_SHLIB_STATE_TABLE_TRANSFORM = 0,
    OVRA_SHLIB_STATE_TABLE_MATERIAL = 1,
    OVRA_SHLIB_STATE_TABLE_LIGHT = 2,
    OVRA_SHLIB_STATE_TABLE_CAMERA = 3,
    OVRA_SHLIB_STATE_TABLE_OPTIONAL = 4,
    OVRA_SHLIB_STATE_TABLE_LIGHT_SOURCE = 5,
    OVRA_SHLIB_STATE_TABLE_PARAMETER = 6,  // the current shader's parameter table
    OVRA_SHLIB_STATE_TABLE_USER0 = 7,      // 7 to 10: its four user tables
    OVRA_SHLIB_STATE_TABLE_COUNT = 11,
};
constexpr uint32_t kShlibUserTables = 4;

namespace shlib_param {

enum ETransform : uint32_t { mL2W, mW2P, mW2S, mP2S, kTransformCount };
enum EMaterial : uint32_t { cDiff, cAmb, cSpec, cEmis, vDiffSrc, vMatSrc, bSpec, kMaterialCount };
enum ELight : uint32_t { ambLit, fog, cFog, litDir, litPos, litCol, litAmb, litAtt, litCos, kLightCount };
enum ECamera : uint32_t { vEye, vCamD, kCameraCount };
enum EOptional : uint32_t {
    mL2P, mL2WT, bSkin, nBLoop, wmask, nStageNum, texIdx, texBlend, vSpMap, vSAMap, bSM, bMatIdx, bNN, vCtrl,
    txTrs01, txTrs23, txTrs45, txTrs67, vDithAlp, nDirLit, nPtLit, nSpotLit, nHemiLit, nSSLoop, jitter, Scat,
    sdplane, scSM, scSM2, vLPlane, vTimer, vS2VZ, vSMDF, vSMOf, vCbW2S, mWV, vATest, kOptionalCount
};
enum ELightSource : uint32_t { DirLit, PointLit, SpotLit, HemiLit, MainLit, kLightSourceCount };

// Array lengths the buffers and light arrays are sized by.
constexpr uint32_t kPaletteRows = 192;   // mL2W: 64 matrices of three rows
constexpr uint32_t kPaletteMatrices = 64;
constexpr uint32_t kShadowMatrices = 4;  // mW2S, mP2S
constexpr uint32_t kTexBlendRows = 21;
constexpr uint32_t kScatRows = 4;
constexpr uint32_t kLitDirRows = 24;
constexpr uint32_t kLitPosRows = 16;
constexpr uint32_t kLitColRows = 32;
constexpr uint32_t kLitAmbRows = 24;
constexpr uint32_t kLitAttRows = 16;
constexpr uint32_t kLitCosRows = 8;

}  // namespace shlib_param

extern const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibTransformDecls;
extern const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibMaterialDecls;
extern const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibLightDecls;
extern const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibCameraDecls;
extern const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibOptionalDecls;
extern const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibLightSourceDecls;

}  // namespace ovra
