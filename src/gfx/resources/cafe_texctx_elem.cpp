// Texture elements: initialisation over image memory, sampler options, lock and unlock with their
// deferred cache invalidations; loose-element allocation and the attribute-chain walk.
#include "gfx/resources/cafe_texctx_elem.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

namespace cafe_texctx_elem {

// Lays a GPU texture over memory the caller supplies and keeps its sampler in step with a packed
// options word. Init records the shape, computes the layout, then resets the options; the setters
// translate engine settings into GPU values and usually request a reload. Lock and Unlock bracket
// processor writes and share one updater, which holds the next cache invalidation: processor cache
// after Lock, texture cache after Unlock. The helpers at the end allocate loose elements and
// search the attribute chain.
constexpr uint32_t kFlagsShapeMask = (0xFu << S_CAFE_TEXCTX_ELEM::kTypeShift) |
                                     (0xFu << S_CAFE_TEXCTX_ELEM::kMipsShift) |
                                     (0xFFu << S_CAFE_TEXCTX_ELEM::kFormatShift);

// The sampler value of an engine setting through one of the raw device's tables; false for a
// setting without one, which then never reaches the sampler.
bool bGpuValue(int32_t (*table)(int32_t), uint32_t setting, uint32_t* out)
{
    // A negative table entry marks a setting without a GPU value. It still lands in out as a huge
    // unsigned number, so callers must test the result before using it.
    const int32_t value = table(static_cast<int32_t>(setting));
    *out = static_cast<uint32_t>(value);
    return value >= 0;
}
bool bClamp(uint32_t address, uint32_t* out)
{
    return bGpuValue(&CCafeRawGraphicsDevice::GetSamplerClampOption, address, out);
}
bool bFilter(uint32_t filter, uint32_t* out) { return bGpuValue(&CCafeRawGraphicsDevice::GetSamplerFilter, filter, out); }
bool bMipFilter(uint32_t filter, uint32_t* out)
{
    return bGpuValue(&CCafeRawGraphicsDevice::GetSamplerMipFilter, filter, out);
}
bool bAniso(uint32_t aniso, uint32_t* out)
{
    return bGpuValue(&CCafeRawGraphicsDevice::GetSamplerAnisoRatio, aniso, out);
}

}  // namespace cafe_texctx_elem

// Only the description is stored, so Lock returns null on such an element until Init has given it
// an image.
S_CAFE_TEXCTX_ELEM::S_CAFE_TEXCTX_ELEM(OVRA_TEXTURE_TYPE type, uint32_t width, uint32_t height, uint32_t depth,
                                       uint32_t pitch, int32_t mips, OVRA_PIXEL_FORMAT format,
                                       S_G1T_TEX_ATTR_HEADER* attributes)
{
    StoreShape(type, width, height, depth, mips, format, attributes);
    this->pitch = static_cast<uint16_t>(pitch);
}

void S_CAFE_TEXCTX_ELEM::StoreShape(OVRA_TEXTURE_TYPE type, uint32_t width, uint32_t height, uint32_t depth,
                                    int32_t mips, OVRA_PIXEL_FORMAT format, S_G1T_TEX_ATTR_HEADER* attributes)
{
    // Clears and refills bits 30..15 only, so the reload bit survives. Type 1, 5 mips and format
    // 0x3C give 0x08000000 + 0x02800000 + 0x001E0000 = 0x0A9E0000.
    flags = (flags & ~cafe_texctx_elem::kFlagsShapeMask) |
            (static_cast<uint32_t>(type) & 0xFu) << kTypeShift | (static_cast<uint32_t>(mips) & 0xFu) << kMipsShift |
            (static_cast<uint32_t>(format) & 0xFFu) << kFormatShift;
    this->width = static_cast<uint16_t>(width);
    this->height = static_cast<uint16_t>(height);
    this->depth = static_cast<uint16_t>(depth);
    this->attributes = attributes;
}

