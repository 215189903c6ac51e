// The pointer-cursor manager: the pointer's sprite, whether it is shown and which cursor image it
// shows (least body: keeps the state; nothing is drawn).
#pragma once

#include <cstdint>

class CField;

namespace ovra {
class IMemoryAllocator;
}

class CMouseCursorManager {
public:
    constexpr CMouseCursorManager() = default;

    // Makes the manager's parts from allocator; true.
    bool Create(ovra::IMemoryAllocator* allocator);
    // Hides the cursor and releases the parts.
    void Destroy();
    bool isCreated() const { return m_bCreated; }

    // Shows the pointer cursor (parent and allocator: null for the manager's own).
    void InitializeMouseCursor(CField* parent, ovra::IMemoryAllocator* allocator);
    // Hides it.
    void ReleaseMouseCursor();
    bool isShown() const { return m_bShown; }

    // The cursor image type (0 the normal arrow).
    void SetCursorType(int32_t type) { m_nType = type; }
    int32_t nGetCursorType() const { return m_nType; }

private:
    bool m_bCreated = false;
    bool m_bShown = false;
    int32_t m_nType = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The one pointer-cursor manager.
CMouseCursorManager* pGetMouseCursorManager();
