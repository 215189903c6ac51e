// The training operations behind the basic view's buttons and its clearing key: each shows a choice (a
// list, the ability dialog or the birth and death dialog) and writes it into the working copy.
#include <new>

#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "edit/creation/person_edit_util.h"
#include "modes/campaign/campaign_birth_death_edit_dlg.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_ikusei_ability_dialog.h"
#include "modes/campaign/campaign_ikusei_kihon_view.h"
#include "modes/campaign/campaign_list_tabs.h"
#include "params/param_hisaku.h"
#include "rules/sort_func.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_ikusei_operations_cpp {

using S = SCampaignDataSaveData;

// Runs the choices behind the training view's buttons. Each method takes the working copy from
// pcGetTmpData, fills CSelData rows with the records on offer, opens a list or dialog and writes
// the outcome back as table numbers. Rows carry record pointers, so a number is recovered
// afterwards by searching the table for the same address. Skills and secret plans are also
// compared with the saved data of campaign 0, which keeps what was held there from being given up.
// The three person choices share one gather and select path and differ in the candidate test and
// the field written.
constexpr int32_t kHeikaNum = 18;
constexpr int32_t kTacticsNum = 255;
// Equipped by SelectHisaku when none of the equipped plans survives its check, so the slots never
// end up all empty there.
constexpr int32_t kIkuseiDefaultHisaku = 17;
constexpr int32_t kHisakuSortColumn = 20;
// A fixed priority for the skill and plan learning lists; the other lists and the dialogs take
// theirs as an offset from the view's own.
constexpr uint32_t kListPriority = 0x58000;
constexpr int32_t kSeClear = 4;
constexpr int32_t kSeNone = 5;

// Troop arms 3..11 are never offered.
bool bOfferedHeika(int32_t h) { return h <= 2 || h >= 12; }

// The saved state that the working copy is measured against. Callers read it as const; edits go to
// the working copy alone.
S* pcBefore()
{
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    return data != nullptr ? data->pGetSaveData() : nullptr;
}

// Filters out a person without a record as well as a missing one, so a non-null result always has
// a record behind it.
CPerson* pcPerson(int32_t n)
{
    CPerson* p = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
    return p != nullptr && p->pGetRecord() != nullptr ? p : nullptr;
}

// The opener used when no s_pfnOpenList is set. The list control lives just for this call, and
// callers read a negative result as no decision.
int32_t nDefaultOpenList(EDataKind kind, CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                         uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    CListCtrl list;
    // The allocator is asked for its CMemoryAllocator form only when there is one; otherwise the
    // list receives a null pool.
    auto* pool = const_cast<ovra::CMemoryAllocator*>(allocator != nullptr ? allocator->AsCMemoryAllocator() : nullptr);
    return list.nOpen(LISTTYPE_NORMAL, kind, rows, count, minimum, maximum, mode, nullptr, campaign_list_tabs::pTabs(kind), priority,
                      static_cast<ECancel>(2), allocator, pool, -1, 0, nullptr, 0);
}

// The valid secret plans 0..59 that keep (or all when keep is null) into rows, sorted by the plan's
// campaign kind; the count.
uint32_t uiGatherHisaku(CSelData* rows, const S* learnedIn)
{
    uint32_t count = 0;
    for (int32_t h = 0; h < CCampaignData::kHisakuNum; ++h) {
        CHisaku* plan = pcValid(g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)));
        // With learnedIn null the flag test is skipped and each valid plan is taken; otherwise a
        // plan also needs its learned flag set in that data.
        if (plan == nullptr ||
            (learnedIn != nullptr && learnedIn->nGetAt<S::kHisakuFlag>(static_cast<uint32_t>(h)) == 0)) {
            continue;
        }
        // Rows are filled in plan number order, and both callers run SortHisaku afterwards. The
        // array must have room for kHisakuNum rows.
        rows[count++] = CSelData(plan);
    }
    return count;
}

// After this a row's position says nothing about its plan number, which is why callers go back
// through nPlanOf.
void SortHisaku(CSelData* rows, uint32_t count)
{
    sort_func::bParamSort(rows, count, &SParamHisaku::GetListParam, kHisakuSortColumn, 1);
}

