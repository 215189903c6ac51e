// A battle unit's formation shape: its figures laid out from the cell table, the slots of the cells
// beside the row centres, the head set on a new path, the rows laid behind the head and the figures'
// new cells when the shape changes.
#include <algorithm>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "core/memory/allocator_array.h"
#include "battle/field/btl_obj_head_quarters.h"

namespace {

namespace def = unit_formation_def;

// The search flags of the formation's slots.
constexpr uint32_t kSlotFlags = 4416;
// The commander's figure's soldier kind.
constexpr int32_t kCommanderKind = 5;
// The elements averaged for the head's direction.
constexpr int32_t kHeadAverage = 5;

// Selects the separate siege placement in bCreateFigures; with other arms a siege cell is filled
// like an ordinary soldier's cell.
bool isSiegeArms(EHeika arms) { return arms == 3 || arms == 4; }

// The coordinates are widened before subtracting, so neither the difference nor the squares
// overflow 32 bits: points 100,000 apart on one axis already give 10,000,000,000. The root is left
// out because callers only compare distances.
int64_t llSquaredDistance(const CNPOINT& a, const CNPOINT& b)
{
    const int64_t dx = int64_t{a.x} - b.x;
    const int64_t dy = int64_t{a.y} - b.y;
    return dx * dx + dy * dy;
}

// The spares face this way (east, at the length of a direction vector).
constexpr int32_t kSpareFacing = 32'768;

}  // namespace

