// Least body of the officer assignment window until it is built: its calls are recorded and it
// closes at once with the result a test scripted (none by default).
#include "strategy/screen/tac_haizoku_win.h"

#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"

namespace {
int32_t s_bScriptedChanged = 0;
EPerson s_eScriptedSelected = static_cast<EPerson>(-1);
}  // namespace

void CTacHaizokuWin::SetResult(int32_t changed, EPerson selected)
{
    s_bScriptedChanged = changed;
    s_eScriptedSelected = selected;
}

bool CTacHaizokuWin::Create(int32_t, uint32_t, CHouse* house, CCity*, CView*, ovra::IMemoryAllocator*,
                            ovra::IMemoryAllocator*)
{
    g_StandInJournal.Record("CTacHaizokuWin::Create", house != nullptr ? static_cast<int32_t>(house->eGetNumber()) : -1);
    m_bOpen = 1;
    m_bChanged = s_bScriptedChanged;
    m_eSelected = s_eScriptedSelected;
    return true;
}

bool CTacHaizokuWin::bUpdate()
{
    g_StandInJournal.Record("CTacHaizokuWin::bUpdate");
    return false;
}

void CTacHaizokuWin::KeepOpen()
{
    g_StandInJournal.Record("CTacHaizokuWin::KeepOpen");
    m_bChanged = 0;
}

void CTacHaizokuWin::ResetOpen(CHouse* house)
{
    g_StandInJournal.Record("CTacHaizokuWin::ResetOpen", house != nullptr ? static_cast<int32_t>(house->eGetNumber()) : -1);
}

void CTacHaizokuWin::Destroy()
{
    g_StandInJournal.Record("CTacHaizokuWin::Destroy");
    m_bOpen = 0;
}
