// A battle unit's collisions: the unit's marks on the path grid's unit information, the units crowding
// its figures, the step back from an enemy that walked into its ranks, the slide aside from friends
// that block its attack, the forts it captures or stands at, and whether it stands where it must not.
#include <algorithm>
#include <vector>

#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

namespace {

using N = SBtlPathNode;

// The avoid bits, 256 and 64, are also contained in the slide value 832, which adds 512, so the
// slide searches with every avoid bit plus one more.
constexpr uint32_t kAvoidFlags = 320;
constexpr uint32_t kSlideFlags = 832;
// Lengths are in map units at 51'200 to a square: 5 * 51'200 = 256'000 here and 8 * 51'200 =
// 409'600 below.
constexpr int32_t kFiveSquares = 256'000;
constexpr int32_t kEightSquares = 409'600;
constexpr int32_t kSlideUnitsMax = 4;
constexpr int32_t kParamSlideSquares = 584;
constexpr int32_t kAtFortReach = 12'000;
constexpr EHisaku kHisakuKeepForts = static_cast<EHisaku>(13);

bool isMapWar() { return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isMapWar() != 0; }

// A side that is neither attack nor defence gets an empty mask, so its conflicts all count as
// friendly and bCheckAvoidEnemy never acts for it.
uint32_t uiEnemyUnits(EBTL_SIDE side)
{
    return side == BTL_SIDE_ATTACK ? N::kSide1Units : side == BTL_SIDE_DEFENCE ? N::kSide0Units : 0;
}

// The crowd threshold: at least 4/5 of the figures, at least 1.
int32_t nCrowd(int32_t figures) { return std::max(1, figures * 4 / 5); }

}  // namespace

// Leaves the marks that other units' CheckUnitConflict reads: LINE0 where the figures are, LINE1
// where they are going. Only LINE1 is tested there, so a unit conflicts with the ground others are
// about to take.
void CUnitFormation::SetUnitInfo()
{
    CBtlPathFinder* finder = g_pBtlPathFinder;
    if (finder == nullptr || m_pFigures == nullptr || m_nUnitID < 0) {
        return;
    }
    struct SKeyed {
        int32_t nKey;
        const CUnitSoldier* pFigure;
    };
    std::vector<SKeyed> keyed;
    for (int32_t k = 0; k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        const CUnitSoldier& figure = m_pFigures[k];
        finder->psGetNodeOfMilliMeter(figure.ptGetTargetMilliMeterPos())->AddInfo(SUnitInfo::eINFO_LINE0, m_nUnitID);
        finder->psGetNodeOfMilliMeter(figure.ptGetDestination())->AddInfo(SUnitInfo::eINFO_LINE1, m_nUnitID);
        const int32_t column = figure.nGetColumn();
        // Sorts by column first, then by row within the low bits, which column * 256 + 2'048
        // leaves clear. The row runs backwards for columns from 0 up, so both ends of the order
        // are lowest-row figures: column -2 gives 1'536 for row 0 and 1'539 for row 3, column 2
        // gives 2'577 for row 0 and 2'574 for row 3.
        const int32_t key = ((column * 256) + 2'048) | (column >= 0 ? 17 - figure.nGetRow() : figure.nGetRow());
        keyed.push_back({key, &figure});
    }
    // With fewer than three figures the marks under each figure are enough; the lines need a
    // commander as their starting point.
    if (keyed.size() < 3 || m_pcCommander == nullptr) {
        return;
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const SKeyed& l, const SKeyed& r) { return l.nKey < r.nKey; });
    // Lines from the commander to the two outer corners also mark the squares between figures, so
    // another unit cannot pass through a gap unnoticed.
    for (const CUnitSoldier* corner : {keyed.front().pFigure, keyed.back().pFigure}) {
        finder->SetUnitInfoOneLine(SUnitInfo::eINFO_LINE1, m_pcCommander->ptGetDestination(), corner->ptGetDestination(), this);
        finder->SetUnitInfoOneLine(SUnitInfo::eINFO_LINE0, m_pcCommander->ptGetTargetMilliMeterPos(),
                                   corner->ptGetTargetMilliMeterPos(), this);
    }
}

