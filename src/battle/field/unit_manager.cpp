// The unit manager: its battle's life (units, lists, queues), the slots and lists, the reserve drawn
// at the headquarters, the state hash, what each side knows of, the vector helpers and the global
// pointer.
#include "battle/field/unit_manager.h"
#include "battle/ui/unit_icon.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_formation_def.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

// Starts as null, and neither the constructor nor bCreate sets it, so making a manager does not by
// itself publish it. Users test it before use.
CUnitManager* g_pUnitManager = nullptr;

namespace {

constexpr uint32_t kOutOfPlay = CUnitFormation::kStateGone;
// The grid kind that stands for the grid type of the node under a position.
constexpr int32_t kGridOfNode = 3;

// Slots 0 to 15 belong to side 0 and 16 to 31 to side 1.
int32_t nSideOfSlot(int32_t slot) { return (slot >> 4) & 1; }
// Each side's slots split into two blocks of eight: slot 19 is side 1, force 2. Both numbers come
// from the slot alone, so a unit cannot change side or force without changing slot.
int32_t nForceOfSlot(int32_t slot) { return (slot >> 3) & 3; }

// A unit at its headquarters waiting for reserve troops, with what it lacks.
struct SShortfall {
    CUnitFormation* pUnit;
    // The sharing in unOrganizeFormation counts this down as troops are handed out, so during that
    // loop it is what the unit still lacks.
    int32_t nShort;
};

}  // namespace

CUnitManager::CUnitManager() { g_StandInJournal.Record("CUnitManager::CUnitManager"); }

CUnitManager::~CUnitManager() { Destroy(); }

