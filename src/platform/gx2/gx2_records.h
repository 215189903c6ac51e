// The GPU stand-in's enumerations and records: surfaces, textures, samplers, colour and depth
// buffers, shaders and the context-state record, laid out for this stand-in (host-native fields).
// Enumeration values are those the engine's mapping tables produce; the stand-in refuses others.
#pragma once
#include <cstdint>

#include "platform/gx2/gx2_surface_layout.h"

// What a surface is used as (bits: texture 1, colour buffer 2, depth buffer 4).
enum GX2SurfaceUse : uint32_t {
    GX2_SURFACE_USE_TEXTURE = 1,
    GX2_SURFACE_USE_COLOR_BUFFER = 2,
    GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER = 3,
    GX2_SURFACE_USE_DEPTH_BUFFER = 4,
    GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER = 5,
    GX2_SURFACE_USE_ALL = 7,
};

// Tiling: the stand-in lays every mode out linearly; the value is kept for the caller.
enum GX2TileMode : uint32_t {
    GX2_TILE_MODE_DEFAULT = 0,
    GX2_TILE_MODE_LINEAR_ALIGNED = 1,
    GX2_TILE_MODE_LAST = 15,
};

enum GX2PrimitiveMode : uint32_t {
    GX2_PRIMITIVE_MODE_POINTS = 1,
    GX2_PRIMITIVE_MODE_LINES = 2,
    GX2_PRIMITIVE_MODE_LINE_STRIP = 3,
    GX2_PRIMITIVE_MODE_TRIANGLES = 4,
    GX2_PRIMITIVE_MODE_TRIANGLE_FAN = 5,
    GX2_PRIMITIVE_MODE_TRIANGLE_STRIP = 6,
    GX2_PRIMITIVE_MODE_QUADS = 19,
    GX2_PRIMITIVE_MODE_QUAD_STRIP = 20,
};

enum GX2IndexType : uint32_t {
    GX2_INDEX_TYPE_U16 = 0,
    GX2_INDEX_TYPE_U32 = 1,
};

// never, less, equal, less or equal, greater, not equal, greater or equal, always.
enum GX2CompareFunction : uint32_t {
    GX2_COMPARE_FUNCTION_NEVER = 0,
    GX2_COMPARE_FUNCTION_LESS = 1,
    GX2_COMPARE_FUNCTION_EQUAL = 2,
    GX2_COMPARE_FUNCTION_LEQUAL = 3,
    GX2_COMPARE_FUNCTION_GREATER = 4,
    GX2_COMPARE_FUNCTION_NOT_EQUAL = 5,
    GX2_COMPARE_FUNCTION_GEQUAL = 6,
    GX2_COMPARE_FUNCTION_ALWAYS = 7,
};

enum GX2StencilFunction : uint32_t {
    GX2_STENCIL_FUNCTION_KEEP = 0,
    GX2_STENCIL_FUNCTION_ZERO = 1,
    GX2_STENCIL_FUNCTION_REPLACE = 2,
    GX2_STENCIL_FUNCTION_INCR_CLAMP = 3,
    GX2_STENCIL_FUNCTION_DECR_CLAMP = 4,
    GX2_STENCIL_FUNCTION_INVERT = 5,
    GX2_STENCIL_FUNCTION_INCR_WRAP = 6,
    GX2_STENCIL_FUNCTION_DECR_WRAP = 7,
};

enum GX2PolygonMode : uint32_t {
    GX2_POLYGON_MODE_POINT = 0,
    GX2_POLYGON_MODE_LINE = 1,
    GX2_POLYGON_MODE_TRIANGLE = 2,
};

enum GX2BlendCombineMode : uint32_t {
    GX2_BLEND_COMBINE_MODE_ADD = 0,
    GX2_BLEND_COMBINE_MODE_SUB = 1,
    GX2_BLEND_COMBINE_MODE_MIN = 2,
    GX2_BLEND_COMBINE_MODE_MAX = 3,
    GX2_BLEND_COMBINE_MODE_REV_SUB = 4,
};

