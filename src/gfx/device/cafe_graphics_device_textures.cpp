// Textures, cube textures, render targets and surfaces the device creates: sizes, image placement
// (device allocator or MEM1, MEM1 freed only in the foreground), per-level surfaces, Hi-Z, the
// plane element over a surface, and their deletion.
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gfx/device/cafe_foreground.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_cube_texture.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/gx2/gx2_surface_layout.h"

namespace ovra {

namespace cafe_graphics_device_textures {

// Alignment of each record block. The object is constructed at the very start of its block, so the
// object's address is also the address the deletions hand to Free.
constexpr uint32_t kRecordAlign = 64;

// The smallest multiple of step not below value, for any step but zero, not just powers of two:
// value 100 with step 64 gives 163 / 64 = 2, times 64 = 128. A value that is already a multiple
// stays as it is.
constexpr uint64_t ullRoundUp(uint64_t value, uint64_t step) { return (value + step - 1) / step * step; }

// The depth formats whose render targets get a second image to sample from. CreateTextureInternal
// allocates that image and flags the texture; with the other depth formats the depth buffer itself
// is sampled.
bool bSeparateDepthImage(OVRA_PIXEL_FORMAT format)
{
    return format == OVRA_PIXEL_FORMAT_LINEAR_D24S8 || format == OVRA_PIXEL_FORMAT_D24S8;
}

// The surface use of an image: textures sample; render targets are also colour or depth buffers
// (the whole mip chain is sized, as every level is a target).
uint32_t uiSurfaceUse(OVRA_PIXEL_FORMAT format, bool renderTarget)
{
    // Tested before the format, so a depth format that is only sampled counts as a plain texture.
    if (!renderTarget) {
        return GX2_SURFACE_USE_TEXTURE;
    }
    return bPixelFormatDepth(format) ? GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER : GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER;
}

// An image of size bytes where allocation asks (MEM1 when it is ready, else the device allocator);
// *placed says where it went. Null when there is no room.
void* pAllocImage(CCafeGraphicsDevice* device, uint32_t size, uint32_t alignment, OVRA_CAFE_GD_ALLOC_TYPE allocation,
                  OVRA_CAFE_GD_ALLOC_TYPE* placed)
{
    // A request for MEM1 falls through to the device allocator when MEM1 is not ready, so callers
    // must free by *placed and not by what they asked for.
    if (allocation == OVRA_CAFE_GD_ALLOC_MEM1 && device->IsMem1Ready()) {
        *placed = OVRA_CAFE_GD_ALLOC_MEM1;
        // There is no second try in the device allocator when MEM1 is ready but full: the caller
        // gets null, with *placed already saying MEM1.
        return device->pGetMem1Allocator()->Align(size, alignment, MakeAllocInfo(kAllocTagGraphics));
    }
    *placed = OVRA_CAFE_GD_ALLOC_DEVICE;
    return device->pGetDeviceAllocator()->Align(size, alignment, MakeAllocInfo(kAllocTagGraphics));
}

// Gives an image back to its heap. The GPU stand-in forgets it first: what the GPU drew there and
// has not yet written to memory must not reach the memory's next owner.
void GiveBack(IMemoryAllocator* allocator, void* image)
{
    // The size is asked from the allocator while the block is still allocated, so this has to come
    // before Free.
    plat::Gx2ForgetMemory(image, allocator->SizeOf(image));
    allocator->Free(image);
}

// Frees an image where it came from. MEM1 is the program's only in the foreground: in the background
// nothing is freed there, unless always says so (cube textures).
void FreeImage(CCafeGraphicsDevice* device, void* image, OVRA_CAFE_GD_ALLOC_TYPE placed, bool always = false)
{
    // Null is accepted so that the creators' failure paths can call this without knowing which of
    // their allocations failed.
    if (image == nullptr) {
        return;
    }
    if (placed == OVRA_CAFE_GD_ALLOC_MEM1) {
        // The creators pass always when they undo their own work; DeleteTexture, DeleteSurface and
        // ReleaseHiZ leave it false and so follow the foreground rule.
        if (always || IsForeground()) {
            GiveBack(device->pGetMem1Allocator(), image);
        }
        return;
    }
    GiveBack(device->pGetDeviceAllocator(), image);
}

// Whether p lies in the device's MEM1 region.
bool bInMem1(const CCafeGraphicsDevice* device, const void* p)
{
    // Used where no placement was stored, for cube images and Hi-Z memory. The range is half open:
    // with base 0x1000 and size 0x100, 0x10FF is inside and 0x1100 is not. A null base means there
    // is no region, and nothing is inside it.
    const auto* base = static_cast<const uint8_t*>(device->GetInitParams().pMem1);
    const auto* at = static_cast<const uint8_t*>(p);
    return base != nullptr && at >= base && at < base + device->GetInitParams().uiMem1Size;
}

// The address of a level's slice inside an image laid out as the element's texture, with its pitch
// in elements; false when the layout refuses.
bool bLevelAt(const GX2Surface& s, uint8_t* image, uint32_t level, uint32_t slice, uint8_t** at, uint32_t* pitch)
{
    // The layout is worked out again from the surface's own description at each call, so image
    // must be an allocation sized for that same description. On false, neither *at nor *pitch has
    // been written.
    plat::SGx2SurfaceLayout layout{};
    uint32_t offset = 0;
    if (!plat::bGx2CalcSurfaceLayout(s.dim, s.width, s.height, s.depth, s.mipLevels, s.format, s.aa, &layout) ||
        !plat::bGx2LevelSliceOffset(layout, level, slice, &offset)) {
        return false;
    }
    *at = image + (level == 0 ? 0 : layout.uiImageSize) + offset;
    *pitch = layout.auiPitch[level];
    return true;
}

// The record block of a texture: the object, then its level surfaces, then (render targets) their
// render-target data.
struct SRecordLayout {
    // Byte offsets from the start of the block; the object itself is at 0.
    uint64_t ullSurfaces;
    // Says where render-target data would begin; without a render target nothing is stored there
    // and ullTotal equals it.
    uint64_t ullRtData;
    uint64_t ullTotal;
};

// Each part starts at the alignment its type needs. If T took 196 bytes and three surfaces 100
// bytes each, all aligned to 8, the surfaces would start at 200, end at 500, and the render-target
// data would start at 504.
template <typename T>
SRecordLayout RecordLayout(uint32_t surfaces, bool renderTarget)
{
    SRecordLayout layout{};
    layout.ullSurfaces = ullRoundUp(sizeof(T), alignof(CCafeSurface));
    // The product is taken in 64 bits, as are all the offsets; callers narrow only the total,
    // which their limit of 15 levels keeps small.
    layout.ullRtData = ullRoundUp(layout.ullSurfaces + uint64_t{surfaces} * sizeof(CCafeSurface), alignof(S_CAFE_RT_DATA));
    layout.ullTotal = layout.ullRtData + (renderTarget ? uint64_t{surfaces} * sizeof(S_CAFE_RT_DATA) : 0);
    return layout;
}

// Builds surfaces level by level (slices per level each) over image; the render-target data rt, when
// given, initialises each as a render target. False when one cannot be built.
bool bBuildLevelSurfaces(const GX2Texture& texture, uint8_t* image, OVRA_CAFE_GD_ALLOC_TYPE placed,
                         OVRA_PIXEL_FORMAT format, uint32_t levels, uint32_t slices, CCafeSurface* surfaces,
                         S_CAFE_RT_DATA* rt, OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output, uint32_t* built)
{
    // Level by level, with all slices of a level before the next one. This order makes *built a
    // plain count of finished surfaces from the front of the array, which is what DestroySurfaces
    // takes.
    for (uint32_t level = 0; level < levels; ++level) {
        for (uint32_t slice = 0; slice < slices; ++slice) {
            uint8_t* at = nullptr;
            uint32_t pitch = 0;
            if (!bLevelAt(texture.surface, image, level, slice, &at, &pitch)) {
                return false;
            }
            // With the six faces of a cube, level 2 and face 3 give 2 * 6 + 3 = 15. The same index
            // picks the surface and its render-target data.
            const uint32_t index = level * slices + slice;
            // Each level halves the size but never goes below 1: an 8x2 texture at level 2 is 2
            // wide, and its height of 2 >> 2 = 0 becomes 1.
            const uint32_t width = texture.surface.width >> level != 0 ? texture.surface.width >> level : 1;
            const uint32_t height = texture.surface.height >> level != 0 ? texture.surface.height >> level : 1;
            // The level stored here is 0 or more, and DeleteSurface knows by it that the surface
            // belongs to a texture. The first surface's address and placement also tell
            // DeleteTexture which image to free.
            CCafeSurface* surface = new (&surfaces[index])
                CCafeSurface(at, placed, width, height, pitch, format, static_cast<int32_t>(level));
            surface->SetRefCount(1);
            *built = index + 1;
            // *built already counts this surface, so when its initialisation fails the caller
            // still destroys it along with the earlier ones.
            if (rt != nullptr && !surface->InitAsRenderTarget(multisample, output, &rt[index],
                                                              const_cast<GX2Texture*>(&texture))) {
                return false;
            }
        }
    }
    return true;
}

// Runs the destructors only; the storage belongs to the record block and goes with it, so this
// must come before the block is freed. A count of 0 touches nothing, which lets a null array
// through.
void DestroySurfaces(CCafeSurface* surfaces, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        surfaces[i].~CCafeSurface();
    }
}

}  // namespace cafe_graphics_device_textures

