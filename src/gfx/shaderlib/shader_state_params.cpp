// The declarations of the shader state manager's built-in parameters: names, the stages that
// read them, types and array lengths.
#include "gfx/shaderlib/shader_state_params.h"

#include <iterator>

namespace ovra {

namespace shader_state_params {

// Declares the built-in parameters of six tables as constant data: each row gives a name, the
// stages that read it, a type and an array length. A parameter is found by its position, so the
// rows must stand in the order of the matching enum in shlib_param. The lists at the end join each
// array with its count for use elsewhere. The short constants here serve only to keep the rows
// readable.
constexpr uint8_t V = kShlibParamVertex;
constexpr uint8_t P = kShlibParamPixel;
constexpr uint8_t VP = kShlibParamVertex | kShlibParamPixel;
// Combined with the stage bits in the same byte, as for mW2P and vEye, so it must not overlap
// them.
constexpr uint8_t M = kShlibParamMarked;
constexpr uint8_t F1 = OVRA_SHLIB_PARAM_FLOAT;
constexpr uint8_t F4 = OVRA_SHLIB_PARAM_FLOAT4;
constexpr uint8_t I = OVRA_SHLIB_PARAM_INT;
constexpr uint8_t B = OVRA_SHLIB_PARAM_BOOL;
constexpr uint8_t X = OVRA_SHLIB_PARAM_FLOAT4X4;

// A length of 0 declares a single value and not an array. The 192 rows of mL2W are 64 matrices of
// three rows and must agree with kPaletteRows.
constexpr S_SHLIB_SHADER_PARAM_DECL kTransform[] = {
    {"mL2W", V, F4, 192}, {"mW2P", V | M, X, 0}, {"mW2S", VP, X, 4}, {"mP2S", VP, X, 4}};
constexpr S_SHLIB_SHADER_PARAM_DECL kMaterial[] = {{"cDiff", VP, F4, 0},    {"cAmb", VP, F4, 0},
                                                   {"cSpec", VP, F4, 0},    {"cEmis", VP, F4, 0},
                                                   {"vDiffSrc", VP, F4, 0}, {"vMatSrc", VP, F4, 0},
                                                   {"bSpec", VP, B, 0}};
// The array lengths repeat the kLit...Rows constants that CommitLights clamps to, so both must
// change together. They allow eight lights per kind: litDir has three kinds and 24 rows, litCol
// four kinds and 32.
constexpr S_SHLIB_SHADER_PARAM_DECL kLight[] = {
    {"ambLit", VP, F4, 0},  {"fog", VP, F4, 0},     {"cFog", VP, F4, 0},
    {"litDir", VP, F4, 24}, {"litPos", VP, F4, 16}, {"litCol", VP, F4, 32},
    {"litAmb", VP, F4, 24}, {"litAtt", VP, F4, 16}, {"litCos", VP, F4, 8}};
constexpr S_SHLIB_SHADER_PARAM_DECL kCamera[] = {{"vEye", VP | M, F4, 0}, {"vCamD", VP, F4, 0}};
// The longest table, and the easiest to get out of order: a row inserted here needs its enumerator
// at the same place in EOptional. The lengths of texBlend and Scat must match kTexBlendRows and
// kScatRows.
constexpr S_SHLIB_SHADER_PARAM_DECL kOptional[] = {
    {"mL2P", V, X, 0},       {"mL2WT", V, F4, 3},     {"bSkin", V, B, 2},       {"nBLoop", V, I, 0},
    {"wmask", V, F4, 0},     {"nStageNum", VP, F1, 0}, {"texIdx", VP, F4, 2},   {"texBlend", P, F4, 21},
    {"vSpMap", P, F4, 0},    {"vSAMap", P, F4, 0},    {"bSM", P, B, 3},         {"bMatIdx", V, F1, 0},
    {"bNN", V, B, 0},        {"vCtrl", V, F4, 1},     {"txTrs01", V, F4, 0},    {"txTrs23", V, F4, 0},
    {"txTrs45", V, F4, 0},   {"txTrs67", V, F4, 0},   {"vDithAlp", P, F4, 0},   {"nDirLit", VP, I, 0},
    {"nPtLit", VP, I, 0},    {"nSpotLit", VP, I, 0},  {"nHemiLit", VP, I, 0},   {"nSSLoop", P, I, 0},
    {"jitter", P, F4, 0},    {"Scat", VP, F4, 4},     {"sdplane", P, F4, 0},    {"scSM", P, F4, 0},
    {"scSM2", P, F4, 0},     {"vLPlane", P, F4, 12},  {"vTimer", 0, F4, 0},     {"vS2VZ", P, F4, 0},
    {"vSMDF", P, F4, 0},     {"vSMOf", P, F4, 4},     {"vCbW2S", V, F4, 2},     {"mWV", VP, F4, 3},
    {"vATest", P, F1, 0}};
// No stage reads these directly, hence the stage value 0; they track the source records. The
// lengths are eight lights times the elements per light, so SpotLit has 8 * 6 = 48, while MainLit
// has the 6 that a single spot light takes.
constexpr S_SHLIB_SHADER_PARAM_DECL kLightSource[] = {
    {"DirLit", 0, F4, 16}, {"PointLit", 0, F4, 32}, {"SpotLit", 0, F4, 48}, {"HemiLit", 0, F4, 24}, {"MainLit", 0, F4, 6}};

// These checks catch a row added or removed on one side only. Two swapped rows keep the count and
// would pass, so the order has to be checked by eye.
static_assert(std::size(kTransform) == shlib_param::kTransformCount);
static_assert(std::size(kMaterial) == shlib_param::kMaterialCount);
static_assert(std::size(kLight) == shlib_param::kLightCount);
static_assert(std::size(kCamera) == shlib_param::kCameraCount);
static_assert(std::size(kOptional) == shlib_param::kOptionalCount);
static_assert(std::size(kLightSource) == shlib_param::kLightSourceCount);

}  // namespace shader_state_params

namespace ssp = shader_state_params;

// The header declares these lists extern, which gives them external linkage although they are
// const. They point at the arrays above, which live as long as the program.
const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibTransformDecls = {nullptr, 0, shlib_param::kTransformCount, ssp::kTransform};
const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibMaterialDecls = {nullptr, 0, shlib_param::kMaterialCount, ssp::kMaterial};
const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibLightDecls = {nullptr, 0, shlib_param::kLightCount, ssp::kLight};
const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibCameraDecls = {nullptr, 0, shlib_param::kCameraCount, ssp::kCamera};
const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibOptionalDecls = {nullptr, 0, shlib_param::kOptionalCount, ssp::kOptional};
const S_SHLIB_SHADER_PARAM_DECL_LIST g_ShlibLightSourceDecls = {nullptr, 0, shlib_param::kLightSourceCount,
                                                                ssp::kLightSource};

}  // namespace ovra
