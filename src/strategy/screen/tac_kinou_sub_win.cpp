// The functions menu's two sub-windows: the records (the officer directory and the secret-plan record,
// each a list to browse) and the battle practice (three levels).
#include <new>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/sort_func.h"
#include "sound/sound_manager.h"
#include "strategy/screen/tac_kinou_win.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_select.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// "武将名鑑", "秘策実績"
constexpr const char* kRecordLabel[2] = {"\x95\x90\x8f\xab\x96\xbc\x8a\xd3", "\x94\xe9\x8d\xf4\x8e\xc0\x90\xd1"};
// "入門", "応用", "極意"
constexpr const char* kTrainingLabel[3] = {"\x93\xfc\x96\xe5", "\x89\x9e\x97\x70", "\x8b\xc9\x88\xd3"};

constexpr E_DLGCAPTION kDirectoryCaption = static_cast<E_DLGCAPTION>(117);
constexpr E_DLGCAPTION kHisakuCaption = static_cast<E_DLGCAPTION>(118);
constexpr EDataKind kDirectoryKind = static_cast<EDataKind>(78);
// The officer catalogue's set of the officer dictionary.
constexpr int32_t kDirectoryTabSet = 15;
// Plans of this type are left out by nGatherHisakuRecord, so they get no row in the record list.
constexpr int32_t kHisakuKindNoRecord = 3;

// The directory's officer ranges, in their order.
struct SRange {
    // Both ends belong to the range.
    int32_t nFirst;
    int32_t nLast;
};
// The ranges hold 800 + 100 + 50 + 150 = 1100 numbers, which fits the kDirectoryMax of 1500 that
// the callers' buffers are sized for. Widening them past 1500 would cut the list short without
// notice.
constexpr SRange kDirectoryRanges[4] = {{0, 799}, {800, 899}, {1300, 1349}, {1150, 1299}};

// A number needs a valid person entry to be listed. 750 to 785 are refused even with one, and 1150
// to 1299 also need isMeikanInishieBushou to agree: 760 fails, 800 passes on its entry alone, 1200
// depends on that extra test.
bool isDirectoryPerson(int32_t n)
{
    const CPerson* person = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
    if (person == nullptr || (n >= 750 && n <= 785)) {
        return false;
    }
    return n < 1150 || n > 1299 || isMeikanInishieBushou(static_cast<EPerson>(n));
}

}  // namespace

// ---- the records window ----

CTacKinouSubWin_Record::CTacKinouSubWin_Record() : CTacKinouFrame(2, kHeight, kRecordLabel, true) {}

// After a finished DoModal this finds m_bOpen false and does nothing; it matters when the window
// was opened by Open alone.
CTacKinouSubWin_Record::~CTacKinouSubWin_Record() { Close(); }

int32_t CTacKinouSubWin_Record::DoModal()
{
    RunModal();
    return m_bDecided;
}

// Neither action calls ReleaseWait, so closing a list leads back to this window, and a cancel is
// what ends it.
void CTacKinouSubWin_Record::OnButton(int32_t i)
{
    if (i == 0) {
        ClickBtn_BushouDirectory();
    } else if (i == 1) {
        ClickBtn_HisakuRecord();
    }
}

int32_t CTacKinouSubWin_Record::nGatherDirectory(EPerson* out)
{
    int32_t count = 0;
    for (const SRange& range : kDirectoryRanges) {
        for (int32_t n = range.nFirst; n <= range.nLast && count < kDirectoryMax; ++n) {
            if (isDirectoryPerson(n)) {
                out[count++] = static_cast<EPerson>(n);
            }
        }
    }
    // The name is the first key and the number the second, so officers with equal names follow one
    // another by number. The range order above is therefore just the order of gathering.
    const E_PERSONSORT keys[2] = {PERSONSORT_NAME, PERSONSORT_NUMBER};
    const int32_t ascending[2] = {1, 1};
    sort_func::bPersonSort(out, static_cast<uint32_t>(count), keys, ascending, 2, static_cast<EPerson>(-1), nullptr,
                           nullptr);
    return count;
}

// The plans come out in index order; ClickBtn_HisakuRecord sorts the finished rows itself. The
// loop bound keeps the count within kHisakuMax, so an array of that size is enough for out.
int32_t CTacKinouSubWin_Record::nGatherHisakuRecord(EHisaku* out)
{
    int32_t count = 0;
    for (int32_t h = 0; h < kHisakuMax; ++h) {
        const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)));
        if (plan != nullptr && plan->eGetType() != kHisakuKindNoRecord) {
            out[count++] = static_cast<EHisaku>(h);
        }
    }
    return count;
}

void CTacKinouSubWin_Record::ClickBtn_BushouDirectory()
{
    // Both buffers come from the window's allocator. If there is none, or either request fails, no
    // list is opened, and whichever buffer was obtained is still freed below.
    EPerson* officers = static_cast<EPerson*>(
        m_Param.pAllocator != nullptr
            ? m_Param.pAllocator->Alloc(sizeof(EPerson) * kDirectoryMax, ovra::MakeAllocInfo(ovra::kAllocTagGame))
            : nullptr);
    CSelData* rows = static_cast<CSelData*>(
        m_Param.pAllocator != nullptr
            ? m_Param.pAllocator->Alloc(sizeof(CSelData) * kDirectoryMax, ovra::MakeAllocInfo(ovra::kAllocTagGame))
            : nullptr);
    if (officers != nullptr && rows != nullptr) {
        const int32_t count = nGatherDirectory(officers);
        for (int32_t i = 0; i < count; ++i) {
            // The buffer is raw memory, so a row has to be constructed in place rather than
            // assigned. Rows from count onward stay unconstructed, and the list must be given
            // count, not kDirectoryMax.
            new (&rows[i]) CSelData(cGetPersonElement()->pcGetPerson(officers[i]), true);
        }
        CListManager::AddCaption(kDirectoryCaption);
        CListCtrl list;
        // The list gets a priority 0x1000 higher than this window's: 0x51000 with the default
        // 0x50000, past the buttons at 0x50001. The rows are freed soon after, so nothing may use
        // them once nOpen has returned.
        list.nOpen(LISTTYPE_NORMAL, kDirectoryKind, rows, static_cast<uint32_t>(count), 0, 1, static_cast<ELBMode>(3), this,
                   SParamPerson::pGetTabSet(kDirectoryTabSet), m_Param.uiPriority + 0x1000, CANCEL_CLOSE, m_Param.pAllocator, nullptr, 0, 0, nullptr, 0);
        CListManager::RemoveCaption(kDirectoryCaption);
    }
    if (rows != nullptr) {
        m_Param.pAllocator->Free(rows);
    }
    if (officers != nullptr) {
        m_Param.pAllocator->Free(officers);
    }
}