// The number of the table entry a row shows: the first n below limit whose handle it is; 0 when none.
template <class TGet>
int32_t nIndexOf(const void* record, int32_t limit, TGet get)
{
    // Compares addresses, not contents. A miss gives 0, the same as a hit on entry 0, so callers
    // must pass a record taken from the same table and a limit that covers it.
    for (int32_t n = 0; n < limit; ++n) {
        if (get(n) == record) {
            return n;
        }
    }
    return 0;
}

// Turns a row back into its plan number, whatever place sorting or the list has given the row.
int32_t nPlanOf(const CSelData& row)
{
    return nIndexOf(row.pGetData(), CCampaignData::kHisakuNum,
                    [](int32_t n) { return g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n)); });
}

int32_t nPersonOf(const CSelData& row)
{
    return nIndexOf(row.pGetData(), CPerson::kPersonNum,
                    [](int32_t n) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); });
}

// Looks through every slot of the array, not just slot 0, which is the one the person choices
// write. An empty slot holds -1 and so cannot equal a table number.
template <SRawArray A>
bool bListed(const S& image, int32_t person)
{
    for (uint32_t i = 0; i < static_cast<uint32_t>(CCampaignData::kSlotNum); ++i) {
        if (image.nGetAt<A>(i) == person) {
            return true;
        }
    }
    return false;
}

// Excluded names the opposite relation: a person already in that array cannot be offered for this
// one. The check uses the working copy, so a choice made earlier in the same visit already counts.
template <SRawArray Excluded>
bool bRelationCandidate(const CPerson* hero, const CPerson* person)
{
    const S* work = CCampaignDataManager::pcGetTmpData();
    if (work == nullptr || hero == nullptr || person == nullptr || person->pGetRecord() == nullptr) {
        return false;
    }
    const int32_t n = nIndexOf(person, CPerson::kPersonNum, [](int32_t k) {
        return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(k));
    });
    // These number ranges are not offered: 899 passes, 900 to 999 fail, 1000 to 1149 pass, and
    // 1150 upwards fail.
    if ((n >= 900 && n <= 999) || n >= 1150) {
        return false;
    }
    if (!person->IsDataValid() || person == hero) {
        return false;
    }
    return !bListed<Excluded>(*work, n);
}

}  // namespace campaign_ikusei_operations_cpp
using namespace campaign_ikusei_operations_cpp;

// Every list in this view opens through here, so setting s_pfnOpenList replaces them all at once.
// A replacement must keep the same convention: negative for no decision, and selections left in
// the rows.
int32_t CCampaignIkuseiKihonView::nOpenList(EDataKind kind, CSelData* rows, uint32_t count, int32_t minimum,
                                            int32_t maximum, ELBMode mode, uint32_t priority)
{
    PFN_OPEN_LIST open = s_pfnOpenList != nullptr ? s_pfnOpenList : &nDefaultOpenList;
    return open(kind, rows, count, minimum, maximum, mode, priority, m_pAllocator);
}

void CCampaignIkuseiKihonView::SelectHeika()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    if (work == nullptr) {
        return;
    }
    CSelData rows[kHeikaNum];
    uint32_t count = 0;
    for (int32_t h = 0; h < kHeikaNum; ++h) {
        CHeika* arm = pcValid(g_GameData.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(h)));
        if (arm != nullptr && bOfferedHeika(h)) {
            // The second argument says whether the row can be selected and the third whether it
            // starts selected, so the list opens on the current arm.
            rows[count++] = CSelData(arm, 1, h == work->nGet<S::kHeika>() ? 1 : 0);
        }
    }
    const int32_t chosen = nOpenList(kListDataHeika, rows, count, 0, 1, LBMODE_NORMAL, uiGetPriority() + 255);
    // Here the result itself is used as a row index, unlike the other lists, which are read
    // through their selected flags. A negative or too large result changes nothing.
    if (chosen >= 0 && static_cast<uint32_t>(chosen) < count) {
        const auto* arm = static_cast<const CHeika*>(rows[chosen].pGetData());
        if (arm != nullptr && arm->IsDataValid()) {
            // The row index is not the arm number, because arms 3 to 11 are left out. If arms 0,
            // 1, 2 and 12 are valid they fill rows 0 to 3, so choosing row 3 must give 12.
            const int32_t h = nIndexOf(arm, kHeikaNum, [](int32_t n) {
                return g_GameData.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(n));
            });
            work->SetMinMax<S::kHeika, 0, CCampaignData::kHeikaMax>(h);
        }
    }
}

