// The device's render-state record: the whole pipeline state the engine asks for, its defaults,
// the dirty bits that say what the GPU has not seen yet, and the small records the viewport and
// scissor operations take.
#pragma once
#include <cstdint>

namespace ovra {

struct S_CAFE_TEXCTX_ELEM;
class CCafeHLVertexShader;
class CCafeHLPixelShader;
class CCafeVertexDeclaration;
class CCafeIndexStream;
class CCafeVertexStream;

// Compare functions of the depth, stencil and alpha tests.
enum OVRA_GD_CMP : int32_t {
    OVRA_GD_CMP_NEVER = 0,
    OVRA_GD_CMP_LESS = 1,
    OVRA_GD_CMP_EQUAL = 2,
    OVRA_GD_CMP_LESSEQUAL = 3,
    OVRA_GD_CMP_GREATER = 4,
    OVRA_GD_CMP_NOTEQUAL = 5,
    OVRA_GD_CMP_GREATEREQUAL = 6,
    OVRA_GD_CMP_ALWAYS = 7,
};

// Stencil operations; values above 5 are outside the platform table.
enum OVRA_GD_STENCIL_OP : int32_t {
    OVRA_GD_STENCIL_OP_KEEP = 0,
    OVRA_GD_STENCIL_OP_ZERO = 1,
    OVRA_GD_STENCIL_OP_REPLACE = 2,
    OVRA_GD_STENCIL_OP_INCR = 3,
    OVRA_GD_STENCIL_OP_DECR = 4,
    OVRA_GD_STENCIL_OP_INVERT = 5,
};

enum OVRA_GD_FILLMODE : int32_t {
    OVRA_GD_FILLMODE_POINT = 1,
    OVRA_GD_FILLMODE_WIREFRAME = 2,
    OVRA_GD_FILLMODE_SOLID = 3,
};

// 1 none; 2 back faces culled with counter-clockwise front; 3 back faces culled with clockwise front.
enum OVRA_GD_CULLMODE : int32_t {
    OVRA_GD_CULL_NONE = 1,
    OVRA_GD_CULL_CCW_FRONT = 2,
    OVRA_GD_CULL_CW_FRONT = 3,
};

enum OVRA_GD_ALPHA_BLENDOP : int32_t {
    OVRA_GD_BLENDOP_ADD = 0,
    OVRA_GD_BLENDOP_SUBTRACT = 1,
    OVRA_GD_BLENDOP_REVSUBTRACT = 2,
    OVRA_GD_BLENDOP_MIN = 3,
    OVRA_GD_BLENDOP_MAX = 4,
};

enum OVRA_GD_ALPHA_BLENDFUNC : int32_t {
    OVRA_GD_BLEND_ZERO = 0,
    OVRA_GD_BLEND_ONE = 1,
    OVRA_GD_BLEND_SRCCOLOR = 2,
    OVRA_GD_BLEND_INVSRCCOLOR = 3,
    OVRA_GD_BLEND_SRCALPHA = 4,
    OVRA_GD_BLEND_INVSRCALPHA = 5,
    OVRA_GD_BLEND_DESTCOLOR = 6,
    OVRA_GD_BLEND_INVDESTCOLOR = 7,
    OVRA_GD_BLEND_DESTALPHA = 8,
    OVRA_GD_BLEND_INVDESTALPHA = 9,
};

// The operations and factors of one blend, packed into the blend word from bit 0 up: colour
// operation (4 bits), alpha operation (4), colour source (6), alpha source (6), colour destination
// (6), alpha destination (6).
struct S_GD_BLEND {
    static constexpr uint32_t kColourOpShift = 0;
    static constexpr uint32_t kAlphaOpShift = 4;
    static constexpr uint32_t kColourSrcShift = 8;
    static constexpr uint32_t kAlphaSrcShift = 14;
    static constexpr uint32_t kColourDstShift = 20;
    static constexpr uint32_t kAlphaDstShift = 26;
    static constexpr uint32_t kOpMask = 0xF;
    static constexpr uint32_t kFuncMask = 0x3F;

