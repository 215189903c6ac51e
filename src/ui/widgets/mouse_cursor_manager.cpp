// The pointer-cursor manager: the cursor's life, its showing and hiding, and what the window system
// reads of it.
#include "ui/widgets/mouse_cursor_manager.h"

#include "core/lowlib/census.h"
#include "gamedata/stand_in_journal.h"
#include "ui/widgets/mouse_cursor.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Constant-initialised, so the manager is usable even from other objects' start-up code. It holds
// no cursor until Create runs.
constinit CMouseCursorManager s_MouseCursorManager;

}  // namespace

bool CMouseCursorManager::Create(ovra::IMemoryAllocator* allocator)
{
    // A second Create replaces the cursor: the first one's sheet and parts are given back.
    Destroy();
    g_StandInJournal.Record("CMouseCursorManager::Create");
    census::Made("CMouseCursorManager");
    m_pAllocator = pWidgetAllocator(allocator);
    m_pcCursor = pNewWidgetObject<CMouseCursor>(m_pAllocator);
    // On this failure the manager is not registered with the window system, and the other methods
    // go on treating the cursor as absent.
    if (m_pcCursor == nullptr) {
        return false;
    }
    g_WindowSystem.SetPointerCursorManager(this);
    const bool created = m_pcCursor->bCreateMouseCursor(m_pAllocator);
    // A type chosen before the cursor existed was kept in m_nType and is handed over here.
    m_pcCursor->SetCursorType(m_nType);
    m_uiPriority = m_pcCursor->uiGetPriority();
    return created;
}

void CMouseCursorManager::Destroy()
{
    if (m_pcCursor == nullptr) {
        return;
    }
    g_StandInJournal.Record("CMouseCursorManager::Destroy");
    // Needed before the deletion: the cursor's destructor releases only the sheet, while this call
    // also unloads the parts' group.
    m_pcCursor->DestroyMouseCursor();
    DeleteWidgetObject(m_pcCursor, m_pAllocator);
    m_nActive = 0;
    Report();
    // Only this manager's own registration is withdrawn; one made since by another manager stays.
    if (g_WindowSystem.pGetPointerCursorManager() == this) {
        g_WindowSystem.SetPointerCursorManager(nullptr);
    }
}

// Passes the active flag and the position to the window system, which holds its own copy of them.
// Code that changes either one must call this afterwards, or the two drift apart.
void CMouseCursorManager::Report() const
{
    g_WindowSystem.SetPointerCursor(m_nActive, ptGetCursorPos());
}

void CMouseCursorManager::InitializeMouseCursor(const CNPOINT* pos, const CREGION* range)
{
    census::Updated("CMouseCursorManager");
    if (m_pcCursor == nullptr) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CREGION within = range != nullptr ? *range : CREGION(0, 0, screen.x, screen.y);
    const CNPOINT at = pos != nullptr ? *pos
                                      : CNPOINT((within.x + within.width) / 2 - CMouseCursor::kCell / 2,
                                                (within.y + within.height) / 2 - CMouseCursor::kCell / 2);
    // The position is stored unadjusted and the range set with adjust on, so the point is clamped
    // once, against the new range and not the previous one.
    m_pcCursor->SetCursorPos(at, 0);
    m_pcCursor->SetCursorRange(within, 1);
    // Showing the cursor also draws a sheet whose drawing was postponed, so the picture is ready
    // before the sprite joins its manager.
    m_pcCursor->SetVisible(1);
    m_pcCursor->bAddToManager();
    m_nActive = 1;
    Report();
}

// Hides the cursor but keeps the object, its sheet and its parts, so InitializeMouseCursor can
// show it again without another Create.
void CMouseCursorManager::ReleaseMouseCursor()
{
    if (m_pcCursor == nullptr) {
        return;
    }
    m_pcCursor->SetVisible(0);
    m_pcCursor->bRemoveFromManager();
    m_nActive = 0;
    Report();
}

void CMouseCursorManager::SetCursorPos(const CNPOINT& pos, int32_t adjust)
{
    if (m_pcCursor != nullptr) {
        m_pcCursor->SetCursorPos(pos, adjust);
        // Reported after the move, so the window system gets the position as clamped and not the
        // one asked for.
        Report();
    }
}

void CMouseCursorManager::SetCursorRange(const CREGION& range, int32_t adjust)
{
    if (m_pcCursor != nullptr) {
        m_pcCursor->SetCursorRange(range, adjust);
        Report();
    }
}

void CMouseCursorManager::OffsetCursorPos(int32_t dx, int32_t dy, int32_t adjust)
{
    if (m_pcCursor != nullptr) {
        m_pcCursor->OffsetCursorPos(dx, dy, adjust);
        Report();
    }
}

void CMouseCursorManager::ResetCursorPos()
{
    if (m_pcCursor != nullptr) {
        m_pcCursor->ResetCursorPos();
        Report();
    }
}

CNPOINT CMouseCursorManager::ptGetCursorPos() const
{
    return m_pcCursor != nullptr ? m_pcCursor->ptGetPos() : CNPOINT(0, 0);
}

CREGION CMouseCursorManager::rgGetCursorRange() const
{
    return m_pcCursor != nullptr ? m_pcCursor->rcGetRange() : CREGION(0, 0, 0, 0);
}

int32_t CMouseCursorManager::IsFocusCheck() const
{
    // The focus flag alone is not enough: the answer is 1 only while a cursor exists and is
    // visible.
    return m_nFocusCheck != 0 && m_pcCursor != nullptr && m_pcCursor->isVisible() ? 1 : 0;
}

void CMouseCursorManager::Update(float seconds)
{
    if (m_pcCursor != nullptr && m_nActive != 0) {
        m_pcCursor->Update(seconds);
    }
}

CView* CMouseCursorManager::pcGetForceSendMsgView() const
{
    // The stored view is kept while the cursor is inactive but handed out only while it is active.
    return m_nActive != 0 ? m_pcForceSendMsgView : nullptr;
}

void CMouseCursorManager::SetBattleFlag(int32_t on)
{
    if (m_pcCursor != nullptr) {
        // Unlike the type, the flag is not remembered here: without a cursor the call has no
        // effect, and a new cursor starts with the flag at 0.
        m_pcCursor->SetBattleFlag(on);
    }
}

void CMouseCursorManager::SetCursorType(int32_t type)
{
    m_nType = type;
    if (m_pcCursor != nullptr) {
        m_pcCursor->SetCursorType(type);
    }
}

void CMouseCursorManager::ChangeCursorPriority(uint32_t priority)
{
    m_uiPriority = priority;
    if (m_pcCursor != nullptr) {
        m_pcCursor->ChangePriority(priority);
    }
}

uint32_t CMouseCursorManager::uiGetCursorPriority() const
{
    // A live cursor's own priority comes first; the stored value answers only while there is none.
    return m_pcCursor != nullptr ? m_pcCursor->uiGetPriority() : m_uiPriority;
}

CMouseCursorManager* pGetMouseCursorManager() { return &s_MouseCursorManager; }
