// The information balloon: the one pop-up that explains what lies under the pointer on the strategy
// screens, and its manager, made with the strategy screens' resources.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

namespace ovra {
class IMemoryAllocator;
}

// Least form until the balloon is drawn: it keeps whether it is shown, what it is anchored at and
// which record it explains; hiding it, rebuilding its contents and raising it above everything are
// recorded ("CBalloonInfo::Hide", "CBalloonInfo::UpdateData": type, "CBalloonInfo::BringToTop").
class CBalloonInfo {
public:
    constexpr CBalloonInfo() = default;

    void Show() { m_bVisible = true; }
    void Hide();
    bool isVisible() const { return m_bVisible; }

    // The screen region it points at, its offsets from it and its side (0 above, 1 below, 2 left, 3
    // right).
    void SetAnchor(const CREGION& region, int32_t offsetX, int32_t offsetY, int32_t side)
    {
        m_rgAnchor = region;
        m_nOffsetX = offsetX;
        m_nOffsetY = offsetY;
        m_nSide = side;
    }
    // The balloon type and the record in its data slot 0 (null: none).
    void SetData(int32_t type, const void* record)
    {
        m_nType = type;
        m_pRecord = record;
    }
    void UpdateData();
    // Takes the balloon out of the sprite manager and puts it back above everything.
    void BringToTop();

    const CREGION& rgGetAnchor() const { return m_rgAnchor; }
    int32_t nGetSide() const { return m_nSide; }
    int32_t nGetType() const { return m_nType; }
    const void* pGetRecord() const { return m_pRecord; }

private:
    bool m_bVisible = false;
    CREGION m_rgAnchor{};
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
    int32_t m_nSide = 0;
    int32_t m_nType = -1;
    const void* m_pRecord = nullptr;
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