    static constexpr uint32_t uiPack(uint32_t colourOp, uint32_t alphaOp, uint32_t colourSrc, uint32_t alphaSrc,
                                     uint32_t colourDst, uint32_t alphaDst)
    {
        return (colourOp & kOpMask) << kColourOpShift | (alphaOp & kOpMask) << kAlphaOpShift |
               (colourSrc & kFuncMask) << kColourSrcShift | (alphaSrc & kFuncMask) << kAlphaSrcShift |
               (colourDst & kFuncMask) << kColourDstShift | (alphaDst & kFuncMask) << kAlphaDstShift;
    }
    static constexpr int32_t nField(uint32_t word, uint32_t shift, uint32_t mask)
    {
        return static_cast<int32_t>(word >> shift & mask);
    }
};

// Ordinary alpha blending: add / add, source alpha / source alpha, inverse source alpha twice.
constexpr uint32_t kGdDefaultBlendWord =
    S_GD_BLEND::uiPack(OVRA_GD_BLENDOP_ADD, OVRA_GD_BLENDOP_ADD, OVRA_GD_BLEND_SRCALPHA, OVRA_GD_BLEND_SRCALPHA,
                       OVRA_GD_BLEND_INVSRCALPHA, OVRA_GD_BLEND_INVSRCALPHA);
static_assert(kGdDefaultBlendWord == 0x14510400u);

// The viewport operations' record: width, height, x, y, then the depth range.
struct S_GD_VIEWPORT {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nX;
    int32_t nY;
    float fMinZ;
    float fMaxZ;
};

// A rectangle by its edges: left, top, right, bottom (right and bottom exclusive).
struct S_INT_RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// Primitive types of the draws (the raw device maps them to the GPU's).
enum OVRA_GD_PRIMITIVE_TYPE : int32_t {
    OVRA_GD_PRIMITIVE_POINTLIST = 0,
    OVRA_GD_PRIMITIVE_LINELIST = 1,
    OVRA_GD_PRIMITIVE_LINESTRIP = 2,
    OVRA_GD_PRIMITIVE_TRIANGLELIST = 3,
    OVRA_GD_PRIMITIVE_TRIANGLESTRIP = 4,
    OVRA_GD_PRIMITIVE_TRIANGLEFAN = 5,
    OVRA_GD_PRIMITIVE_QUADLIST = 6,
    OVRA_GD_PRIMITIVE_QUADSTRIP = 7,
};

// The scissor rectangle: x, y, width, height.
struct S_INT_RECT2 {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// Dirty bits of the first word: what the next draw or clear must hand to the GPU.
enum : uint32_t {
    kGdDirtyPointSize = 0x1,
    kGdDirtyTargetMask = 0x2,
    kGdDirtyAlphaTest = 0x4,
    kGdDirtyBlend = 0x8,
    kGdDirtyPolygonOffset = 0x10,
    kGdDirtyPolygonControl = 0x20,
    kGdDirtyScissor = 0x40,
    kGdDirtyStencilMask = 0x80,
    kGdDirtyDepthStencil = 0x100,
    kGdDirtyViewport = 0x200,
    kGdDirtyRenderTarget = 0x400,
    kGdDirty2DVertexShader = 0x800,
    kGdDirty2DPixelShader = 0x1000,
    kGdDirtyFetchShader = 0x2000,
    kGdDirtyPixelShader = 0x4000,
    kGdDirtyVertexShader = 0x8000,
    kGdDirtyTextureShift = 16,   // one bit per texture slot 0-15
    kGdDirtyTextures = 0xFFFF0000u,
};
// Dirty bits of the second word.
constexpr uint32_t kGdDirty2ClipPlanes = 0x80000000u;
// After a reset every byte of both words is 1: point size, depth/stencil control, texture slots 0
// and 8 go to the GPU at the first draw.
constexpr uint32_t kGdDirtyAfterReset = 0x01010101u;

constexpr uint32_t kGdRenderTargets = 8;
constexpr uint32_t kGdTextureSlots = 16;
constexpr uint32_t kGdStreamSlots = 16;
constexpr uint32_t kGdClipPlanes = 6;

// One face's stencil settings.
struct S_GD_STENCIL_FACE {
    int32_t nCompare;    // OVRA_GD_CMP
    int32_t nReference;
    int32_t nReadMask;
    int32_t nFail;       // OVRA_GD_STENCIL_OP
    int32_t nDepthFail;
    int32_t nPass;
    int32_t nWriteMask;
};

struct S_GD_VERTEX_STREAM_BINDING {
    CCafeVertexStream* pStream;
    uint32_t uiStride;
    uint32_t uiOffset;
};

// The render-state record. Cleared, then given its defaults by ResetRenderStates.
struct S_GD_RENDER_STATE {
    CCafeIndexStream* pIndexStream;
    CCafeVertexDeclaration* pVertexDecl;
    CCafeHLVertexShader* pVertexShader;     // applied
    CCafeHLVertexShader* p2DVertexShader;   // requested by the 2-D batch
    CCafeHLPixelShader* pPixelShader;       // applied
    CCafeHLPixelShader* p2DPixelShader;     // requested by the 2-D batch
    int32_t nCullMode;                      // OVRA_GD_CULLMODE
    int32_t nFillMode;                      // OVRA_GD_FILLMODE
    uint32_t uiBlendWord;
    S_GD_STENCIL_FACE front;
    S_GD_STENCIL_FACE back;
    int32_t nAlphaCompare;                  // OVRA_GD_CMP
    int32_t nAlphaRef;                      // 0-255
    int32_t nDepthCompare;                  // OVRA_GD_CMP
    float fMinZ;
    float fMaxZ;
    bool bAlphaTest;
    bool bStencil;
    bool bTwoSidedStencil;
    bool bDepthTest;
    bool abBlend[kGdRenderTargets];
    bool abColourWrite[kGdRenderTargets];
    bool abAlphaWrite[kGdRenderTargets];
    bool bDepthWrite;
    bool bScissorTest;
    bool bPolygonOffset;
    uint32_t uiRestartIndex;
    int32_t n2DTexOp;                       // OVRA_GD_2D_TEXOP
    float fPolygonOffsetScale;
    float fPolygonOffsetBias;
    uint32_t uiClipPlaneEnable;             // four bits per plane, plane 0 in bits 31-28
    float aafClipPlane[kGdClipPlanes][4];
    float fPointSize;
    S_CAFE_TEXCTX_ELEM* apTexture[kGdTextureSlots];         // requested per slot
    S_CAFE_TEXCTX_ELEM* apAppliedTexture[kGdTextureSlots];  // bound per GPU unit
    S_GD_VERTEX_STREAM_BINDING aStream[kGdStreamSlots];
    const void* pFetchShader;                               // the fetch shader last bound

    // Every field cleared, then set to its default.
    void SetDefaults();
};

}  // namespace ovra
