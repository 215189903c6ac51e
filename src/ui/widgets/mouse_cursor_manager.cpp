// The pointer-cursor manager's least body: created, shown, the cursor image type and its priority,
// and the frames the window system moves it on by.
#include "ui/widgets/mouse_cursor_manager.h"

#include "gamedata/stand_in_journal.h"

namespace {

constinit CMouseCursorManager s_MouseCursorManager;

}  // namespace

bool CMouseCursorManager::Create(ovra::IMemoryAllocator* allocator) {
    g_StandInJournal.Record("CMouseCursorManager::Create");
    m_bCreated = true;
    m_pAllocator = allocator;
    m_uiPriority = 0;
    m_uiUpdateCount = 0;
    g_WindowSystem.SetPointerCursorManager(this);
    return true;
}

void CMouseCursorManager::Destroy() {
    g_StandInJournal.Record("CMouseCursorManager::Destroy");
    m_bShown = false;
    m_bCreated = false;
    m_pAllocator = nullptr;
    m_pcForceSendMsgView = nullptr;
    if (g_WindowSystem.pGetPointerCursorManager() == this) {
        g_WindowSystem.SetPointerCursorManager(nullptr);
    }
}

void CMouseCursorManager::Update(float seconds) {
    ++m_uiUpdateCount;
    m_fLastSeconds = seconds;
}

void CMouseCursorManager::InitializeMouseCursor(CField* /*parent*/, ovra::IMemoryAllocator* /*allocator*/) {
    g_StandInJournal.Record("CMouseCursorManager::InitializeMouseCursor");
    m_bShown = true;
}

void CMouseCursorManager::ReleaseMouseCursor() {
    g_StandInJournal.Record("CMouseCursorManager::ReleaseMouseCursor");
    m_bShown = false;
}

void CMouseCursorManager::ChangeCursorPriority(uint32_t priority) {
    g_StandInJournal.Record("CMouseCursorManager::ChangeCursorPriority", static_cast<int32_t>(priority));
    m_uiPriority = priority;
}

CMouseCursorManager* pGetMouseCursorManager() { return &s_MouseCursorManager; }
