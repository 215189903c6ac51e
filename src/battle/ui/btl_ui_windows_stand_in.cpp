// The least battle windows: their creation (failures a test scripts), visibility and the calls the
// scene makes, recorded.
#include "battle/ui/btl_ui_windows.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "gamedata/stand_in_journal.h"

namespace {

bool bCreated(const char* name, ovra::IMemoryAllocator* allocator)
{
    return allocator != nullptr && !g_StandInJournal.bTakeFailure(name);
}

}  // namespace

bool CBtlCommandWindow::bCreate(int32_t side, bool playerSide, ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CBtlCommandWindow::bCreate", side, playerSide ? 1 : 0);
    m_nSide = side;
    m_bPlayerBar = playerSide;
    m_nCursorShown = 0;
    m_nFriendLock = 0;
    m_nEnemyLock = 0;
    m_nJumpUnit = -1;
    m_nPendingIndex = -1;
    m_nGroupSelection = 0;
    m_nCurrentKaoButton = 0;
    m_nCursorIndex = -1;
    m_nTargetCursor = 0;
    m_nTargetCursorUnit = -1;
    m_nVisible = 0;
    m_nSaihaiSpeed = 0;
    m_eHisakuButton = static_cast<EHisaku>(-1);
    m_bCreated = bCreated("CBtlCommandWindow::bCreate", allocator);
    return m_bCreated;
}

void CBtlCommandWindow::Destroy() { m_bCreated = false; }

void CBtlCommandWindow::SetVisible(int32_t visible)
{
    if (visible != m_nVisible) {
        g_StandInJournal.Record("CBtlCommandWindow::SetVisible", m_nSide, visible);
    }
    m_nVisible = visible;
}

void CBtlCommandWindow::Update(uint32_t /*delta*/) { g_StandInJournal.Record("CBtlCommandWindow::Update", m_nSide); }

void CBtlCommandWindow::SetHisakuButtonSurface(EHisaku plan)
{
    g_StandInJournal.Record("CBtlCommandWindow::SetHisakuButtonSurface", m_nSide, plan);
    m_eHisakuButton = plan;
}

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

bool CBtlMoveWindowManager::bCreate(ovra::IMemoryAllocator* allocator)
{
    m_nEnable = 0;
    m_bCreated = bCreated("CBtlMoveWindowManager::bCreate", allocator);
    return m_bCreated;
}

// ---- the bar's input operations ----

namespace {

constexpr uint32_t kUnselectable = CUnitFormation::kUnitRouted | CUnitFormation::kUnitReawake;

bool bSelectable(const CUnitFormation& unit)
{
    return (unit.dwGetDispFlags() & CUnitFormation::kDispPlayers) != 0 && (unit.dwGetState() & kUnselectable) == 0 &&
           !unit.isOutOfPlay();
}

}  // namespace

template <class Work>
void CBtlCommandWindow::EachPlayerUnit(Work work) const
{
    if (g_pUnitManager == nullptr) {
        return;
    }
    for (int32_t slot = 0; slot < btl::kUnitSlotsPerSide; ++slot) {
        CUnitFormation* unit = g_pUnitManager->pcGetUnit((m_nSide & 1) * btl::kUnitSlotsPerSide + slot);
        if (unit != nullptr && unit->isCreated()) {
            work(*unit);
        }
    }
}

void CBtlCommandWindow::SelectAllUnitWithChangeGunzei()
{
    g_StandInJournal.Record("CBtlCommandWindow::SelectAllUnitWithChangeGunzei", m_nSide);
    EachPlayerUnit([](CUnitFormation& unit) {
        if (bSelectable(unit)) {
            unit.SetDispFlags(unit.dwGetDispFlags() | CUnitFormation::kDispSelected);
        }
    });
}

void CBtlCommandWindow::ClearAllUnitWithChangeGunzei()
{
    g_StandInJournal.Record("CBtlCommandWindow::ClearAllUnitWithChangeGunzei", m_nSide);
    EachPlayerUnit([](CUnitFormation& unit) { unit.SetDispFlags(unit.dwGetDispFlags() & ~CUnitFormation::kDispSelected); });
}

void CBtlCommandWindow::ClearAllUnit()
{
    g_StandInJournal.Record("CBtlCommandWindow::ClearAllUnit", m_nSide);
    EachPlayerUnit([](CUnitFormation& unit) { unit.SetDispFlags(unit.dwGetDispFlags() & ~CUnitFormation::kDispSelected); });
}

int32_t CBtlCommandWindow::CheckSelectedUnit(int32_t /*unused*/) const
{
    int32_t count = 0;
    EachPlayerUnit([&count](const CUnitFormation& unit) {
        count += bSelectable(unit) && (unit.dwGetDispFlags() & CUnitFormation::kDispSelected) != 0 ? 1 : 0;
    });
    return count << 16;
}

