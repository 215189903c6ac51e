// The pointer-cursor manager: the pointer's sprite, whether it is shown, which cursor image it shows
// and its sprite priority (least body: keeps the state; nothing is drawn).
#pragma once

#include <cstdint>

#include "ui/framework/window_system.h"

class CField;

namespace ovra {
class IMemoryAllocator;
}

class CMouseCursorManager : public IPointerCursor {
public:
    constexpr CMouseCursorManager() = default;

    // Makes the manager's parts from allocator and registers the manager with the window system,
    // whose frames then move the cursor on; true.
    bool Create(ovra::IMemoryAllocator* allocator);
    // Hides the cursor, releases the parts and leaves the window system's frames.
    void Destroy();
    bool isCreated() const { return m_bCreated; }

    // Shows the pointer cursor (parent and allocator: null for the manager's own).
    void InitializeMouseCursor(CField* parent, ovra::IMemoryAllocator* allocator);
    // Hides it.
    void ReleaseMouseCursor();
    bool isShown() const { return m_bShown; }

    // One frame of the cursor's animation (the window system calls it with the frame time): counted.
    void Update(float seconds) override;
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }
    // The view that hears every pad dispatch besides the focus view (null: none).
    CView* pcGetForceSendMsgView() const override { return m_pcForceSendMsgView; }
    void SetForceSendMsgView(CView* view) override { m_pcForceSendMsgView = view; }
    float fGetLastUpdateSeconds() const { return m_fLastSeconds; }

    // The cursor image type (0 the normal arrow).
    void SetCursorType(int32_t type) { m_nType = type; }
    int32_t nGetCursorType() const { return m_nType; }

    // The pointer sprite's priority (a dialog that must show above the pointer lowers it while it
    // runs); Create makes the sprite anew at priority 0.
    void ChangeCursorPriority(uint32_t priority);
    uint32_t uiGetCursorPriority() const { return m_uiPriority; }

    // The command loop's flag (set while the strategy screens' command loop runs) and the other loop
    // flag the loop clears when it ends.
    void SetCmdLoop(int32_t on) { m_nCmdLoop = on; }
    int32_t isCmdLoop() const { return m_nCmdLoop; }
    void SetOtherLoop(int32_t on) { m_nOtherLoop = on; }
    int32_t isOtherLoop() const { return m_nOtherLoop; }

private:
    int32_t m_nCmdLoop = 0;
    int32_t m_nOtherLoop = 0;
    bool m_bCreated = false;
    bool m_bShown = false;
    int32_t m_nType = 0;
    uint32_t m_uiPriority = 0;
    uint32_t m_uiUpdateCount = 0;
    float m_fLastSeconds = 0.0f;
    CView* m_pcForceSendMsgView = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The one pointer-cursor manager.
CMouseCursorManager* pGetMouseCursorManager();
