// The digit sheets of the numbers drawn as sprites: eleven textures of resource 1,672, each the ten
// digits 0 to 9 side by side in cells of one kind's size, in use while a screen that shows such
// numbers is up (the strategy screen with its parts, the battle scene). With nobody watching the
// sheets read are kept between two uses: the next start takes them while the resource bundles stay
// open as they were and no sheet has changed, instead of reading the same pictures again.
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

    // Starts the sheets for the user of allocator: the kept ones while they serve (nobody watching),
    // else read from the resource (the sheets are the manager's own, allocator only recorded). False
    // for a null allocator, when an allocator is recorded already (only Terminate allows another
    // attempt, also after a failure), when already initialised, or when the resource cannot be read
    // or holds other than eleven textures (the sheets read are then given back at once).
    bool bInitialize(ovra::IMemoryAllocator* allocator);
    // Ends the use: not initialised, no allocator; the sheets are given back, or with nobody watching
    // kept for the next start.
    void Terminate();
    bool isInitialized() const { return m_bInitialized; }
    // Whether sheets read are held (in use or kept).
    bool hasSheets() const { return m_pSheets != nullptr; }

    // The kind's record; all zero (no sheet, no size) for a kind outside 0..10 or while no sheets are
    // loaded.
    SSurfaceInfo sGetSurfaceInfo(ESPRITE_NUMBER_TYPE kind) const;

private:
    // Whether the sheets read before are still what a read would give: the bundles open as they were
    // then and every sheet unchanged since.
    bool bKeptSheetsServe() const;
    // Reads the sheets into the manager's surfaces; false (none kept) when they cannot be had.
    bool bReadSheets();
    // Gives the kept sheets back.
    void DropSheets();

    CQuorSurface* m_pSheets = nullptr;  // SPRITE_NUMBER_TYPE_COUNT surfaces once read, else null
    uint32_t m_uiReadOpening = 0;  // the resource bundles' opening the sheets were read in
    uint32_t m_auiReadChanges[SPRITE_NUMBER_TYPE_COUNT] = {};  // each sheet's change count then
    bool m_bInitialized = false;
    SSurfaceInfo m_aInfo[SPRITE_NUMBER_TYPE_COUNT] = {};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The one sprite-number manager, made by the start-up; null before.
extern CSpriteNumberManager* g_pSpriteNumberManager;