// A texture that is only sampled: one sample per pixel, linear output, image from the device
// allocator.
CCafeTexture* CCafeGraphicsDevice::CreateTexture(int32_t width, int32_t height, int32_t levels,
                                                 OVRA_PIXEL_FORMAT format, OVRA_GD_TEXTURE_USAGE usage)
{
    return CreateTextureInternal(width, height, levels, format, OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, usage,
                                 false, OVRA_CAFE_GD_ALLOC_DEVICE);
}

// Every level can be drawn to. The image may be asked for in MEM1, but ends up in the device
// allocator when MEM1 is not ready.
CCafeTexture* CCafeGraphicsDevice::CreateRenderTargetTexture(int32_t width, int32_t height, int32_t levels,
                                                             OVRA_PIXEL_FORMAT format, OVRA_GD_MULTISAMPLE multisample,
                                                             OVRA_GD_OUTPUT output, OVRA_CAFE_GD_ALLOC_TYPE allocation)
{
    return CreateTextureInternal(width, height, levels, format, multisample, output, OVRA_GD_TEXTURE_USAGE_DEFAULT, true,
                                 allocation);
}

// Makes one record block for the object, its level surfaces and their render-target data, plus one
// image for the whole mip chain, or two for a depth format with a separate sampled image. Returns
// the texture with a reference count of 1, or null with everything allocated here freed again.
CCafeTexture* CCafeGraphicsDevice::CreateTextureInternal(int32_t width, int32_t height, int32_t levels,
                                                         OVRA_PIXEL_FORMAT format, OVRA_GD_MULTISAMPLE multisample,
                                                         OVRA_GD_OUTPUT output, OVRA_GD_TEXTURE_USAGE /*usage*/,
                                                         bool renderTarget, OVRA_CAFE_GD_ALLOC_TYPE allocation)
{
    using namespace cafe_graphics_device_textures;
    // Values below 1 are refused before the casts to unsigned below, which would turn -1 into
    // 4294967295.
    if (m_pAllocator == nullptr || width < 1 || height < 1 || levels < 1 || levels > 15 ||
        (renderTarget && !CCafeSurface::IsRenderTargetFormat(format))) {
        return nullptr;
    }
    S_CAFE_RAW_SURFACE_SIZEDESC size{};
    if (!CCafeSurface::GetSurfaceSizeAndAlign(&size, static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1,
                                              levels, format, multisample, OVRA_TEXTURE_TYPE_2D,
                                              uiSurfaceUse(format, renderTarget)) ||
        size.size == 0) {
        return nullptr;
    }
    const auto levelCount = static_cast<uint32_t>(levels);
    // Plain textures get a surface per level too, but no render-target data.
    const SRecordLayout layout = RecordLayout<CCafeTexture>(levelCount, renderTarget);
    void* record = m_pAllocator->AlignZ(static_cast<uint32_t>(layout.ullTotal), kRecordAlign,
                                        MakeAllocInfo(kAllocTagGraphics));
    OVRA_CAFE_GD_ALLOC_TYPE placed = OVRA_CAFE_GD_ALLOC_DEVICE;
    // The record and the image are both requested before either is checked; the test below handles
    // all failures together.
    void* image = pAllocImage(this, size.size, size.alignment, allocation, &placed);
    // A depth format counts as depth here only for a render target; sampled textures get neither a
    // second image nor Hi-Z.
    const bool depth = renderTarget && bPixelFormatDepth(format);
    const bool separate = depth && bSeparateDepthImage(format);
    // Two roles from here on: image is what the level surfaces draw into, sampled is what the
    // texture element reads. They are the same memory unless the format needs a separate depth
    // image.
    void* sampled = image;
    // The second image is requested only once the other two allocations have succeeded. Its
    // failure is then the only way sampled can be null while image is not.
    if (separate && image != nullptr && record != nullptr) {
        sampled = m_pAllocator->Align(size.size, size.alignment, MakeAllocInfo(kAllocTagGraphics));
    }
    // No separate image needs freeing here: if it had been allocated, all three pointers would be
    // set and this branch would not be taken.
    if (record == nullptr || image == nullptr || sampled == nullptr) {
        FreeImage(this, image, placed, true);
        if (record != nullptr) {
            m_pAllocator->Free(record);
        }
        return nullptr;
    }
    // Built over sampled, while the level surfaces further down are built over image.
    auto* texture = new (record) CCafeTexture(sampled, static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                                              levels, format);
    auto* surfaces = reinterpret_cast<CCafeSurface*>(static_cast<uint8_t*>(record) + layout.ullSurfaces);
    auto* rt = renderTarget ? reinterpret_cast<S_CAFE_RT_DATA*>(static_cast<uint8_t*>(record) + layout.ullRtData)
                            : nullptr;
    texture->SetSurfaces(surfaces);
    // DeleteTexture reads this flag to decide whether the element's memory is a second image to
    // free.
    texture->SetSeparateDepthImage(separate);
    texture->SetRefCount(1);
    S_CAFE_TEXCTX_ELEM& element = texture->GetElem();
    uint32_t built = 0;
    // A constructor cannot return a failure, so its result is checked instead: the element must
    // point at the given image, and its own layout must fit in the bytes allocated. Otherwise
    // sampling could reach past the image.
    bool ok = element.texture.surface.image == sampled && element.totalSize <= size.size;
    if (ok) {
        if (depth && !separate) {
            // The depth buffer itself is sampled.
            texture->ChangeTextureUsageType(GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER);
        }
        element.SetColorSpace(output == OVRA_GD_OUTPUT_SRGB ? OVRA_GD_COLOR_SPACE_SRGB : OVRA_GD_COLOR_SPACE_LINEAR);
        // One slice per level, so a surface's index is its level.
        ok = bBuildLevelSurfaces(element.texture, static_cast<uint8_t*>(image), placed, format, levelCount, 1, surfaces,
                                 rt, multisample, output, &built);
    }
    // Undone from the inside out: surfaces, images, the object, and last the record, because the
    // surfaces and the object live inside it. If the check of the element failed, built is still 0
    // and no surface is destroyed.
    if (!ok) {
        DestroySurfaces(surfaces, built);
        texture->SetSurfaces(nullptr);
        if (separate) {
            m_pAllocator->Free(sampled);
        }
        FreeImage(this, image, placed, true);
        texture->~CCafeTexture();
        m_pAllocator->Free(record);
        return nullptr;
    }
    // Hi-Z goes with level 0 only. The result is not needed: when AllocHiZ finds no memory it
    // switches Hi-Z off, and the depth buffer works without it.
    if (depth) {
        AllocHiZ(&surfaces[0]);
    }
    return texture;
}

