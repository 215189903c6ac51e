// The tutorial's highlight circle: one UI part drawn once into its own surface (with nobody watching,
// when first shown), shown as a sprite over a spot of the screen that the tutorial points the
// player at.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"

namespace ovra {
class IMemoryAllocator;
}

class CTutoCircle : public CQuorSprite {
public:
    CTutoCircle() = default;
    // Releases the surface.
    ~CTutoCircle() override;

    // The large (part 4,532, 88 x 68) or small (4,533, 88 x 48) circle at position under parent (draw
    // type 2), a surface made anew from allocator (one made before is released first). False when the
    // surface cannot be made. With nobody watching, the part (its group loaded for it) is drawn when the
    // circle is first shown.
    bool bInitialize(const CNPOINT& position, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator,
                     int32_t large);
    // Releases the surface and clears the sprite.
    void Terminate();
    // The surface's size; (0, 0) without one.
    CNPOINT ptGetSize() const;
    void SetVisible(int32_t visible) override;
    void Activate() { SetVisible(1); }
    void Inactive() { SetVisible(0); }

private:
    void ReleaseSurface();
    // Draws the part left to be drawn (nothing when none is).
    void DrawPendingPart();

    CQuorSurface* m_pSurface = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nPart = 0;
    bool m_bPartPending = false;
};