bool S_CAFE_TEXCTX_ELEM::Init(void* memory, OVRA_TEXTURE_TYPE type, uint32_t width, uint32_t height, uint32_t depth,
                              int32_t mips, OVRA_PIXEL_FORMAT format, S_G1T_TEX_ATTR_HEADER* attributes)
{
    // Sizes the 16-bit fields cannot hold, or a level count the flags cannot, are refused whole.
    if (width > 0xFFFFu || height > 0xFFFFu || depth > 0xFFFFu || mips < 1 || mips > 0xF) {
        return false;
    }
    // The shape is stored before the format is checked, so an element whose Init fails from here
    // on still reports the requested shape.
    StoreShape(type, width, height, depth, mips, format, attributes);
    this->memory = memory;
    const uint32_t rawFormat = uiPixelFormatRawFormat(format);
    if (rawFormat == GX2_SURFACE_FORMAT_INVALID) {
        return false;
    }
    GX2InitTexture(&texture, width, height, depth, static_cast<uint32_t>(mips), rawFormat,
                   CCafeTexture::GetRawTextureType(type), GX2_TILE_MODE_DEFAULT);
    texture.compSel = uiPixelFormatCompSel(format);
    if (!bPixelFormatTiled(format)) {
        // Linear formats are laid out so that the processor addresses them directly.
        texture.surface.tileMode = GX2_TILE_MODE_LINEAR_ALIGNED;
        // The sizes, pitch and alignment worked out by GX2InitTexture belong to the default tile
        // mode, so they are computed again for the linear one.
        GX2CalcSurfaceSizeAndAlignment(&texture.surface);
    }
    // The registers encode the surface's format, pitch and tile mode, so they are built only after
    // the tile mode is final.
    GX2InitTextureRegs(&texture);
    if (texture.surface.imageSize == 0 || texture.regs[0] == 0) {
        return false;  // the GPU cannot lay this shape out
    }
    // With an image of 0x10000 bytes, level 1 starts 0x10000 bytes into the block. A single-level
    // texture keeps a null mip pointer.
    texture.surface.image = memory;
    // The mip levels follow the image in the same block.
    texture.surface.mipmaps = mips > 1 ? static_cast<uint8_t*>(memory) + texture.surface.imageSize : nullptr;
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, memory, texture.surface.imageSize);
    // The pitch comes from the GPU layout, replacing whatever the constructor was given.
    pitch = static_cast<uint16_t>(texture.surface.pitch);
    alignment = texture.surface.alignment;
    totalSize = texture.surface.imageSize + texture.surface.mipSize;
    GX2InitSampler(&sampler, GX2_TEX_CLAMP_MODE_WRAP, GX2_TEX_XY_FILTER_MODE_POINT);
    // Must follow StoreShape and the texture setup: the reset reads the mip count from the flags
    // and the GPU format from the surface. It also replaces the wrap and point settings of the
    // line above.
    ResetOptions();
    SetNeedReload();
    return true;
}

void* S_CAFE_TEXCTX_ELEM::Lock(uint32_t level, uint32_t slice)
{
    if (texture.surface.image == nullptr || level >= uiGetMipCount()) {
        return nullptr;
    }
    void* address = nullptr;
    // Tiled texels are not in row order in memory, so the processor reaches them through an
    // aperture that presents them linearly. Linear images are addressed directly by a computed
    // offset.
    if (bPixelFormatTiled(eGetFormat())) {
        if (aperture != 0) {
            return nullptr;  // one aperture per element at a time
        }
        GX2AllocateTilingApertureEx(&texture.surface, level, slice, 0, &aperture, &address);
    } else {
        const GX2Surface& s = texture.surface;
        plat::SGx2SurfaceLayout layout;
        uint32_t offset = 0;
        if (plat::bGx2CalcSurfaceLayout(s.dim, s.width, s.height, s.depth, s.mipLevels, s.format, s.aa, &layout) &&
            plat::bGx2LevelSliceOffset(layout, level, slice, &offset)) {
            // Level 0 lives in the image and the other levels in the mip block, so the offset is
            // applied to a different base for each.
            void* base = level == 0 ? s.image : s.mipmaps;
            address = base == nullptr ? nullptr : static_cast<uint8_t*>(base) + offset;
        }
    }
    if (address == nullptr) {
        return nullptr;
    }
    // The processor's writes are flushed at Unlock: the level-0 size from this address, kept inside
    // the element's block.
    const auto* start = static_cast<const uint8_t*>(memory);
    const auto* at = static_cast<const uint8_t*>(address);
    // Caps the range at the block's end. With a 0x4000-byte image in a 0x5400-byte block, locking
    // level 1 at offset 0x4000 covers min(0x4000, 0x1400) = 0x1400 bytes. An aperture address
    // outside the block takes offset 0 and so the full image size.
    const uint32_t offset = at >= start && at < start + totalSize ? static_cast<uint32_t>(at - start) : 0;
    updater.SetInvalidateParam(GX2_INVALIDATE_MODE_CPU, address,
                               std::min(texture.surface.imageSize, totalSize - offset));
    return address;
}

