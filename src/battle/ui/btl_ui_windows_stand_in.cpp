// The least battle windows: their creation (failures a test scripts), visibility and the calls the
// scene makes, recorded.
#include "battle/ui/btl_ui_windows.h"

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