enum GX2BlendMode : uint32_t {
    GX2_BLEND_MODE_ZERO = 0,
    GX2_BLEND_MODE_ONE = 1,
    GX2_BLEND_MODE_SRC_COLOR = 2,
    GX2_BLEND_MODE_INV_SRC_COLOR = 3,
    GX2_BLEND_MODE_SRC_ALPHA = 4,
    GX2_BLEND_MODE_INV_SRC_ALPHA = 5,
    GX2_BLEND_MODE_DST_ALPHA = 6,
    GX2_BLEND_MODE_INV_DST_ALPHA = 7,
    GX2_BLEND_MODE_DST_COLOR = 8,
    GX2_BLEND_MODE_INV_DST_COLOR = 9,
    GX2_BLEND_MODE_SRC_ALPHA_SATURATE = 10,
    GX2_BLEND_MODE_LAST = GX2_BLEND_MODE_SRC_ALPHA_SATURATE,
};

enum GX2TexClampMode : uint32_t {
    GX2_TEX_CLAMP_MODE_WRAP = 0,
    GX2_TEX_CLAMP_MODE_MIRROR = 1,
    GX2_TEX_CLAMP_MODE_CLAMP = 2,
    GX2_TEX_CLAMP_MODE_MIRROR_ONCE = 3,
    GX2_TEX_CLAMP_MODE_CLAMP_HALF_BORDER = 4,
    GX2_TEX_CLAMP_MODE_MIRROR_ONCE_HALF_BORDER = 5,
    GX2_TEX_CLAMP_MODE_CLAMP_BORDER = 6,
    GX2_TEX_CLAMP_MODE_MIRROR_ONCE_BORDER = 7,
};

enum GX2TexXYFilterMode : uint32_t {
    GX2_TEX_XY_FILTER_MODE_POINT = 0,
    GX2_TEX_XY_FILTER_MODE_LINEAR = 1,
};

enum GX2TexMipFilterMode : uint32_t {
    GX2_TEX_MIP_FILTER_MODE_NONE = 0,
    GX2_TEX_MIP_FILTER_MODE_POINT = 1,
    GX2_TEX_MIP_FILTER_MODE_LINEAR = 2,
};

enum GX2TexZFilterMode : uint32_t {
    GX2_TEX_Z_FILTER_MODE_NONE = 0,
    GX2_TEX_Z_FILTER_MODE_POINT = 1,
    GX2_TEX_Z_FILTER_MODE_LINEAR = 2,
};

enum GX2TexAnisoRatio : uint32_t {
    GX2_TEX_ANISO_RATIO_1_TO_1 = 0,
    GX2_TEX_ANISO_RATIO_2_TO_1 = 1,
    GX2_TEX_ANISO_RATIO_4_TO_1 = 2,
    GX2_TEX_ANISO_RATIO_8_TO_1 = 3,
    GX2_TEX_ANISO_RATIO_16_TO_1 = 4,
};

// Cache kinds of GX2Invalidate (bits). An input cache (attribute, texture, uniform, shader) reads the
// range from memory again, each for its own kind of data only; the output kinds (colour, depth,
// stream-out) say that the GPU's writes must reach memory; CPU that the processor's cached writes
// to the range reach memory.
enum GX2InvalidateMode : uint32_t {
    GX2_INVALIDATE_MODE_ATTRIBUTE_BUFFER = 0x1,
    GX2_INVALIDATE_MODE_TEXTURE = 0x2,
    GX2_INVALIDATE_MODE_UNIFORM_BLOCK = 0x4,
    GX2_INVALIDATE_MODE_SHADER = 0x8,
    GX2_INVALIDATE_MODE_COLOR_BUFFER = 0x10,
    GX2_INVALIDATE_MODE_DEPTH_BUFFER = 0x20,
    GX2_INVALIDATE_MODE_CPU = 0x40,
    GX2_INVALIDATE_MODE_STREAM_OUT_BUFFER = 0x80,
    GX2_INVALIDATE_MODE_EXPORT_BUFFER = 0x100,
    GX2_INVALIDATE_MODE_ALL = 0x1FF,
};

// When a time stamp is written: at the top of the pipe, at the bottom, or once the pipe has drained
// and its writes are flushed. Execution is synchronous, so all three write at once.
enum GX2PipeEvent : uint32_t {
    GX2_PIPE_EVENT_TOP = 0,
    GX2_PIPE_EVENT_BOTTOM = 1,
    GX2_PIPE_EVENT_DRAINED_FLUSHED = 2,
};