bool CUnitManager::bCreate(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    // An earlier battle's units and queues are released first, so bCreate can be called again on
    // the same manager. A null allocator is refused before this point and leaves the earlier
    // battle untouched.
    Destroy();
    unit_formation_def::LoadFormationDefs();
    CUnitIcon::InitializeCycle();
    // The units' block is taken whole, as the battle's heap has always given it; a slot's unit is made
    // in it only when a formation first takes the slot, since a battle fills few of the slots.
    m_pOwnUnits = static_cast<CUnitFormation*>(
        allocator->Alloc(static_cast<uint32_t>(sizeof(CUnitFormation)) * kUnitNum, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (m_pOwnUnits == nullptr) {
        return false;
    }
    m_uiMadeUnits = 0;
    // Destroy takes a null allocator to mean that there is no memory to return. It must therefore
    // be set before the steps below, whose failure calls Destroy to give the block back.
    m_pAllocator = allocator;
    m_adwSeenMask[0] = 0;
    m_adwSeenMask[1] = 0;
    m_ImmediateQueue.SetTag('i');
    m_MainQueue.SetTag('m');
    if (!bCreateShadows(allocator) || !m_MainQueue.bCreate(allocator) || !m_ImmediateQueue.bCreate(allocator)) {
        Destroy();
        return false;
    }
    return true;
}

void CUnitManager::Destroy()
{
    m_pFocus = nullptr;
    m_pFocusTarget = nullptr;
    // The slots are emptied while the units still exist, because SetUnit takes each unit out of
    // the lists by its pointer and cleans its effect queues.
    for (int32_t slot = 0; slot < kUnitNum; ++slot) {
        SetUnit(slot, nullptr);
    }
    m_Selection.ClearAll();
    m_aHeadQuartersThreat[0].ClearAll();
    m_aHeadQuartersThreat[1].ClearAll();
    m_nOwnTick = 0;
    m_anSlideToggle[0] = 0;
    m_anSlideToggle[1] = 0;
    DestroyShadows();
    DestroyFrameCopies();
    // Without an allocator nothing was taken from the heap, so a manager that was never created,
    // or was already destroyed, stops here. This lets the destructor call Destroy unconditionally.
    if (m_pAllocator == nullptr) {
        return;
    }
    m_ImmediateQueue.Destroy();
    m_MainQueue.Destroy();
    if (m_pOwnUnits != nullptr) {
        for (int32_t slot = 0; slot < kUnitNum; ++slot) {
            // The units were built in place inside a raw block, so their destructors have to be
            // called by hand, and just for slots whose bit says a unit was made. The others hold
            // raw memory.
            if ((m_uiMadeUnits >> slot & 1u) != 0) {
                m_pOwnUnits[slot].~CUnitFormation();
            }
        }
        m_pAllocator->Free(m_pOwnUnits);
        m_pOwnUnits = nullptr;
    }
    m_uiMadeUnits = 0;
    m_pAllocator = nullptr;
}

bool CUnitManager::bCreateFormation(uint32_t slot, const CUnitSrc* source, int32_t side, int32_t army,
                                    int32_t withDisplay)
{
    // The side has to agree with the slot, so slot 20 takes a unit of side 1 and refuses side 0.
    // An occupied slot is refused too; it must be freed with DestroyFormation first.
    if (m_pOwnUnits == nullptr || slot >= static_cast<uint32_t>(kUnitNum) ||
        side != nSideOfSlot(static_cast<int32_t>(slot)) || m_apUnits[slot] != nullptr) {
        return false;
    }
    // A unit is constructed once per slot and then used again. DestroyFormation leaves the bit
    // set, so building a second object over a living one is avoided.
    if ((m_uiMadeUnits >> slot & 1u) == 0) {
        new (&m_pOwnUnits[slot]) CUnitFormation();
        m_uiMadeUnits |= 1u << slot;
    }
    CUnitFormation& unit = m_pOwnUnits[slot];
    // On failure the slot stays empty and the unit unlisted, but the object remains constructed
    // for a later try or for Destroy.
    if (!unit.bCreate(slot, static_cast<EBTL_SIDE>(side), army, source, m_pAllocator, withDisplay)) {
        return false;
    }
    // Listing comes after the unit's own bCreate because List asks the unit for its army.
    SetUnit(static_cast<int32_t>(slot), &unit);
    return true;
}

bool CUnitManager::bInitializePosition(uint32_t slot, const CNPOINT& position, const CNPOINT& direction)
{
    CUnitFormation* unit = pcGetUnitFormation(slot);
    if (unit == nullptr) {
        return false;
    }
    unit->Warp(position, direction, 0);
    return true;
}

void CUnitManager::DestroyFormation(CUnitFormation* unit)
{
    const int32_t slot = unit != nullptr ? unit->nGetUnitID() : -1;
    // The unit must be the one that its slot holds. A null, an unlisted unit or one already taken
    // out is ignored.
    if (slot < 0 || slot >= kUnitNum || m_apUnits[slot] != unit) {
        return;
    }
    // The unit leaves the lists before its contents are destroyed, so no list is left with a unit
    // that has already been taken down.
    SetUnit(slot, nullptr);
    unit->Destroy();
}

CUnitFormation* CUnitManager::pcGetUnitFormation(uint32_t slot) const
{
    return slot < static_cast<uint32_t>(kUnitNum) ? m_apUnits[slot] : nullptr;
}

void CUnitManager::Unlist(int32_t slot)
{
    CUnitFormation* unit = m_apUnits[slot];
    m_ListAll.Delete(unit, SFocusableObjNode::kValueCleared);
    m_aListSide[nSideOfSlot(slot)].Delete(unit, SFocusableObjNode::kValueCleared);
    m_aListForce[nForceOfSlot(slot)].Delete(unit, SFocusableObjNode::kValueCleared);
    // The army lists are all searched, not just that of the unit's present army, so a unit whose
    // army number changed since it was listed leaves no entry behind.
    for (CFocusableObjList& army : m_aListArmy) {
        army.Delete(unit, SFocusableObjNode::kValueCleared);
    }
    m_Selection.Delete(unit, SFocusableObjNode::kValueCleared);
}

void CUnitManager::List(int32_t slot)
{
    CUnitFormation* unit = m_apUnits[slot];
    m_ListAll.Add(unit, slot, 1);
    m_aListSide[nSideOfSlot(slot)].Add(unit, slot, 1);
    m_aListForce[nForceOfSlot(slot)].Add(unit, slot, 1);
    if (CFocusableObjList* army = pcGetListGunzeis(unit->nGetGunzei())) {
        army->Add(unit, slot, 1);
    }
    // A side knows of its own units from the moment they are listed. SetSeenMask replaces the
    // whole mask, so the value given there must include these bits for them to stay known.
    m_adwSeenMask[nSideOfSlot(slot)] |= 1u << slot;
}

void CUnitManager::SetUnit(int32_t id, CUnitFormation* unit)
{
    if (id < 0 || id >= kUnitNum) {
        return;
    }
    // Unlist reads the unit from the slot, so it has to run before the slot is overwritten. List
    // reads the same slot and has to run after.
    if (m_apUnits[id] != nullptr) {
        Unlist(id);
    }
    // The queues are cleaned and given their new owner even when the slot is being emptied, so
    // waiting effects of the former unit do not pass to the next one.
    for (CEffectAnimeQueue& queue : m_aaEffectQueue[id]) {
        queue.Clean();
        queue.SetOwner(unit);
    }
    m_apUnits[id] = unit;
    if (unit != nullptr) {
        unit->SetUnitID(id);
        List(id);
    }
}

bool CUnitManager::bIsValidGunzei(int32_t army) const
{
    // An army counts as valid while at least one of its units is still in play.
    for (const CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->nGetGunzei() == army && (unit->dwGetState() & kOutOfPlay) == 0) {
            return true;
        }
    }
    return false;
}

bool CUnitManager::bIsReinforceSides(int32_t side) const
{
    for (const CUnitFormation* unit : m_apUnits) {
        // Odd army numbers are the reinforcing armies, so this asks whether the side still has one
        // of those units in play.
        if (unit != nullptr && unit->eGetBattleSide() == side && (unit->nGetGunzei() & 1) != 0 &&
            (unit->dwGetState() & kOutOfPlay) == 0) {
            return true;
        }
    }
    return false;
}

int32_t CUnitManager::nCountFlagBit(uint32_t mask)
{
    int32_t count = 0;
    // Each round removes the lowest set bit, so the loop runs once per set bit: 1011 becomes 1010,
    // 1000, then 0, giving 3.
    for (; mask != 0; mask &= mask - 1) {
        ++count;
    }
    return count;
}

// Shares the side's reserve among the masked units waiting at the headquarters and returns the
// mask, without the units that must stay when the reserve is too small or the enemy's plan forbids
// it.
uint32_t CUnitManager::unOrganizeFormation(uint32_t mask, int32_t side)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (m_ListAll.nGetCount() == 0 || scene == nullptr) {
        return mask;
    }
    if (side != 0 && side != 1) {
        // Without a valid side, it is taken from the units in the mask. If they belong to both
        // sides, or none of them is listed, the mask goes back unchanged and no troops move.
        side = -1;
        for (const SFocusableObjNode* node = m_ListAll.psGetNodeAt(0); node != nullptr; node = node->pNext) {
            if (node->nValue < 0 || node->nValue >= kUnitNum || (mask & (1u << node->nValue)) == 0) {
                continue;
            }
            const int32_t own = nSideOfSlot(node->nValue);
            if (side == -1) {
                side = own;
            } else if (own != side) {
                return mask;
            }
        }
        if (side == -1) {
            return mask;
        }
    }
    // The working list adds at its front: the side list's order reversed.
    SShortfall work[kUnitNum];
    int32_t n = 0;
    int64_t total = 0;
    for (const SFocusableObjNode* node = m_aListSide[side].psGetNodeAt(0); node != nullptr; node = node->pNext) {
        CUnitFormation* unit = static_cast<CUnitFormation*>(node->pObj);
        // A masked unit that is not at the headquarters is passed over: it gets no troops and
        // keeps its bit in the result.
        if (node->nValue < 0 || node->nValue >= kUnitNum || (mask & (1u << node->nValue)) == 0 ||
            unit->eGetState() != UNIT_STATE_AT_HEADQUARTERS) {
            continue;
        }
        // The entries move up by one to free the front. The ranges overlap, so the copy has to run
        // from the back.
        std::copy_backward(work, work + n, work + n + 1);
        work[0] = SShortfall{unit, std::max(0, unit->nGetHeiryokuMax() - unit->nGetHeiryoku())};
        total += work[0].nShort;
        ++n;
    }
    if (n == 0) {
        return mask;
    }
    const int64_t reserve = std::max(0, scene->nGetYobihei(side));
    // The part of the reserve on offer grows with the number of units but never takes it whole
    // while halving leaves a remainder: from 1000, one unit may draw on 500, two on 750 and three
    // on 875.
    int64_t available = reserve - (reserve >> std::min(n, 62));
    const bool blocked = scene->eGetHisakuEffected(1 - side) == kHisakuNoReinforce;
    const auto give = [](CUnitFormation* unit, int64_t troops) {
        unit->SetHeiryoku(static_cast<int32_t>(std::min<int64_t>(unit->nGetHeiryokuMax(), unit->nGetHeiryoku() + troops)));
    };
    int32_t first = 0;
    // With less than one soldier for each unit, or with the plan in force, nobody is supplied and
    // the waiting units lose their bits.
    if (available < n || blocked) {
        for (int32_t i = 0; i < n; ++i) {
            mask &= ~(1u << work[i].pUnit->nGetUnitID());
        }
    } else if (available >= total) {
        for (int32_t i = 0; i < n; ++i) {
            give(work[i].pUnit, work[i].nShort);
        }
        scene->DecreaseYobihei(static_cast<int32_t>(total), side);
    } else {
        const auto byShort = [](bool ascending) {
            return [ascending](const SShortfall& a, const SShortfall& b) {
                return ascending ? a.nShort < b.nShort : a.nShort > b.nShort;
            };
        };
        // Smallest shortage first, so each round can give everyone left the same amount and
        // complete at least one unit. The sort is stable, so equal shortages keep the working
        // list's order.
        std::stable_sort(work, work + n, byShort(true));
        while (available > 0 && first < n) {
            const int64_t c = n - first;
            const int64_t s = work[first].nShort;
            // Take 100 on offer and shortages of 10, 40 and 80. The first round gives 10 to each
            // of three and leaves 70, the second gives 30 to each of two and leaves 10, and the
            // last unit, still 40 short, gets those 10.
            if (s * c <= available) {
                for (int32_t i = first; i < n; ++i) {
                    give(work[i].pUnit, s);
                    work[i].nShort -= static_cast<int32_t>(s);
                }
                scene->DecreaseYobihei(static_cast<int32_t>(s * c), side);
                available -= s * c;
                ++first;
                continue;
            }
            // What is left cannot complete the next unit, so it is divided evenly with the largest
            // shortages in front. With 11 for three units each gets 3, and the odd 2 go one each
            // to the two that lack most.
            std::stable_sort(work + first, work + n, byShort(false));
            scene->DecreaseYobihei(static_cast<int32_t>(available), side);
            int64_t remainder = available - available / c * c;
            for (int32_t i = first; i < n; ++i) {
                give(work[i].pUnit, available / c);
            }
            for (int32_t i = first; i < n && remainder > 0; ++i, --remainder) {
                give(work[i].pUnit, 1);
            }
            available = 0;
        }
    }
    for (int32_t i = first; i < n; ++i) {
        if (work[i].pUnit->nGetHeiryoku() != 0) {
            work[i].pUnit->SetSortieHeiryoku(work[i].pUnit->nGetHeiryoku());
        }
    }
    return mask;
}