// Fills m_pFigures in a fixed order: siege figures first for siege arms, then the other cells row
// by row, then the spares. Indexes below m_nFormationCount stand in the formation and the rest
// wait. It returns false when the array can't be allocated, and by then both counts are already
// set.
bool CUnitFormation::bCreateFigures()
{
    const int32_t kind = m_nFormationKind;
    const int32_t size = m_eFormationSize;
    const int32_t officerCount =
        m_pSource != nullptr ? def::nGetCount(def::nGetKind(m_pSource->eBushouHeika), size) : 0;
    // The commander always stands, even in a formation without cells.
    m_nFormationCount = std::max(1, def::nGetCount(kind, size));
    // The array is sized for the larger of the unit's own formation and the one its officer's arms
    // would have at this size. With 12 cells now and 16 for the officer, 16 figures are made and
    // the last four become spares.
    m_nFigureNum = std::max(m_nFormationCount, officerCount);
    m_pFigures = ovra::pNewArray<CUnitSoldier>(m_pAllocator, m_nFigureNum);
    if (m_pFigures == nullptr) {
        return false;
    }
    int32_t made = 0;
    const int32_t motion = nGetArmsMotionKind();
    // Takes the next unused figure, or returns null once the formation's count is reached. Table
    // columns run from 0, but figures store them relative to the centre, so the centre column
    // becomes 0 and those before it are negative.
    const auto make = [&](int32_t row, int32_t column, uint32_t flags) -> CUnitSoldier* {
        if (made >= m_nFormationCount) {
            return nullptr;
        }
        CUnitSoldier& figure = m_pFigures[made];
        figure.bCreate(this, (flags & CUnitSoldier::kCellBanner) != 0 ? kCommanderKind : motion, made);
        ++made;
        figure.SetCell(row, column - def::kCentreColumn);
        figure.SetCellFlags(flags);
        return &figure;
    };
    // Siege cells are served before the general pass so that soldiers can't use up the count
    // first. The break allows one siege figure per row, and m_pSiege ends up at the one from the
    // deepest row.
    if (isSiegeArms(m_eHeika)) {
        for (int32_t row = 0; row < def::kGridSide; ++row) {
            for (int32_t column = 0; column < def::kGridSide; ++column) {
                if (def::nGetCell(FORMATION_TYPE_NORMAL, kind, size, row, column) == def::kCellSiege) {
                    if (CUnitSoldier* figure = make(row, column, CUnitSoldier::kCellSiege); figure != nullptr) {
                        m_pSiege = figure;
                    }
                    break;
                }
            }
        }
    }
    m_pcCommander = nullptr;
    for (int32_t row = 0; row < def::kGridSide; ++row) {
        for (int32_t column = 0; column < def::kGridSide; ++column) {
            const int32_t code = def::nGetCell(FORMATION_TYPE_NORMAL, kind, size, row, column);
            // For siege arms these cells were handled above, and filling them again would put a
            // second figure on the same cell.
            if (code == def::kCellEmpty || (code == def::kCellSiege && isSiegeArms(m_eHeika))) {
                continue;
            }
            if (code == def::kCellCommander) {
                // A commander always has a figure: the last cell's figure gives way to it.
                if (made >= m_nFormationCount) {
                    // Stepping back lets make reuse the last slot. With a count of 9 and 9 made,
                    // made drops to 8, the commander is created at index 8 and made returns to 9.
                    // The soldier's former cell stays unfilled.
                    --made;
                }
                m_pcCommander = make(row, column, CUnitSoldier::kCellBanner);
                continue;
            }
            make(row, column, code == def::kCellMarked ? CUnitSoldier::kCellMarked : 0);
        }
    }
    if (m_pcCommander == nullptr) {
        // No commander's cell: the first figure leads from the front centre.
        CUnitSoldier& first = m_pFigures[0];
        first.bCreate(this, kCommanderKind, 0);
        first.SetCell(0, 0);
        first.SetCellFlags(CUnitSoldier::kCellBanner);
        m_pcCommander = &first;
        // With no figure made from the table, the commander alone still counts as one. The count
        // was forced to at least 1 above, so index 0 exists.
        made = std::max(made, 1);
    }
    // The count shrinks to the figures really placed. If the table promises 10 but only 8 cells
    // were filled, indexes 8 and 9 join the spares.
    m_nFormationCount = made;
    // The spares wait unseen at their side's headquarters until the formation takes them in.
    const int32_t side = eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0;
    const CBtlObjHeadQuarters* home = g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
    CNPOINT waiting;
    if (home != nullptr) {
        home->ptGetTargetMilliMeterPos(waiting);
    }
    for (int32_t k = made; k < m_nFigureNum; ++k) {
        CUnitSoldier& spare = m_pFigures[k];
        spare.bCreate(this, motion, k);
        // The dead flag also makes SoldierReformation pass over a spare when it hands out cells.
        spare.SetCellFlags(CUnitSoldier::kCellMarked | CUnitSoldier::kCellDead);
        spare.Warp(waiting, CNPOINT(kSpareFacing, 0));
        spare.SetAlpha(0);
    }
    int32_t soldier = 0;
    for (int32_t k = 0; k < kSoldierNum; ++k) {
        m_apSoldier[k] = nullptr;
    }
    // The commander is left out of this list, while a siege figure is included. Entries past the
    // last soldier stay null, and soldiers beyond kSoldierNum are not listed.
    for (int32_t k = 0; k < m_nFormationCount && soldier < kSoldierNum; ++k) {
        if (&m_pFigures[k] != m_pcCommander) {
            m_apSoldier[soldier++] = &m_pFigures[k];
        }
    }
    // The depth: the deepest row any formation of the kind from this size down may take.
    int32_t deepest = 0;
    // Covers each formation type and the size indexes from the current one upward, so a later
    // change to one of those needs no more rows than counted here. A deepest row index of 4 gives
    // a depth of 5.
    for (int32_t type = 0; type < FORMATION_TYPE_NUM; ++type) {
        for (int32_t s = size; s < FORMATION_SIZE_NUM; ++s) {
            for (int32_t row = 0; row < def::kGridSide; ++row) {
                for (int32_t column = 0; column < def::kGridSide; ++column) {
                    if (def::nGetCell(type, kind, s, row, column) != def::kCellEmpty) {
                        deepest = std::max(deepest, row);
                    }
                }
            }
        }
    }
    m_nFormationDepth = 1 + deepest;
    m_nRowsUsed = 0;
    for (int32_t k = 0; k < m_nFormationCount; ++k) {
        m_nRowsUsed = std::max(m_nRowsUsed, m_pFigures[k].nGetRow() + 1);
    }
    return true;
}

