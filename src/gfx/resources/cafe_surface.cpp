// Surfaces: the pixel-format lookups, size and alignment per GPU use (textures' kept per shape),
// render-target initialisation, and mapping the image for the processor.
#include "gfx/resources/cafe_surface.h"

#include <cstring>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

namespace cafe_surface {

bool bAAMode(OVRA_GD_MULTISAMPLE multisample, uint32_t* aaMode)
{
    // A negative mode means the setting has no GPU equivalent. The output is written even then, so
    // callers must test the result before using it.
    const int32_t mode = CCafeRawGraphicsDevice::GetMultisampleMode(multisample);
    *aaMode = static_cast<uint32_t>(mode);
    return mode >= 0;
}

// A one-level 2-D surface description shared by colour and depth buffers (multisampled ones keep
// their samples in the multisample shape).
void DescribeTarget(GX2Surface* s, uint32_t width, uint32_t height, uint32_t rawFormat, uint32_t aaMode, uint32_t use)
{
    s->dim = aaMode == GX2_AA_MODE_1X ? GX2_SURFACE_DIM_2D : GX2_SURFACE_DIM_2D_MSAA;
    s->width = width;
    s->height = height;
    s->depth = 1;
    s->mipLevels = 1;
    s->format = rawFormat;
    s->aa = aaMode;
    s->use = use;
    s->tileMode = GX2_TILE_MODE_DEFAULT;
    s->swizzle = 0;
}

// A colour buffer of one slice; false when the GPU refuses it.
bool bFillColorBuffer(GX2ColorBuffer* buffer, uint32_t width, uint32_t height, uint32_t rawFormat, uint32_t aaMode)
{
    // Clearing first gives the fields that DescribeTarget leaves alone, such as the image pointer,
    // a known value. It also lets the final test work: a size or register still at zero means the
    // GPU library did not fill it.
    std::memset(buffer, 0, sizeof(*buffer));
    DescribeTarget(&buffer->surface, width, height, rawFormat, aaMode, GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER);
    buffer->viewMip = 0;
    buffer->viewFirstSlice = 0;
    buffer->viewNumSlices = 1;
    // The size calculation must come before the register set-up, which encodes the pitch and
    // tiling it works out.
    GX2CalcSurfaceSizeAndAlignment(&buffer->surface);
    GX2InitColorBufferRegs(buffer);
    return buffer->surface.imageSize != 0 && buffer->regs[0] != 0;
}

// A depth buffer of one slice without Hi-Z, cleared to depth 1 and stencil 0; the 24-bit depth
// with 8-bit stencil format is a depth buffer only, other depth formats can also be sampled.
bool bFillDepthBuffer(GX2DepthBuffer* buffer, uint32_t width, uint32_t height, uint32_t rawFormat, uint32_t aaMode)
{
    std::memset(buffer, 0, sizeof(*buffer));
    const uint32_t use = rawFormat == GX2_SURFACE_FORMAT_D_D24_S8_UNORM ? GX2_SURFACE_USE_DEPTH_BUFFER
                                                                         : GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER;
    DescribeTarget(&buffer->surface, width, height, rawFormat, aaMode, use);
    buffer->viewMip = 0;
    buffer->viewFirstSlice = 0;
    buffer->viewNumSlices = 1;
    buffer->hiZPtr = nullptr;
    buffer->hiZSize = 0;
    // InitAsRenderTarget copies these two clear values into every slot of the target's data.
    buffer->depthClear = 1.0f;
    buffer->stencilClear = 0;
    GX2CalcSurfaceSizeAndAlignment(&buffer->surface);
    GX2InitDepthBufferRegs(buffer);
    return buffer->surface.imageSize != 0 && buffer->regs[0] != 0;
}

void StoreSize(S_CAFE_RAW_SURFACE_SIZEDESC* out, const GX2Surface& s)
{
    // imageSize covers the base level and mipSize the smaller levels, so the sum is what one
    // allocation for the whole chain needs.
    out->size = s.imageSize + s.mipSize;
    out->alignment = s.alignment;
    out->pitch = s.pitch;
}

// A texture's shape, everything its layout depends on: size, depth, level count, format,
// multisample setting, type and use.
struct STextureShape {
    // Any new input that affects a texture's layout must be added here and at the place where the
    // shape is built; otherwise two different layouts would compare equal and share a kept size.
    uint32_t uiWidth = 0;
    uint32_t uiHeight = 0;
    uint32_t uiDepth = 0;
    int32_t nLevels = 0;
    OVRA_PIXEL_FORMAT eFormat = static_cast<OVRA_PIXEL_FORMAT>(0);
    OVRA_GD_MULTISAMPLE eMultisample = static_cast<OVRA_GD_MULTISAMPLE>(0);
    OVRA_TEXTURE_TYPE eType = static_cast<OVRA_TEXTURE_TYPE>(0);
    uint32_t uiUse = 0;