// Nothing is copied out of the dialog here: a result of 1 leads to a refresh of the view, and
// other results leave it as it is.
void CCampaignIkuseiKihonView::ParamUp()
{
    SQuorDialogParam param;
    param.pAllocator = m_pAllocator;
    param.uiPriority = uiGetPriority() + 0x1000;
    param.rgRequest = CREGION(0, 0, 1024, 456);
    param.uiDialogId = uiGetId() + 0x8000;
    param.eCaption = static_cast<E_DLGCAPTION>(152);
    CCampaignIkuseiAbilityDialog dialog;
    // The qualified name reaches CQuorDialog's own Initialize, even where the derived dialog hides
    // or overrides that name.
    dialog.CQuorDialog::Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    if (dialog.DoModal(nullptr) == 1) {
        UpdateAll();
    }
}

void CCampaignIkuseiKihonView::SelectSkill()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    const S* before = pcBefore();
    if (work == nullptr || before == nullptr) {
        return;
    }
    CSelData rows[CCampaignData::kSkillNum];
    uint32_t count = 0;
    for (int32_t s = 0; s < CCampaignData::kSkillNum; ++s) {
        CSkill* record = pcValid(g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s)));
        // A skill skipped here gets no row, so the write-back loop below never touches its flag.
        if (record == nullptr || s == kShinsanSkill) {
            continue;
        }
        const bool have = work->nGetAt<S::kSkill>(static_cast<uint32_t>(s)) != 0;
        const bool had = before->nGetAt<S::kSkill>(static_cast<uint32_t>(s)) != 0;
        // A skill held both now and in the save is shown selected but locked (0, 1). One gained
        // during this visit is selected and can still be taken back (1, 1). One not held is free
        // to choose (1, 0).
        rows[count++] = CSelData(record, have && had ? 0 : 1, have ? 1 : 0);
    }
    // Zero to all rows may be selected. A negative result returns before any flag is written.
    if (nOpenList(static_cast<EDataKind>(257), rows, count, 0, static_cast<int32_t>(count), LBMODE_MULTI, kListPriority) < 0) {
        return;
    }
    for (uint32_t r = 0; r < count; ++r) {
        // A row the list may have moved: its record names its skill.
        const int32_t s = nIndexOf(rows[r].pGetData(), CCampaignData::kSkillNum, [](int32_t n) {
            return g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(n));
        });
        // A skill held before this visit stays, whatever the list left.
        const bool had = before->nGetAt<S::kSkill>(static_cast<uint32_t>(s)) != 0;
        // The condition groups as (selected or had) ? 1 : 0, because || binds tighter than the
        // conditional operator.
        work->SetAt<S::kSkill>(static_cast<uint32_t>(s), rows[r].isSelected() || had ? 1 : 0);
    }
}

