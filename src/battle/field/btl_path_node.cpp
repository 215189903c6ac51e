// The path grid's nodes: flags, object and levels from a square's terrain kind, and the unit masks.
#include "battle/field/btl_path_node.h"

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"

namespace btl_path_node {

using N = SBtlPathNode;

// What a terrain kind makes of a node.
struct STerrainForm {
    uint32_t uiFlags;
    uint32_t uiGridLevel;
    // Separate from the grid level: kinds 28 to 30 have step levels 3, 2 and 1 on grid level 0.
    uint32_t uiStepLevel;
};

constexpr uint32_t kTerrainKindNum = 32;
// Indexed by the terrain kind, so the order of the rows is the data: kind 13 gives restricted, tag
// 10000 and slow, with grid level 1 and step level 3. Kinds 1 and 2 are empty here because their
// flag depends on whose headquarters holds the square.
constexpr STerrainForm kTerrainForms[kTerrainKindNum] = {
    {N::kFlagImpassable | N::kFlagSightBlocking, 0, 0},                  // 0
    {0, 0, 0},                                                           // 1: headquarters (by square)
    {0, 0, 0},                                                           // 2: headquarters (by square)
    {N::kFlagFort, 0, 0},                                                // 3
    {0, 0, 0},                                                           // 4
    {0, 0, 0},                                                           // 5
    {N::kFlagTag2000, 0, 0},                                             // 6
    {N::kFlagTag1000, 0, 0},                                             // 7
    {N::kFlagImpassable, 0, 0},                                          // 8
    {N::kFlagRestricted | N::kFlagSlow, 2, 4},                           // 9
    {N::kFlagHighCost, 0, 0},                                            // 10
    {N::kFlagGate | N::kFlagSlow, 0, 0},                                 // 11
    {N::kFlagGate | N::kFlagImpassable, 0, 0},                           // 12
    {N::kFlagRestricted | N::kFlagTag10000 | N::kFlagSlow, 1, 3},        // 13
    {N::kFlagTag10000 | N::kFlagSlow, 1, 1},                             // 14
    {N::kFlagTag10000 | N::kFlagSlow, 1, 2},                             // 15
    {N::kFlagTag40000 | N::kFlagSlow, 2, 1},                             // 16
    {N::kFlagTag40000 | N::kFlagSlow, 2, 2},                             // 17
    {N::kFlagTier2 | N::kFlagTierPassage, 0, 0},                         // 18
    {N::kFlagImpassable, 0, 0},                                          // 19
    {N::kFlagTier1 | N::kFlagTierPassage, 0, 0},                         // 20
    {N::kFlagTag80000 | N::kFlagSlow, 2, 2},                             // 21
    {N::kFlagTag80000 | N::kFlagSlow, 2, 1},                             // 22
    {N::kFlagHighCost | N::kFlagTag2000, 0, 0},                          // 23
    {N::kFlagHighCost | N::kFlagTag1000, 0, 0},                          // 24
    {N::kFlagImpassable | N::kFlagTierPassage, 0, 0},                    // 25
    {N::kFlagImpassable, 0, 0},                                          // 26
    {N::kFlagRestricted | N::kFlagSlow, 2, 4},                           // 27
    {0, 0, 3},                                                           // 28
    {0, 0, 2},                                                           // 29
    {0, 0, 1},                                                           // 30
    {N::kFlagHighCost | N::kFlagRestricted | N::kFlagSlow, 2, 4},        // 31
};
constexpr uint32_t kKindHeadQuartersA = 1;
constexpr uint32_t kKindHeadQuartersB = 2;
constexpr uint32_t kKindFort = 3;
// Only kind 11 looks up a gate object. Kind 12 carries the gate flag as well but gets no object.
constexpr uint32_t kKindGate = 11;

// The first object of a table whose square holds the node's square; kNoObject when none.
template <class TGet>
uint32_t uiFirstHolding(int32_t count, TGet get, const CNPOINT& square)
{
    // The result is the table index, with empty entries counted but skipped; where several objects
    // hold the square, the lowest index wins.
    for (int32_t i = 0; i < count; ++i) {
        const auto* object = get(i);
        if (object != nullptr && object->bIsInsideSquare(square)) {
            return static_cast<uint32_t>(i);
        }
    }
    return N::kNoObject;
}

}  // namespace btl_path_node

bool SBtlPathNode::isObjectTerrain(uint32_t kind)
{
    using namespace btl_path_node;
    // Has to name the same kinds as the object lookups in CreateFromSqrAttr.
    return kind == kKindHeadQuartersA || kind == kKindHeadQuartersB || kind == kKindFort || kind == kKindGate;
}

