// The information balloon: the one pop-up that explains what lies under the pointer on the strategy
// screens, and its manager, made with the strategy screens' resources.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// Least form until the balloon is drawn: it keeps whether it is shown, what the balloon buttons hand
// it (the text, the region it points at, the offset and the option), what it is anchored at and which
// record it explains; hiding it, rebuilding its contents and raising it above everything are recorded
// ("CBalloonInfo::Hide", "CBalloonInfo::UpdateData": type, "CBalloonInfo::BringToTop").
class CBalloonInfo {
public:
    static constexpr uint32_t kTextSize = 256;

    constexpr CBalloonInfo() = default;

    void Show() { m_bVisible = true; }
    void Hide();
    bool isVisible() const { return m_bVisible; }
    // Shows (non-zero) or hides the balloon.
    void SetVisible(int32_t visible);
    // The text (null: empty), cut to 255 bytes at a character boundary.
    void SetString(const char* text);
    // The region it points at and its offset from it (the anchor's, below).
    void SetTargetRegion(const CREGION& region) { m_rgAnchor = region; }
    void SetOffset(const CNPOINT& offset)
    {
        m_nOffsetX = offset.x;
        m_nOffsetY = offset.y;
    }
    void SetOption(int32_t option) { m_nOption = option; }
    const char* pszGetString() const { return m_szText; }
    const CREGION& rcGetTargetRegion() const { return m_rgAnchor; }
    CNPOINT ptGetOffset() const { return CNPOINT(m_nOffsetX, m_nOffsetY); }
    int32_t nGetOption() const { return m_nOption; }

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

    // The maps' city contents: a city of the middle map, the transport and the movement from one city
    // to another, a city of the small map. Least form: keeps the city (and the city it starts from, -1
    // for none) and records the call with them ("CBalloonInfo::SetData_CityMapLM": city, ...).
    void SetData_CityMapLM(ECity city);
    void SetData_CityMMapYusou(ECity from, ECity city);
    void SetData_CityMMapIdou(ECity from, ECity city);
    void SetData_CitySMap(ECity city);
    ECity eGetCity() const { return m_eCity; }
    ECity eGetFromCity() const { return m_eFromCity; }
    // The balloon's size; least form: a fixed size.
    static constexpr int32_t kLeastWidth = 240;
    static constexpr int32_t kLeastHeight = 96;
    void GetBalloonSize(CNPOINT& size) const { size = CNPOINT(kLeastWidth, kLeastHeight); }
    // Whether it stands below its anchor with its arrow (1) or above it (0).
    void SetBelow(int32_t below) { m_nBelow = below != 0 ? 1 : 0; }
    int32_t isBelow() const { return m_nBelow; }
    // Places the balloon at its anchor. Least form: records the anchor ("CBalloonInfo::UpdatePosition":
    // x, y, below flag).
    void UpdatePosition();

    const CREGION& rgGetAnchor() const { return m_rgAnchor; }
    int32_t nGetSide() const { return m_nSide; }
    int32_t nGetType() const { return m_nType; }
    const void* pGetRecord() const { return m_pRecord; }

private:
    bool m_bVisible = false;
    char m_szText[kTextSize] = {};
    int32_t m_nOption = 0;
    CREGION m_rgAnchor{};
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
    int32_t m_nSide = 0;
    int32_t m_nType = -1;
    const void* m_pRecord = nullptr;
    ECity m_eCity = static_cast<ECity>(-1);
    ECity m_eFromCity = static_cast<ECity>(-1);
    int32_t m_nBelow = 0;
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
