// Cube textures: per-face lock and unlock, and release through the device.
#include "gfx/resources/cafe_cube_texture.h"

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_surface.h"

namespace ovra {

CCafeCubeTexture::CCafeCubeTexture(void* memory, uint32_t edge, int32_t mips, OVRA_PIXEL_FORMAT format)
{
    // The single edge serves as both width and height, as cube faces are square.
    m_Elem.Init(memory, OVRA_TEXTURE_TYPE_CUBE, edge, edge, OVRA_CUBEMAP_FACE_COUNT, mips, format, nullptr);
}

// Returns the pitch of the locked surface, or 0 on failure, when *pixels is also set to null. The
// hint has no effect.
uint32_t CCafeCubeTexture::Lock(void** pixels, int32_t level, OVRA_CUBEMAP_FACE face, OVRA_LOCK_HINT /*hint*/)
{
    void* address = nullptr;
    const bool exists = m_pSurfaces != nullptr && level >= 0 && static_cast<uint32_t>(level) < m_Elem.uiGetMipCount() &&
                        face >= 0 && face < OVRA_CUBEMAP_FACE_COUNT;
    if (exists) {
        address = m_Elem.Lock(static_cast<uint32_t>(level), static_cast<uint32_t>(face));
    }
    if (pixels != nullptr) {
        *pixels = address;
    }
    if (address == nullptr) {
        return 0;
    }
    // The masks are changed only once an address was obtained, so a failed lock leaves no bits to
    // clear.
    m_usLevelMask = static_cast<uint16_t>(m_usLevelMask | 1u << level);
    m_usFaceMask = static_cast<uint16_t>(m_usFaceMask | 1u << face);
    // Surfaces are stored level by level with the faces together: with six faces, level 2, face 3
    // is entry 15.
    return m_pSurfaces[level * OVRA_CUBEMAP_FACE_COUNT + face].surface.pitch;
}

void CCafeCubeTexture::Unlock(int32_t level, OVRA_CUBEMAP_FACE face)
{
    // Checked before the shifts, as a negative shift count is undefined; 16 is the width of the
    // level mask.
    if (level < 0 || level >= 16 || face < 0 || face >= OVRA_CUBEMAP_FACE_COUNT) {
        return;
    }
    m_usLevelMask = static_cast<uint16_t>(m_usLevelMask & ~(1u << level));
    m_usFaceMask = static_cast<uint16_t>(m_usFaceMask & ~(1u << face));
    m_Elem.Unlock();
}


CCafeGraphicsDevice* CCafeCubeTexture::GetGraphicsDevice() { return CCafeGraphicsDevice::GetGraphicsDevice(); }

void CCafeCubeTexture::InterRelease() { GetGraphicsDevice()->DeleteCubeTexture(this); }

}  // namespace ovra