// nX and nY must be set beforehand, and the headquarters, forts and gates must be in place, since
// the object is looked up by position. The unit masks are left alone.
void SBtlPathNode::CreateFromSqrAttr(const SSqrAttr& attr)
{
    using namespace btl_path_node;
    const uint32_t kind = attr.uiGetTerrain();
    byTerrain = static_cast<uint8_t>(kind);
    // Everything derived from the terrain is reset first, so a node can be made again without
    // keeping old flags or an old object.
    uiFlags = 0;
    uiObject = kNoObject;
    uiGridLevel = 0;
    uiStepLevel = 0;
    // A kind past the table keeps only its terrain number: no flags, no object and levels 0.
    if (kind >= kTerrainKindNum) {
        return;
    }
    const STerrainForm& form = kTerrainForms[kind];
    uiFlags = form.uiFlags;
    uiGridLevel = form.uiGridLevel;
    uiStepLevel = form.uiStepLevel;
    const CBtlObjManager* objects = g_pBtlObjManager;
    // The point tested lies 64 further on both axes: a node at (256, 384) is looked up at (320,
    // 448).
    const CNPOINT square(nX + 64, nY + 64);
    // Without an object manager the lookups are skipped and the table's form stands: a fort node
    // has its flag but no object, and a headquarters node has no flag at all.
    if (objects != nullptr && (kind == kKindHeadQuartersA || kind == kKindHeadQuartersB)) {
        for (int32_t side = 0; side < CBtlObjManager::kHeadQuartersNum; ++side) {
            const CBtlObjHeadQuarters* camp = objects->pcGetHeadQuartersBySide(side);
            if (camp != nullptr && camp->bIsInsideSquare(square)) {
                // The table gave no flag for these kinds, so the side found sets both flag and
                // object. If no headquarters holds the square, the node keeps neither.
                uiFlags |= side == 0 ? kFlagHeadQuarters0 : kFlagHeadQuarters1;
                uiObject = static_cast<uint32_t>(side);
                break;
            }
        }
    } else if (objects != nullptr && kind == kKindFort) {
        // The fort flag came from the table; only the index is added, and it is kNoObject when no
        // fort holds the square.
        uiObject = uiFirstHolding(CBtlObjManager::kFortNum, [objects](int32_t i) { return objects->pcGetFort(i); },
                                  square);
    } else if (objects != nullptr && kind == kKindGate) {
        uiObject = uiFirstHolding(CBtlObjManager::kGateNum, [objects](int32_t i) { return objects->pcGetGate(i); },
                                  square);
    }
    if (isImpassable()) {
        uiFlags |= kFlagOutsideCastle;
    }
}

uint32_t SBtlPathNode::uiSideUnits(int32_t side)
{
    // Any other side has no units, so the side tests below answer false for it.
    return side == 0 ? kSide0Units : side == 1 ? kSide1Units : 0;
}

// Unit 5 gives 32. The range test is needed because shifting by a negative number or by 32 and
// more is undefined; such a unit gets no bit, so it is never added or found.
uint32_t SBtlPathNode::uiUnitBit(int32_t unit) { return unit >= 0 && unit < 32 ? 1u << unit : 0; }

uint32_t SBtlPathNode::uiGetInfo(SUnitInfo::eINFO kind) const
{
    // A node without masks, or a kind out of range, reads as holding no units, so the bIsInfo
    // tests need no checks of their own.
    return puiUnitMasks != nullptr && kind >= 0 && kind < SUnitInfo::eINFO_NUM ? puiUnitMasks[kind] : 0;
}

void SBtlPathNode::AddInfo(SUnitInfo::eINFO kind, int32_t unit)
{
    if (puiUnitMasks != nullptr && kind >= 0 && kind < SUnitInfo::eINFO_NUM) {
        puiUnitMasks[kind] |= uiUnitBit(unit);
        // Code that writes the masks elsewhere has to make this call too if the path finder is to
        // learn of the change.
        CBtlPathFinder::NoteUnitMasksWritten(puiUnitMasks);
    }
}

bool SBtlPathNode::bIsInfo(SUnitInfo::eINFO kind, int32_t unit) const { return (uiGetInfo(kind) & uiUnitBit(unit)) != 0; }

bool SBtlPathNode::bIsInfo(SUnitInfo::eINFO kind, EBTL_SIDE side) const
{
    // True when at least one unit of the side is in the mask.
    return (uiGetInfo(kind) & uiSideUnits(side)) != 0;
}

bool SBtlPathNode::bIsInfo(SUnitInfo::eINFO kind, EBTL_SIDE side, int32_t unit) const
{
    // Leaves one unit out of the question: with units 2 and 5 of the side in the mask, asking
    // without 5 is true because of 2; with 5 alone it is false. A unit outside 0 to 31 has no bit,
    // so nothing is left out and the whole side is tested.
    return (uiGetInfo(kind) & uiSideUnits(side) & ~uiUnitBit(unit)) != 0;
}