void CCampaignIkuseiKihonView::SelectHisaku()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    const S* before = pcBefore();
    if (work == nullptr || before == nullptr) {
        return;
    }
    CSelData rows[CCampaignData::kHisakuNum];
    // Null asks for all valid plans, since this list is where plans are learned.
    const uint32_t count = uiGatherHisaku(rows, nullptr);
    for (uint32_t r = 0; r < count; ++r) {
        const uint32_t h = static_cast<uint32_t>(nPlanOf(rows[r]));
        const bool have = work->nGetAt<S::kHisakuFlag>(h) != 0;
        const bool had = before->nGetAt<S::kHisakuFlag>(h) != 0;
        rows[r].SetSelected(have);
        // Only a plan held both now and in the save is locked; one learned during this visit can
        // still be deselected.
        rows[r].SetSelectable(!(have && had));
    }
    // The flags are stored in the rows, so they travel with them through the sort.
    SortHisaku(rows, count);
    if (nOpenList(static_cast<EDataKind>(258), rows, count, 0, static_cast<int32_t>(count), LBMODE_MULTI, kListPriority) < 0) {
        return;
    }
    for (uint32_t r = 0; r < count; ++r) {
        const uint32_t h = static_cast<uint32_t>(nPlanOf(rows[r]));
        const bool had = before->nGetAt<S::kHisakuFlag>(h) != 0;
        work->SetAt<S::kHisakuFlag>(h, rows[r].isSelected() || had ? 1 : 0);
    }
    // Deselecting a plan may leave it equipped, so the slots are rebuilt from the plans that are
    // still learned. Survivors keep their order and close up: with 9 and 12 in the first two slots
    // and 9 given up, 12 moves to the first slot.
    int32_t kept[CCampaignData::kSlotNum];
    int32_t n = 0;
    for (uint32_t slot = 0; slot < static_cast<uint32_t>(CCampaignData::kSlotNum); ++slot) {
        const int32_t h = work->nGetAt<S::kEquipHisaku>(slot);
        // The range test must come first: an empty slot holds -1, which must reach neither the
        // table lookup nor the flag index.
        if (h < 0 || h >= CCampaignData::kHisakuNum ||
            pcValid(g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h))) == nullptr ||
            work->nGetAt<S::kHisakuFlag>(static_cast<uint32_t>(h)) == 0) {
            continue;
        }
        kept[n++] = h;
    }
    if (n == 0) {
        kept[n++] = kIkuseiDefaultHisaku;
    }
    // Every slot is rewritten, so slots past the survivors become -1 and do not keep a plan that
    // was moved forward.
    for (int32_t slot = 0; slot < CCampaignData::kSlotNum; ++slot) {
        work->SetAt<S::kEquipHisaku>(static_cast<uint32_t>(slot), slot < n ? kept[slot] : -1);
    }
}

void CCampaignIkuseiKihonView::SelectEditHisaku()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    if (work == nullptr) {
        return;
    }
    CSelData rows[CCampaignData::kHisakuNum];
    // Passing the working copy limits the rows to plans learned in it, including those learned
    // during this visit.
    const uint32_t count = uiGatherHisaku(rows, work);
    for (uint32_t r = 0; r < count; ++r) {
        rows[r].SetSelected(CCampaignData::IsEquipHisaku(work, static_cast<EHisaku>(nPlanOf(rows[r]))));
    }
    SortHisaku(rows, count);
    // The list must not ask for more plans than it has rows: with 2 learned plans the limit is 2
    // if there are more slots than that, and with many it is kSlotNum.
    const int32_t most = count < static_cast<uint32_t>(CCampaignData::kSlotNum) ? static_cast<int32_t>(count)
                                                                                : CCampaignData::kSlotNum;
    if (nOpenList(kListDataHisaku, rows, count, 1, most, LBMODE_MULTI, uiGetPriority() + 0x1000) < 0) {
        return;
    }
    int32_t n = 0;
    int32_t chosen[CCampaignData::kSlotNum];
    // Stopping at kSlotNum keeps chosen from overflowing even if more rows come back selected.
    // Slots are filled in the order the rows have after the list closes.
    for (uint32_t r = 0; r < count && n < CCampaignData::kSlotNum; ++r) {
        if (rows[r].isSelected()) {
            chosen[n++] = nPlanOf(rows[r]);
        }
    }
    // A list that closed with nothing chosen leaves the equipped plans as they were.
    if (n == 0) {
        return;
    }
    for (int32_t slot = 0; slot < CCampaignData::kSlotNum; ++slot) {
        work->SetAt<S::kEquipHisaku>(static_cast<uint32_t>(slot), slot < n ? chosen[slot] : -1);
    }
}

