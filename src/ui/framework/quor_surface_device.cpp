// A surface's device texture: made on first use while a graphics device exists, brought up to date
// with the picture after the processor changed it, and read back into the picture after the GPU drew
// into it; a new picture's clear and whole fills kept until the picture is next reached; and the
// depth texture standing for its Z/alpha picture on the device.
#include <algorithm>
#include <cstring>
#include <utility>

#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_backend.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/quor_surface.h"

namespace quor_surface_device {

constexpr ovra::OVRA_PIXEL_FORMAT kFormatRGBA8 = static_cast<ovra::OVRA_PIXEL_FORMAT>(9);

// Copies rows of two layouts of one picture: rows bytes each, as many as both hold.
void CopyRows(uint8_t* to, uint32_t toPitch, uint32_t toBytes, const uint8_t* from, uint32_t fromPitch,
              uint32_t fromBytes)
{
    if (toPitch == 0 || fromPitch == 0) {
        return;
    }
    if (toPitch == fromPitch) {
        std::memcpy(to, from, std::min(toBytes, fromBytes));
        return;
    }
    const uint32_t rows = std::min(toBytes / toPitch, fromBytes / fromPitch);
    const uint32_t row = std::min(toPitch, fromPitch);
    for (uint32_t y = 0; y < rows; ++y) {
        std::memcpy(to + static_cast<size_t>(y) * toPitch, from + static_cast<size_t>(y) * fromPitch, row);
    }
}

// The clear of a new picture of width x height pixels that a whole fill is to follow: only the bytes
// the fill leaves (each row's end past its pixels, and all after the last row) are written, as the
// fill replaces the rest. A layout whose rows would overlap or run past the picture is cleared whole.
void ClearAroundWholeFill(uint8_t* image, uint32_t imageBytes, uint32_t pitchBytes, int32_t width, int32_t height)
{
    const uint64_t stride = (pitchBytes / 4u) * uint64_t{4};
    const uint64_t rowBytes = width > 0 ? uint64_t{4} * static_cast<uint32_t>(width) : 0;
    const uint64_t rows = height > 0 ? static_cast<uint32_t>(height) : 0;
    if (rowBytes == 0 || rows == 0 || stride < rowBytes || rows * stride > imageBytes) {
        std::memset(image, 0, imageBytes);
        return;
    }
    if (stride > rowBytes) {
        for (uint64_t y = 0; y < rows; ++y) {
            std::memset(image + y * stride + rowBytes, 0, stride - rowBytes);
        }
    }
    std::memset(image + rows * stride, 0, imageBytes - rows * stride);
}

// Bytes of the texture's top level.
uint32_t uiTextureBytes(ovra::CCafeTexture* texture) { return texture->GetElem().texture.surface.imageSize; }

// Whether a texture made on the device of that creation serial still lives: its memory goes with the
// device.
bool bMadeOnLiveDevice(const ovra::CCafeGraphicsDevice* device, uint32_t serial)
{
    return device != nullptr && serial == device->uiGetCreationSerial();
}

}  // namespace quor_surface_device

