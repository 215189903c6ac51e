// A node of the battle's 128 x 128 path grid: node (nx, ny) covers map square (nx + 64, ny + 64). Its
// flags and levels come from the square's terrain and the field objects on it; its unit masks say
// which units stand on it, along lines through it and around it; the search fields belong to the last
// search.
#pragma once

#include <cstddef>
#include <cstdint>

struct SSqrAttr;
enum EBTL_SIDE : int32_t;

// The kinds of a node's unit masks: 0 and 1 written by the units along their lines, 2 the zone and 3
// the node's own units derived from them, 4 not used by the path finder.
struct SUnitInfo {
    enum eINFO : int32_t {
        eINFO_LINE0 = 0,
        eINFO_LINE1 = 1,
        eINFO_ZONE = 2,
        eINFO_OWN = 3,
        eINFO_SPARE = 4,
        eINFO_NUM = 5,
    };
};

struct SBtlPathNode {
    // Node flags.
    static constexpr uint32_t kFlagOpen = 0x1;
    static constexpr uint32_t kFlagClosed = 0x2;
    static constexpr uint32_t kFlagImpassable = 0x4;
    static constexpr uint32_t kFlagHighCost = 0x8;
    static constexpr uint32_t kFlagSlow = 0x20;
    static constexpr uint32_t kFlagHeadQuarters0 = 0x40;
    static constexpr uint32_t kFlagHeadQuarters1 = 0x80;
    static constexpr uint32_t kFlagTier1 = 0x100;
    static constexpr uint32_t kFlagTier2 = 0x200;
    static constexpr uint32_t kFlagTier1Ring = 0x400;
    static constexpr uint32_t kFlagTier2Ring = 0x800;
    static constexpr uint32_t kFlagTag1000 = 0x1000;
    static constexpr uint32_t kFlagTag2000 = 0x2000;
    static constexpr uint32_t kFlagRestricted = 0x4000;
    static constexpr uint32_t kFlagGate = 0x8000;
    static constexpr uint32_t kFlagTag10000 = 0x10000;
    static constexpr uint32_t kFlagTierPassage = 0x20000;
    static constexpr uint32_t kFlagTag40000 = 0x40000;
    static constexpr uint32_t kFlagTag80000 = 0x80000;
    static constexpr uint32_t kFlagFort = 0x100000;
    static constexpr uint32_t kFlagCheckZone1 = 0x200000;
    static constexpr uint32_t kFlagCheckZone0 = 0x400000;
    static constexpr uint32_t kFlagCheckZones = kFlagCheckZone0 | kFlagCheckZone1;
    static constexpr uint32_t kFlagSightBlocking = 0x800000;
    static constexpr uint32_t kFlagOutsideCastle = 0x1000000;
    // The object index of a node without headquarters, fort or gate.
    static constexpr uint32_t kNoObject = 255;
    // The halves of a unit mask: units 0..15 are side 0's, 16..31 side 1's.
    static constexpr uint32_t kSide0Units = 0x0000FFFFu;
    static constexpr uint32_t kSide1Units = 0xFFFF0000u;

    int32_t nX = 0;  // node coordinates 0..127
    int32_t nY = 0;
    uint32_t uiFlags = 0;
    uint32_t uiObject = kNoObject;  // the headquarters (0, 1), fort (0..5) or gate (0..3) on the square
    uint32_t uiGridLevel = 0;       // the rendered-grid plane things on the node are drawn in
    uint32_t uiStepLevel = 0;       // 0..4: the square's height step for movement
    uint32_t uiStepCost = 0;        // search: the cost of the step into the node
    uint32_t uiG = 0;               // search: the cost from the start
    uint32_t uiH = 0;               // search: the estimate to the goal
    uint8_t byTerrain = 0;          // the square's terrain kind
    uint32_t* puiUnitMasks = nullptr;  // the node's five unit masks
    uint8_t* pbyRegion = nullptr;      // the node's region byte of the map-info tables
    SBtlPathNode* psOpenLink = nullptr;  // search: the next open node
    SBtlPathNode* psParent = nullptr;    // search: the node the search came from

    // The flags, object index and levels of the square's terrain kind (the containment tests ask the
    // field objects whether the node's square lies in theirs); kinds above 31 set nothing.
    void CreateFromSqrAttr(const SSqrAttr& attr);
    // Whether the node a square of the kind makes depends on the field objects (headquarters, forts and
    // gates): every other kind's node is its terrain's alone.
    static bool isObjectTerrain(uint32_t kind);

    // Unit masks: sets the unit's bit (unit 0..31) in the mask of the kind; tests it; tests whether any
    // unit of the side (0 or 1) is in it, leaving out unit when given.
    void AddInfo(SUnitInfo::eINFO kind, int32_t unit);
    bool bIsInfo(SUnitInfo::eINFO kind, int32_t unit) const;
    bool bIsInfo(SUnitInfo::eINFO kind, EBTL_SIDE side) const;
    bool bIsInfo(SUnitInfo::eINFO kind, EBTL_SIDE side, int32_t unit) const;
    uint32_t uiGetInfo(SUnitInfo::eINFO kind) const;

    bool isFlag(uint32_t bits) const { return (uiFlags & bits) != 0; }
    bool isImpassable() const { return isFlag(kFlagImpassable); }
    bool isInCheckZone() const { return isFlag(kFlagCheckZones); }
    // The half of a unit mask a side's units use (none for a side other than 0 and 1), and a unit's bit.
    static uint32_t uiSideUnits(int32_t side);
    static uint32_t uiUnitBit(int32_t unit);
};
static_assert(offsetof(SBtlPathNode, uiFlags) == 8, "the flag word is the node's word +8");
// The terrain byte fills the room before the pointers: 72 bytes a node, 128 KB less for the grid.
static_assert(sizeof(void*) != 8 || sizeof(SBtlPathNode) == 72);