// Adds to the conflict mask and the two counts without clearing them. bCheckAvoidEnemy and
// bCheckSlideAttack decide from these totals, so it has to run before them.
void CUnitFormation::CheckUnitConflict()
{
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    if (m_bUnhinderedRetreat || finder == nullptr || m_pFigures == nullptr || m_nUnitID < 0) {
        return;
    }
    const uint32_t enemies = uiEnemyUnits(eGetBattleSide());
    for (int32_t k = 0; k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        const uint32_t mask = finder->psGetNodeOfMilliMeter(m_pFigures[k].ptGetTargetMilliMeterPos())
                                  ->uiGetInfo(SUnitInfo::eINFO_LINE1) &
                              ~N::uiUnitBit(m_nUnitID);
        if (mask == 0) {
            continue;
        }
        m_dwConflictMask |= mask;
        // A figure counts once however many units share its square, and an enemy outweighs
        // friends: a square with one enemy and two friends raises only the enemy count, though all
        // three enter the mask.
        if ((mask & enemies) != 0) {
            ++m_nEnemyConflicts;
        } else {
            ++m_nFriendlyConflicts;
        }
    }
}

// Turns the unit to the nearest conflicting enemy and moves it one square away, returning true
// only if it moved. All refusals come before the first write, so a false result leaves the
// formation as it was.
bool CUnitFormation::bCheckAvoidEnemy()
{
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    const uint32_t enemies = m_dwConflictMask & uiEnemyUnits(eGetBattleSide());
    // With 30 figures, 24 must be in conflict with enemies. A unit already shifted or moving is
    // refused, so shifts do not pile up while the flag stands.
    if (finder == nullptr || g_pUnitManager == nullptr || isMapWar() || m_eFormationType == FORMATION_TYPE_COLUMN ||
        enemies == 0 || m_nEnemyConflicts < nCrowd(m_nFormationCount) ||
        (m_dwState & (kUnitShifted | kUnitMoving)) != 0 || m_bUnhinderedRetreat) {
        return false;
    }
    const CNPOINT commander = ptGetCommanderPos();
    const CUnitFormation* nearest = nullptr;
    int64_t best = 0;
    for (int32_t id = 0; id < 32; ++id) {
        const CUnitFormation* other = (enemies & (1u << id)) != 0 ? g_pUnitManager->pcGetUnit(id) : nullptr;
        if (other == nullptr) {
            continue;
        }
        const CNPOINT d = other->ptGetCommanderPos() - commander;
        // The squares need 64 bits: a distance of a single square, 51'200, already gives about 2.6
        // billion, beyond int32_t.
        const int64_t squared = int64_t{d.x} * d.x + int64_t{d.y} * d.y;
        if (nearest == nullptr || squared < best) {
            nearest = other;
            best = squared;
        }
    }
    if (nearest == nullptr) {
        return false;
    }
    CNPOINT toward;
    // Without a usable direction between the commanders, the unit faces against the enemy's own
    // direction instead.
    if (CUnitManager::nPointScale(&toward, nearest->ptGetCommanderPos() - commander, kDirectionLength) == 0) {
        toward = CNPOINT(-nearest->m_ptDirection.x, -nearest->m_ptDirection.y);
    }
    CNPOINT behind;
    CUnitManager::nPointScale(&behind, toward, kFiveSquares, kDirectionLength);
    // Five squares behind the commander must be free although the step is only one, so the unit is
    // not backed against an obstacle.
    if (finder->bIsCrossUnenterable(commander, commander - behind, nullptr, this, kAvoidFlags)) {
        return false;
    }
    CNPOINT back;
    CUnitManager::nPointScale(&back, toward, -kSquare, kDirectionLength);
    m_ptPos = finder->ptSearchEnterable(m_ptPos + back, m_ptPos, this, kAvoidFlags);
    m_ptHeadDestination = m_ptPos;
    m_ptDirection = toward;
    // Each row steps back by the same offset but searches its own enterable spot. Target equals
    // position afterwards, so no row keeps walking to its old goal.
    for (SRow& row : m_aRow) {
        row.ptPos = finder->ptSearchEnterable(row.ptPos + back, row.ptPos, this, kAvoidFlags);
        row.ptTarget = row.ptPos;
        row.ptDirection = toward;
    }
    m_dwState |= kUnitShifted;
    return true;
}