// Takes the texture apart while holding m_Lock, from unbinding its element to freeing its record.
// Everything needed for the frees is copied into locals before the surfaces that hold it are
// destroyed.
void CCafeGraphicsDevice::DeleteTexture(CCafeTexture* texture)
{
    using namespace cafe_graphics_device_textures;
    if (texture == nullptr) {
        return;
    }
    plat::MutexLock(&m_Lock);
    S_CAFE_TEXCTX_ELEM& element = texture->GetElem();
    // Unbound first, since the element lies inside the record and its image is about to be freed.
    UnbindTextureElement(&element);
    CCafeSurface* surfaces = texture->pGetSurfaces();
    // Must still be the level count given at creation, as it is the number of surfaces to destroy.
    const uint32_t levels = element.uiGetMipCount();
    void* image = element.memory;
    OVRA_CAFE_GD_ALLOC_TYPE placed = OVRA_CAFE_GD_ALLOC_DEVICE;
    // The first surface knows the drawn image and where it was placed. The element alone would not
    // do: with a separate depth image its memory is the sampled one, not the one in the surfaces.
    if (surfaces != nullptr) {
        image = surfaces[0].surface.memory;
        placed = surfaces[0].surface.allocation;
        // Before the surfaces are destroyed, because the Hi-Z pointer is reached through the first
        // surface's render-target data.
        if (bPixelFormatDepth(element.eGetFormat())) {
            ReleaseHiZ(&surfaces[0]);
        }
        DestroySurfaces(surfaces, levels);
    }
    FreeImage(this, image, placed);
    // The second image came from m_pAllocator whatever the placement of the first, so it goes back
    // there and does not pass through FreeImage.
    if (texture->isSeparateDepthImage()) {
        m_pAllocator->Free(element.memory);
    }
    // The object was constructed in place at the start of its block, so its destructor is called
    // by hand and the block is freed separately; delete would not match how it was made.
    texture->~CCafeTexture();
    m_pAllocator->Free(texture);
    plat::MutexUnlock(&m_Lock);
}

