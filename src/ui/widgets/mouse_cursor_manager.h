// The one pointer-cursor manager: every screen shows, hides, moves and confines the pointer cursor
// through it, and the window system learns from it whether the cursor is active, where it points, and
// which view the screen named to hear every pad dispatch. The cursor picture exists between Create and
// Destroy; every operation does nothing without it.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/window_system.h"

class CMouseCursor;
class CView;

namespace ovra {
class IMemoryAllocator;
}

class CMouseCursorManager : public IPointerCursor {
public:
    constexpr CMouseCursorManager() = default;

    // Makes the cursor from allocator (the default one for null), the one made before destroyed
    // first, and joins the window system's frames; the cursor's result.
    bool Create(ovra::IMemoryAllocator* allocator);
    // Destroys the cursor, releases its parts and leaves the window system's frames.
    void Destroy();
    bool isCreated() const { return m_pcCursor != nullptr; }

    // Shows the cursor at pos within range (null: the whole screen, its middle), kept inside it.
    void InitializeMouseCursor(const CNPOINT* pos, const CREGION* range);
    // Hides the cursor and takes it out of the sprite manager.
    void ReleaseMouseCursor();
    // Active: shown by InitializeMouseCursor and not released since.
    bool isShown() const { return m_nActive != 0; }

    void SetCursorPos(const CNPOINT& pos, int32_t adjust);
    void SetCursorRange(const CREGION& range, int32_t adjust);
    void OffsetCursorPos(int32_t dx, int32_t dy, int32_t adjust);
    void ResetCursorPos();
    // (0, 0) and an empty range without a cursor.
    CNPOINT ptGetCursorPos() const;
    CREGION rgGetCursorRange() const;
    // Focus checking is on and the cursor shown.
    int32_t IsFocusCheck() const override;
    void SetFocusCheck(int32_t on) { m_nFocusCheck = on; }

    // The cursor's animation while active (the window system calls it with the frame time).
    void Update(float seconds) override;
    // The view that hears every pad dispatch besides the focus view, while active (null: none).
    CView* pcGetForceSendMsgView() const override;
    void SetForceSendMsgView(CView* view) override { m_pcForceSendMsgView = view; }

    void SetBattleFlag(int32_t on);
    // The cursor image type (0 the normal cursor); kept when there is no cursor yet.
    void SetCursorType(int32_t type);
    int32_t nGetCursorType() const { return m_nType; }

    // The cursor sprite's priority (the load dialog puts the cursor below it while it runs); remembered
    // without a cursor, which Create makes at the top priority.
    void ChangeCursorPriority(uint32_t priority);
    uint32_t uiGetCursorPriority() const;

    // The command loop's flag (set while the strategy screens' command loop runs) and the other loop
    // flag the loop clears when it ends.
    void SetCmdLoop(int32_t on) { m_nCmdLoop = on; }
    int32_t isCmdLoop() const { return m_nCmdLoop; }
    void SetOtherLoop(int32_t on) { m_nOtherLoop = on; }
    int32_t isOtherLoop() const { return m_nOtherLoop; }

    CMouseCursor* pcGetCursor() const { return m_pcCursor; }

private:
    // Tells the window system whether the cursor is active and where it points.
    void Report() const;

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CMouseCursor* m_pcCursor = nullptr;
    CView* m_pcForceSendMsgView = nullptr;
    int32_t m_nFocusCheck = 0;
    int32_t m_nActive = 0;
    int32_t m_nType = 0;
    uint32_t m_uiPriority = 0;
    int32_t m_nCmdLoop = 0;
    int32_t m_nOtherLoop = 0;
};

// The one pointer-cursor manager.
CMouseCursorManager* pGetMouseCursorManager();