// Moves an attacking unit sideways when friends crowd it, and rebuilds its rows facing the target.
// preferFirst matters only when both sides hold equally many units.
bool CUnitFormation::bCheckSlideAttack(int32_t preferFirst)
{
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    const IBtlFocusableObj* target = m_StateStack.pcGetAttackTarget();
    const uint32_t own = m_dwConflictMask & N::uiSideUnits(eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0);
    const bool attacking = m_StateStack.bIsStacked(UNIT_STATE_BEFORE_ATTACK) ||
                           m_StateStack.bIsStacked(UNIT_STATE_BEFORE_DESTRUCT) ||
                           m_StateStack.bIsStacked(UNIT_STATE_ATTACK_EXCLUSION) ||
                           (m_pAttackTarget != nullptr && m_pAttackTarget->eGetObjType() == BTL_OBJ_UNIT);
    if (finder == nullptr || target == nullptr || m_StateStack.bIsStacked(UNIT_STATE_BEFORE_ATTACK_RANGE) || !attacking ||
        m_eFormationType == FORMATION_TYPE_COLUMN || own == 0 || m_nFriendlyConflicts < nCrowd(m_nFormationCount) ||
        (m_dwState & (kUnitShifted | kUnitMoving)) != 0) {
        return false;
    }
    CNPOINT at;
    target->ptGetTargetMilliMeterPos(at);
    const CNPOINT commander = ptGetCommanderPos();
    CNPOINT u;
    if (CUnitManager::nPointScale(&u, at - commander, kDirectionLength) == 0) {
        return false;
    }
    // The two perpendiculars of the line to the target: for u = (L, 0) they are (0, L) and (0,
    // -L).
    const CNPOINT sides[2] = {CNPOINT(-u.y, u.x), CNPOINT(u.y, -u.x)};
    int32_t counts[2];
    for (int32_t k = 0; k < 2; ++k) {
        CNPOINT probe;
        CUnitManager::nPointScale(&probe, sides[k], kEightSquares, kDirectionLength);
        counts[k] = finder->nSearchNodeNumUnitExist(commander, commander + probe, eGetBattleSide(), this, 1);
    }
    // The emptier side wins: counts 2 and 5 choose side 0. If even the lesser count is four or
    // more, both sides are full and the slide is refused.
    int32_t chosen = counts[0] < counts[1] ? 0 : counts[1] < counts[0] ? 1 : preferFirst != 0 ? 0 : 1;
    if (counts[chosen] >= kSlideUnitsMax) {
        chosen = counts[1 - chosen] < kSlideUnitsMax ? 1 - chosen : -1;
    }
    if (chosen < 0) {
        return false;
    }
    CNPOINT probe;
    CUnitManager::nPointScale(&probe, sides[chosen], kFiveSquares, kDirectionLength);
    // The clamp keeps the index valid when no row is in use; row 0 is read then.
    const CNPOINT rear = m_aRow[std::clamp(m_nRowsUsed - 1, 0, kRowNum - 1)].ptPrev;
    for (const CNPOINT& from : {m_ptPos, commander, rear}) {
        if (finder->bIsCrossUnenterable(from, from + probe, nullptr, this, kSlideFlags)) {
            return false;
        }
    }
    // Taken from the head, not the commander, and before anything is written, so a failure here
    // still changes nothing.
    CNPOINT facing;
    if (CUnitManager::nPointScale(&facing, at - m_ptPos, kDirectionLength) == 0) {
        return false;
    }
    CNPOINT slide;
    CUnitManager::nPointScale(&slide, sides[chosen], static_cast<int32_t>(int64_t{nAdjustParam(kParamSlideSquares)} * kSquare),
                              kDirectionLength);
    m_ptPos = finder->ptSearchEnterable(m_ptPos + slide, m_ptPos, this, kSlideFlags);
    m_ptHeadDestination = m_ptPos;
    m_ptDirection = facing;
    CNPOINT step;
    CUnitManager::nPointScale(&step, facing, nGetSpacing(), kDirectionLength);
    // Every row, used or not, is laid straight behind the new head, row i at i + 1 spacings: with
    // a spacing of 1'000, rows 0 and 1 stand 1'000 and 2'000 back.
    for (int32_t i = 0; i < kRowNum; ++i) {
        const CNPOINT p(m_ptPos.x - step.x * (i + 1), m_ptPos.y - step.y * (i + 1));
        m_aRow[i] = SRow{p, p, p, facing, p};
    }
    m_dwState |= kUnitShifted;
    return true;
}

