// The start-up editor menu's officer entries: the new-officer menu over the made officers with its
// create, change, delete and group-year operations (each taking the keeper's backup and restoring it
// when cancelled, saving the made-officer file when decided), and the historical officers' list that
// opens the officer editor and saves the edited officers when it changed them.
#include <new>

#include "core/lowlib/func_min_max.h"
#include "core/memory/memory_allocator.h"
#include "edit/creation/birth_death_edit_view.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/new_bushou_edit_dlg.h"
#include "edit/creation/new_bushou_menu.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_menu.h"
#include "edit/creation/person_edit_util.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "startup/newgame/startup_list_openers.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

namespace person_edit_menu {

using S = SPersonSaveData;

// Runs two start-up editors, one for made officers and one for historical officers. Each opens a
// session that loads the base scenario and creates the edit table, then reflects the stored edits
// so that the lists show current values, and the session's destructor frees the table on return.
// Creating and changing work directly on the live records: a decision saves the file and renews
// the keeper's backup, while a cancel copies the backup over the records. The officer being worked
// on is handed to the dialogs through the keeper's current officer.
constexpr int32_t kMadeNum = 150;
constexpr int32_t kCaptionEdit = 103;
constexpr int32_t kCaptionDelete = 104;
constexpr int32_t kCaptionBirthYear = 105;
constexpr int32_t kCaptionBirthYearFirst = 106;
constexpr int32_t kCaptionHistory = 161;
constexpr uint32_t kMsgDeleteQuestion = 5251;
constexpr uint32_t kMenuPriority = 0x50000;
constexpr uint32_t kMenuId = 0x1000;
constexpr uint32_t kListPriority = 0x58000;
constexpr int32_t kAffinityMax = 149;
constexpr int32_t kHistoryNum = 1500;

// Slot and officer run in parallel: slot k belongs to officer kMakePersonFirst + k.
CPerson* pcMadePerson(int32_t slot) { return edit_view_parts::pcPersonOf(CPerson::kMakePersonFirst + slot); }
CMakePerson* pcSlot(int32_t slot) { return cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(slot)); }

// One row for each valid made officer of slots 0..149; their count.
uint32_t uiMadeRows(CSelData (&rows)[kMadeNum])
{
    uint32_t count = 0;
    for (int32_t slot = 0; slot < kMadeNum; ++slot) {
        CMakePerson* made = pcSlot(slot);
        CPerson* p = pcMadePerson(slot);
        if (made != nullptr && made->IsDataValid() && p != nullptr) {
            // Rows are packed, so a row's index is not its slot: with slots 0 and 4 in use, slot 4
            // lands in row 1. Callers get the slot back through nSlotOf.
            rows[count++] = CSelData(p);
        }
    }
    return count;
}

void ClearSelected(CSelData* rows, uint32_t count)
{
    // The same rows are shown again after a cancel or a no, and would otherwise still carry the
    // marks of the previous round.
    for (uint32_t i = 0; i < count; ++i) {
        rows[i].SetSelected(false);
    }
}

int32_t nSlotOf(const CPerson* p) { return static_cast<int32_t>(p->eGetNumber()) - CPerson::kMakePersonFirst; }

// The edited tactics reflected into the tactics the menus show, their table freed again.
void ReflectTactics(ovra::IMemoryAllocator* allocator)
{
    // The table is deleted only if it was created here; when the load fails, the tactics stay as
    // they are.
    if (g_TacticsEditManager.bCreateEditTactics(allocator)) {
        if (TACTICS_EDIT_UTIL::bLoadEditTacticsData()) {
            g_TacticsEditManager.ReflectEditTactics();
        }
        g_TacticsEditManager.DeleteEditTactics(allocator);
    }
}

