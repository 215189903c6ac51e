// A six-faced cube-map texture over one texture element, created by the device, with per-face
// locking through the level surfaces the device gives cube render targets.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/resources/cafe_texctx_elem.h"

namespace ovra {

class CCafeGraphicsDevice;
class CCafeSurface;

class CCafeCubeTexture : public CResource {
public:
    // A cube of edge x edge, six faces per level, over memory.
    CCafeCubeTexture(void* memory, uint32_t edge, int32_t mips, OVRA_PIXEL_FORMAT format);

    // Locks one face of a level: stores the address and returns the pitch of that level's face
    // from the surface table. Only a texture with a surface table can be locked (else 0 and null).
    uint32_t Lock(void** pixels, int32_t level, OVRA_CUBEMAP_FACE face, OVRA_LOCK_HINT hint);
    void Unlock(int32_t level, OVRA_CUBEMAP_FACE face);

    void InterRelease() override;
    static CCafeGraphicsDevice* GetGraphicsDevice();

    S_CAFE_TEXCTX_ELEM& GetElem() { return m_Elem; }
    const S_CAFE_TEXCTX_ELEM& GetElem() const { return m_Elem; }
    // Level-major, six faces per level; null unless the device made the cube a render target.
    CCafeSurface* pGetSurfaces() const { return m_pSurfaces; }
    void SetSurfaces(CCafeSurface* surfaces) { m_pSurfaces = surfaces; }
    uint16_t usGetLevelLockMask() const { return m_usLevelMask; }
    uint16_t usGetFaceLockMask() const { return m_usFaceMask; }

private:
    S_CAFE_TEXCTX_ELEM m_Elem;
    CCafeResourceUpdater m_Updater;
    CCafeSurface* m_pSurfaces = nullptr;
    uint16_t m_usLevelMask = 0;
    uint16_t m_usFaceMask = 0;
};

}  // namespace ovra