void S_CAFE_TEXCTX_ELEM::Unlock()
{
    // Runs before the aperture is freed, because for a tiled format the pending range lies inside
    // that aperture.
    updater.InvalidateResource();
    if (aperture != 0) {
        GX2FreeTilingAperture(aperture);
        // Zero marks the aperture as free, which lets the next Lock of a tiled element proceed.
        aperture = 0;
    }
    // Replaces the range Lock recorded with the whole block, mips included, since any level may
    // have been written.
    updater.SetInvalidateParam(GX2_INVALIDATE_MODE_TEXTURE, texture.surface.image, totalSize);
}

void S_CAFE_TEXCTX_ELEM::SetOptionBits(uint32_t shift, uint32_t mask, uint32_t value)
{
    options = (options & ~(mask << shift)) | (value & mask) << shift;
}

void S_CAFE_TEXCTX_ELEM::SetNeedReload() { flags |= kNeedReloadBit; }

void S_CAFE_TEXCTX_ELEM::SetMinMipLevel(int32_t level)
{
    const int32_t clamped = std::clamp(level, 0, 15);
    // The GPU call sets minimum, maximum and bias together, so the stored bias is passed again to
    // keep it. Level -3 becomes 0 and level 20 becomes 15, the most the 4-bit option field holds.
    GX2InitSamplerLOD(&sampler, static_cast<float>(clamped), kMaxMipLevel, lodBias);
    SetOptionBits(kMinMipShift, 0xFu, static_cast<uint32_t>(clamped));
    SetNeedReload();
}

void S_CAFE_TEXCTX_ELEM::SetMipLodBias(float bias)
{
    // A bias that is not a number means no bias.
    const float clamped = std::isnan(bias) ? 0.0f : std::clamp(bias, kMinLodBias, kMaxLodBias);
    // Reads the minimum level back from the options so that changing the bias leaves it alone. A
    // bias of 40 becomes 31.999 and -40 becomes -32.
    GX2InitSamplerLOD(&sampler, static_cast<float>(uiGetMinMipLevel()), kMaxMipLevel, clamped);
    lodBias = clamped;
    SetNeedReload();
}

void S_CAFE_TEXCTX_ELEM::SetTexAddrMode(OVRA_GD_TEXADDRESS u, OVRA_GD_TEXADDRESS v, OVRA_GD_TEXADDRESS w)
{
    uint32_t gu = 0;
    uint32_t gv = 0;
    uint32_t gw = 0;
    using namespace cafe_texctx_elem;
    // All three modes are translated before anything changes, so one unsupported mode leaves both
    // the sampler and the options as they were.
    if (!bClamp(u, &gu) || !bClamp(v, &gv) || !bClamp(w, &gw)) {
        return;
    }
    GX2InitSamplerClamping(&sampler, gu, gv, gw);
    SetOptionBits(kAddrUShift, 0xFu, static_cast<uint32_t>(u));
    SetOptionBits(kAddrVShift, 0xFu, static_cast<uint32_t>(v));
    SetOptionBits(kAddrWShift, 0xFu, static_cast<uint32_t>(w));
    SetNeedReload();
}

void S_CAFE_TEXCTX_ELEM::SetTexAddrMode(OVRA_GD_TEXADDRESS u, OVRA_GD_TEXADDRESS v)
{
    // W keeps the mode held in the options word.
    SetTexAddrMode(u, v, eGetAddrW());
}

void S_CAFE_TEXCTX_ELEM::SetTexFilterMode(OVRA_GD_TEXFILTER magFilter, OVRA_GD_TEXFILTER minFilter,
                                          OVRA_GD_MIPFILTER mipFilter)
{
    uint32_t mag = 0;
    uint32_t min = 0;
    uint32_t mip = 0;
    uint32_t aniso = 0;
    using namespace cafe_texctx_elem;
    // Anisotropy is looked up as well because the XY filter call sets it along with the two
    // filters. If any lookup fails, nothing changes.
    if (!bFilter(magFilter, &mag) || !bFilter(minFilter, &min) || !bMipFilter(mipFilter, &mip) ||
        !bAniso(eGetAniso(), &aniso)) {
        return;
    }
    GX2InitSamplerXYFilter(&sampler, mag, min, aniso);
    GX2InitSamplerZMFilter(&sampler, GX2_TEX_Z_FILTER_MODE_NONE, mip);
    SetOptionBits(kMagFilterShift, 0xFu, static_cast<uint32_t>(magFilter));
    SetOptionBits(kMinFilterShift, 0xFu, static_cast<uint32_t>(minFilter));
    SetOptionBits(kMipFilterShift, 0x3u, static_cast<uint32_t>(mipFilter));
    SetNeedReload();
}

