// A window: a top-level view that can be opened and closed; the window system keeps the open windows
// and makes one of them the active window. Dialogs, the message window and most full-size panels
// derive from it.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CWindow : public CView {
public:
    // Window flag bits (view flags of the derived classes).
    static constexpr uint32_t kFlagOpen = 0x10000;
    // The window keeps the focus while the pointer points at nothing inside it (modal windows).
    static constexpr uint32_t kFlagKeepFocus = 0x20000;

    // An empty, closed window without base sprite.
    CWindow() = default;
    // A closed window with its place and a base sprite over its own rectangle.
    CWindow(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    // Destroys the base sprite. A window is closed before it is destroyed; this does not take it out
    // of the window system.
    ~CWindow() override;

    // Places the window and makes its base sprite over its own rectangle; the sprite's result.
    bool Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                ovra::IMemoryAllocator* allocator);

    // Closed: opens it (visible, enabled) and enters it into the window system, which activates it.
    // Open: makes it the active window.
    virtual void Open();
    // Open: takes it out of the window system, hides and disables it. Closed: nothing.
    virtual void Close();
    // Makes an open window the active one; nothing for a closed window.
    void Activate();
    bool isOpen() const { return (m_dwFlags & kFlagOpen) != 0; }

    bool isWindow() const override;

    // A click, key, wheel or gesture on an open window brings it to the front, then the view reacts.
    void OnMouseWheel(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseRightDown(EVENT_DATA* event) override;
    void OnKeyDown(EVENT_DATA* event) override;
    void OnSysKeyDown(EVENT_DATA* event) override;
    void OnGestureZoom(EVENT_DATA* event) override;
    void OnGesturePan(EVENT_DATA* event) override;
    void OnGestureRorate(EVENT_DATA* event) override;
    void OnGestureTwoFingerTap(EVENT_DATA* event) override;
    void OnGesturePressAndTap(EVENT_DATA* event) override;
};
