// The tactic menu: the tactic list with the edit column over the base scenario and the stored edits,
// whose chosen row opens the tactic editor, and the tactic file saved when the editor applied changes.
#include <new>

#include "core/memory/memory_allocator.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/game_data.h"
#include "params/param_tactics.h"
#include "rules/sort_func.h"
#include "shell/app_end.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

namespace {

using ST = STacticsSaveData;

// The tactics listed only while their officer is present.
constexpr int32_t kTacticsOfOfficer1298 = 69;
constexpr int32_t kTacticsOfOfficer1299 = 70;
constexpr int32_t kOfficer1298 = 1298;
constexpr int32_t kOfficer1299 = 1299;
// The list: sorted by the tactic number column, ascending; its priority.
constexpr int32_t kColumnNumber = 22;
constexpr uint32_t kListPriority = 0x58000;

bool bOfficerPresent(int32_t n)
{
    return pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) != nullptr;
}

// The game's tactic i when the menu lists it.
CTactics* pcListedTactics(uint32_t i)
{
    CTactics* tactics = pcValid(g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(i)));
    if (tactics == nullptr || tactics->pGetRecord()->nGet<ST::kCost>() <= 0) {
        return nullptr;
    }
    if ((i == kTacticsOfOfficer1298 && !bOfficerPresent(kOfficer1298)) ||
        (i == kTacticsOfOfficer1299 && !bOfficerPresent(kOfficer1299))) {
        return nullptr;
    }
    return tactics;
}

}  // namespace

namespace TACTICS_EDIT_UTIL {

bool TacticsMenu(ovra::IMemoryAllocator* given)
{
    // The start-up editor menu gives none: the system's default allocator, as for the other entries.
    ovra::IMemoryAllocator* heap = pWidgetAllocator(given);
    CGame* game = pGetGame();
    if (heap == nullptr || game == nullptr) {
        return false;
    }
    static_cast<void>(game->LoadScenario(static_cast<EScenario>(0)));
    if (!g_TacticsEditManager.bCreateEditTactics(heap)) {
        return false;
    }
    static_cast<void>(bLoadEditTacticsData());
    if (g_TacticsEditManager.bDroppedByTheEnd()) {
        return false;
    }
    g_TacticsEditManager.ReflectEditTactics();

    constexpr uint32_t kRowMax = CTacticsEditManager::kEditTacticsNum;
    auto* rows = static_cast<CSelData*>(heap->Alloc(kRowMax * sizeof(CSelData), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (rows == nullptr) {
        g_TacticsEditManager.DeleteEditTactics(heap);
        return false;
    }
    uint32_t count = 0;
    for (uint32_t i = 0; i < kRowMax; ++i) {
        SParamTactics::pScenarioSaveData[i] = g_TacticsEditManager.pGetEditTacticsSaveDataScenario(static_cast<ETactics>(i));
        if (CTactics* tactics = pcListedTactics(i)) {
            new (&rows[count++]) CSelData(tactics, true);
        }
    }
    static_cast<void>(sort_func::bParamSort(rows, count, &SParamTactics::GetListParam, kColumnNumber, 1));

    const auto caption = static_cast<E_DLGCAPTION>(kCaptionTactics);
    CListManager::AddCaption(caption);
    // The list's work allocator is the same heap where it is the engine's own kind of allocator.
    auto* work = const_cast<ovra::CMemoryAllocator*>(heap->AsCMemoryAllocator());
    CListCtrl list;
    list.SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
    list.SetFlag(CListCtrl::FLAG_SHOKI, 1);
    // A chosen row opens the tactic editor from the list's own edit path, which gives the list back
    // where it stood once the editor is left.
    static_cast<void>(list.nOpen(LISTTYPE_NORMAL, kListDataTactics, rows, count, 0, 1, LBMODE_JUMP_EDIT, nullptr,
                                 SParamTactics::pGetTabSet(SParamTactics::kTabSetEdit), kListPriority, CANCEL_CLOSE,
                                 heap, work, -1, 0, nullptr, 0));
    CListManager::RemoveCaption(caption);

    bool bSaved = true;
    if (list.IsFlag(CListCtrl::FLAG_CHANGED) != 0 && isSystemTerminated() == 0) {
        bSaved = bSaveEditTacticsData();
        // The applied edits live on in the game's tactics only: the player is told the file was not
        // written before the table goes.
        if (!bSaved) {
            Narration(CreateMessage(CMsgArgs(kMsgSaveFailed)), nullptr, 1, 0);
        }
    }
    SParamTactics::ClearScenarioSaveData();
    // The program's end, come in frames the list, the editor or the save pumped, took the heap away
    // with the table and the rows.
    if (g_TacticsEditManager.bDroppedByTheEnd()) {
        return bSaved;
    }
    g_TacticsEditManager.DeleteEditTactics(heap);
    for (uint32_t i = 0; i < count; ++i) {
        rows[i].~CSelData();
    }
    heap->Free(rows);
    return bSaved;
}

}  // namespace TACTICS_EDIT_UTIL
