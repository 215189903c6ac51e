// The pointer-cursor manager's least body: created, shown and the cursor image type.
#include "ui/widgets/mouse_cursor_manager.h"

#include "gamedata/stand_in_journal.h"

namespace {

constinit CMouseCursorManager s_MouseCursorManager;

}  // namespace

bool CMouseCursorManager::Create(ovra::IMemoryAllocator* allocator) {
    g_StandInJournal.Record("CMouseCursorManager::Create");
    m_bCreated = true;
    m_pAllocator = allocator;
    return true;
}

void CMouseCursorManager::Destroy() {
    g_StandInJournal.Record("CMouseCursorManager::Destroy");
    m_bShown = false;
    m_bCreated = false;
    m_pAllocator = nullptr;
}

void CMouseCursorManager::InitializeMouseCursor(CField* /*parent*/, ovra::IMemoryAllocator* /*allocator*/) {
    g_StandInJournal.Record("CMouseCursorManager::InitializeMouseCursor");
    m_bShown = true;
}

void CMouseCursorManager::ReleaseMouseCursor() {
    g_StandInJournal.Record("CMouseCursorManager::ReleaseMouseCursor");
    m_bShown = false;
}

CMouseCursorManager* pGetMouseCursorManager() { return &s_MouseCursorManager; }