// Which depth/stencil parts a clear touches (bits).
enum GX2ClearFlags : uint32_t {
    GX2_CLEAR_FLAGS_DEPTH = 1,
    GX2_CLEAR_FLAGS_STENCIL = 2,
    GX2_CLEAR_FLAGS_BOTH = 3,
};

// The colour targets a pipeline writes, and the texture and sampler units of a pixel shader.
constexpr uint32_t kGx2ColorTargets = 8;
constexpr uint32_t kGx2TextureUnits = 16;
constexpr uint32_t kGx2AttribBuffers = 16;
// Uniform registers of each shader stage: 256 four-component registers.
constexpr uint32_t kGx2UniformRegisterFloats = 256 * 4;
// Levels whose offsets a surface records.
constexpr uint32_t kGx2MaxMipOffsets = plat::kGx2MaxLevels;

// An image: shape, size, format, where its levels lie (from GX2CalcSurfaceSizeAndAlignment).
struct GX2Surface {
    uint32_t dim;
    uint32_t width;
    uint32_t height;
    uint32_t depth;
    uint32_t mipLevels;
    uint32_t format;
    uint32_t aa;
    uint32_t use;
    uint32_t imageSize;
    void* image;
    uint32_t mipSize;
    void* mipmaps;
    uint32_t tileMode;
    uint32_t swizzle;
    uint32_t alignment;
    uint32_t pitch;
    // Per level: its offset from the image (level 0) or from the mip block (the others).
    uint32_t mipLevelOffset[kGx2MaxMipOffsets];
};

// Which source channel feeds each output channel: one byte per channel R, G, B, A (from the top
// byte down), 0-3 the source's R, G, B, A, 4 the constant 0, 5 the constant 1.
enum GX2Component : uint32_t {
    GX2_COMPONENT_X_R = 0,
    GX2_COMPONENT_Y_G = 1,
    GX2_COMPONENT_Z_B = 2,
    GX2_COMPONENT_W_A = 3,
    GX2_COMPONENT_C_0 = 4,
    GX2_COMPONENT_C_1 = 5,
};
constexpr uint32_t GX2_COMP_SEL(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    return (r << 24) | (g << 16) | (b << 8) | a;
}
constexpr uint32_t GX2_COMP_SEL_RGBA = GX2_COMP_SEL(0, 1, 2, 3);

// A texture: its surface and the view of it a pixel shader samples. The register block holds the
// view as checked by GX2InitTextureRegs (1 once it is valid).
struct GX2Texture {
    GX2Surface surface;
    uint32_t viewFirstMip;
    uint32_t viewNumMips;
    uint32_t viewFirstSlice;
    uint32_t viewNumSlices;
    uint32_t compSel;
    uint32_t regs[5];
};

// A sampler: addressing, filtering and level of detail.
struct GX2Sampler {
    uint32_t clampX;
    uint32_t clampY;
    uint32_t clampZ;
    uint32_t borderType;
    uint32_t magFilter;
    uint32_t minFilter;
    uint32_t zFilter;
    uint32_t mipFilter;
    uint32_t maxAniso;
    float minLod;
    float maxLod;
    float lodBias;
};

// A colour buffer: its surface and the level and slices drawn into.
struct GX2ColorBuffer {
    GX2Surface surface;
    uint32_t viewMip;
    uint32_t viewFirstSlice;
    uint32_t viewNumSlices;
    void* aaBuffer;
    uint32_t aaSize;
    uint32_t regs[5];
};

// A depth buffer: its surface, the level and slices, the Hi-Z buffer and the clear values.
struct GX2DepthBuffer {
    GX2Surface surface;
    uint32_t viewMip;
    uint32_t viewFirstSlice;
    uint32_t viewNumSlices;
    void* hiZPtr;
    uint32_t hiZSize;
    float depthClear;
    uint32_t stencilClear;
    uint32_t hiZEnable;
    uint32_t regs[7];
};