void CCampaignIkuseiKihonView::SelectEditTactics()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    if (work == nullptr) {
        return;
    }
    CSelData rows[kTacticsNum];
    uint32_t count = 0;
    for (int32_t t = 0; t < kTacticsNum; ++t) {
        CTactics* tactic = pcValid(g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t)));
        // Offers a tactic only if it is learned in the working copy, has a cost above 0 and is
        // neither number 69 nor 70. The cheap null test comes first because the cost is read from
        // the record.
        if (tactic == nullptr || tactic->nGetCost() <= 0 || t == 69 || t == 70 ||
            work->nGetAt<S::kTacticsFlag>(static_cast<uint32_t>(t)) == 0) {
            continue;
        }
        rows[count++] = CSelData(tactic, 1, t == work->nGet<S::kTactics>() ? 1 : 0);
    }
    if (nOpenList(kListDataTactics, rows, count, 1, 1, LBMODE_NORMAL, uiGetPriority() + 0x1000) < 0) {
        return;
    }
    // The choice is read from the selected flags, and the first selected row decides. If none is
    // selected, the current tactic stays.
    for (uint32_t r = 0; r < count; ++r) {
        if (rows[r].isSelected()) {
            const int32_t t = nIndexOf(rows[r].pGetData(), kTacticsNum, [](int32_t n) {
                return g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(n));
            });
            work->SetMinMax<S::kTactics, 0, CCampaignData::kTacticsMax>(t);
            return;
        }
    }
}

void CCampaignIkuseiKihonView::SelectBirthDeath()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    if (work == nullptr) {
        return;
    }
    // The dialog starts from the working years and edits its own values; they are copied back only
    // on a result of 1, so leaving it otherwise changes neither year.
    CCampaignBirthDeathEditDlg dialog(work->nGet<S::kBirthYear>(), work->nGet<S::kDeathYear>());
    SQuorDialogParam param;
    param.pAllocator = m_pAllocator;
    param.uiPriority = uiGetPriority() + 0x1000;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    param.rgRequest = CREGION(0, 0, screen.x, screen.y);
    param.uiDialogId = uiGetId() + 0x5000;
    param.eCaption = static_cast<E_DLGCAPTION>(152);
    dialog.CQuorDialog::Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kCancel;
    dialog.m_nBandOff = 1;
    if (dialog.DoModal(nullptr) == 1) {
        // Both years are written with the bounds -512 to 511, the span of a signed 10-bit number.
        work->SetMinMax<S::kBirthYear, -512, 511>(dialog.nGetBirthYear());
        work->SetMinMax<S::kDeathYear, -512, 511>(dialog.nGetDeathYear());
        UpdateAll();
    }
}

// Walks the persons in number order and keeps those that pass the test against the campaign's
// hero. The rows array must hold kPersonLimit entries, since every person could pass.
uint32_t CCampaignIkuseiKihonView::uiGatherPersons(CSelData* rows, bool (*test)(const CPerson*, const CPerson*),
                                                   int32_t current, bool firstOnly)
{
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    uint32_t count = 0;
    bool marked = false;
    for (int32_t n = 0; n < kPersonLimit; ++n) {
        CPerson* person = pcPerson(n);
        if (person == nullptr || !test(hero, person)) {
            continue;
        }
        // A current value of -1 matches no number, so the list then opens with nothing selected.
        const bool select = n == current && !(firstOnly && marked);
        marked = marked || select;
        rows[count++] = CSelData(person, 1, select ? 1 : 0);
    }
    return count;
}

// Returns whether the list was decided, not whether the person changed. After a decision with no
// row selected it returns true with out equal to current.
bool CCampaignIkuseiKihonView::bSelectPerson(bool (*test)(const CPerson*, const CPerson*), int32_t current,
                                             bool firstOnly, int32_t& out)
{
    CSelData rows[kPersonLimit];
    const uint32_t count = uiGatherPersons(rows, test, current, firstOnly);
    const bool decided = nOpenList(kListDataPerson, rows, count, 0, 1, LBMODE_NORMAL, uiGetPriority() + 0x1000) >= 0;
    // Set before the loop so that out holds a usable value on every path, including a cancelled
    // list.
    out = current;
    for (uint32_t r = 0; decided && r < count; ++r) {
        if (rows[r].isSelected()) {
            out = nPersonOf(rows[r]);
            break;
        }
    }
    return decided;
}

