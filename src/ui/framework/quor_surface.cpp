// Drawing surfaces: creation and layout of the image, giving objects back, locking, and the copies of
// pixel blocks into the image.
#include "ui/framework/quor_surface.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gfx/resources/cafe_surface.h"
#include "platform/gx2/gx2_records.h"
#include "platform/kernel/os_host_memory.h"

namespace quor_surface {

// Formats the CPU may not write, as a 128-bit set (bit n of word n / 32).
constexpr uint32_t kNoCpuAccess[4] = {
    (1u << 6) | (1u << 7) | (1u << 8) | (1u << 16) | (1u << 17) | (1u << 18),
    0,
    (1u << (71 - 64)) | (1u << (72 - 64)) | (1u << (80 - 64)) | (1u << (81 - 64)) | (1u << (82 - 64)) |
        (1u << (83 - 64)) | (0xFFFFFFFFu << (86 - 64)),
    (1u << (103 - 96)) - 1u,  // 96-102
};

constexpr ovra::OVRA_PIXEL_FORMAT kFormatRGBA8 = static_cast<ovra::OVRA_PIXEL_FORMAT>(9);

// The serial of the last surface made (surfaces are made on the loaders' threads too).
std::atomic<uint32_t> s_uiLastSerial{0};

}  // namespace quor_surface

bool CQuorSurface::bTextureSize(uint32_t width, uint32_t height, int32_t levels, ovra::OVRA_PIXEL_FORMAT format,
                                ovra::S_CAFE_RAW_SURFACE_SIZEDESC* size)
{
    return ovra::CCafeSurface::GetSurfaceSizeAndAlign(size, width, height, 1, levels, format,
                                                      ovra::OVRA_GD_MULTISAMPLE_NONE, ovra::OVRA_TEXTURE_TYPE_2D,
                                                      GX2_SURFACE_USE_TEXTURE);
}

bool CQuorSurface::isCpuAccessFormat(ovra::OVRA_PIXEL_FORMAT format)
{
    const auto index = static_cast<uint32_t>(format);
    if (index >= 128) {
        return true;
    }
    return (quor_surface::kNoCpuAccess[index / 32] >> (index % 32) & 1u) == 0;
}

CQuorSurface::CQuorSurface()
    : m_pAllocator(nullptr), m_isReturned(0), m_isArrayElement(0), m_uiDrawCount(0),
      m_uiSerial(quor_surface::s_uiLastSerial.fetch_add(1, std::memory_order_relaxed) + 1)
{
    ResetData();
}

// What Destroy would reset dies with the object: only what the surface holds is given back (a
// surface given back by Clear holds nothing by now).
CQuorSurface::~CQuorSurface()
{
    ForgetOwedDraw();
    if (m_pDeviceTexture != nullptr || m_pDeviceZTexture != nullptr) {
        ReleaseDeviceTexture();
    }
    plat::HostFree(m_pZImage);
    plat::HostFree(m_pImage);
}

void CQuorSurface::ResetData()
{
    ++m_uiPictureChanges;
    m_pImage = nullptr;
    m_pZImage = nullptr;
    m_pdwPixels = nullptr;
    m_pdwZPixels = nullptr;
    m_uiPitchBytes = 0;
    m_uiZPitchBytes = 0;
    m_uiImageBytes = 0;
    m_nWidth = 0;
    m_nHeight = 0;
    m_eFormat = static_cast<ovra::OVRA_PIXEL_FORMAT>(0);
    m_isRenderTarget = 0;
    m_wFlag = 0;
    m_uiUseCount = 0;
    // Made anew in place: an assignment would zero a temporary element and copy it over.
    std::destroy_at(&m_TexElem);
    std::construct_at(&m_TexElem);
    m_bDeviceStale = true;
    m_bPictureStale = false;
    m_bFillPending = false;
    m_bClearPending = false;
    m_pPendingPicture = nullptr;
    m_bPictureNotReadBack = false;
    m_bDrawWhenReached = false;
    ForgetOwedDraw();
    // An element of an array keeps the allocator its array goes back to.
    if (m_isArrayElement == 0) {
        m_pAllocator = nullptr;
    }
}

bool CQuorSurface::bLayOut(int32_t width, int32_t height, ovra::OVRA_PIXEL_FORMAT format)
{
    ovra::S_CAFE_RAW_SURFACE_SIZEDESC size = {};
    if (!bTextureSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1, format, &size) || size.size == 0 ||
        size.pitch == 0) {
        return false;
    }
    m_uiPitchBytes = ovra::uiPixelFormatRowBytes(format, size.pitch);
    m_uiImageBytes = size.size;
    return m_uiPitchBytes != 0;
}