// A cube that is only sampled; it keeps no surfaces.
CCafeCubeTexture* CCafeGraphicsDevice::CreateCubeTexture(int32_t size, int32_t levels, OVRA_PIXEL_FORMAT format,
                                                         OVRA_GD_TEXTURE_USAGE usage)
{
    return CreateCubeTextureInternal(size, levels, format, OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, usage, false,
                                     OVRA_CAFE_GD_ALLOC_DEVICE);
}

// Follows the steps of CreateTextureInternal with six square faces per level. It makes no separate
// depth image and no Hi-Z, and builds surfaces for render targets only.
CCafeCubeTexture* CCafeGraphicsDevice::CreateCubeTextureInternal(int32_t size, int32_t levels, OVRA_PIXEL_FORMAT format,
                                                                 OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output,
                                                                 OVRA_GD_TEXTURE_USAGE /*usage*/, bool renderTarget,
                                                                 OVRA_CAFE_GD_ALLOC_TYPE allocation)
{
    using namespace cafe_graphics_device_textures;
    if (m_pAllocator == nullptr || size < 1 || levels < 1 || levels > 15 ||
        (renderTarget && !CCafeSurface::IsRenderTargetFormat(format))) {
        return nullptr;
    }
    S_CAFE_RAW_SURFACE_SIZEDESC sizeDesc{};
    const auto edge = static_cast<uint32_t>(size);
    // The faces are passed as the depth, so the size covers all six of them at every level.
    if (!CCafeSurface::GetSurfaceSizeAndAlign(&sizeDesc, edge, edge, OVRA_CUBEMAP_FACE_COUNT, levels, format,
                                              multisample, OVRA_TEXTURE_TYPE_CUBE, uiSurfaceUse(format, renderTarget)) ||
        sizeDesc.size == 0) {
        return nullptr;
    }
    // Render-target cubes keep a surface per face of every level.
    const uint32_t surfaceCount = renderTarget ? static_cast<uint32_t>(levels) * OVRA_CUBEMAP_FACE_COUNT : 0;
    // A render target with 4 levels gets 4 * 6 = 24 surfaces and as many render-target data; a
    // plain cube's block holds just the object.
    const SRecordLayout layout = RecordLayout<CCafeCubeTexture>(surfaceCount, renderTarget);
    void* record = m_pAllocator->AlignZ(static_cast<uint32_t>(layout.ullTotal), kRecordAlign,
                                        MakeAllocInfo(kAllocTagGraphics));
    OVRA_CAFE_GD_ALLOC_TYPE placed = OVRA_CAFE_GD_ALLOC_DEVICE;
    void* image = pAllocImage(this, sizeDesc.size, sizeDesc.alignment, allocation, &placed);
    if (record == nullptr || image == nullptr) {
        FreeImage(this, image, placed, true);
        if (record != nullptr) {
            m_pAllocator->Free(record);
        }
        return nullptr;
    }
    auto* cube = new (record) CCafeCubeTexture(image, edge, levels, format);
    cube->SetRefCount(1);
    S_CAFE_TEXCTX_ELEM& element = cube->GetElem();
    // The same check as for a flat texture: the element must use this image and fit inside it.
    bool ok = element.texture.surface.image == image && element.totalSize <= sizeDesc.size;
    uint32_t built = 0;
    // Stays null for a plain cube, and built stays 0, so the failure path below has no surfaces to
    // destroy.
    CCafeSurface* surfaces = nullptr;
    if (ok) {
        element.SetColorSpace(output == OVRA_GD_OUTPUT_SRGB ? OVRA_GD_COLOR_SPACE_SRGB : OVRA_GD_COLOR_SPACE_LINEAR);
        if (renderTarget) {
            surfaces = reinterpret_cast<CCafeSurface*>(static_cast<uint8_t*>(record) + layout.ullSurfaces);
            auto* rt = reinterpret_cast<S_CAFE_RT_DATA*>(static_cast<uint8_t*>(record) + layout.ullRtData);
            cube->SetSurfaces(surfaces);
            // Surfaces are ordered by level and then by face; DeleteCubeTexture relies only on
            // their total.
            ok = bBuildLevelSurfaces(element.texture, static_cast<uint8_t*>(image), placed, format,
                                     static_cast<uint32_t>(levels), OVRA_CUBEMAP_FACE_COUNT, surfaces, rt, multisample,
                                     output, &built);
        }
    }
    if (!ok) {
        DestroySurfaces(surfaces, built);
        FreeImage(this, image, placed, true);
        cube->~CCafeCubeTexture();
        m_pAllocator->Free(record);
        return nullptr;
    }
    // Where the image lies, for the deletion: a plain cube has no surface to remember it.
    element.memory = image;
    return cube;
}

