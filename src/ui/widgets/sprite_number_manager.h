// The digit sheets of the numbers drawn as sprites: eleven textures of resource 1,672, each the ten
// digits 0 to 9 side by side in cells of one kind's size, loaded together while a screen that shows
// such numbers is up (the strategy screen with its parts, the battle scene).
#pragma once

#include <cstdint>

class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The kinds of digit sheets, 0 to 10.
enum ESPRITE_NUMBER_TYPE : int32_t {
    SPRITE_NUMBER_TYPE_COUNT = 11,
};
// The digit cell of each kind: width, height.
inline constexpr uint32_t kSpriteNumberCell[SPRITE_NUMBER_TYPE_COUNT][2] = {
    {7, 16}, {10, 16}, {12, 12}, {10, 16}, {12, 12}, {18, 12}, {18, 12}, {8, 14}, {32, 32}, {12, 16}, {10, 12},
};

class CSpriteNumberManager {
public:
    // The resource holding the eleven sheets.
    static constexpr uint32_t kSheetResource = 1672;
    // One kind's sheet and the size of a digit cell in it; digit d lies at (width x d, 0).
    struct SSurfaceInfo {
        CQuorSurface* pSurface;
        uint32_t uiWidth;
        uint32_t uiHeight;
    };

    CSpriteNumberManager() = default;
    ~CSpriteNumberManager();
    CSpriteNumberManager(const CSpriteNumberManager&) = delete;
    CSpriteNumberManager& operator=(const CSpriteNumberManager&) = delete;

    // Loads the sheets from the resource into surfaces of allocator. False for a null allocator, when
    // an allocator is recorded already (only Terminate allows another attempt, also after a failure),
    // when already initialised, or when the resource cannot be read or holds other than eleven
    // textures (the sheets loaded are then given back at once).
    bool bInitialize(ovra::IMemoryAllocator* allocator);
    // Gives the sheets back; not initialised, no allocator.
    void Terminate();
    bool isInitialized() const { return m_bInitialized; }

    // The kind's record; all zero (no sheet, no size) for a kind outside 0..10 or while no sheets are
    // loaded.
    SSurfaceInfo sGetSurfaceInfo(ESPRITE_NUMBER_TYPE kind) const;

private:
    CQuorSurface* m_pSheets = nullptr;
    uint32_t m_uiSheetCount = 0;
    bool m_bInitialized = false;
    SSurfaceInfo m_aInfo[SPRITE_NUMBER_TYPE_COUNT] = {};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The one sprite-number manager, made by the start-up; null before.
extern CSpriteNumberManager* g_pSpriteNumberManager;
