// Gauges: a bar whose drawn length follows a value (smoothed over updates) as a copy of a bar picture
// from the UI parts; the bar with a digit number of the same value over an optional base plate; and
// the fort gauge, which adds an icon of the fort's kind.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/view.h"
#include "ui/widgets/sprite_number.h"

class CQuorSurface;

class CBar {
public:
    CBar() = default;
    ~CBar() { Destroy(); }
    CBar(const CBar&) = delete;
    CBar& operator=(const CBar&) = delete;

    // A bar of the part's picture (copied into an own surface width wide), full at maximum, fullLength
    // pixels long there, anchored at (x, y) under parent: anchor mode 0 puts its left edge one width
    // left of x, any other at x. The sprite blends (draw type 2) when blend is set. Starts full. False
    // for a width of 0, a negative maximum, or when the sprite or surface cannot be made.
    bool Create(ESurfaceParts part, uint32_t x, uint32_t y, uint32_t width, uint32_t fullLength, int32_t anchorMode,
                int32_t maximum, uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator, int32_t blend);
    // Moves the shown value towards value by rate (1.0 jumps to it) and draws the bar at the length of
    // the shown value; reserved has no effect.
    void Update(int32_t value, uint32_t reserved, float rate);
    // Places the sprite: anchor mode non-zero at (x + index x width, y), 0 at (x - (index + 1) x width, y).
    void SetNormalPos(int32_t index, int32_t anchorMode);
    // value x full length / maximum, a value below 0 held at 0 and none above; 0 for a maximum of 0 or
    // less.
    int32_t nGetDotCount(int32_t value) const;
    void SetVisible(int32_t visible);
    void SetAlpha(uint8_t alpha);
    void ChangePriority(uint32_t priority);
    void SetZAlpha(uint32_t z);
    void SetMaxValue(int32_t maximum) { m_nMaximum = maximum; }
    void Destroy();

    bool isCreated() const { return m_nCreated != 0; }
    int32_t nGetValue() const { return m_nValue; }
    float fGetShownValue() const { return m_fShown; }
    const CQuorSprite* pGetSprite() const { return m_pSprite; }
    CQuorSurface* pGetSurface() const { return m_pSurface; }

private:
    int32_t m_nCreated = 0;
    int32_t m_nAnchorMode = 0;
    uint32_t m_uiX = 0;
    uint32_t m_uiY = 0;
    int32_t m_nMaximum = -1;
    int32_t m_nValue = -1;
    CQuorSurface* m_pSurface = nullptr;
    CQuorSprite* m_pSprite = nullptr;
    uint32_t m_uiHeight = 0;
    uint32_t m_uiWidth = 0;
    uint32_t m_uiFullLength = 0;
    CREGION m_rcPart;
    float m_fShown = 0.0f;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nVisible = 1;
};

// The parameters of a gauge with its number.
struct SBarWithNumberParam {
    ESurfaceParts eBarPart;
    uint32_t uiBarWidth;
    uint32_t uiFullLength;
    int32_t nMaximum;
    uint32_t uiBarX;
    uint32_t uiBarY;
    ESPRITE_NUMBER_TYPE eNumberType;
    int32_t nNumberSpacing;
    int32_t nNumberX;
    int32_t nNumberY;
    uint32_t uiNumberDigits;
    CField* pParent;
    uint32_t uiId;
    CREGION rcRegion;
    ESurfaceParts eBasePart;  // -1: no base plate
    uint32_t uiPriority;
    ovra::IMemoryAllocator* pAllocator;
};

class CBarWithNumber : public CView {
public:
    CBarWithNumber() = default;
    ~CBarWithNumber() override;

    // The view, its base plate (when the base part is not -1: shown over the whole view from the
    // part's corner, the view registered), the bar (anchor mode 1, blending, at priority + 1) and the
    // number centred at its point (priority + 1). False without an allocator or when the number cannot
    // be made.
    bool bCreate(const SBarWithNumberParam& param);
    // The number and the bar show value at once.
    virtual void Update(int32_t value);
    using CView::Update;
    void SetVisible(int32_t visible) override;
    void ChangePriority(uint32_t priority) override;
    void SetMaxValue(int32_t maximum) { m_Bar.SetMaxValue(maximum); }
    void ChangeBaseParts(ESurfaceParts part);
    void Destroy() override;

    const CBar& GetBar() const { return m_Bar; }
    CBar& GetBar() { return m_Bar; }
    const CSpriteNumber& GetNumber() const { return m_Number; }
    int32_t nGetLastValue() const { return m_nLastValue; }

protected:
    CBar m_Bar;
    CSpriteNumber m_Number;
    int32_t m_nLastValue = -1;
    SBarWithNumberParam m_Param{};
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
};

// The kinds of forts whose gauges carry their own icon.
enum E_JINKYOUKA_TYPE : int32_t {};

class CFortBar : public CBarWithNumber {
public:
    CFortBar() = default;
    ~CFortBar() override;

    // The gauge and the fort's icon (the alternate icon when alternate is set) at (-19, -6) in the
    // gauge, at priority + 1. True (the gauge's own result is not passed on).
    bool bCreate(const SBarWithNumberParam& param, int32_t alternate, E_JINKYOUKA_TYPE type);
    using CBarWithNumber::bCreate;
    void Update(int32_t value) override;
    using CView::Update;
    void SetVisible(int32_t visible) override;
    void ChangePriority(uint32_t priority) override;
    void Destroy() override;

    // The icon part of a fort kind.
    static ESurfaceParts eGetIconPart(E_JINKYOUKA_TYPE type, int32_t alternate);
    const CQuorSprite& GetIcon() const { return m_Icon; }

private:
    CQuorSprite m_Icon;
};
