// The rank dialog's bookkeeping: the rank tables and candidate lists of the district's force, the
// previewed rank changes with their rows in rank order, the two save points, and what the automatic
// promotion, the automatic appointment, dismiss-all and reset change.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/kanshaku_cmd_dialog.h"

namespace {

// Keeps the previewed ranks, written straight into the officers' records, in step with the holder
// list, the free and held rank tables and the rows of changed officers. SetDistrict must run
// first: it builds the tables and saves the opening ranks, against which later changes are
// measured. Individual changes and the bulk actions go through SetNewRank, which updates lists,
// row and record together; Reset instead restores the records and recounts. The bulk actions clear
// m_nRedraw while they loop, so the table is redrawn once at their end.
const CRank* pcRankOf(int32_t rank) {
    return rank < 0 || rank >= CKanshakuCmdDialog::kRankNum
               ? nullptr
               : pcBound(cGetRankElement()->pcGetRank(static_cast<ERank>(rank)));
}

// Writes a rank into the officer's record: a rank number held to 0..81, -1 as none.
void WriteRank(CPerson& person, int32_t rank) { person.SetRank(static_cast<ERank>(rank < 0 ? -1 : rank)); }

// Folds a null officer and any number outside the rank range into -1, so the comparisons here have
// one value for "no rank".
int32_t nRankOf(const CPerson* person) {
    const int32_t rank = person != nullptr ? static_cast<int32_t>(person->eGetRank()) : -1;
    return rank >= 0 && rank < CKanshakuCmdDialog::kRankNum ? rank : -1;
}

}  // namespace

CKanshakuCmdDialog::CKanshakuCmdDialog() {
    m_Param.nCount = 0;
    for (int32_t i = 0; i < kListMax; ++i) {
        // Row sprite i stands for table row i for the dialog's whole life; sorting moves the row
        // data, not these numbers.
        m_aRowSprite[i].dwLine = static_cast<uint32_t>(i);
    }
}

// Counts from the ranks now in the records, previewed ones included, so records must be restored
// before a call that is meant to give the opening state. Without a force everything stays empty.
void CKanshakuCmdDialog::CalcTables() {
    std::fill(std::begin(m_anFreeRank), std::end(m_anFreeRank), 0);
    std::fill(std::begin(m_anReassignRank), std::end(m_anReassignRank), 0);
    std::fill(std::begin(m_anHeldRank), std::end(m_anHeldRank), 0);
    std::fill(std::begin(m_anPrisonerRank), std::end(m_anPrisonerRank), 0);
    m_nFreeCount = m_nReassignCount = m_nHeldCount = m_nCandidateCount = m_nHolderCount = 0;
    if (m_pForce == nullptr) {
        return;
    }
    m_nFreeCount = m_pForce->nCalcJuyoRank(m_anFreeRank, 0);
    m_nReassignCount = m_pForce->nCalcJuyoRank(m_anReassignRank, 1);
    m_nHeldCount = m_pForce->nCalcBoshuRank(m_anHeldRank);
    m_pForce->nCalcPrisonerRank(m_anPrisonerRank);
    // The two person lists differ in the second argument: 1 fills the candidates, 0 the present
    // holders. The counts are clamped because they bound loops over arrays of kListMax entries.
    m_nCandidateCount = std::clamp(CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(m_pForce, 1, m_aeCandidate, 0),
                                   0, kListMax);
    m_nHolderCount =
        std::clamp(CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(m_pForce, 0, m_aeHolder, 0), 0, kListMax);
}

void CKanshakuCmdDialog::SetDistrict(EDistrict district) {
    m_eDistrict = district;
    m_pDistrict = realm_lookup::pcValidDistrict(district);
    // An invalid district leaves both pointers null; CalcTables then yields zero candidates and
    // the save below stores nothing.
    m_pForce = m_pDistrict != nullptr ? realm_lookup::pcValidForce(m_pDistrict->eGetForce()) : nullptr;
    CalcTables();
    m_nRowCount = 0;
    for (SKanshakuRenderData& row : m_aRow) {
        row = SKanshakuRenderData{};
    }
    // Has to follow CalcTables, since ranks are saved by position in the candidate list.
    SaveRank(SAVE_OPENING);
}

