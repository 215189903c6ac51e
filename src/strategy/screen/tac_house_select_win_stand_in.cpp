// Least body of the house selection window until it is built: its calls are recorded and it closes
// at once without a decision, or with the one a test scripted.
#include "strategy/screen/tac_house_select_win.h"

#include "gamedata/stand_in_journal.h"

namespace {
int32_t s_bScriptedDecided = 0;
int32_t s_nScriptedSlot = -1;
int32_t s_bScriptedClose = 1;
}  // namespace

void CTacHouseSelectWin::SetResult(int32_t decided, int32_t slot, int32_t close)
{
    s_bScriptedDecided = decided;
    s_nScriptedSlot = slot;
    s_bScriptedClose = close;
}

bool CTacHouseSelectWin::Create(int32_t, uint32_t, int32_t type, int32_t slot, int32_t houseNum, CHouse* const*, CCity*,
                                CView*, ovra::IMemoryAllocator*)
{
    g_StandInJournal.Record("CTacHouseSelectWin::Create", type, slot, houseNum);
    m_nType = type;
    m_bDecided = s_bScriptedDecided;
    m_nChosen = s_nScriptedSlot;
    m_bClose = s_bScriptedClose;
    return true;
}

bool CTacHouseSelectWin::bUpdate()
{
    g_StandInJournal.Record("CTacHouseSelectWin::bUpdate");
    return false;
}

void CTacHouseSelectWin::KeepOpen()
{
    g_StandInJournal.Record("CTacHouseSelectWin::KeepOpen");
    m_bDecided = 0;
    m_bClose = 1;
}

void CTacHouseSelectWin::ResetOpen(CHouse*) { g_StandInJournal.Record("CTacHouseSelectWin::ResetOpen"); }

void CTacHouseSelectWin::Destroy() { g_StandInJournal.Record("CTacHouseSelectWin::Destroy"); }