ovra::CCafeTexture* CQuorSurface::pMakeDeviceTexture()
{
    using namespace quor_surface_device;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (m_pDeviceTexture != nullptr && !bMadeOnLiveDevice(device, m_uiDeviceSerial)) {
        // Made on a device that is gone: its memory went with it.
        m_pDeviceTexture = nullptr;
        m_bDeviceStale = true;
        m_bPictureStale = false;
    }
    if (device == nullptr || m_pImage == nullptr) {
        return nullptr;
    }
    if (m_pDeviceTexture == nullptr) {
        m_pDeviceTexture =
            m_eFormat == kFormatRGBA8
                ? CCafeSurfaceUtil::pCreateRTT(m_nWidth, m_nHeight, kFormatRGBA8)
                : device->CreateTexture(m_nWidth, m_nHeight, 1, m_eFormat, ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
        if (m_pDeviceTexture == nullptr) {
            return nullptr;
        }
        m_uiDeviceSerial = device->uiGetCreationSerial();
        m_bDeviceStale = true;
        m_bPictureStale = false;
    }
    return m_pDeviceTexture;
}

ovra::CCafeTexture* CQuorSurface::pGetDeviceTextureToDraw()
{
    return plat::bGx2BackendRenders() ? pGetDeviceTexture() : pMakeDeviceTexture();
}

ovra::CCafeTexture* CQuorSurface::pGetDeviceTexture()
{
    using namespace quor_surface_device;
    if (pMakeDeviceTexture() == nullptr) {
        return nullptr;
    }
    if (m_bDeviceStale && !m_bPictureStale) {
        BringPictureUpToDate();
        void* pixels = nullptr;
        const uint32_t pitch = m_pDeviceTexture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
        if (pixels != nullptr) {
            CopyRows(static_cast<uint8_t*>(pixels), pitch, uiTextureBytes(m_pDeviceTexture), m_pImage,
                     m_uiPitchBytes, m_uiImageBytes);
        }
        m_pDeviceTexture->Unlock(0);
    }
    m_bDeviceStale = false;
    return m_pDeviceTexture;
}

ovra::CCafeTexture* CQuorSurface::pGetDeviceZTexture(bool* uncleared)
{
    using namespace quor_surface_device;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (m_pDeviceZTexture != nullptr && !bMadeOnLiveDevice(device, m_uiDeviceZSerial)) {
        // Made on a device that is gone: its memory went with it.
        m_pDeviceZTexture = nullptr;
    }
    if (device == nullptr || m_pZImage == nullptr) {
        return nullptr;
    }
    if (m_pDeviceZTexture == nullptr) {
        m_pDeviceZTexture = device->CreateRenderTargetTexture(m_nWidth, m_nHeight, 1, ovra::OVRA_PIXEL_FORMAT_D24S8,
                                                              ovra::OVRA_GD_MULTISAMPLE_NONE,
                                                              ovra::OVRA_GD_OUTPUT_LINEAR);
        if (m_pDeviceZTexture == nullptr) {
            return nullptr;
        }
        m_uiDeviceZSerial = device->uiGetCreationSerial();
        m_bDeviceZUncleared = true;
    }
    if (uncleared != nullptr) {
        *uncleared = m_bDeviceZUncleared;
    }
    return m_pDeviceZTexture;
}

void CQuorSurface::MarkDeviceDrawn()
{
    ++m_uiPictureChanges;
    if (!plat::bGx2BackendRenders()) {
        m_bPictureMissingDraws = true;
    }
    // A texture left behind the picture was drawn into only by a backend that draws nothing.
    if (m_pDeviceTexture == nullptr || (m_bDeviceStale && !plat::bGx2BackendRenders())) {
        return;
    }
    m_bPictureStale = true;
    m_bDeviceStale = false;
    m_bFillPending = false;
}

bool CQuorSurface::bDeferWholeFill(uint32_t stored)
{
    if (m_pdwPixels != nullptr) {
        return false;
    }
    MarkPictureChanged();
    // What the GPU drew is replaced as well.
    m_bPictureStale = false;
    m_bFillPending = true;
    m_uiPendingFill = stored;
    return true;
}

void CQuorSurface::PrepareToWriteEveryPixel()
{
    // A picture waiting for its bytes or for the texture's is brought up to date as any other.
    if (m_pImage == nullptr || m_pPendingPicture != nullptr || m_bPictureStale) {
        return;
    }
    if (m_bClearPending) {
        m_bClearPending = false;
        quor_surface_device::ClearAroundWholeFill(m_pImage, m_uiImageBytes, m_uiPitchBytes, m_nWidth, m_nHeight);
    }
    m_bFillPending = false;
}

void CQuorSurface::BringPictureUpToDate() const
{
    using namespace quor_surface_device;
    MakeOwedDraw();
    if (m_pPendingPicture != nullptr) {
        std::memcpy(m_pImage, m_pPendingPicture.get(), m_uiImageBytes);
        m_pPendingPicture = nullptr;
    }
    if (m_bClearPending) {
        m_bClearPending = false;
        // Cleared with memset: an unoptimised build clears a value-initialised array byte by byte.
        if (m_bFillPending) {
            ClearAroundWholeFill(m_pImage, m_uiImageBytes, m_uiPitchBytes, m_nWidth, m_nHeight);
        } else {
            std::memset(m_pImage, 0, m_uiImageBytes);
        }
    }
    if (m_bFillPending) {
        m_bFillPending = false;
        const size_t pitch = m_uiPitchBytes / 4u;
        uint32_t* pixels = reinterpret_cast<uint32_t*>(m_pImage);
        for (int32_t y = 0; y < m_nHeight; ++y) {
            std::fill_n(pixels + static_cast<size_t>(y) * pitch, m_nWidth, m_uiPendingFill);
        }
        return;
    }
    if (!m_bPictureStale || m_pDeviceTexture == nullptr || m_pImage == nullptr) {
        return;
    }
    m_bPictureStale = false;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (!bMadeOnLiveDevice(device, m_uiDeviceSerial)) {
        return;
    }
    // What the GPU was asked to draw must be in the texture before it is read.
    CCafeSurfaceUtil::WaitDrawDone();
    void* pixels = nullptr;
    const uint32_t pitch = m_pDeviceTexture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
    if (pixels != nullptr) {
        CopyRows(m_pImage, m_uiPitchBytes, m_uiImageBytes, static_cast<const uint8_t*>(pixels), pitch,
                 uiTextureBytes(m_pDeviceTexture));
    }
    m_pDeviceTexture->Unlock(0);
}

void CQuorSurface::ReleaseDeviceTexture()
{
    using namespace quor_surface_device;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    const std::pair<ovra::CCafeTexture*, uint32_t> textures[] = {{m_pDeviceTexture, m_uiDeviceSerial},
                                                                 {m_pDeviceZTexture, m_uiDeviceZSerial}};
    m_pDeviceTexture = nullptr;
    m_pDeviceZTexture = nullptr;
    for (const auto& [texture, serial] : textures) {
        if (texture != nullptr && bMadeOnLiveDevice(device, serial)) {
            // A texture still bound would be read after it is gone.
            device->UnbindTextureElement(&texture->GetElem());
            ovra::bReleaseResource(texture);
        }
    }
}