bool CKanshakuCmdDialog::GetParam(SStrategyKanshakuCmdParam& param) const {
    param = m_Param;
    return true;
}

// Stores one rank per candidate, under the candidate's index. m_aeCandidate must therefore keep
// its order between a save and the matching load or lookup.
void CKanshakuCmdDialog::SaveRank(E_SAVEINDEX index) {
    if (index < 0 || index >= SAVE_NUM) {
        return;
    }
    for (int32_t i = 0; i < m_nCandidateCount; ++i) {
        m_aeSaved[index][i] = static_cast<ERank>(nRankOf(realm_lookup::pcValidPerson(m_aeCandidate[i])));
    }
    // The opening save alone fixes how many entries LoadRank may restore; the appointment save
    // covers the same candidates.
    if (index == SAVE_OPENING) {
        m_nSaved = m_nCandidateCount;
    }
}

// Puts back the records only. Rows, holders and rank tables still describe the preview afterwards,
// which is why Reset recounts them itself.
void CKanshakuCmdDialog::LoadRank(E_SAVEINDEX index) {
    if (index < 0 || index >= SAVE_NUM) {
        return;
    }
    const int32_t count = std::min(m_nCandidateCount, m_nSaved);
    for (int32_t i = 0; i < count; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(m_aeCandidate[i]);
        if (person != nullptr && nRankOf(person) != m_aeSaved[index][i]) {
            WriteRank(*person, m_aeSaved[index][i]);
        }
    }
}

// The index found here is also the officer's index in m_aeSaved; -1 for null or for an officer who
// is no candidate.
int32_t CKanshakuCmdDialog::nGetJuyoKouhoPersonIndex(const CPerson* person) const {
    for (int32_t i = 0; person != nullptr && i < m_nCandidateCount; ++i) {
        if (m_aeCandidate[i] == person->eGetNumber()) {
            return i;
        }
    }
    return -1;
}

int32_t CKanshakuCmdDialog::nGetRenderData(const CPerson* person) const {
    for (int32_t i = 0; person != nullptr && i < m_nRowCount; ++i) {
        if (m_aRow[i].pPerson == person) {
            return i;
        }
    }
    return -1;
}

// Rows are kept without gaps, so the first empty one is at m_nRowCount; -1 when the table is full.
int32_t CKanshakuCmdDialog::nGetEmptyRenderData() const { return m_nRowCount < kListMax ? m_nRowCount : -1; }

bool CKanshakuCmdDialog::bRemoveRenderData(int32_t row) {
    if (row < 0 || row >= m_nRowCount) {
        return false;
    }
    // Closes the gap by moving the later rows up one, then blanks the last: removing row 1 of 4
    // moves rows 2 and 3 to 1 and 2 and empties row 3.
    std::copy(m_aRow + row + 1, m_aRow + m_nRowCount, m_aRow + row);
    --m_nRowCount;
    m_aRow[m_nRowCount] = SKanshakuRenderData{};
    return true;
}

bool CKanshakuCmdDialog::bSortRenderData() {
    // Ascending by the new rank number, withdrawn ranks (-1) first; equal ranks keep their order.
    const auto key = [](const SKanshakuRenderData& row) { return nRankOf(row.pPerson); };
    bool moved = false;
    for (int32_t i = 1; i < m_nRowCount; ++i) {
        // Insertion sort; the strict comparison is what keeps equal ranks in place. With new ranks
        // 5, 12, -1 the last row is swapped twice and ends first.
        for (int32_t j = i; j > 0 && key(m_aRow[j]) < key(m_aRow[j - 1]); --j) {
            std::swap(m_aRow[j], m_aRow[j - 1]);
            moved = true;
        }
    }
    // Tells SetNewRank whether the order changed and the table needs resetting.
    return moved;
}

