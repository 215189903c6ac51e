// The birds over the city view: a lone bird or a small V formation launched now and then, each flying
// one pixel to the right a frame, drifting slowly up or down and flapping its wings, retired once it
// has passed the right side of the view; up to 15 at once.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "strategy/mapfx/bird_anime.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

class CBirdManager {
public:
    static constexpr int32_t kBirdNum = 15;
    static constexpr int32_t kConfigNum = 5;
    // The bird sheet's resource.
    static constexpr uint32_t kSheetResource = 1671;
    // The launch beat in frames, and how far right of the view's left edge a bird is retired.
    static constexpr uint32_t kLaunchBeat = 512;
    static constexpr int32_t kRetireX = 2048;
    static constexpr SEffectConfigOld kConfig = {8, 36, 36, 8, 1, 120, 2};

    // One bird: active, position (map-bitmap pixels), configuration, drift period (frames, 0 none)
    // and drift direction (1 up, 0 down).
    struct SBird {
        int32_t isActive;
        int32_t x;
        int32_t y;
        int32_t nConfig;
        int32_t nDriftPeriod;
        int32_t nDriftUp;
    };

    CBirdManager() = default;
    ~CBirdManager() { Destroy(); }
    CBirdManager(const CBirdManager&) = delete;
    CBirdManager& operator=(const CBirdManager&) = delete;

    // Makes the 15 birds on the bird sheet (resource 1671; a sheet handed in is used instead and stays
    // the caller's); false for a null allocator, when the birds' array cannot be had or a bird's sprite
    // cannot be made. Without the sheet no bird is made or ever launched.
    bool bCreate(ovra::IMemoryAllocator* allocator, CQuorSurface* sheet = nullptr);
    bool bCreateSurface();
    bool bCreateSprite();
    // Ends the birds and gives back their array and the sheet.
    void Destroy();
    // The first inactive record; kBirdNum when all are in use.
    int32_t nGetEmptyBirdID() const;
    // One frame over the map seen from origin, the top-left corner of the view in map-bitmap pixels.
    void Update(const CNPOINT& origin);

    bool isCreated() const { return m_pBirds != nullptr; }
    bool hasSheet() const { return m_pSheet != nullptr; }
    int32_t nGetActiveCount() const { return m_nActive; }
    uint32_t uiGetFrame() const { return m_uiFrame; }
    void SetFrame(uint32_t frame) { m_uiFrame = frame; }
    const SBird& rGetBird(int32_t i) const { return m_aBird[i]; }
    CBirdAnime* pcGetAnime(int32_t i) const { return m_pBirds != nullptr ? &m_pBirds[i] : nullptr; }
    const CNPOINT& ptGetMapPos() const { return m_ptOrigin; }

private:
    // Launches a leader and perhaps its V of followers; false when a record or an animation fails.
    bool bLaunch(const CNPOINT& origin);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CBirdAnime* m_pBirds = nullptr;
    CQuorSurface* m_pSheet = nullptr;
    uint32_t m_uiSheetCount = 0;
    bool m_bOwnSheet = true;
    uint32_t m_uiFrame = 0;
    SEffectConfigOld m_aConfig[kConfigNum] = {};
    CNPOINT m_aOrigin[kConfigNum];
    SBird m_aBird[kBirdNum] = {};
    int32_t m_nActive = 0;
    CNPOINT m_ptOrigin;
};
