// The start-up editor menu's item entry: the new-item menu over the made items with its create,
// change and delete commands (create and change take the keeper's backup and restore it when the edit
// is cancelled, a decided edit saves the item file at once, a delete is saved at once without one),
// and the item lists the commands choose from.
#include <new>

#include "core/memory/memory_allocator.h"
#include "edit/creation/item_edit_manager.h"
#include "edit/creation/new_item_edit_dlg.h"
#include "edit/creation/new_item_menu.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/game_data.h"
#include "params/param_item.h"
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

namespace item_edit_menu {

// Number of made item slots. It bounds the scan in uiMadeRows and sizes the row arrays of the
// commands, so an array has room even when every slot is in use.
constexpr int32_t kMadeNum = 50;
constexpr int32_t kCaptionEdit = 164;
constexpr int32_t kCaptionDelete = 165;
constexpr uint32_t kMsgDeleteQuestion = 5287;
constexpr uint32_t kMsgNoneChosen = 5299;
constexpr uint32_t kMenuPriority = 0x50000;
constexpr uint32_t kMenuId = 0x1000;
constexpr uint32_t kListPriority = 0x58000;
constexpr int32_t kItemTabs = 1;

CMakeItem* pcSlot(int32_t slot) { return cGetMakeItemElement()->pcGetMakeItem(static_cast<EMakeItem>(slot)); }

// One row for each made item in use, slots 0..49 in order; their count.
uint32_t uiMadeRows(CSelData (&rows)[kMadeNum])
{
    // Rows are packed while the slots may have gaps: with slots 0, 3 and 7 in use, rows 0, 1 and 2
    // are filled and 3 is returned. A row index is therefore no slot index; the commands go back
    // from the row's item with nSlotOf. Rows past the count are left as they were.
    uint32_t count = 0;
    for (int32_t slot = 0; slot < kMadeNum; ++slot) {
        CMakeItem* made = pcSlot(slot);
        CItem* item = made != nullptr ? made->pcGetItemData() : nullptr;
        if (made != nullptr && made->IsDataValid() && item != nullptr) {
            rows[count++] = CSelData(item);
        }
    }
    return count;
}

// The way back from an item to its slot, by its distance from the first made item: number
// kFirstItem + 3 gives slot 3. The item must not be null and must be one of the made items, or the
// result is no slot.
int32_t nSlotOf(const CItem* item) { return static_cast<int32_t>(item->eGetNumber()) - CMakeItem::kFirstItem; }

// A stored edit table made, filled from its file and reflected into the game's records, and freed
// again on every way out (also when it cannot be made or its file cannot be read).
template <class TManager>
class CReflectedEdits {
public:
    CReflectedEdits(TManager& manager, ovra::IMemoryAllocator* allocator, bool (*load)(), void (*reflect)(TManager&))
        : m_Manager(manager), m_pAllocator(allocator)
    {
        // The order is make, load, reflect, and the first failure stops the chain, so reflect runs
        // just on a table that was filled. The work is finished when the constructor returns; the
        // object then lives on merely to free the table.
        if (manager.bCreate(allocator) && load()) {
            reflect(manager);
        }
    }
    ~CReflectedEdits() { m_Manager.Delete(m_pAllocator); }
    // Not copyable, because two guards over one manager would both delete the same table.
    CReflectedEdits(const CReflectedEdits&) = delete;
    CReflectedEdits& operator=(const CReflectedEdits&) = delete;

private:
    // A reference, so the manager has to outlive the guard. MakeItemMenu declares it first in the
    // same block, which makes it go last.
    TManager& m_Manager;
    ovra::IMemoryAllocator* m_pAllocator;
};

// The two keepers under the names the guard calls.
struct SPersonEdits {
    bool bCreate(ovra::IMemoryAllocator* a) { return g_PersonEditManager.bCreateEditPerson(a); }
    void Delete(ovra::IMemoryAllocator* a) { g_PersonEditManager.DeleteEditPerson(a); }
};
struct STacticsEdits {
    bool bCreate(ovra::IMemoryAllocator* a) { return g_TacticsEditManager.bCreateEditTactics(a); }
    void Delete(ovra::IMemoryAllocator* a) { g_TacticsEditManager.DeleteEditTactics(a); }
};

// The item list run over rows (one choice, or up to maximum with the decide rule); its raw result, -1
// when the control cannot be made.
int32_t nRunItemList(CSelData* rows, uint32_t count, bool multi, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                     E_DLGCAPTION caption, CView* parent)
{
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    void* memory = heap != nullptr ? heap->Alloc(sizeof(CListCtrl), ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    // Covers both a missing allocator and a failed allocation, before a caption is added, so there
    // is nothing to undo here.
    if (memory == nullptr) {
        return -1;
    }
    auto* list = new (memory) CListCtrl();
    list->SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
    if (multi) {
        // The decide check is set for multiple choice alone; it is what keeps the delete list from
        // being decided without a ticked row.
        list->SetCheckFuncs(&ITEM_EDIT_UTIL::IsEnableItemListDecide, nullptr, nullptr);
    }
    // The caption is added before the list opens and removed after it closes under the same test,
    // so the two calls stay paired.
    if (caption != DLGCAPTION_NONE) {
        CListManager::AddCaption(caption);
    }
    auto* work = const_cast<ovra::CMemoryAllocator*>(heap->AsCMemoryAllocator());
    const int32_t result = list->nOpen(LISTTYPE_NORMAL, kListDataItem, rows, count, 0,
                                       static_cast<int32_t>(multi ? maximum : 1), multi ? LBMODE_MULTI : LBMODE_NORMAL,
                                       parent, SParamItem::pGetTabSet(kItemTabs), kListPriority, static_cast<ECancel>(2),
                                       heap, work, -1, 0, nullptr, 0);
    // The control was built with placement new, so it is destroyed by hand before its memory goes
    // back to the heap it came from.
    list->~CListCtrl();
    heap->Free(memory);
    if (caption != DLGCAPTION_NONE) {
        CListManager::RemoveCaption(caption);
    }
    return result;
}

}  // namespace item_edit_menu

namespace ITEM_EDIT_UTIL {

CItem* MakeItemList(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                    CView* parent)
{
    // nChosenRow turns the list's raw result into a row index, and a negative index means that
    // nothing was chosen. That also covers the -1 of a control that could not be made, so a null
    // return does not tell a cancel from a failure.
    const int32_t row =
        STARTUP_UTIL::nChosenRow(item_edit_menu::nRunItemList(rows, count, false, 1, allocator, caption, parent), count);
    return row >= 0 ? static_cast<CItem*>(rows[row].pGetData()) : nullptr;
}

bool MakeItemListMulti(CSelData* rows, uint32_t count, int32_t maximum, ovra::IMemoryAllocator* allocator,
                       E_DLGCAPTION caption, CView* parent)
{
    // A maximum of zero or less means no limit of its own, so as many rows as there are may be
    // ticked: with 12 rows and maximum 0 the limit is 12. The return value just says whether the
    // list was decided; the choice itself stays in the rows, where MakeItemDelete reads it with
    // isSelected.
    const uint32_t most = maximum > 0 ? static_cast<uint32_t>(maximum) : count;
    return STARTUP_UTIL::nChosenRow(item_edit_menu::nRunItemList(rows, count, true, most, allocator, caption, parent),
                                    count) >= 0;
}

int32_t IsEnableItemListDecide(CListBox* box)
{
    return CListCtrl::nIsEnableDecideWithSelection(box, item_edit_menu::kMsgNoneChosen);
}

void MakeItemMenu(ovra::IMemoryAllocator* heap, CWindow* parent)
{
    using namespace item_edit_menu;
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(heap);
    // The records are built up in layers: scenario 0 first, then the made persons and made items,
    // then the stored person and tactics edits reflected over them. The load results are dropped,
    // so the menu opens even when a file cannot be read.
    if (CGame* game = pGetGame()) {
        static_cast<void>(game->LoadScenario(static_cast<EScenario>(0)));
    }
    static_cast<void>(PERSON_EDIT_UTIL::bLoadMakePersonData(0));
    static_cast<void>(bLoadMakeItemData());
    {
        // Its own block, so the person table is freed before the tactics table is made and the two
        // are not held together.
        SPersonEdits persons;
        const CReflectedEdits<SPersonEdits> edited(persons, allocator, &PERSON_EDIT_UTIL::bLoadEditPersonData,
                                                   [](SPersonEdits&) { g_PersonEditManager.ReflectEditPerson(); });
    }
    {
        STacticsEdits tactics;
        const CReflectedEdits<STacticsEdits> edited(tactics, allocator, &TACTICS_EDIT_UTIL::bLoadEditTacticsData,
                                                    [](STacticsEdits&) { g_TacticsEditManager.ReflectEditTactics(); });
    }
    CNewItemMenuDialog dialog;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, kMenuPriority, CREGION(0, 0, screen.x, screen.y),
                                                           kMenuId, -1);
    dialog.Initialize(param);
    // One dialog, initialized once, is shown again after each command; any result other than 1
    // leaves the menu.
    while (dialog.DoModal(parent) == 1) {
        switch (dialog.nGetSelect()) {
        case CNewItemMenuDialog::COMMAND_CREATE:
            MakeItemCreate(allocator, parent);
            break;
        case CNewItemMenuDialog::COMMAND_EDIT:
            MakeItemEdit(allocator, parent);
            break;
        case CNewItemMenuDialog::COMMAND_DELETE:
            MakeItemDelete(allocator, nullptr);
            break;
        default:
            break;
        }
    }
}

bool MakeItemCreate(ovra::IMemoryAllocator* heap, CWindow* parent)
{
    // The backup must come before the slot is cleared below, since Restore has to bring back the
    // state from before the command.
    g_ItemEditManager.BackUp();
    CMakeItem* slot = cGetMakeItemElement()->pcGetEmptyMakeItem();
    CItem* item = slot != nullptr ? slot->pcGetItemData() : nullptr;
    // No free slot, or one without item data: nothing has been changed yet, so there is nothing to
    // restore.
    if (item == nullptr) {
        return false;
    }
    // Item and slot record are both emptied so that the editor does not start from leftovers of an
    // earlier item.
    item->InvalidateItem();
    slot->InvalidateMakeItem();
    // This overload saves the file itself when the edit is decided, so only the cancelled case is
    // left to handle here.
    const bool decided = MakeItemEdit(slot, heap, parent) != 0;
    if (!decided) {
        g_ItemEditManager.Restore();
    }
    return decided;
}

void MakeItemEdit(ovra::IMemoryAllocator* heap, CWindow* parent)
{
    using namespace item_edit_menu;
    g_ItemEditManager.BackUp();
    CSelData rows[kMadeNum];
    const uint32_t count = uiMadeRows(rows);
    if (count == 0) {
        return;
    }
    CItem* chosen = MakeItemList(rows, count, heap, static_cast<E_DLGCAPTION>(kCaptionEdit), nullptr);
    // A cancelled list has changed nothing, so the backup is simply left unused.
    if (chosen == nullptr) {
        return;
    }
    // The list yields an item while the editor wants its slot. Zero stands for a cancelled edit,
    // and the changes made directly in the records are taken back.
    if (MakeItemEdit(pcSlot(nSlotOf(chosen)), heap, parent) == 0) {
        g_ItemEditManager.Restore();
    }
}

int32_t MakeItemEdit(CMakeItem* slot, ovra::IMemoryAllocator* heap, CWindow* parent)
{
    CItem* item = slot != nullptr ? slot->pcGetItemData() : nullptr;
    if (item == nullptr) {
        return 0;
    }
    // Has to be set before the dialog runs: CItemEditView finds its item through this number each
    // time it draws or changes something.
    g_ItemEditManager.SetEditItem(item->eGetNumber());
    CNewItemEditDlg dialog;
    const int32_t result = dialog.nRun(heap, CNewItemEditDlg::kListCaption, parent);
    // Any result but 0 counts as decided and is written to the file. On 0 the records may still
    // hold edits; undoing them is left to the caller, which took the backup.
    if (result != 0) {
        static_cast<void>(bSaveMakeItemData());
    }
    return result;
}

void MakeItemDelete(ovra::IMemoryAllocator* heap, CView* parent)
{
    using namespace item_edit_menu;
    CSelData rows[kMadeNum];
    const uint32_t count = uiMadeRows(rows);
    if (count == 0) {
        return;
    }
    // Leaving the list ends the command with nothing deleted; the records are touched only after
    // the question has been answered with yes.
    for (;;) {
        if (!MakeItemListMulti(rows, count, static_cast<int32_t>(count), heap, static_cast<E_DLGCAPTION>(kCaptionDelete),
                               parent)) {
            return;
        }
        // No: the list again, its rows as the player left them.
        if (bYesNoNarration(CreateMessage(CMsgArgs(kMsgDeleteQuestion)), nullptr)) {
            break;
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        auto* item = static_cast<CItem*>(rows[i].pGetData());
        if (!rows[i].isSelected() || item == nullptr) {
            continue;
        }
        // References to the item are cleared by its number, so this has to happen while the item
        // is still intact.
        cGetMakeItemElement()->ResetReference(item->eGetNumber());
        // Off its owner's item list before it goes, so that no list keeps an emptied item.
        item->SetOwner(static_cast<EPerson>(-1));
        // Taken before the item is emptied, because the slot is worked out from the item's own
        // number.
        const int32_t slot = nSlotOf(item);
        item->InvalidateItem();
        if (CMakeItem* made = pcSlot(slot)) {
            made->InvalidateMakeItem();
        }
    }
    // One save after the loop covers all the deleted items together.
    static_cast<void>(bSaveMakeItemData());
}

}  // namespace ITEM_EDIT_UTIL