// Adding a listed officer or removing an unlisted one changes nothing, so an officer moving from
// one rank to another stays in the list once.
void CKanshakuCmdDialog::AddRemoveBoshuKouhoPerson(const CPerson* person, int32_t add) {
    if (person == nullptr) {
        return;
    }
    const EPerson number = person->eGetNumber();
    EPerson* end = m_aeHolder + m_nHolderCount;
    EPerson* found = std::find(m_aeHolder, end, number);
    if (add != 0) {
        if (found == end && m_nHolderCount < kListMax) {
            m_aeHolder[m_nHolderCount++] = number;
        }
    } else if (found != end) {
        std::copy(found + 1, end, found);
        --m_nHolderCount;
        m_aeHolder[m_nHolderCount] = static_cast<EPerson>(-1);
    }
}

// Sets a rank's free and held flags as opposites. The counts move only when a flag really changes,
// so a repeated call does not count twice.
void CKanshakuCmdDialog::AddRemoveKouhoRank(ERank rank, int32_t taken) {
    if (rank < 0 || rank >= kRankNum) {
        return;
    }
    const int32_t free = taken != 0 ? 0 : 1;
    if (m_anFreeRank[rank] != free) {
        m_nFreeCount += taken != 0 ? -1 : 1;
    }
    // Held should become 1 - free, so being equal to free means it is about to flip. Taking a free
    // rank: free is 0, the held flag 0 matches, and the held count rises by one.
    if (m_anHeldRank[rank] == free) {
        m_nHeldCount += taken != 0 ? 1 : -1;
    }
    m_anFreeRank[rank] = free;
    m_anHeldRank[rank] = 1 - free;
}

// The one place where a single previewed rank changes. The record is written late on purpose: the
// values for the row's "before" side are read from the officer while he still has his old rank.
void CKanshakuCmdDialog::SetNewRank(CPerson* person, const CRank* rank) {
    person = pcBound(person);
    if (person == nullptr) {
        return;
    }
    const int32_t next = rank != nullptr ? static_cast<int32_t>(rank->eGetIndex()) : -1;
    const int32_t current = nRankOf(person);
    if (next == current) {
        return;
    }
    // An officer is a holder as long as he has some rank, so only a withdrawal (-1) takes him out
    // of the list.
    AddRemoveBoshuKouhoPerson(person, next >= 0 ? 1 : 0);
    if (next >= 0) {
        AddRemoveKouhoRank(static_cast<ERank>(next), 1);
    }
    if (current >= 0) {
        AddRemoveKouhoRank(static_cast<ERank>(current), 0);
    }
    const int32_t index = nGetJuyoKouhoPersonIndex(person);
    // Compare with the opening rank, not the last previewed one. Someone outside the candidates
    // has no saved entry and is measured from his present rank.
    const int32_t saved = index >= 0 ? static_cast<int32_t>(m_aeSaved[SAVE_OPENING][index]) : current;
    const CRank* savedRank = pcRankOf(saved);
    const int32_t after =
        person->nGetChuuseiBase() + CStrategyKanshakuCmdCtrl::nGetChuuseiZougenValue(person, rank, savedRank, 0);
    bool added = false;
    if (const int32_t row = nGetRenderData(person); row >= 0) {
        // Back at the opening rank means no change left to show. Opening rank 40, previewed 12,
        // then 40 again: the row made by the first step is removed by the second.
        if (next == saved) {
            bRemoveRenderData(row);
            added = true;  // the rows after it moved up
        } else {
            m_aRow[row].nChuuseiAfter = after;
        }
    } else if (const int32_t empty = nGetEmptyRenderData(); empty >= 0 && next != saved) {
        // An officer without a row still has his opening rank, so these readings are the values
        // before the change. The row goes to the end and the sort places it.
        m_aRow[empty] = SKanshakuRenderData{person,
                                            savedRank,
                                            person->nGetShikiHeiryoku(),
                                            after,
                                            person->nGetTousotsu(),
                                            person->nGetBuryoku(),
                                            person->nGetChiryoku(),
                                            person->nGetSeiji()};
        ++m_nRowCount;
        added = true;
    }
    // Must come before the sort, which reads the new rank from the record.
    WriteRank(*person, next);
    // A row appended in its right place makes the sort report no move, yet the row count changed,
    // hence the extra flag.
    if (bSortRenderData() || added) {
        ResetTable();
    }
    if (m_nRedraw != 0) {
        RedrawTable();
    }
}

