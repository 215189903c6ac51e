// The information balloon: the one pop-up that explains what lies under the pointer on the strategy
// screens, and its manager, made with the strategy screens' resources.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// Least form until the balloon is drawn: it keeps whether it is shown; hiding it is recorded
// ("CBalloonInfo::Hide").
class CBalloonInfo {
public:
    constexpr CBalloonInfo() = default;

    void Show() { m_bVisible = true; }
    void Hide();
    bool isVisible() const { return m_bVisible; }

private:
    bool m_bVisible = false;
};

// Makes and releases the balloon's parts. Least form: keeps whether they are made and records each
// call ("CBalloonInfoManager::Create", "CBalloonInfoManager::Destroy").
class CBalloonInfoManager {
public:
    // True; the parts come from allocator.
    static bool Create(ovra::IMemoryAllocator* allocator);
    // Hides the balloon and releases the parts; nothing when they are not made.
    static void Destroy();
    static bool isCreated();
};

// The one information balloon (it exists for the program's whole life).
CBalloonInfo* pGetBalloonInfo();