// The base scenario with the stored edits, and the edit table that a guard frees on every way out.
class CEditSession {
public:
    explicit CEditSession(ovra::IMemoryAllocator* allocator) : m_pAllocator(allocator)
    {
        // The scenario has to be loaded first, because creating the table takes its snapshot of
        // the officers loaded at that moment; that snapshot is what edits are later compared with
        // and restored to.
        static_cast<void>(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
        m_bTable = g_PersonEditManager.bCreateEditPerson(allocator);
    }
    ~CEditSession() { g_PersonEditManager.DeleteEditPerson(m_pAllocator); }
    // A copy would delete the same table a second time when it went out of scope.
    CEditSession(const CEditSession&) = delete;
    CEditSession& operator=(const CEditSession&) = delete;
    bool isReady() const { return m_bTable; }

private:
    ovra::IMemoryAllocator* m_pAllocator;
    bool m_bTable = false;
};

}  // namespace person_edit_menu

namespace PERSON_EDIT_UTIL {

void MakePersonMenu(ovra::IMemoryAllocator* heap, CWindow* parent)
{
    using namespace person_edit_menu;
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(heap);
    // Declared before the dialog and therefore destroyed after it, so the table outlives
    // everything the menu runs.
    CEditSession session(allocator);
    if (!session.isReady()) {
        return;
    }
    // The original made-officer data is taken in only when the regular file cannot be loaded.
    if (!bLoadMakePersonData()) {
        static_cast<void>(bTakeInOriginalMakePersonData());
    }
    if (bLoadEditPersonData()) {
        g_PersonEditManager.ReflectEditPerson();
    }
    ReflectTactics(allocator);
    CNewBushouMenuDialog dialog;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, kMenuPriority, CREGION(0, 0, screen.x, screen.y),
                                                           kMenuId, CNewBushouMenuDialog::kCaption);
    dialog.Initialize(param);
    // One dialog object serves every round; any result other than 1 ends the menu.
    while (dialog.DoModal(parent) == 1) {
        switch (dialog.nGetSelect()) {
        case CNewBushouMenuDialog::ENTRY_CREATE:
            MakePersonCreate(allocator, parent);
            break;
        case CNewBushouMenuDialog::ENTRY_EDIT:
            MakePersonEdit(allocator, parent);
            break;
        case CNewBushouMenuDialog::ENTRY_DELETE:
            MakePersonDelete(allocator, nullptr);
            break;
        case CNewBushouMenuDialog::ENTRY_BIRTH_YEAR:
            MakePersonBirthYear(allocator, nullptr);
            break;
        default:
            return;
        }
    }
}

bool MakePersonCreate(ovra::IMemoryAllocator* heap, CWindow* parent)
{
    using namespace person_edit_menu;
    // Taken before the slot is wiped below, so that a cancel also brings back what the slot and
    // its officer held.
    g_PersonEditManager.BackUp();
    CMakePerson* slot = cGetMakePersonElement()->pcGetEmptyMakePerson();
    // The pointer distance from slot 0 is the index, which relies on the slots lying in one array:
    // the slot at pcSlot(0) + 3 gives 3. No free slot gives -1, which leaves person null and ends
    // the call with nothing changed.
    const int32_t index = slot != nullptr ? static_cast<int32_t>(slot - pcSlot(0)) : -1;
    CPerson* person = index >= 0 && index < kMadeNum ? pcMadePerson(index) : nullptr;
    if (person == nullptr) {
        return false;
    }
    // Clears both halves of the pair, so the new officer inherits nothing from an earlier user of
    // the slot.
    person->InvalidatePerson();
    slot->InvalidateMakePerson();
    const int32_t key = static_cast<int32_t>(uiOSGetTimeMs32());
    // The millisecond clock is the random key, and the clamp holds the result to 0..149 whatever
    // RandI returns. It is set after the invalidation, which could otherwise overwrite it.
    person->pGetRecord()->Set<S::kAffinity>(FuncMinMax(0, quorfunc::RandI(kAffinityMax, key, 0, 0, 0), kAffinityMax));
    const bool decided = MakePersonEdit(slot, heap, parent);
    if (!decided) {
        g_PersonEditManager.Restore();
    }
    return decided;
}