// Splits the changed officers by nGetIkai of the old and new rank. Gaining a first rank is a
// promotion, losing the rank a demotion, and equal values count as promotion.
void CKanshakuCmdDialog::UpdateData() {
    m_nPromotion = m_nDemotion = 0;
    for (int32_t i = 0; i < m_nRowCount; ++i) {
        const CRank* now = pcRankOf(nRankOf(m_aRow[i].pPerson));
        const CRank* before = m_aRow[i].pSavedRank;
        if (before == nullptr || (now != nullptr && now->nGetIkai() >= before->nGetIkai())) {
            ++m_nPromotion;
        } else {
            ++m_nDemotion;
        }
    }
}

// Returns an index into the caller's list, which the caller uses to strike the officer out.
int32_t CKanshakuCmdDialog::nAutoPromoChoice(const CRank& rank, const EPerson* list, int32_t count) const {
    const int32_t kind = rank.nGetKind();
    if (kind == CRank::kKindBoth) {
        // By present rank, then by leadership and intelligence without rank or item bonuses.
        EPerson sorted[kListMax];
        // Sorts a copy, since reordering the caller's list would upset its rank order; the winner
        // is then looked up in the original for his index.
        std::copy(list, list + count, sorted);
        const E_PERSONSORT keys[2] = {PERSONSORT_RANK, PERSONSORT_TOUSOTSU_CHIRYOKU_BG};
        const int32_t ascending[2] = {1, 0};
        sort_func::bPersonSort(sorted, static_cast<uint32_t>(count), keys, ascending, 2, static_cast<EPerson>(-1),
                               nullptr, nullptr);
        return count > 0 ? static_cast<int32_t>(std::find(list, list + count, sorted[0]) - list) : -1;
    }
    if (kind != CRank::kKindMilitary && kind != CRank::kKindCivil) {
        return -1;
    }
    // The list arrives sorted by rank number, so the first match is the suitable officer with the
    // lowest one. Officers whose rank is of the other kind are passed over.
    for (int32_t i = 0; i < count; ++i) {
        const CRank* held = pcRankOf(nRankOf(realm_lookup::pcValidPerson(list[i])));
        if (held != nullptr && (held->nGetKind() == kind || held->nGetKind() == CRank::kKindBoth)) {
            return i;
        }
    }
    return -1;
}

// Walks the ranks upward from 0 and gives each usable one to the best remaining holder. With ranks
// of both kinds, 2 free and officers at 4 and 9, the officer at 4 gets 2, which releases 4 for the
// officer at 9.
bool CKanshakuCmdDialog::bAutoPromotion(bool apply) {
    EPerson list[kListMax];
    int32_t count = m_nHolderCount;
    std::copy(m_aeHolder, m_aeHolder + count, list);
    const E_PERSONSORT keys[2] = {PERSONSORT_RANK, PERSONSORT_NUMBER};
    const int32_t ascending[2] = {1, 1};
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), keys, ascending, 2, static_cast<EPerson>(-1), nullptr,
                           nullptr);
    bool changes = false;
    for (int32_t r = 0; r < kRankNum && count > 0; ++r) {
        const CRank* rank = pcRankOf(r);
        // Held ranks take part as well as free ones, because their holders may move up; a rank in
        // neither table is not for this force to give.
        if (rank == nullptr || (m_anFreeRank[r] == 0 && m_anHeldRank[r] == 0)) {
            continue;
        }
        const int32_t chosen = nAutoPromoChoice(*rank, list, count);
        if (chosen < 0) {
            continue;
        }
        CPerson* person = realm_lookup::pcValidPerson(list[chosen]);
        // Struck out even when he keeps his rank, so nobody is chosen for two ranks.
        std::copy(list + chosen + 1, list + count, list + chosen);
        --count;
        if (person == nullptr || nRankOf(person) == r) {
            continue;
        }
        changes = true;
        // The dry run stops at the first difference. Nothing has been written by then, so its
        // answer agrees with what the applying run would do.
        if (!apply) {
            return true;
        }
        SetNewRank(person, rank);
    }
    return changes;
}