void CUnitFormation::CheckOverlapFort()
{
    // Cleared first, so every early return, a capture included, leaves the unit not at a fort.
    m_nAtFort = 0;
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    CBtlObjManager* objects = g_pBtlObjManager;
    if ((m_dwState & kUnitRouted) != 0 || finder == nullptr || objects == nullptr || m_pFigures == nullptr) {
        return;
    }
    const CBtlObjFort* remembered = nullptr;
    for (int32_t k = 0; k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        const N* node = finder->psGetNodeOfMilliMeter(m_pFigures[k].ptGetTargetMilliMeterPos());
        if (!node->isFlag(N::kFlagFort) || node->uiObject >= static_cast<uint32_t>(CBtlObjManager::kFortNum)) {
            continue;
        }
        CBtlObjFort* fort = objects->pcGetFort(static_cast<int32_t>(node->uiObject));
        if (fort == nullptr) {
            continue;
        }
        // A fort with no endurance left changes to this unit's side unless its owner's
        // kHisakuKeepForts is in effect. The first such fort ends the search, even if an earlier
        // figure stood on an intact one.
        if (fort->nGetEndurance() <= 0) {
            const EBTL_SIDE owner = fort->eGetBattleSide();
            const bool guarded = (owner == BTL_SIDE_ATTACK || owner == BTL_SIDE_DEFENCE) && g_pBtlSceneManager != nullptr &&
                                 g_pBtlSceneManager->eGetHisakuEffected(owner) == kHisakuKeepForts;
            if (!guarded && owner != eGetBattleSide()) {
                fort->ChangeBattleSide(eGetBattleSide());
            }
            return;
        }
        if (remembered == nullptr) {
            remembered = fort;
        }
    }
    if (remembered != nullptr) {
        CNPOINT at;
        remembered->ptGetTargetMilliMeterPos(at);
        // Touching an intact fort is not enough: the commander must be nearer than 12'000 to it,
        // under a quarter of a square.
        if (CUnitManager::nPointNorm(at - ptGetCommanderPos()) < kAtFortReach) {
            m_nAtFort = 1;
        }
    }
}

bool CUnitFormation::bInsideUnenterable() const
{
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    if (finder == nullptr) {
        return false;
    }
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(m_eHeika));
    // Any nonzero terrain ability opens restricted squares, but none opens impassable ones.
    // Without a heika record the ability is 0, so restricted squares are forbidden.
    const uint32_t ability = heika != nullptr ? heika->pGetRecord()->uiGet<SHeikaSaveData::kTerrainFlags>() : 0;
    const auto forbidden = [&](const CNPOINT& p) {
        const N* node = finder->psGetNodeOfMilliMeter(p);
        return node->isImpassable() || (node->isFlag(N::kFlagRestricted) && ability == 0);
    };
    // The previous head position is tested even when the unit has no figures.
    if (forbidden(m_ptPrevHead)) {
        return true;
    }
    for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        if (forbidden(m_pFigures[k].ptGetTargetMilliMeterPos())) {
            return true;
        }
    }
    return false;
}
