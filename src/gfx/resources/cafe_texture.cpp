// Textures: the level lock that gives the processor a level's pixels and row pitch, the surface-use
// change, and the volume texture that exists only as a type.
#include "gfx/resources/cafe_texture.h"

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_surface.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

CCafeTexture::CCafeTexture(void* memory, uint32_t width, uint32_t height, int32_t mips, OVRA_PIXEL_FORMAT format)
{
    m_Elem.Init(memory, OVRA_TEXTURE_TYPE_2D, width, height, 0, mips, format, nullptr);
}

uint32_t CCafeTexture::Lock(void** pixels, int32_t level, OVRA_LOCK_HINT /*hint*/)
{
    void* address = nullptr;
    // The range test comes before any shift by level, because shifting a 32-bit value by a
    // negative amount or by 32 or more is undefined. Level 40, for instance, stores a null address
    // and returns 0.
    if (level >= 0 && level < 32) {
        address = m_Elem.Lock(static_cast<uint32_t>(level), 0);
    }
    if (pixels != nullptr) {
        *pixels = address;
    }
    if (address == nullptr) {
        return 0;
    }
    // The bit is set only once an address was obtained, so a failed lock leaves the mask as it
    // was. Locking level 3 sets 0x8.
    m_uiLockMask |= 1u << level;
    if (m_pSurfaces == nullptr) {
        return level == 0 ? uiPixelFormatRowBytes(m_Elem.eGetFormat(), m_Elem.pitch) : 0;
    }
    // The index is not compared with the number of surfaces here; it relies on m_Elem.Lock having
    // answered null for a level that does not exist. Each surface brings its own pitch, so the row
    // size is that of the locked level.
    const S_CAFE_SURFACE& surface = m_pSurfaces[level].surface;
    return uiPixelFormatRowBytes(static_cast<OVRA_PIXEL_FORMAT>(surface.format), surface.pitch);
}

void CCafeTexture::Unlock(int32_t level)
{
    if (level < 0 || level >= 32) {
        return;
    }
    // With levels 0 and 2 locked the mask is 5; unlocking level 2 leaves 1.
    m_uiLockMask &= ~(1u << level);
    m_Elem.Unlock();
}

void CCafeTexture::ChangeTextureUsageType(uint32_t use)
{
    if (m_Elem.texture.surface.use == use) {
        return;
    }
    m_Elem.texture.surface.use = use;
    // The registers are rebuilt from the surface, so the new use has to be stored first.
    GX2InitTextureRegs(&m_Elem.texture);
}


CCafeGraphicsDevice* CCafeTexture::GetGraphicsDevice() { return CCafeGraphicsDevice::GetGraphicsDevice(); }

CCafeVolumeTexture::CCafeVolumeTexture(int32_t width, int32_t height, int32_t depth, uint32_t pitch, int32_t mips,
                                       OVRA_PIXEL_FORMAT format)
    : m_Elem(OVRA_TEXTURE_TYPE_VOLUME, static_cast<uint32_t>(width), static_cast<uint32_t>(height),
             static_cast<uint32_t>(depth), pitch, mips, format, nullptr)
{
}

void* CCafeVolumeTexture::Lock(void** /*pixels*/, int32_t /*level*/, const S_INT_BOX& /*region*/,
                               OVRA_LOCK_HINT /*hint*/)
{
    return nullptr;
}


CCafeGraphicsDevice* CCafeVolumeTexture::GetGraphicsDevice() { return CCafeGraphicsDevice::GetGraphicsDevice(); }

void CCafeTexture::InterRelease() { GetGraphicsDevice()->DeleteTexture(this); }

void CCafeVolumeTexture::InterRelease() { GetGraphicsDevice()->DeleteVolumeTexture(this); }

}  // namespace ovra
