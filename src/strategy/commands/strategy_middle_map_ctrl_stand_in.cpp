// Least bodies of the middle-map commands: they record the call and leave the cancel command, as a
// map the player closed at once would.
#include "strategy/commands/strategy_middle_map_ctrl.h"

#include "gamedata/stand_in_journal.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"

// Both map commands reduce to the same two steps: write the call's arguments to g_StandInJournal,
// then set LISTCMD_CANCEL through CListManager. No map is drawn and no game data is changed here.
// The diplomacy command also looks up the row that was selected on entry, so the journal shows it.
void CStrategyMiddleMapCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                       CView* parent, const SStrategyMiddleMapParam& param, int32_t lastWord)
{
    static_cast<void>(allocator);
    static_cast<void>(allocator2);
    static_cast<void>(parent);
    g_StandInJournal.Record("CStrategyMiddleMapCtrl::DoCommand", param.eMode, param.nRowNum, param.nPriority, lastWord);
    CListManager::bSetListCtrlCmd(LISTCMD_CANCEL);
}

int32_t nShowDiplomacyMiddleMapBase(CSelData* rows, uint32_t count, int32_t minSel, int32_t maxSel, ELBMode mode,
                                    CView* parent, uint32_t priority, ECancel cancel)
{
    static_cast<void>(minSel);
    static_cast<void>(maxSel);
    static_cast<void>(parent);
    static_cast<void>(cancel);
    int32_t selected = -1;
    // The first selected row wins: with rows 2 and 5 selected the loop stops with 2. A null list
    // or a count of 0 leaves -1.
    for (uint32_t i = 0; rows != nullptr && i < count && selected < 0; ++i) {
        selected = rows[i].isSelected() ? static_cast<int32_t>(i) : -1;
    }
    g_StandInJournal.Record("nShowDiplomacyMiddleMapBase", static_cast<int32_t>(count), mode,
                            static_cast<int32_t>(priority), selected);
    CListManager::bSetListCtrlCmd(LISTCMD_CANCEL);
    // The caller gets -1 even when a row was selected; that index goes to the journal alone.
    return -1;
}