void CTacKinouSubWin_Record::ClickBtn_HisakuRecord()
{
    // 1. The pointer cursor and the focus set aside.
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    // Position, range and focus check are read while the pointer is still shown, before
    // ReleaseMouseCursor. If it was not shown, the placeholder values go unused, because the
    // restore is guarded by the same flag.
    const bool pointer = cursor != nullptr && cursor->isShown();
    const CNPOINT pointerPos = pointer ? cursor->ptGetCursorPos() : CNPOINT(0, 0);
    const CREGION pointerRange = pointer ? cursor->rgGetCursorRange() : CREGION(0, 0, 0, 0);
    const int32_t focusCheck = pointer ? cursor->IsFocusCheck() : 0;
    if (pointer) {
        cursor->SetFocusCheck(0);
        cursor->ReleaseMouseCursor();
    }
    // SetFocusView hands back the view that had the focus; it is kept for the restore at the end.
    CView* focus = g_WindowSystem.SetFocusView(nullptr, 1);
    // 2. The narration bar set aside.
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    // The texts are copied into local arrays before the bar is blanked, so the restore does not
    // depend on pointers obtained from the bar.
    char narration[CTacKinouWin::kTextSize] = {};
    char keyGuide[CTacKinouWin::kTextSize] = {};
    const bool barShown = bar != nullptr && bar->isInManager();
    const uint32_t barPriority = bar != nullptr ? bar->GetPriority() : 0;
    if (bar != nullptr) {
        CTacKinouWin::CopySavedText(narration, bar->pszGetOneNarration());
        CTacKinouWin::CopySavedText(keyGuide, bar->pszGetKeyGuide());
        bar->SetOneNarration("");
        bar->SetKeyGuide("");
    }
    // 3-5. The plans, sorted by the record's first column, in the record list.
    EHisaku plans[kHisakuMax] = {};
    const int32_t count = nGatherHisakuRecord(plans);
    // Unlike the directory's raw buffer, this array is already constructed, so its rows can be
    // assigned.
    CSelData rows[kHisakuMax];
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(cGetHisakuElement()->pcGetHisaku(plans[i]), true);
    }
    // The sort moves the rows, not plans; from here on plans no longer matches the rows by index.
    sort_func::bParamSort(rows, static_cast<uint32_t>(count), &SParamHisaku::GetListParam, 0, 1);
    CListManager::AddCaption(kHisakuCaption);
    nSelectHisakuJissekiList(rows, static_cast<uint32_t>(count), 0, 1, static_cast<ELBMode>(5), this,
                             SParamHisaku::pGetTabSet(SParamHisaku::kTabSetRecord),
                                       m_Param.uiPriority + 0x1000, CANCEL_CLOSE, m_Param.pAllocator);
    CListManager::RemoveCaption(kHisakuCaption);
    // 6. Everything put back.
    if (pointer) {
        // The pointer is set up again first and its focus check follows, the reverse of how they
        // were set aside.
        cursor->InitializeMouseCursor(&pointerPos, &pointerRange);
        cursor->SetFocusCheck(focusCheck);
    }
    g_WindowSystem.SetFocusView(focus, 0);
    if (bar != nullptr) {
        bar->SetKeyGuide(keyGuide);
        bar->SetOneNarration(narration);
        // The list may have left the bar in either state. A bar that was shown is added again if
        // it has gone and gets its old priority in both cases; one that was not shown is taken out
        // if it has appeared.
        if (barShown) {
            if (!bar->isInManager()) {
                bar->bAddToManager(barPriority, 0);
            }
            bar->ChangePriority(barPriority);
        } else if (bar->isInManager()) {
            bar->bRemoveFromManager();
        }
    }
}

// ---- the battle-practice window ----

CTacKinouSubWin_Training::CTacKinouSubWin_Training() : CTacKinouFrame(3, kHeight, kTrainingLabel, true) {}

CTacKinouSubWin_Training::~CTacKinouSubWin_Training() { Close(); }

int32_t CTacKinouSubWin_Training::DoModal()
{
    RunModal();
    return m_bDecided;
}

// m_bDecided is what tells a choice from a cancel: m_eRet starts as RET_BASIC, so GetRet alone
// would look like the first level after a cancel.
void CTacKinouSubWin_Training::ExitMenuLoop(E_RET level)
{
    m_eRet = level;
    m_bDecided = 1;
    ReleaseWait();
}

void CTacKinouSubWin_Training::OnButton(int32_t i)
{
    // Button indices equal the E_RET values, so button 1 is RET_ADVANCE. Reordering the labels
    // means reordering the enum too.
    if (i >= RET_BASIC && i <= RET_MASTER) {
        ExitMenuLoop(static_cast<E_RET>(i));
    }
}
