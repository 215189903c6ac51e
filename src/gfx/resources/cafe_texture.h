// Textures the device creates for one image: the plain texture with its own mip levels (one surface
// per level right behind it), which the game locks to write pixels, and the volume texture, a type
// this platform never creates.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/resources/cafe_texctx_elem.h"

namespace ovra {

class CCafeGraphicsDevice;
class CCafeSurface;

class CCafeTexture : public CResource {
public:
    // The GPU surface dimension of a texture type (2-D 1, cube 3, volume 2, 1-D 0); an unknown type
    // answers a dimension the GPU refuses.
    static constexpr uint32_t GetRawTextureType(OVRA_TEXTURE_TYPE type)
    {
        switch (type) {
        case OVRA_TEXTURE_TYPE_2D: return GX2_SURFACE_DIM_2D;
        case OVRA_TEXTURE_TYPE_CUBE: return GX2_SURFACE_DIM_CUBE;
        case OVRA_TEXTURE_TYPE_VOLUME: return GX2_SURFACE_DIM_3D;
        case OVRA_TEXTURE_TYPE_1D: return GX2_SURFACE_DIM_1D;
        }
        return GX2_SURFACE_DIM_LAST + 1;
    }

    // A 2-D texture over memory; the device fills the surfaces afterwards.
    CCafeTexture(void* memory, uint32_t width, uint32_t height, int32_t mips, OVRA_PIXEL_FORMAT format);

    // Locks a level for the processor: stores its address (null when the level does not exist or
    // cannot be mapped) and returns the bytes of one row (one block row for the block formats).
    // The hint has no effect.
    uint32_t Lock(void** pixels, int32_t level, OVRA_LOCK_HINT hint);
    void Unlock(int32_t level);
    // Changes the GPU surface use (a GX2SurfaceUse) and rebuilds the texture registers.
    void ChangeTextureUsageType(uint32_t use);

    // Hands the texture to the device's deletion.
    void InterRelease() override;
    static CCafeGraphicsDevice* GetGraphicsDevice();

    S_CAFE_TEXCTX_ELEM& GetElem() { return m_Elem; }
    const S_CAFE_TEXCTX_ELEM& GetElem() const { return m_Elem; }
    CCafeSurface* pGetSurfaces() const { return m_pSurfaces; }
    void SetSurfaces(CCafeSurface* surfaces) { m_pSurfaces = surfaces; }
    uint32_t uiGetLockMask() const { return m_uiLockMask; }
    uint32_t uiGetDeviceWord() const { return m_uiDeviceWord; }
    void SetDeviceWord(uint32_t word) { m_uiDeviceWord = word; }
    // Set by the device for a depth texture whose sampled image is a second, separate block.
    bool isSeparateDepthImage() const { return m_bySeparateDepth != 0; }
    void SetSeparateDepthImage(bool separate) { m_bySeparateDepth = separate ? 1 : 0; }

private:
    S_CAFE_TEXCTX_ELEM m_Elem;
    CCafeSurface* m_pSurfaces = nullptr;  // one per mip level
    uint32_t m_uiLockMask = 0;            // bit n: level n locked
    uint32_t m_uiDeviceWord = 0;
    uint8_t m_bySeparateDepth = 0;
};

class CCafeVolumeTexture : public CResource {
public:
    // Records the shape only: no memory and no GPU texture.
    CCafeVolumeTexture(int32_t width, int32_t height, int32_t depth, uint32_t pitch, int32_t mips,
                       OVRA_PIXEL_FORMAT format);

    // Volume textures cannot be locked on this platform: null, and nothing written.
    void* Lock(void** pixels, int32_t level, const S_INT_BOX& region, OVRA_LOCK_HINT hint);

    void InterRelease() override;
    static CCafeGraphicsDevice* GetGraphicsDevice();

    S_CAFE_TEXCTX_ELEM& GetElem() { return m_Elem; }

private:
    S_CAFE_TEXCTX_ELEM m_Elem;
};

}  // namespace ovra