int32_t CBtlCommandWindow::CheckUnitInHQ(int32_t /*unused*/) const
{
    int32_t count = 0;
    EachPlayerUnit([&count](const CUnitFormation& unit) {
        count += bSelectable(unit) && unit.eGetState() == UNIT_STATE_AT_HEADQUARTERS ? 1 : 0;
    });
    return count;
}

int32_t CBtlCommandWindow::CheckSelectedUnitInHQ(int32_t /*unused*/) const
{
    int32_t count = 0;
    EachPlayerUnit([&count](const CUnitFormation& unit) {
        count += bSelectable(unit) && unit.eGetState() == UNIT_STATE_AT_HEADQUARTERS &&
                         (unit.dwGetDispFlags() & CUnitFormation::kDispSelected) != 0
                     ? 1
                     : 0;
    });
    return count;
}

int32_t CBtlCommandWindow::CheckUnitInFort(int32_t /*unused*/) const { return 0; }

int32_t CBtlCommandWindow::CheckAllNoAnnihilatedUnit(int32_t army) const
{
    int32_t count = 0;
    EachPlayerUnit([&count, army](const CUnitFormation& unit) {
        count += !unit.isOutOfPlay() && (army < 0 || unit.nGetGunzei() == army) ? 1 : 0;
    });
    return count;
}

int32_t CBtlCommandWindow::GetKaoButtonIndexFromButtonPos(int32_t position, int32_t /*army*/) const { return position; }

void CBtlCommandWindow::ShowCursor(int32_t group)
{
    g_StandInJournal.Record("CBtlCommandWindow::ShowCursor", m_nSide, group);
    m_nCursorShown = 1;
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
    m_nPendingIndex = -1;
}

void CBtlCommandWindow::ClearCursorUnit() { m_nCursorIndex = -1; }

void CBtlCommandWindow::SetUnitLastSelect(int32_t unit)
{
    g_StandInJournal.Record("CBtlCommandWindow::SetUnitLastSelect", m_nSide, unit);
}

void CBtlCommandWindow::EndDrugging(int32_t index, const CNPOINT& point)
{
    g_StandInJournal.Record("CBtlCommandWindow::EndDrugging", m_nSide, index, point.x, point.y);
}

#define QUOR_BAR_RECORD(name)                                                                                    \
    void CBtlCommandWindow::name() { g_StandInJournal.Record("CBtlCommandWindow::" #name, m_nSide); }
#define QUOR_BAR_RECORD_1(name)                                                                                  \
    void CBtlCommandWindow::name(int32_t a) { g_StandInJournal.Record("CBtlCommandWindow::" #name, m_nSide, a); }

QUOR_BAR_RECORD(UpdateSenpouKeyGuide)
QUOR_BAR_RECORD(UpdateKaoButtonPos)
QUOR_BAR_RECORD(DoGroupingAllGunzei)
QUOR_BAR_RECORD(ChangeFocusGroupSelect)
QUOR_BAR_RECORD(ChangeFocusUnitSelect)
QUOR_BAR_RECORD(CameraJumpToCurrentUnit)
QUOR_BAR_RECORD(JumpToUnit)
QUOR_BAR_RECORD(MoveFocusToLeft)
QUOR_BAR_RECORD(MoveFocusToRight)
QUOR_BAR_RECORD(SelectFocusedUnitMulti)
QUOR_BAR_RECORD(MoveFocusGroupLeft)
QUOR_BAR_RECORD(MoveFocusGroupRight)
QUOR_BAR_RECORD(ToggleGunzei)
QUOR_BAR_RECORD(ToggleKeitou)
QUOR_BAR_RECORD(InvocateSenpouByPad)
QUOR_BAR_RECORD(SetFocusToLastSelect)
QUOR_BAR_RECORD(UpdateUnitFocus)
QUOR_BAR_RECORD(UpdateShowFocus)
QUOR_BAR_RECORD(ProcessAfterHisakuInvocation)
QUOR_BAR_RECORD_1(SelectNextUnitInFort)
QUOR_BAR_RECORD_1(ShowFocusEnemy)
QUOR_BAR_RECORD_1(ShiftSelectUnitPos)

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

void CBtlTotalInfoWindow::SetEnemyName(const char* /*name*/) { g_StandInJournal.Record("CBtlTotalInfoWindow::SetEnemyName"); }

void CBtlMiniMapWindow::LeaveBtlMap()
{
    g_StandInJournal.Record("CBtlMiniMapWindow::LeaveBtlMap");
    m_nBtlMap = 0;
}