bool CQuorSurface::bCreateImage(int32_t width, int32_t height, int32_t withZAlpha, ovra::IMemoryAllocator* allocator,
                                ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget)
{
    if (allocator != nullptr) {
        m_pAllocator = allocator;
    }
    // Both sides must be positive: an image without rows is refused as one without columns.
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide || format < 0 ||
        format >= ovra::OVRA_PIXEL_FORMAT_COUNT) {
        return false;
    }
    ovra::IMemoryAllocator* kept = m_pAllocator;
    Destroy();
    m_pAllocator = kept;
    if (!bLayOut(width, height, format)) {
        ResetData();
        m_pAllocator = kept;
        return false;
    }
    m_pImage = static_cast<uint8_t*>(plat::pHostAlloc(m_uiImageBytes));
    if (m_pImage == nullptr) {
        ResetData();
        m_pAllocator = kept;
        return false;
    }
    // Cleared when the picture is first reached: one that nobody draws or reads is never written.
    m_bClearPending = true;
    m_nWidth = width;
    m_nHeight = height;
    m_eFormat = format;
    m_isRenderTarget = renderTarget;
    if (withZAlpha == 0) {
        return true;
    }
    // The Z/alpha image has the main image's size in format 9.
    ovra::S_CAFE_RAW_SURFACE_SIZEDESC zSize = {};
    if (!bTextureSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1, quor_surface::kFormatRGBA8,
                      &zSize)) {
        return false;
    }
    m_pZImage = static_cast<uint8_t*>(plat::pHostAlloc(zSize.size));
    if (m_pZImage != nullptr) {
        std::memset(m_pZImage, 0, zSize.size);
    }
    m_uiZPitchBytes = ovra::uiPixelFormatRowBytes(quor_surface::kFormatRGBA8, zSize.pitch);
    return m_pZImage != nullptr;
}

bool CQuorSurface::bCreateCleared(int32_t width, int32_t height, int32_t withZAlpha, ovra::IMemoryAllocator* allocator,
                                  ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget)
{
    if (!bCreateImage(width, height, withZAlpha, allocator, format, renderTarget)) {
        return false;
    }
    // A new format-9 surface is transparent black; other formats stay as created.
    if (m_eFormat == quor_surface::kFormatRGBA8) {
        DrawFill(CREGION(0, 0, m_nWidth, m_nHeight), 0, static_cast<DRAW_TYPE>(0), 0);
    }
    return true;
}

bool CQuorSurface::bCreateEmptyImage(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator,
                                     ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget)
{
    return bCreateCleared(width, height, 0, allocator, format, renderTarget);
}

bool CQuorSurface::bCreateEmptyImageWithZAlphaBuffer(int32_t width, int32_t height,
                                                     ovra::IMemoryAllocator* allocator,
                                                     ovra::OVRA_PIXEL_FORMAT format, int32_t renderTarget)
{
    return bCreateCleared(width, height, 1, allocator, format, renderTarget);
}

CQuorSurface* CQuorSurface::pNewFromAllocator(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return nullptr;
    }
    void* block = allocator->Alloc(sizeof(CQuorSurface), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    CQuorSurface* surface = new (block) CQuorSurface();
    surface->SetAllocator(allocator);
    return surface;
}

void CQuorSurface::Destroy()
{
    ReleaseDeviceTexture();
    plat::HostFree(m_pZImage);
    plat::HostFree(m_pImage);
    ResetData();
}

void CQuorSurface::Clear()
{
    ovra::IMemoryAllocator* allocator = m_pAllocator;
    const bool returned = m_isReturned != 0;
    Destroy();
    m_isReturned = 1;
    // An element of an array goes back with its array only (DestroyFromStream).
    if (allocator != nullptr && !returned && m_isArrayElement == 0) {
        this->~CQuorSurface();
        allocator->Free(this);
    }
}

void CQuorSurface::Release()
{
    if (m_uiUseCount > 0) {
        --m_uiUseCount;
    }
}

uint32_t CQuorSurface::pdwGetPixelDataAndLock(uint32_t** pixels)
{
    // The locker may write: the device texture must follow afterwards.
    BringPictureUpToDate();
    MarkPictureChanged();
    m_pdwPixels = reinterpret_cast<uint32_t*>(m_pImage);
    if (pixels != nullptr) {
        *pixels = m_pdwPixels;
    }
    return m_pImage != nullptr ? m_uiPitchBytes : 0;
}

uint32_t CQuorSurface::UnlockPixelData()
{
    m_pdwPixels = nullptr;
    return m_pImage != nullptr ? 1 : 0;
}