// Turns cell steps into an offset: back runs against the direction, side along the direction
// turned a quarter. Facing (32768, 0) with a spacing of 100, back 2 and side 1 give (-200, 100).
// The products are 64-bit and divided once at the end, which avoids overflow and keeps rounding to
// a single truncation.
CNPOINT CUnitFormation::ptGetRelativePos(int32_t dirX, int32_t dirY, int32_t back, int32_t side) const
{
    const int64_t s = nGetSpacing();
    const int64_t x = (-int64_t{back} * s * dirX - int64_t{side} * s * dirY) / kDirectionLength;
    const int64_t y = (-int64_t{back} * s * dirY + int64_t{side} * s * dirX) / kDirectionLength;
    return CNPOINT(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

// Keeps the wanted point when the way from the start doesn't cross unenterable ground, or when
// there is no path finder. Otherwise the search gets the points in swapped order, the wanted one
// first.
CNPOINT CUnitFormation::ptEnterable(const CNPOINT& from, const CNPOINT& to, uint32_t flags) const
{
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    if (finder == nullptr || !finder->bIsCrossUnenterable(from, to, nullptr, this, flags)) {
        return to;
    }
    return finder->ptSearchEnterable(to, from, this, flags);
}

CNPOINT CUnitFormation::ptGetRelativePosEnterable(const CNPOINT& base, int32_t dirX, int32_t dirY, int32_t back,
                                                  int32_t side) const
{
    return ptEnterable(base, base + ptGetRelativePos(dirX, dirY, back, side), kSlotFlags);
}

// Slots are measured from the row's own position and direction, not the head's, so a row that
// trails round a bend keeps its own line. The column is relative to the centre.
CNPOINT CUnitFormation::ptGetSoldierDst(int32_t column, int32_t row) const
{
    const SRow& r = rGetRow(row);
    const CNPOINT p = r.ptPos + ptGetRelativePos(r.ptDirection.x, r.ptDirection.y, 0, column);
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    if (finder == nullptr || !finder->bIsCrossUnenterable(r.ptPos, p, nullptr, this, kSlotFlags)) {
        return p;
    }
    // When the way to the side is blocked, the search begins at the row's centre and no longer
    // uses the column, so the soldier closes in on the row instead of seeking a place near the
    // blocked slot.
    return finder->ptSearchEnterable(r.ptPos, m_ptPos, this, kSlotFlags);
}

// Accepts a null element or an element without a node and answers false for both, so callers can
// test path entries directly.
bool CUnitFormation::bHoldsFigure(const SBtlPathListElem* element) const
{
    return element != nullptr && element->psNode != nullptr &&
           element->psNode->bIsInfo(SUnitInfo::eINFO_LINE0, m_nUnitID);
}

// Puts the head on the path node nearest the tail that still holds this unit's front line, then
// turns it along the path from there. If no node qualifies, the head stays at m_ptPos and the
// direction is taken from the start of the path. An empty path changes nothing.
void CUnitFormation::ResetFormationHead()
{
    if (m_pPath == nullptr || m_pPath->nodes.isEmpty()) {
        return;
    }
    const CBtlObjManager* objects = g_pBtlObjManager;
    CNPOINT reference = m_ptPos;
    const SBtlPathListElem* averageFrom = m_pPath->nodes.psGetFirst();
    for (const SBtlPathListElem* e = m_pPath->nodes.psGetTail(); e != nullptr && e->psNode != nullptr; e = e->psPrev) {
        const SBtlPathNode& node = *e->psNode;
        // Subtracting from 1 swaps the two sides, so a node that also carries the opposing side's
        // line is passed over and the search goes on toward the front of the path.
        if (!bHoldsFigure(e) || node.bIsInfo(SUnitInfo::eINFO_LINE0, static_cast<EBTL_SIDE>(1 - eGetBattleSide()))) {
            continue;
        }
        if (node.isFlag(SBtlPathNode::kFlagGate)) {
            // The object number is checked against the four gate indexes before the lookup. A gate
            // that can't be found is treated like a closed one.
            const CBtlObjDoor* gate =
                objects != nullptr && node.uiObject < 4 ? objects->pcGetGate(static_cast<int32_t>(node.uiObject)) : nullptr;
            if (gate == nullptr || !gate->isPassable(eGetBattleSide())) {
                continue;
            }
        }
        reference = CBtlPathFinder::ptNodeCentre(node);
        averageFrom = e;
        break;
    }
    int64_t sumX = 0;
    int64_t sumY = 0;
    int32_t averaged = 0;
    // Averaging several nodes smooths out single zigzags in the path. Centres at x 10, 20, 30, 40
    // and 50 average 30, so from a reference at 10 the vector is 20. Fewer nodes are used near the
    // tail.
    for (const SBtlPathListElem* e = averageFrom; e != nullptr && e->psNode != nullptr && averaged < kHeadAverage;
         e = e->psNext) {
        const CNPOINT c = CBtlPathFinder::ptNodeCentre(*e->psNode);
        sumX += c.x;
        sumY += c.y;
        ++averaged;
    }
    const CNPOINT vector = averaged > 0
                               ? CNPOINT(static_cast<int32_t>(sumX / averaged) - reference.x,
                                         static_cast<int32_t>(sumY / averaged) - reference.y)
                               : reference - ptGetCommanderPos();
    CNPOINT direction;
    // Leaving here happens before any head field is written, so position and direction change
    // together or not at all.
    if (CUnitManager::nPointScale(&direction, vector, kDirectionLength) == 0) {
        return;
    }
    // Destination, previous and current position are set to the same point, so no leftover
    // movement from the old path remains.
    m_ptHeadDestination = reference;
    m_ptPrevHead = reference;
    m_ptPos = reference;
    m_ptDirection = direction;
}

// Lays the rows straight behind the head, one spacing apart, and so needs m_ptPos and
// m_ptDirection to be set first. While the threat list has entries the rows stay as they are.
void CUnitFormation::AlignSubFormation()
{
    const CFocusableObjList* threat = pcGetUnitList(UNIT_LIST_THREAT);
    if (threat != nullptr && threat->nGetCount() != 0) {
        return;
    }
    CNPOINT step;
    CUnitManager::nPointScale(&step, m_ptDirection, nGetSpacing(), kDirectionLength);
    CNPOINT previous = m_ptPos;
    for (int32_t i = 0; i < kRowNum; ++i) {
        // The first row stands one step behind the head, not on it. With the head at x 1000 and a
        // step of 100, the rows are wanted at 900, 800 and so on.
        const CNPOINT wanted(m_ptPos.x - step.x * (i + 1), m_ptPos.y - step.y * (i + 1));
        // Each search is given the row in front as its second point, so the chain follows the
        // places actually found rather than the ideal line.
        const CNPOINT point =
            g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->ptSearchEnterable(wanted, previous, this, kSlotFlags) : wanted;
        m_aRow[i] = SRow{point, point, point, m_ptDirection, point};
        previous = point;
    }
}

// Gives the figures cells in the new shape: commander and siege figure first, then each remaining
// soldier takes the nearest free cell. Later soldiers choose from what is left, so the result
// depends on the order and is not the shortest total walk.
void CUnitFormation::SoldierReformation(EFormationSize size, EFormationType type)
{
    if (m_pFigures == nullptr) {
        return;
    }
    m_eFormationSize = size;
    m_eFormationType = type;
    bool occupied[def::kGridSide][def::kGridSide] = {};
    m_nRowsUsed = 0;
    const int32_t kind = m_nFormationKind;
    int32_t commanderRow = 0;
    int32_t commanderColumn = def::kCentreColumn;
    for (int32_t row = 0; row < def::kGridSide; ++row) {
        for (int32_t column = 0; column < def::kGridSide; ++column) {
            const int32_t code = def::nGetCell(type, kind, size, row, column);
            // Empty cells are marked as occupied too, so the search below needs a single test to
            // skip everything that can't be taken.
            if (code == def::kCellEmpty || code == def::kCellCommander) {
                occupied[row][column] = true;
            }
            if (code == def::kCellCommander) {
                commanderRow = row;
                commanderColumn = column;
                // Until the final increment m_nRowsUsed holds the deepest row index, not a number
                // of rows.
                m_nRowsUsed = std::max(m_nRowsUsed, row);
            }
        }
    }
    if (m_pcCommander != nullptr) {
        const_cast<CUnitSoldier*>(m_pcCommander)->SetCell(commanderRow, commanderColumn - def::kCentreColumn);
    }
    const int32_t count = std::min(m_nFormationCount, m_nFigureNum);
    // The pointer difference is the siege figure's index, which must lie within the formation's
    // count. The scan starts at the last row and column, so the rearmost siege cell is taken and
    // other siege cells stay open to soldiers.
    if (m_pSiege != nullptr && m_pSiege - m_pFigures < count) {
        for (int32_t row = def::kGridSide - 1, found = 0; row >= 0 && found == 0; --row) {
            for (int32_t column = def::kGridSide - 1; column >= 0; --column) {
                if (def::nGetCell(type, kind, size, row, column) == def::kCellSiege) {
                    m_pSiege->SetCell(row, column - def::kCentreColumn);
                    occupied[row][column] = true;
                    found = 1;
                    break;
                }
            }
        }
    }
    // Sorting the figures by their old cells fixes the order of choice: front row first, and by
    // rising column within a row. Leaving and dead figures are not entered, so they take no new
    // cell.
    CUnitSoldier* grid[def::kGridSide][def::kGridSide] = {};
    for (int32_t k = 0; k < count; ++k) {
        CUnitSoldier& figure = m_pFigures[k];
        if (&figure == m_pcCommander || &figure == m_pSiege ||
            (figure.dwGetCellFlags() & (CUnitSoldier::kCellLeaving | CUnitSoldier::kCellDead)) != 0) {
            continue;
        }
        const int32_t row = std::clamp(figure.nGetRow(), 0, def::kGridSide - 1);
        // Adding the centre column turns the stored relative column back into a table index, and
        // the clamp keeps it inside the grid.
        const int32_t column = std::clamp(figure.nGetColumn() + def::kCentreColumn, 0, def::kGridSide - 1);
        grid[row][column] = &figure;
    }
    for (int32_t fr = 0; fr < def::kGridSide; ++fr) {
        for (int32_t fc = 0; fc < def::kGridSide; ++fc) {
            CUnitSoldier* figure = grid[fr][fc];
            if (figure == nullptr) {
                continue;
            }
            int32_t bestRow = -1;
            int32_t bestColumn = -1;
            int64_t best = 0;
            for (int32_t row = 0; row < def::kGridSide; ++row) {
                for (int32_t column = 0; column < def::kGridSide; ++column) {
                    if (occupied[row][column]) {
                        continue;
                    }
                    const CNPOINT slot = ptGetRelativePosEnterable(m_ptPos, m_ptDirection.x, m_ptDirection.y, row,
                                                                   column - def::kCentreColumn);
                    const int64_t d = llSquaredDistance(slot, figure->ptGetTargetMilliMeterPos());
                    // The strict comparison gives ties to the cell scanned first: with distances
                    // 400, 225 and 225 the second cell wins.
                    if (bestRow < 0 || d < best) {
                        bestRow = row;
                        bestColumn = column;
                        best = d;
                    }
                }
            }
            if (bestRow < 0) {
                // More figures than free cells: the figure keeps its cell.
                continue;
            }
            occupied[bestRow][bestColumn] = true;
            m_nRowsUsed = std::max(m_nRowsUsed, bestRow);
            figure->SetCell(bestRow, bestColumn - def::kCentreColumn);
            // Marks belong to the cell, not the soldier, so the old ones are cleared and set again
            // from the new cell. The other flags are kept.
            uint32_t flags = figure->dwGetCellFlags() & ~(CUnitSoldier::kCellMarked | CUnitSoldier::kCellMarked2);
            if (def::nGetCell(type, kind, size, bestRow, bestColumn) == def::kCellMarked) {
                flags |= CUnitSoldier::kCellMarked;
            }
            figure->SetCellFlags(flags);
        }
    }
    m_nRowsUsed += 1;
    // Front rank is worked out in a separate pass because it depends on final cells. It also
    // covers the commander and the siege figure, which the loop above skips.
    for (int32_t k = 0; k < count; ++k) {
        CUnitSoldier& figure = m_pFigures[k];
        const bool front =
            def::isFrontRank(type, kind, size, figure.nGetRow(), figure.nGetColumn() + def::kCentreColumn);
        figure.SetCellFlags(front ? figure.dwGetCellFlags() | CUnitSoldier::kCellFrontRank
                                  : figure.dwGetCellFlags() & ~CUnitSoldier::kCellFrontRank);
    }
}
