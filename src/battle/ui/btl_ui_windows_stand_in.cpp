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

bool CBtlMiniMapWindow::bCreate(int32_t stage, ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CBtlMiniMapWindow::bCreate", stage);
    m_nVisible = 0;
    m_bCreated = bCreated("CBtlMiniMapWindow::bCreate", allocator);
    return m_bCreated;
}

void CBtlMiniMapWindow::CloseGiveUpMessage() { g_StandInJournal.Record("CBtlMiniMapWindow::CloseGiveUpMessage"); }

void CBtlMiniMapWindow::CreateFlare(const CNPOINT& position)
{
    g_StandInJournal.Record("CBtlMiniMapWindow::CreateFlare", position.x, position.y);
}

void CBtlMiniMapWindow::LeaveBtlMap()
{
    g_StandInJournal.Record("CBtlMiniMapWindow::LeaveBtlMap");
    m_nBtlMap = 0;
}

// ---- the command bar's camera jumps, cursors, tactics and plan button ----

void CBtlCommandWindow::SetHisakuButtonSurface(EHisaku plan)
{
    g_StandInJournal.Record("CBtlCommandWindow::SetHisakuButtonSurface", m_nSide, plan);
    m_eHisakuButton = plan;
}

void CBtlCommandWindow::ShowCursor(int32_t group)
{
    g_StandInJournal.Record("CBtlCommandWindow::ShowCursor", m_nSide, group);
    m_nCursorShown = 1;
    m_nFocusKind = group != 0 ? 1 : 0;
}

void CBtlCommandWindow::HideCursor()
{
    g_StandInJournal.Record("CBtlCommandWindow::HideCursor", m_nSide);
    m_nCursorShown = 0;
}

void CBtlCommandWindow::LockOffFriend() { m_nFriendLock = 0; }

void CBtlCommandWindow::LockOffEnemy() { m_nEnemyLock = 0; }

void CBtlCommandWindow::ResetPendingSelection()
{
    m_nJumpUnit = -1;
    m_nJumpIndex = -1;
}

void CBtlCommandWindow::ClearCursorUnit() { m_nCursorIndex = -1; }

// The field focus followed every frame: nothing to follow until the bar's cursors exist (not recorded,
// as it runs every frame).
void CBtlCommandWindow::UpdateUnitFocus() {}

void CBtlCommandWindow::ToggleKeitou()
{
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->SetKeitouDisp(g_pBtlSceneManager->isKeitouDisp() != 0 ? 0 : 1);
    }
}

void CBtlCommandWindow::UpdateUnitFlareOnMiniMap(int32_t unit, int32_t alone)
{
    g_StandInJournal.Record("CBtlCommandWindow::UpdateUnitFlareOnMiniMap", m_nSide, unit, alone);
}

void CBtlCommandWindow::FocusOnUnitformation(uint32_t id)
{
    g_StandInJournal.Record("CBtlCommandWindow::FocusOnUnitformation", m_nSide, static_cast<int32_t>(id));
}

#define QUOR_BAR_RECORD(name)                                                                                    \
    void CBtlCommandWindow::name() { g_StandInJournal.Record("CBtlCommandWindow::" #name, m_nSide); }
#define QUOR_BAR_RECORD_1(name)                                                                                  \
    void CBtlCommandWindow::name(int32_t a) { g_StandInJournal.Record("CBtlCommandWindow::" #name, m_nSide, a); }

QUOR_BAR_RECORD(UpdateSenpouKeyGuide)
QUOR_BAR_RECORD(CameraJumpToCurrentUnit)
QUOR_BAR_RECORD(JumpToUnit)
QUOR_BAR_RECORD(InvocateSenpouByPad)
QUOR_BAR_RECORD(UpdateShowFocus)
QUOR_BAR_RECORD(ProcessAfterHisakuInvocation)
QUOR_BAR_RECORD_1(ShowFocusEnemy)

#undef QUOR_BAR_RECORD
#undef QUOR_BAR_RECORD_1

bool CBtlCommandWindow::bSelectLastJumpUnit()
{
    g_StandInJournal.Record("CBtlCommandWindow::bSelectLastJumpUnit", m_nSide);
    return false;
}

void CBtlCommandWindow::CameraJumpToNextUnit(int32_t busy, int32_t unused)
{
    g_StandInJournal.Record("CBtlCommandWindow::CameraJumpToNextUnit", m_nSide, busy, unused);
}

void CBtlCommandWindow::CameraJumpToLastJumpUnit(int32_t a, int32_t b, int32_t c)
{
    g_StandInJournal.Record("CBtlCommandWindow::CameraJumpToLastJumpUnit", m_nSide, a, b, c);
}

int32_t CBtlCommandWindow::SetCursorEnemyLeft()
{
    g_StandInJournal.Record("CBtlCommandWindow::SetCursorEnemyLeft", m_nSide);
    return -1;
}

int32_t CBtlCommandWindow::SetCursorEnemyRight()
{
    g_StandInJournal.Record("CBtlCommandWindow::SetCursorEnemyRight", m_nSide);
    return -1;
}