// Holds m_Lock throughout, like DeleteTexture, but works out the image's placement from its
// address, since a plain cube has no surface that stores it.
void CCafeGraphicsDevice::DeleteCubeTexture(CCafeCubeTexture* cube)
{
    using namespace cafe_graphics_device_textures;
    if (cube == nullptr) {
        return;
    }
    plat::MutexLock(&m_Lock);
    S_CAFE_TEXCTX_ELEM& element = cube->GetElem();
    UnbindTextureElement(&element);
    // Only render-target cubes have surfaces; the count repeats the levels times faces used at
    // creation.
    if (cube->pGetSurfaces() != nullptr) {
        DestroySurfaces(cube->pGetSurfaces(), element.uiGetMipCount() * OVRA_CUBEMAP_FACE_COUNT);
    }
    // A cube's image is freed whatever the foreground.
    FreeImage(this, element.memory, bInMem1(this, element.memory) ? OVRA_CAFE_GD_ALLOC_MEM1 : OVRA_CAFE_GD_ALLOC_DEVICE,
              true);
    cube->~CCafeCubeTexture();
    m_pAllocator->Free(cube);
    plat::MutexUnlock(&m_Lock);
}

// Returns null whatever the arguments, so a caller has to be ready for no volume texture.
CCafeVolumeTexture* CCafeGraphicsDevice::CreateVolumeTexture(int32_t /*width*/, int32_t /*height*/, int32_t /*depth*/,
                                                             int32_t /*levels*/, OVRA_PIXEL_FORMAT /*format*/,
                                                             OVRA_GD_TEXTURE_USAGE /*usage*/)
{
    return nullptr;
}