namespace campaign_ikusei_operations_cpp {
// Wraps the utility's test in a function with the plain signature that bSelectPerson takes as a
// pointer.
bool bAffinityTest(const CPerson* hero, const CPerson* person)
{
    return PERSON_EDIT_UTIL::IsAffinityCandidate(hero, person);
}
}  // namespace campaign_ikusei_operations_cpp
using namespace campaign_ikusei_operations_cpp;

void CCampaignIkuseiKihonView::SelectAffinity()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    if (work == nullptr) {
        return;
    }
    int32_t chosen = 0;
    if (bSelectPerson(&bAffinityTest, work->nGet<S::kAffinityPerson>(), true, chosen)) {
        // The chosen value can be -1, when no person was set and the list was decided with no row
        // selected, so this setter is used in place of the plain bounded one.
        work->SetMinMaxKeepNone<S::kAffinityPerson>(0, chosen, CCampaignData::kPersonMax);
        UpdateAll();
    }
}

void CCampaignIkuseiKihonView::SelectFavorites()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    if (work == nullptr) {
        return;
    }
    int32_t chosen = 0;
    // Reads and writes slot 0 only; any other slots of the array are left alone, though bListed
    // still searches them.
    if (bSelectPerson(&IsFavoritesCandidate, work->nGetAt<S::kFavorites>(0), false, chosen)) {
        work->SetAt<S::kFavorites>(0, chosen);
        UpdateAll();
    }
}

void CCampaignIkuseiKihonView::SelectHates()
{
    S* work = CCampaignDataManager::pcGetTmpData();
    if (work == nullptr) {
        return;
    }
    int32_t chosen = 0;
    if (bSelectPerson(&IsHatesCandidate, work->nGetAt<S::kHates>(0), false, chosen)) {
        work->SetAt<S::kHates>(0, chosen);
        UpdateAll();
    }
}

// This test and the next each exclude the other's array, so a person chosen as a favorite is not
// offered as a hated one, nor the reverse, until the first choice is removed.
bool CCampaignIkuseiKihonView::IsFavoritesCandidate(const CPerson* hero, const CPerson* person)
{
    return bRelationCandidate<S::kHates>(hero, person);
}

bool CCampaignIkuseiKihonView::IsHatesCandidate(const CPerson* hero, const CPerson* person)
{
    return bRelationCandidate<S::kFavorites>(hero, person);
}

// Clears the person field that belongs to the focused button. The work is done on the working
// copy, without opening a list.
void CCampaignIkuseiKihonView::EnterR3()
{
    CView* focus = g_WindowSystem.pGetFocusView();
    S* work = CCampaignDataManager::pcGetTmpData();
    if (focus == nullptr || work == nullptr) {
        return;
    }
    int32_t which = -1;
    for (int32_t i = 0; i < kButton2Num; ++i) {
        if (m_apcButton2[i] != nullptr && focus == m_apcButton2[i]) {
            which = i;
        }
    }
    // Focus outside this button group ends the call silently, while a button with nothing to clear
    // still plays a sound below.
    if (which < 0) {
        return;
    }
    bool cleared = false;
    // The button's index picks the field: 1 affinity, 2 favorites, 3 hates. A field already at -1
    // does not count as cleared, so pressing the key twice gives the clearing sound once and then
    // the other one.
    if (which == 1 && work->nGet<S::kAffinityPerson>() != -1) {
        work->Set<S::kAffinityPerson>(-1);
        cleared = true;
    } else if (which == 2 && work->nGetAt<S::kFavorites>(0) != -1) {
        work->SetAt<S::kFavorites>(0, -1);
        cleared = true;
    } else if (which == 3 && work->nGetAt<S::kHates>(0) != -1) {
        work->SetAt<S::kHates>(0, -1);
        cleared = true;
    }
    if (!cleared) {
        PlayDialogSE(kSeNone);
        return;
    }
    PlayDialogSE(kSeClear);
    UpdateAll();
}