bool bSurfaceHasPixelWords(const CQuorSurface& surface)
{
    const ovra::OVRA_PIXEL_FORMAT format = surface.eGetFormat();
    return surface.isImage() && !ovra::bPixelFormatBlock(format) && ovra::uiPixelFormatBits(format) == 32u;
}

uint32_t CQuorSurface::dwGetPixel(int32_t x, int32_t y) const
{
    // Only a picture of one word a pixel has a word at (x, y); a block-compressed or narrower one
    // would be read across its rows and past its end.
    if (!bSurfaceHasPixelWords(*this) || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
        return 0;
    }
    BringPictureUpToDate();
    uint32_t value = 0;
    std::memcpy(&value, m_pImage + static_cast<size_t>(y) * m_uiPitchBytes + static_cast<size_t>(x) * 4u, 4);
    return value;
}

bool CQuorSurface::bLoadData(uint32_t* destination, const CNPOINT& areaSize, int32_t sourcePitch,
                             const uint32_t* source, const CNPOINT& blockSize)
{
    if (destination == nullptr || source == nullptr || blockSize.x > areaSize.x || blockSize.y > areaSize.y) {
        return false;
    }
    if (blockSize.x <= 0 || blockSize.y <= 0) {
        return true;
    }
    if (blockSize.x == areaSize.x && sourcePitch == areaSize.x) {
        std::memcpy(destination, source, static_cast<size_t>(blockSize.y) * static_cast<size_t>(sourcePitch) * 4u);
        return true;
    }
    for (int32_t y = 0; y < blockSize.y; ++y) {
        std::memcpy(destination + static_cast<size_t>(y) * static_cast<size_t>(areaSize.x),
                    source + static_cast<size_t>(y) * static_cast<size_t>(sourcePitch),
                    static_cast<size_t>(blockSize.x) * 4u);
    }
    return true;
}

bool CQuorSurface::bLoadPixelData(const CNPOINT& size, int32_t pitch, const uint32_t* pixels)
{
    // The block must fit the image itself; rows are written a pitch apart.
    if (pixels == nullptr || !isImage() || size.x > m_nWidth || size.y > m_nHeight) {
        return false;
    }
    uint32_t* image = nullptr;
    const uint32_t pitchBytes = pdwGetPixelDataAndLock(&image);
    const bool ok = image != nullptr &&
                    bLoadData(image, CNPOINT(static_cast<int32_t>(pitchBytes / 4u), m_nHeight), pitch, pixels, size);
    UnlockPixelData();
    return ok;
}

bool CQuorSurface::bLoadPixelDataWithZAlphaBuffer(const CNPOINT& size, int32_t pitch, const uint32_t* pixels,
                                                  const uint32_t* zPixels)
{
    if (zPixels == nullptr || m_pZImage == nullptr || !bLoadPixelData(size, pitch, pixels)) {
        return false;
    }
    m_pdwZPixels = reinterpret_cast<uint32_t*>(m_pZImage);
    const CNPOINT area(static_cast<int32_t>(m_uiZPitchBytes / 4u), m_nHeight);
    const bool ok = bLoadData(m_pdwZPixels, area, pitch, zPixels, size);
    UnlockZData();
    return ok;
}

bool CQuorSurface::bCreateImageForPixelDataWithZAlphaBuffer(const CNPOINT& size, ovra::IMemoryAllocator* allocator)
{
    return bCreateImage(size.x, size.y, 1, allocator, quor_surface::kFormatRGBA8, 1);
}

bool CQuorSurface::bCreateImageFromPixelDataWithZAlphaBuffer(const CNPOINT& size, int32_t pitch,
                                                             const uint32_t* pixels, const uint32_t* zPixels,
                                                             ovra::IMemoryAllocator* allocator)
{
    return bCreateImageForPixelDataWithZAlphaBuffer(size, allocator) &&
           bLoadPixelDataWithZAlphaBuffer(size, pitch, pixels, zPixels);
}

bool CQuorSurface::bCreateImageFromPixelData(const CNPOINT& /*size*/, int32_t /*pitch*/, uint32_t* /*pixels*/,
                                             ovra::IMemoryAllocator* /*allocator*/)
{
    return false;
}

bool CQuorSurface::bSavePixelData() { return true; }

bool CQuorSurface::bSavePixelDataWithZAlphaBuffer() { return true; }

bool CQuorSurface::bCreateTexture(const SCreateTextureParameter& /*parameter*/) { return true; }

bool CQuorSurface::bResize(const CNPOINT& /*size*/) { return false; }

bool CQuorSurface::bResizeWithCuttingSpace() { return false; }

CNPOINT CQuorSurface::ptGetCuttingSpaceSize() const { return CNPOINT(0, 0); }

bool CQuorSurface::bCheckDrawMethod(uint32_t /*method*/) { return true; }