bool MakePersonEdit(CMakePerson* slot, ovra::IMemoryAllocator* heap, CWindow* /*parent*/)
{
    using namespace person_edit_menu;
    const int32_t index = slot != nullptr ? static_cast<int32_t>(slot - pcSlot(0)) : -1;
    if (index < 0 || index >= kMadeNum || pcMadePerson(index) == nullptr) {
        return false;
    }
    // nRun takes no officer, so the choice has to be in the keeper before the dialog runs.
    g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(CPerson::kMakePersonFirst + index));
    CNewBushouEditDlg dialog;
    const int32_t result = dialog.nRun(heap, CNewBushouMenuDialog::kCaption);
    if (result == 1) {
        static_cast<void>(bSaveMakePersonData());
        // The decided state becomes the new baseline. In the list loop, deciding officer A and
        // then cancelling officer B restores to this point, so A's changes survive and only B's
        // are undone.
        g_PersonEditManager.BackUp();
    }
    return result == 1;
}

void MakePersonEdit(ovra::IMemoryAllocator* heap, CWindow* parent)
{
    using namespace person_edit_menu;
    g_PersonEditManager.BackUp();
    CSelData rows[kMadeNum];
    // The rows are rebuilt each round, since the dialog or a restore may have altered the
    // officers; with no valid officer left the loop ends.
    for (uint32_t count = uiMadeRows(rows); count > 0; count = uiMadeRows(rows)) {
        ClearSelected(rows, count);
        CPerson* chosen = STARTUP_UTIL::PersonList(rows, count, heap, static_cast<E_DLGCAPTION>(kCaptionEdit), nullptr,
                                                   CANCEL_CLOSE);
        if (chosen == nullptr) {
            return;
        }
        // This resolves to the slot overload, which also returns false for a missing slot or
        // officer, so those cases restore as well.
        if (!MakePersonEdit(pcSlot(nSlotOf(chosen)), heap, parent)) {
            g_PersonEditManager.Restore();
        }
    }
}