    bool operator==(const STextureShape&) const = default;
};

// The sizes of textures worked out on this thread, one per slot of a shape.
struct SLayoutMemo {
    // Tells an unused slot from a kept one, so a default shape of all zeros cannot match a slot
    // that was never filled.
    bool bKept = false;
    STextureShape Shape;
    S_CAFE_RAW_SURFACE_SIZEDESC Size = {};
};
constexpr uint32_t kLayoutMemoSlots = 256;
// One table per thread, so look-ups and updates need no lock; a size worked out on one thread is
// worked out again on another.
thread_local SLayoutMemo t_aLayoutMemo[kLayoutMemoSlots];

SLayoutMemo& rLayoutSlot(const STextureShape& shape)
{
    // The products are taken before the xors and wrap in 32 bits, which is harmless in a hash.
    // Collisions only cost a recalculation, because the caller compares the full shape.
    uint32_t key = shape.uiWidth * 0x9E3779B1u ^ shape.uiHeight * 0x85EBCA77u ^
                   static_cast<uint32_t>(shape.eFormat) * 0xC2B2AE3Du ^
                   static_cast<uint32_t>(shape.nLevels) * 0x27D4EB2Fu;
    key ^= shape.uiDepth * 0x165667B1u ^ static_cast<uint32_t>(shape.eType) * 0xD3A2646Cu ^
           (static_cast<uint32_t>(shape.eMultisample) << 8 | shape.uiUse) * 0xFD7046C5u;
    // The shift binds before the xor, so the upper half is folded into the lower. Without it the
    // remainder by 256 would keep just the low eight bits of the key and ignore the rest.
    return t_aLayoutMemo[(key ^ key >> 16) % kLayoutMemoSlots];
}

bool isTextureUse(uint32_t use)
{
    // These are the uses whose sizes are kept per shape; plain colour and depth buffers are
    // calculated on every call.
    return use == GX2_SURFACE_USE_TEXTURE || use == GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER ||
           use == GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER;
}

// Replaces one packed field and leaves the other bits as they were. With shift 8 and mask 3, a
// value of 2 clears bits 8 and 9 and sets bit 9; a value of 5 is cut to 1 so that it cannot spill
// into the next field.
void SetFlagBits(uint32_t* flags, uint32_t shift, uint32_t mask, uint32_t value)
{
    *flags = (*flags & ~(mask << shift)) | (value & mask) << shift;
}

}  // namespace cafe_surface

uint32_t CCafeSurface::GetRawSurfaceFormat(OVRA_PIXEL_FORMAT format) { return uiPixelFormatRawFormat(format); }

uint32_t CCafeSurface::GetBitsPerPixel(OVRA_PIXEL_FORMAT format) { return uiPixelFormatBits(format); }

uint32_t CCafeSurface::GetCompSel(OVRA_PIXEL_FORMAT format) { return uiPixelFormatCompSel(format); }

bool CCafeSurface::IsRenderTargetFormat(OVRA_PIXEL_FORMAT format) { return bPixelFormatRenderTarget(format); }

uint32_t CCafeSurface::GetExchangeSRGBLinearFormat(uint32_t rawFormat, bool toSRGB)
{
    return uiExchangeSRGBLinearFormat(rawFormat, toSRGB);
}