void CCafeGraphicsDevice::DeleteVolumeTexture(CCafeVolumeTexture* /*volume*/) {}

// A render target that stands alone, with no texture to sample it through, and its image from the
// device allocator.
CCafeSurface* CCafeGraphicsDevice::CreateSurface(int32_t width, int32_t height, OVRA_PIXEL_FORMAT format,
                                                 OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output)
{
    return CreateSurfaceInternal(width, height, format, multisample, output, true, OVRA_CAFE_GD_ALLOC_DEVICE);
}

// Builds a surface with a level of -1, which owns its image and record. The record holds the
// surface and, for a render target, its render-target data.
CCafeSurface* CCafeGraphicsDevice::CreateSurfaceInternal(int32_t width, int32_t height, OVRA_PIXEL_FORMAT format,
                                                         OVRA_GD_MULTISAMPLE multisample, OVRA_GD_OUTPUT output,
                                                         bool renderTarget, OVRA_CAFE_GD_ALLOC_TYPE allocation)
{
    using namespace cafe_graphics_device_textures;
    if (m_pAllocator == nullptr || width < 1 || height < 1) {
        return nullptr;
    }
    const bool depth = bPixelFormatDepth(format);
    S_CAFE_RAW_SURFACE_SIZEDESC size{};
    // A single level, used as a colour or depth buffer only, without the texture use that a
    // texture's levels have.
    if (!CCafeSurface::GetSurfaceSizeAndAlign(&size, static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1, 1,
                                              format, multisample, OVRA_TEXTURE_TYPE_2D,
                                              depth ? GX2_SURFACE_USE_DEPTH_BUFFER : GX2_SURFACE_USE_COLOR_BUFFER) ||
        size.size == 0) {
        return nullptr;
    }
    const SRecordLayout layout = RecordLayout<CCafeSurface>(0, false);
    // RecordLayout has already rounded its total to this alignment, so the rounding changes
    // nothing and the render-target data starts right after the padded surface.
    const uint64_t rtAt = ullRoundUp(layout.ullTotal, alignof(S_CAFE_RT_DATA));
    const uint64_t total = rtAt + (renderTarget ? sizeof(S_CAFE_RT_DATA) : 0);
    void* record = m_pAllocator->AlignZ(static_cast<uint32_t>(total), kRecordAlign, MakeAllocInfo(kAllocTagGraphics));
    OVRA_CAFE_GD_ALLOC_TYPE placed = OVRA_CAFE_GD_ALLOC_DEVICE;
    void* image = pAllocImage(this, size.size, size.alignment, allocation, &placed);
    if (record == nullptr || image == nullptr) {
        FreeImage(this, image, placed, true);
        if (record != nullptr) {
            m_pAllocator->Free(record);
        }
        return nullptr;
    }
    // The pitch comes from the size calculation above. The level of -1 marks the surface as
    // standing alone, so DeleteSurface frees it instead of leaving it to a texture.
    auto* surface = new (record) CCafeSurface(image, placed, static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                                              size.pitch, format, -1);
    if (renderTarget) {
        auto* rt = reinterpret_cast<S_CAFE_RT_DATA*>(static_cast<uint8_t*>(record) + rtAt);
        // No Hi-Z exists yet at this point, so a failure has only the surface, its image and the
        // record to undo.
        if (!surface->InitAsRenderTarget(multisample, output, rt, nullptr)) {
            surface->~CCafeSurface();
            FreeImage(this, image, placed, true);
            m_pAllocator->Free(record);
            return nullptr;
        }
        // Has to follow InitAsRenderTarget: AllocHiZ works on the depth buffer in the
        // render-target data and gives up when the surface has none.
        if (depth) {
            AllocHiZ(surface);
        }
    }
    surface->SetRefCount(1);
    return surface;
}