void MakePersonDelete(ovra::IMemoryAllocator* heap, CView* parent)
{
    using namespace person_edit_menu;
    CSelData rows[kMadeNum];
    const uint32_t count = uiMadeRows(rows);
    if (count == 0) {
        return;
    }
    // Leaves only by cancelling the list, which returns with nothing deleted, or by a yes, which
    // falls through to the deletion.
    for (;;) {
        ClearSelected(rows, count);
        if (!STARTUP_UTIL::PersonListMulti(rows, count, count, heap, static_cast<E_DLGCAPTION>(kCaptionDelete), parent)) {
            return;
        }
        if (bYesNoNarration(CreateMessage(CMsgArgs(kMsgDeleteQuestion)), nullptr)) {
            break;
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        auto* p = static_cast<CPerson*>(rows[i].pGetData());
        if (!rows[i].isSelected() || p == nullptr) {
            continue;
        }
        // Relations are cleared while the officer's record is still intact.
        ClearRelations(p);
        // The slot is worked out before the officer is invalidated, so it does not depend on what
        // number invalidation leaves in the record.
        const int32_t slot = nSlotOf(p);
        p->InvalidatePerson();
        if (CMakePerson* made = pcSlot(slot)) {
            made->InvalidateMakePerson();
        }
    }
    static_cast<void>(bSaveMakePersonData());
}

void MakePersonBirthYear(ovra::IMemoryAllocator* heap, CView* parent)
{
    using namespace person_edit_menu;
    CSelData rows[kMadeNum];
    const uint32_t count = uiMadeRows(rows);
    if (count == 0) {
        return;
    }
    // The outer loop chooses the group and the inner one its first member. Cancelling the member
    // list goes back to choosing a group, while cancelling the year dialog returns to the member
    // list with the same group.
    for (;;) {
        if (!STARTUP_UTIL::PersonListMulti(rows, count, count, heap, static_cast<E_DLGCAPTION>(kCaptionBirthYear), parent)) {
            return;
        }
        // Sized for every slot, so selecting all the rows still fits. Choosing rows 2, 5 and 9
        // gives members = 3 with the officers packed at 0 to 2.
        CSelData group[kMadeNum];
        uint32_t members = 0;
        for (uint32_t i = 0; i < count; ++i) {
            if (rows[i].isSelected()) {
                group[members++] = CSelData(rows[i].pGetData());
            }
        }
        for (;;) {
            CPerson* first = STARTUP_UTIL::PersonList(group, members, heap,
                                                      static_cast<E_DLGCAPTION>(kCaptionBirthYearFirst), parent, CANCEL_CLOSE);
            if (first == nullptr) {
                ClearSelected(rows, count);
                break;
            }
            // The dialog receives the whole group, while the chosen first member travels through
            // the keeper.
            g_PersonEditManager.SetCurrentPerson(first->eGetNumber());
            CBirthDeathEditDlg dialog(group, members);
            const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
            SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(heap, kMenuPriority, CREGION(0, 0, screen.x, screen.y),
                                                                   kMenuId, kCaptionBirthYear);
            dialog.Initialize(param);
            if (dialog.DoModal(nullptr) == 1) {
                static_cast<void>(bSaveMakePersonData());
                // Deciding leaves both loops at once, after the file has been written.
                return;
            }
            ClearSelected(group, members);
        }
    }
}

void HistoryPersonEditMenu(ovra::IMemoryAllocator* heap)
{
    using namespace person_edit_menu;
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(heap);
    CEditSession session(allocator);
    if (!session.isReady()) {
        return;
    }
    if (bLoadEditPersonData()) {
        g_PersonEditManager.ReflectEditPerson();
    }
    ReflectTactics(allocator);
    // Static storage keeps 1,500 rows off the stack. They persist between calls, but each call
    // refills from row 0 and uses only the first count rows.
    static CSelData rows[kHistoryNum];
    uint32_t count = 0;
    for (int32_t n = 0; n < kHistoryNum; ++n) {
        CPerson* p = edit_view_parts::pcPersonOf(n);
        // The walk covers numbers 0..1499, but the rule admits only 0..899 and the officers
        // isMeikanInishieBushou accepts.
        if (p != nullptr && p->IsDataValid() && IsEnableHistoryPersonEdit(static_cast<EPerson>(n))) {
            rows[count++] = CSelData(p);
        }
    }
    sort_func::bParamSort(rows, count, SParamPerson::GetListParam, 1, 1);
    // A null allocator and a refused allocation both end as null memory; the return below still
    // frees the edit table through the session.
    void* memory = allocator != nullptr ? allocator->Alloc(sizeof(CListCtrl), ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    if (memory == nullptr) {
        return;
    }
    // Built in place in the allocator's memory, so it needs the explicit destructor call and Free
    // below instead of delete.
    auto* list = new (memory) CListCtrl();
    list->SetFlag(CListCtrl::FLAG_SHOKI, 1);
    list->SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
    list->SetFlag(CListCtrl::FLAG_VISIBLE_PERSON_HISAKU, 1);
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kCaptionHistory));
    // The allocator cannot be null here, because that case has already returned with the memory
    // check.
    auto* work = const_cast<ovra::CMemoryAllocator*>(allocator->AsCMemoryAllocator());
    static_cast<void>(list->nOpen(LISTTYPE_NORMAL, kListDataPerson, rows, count, 0, 1, LBMODE_JUMP_EDIT, nullptr,
                                  SParamPerson::pGetTabSet(1), kListPriority, CANCEL_CLOSE, allocator, work, -1, 0,
                                  nullptr, 0));
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kCaptionHistory));
    // Copied out now, because the list is destroyed and its memory freed before the result is
    // used.
    const bool changed = list->IsFlag(CListCtrl::FLAG_CHANGED) != 0;
    list->~CListCtrl();
    allocator->Free(memory);
    if (changed) {
        // Saving has to happen before this function returns, while the session still holds the
        // edit table.
        static_cast<void>(bSaveEditPersonData());
    }
}

}  // namespace PERSON_EDIT_UTIL