bool CCafeSurface::GetSurfaceSizeAndAlign(S_CAFE_RAW_SURFACE_SIZEDESC* out, uint32_t width, uint32_t height,
                                          uint32_t depth, int32_t mips, OVRA_PIXEL_FORMAT format,
                                          OVRA_GD_MULTISAMPLE multisample, OVRA_TEXTURE_TYPE type, uint32_t use)
{
    using namespace cafe_surface;
    // For a cube the depth counts its faces, so only 6 is accepted.
    if (out == nullptr || (type == OVRA_TEXTURE_TYPE_CUBE && depth != 6)) {
        return false;
    }
    // A texture's layout is worked out once per shape on each thread; while the GPU call log records,
    // every time (the log sees each layout's calls).
    const STextureShape shape = {width, height, depth, mips, format, multisample, type, use};
    // A null slot turns off both the look-up here and the store further down.
    SLayoutMemo* slot = isTextureUse(use) && !plat::bGx2LogRecording() ? &rLayoutSlot(shape) : nullptr;
    // A hit may skip the checks below because only successful results are ever stored. The shape
    // comparison is needed since different shapes can land in the same slot.
    if (slot != nullptr && slot->bKept && slot->Shape == shape) {
        *out = slot->Size;
        return true;
    }
    const uint32_t rawFormat = uiPixelFormatRawFormat(format);
    uint32_t aaMode = 0;
    if (rawFormat == GX2_SURFACE_FORMAT_INVALID || !bAAMode(multisample, &aaMode)) {
        return false;
    }
    switch (use) {
    case GX2_SURFACE_USE_TEXTURE:
    case GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER:
    case GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER: {
        // Tested while still signed: a level count of -1 would turn into 4294967295 in the cast
        // below.
        if (mips < 1) {
            return false;
        }
        GX2Texture texture;
        GX2InitTexture(&texture, width, height, depth, static_cast<uint32_t>(mips), rawFormat,
                       CCafeTexture::GetRawTextureType(type), GX2_TILE_MODE_DEFAULT);
        // GX2InitTexture has already laid the texture out with the default tiling. Changing the
        // tile mode makes its sizes, pitch and registers stale, so both are worked out again,
        // sizes first.
        if (!bPixelFormatTiled(format)) {
            texture.surface.tileMode = GX2_TILE_MODE_LINEAR_ALIGNED;
            GX2CalcSurfaceSizeAndAlignment(&texture.surface);
            GX2InitTextureRegs(&texture);
        }
        if (texture.surface.imageSize == 0) {
            return false;
        }
        StoreSize(out, texture.surface);
        // The whole slot is overwritten, so the latest shape displaces whichever one held it.
        // Failures return earlier and are never kept.
        if (slot != nullptr) {
            *slot = {true, shape, *out};
        }
        return true;
    }
    case GX2_SURFACE_USE_COLOR_BUFFER: {
        // A temporary buffer is filled just to learn its size; it has no image memory. Depth,
        // level count and type play no part for this use or for the depth buffer below.
        GX2ColorBuffer buffer;
        if (!bFillColorBuffer(&buffer, width, height, rawFormat, aaMode)) {
            return false;
        }
        StoreSize(out, buffer.surface);
        return true;
    }
    case GX2_SURFACE_USE_DEPTH_BUFFER: {
        GX2DepthBuffer buffer;
        if (!bFillDepthBuffer(&buffer, width, height, rawFormat, aaMode)) {
            return false;
        }
        StoreSize(out, buffer.surface);
        return true;
    }
    default:
        return true;
    }
}

CCafeSurface::CCafeSurface(void* memory, OVRA_CAFE_GD_ALLOC_TYPE allocation, uint32_t width, uint32_t height,
                           uint32_t pitch, OVRA_PIXEL_FORMAT format, int32_t level)
{
    surface.memory = memory;
    surface.width = static_cast<uint16_t>(width);
    surface.height = static_cast<uint16_t>(height);
    surface.pitch = static_cast<uint16_t>(pitch);
    // This holds the engine's pixel format, not the GPU's raw one; InitAsRenderTarget and
    // GetMemPtr convert it back and look up what they need.
    surface.format = static_cast<uint32_t>(format);
    cafe_surface::SetFlagBits(&surface.flags, S_CAFE_SURFACE::kLevelShift, 0xFFu, static_cast<uint32_t>(level));
    surface.allocation = allocation;
}

