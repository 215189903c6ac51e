// The backdrop of the start-up dialogs cut to the screen: a screen-sized surface holding the middle of
// resource 33, kept by one global manager (which no screen asks for yet).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CStartupBaseDialogManager {
public:
    // Any surface given back, the allocator kept, the surface made.
    void Create(ovra::IMemoryAllocator* allocator);
    // Given back and made again.
    void ReCreate();
    void Destroy();
    CQuorSurface* pcGetSurface() const { return m_pcSurface; }
    const CREGION& rcGetRegion() const { return m_Region; }

    // Reads resource whole into the work heap's largest free block and makes its surfaces from
    // allocator; their count, or 0 with nothing held when the resource, the block or the surfaces
    // cannot be had.
    static uint32_t CreateFromStreamAtStartupBaseDialog(uint32_t resource, CQuorSurface*& surface,
                                                        ovra::IMemoryAllocator* allocator);

private:
    // With an allocator and no surface: a screen-sized surface with the middle of the backdrop.
    void CreateSurface();
    void DeleteSurface();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    CREGION m_Region;
};

extern CStartupBaseDialogManager g_StartupBaseDialogManager;