void CCafeGraphicsDevice::DeleteSurface(CCafeSurface* surface)
{
    using namespace cafe_graphics_device_textures;
    if (surface == nullptr) {
        return;
    }
    // bBuildLevelSurfaces gives levels from 0 up, CreateSurfaceInternal gives -1.
    if (surface->surface.nGetLevel() >= 0) {
        // A level of a texture: the texture owns it; it only gets its reference back.
        surface->SetRefCount(1);
        return;
    }
    // Hi-Z first, while the render-target data behind the surface can still be reached.
    if (bPixelFormatDepth(static_cast<OVRA_PIXEL_FORMAT>(surface->surface.format))) {
        ReleaseHiZ(surface);
    }
    // Memory and placement are read from the surface, so the image is freed before the destructor
    // runs.
    FreeImage(this, surface->surface.memory, surface->surface.allocation);
    surface->~CCafeSurface();
    m_pAllocator->Free(surface);
}

// Gives a depth surface its Hi-Z memory and returns true only when Hi-Z ends up enabled. False is
// not fatal to the surface.
bool CCafeGraphicsDevice::AllocHiZ(CCafeSurface* surface)
{
    if (surface == nullptr || surface->surface.rtData == nullptr ||
        !bPixelFormatDepth(static_cast<OVRA_PIXEL_FORMAT>(surface->surface.format))) {
        return false;
    }
    GX2DepthBuffer& buffer = surface->surface.rtData->depthBuffer;
    uint32_t size = 0;
    uint32_t alignment = 0;
    // GX2 derives the size from the depth buffer, which must therefore be set up already.
    GX2CalcDepthBufferHiZInfo(&buffer, &size, &alignment);
    void* hiZ = nullptr;
    if (size != 0) {
        // MEM1 is preferred whenever it is ready, wherever the depth image itself lies. A full
        // MEM1 means no Hi-Z, not a try elsewhere.
        IMemoryAllocator* allocator =
            IsMem1Ready() ? static_cast<IMemoryAllocator*>(pGetMem1Allocator()) : m_pAllocator;
        hiZ = allocator->Align(size, alignment, MakeAllocInfo(kAllocTagGraphics));
    }
    // Reached both when GX2 asks for no bytes and when there is no room.
    if (hiZ == nullptr) {
        GX2InitDepthBufferHiZEnable(&buffer, 0);
        return false;
    }
    // The pointer and size are stored before Hi-Z is enabled; ReleaseHiZ later goes by the pointer
    // to tell whether there is anything to free.
    buffer.hiZPtr = hiZ;
    buffer.hiZSize = size;
    GX2InitDepthBufferHiZEnable(&buffer, 1);
    return true;
}

