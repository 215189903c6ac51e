// The shader library's shared vocabulary: parameter types and their sizes, the read-only
// declaration lists parameters are declared in, and a program's per-parameter handle record.
#pragma once
#include <cassert>
#include <cstdint>

namespace ovra {

// The allocation tag of the shader library.
constexpr uint16_t kAllocTagShaderLib = 6;

enum OVRA_SHLIB_PARAM_TYPE : int16_t {
    OVRA_SHLIB_PARAM_NONE = 0,
    OVRA_SHLIB_PARAM_FLOAT = 1,
    OVRA_SHLIB_PARAM_FLOAT2 = 2,
    OVRA_SHLIB_PARAM_FLOAT3 = 3,
    OVRA_SHLIB_PARAM_FLOAT4 = 4,
    OVRA_SHLIB_PARAM_INT = 5,
    OVRA_SHLIB_PARAM_BOOL = 6,
    OVRA_SHLIB_PARAM_FLOAT4X4 = 7,
};

// Bytes of one element of a parameter type (a float4x4 fills four registers); 0 for others.
constexpr uint32_t uiShlibParamTypeSize(int32_t type)
{
    constexpr uint32_t kSizes[8] = {0, 4, 8, 12, 16, 4, 4, 64};
    return (type >= 0 && type < 8) ? kSizes[type] : 0;
}

// Declaration flags: which program stage reads the parameter.
constexpr uint8_t kShlibParamVertex = 0x01;
constexpr uint8_t kShlibParamPixel = 0x02;
// Carried by some declarations; read by no operation.
constexpr uint8_t kShlibParamMarked = 0x10;

// A table holds at most this many parameters: one bit each in its 64-bit masks.
constexpr uint32_t kShlibMaxParams = 64;

struct S_SHLIB_SHADER_PARAM_DECL {
    const char* pcName;
    uint8_t byFlags;
    uint8_t byType;           // OVRA_SHLIB_PARAM_TYPE
    uint16_t usArrayLength;   // 0 for a single value
};

// A list numbers its parameters from uiFirst; its parent chain holds the lower indices.
struct S_SHLIB_SHADER_PARAM_DECL_LIST {
    const S_SHLIB_SHADER_PARAM_DECL_LIST* pParent;
    uint32_t uiFirst;
    uint32_t uiCount;
    const S_SHLIB_SHADER_PARAM_DECL* pDecls;
};

// A register or handle that is not there.
constexpr uint32_t kShlibNoRegister = 0xFFFFFFFFu;

// One parameter's place in a program: its uniform (null when the program lacks it), its register
// (-1 without one) and the array length the program declares (0 without a handle).
struct S_SHLIB_HANDLE_RECORD {
    const void* pHandle;
    int32_t nRegister;
    uint16_t usArrayLength;
};

// A count or index a caller must keep within limit: beyond it a table would be read or written
// past its end. A debug build stops at the assertion; a release build goes on with limit.
inline uint32_t uiShlibClampToLimit(uint32_t value, uint32_t limit)
{
    assert(value <= limit && "shader library: a caller's count or index lies past its table");
    return value <= limit ? value : limit;
}

}  // namespace ovra