// A shader program. The program bytes are the console's compiled form; the host source is what the
// gl backend compiles in its place (null: the gl backend draws nothing with it): GLSL ES 3.20
// without its version line. The backend supplies the version, flips the vertex stage's y (memory
// rows run top down) and sizes points from the point size, and for the pixel stage declares the
// output `gx2_Color0` and applies the alpha test to it (output alpha and reference compared as
// bytes). Uniform registers reach `uniform vec4 gx2_VS[256]` and `gx2_PS[256]` when the
// source declares them, texture unit n the sampler `gx2_Tex<n>`.
struct GX2VertexShader {
    uint32_t programSize;
    const void* program;
    const char* hostSource;
};
struct GX2PixelShader {
    uint32_t programSize;
    const void* program;
    const char* hostSource;
};
// Vertex attribute formats (the engine's declaration types map to these).
enum GX2AttribFormat : uint32_t {
    GX2_ATTRIB_FORMAT_UNORM_8_8_8_8 = 0xA,
    GX2_ATTRIB_FORMAT_FLOAT_32 = 0x806,
    GX2_ATTRIB_FORMAT_FLOAT_32_32 = 0x80D,
    GX2_ATTRIB_FORMAT_FLOAT_32_32_32 = 0x811,
    GX2_ATTRIB_FORMAT_FLOAT_32_32_32_32 = 0x813,
};

// One attribute a fetch shader reads: the shader's attribute location, the attribute buffer slot,
// the byte offset in a vertex and the format.
struct GX2AttribStream {
    uint32_t location;
    uint32_t buffer;
    uint32_t offset;
    uint32_t format;
};

// A fetch shader: the compiled program and the attributes it fetches (what the gl backend reads).
struct GX2FetchShader {
    uint32_t programSize;
    const void* program;
    uint32_t attribCount;
    const GX2AttribStream* attribs;
};

// One attribute buffer binding.
struct SGx2AttribBinding {
    const void* pBuffer;
    uint32_t uiSize;
    uint32_t uiStride;
};

// The blend of one colour target.
struct SGx2BlendControl {
    uint32_t uiColorSrc;
    uint32_t uiColorDst;
    uint32_t uiColorCombine;
    uint32_t uiSeparateAlpha;
    uint32_t uiAlphaSrc;
    uint32_t uiAlphaDst;
    uint32_t uiAlphaCombine;
};

// The whole pipeline state, as the stand-in keeps it: a context-state record holds one, and every
// state command executed writes into the context state current on the executing thread. The
// engine allocates 0xA100 bytes for a context state; this record fits in them.
struct GX2ContextState {
    uint32_t uiMagic;  // kGx2ContextStateMagic once set up
    uint32_t uiProfiling;
    const GX2ColorBuffer* apColorBuffer[kGx2ColorTargets];
    const GX2DepthBuffer* pDepthBuffer;
    float fClearDepth;
    uint32_t uiClearStencil;
    float afViewport[6];  // x, y, width, height, near, far
    uint32_t auiScissor[4];
    uint32_t auiTargetChannelMask[kGx2ColorTargets];
    // depth test, depth write, depth compare, stencil test, back stencil, front compare, pass,
    // depth-fail, fail, back compare, pass, depth-fail, fail
    uint32_t auiDepthStencil[13];
    // front read mask, write mask, reference, back read mask, write mask, reference
    uint32_t auiStencilMask[6];
    // front face clockwise, cull front, cull back, polygon modes on, front mode, back mode,
    // offset front, offset back, offset points and lines
    uint32_t auiPolygonControl[9];
    float afPolygonOffset[5];
    SGx2BlendControl aBlend[kGx2ColorTargets];
    uint32_t uiLogicOp;
    uint32_t uiBlendEnableMask;
    float afBlendConstant[4];
    uint32_t uiAlphaTest;
    uint32_t uiAlphaFunc;
    float fAlphaRef;
    float afPointSize[2];
    float afPointLimits[2];
    uint32_t auiRasterizerClip[3];
    const GX2VertexShader* pVertexShader;
    const GX2PixelShader* pPixelShader;
    const GX2FetchShader* pFetchShader;
    const GX2Texture* apPixelTexture[kGx2TextureUnits];
    const GX2Sampler* apPixelSampler[kGx2TextureUnits];
    SGx2AttribBinding aAttrib[kGx2AttribBuffers];
    float afVertexUniform[kGx2UniformRegisterFloats];
    float afPixelUniform[kGx2UniformRegisterFloats];
};

constexpr uint32_t kGx2ContextStateMagic = 0x47583243u;
constexpr uint32_t kGx2ContextStateBytes = 0xA100;
static_assert(sizeof(GX2ContextState) <= kGx2ContextStateBytes, "a context state fits the engine's block");