// Does nothing for a surface without render-target data or without Hi-Z. The pointer is cleared at
// the end, so a second call returns early.
void CCafeGraphicsDevice::ReleaseHiZ(CCafeSurface* surface)
{
    using namespace cafe_graphics_device_textures;
    if (surface == nullptr || surface->surface.rtData == nullptr) {
        return;
    }
    GX2DepthBuffer& buffer = surface->surface.rtData->depthBuffer;
    if (buffer.hiZPtr == nullptr) {
        return;
    }
    // Where Hi-Z was placed is not stored, so it is told from the address. The foreground rule
    // applies, as always is not passed.
    FreeImage(this, buffer.hiZPtr, bInMem1(this, buffer.hiZPtr) ? OVRA_CAFE_GD_ALLOC_MEM1 : OVRA_CAFE_GD_ALLOC_DEVICE);
    buffer.hiZPtr = nullptr;
    buffer.hiZSize = 0;
    GX2InitDepthBufferHiZEnable(&buffer, 0);
}

// Makes the element a one-level 2D view of the surface's own memory. Nothing is copied and the
// element does not own the memory, so the surface must outlive its use.
void CCafeGraphicsDevice::SetupPlaneTexElement(S_CAFE_TEXCTX_ELEM* element, CCafeSurface* surface)
{
    if (element == nullptr || surface == nullptr) {
        return;
    }
    const S_CAFE_SURFACE& s = surface->surface;
    element->Init(s.memory, OVRA_TEXTURE_TYPE_2D, s.width, s.height, 1, 1, static_cast<OVRA_PIXEL_FORMAT>(s.format),
                  nullptr);
    element->ResetOptions();
}

}  // namespace ovra