uint32_t CUnitManager::nGetHash() const
{
    uint32_t hash = 0;
    for (const CUnitFormation* unit : m_apUnits) {
        // The hashes are added, so the order of the slots does not matter, and unsigned overflow
        // simply wraps. An empty slot adds 0.
        hash += unit != nullptr ? unit->nGetHash() : 0u;
    }
    return hash;
}

uint32_t CUnitManager::dwGetSeenMask(int32_t side) const { return side == 0 || side == 1 ? m_adwSeenMask[side] : 0; }

void CUnitManager::SetSeenMask(int32_t side, uint32_t mask)
{
    if (side == 0 || side == 1) {
        m_adwSeenMask[side] = mask;
    }
}

bool CUnitManager::bIsVisibleFromViewSide(int32_t id) const
{
    if (id < 0 || id >= kUnitNum) {
        return false;
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // Without a scene both sides count as shown, so a unit that either side knows of is visible.
    const uint32_t shown = scene != nullptr ? scene->byGetShownSideMask() : 3u;
    for (int32_t side = 0; side < 2; ++side) {
        if ((shown >> side & 1u) != 0 && (m_adwSeenMask[side] >> id & 1u) != 0) {
            return true;
        }
    }
    return false;
}

int32_t CUnitManager::nPointNorm(const CNPOINT& vector)
{
    constexpr int64_t kHalvingLimit = 32767;
    int64_t x = std::llabs(vector.x);
    int64_t y = std::llabs(vector.y);
    int32_t halvings = 0;
    // Both parts are halved until they are below 32767, because the sum of two such squares still
    // fits in 32 bits. For (60000, 80000) two halvings give (15000, 20000), the root is 25000, and
    // shifting back by two gives 100000. The dropped low bits make long distances approximate.
    while (x >= kHalvingLimit || y >= kHalvingLimit) {
        x >>= 1;
        y >>= 1;
        ++halvings;
    }
    // The root shifted back may exceed 32 bits (vectors near the largest coordinates): held there.
    return static_cast<int32_t>(
        std::min<int64_t>(int64_t{quorfunc::SqrtI(static_cast<int32_t>(x * x + y * y))} << halvings, INT32_MAX));
}

int32_t CUnitManager::nDirFromPt(const CNPOINT& vector)
{
    constexpr int64_t kBounds[] = {-3'732, -1'000, 0, 1'000, 3'732};
    constexpr int32_t kHalfCircle = 6;
    constexpr int32_t kDirections = 12;
    // A vertical vector would divide by zero, so it takes the largest or smallest 32-bit value as
    // its slope instead. The zero vector goes with the downward case.
    const int64_t r = vector.x != 0 ? int64_t{vector.y} * 1'000 / vector.x
                      : vector.y > 0 ? int64_t{2'147'483'647}
                                     : int64_t{-2'147'483'647 - 1};
    int32_t d = 0;
    for (int32_t k = 0; k < 5; ++k) {
        if (kBounds[k] > r) {
            d = 7 - k;
            break;
        }
    }
    return vector.x >= 0 ? d : (d + kHalfCircle) % kDirections;
}

int32_t CUnitManager::nGridSquare(int32_t v)
{
    // Positions off the field are held at the first or last square, so the result can be used as a
    // grid index without another range check.
    return std::clamp((v >> CBtlPathFinder::kMetreShift) / CBtlPathFinder::kSquareMetre, CBtlPathFinder::kFirstSquare,
                      CBtlPathFinder::kLastSquare);
}

int32_t CUnitManager::nPointScale(CNPOINT* out, const CNPOINT& vector, int32_t length)
{
    return nPointScale(out, vector, length, nPointNorm(vector));
}

int32_t CUnitManager::nPointScale(CNPOINT* out, const CNPOINT& vector, int32_t length, int32_t divisor)
{
    // The zero vector has no direction to scale, so it is copied as it is and the returned 0 tells
    // the caller. Otherwise (3000, 4000) with length 100 is divided by its norm of 5000 and
    // becomes (60, 80).
    if (divisor == 0) {
        *out = vector;
        return divisor;
    }
    *out = CNPOINT(static_cast<int32_t>(int64_t{vector.x} * length / divisor),
                   static_cast<int32_t>(int64_t{vector.y} * length / divisor));
    return divisor;
}

void CUnitManager::MilliMeterToScreen(CNPOINT* out, const CNPOINT& position)
{
    int32_t depth = 0;
    MilliMeterToScreenWithZAlpha(out, &depth, position, static_cast<EGridType>(2));
}

void CUnitManager::MilliMeterToScreenWithZAlpha(CNPOINT* out, int32_t* depth, const CNPOINT& position,
                                                EGridType type)
{
    *out = CNPOINT();
    *depth = 0;
    // The outputs are zeroed before this test, so without a map the caller gets the origin and
    // depth 0, not leftover values.
    const CBtlMapManager* map = g_pBtlMapManager;
    if (map == nullptr) {
        return;
    }
    // Grid 3 stands for the grid type of the node under the position (the grid's edge squares for a
    // position off it); another grid takes the node's type when the two are one apart.
    int32_t grid = static_cast<int32_t>(type);
    if (const CBtlPathFinder* finder = g_pBtlPathFinder) {
        const int32_t node = static_cast<int32_t>(finder->psGetNodeOfMilliMeter(position)->uiGridLevel);
        // A request for grid 2 over a node of type 1 becomes 1, but over a node of type 0 it stays
        // 2, being two apart.
        grid = grid == kGridOfNode || grid - node == 1 || grid - node == -1 ? node : grid;
    } else if (grid == kGridOfNode) {
        grid = 0;
    }
    // The map works in metres, so the position loses its lowest ten bits here, and the screen
    // offset is added to the result afterwards.
    map->MeterToMapBmpWithZAlpha(map->eGetZoomMode(), out, depth, CNPOINT(position.x >> 10, position.y >> 10),
                                 static_cast<EGridType>(grid));
    out->x += map->ptGetScreenOffset().x;
    out->y += map->ptGetScreenOffset().y;
}

CNPOINT CUnitManager::ptMilliMeterToMapPoint(const CNPOINT& position)
{
    CNPOINT screen;
    MilliMeterToScreen(&screen, position);
    const CNPOINT offset = g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT();
    // Takes away the offset that the conversion has just added, which leaves a point on the map
    // itself, independent of where the map is scrolled.
    return CNPOINT(screen.x - offset.x, screen.y - offset.y);
}

void CUnitManager::QueueTutorialLook(const CNPOINT& position)
{
    constexpr int32_t kLookCameraMs = 1'000;
    constexpr uint32_t kLookArrowMs = 2'000;
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (cutins == nullptr) {
        return;
    }
    // The camera needs a point on the map, while the arrow below takes the battlefield position
    // directly, so just the first is converted.
    const CNPOINT map = ptMilliMeterToMapPoint(position);
    cutins->SetDirectionData(DIRECTION_CAMERA_MOVE, map.x, map.y, kLookCameraMs);
    cutins->SetDirectionEffectArrow(position, 0, 1, 0, kLookArrowMs);
}

void CUnitManager::ScreenToMilliMeter(CNPOINT* out, const CNPOINT& screen)
{
    *out = CNPOINT();
    const CBtlMapManager* map = g_pBtlMapManager;
    if (map == nullptr) {
        return;
    }
    CNPOINT metres;
    // The offset is removed before the conversion, the reverse of the order used for drawing. The
    // result is whole metres, so going to the screen and back does not return the exact position:
    // 1500 is drawn as metre 1, which is 1024.
    map->MapBmpToMeter(map->eGetZoomMode(), &metres,
                       CNPOINT(screen.x - map->ptGetScreenOffset().x, screen.y - map->ptGetScreenOffset().y));
    *out = CNPOINT(metres.x << 10, metres.y << 10);
}
