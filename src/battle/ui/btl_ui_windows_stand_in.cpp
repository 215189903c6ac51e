// The least battle windows and the least share of the command bar: the total-information and mini-map
// windows (their creation, failures a test scripts, visibility and the calls the scene makes, recorded),
// and the bar's camera jumps, cursors, enemy cursor, tactic keys and secret-plan button, recorded under
// their names with the bar's side.
#include "battle/ui/btl_ui_windows.h"

#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

namespace {

bool bCreated(const char* name, ovra::IMemoryAllocator* allocator)
{
    return allocator != nullptr && !g_StandInJournal.bTakeFailure(name);
}

}  // namespace

bool CBtlTotalInfoWindow::bCreate(ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CBtlTotalInfoWindow::bCreate");
    m_nVisible = 0;
    m_uiButtonUpdates = 0;
    m_bCreated = bCreated("CBtlTotalInfoWindow::bCreate", allocator);
    return m_bCreated;
}

void CBtlTotalInfoWindow::SetVisible(int32_t visible)
{
    if (visible != m_nVisible) {
        g_StandInJournal.Record("CBtlTotalInfoWindow::SetVisible", visible);
    }
    m_nVisible = visible;
}

void CBtlTotalInfoWindow::SetEnemyName(const char* /*name*/) { g_StandInJournal.Record("CBtlTotalInfoWindow::SetEnemyName"); }