void S_CAFE_TEXCTX_ELEM::SetAnisoSampleNum(OVRA_GD_ANISOTROPIC anisoNum)
{
    uint32_t mag = 0;
    uint32_t min = 0;
    uint32_t aniso = 0;
    using namespace cafe_texctx_elem;
    // The stored filters are translated again for the same shared call, so the ratio changes
    // without disturbing them.
    if (!bAniso(anisoNum, &aniso) || !bFilter(eGetMagFilter(), &mag) || !bFilter(eGetMinFilter(), &min)) {
        return;
    }
    SetOptionBits(kAnisoShift, 0xFu, static_cast<uint32_t>(anisoNum));
    GX2InitSamplerXYFilter(&sampler, mag, min, aniso);
    SetNeedReload();
}

void S_CAFE_TEXCTX_ELEM::SetColorSpace(OVRA_GD_COLOR_SPACE colorSpace)
{
    const bool toSRGB = colorSpace == OVRA_GD_COLOR_SPACE_SRGB;
    // Zero means the format has no counterpart in the requested colour space; the options word
    // then keeps its previous colour space.
    const uint32_t other = uiExchangeSRGBLinearFormat(texture.surface.format, toSRGB);
    if (other == 0) {
        return;
    }
    texture.surface.format = other;
    SetOptionBits(kColorSpaceShift, 0x3u, static_cast<uint32_t>(colorSpace));
    // The registers hold the format too, so they are rebuilt to match the surface.
    GX2InitTextureRegs(&texture);
}

void S_CAFE_TEXCTX_ELEM::ResetOptions()
{
    // Both stored values are cleared first because the setters below read them back:
    // SetMinMipLevel passes on lodBias, and SetMipLodBias the minimum level.
    options = 0;
    lodBias = 0.0f;
    SetMinMipLevel(0);
    SetMipLodBias(0.0f);
    SetTexAddrMode(OVRA_GD_TEXADDRESS_CLAMP, OVRA_GD_TEXADDRESS_CLAMP, OVRA_GD_TEXADDRESS_CLAMP);
    // Mip filtering is turned on only when there is a second level to blend with.
    SetTexFilterMode(OVRA_GD_TEXFILTER_LINEAR, OVRA_GD_TEXFILTER_LINEAR,
                     uiGetMipCount() >= 2 ? OVRA_GD_MIPFILTER_LINEAR : OVRA_GD_MIPFILTER_NONE);
    SetAnisoSampleNum(OVRA_GD_ANISOTROPIC_1);
    SetColorSpace(OVRA_GD_COLOR_SPACE_LINEAR);
}

S_CAFE_TEXCTX_ELEM* CCafeTexHandleUtil::CreateTexHandle(CCafeGraphicsDevice* device)
{
    if (device == nullptr || device->pGetDeviceAllocator() == nullptr) {
        return nullptr;
    }
    void* block = device->pGetDeviceAllocator()->AllocZ(sizeof(S_CAFE_TEXCTX_ELEM), MakeAllocInfo(kAllocTagGraphics));
    // Constructs the element in place, so it has to be destroyed by ReleaseTexHandle rather than
    // by delete.
    return block == nullptr ? nullptr : new (block) S_CAFE_TEXCTX_ELEM();
}

void CCafeTexHandleUtil::ReleaseTexHandle(S_CAFE_TEXCTX_ELEM* element, CCafeGraphicsDevice* device)
{
    if (element == nullptr || device == nullptr || device->pGetDeviceAllocator() == nullptr) {
        return;
    }
    // Placement new needs this explicit destructor call before the block goes back to the
    // allocator. The image memory is not freed here.
    element->~S_CAFE_TEXCTX_ELEM();
    device->pGetDeviceAllocator()->Free(element);
}

bool CCafeTexHandleUtil::GetTexAttrData(const S_CAFE_TEXCTX_ELEM* element, CCafeGraphicsDevice* /*device*/,
                                        uint16_t id, const void** data, uint32_t* size)
{
    if (element == nullptr || data == nullptr || size == nullptr) {
        return false;
    }
    const auto* record = reinterpret_cast<const uint8_t*>(element->attributes);
    while (record != nullptr) {
        const auto* header = reinterpret_cast<const S_G1T_TEX_ATTR_HEADER*>(record);
        // The id is tested before the last flag, so the final record can match too. A match
        // without data words still succeeds, with size 0.
        if (header->uiGetId() == id) {
            *data = record + S_G1T_TEX_ATTR_HEADER::kBytes;
            *size = header->uiGetWordCount() * 4u;
            return true;
        }
        if (header->isLast()) {
            return false;
        }
        // A record with 3 data words takes 4 + 12 = 16 bytes, so the next header is 16 bytes on.
        // The last flag is what ends the walk.
        record += header->uiGetRecordBytes();
    }
    return false;
}

}  // namespace ovra