bool CCafeSurface::InitAsRenderTarget(OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output, S_CAFE_RT_DATA* rt,
                                      GX2Texture* texture)
{
    using namespace cafe_surface;
    if (rt == nullptr) {
        return false;
    }
    // The surface keeps this pointer and later reaches its image through it in GetMemPtr and
    // ReleaseMemPtr, so the data must outlive that use.
    surface.rtData = rt;
    SetFlagBits(&surface.flags, S_CAFE_SURFACE::kMultisampleShift, 0x3u, static_cast<uint32_t>(multisample));
    SetFlagBits(&surface.flags, S_CAFE_SURFACE::kOutputShift, 0x3u, static_cast<uint32_t>(output));
    const auto format = static_cast<OVRA_PIXEL_FORMAT>(surface.format);
    uint32_t rawFormat = uiPixelFormatRawFormat(format);
    if (rawFormat == GX2_SURFACE_FORMAT_INVALID) {
        return false;
    }
    if (output == OVRA_GD_OUTPUT_SRGB) {
        // Zero means the format has no sRGB counterpart. The target then stays in its linear
        // format, and the output flag is set back so that it agrees with the buffer actually
        // built.
        const uint32_t srgb = uiExchangeSRGBLinearFormat(rawFormat, true);
        if (srgb == 0) {
            SetFlagBits(&surface.flags, S_CAFE_SURFACE::kOutputShift, 0x3u, OVRA_GD_OUTPUT_LINEAR);
        } else {
            rawFormat = srgb;
        }
    }
    uint32_t aaMode = 0;
    if (!bAAMode(multisample, &aaMode)) {
        return false;
    }
    GX2Surface* gpuSurface = nullptr;
    // Depth and colour formats fill different members of the target data; from here on gpuSurface
    // hides which one was chosen.
    if (bPixelFormatDepth(format)) {
        if (!bFillDepthBuffer(&rt->depthBuffer, surface.width, surface.height, rawFormat, aaMode)) {
            return false;
        }
        gpuSurface = &rt->depthBuffer.surface;
        for (uint32_t i = 0; i < kCafeRTSlots; ++i) {
            rt->depthClear[i] = rt->depthBuffer.depthClear;
            rt->stencilClear[i] = rt->depthBuffer.stencilClear;
        }
    } else {
        if (!bFillColorBuffer(&rt->colorBuffer, surface.width, surface.height, rawFormat, aaMode)) {
            return false;
        }
        gpuSurface = &rt->colorBuffer.surface;
    }
    // This has to follow the fill, which zeroes the whole buffer, image pointer included.
    gpuSurface->image = surface.memory;
    surface.imageSize = gpuSurface->imageSize;
    // The pointer leads into the target data itself, so a plain copy of that data would still
    // refer to the original's buffer.
    rt->surface = gpuSurface;
    // Scissor and viewport of every slot start as the full surface.
    const S_CAFE_RT_RECT whole = {0, 0, surface.width, surface.height};
    for (uint32_t i = 0; i < kCafeRTSlots; ++i) {
        rt->scissor[i] = whole;
        rt->viewport[i] = whole;
    }
    // Set after the last failure return, so the mark appears only once the buffer, image and
    // rectangles are in place.
    surface.renderTarget = 1;
    rt->texture = texture;
    // The GPU's calculated pitch replaces the one given to the constructor. It can exceed the
    // width through alignment, and GetMemPtr derives the row bytes from it.
    surface.pitch = static_cast<uint16_t>(gpuSurface->pitch);
    return true;
}

uint32_t S_CAFE_SURFACE::GetMemPtr(void** out)
{
    if (out == nullptr) {
        return 0;
    }
    *out = nullptr;
    // Without an initialised target there is no image to map; the caller gets a null address and a
    // pitch of 0.
    if (rtData == nullptr || rtData->surface == nullptr) {
        return 0;
    }
    const auto eFormat = static_cast<OVRA_PIXEL_FORMAT>(format);
    if (bPixelFormatTiled(eFormat)) {
        if (aperture != 0) {
            return 0;  // one mapping at a time
        }
        // The aperture presents the tiled image to the processor as linear rows. Its nonzero
        // handle marks the mapping as open, so another call fails until ReleaseMemPtr has run.
        GX2AllocateTilingApertureEx(rtData->surface, 0, 0, 0, &aperture, out);
    } else {
        *out = rtData->surface->image;
    }
    // One test covers both paths: a failed aperture and a target without image memory each leave
    // the address null and give 0.
    return *out == nullptr ? 0 : uiPixelFormatRowBytes(eFormat, pitch);
}

void S_CAFE_SURFACE::ReleaseMemPtr()
{
    // An untiled image was handed out directly and has no aperture, so only the invalidation below
    // applies to it. Clearing the handle lets a tiled surface be mapped again.
    if (aperture != 0) {
        GX2FreeTilingAperture(aperture);
        aperture = 0;
    }
    if (rtData != nullptr && rtData->surface != nullptr) {
        GX2Invalidate(GX2_INVALIDATE_MODE_TEXTURE, rtData->surface->image, rtData->surface->imageSize);
    }
}


CCafeGraphicsDevice* CCafeSurface::GetGraphicsDevice() { return CCafeGraphicsDevice::GetGraphicsDevice(); }

void CCafeSurface::InterRelease() { GetGraphicsDevice()->DeleteSurface(this); }

}  // namespace ovra
