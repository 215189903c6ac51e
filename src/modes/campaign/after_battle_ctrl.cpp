// The after-battle result's run: the result dialog shown again and again, with the list of the
// officers captured or killed in between, until the player confirms the result.
#include "modes/campaign/after_battle_ctrl.h"

#include <new>

#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/after_battle_dialog.h"
#include "modes/campaign/campaign_list_tabs.h"
#include "rules/list_work_block.h"
#include "ui/framework/system_manager.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace {

constexpr E_DLGCAPTION kCaptionPrisoners = static_cast<E_DLGCAPTION>(49);
constexpr E_DLGCAPTION kCaptionKilled = static_cast<E_DLGCAPTION>(50);
// The background of the lists shown over the battle's screens.
constexpr int32_t kListBackground = 154;
// The list mode of the two lists: a push opens the officer's detail pane.
constexpr ELBMode kListMode = LBMODE_JUMP;
// The lists' drawing priority: over the screen the result stood on (the strategy map after a sortie).
constexpr uint32_t kListPriority = kListPriorityOverDialog;
// The kinds of officer list: captured, killed.
constexpr int32_t kListKindNum = 2;

// The record the result screen is shown with, in the journal.
void Journal(const SAfterBattleDlgParam& param, const ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CAfterBattleCtrl::DoCommand", allocator != nullptr ? 1 : 0);
    for (int32_t i = 0; i < SAfterBattleDlgParam::kWordNum; i += 3) {
        g_StandInJournal.Record("CAfterBattleCtrl::DoCommand words", i, param.nGetWord(i), param.nGetWord(i + 1),
                                param.nGetWord(i + 2));
    }
    for (int32_t slot = 0; slot < SAfterBattleDlgParam::kListNum; ++slot) {
        const SAfterBattleDlgList& list = param.asList[slot];
        for (int32_t n = 0; list.pePerson != nullptr && n < list.nNum; ++n) {
            g_StandInJournal.Record("CAfterBattleCtrl::DoCommand list", slot, n, list.pePerson[n]);
        }
    }
}

// The officers of one kind (0 captured, 1 killed) gathered from the record's lists of that kind: a
// block of the allocator holding list kind followed by list kind + 2 (the lists past them are always
// empty), and their count. A failed allocation leaves bFailed.
struct SGathered {
    EPerson* pePerson = nullptr;
    int32_t nNum = 0;
    bool bFailed = false;
};

SGathered Gather(const SAfterBattleDlgParam& param, int32_t kind, ovra::IMemoryAllocator* allocator)
{
    SGathered out;
    int32_t total = 0;
    for (int32_t slot = kind; slot < SAfterBattleDlgParam::kListNum; slot += kListKindNum) {
        const SAfterBattleDlgList& list = param.asList[slot];
        total += list.pePerson != nullptr && list.nNum > 0 ? list.nNum : 0;
    }
    if (total == 0) {
        return out;
    }
    out.pePerson = static_cast<EPerson*>(
        allocator->Alloc(static_cast<uint32_t>(total) * sizeof(EPerson), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (out.pePerson == nullptr) {
        out.bFailed = true;
        return out;
    }
    for (const int32_t slot : {kind, kind + kListKindNum}) {
        const SAfterBattleDlgList& list = param.asList[slot];
        for (int32_t n = 0; list.pePerson != nullptr && n < list.nNum; ++n) {
            out.pePerson[out.nNum++] = list.pePerson[n];
        }
    }
    return out;
}

// The list of the gathered officers under caption, viewed only; back when the player closes it.
void ShowList(const SGathered& officers, E_DLGCAPTION caption, ovra::IMemoryAllocator* allocator)
{
    if (officers.nNum == 0) {
        return;
    }
    auto* rows = static_cast<CSelData*>(allocator->Alloc(static_cast<uint32_t>(officers.nNum) * sizeof(CSelData),
                                                          ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (rows == nullptr) {
        return;
    }
    for (int32_t i = 0; i < officers.nNum; ++i) {
        new (&rows[i]) CSelData();
    }
    // An officer without a record ends the rows.
    CAfterBattleCtrl::CreateSelData(officers.nNum, rows, officers.pePerson);
    int32_t count = 0;
    while (count < officers.nNum && rows[count].pGetData() != nullptr) {
        ++count;
    }
    CListWorkBlock work;
    if (count > 0 && work.bIsReady()) {
        CListManager::AddCaption(caption);
        CListCtrl list;
        list.SetBGResID(kListBackground);
        list.nOpen(LISTTYPE_NORMAL, kListDataPerson, rows, static_cast<uint32_t>(count), 0, 0, kListMode, nullptr,
                   campaign_list_tabs::pTabs(kListDataPerson), kListPriority, CANCEL_CLOSE, allocator, work.pGetAllocator(), 0, 0, nullptr, 0);
        CListManager::RemoveCaption(caption);
    }
    allocator->Free(rows);
}

}  // namespace

bool CAfterBattleCtrl::CreateSelData(int32_t count, CSelData* rows, const EPerson* persons)
{
    CPersonElement* element = g_GameData.cGetPersonElement();
    for (int32_t i = 0; i < count; ++i) {
        CPerson* person = element != nullptr ? element->pcGetPerson(persons[i]) : nullptr;
        if (person == nullptr) {
            return false;
        }
        rows[i] = CSelData(person);
    }
    return true;
}

void CAfterBattleCtrl::DoCommand(SAfterBattleDlgParam param, ovra::IMemoryAllocator* allocator)
{
    Journal(param, allocator);
    if (allocator == nullptr || g_SystemManager.pGetWindowSystem() == nullptr) {
        return;
    }
    SGathered lists[kListKindNum];
    bool failed = false;
    for (int32_t kind = 0; kind < kListKindNum; ++kind) {
        lists[kind] = Gather(param, kind, allocator);
        failed = failed || lists[kind].bFailed;
    }
    if (!failed) {
        const bool campaign = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isCampaign() != 0;
        CAfterBattleDialog dialog(param, campaign);
        for (;;) {
            // A wait ended from outside (the program ending) leaves no result: the run ends.
            dialog.Setup(allocator);
            dialog.DoModal(nullptr);
            const int32_t result = dialog.nGetResult();
            if (result == CAfterBattleDialog::kResultPrisoners) {
                ShowList(lists[0], kCaptionPrisoners, allocator);
            } else if (result == CAfterBattleDialog::kResultKilled) {
                ShowList(lists[1], kCaptionKilled, allocator);
            } else {
                break;
            }
        }
    }
    for (const SGathered& list : lists) {
        if (list.pePerson != nullptr) {
            allocator->Free(list.pePerson);
        }
    }
}