void CKanshakuCmdDialog::CheckAutoPromoPushable() { m_nAutoPromo = m_nHolderCount > 0 && bAutoPromotion(false) ? 1 : 0; }

void CKanshakuCmdDialog::AutoPromotion() {
    // Silences the redraw inside SetNewRank for the length of the loop; it must be set back to 1
    // or later single changes would not show.
    m_nRedraw = 0;
    const bool changed = bAutoPromotion(true);
    m_nRedraw = 1;
    if (changed) {
        UpdateAll();
    }
    RedrawTable();
}

void CKanshakuCmdDialog::AutoAppointment() {
    // Indexed by rank: entry r names the officer proposed for rank r, and -1 stands where there is
    // no proposal.
    EPerson proposals[kRankNum];
    std::fill(std::begin(proposals), std::end(proposals), static_cast<EPerson>(-1));
    quorfunc::CalcKanshakuShinnin(m_eDistrict, 0, proposals);
    m_nRedraw = 0;
    const int32_t rows = m_nRowCount;
    bool changed = false;
    for (int32_t r = 0; r < kRankNum; ++r) {
        CPerson* person = realm_lookup::pcValidPerson(proposals[r]);
        if (person != nullptr && pcRankOf(r) != nullptr && nRankOf(person) != r) {
            SetNewRank(person, pcRankOf(r));
            changed = true;
        }
    }
    m_nRedraw = 1;
    if (changed || rows != m_nRowCount) {
        UpdateAll();
        RedrawTable();
    }
}

void CKanshakuCmdDialog::DismissAll() {
    m_nRedraw = 0;
    while (m_nHolderCount > 0) {
        const int32_t before = m_nHolderCount;
        // Taken from the end, so removing a holder shifts no others.
        CPerson* person = realm_lookup::pcValidPerson(m_aeHolder[m_nHolderCount - 1]);
        if (person != nullptr) {
            SetNewRank(person, nullptr);
        }
        // The list must shrink on every pass or the loop would not end. This also covers a holder
        // whose record already shows no rank, for whom SetNewRank returns early.
        if (m_nHolderCount == before) {
            // A holder who is gone from the records leaves the list all the same.
            --m_nHolderCount;
        }
    }
    m_nRedraw = 1;
    RedrawTable();
    UpdateAll();
}

// Drops the rows in one go instead of undoing each change through SetNewRank.
void CKanshakuCmdDialog::Reset() {
    for (int32_t i = 0; i < m_nRowCount; ++i) {
        m_aRow[i] = SKanshakuRenderData{};
    }
    m_nRowCount = 0;
    // Records first, recount second: CalcTables reads the live ranks, and the saved ranks are
    // matched to the candidate list as it stands before the recount.
    LoadRank(SAVE_OPENING);
    CalcTables();
    ResetTable();
    UpdateAll();
    RedrawTable();
}

int32_t CKanshakuCmdDialog::DoModal(CView* parent) {
    const int32_t result = CStrategyBaseCmdDialog2::DoModal(parent);
    // Decide and cancel have restored the opening ranks already; a wait ended otherwise has not.
    LoadRank(SAVE_OPENING);
    return result;
}
