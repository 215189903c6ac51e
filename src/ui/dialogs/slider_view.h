// The value slider: a bar filled from the left up to where a value lies between a minimum and a
// maximum. Left and right step the value, L1 and R1 jump to the middle or an end, L2 and R2 divide or
// multiply the step by ten, and the pointer sets the value by pressing or dragging on the bar. Every
// change is told to the parent with a push record, unless the owner turned that off.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CImageSprite;

class CSliderView : public CView {
public:
    // Flags, set by the owner directly.
    static constexpr uint32_t kFlagHalves = 0x2;        // L1 and R1 jump by halves
    static constexpr uint32_t kFlagStepKeys = 0x4;      // L2 and R2 change the step
    static constexpr uint32_t kFlagStepLimits = 0x8;    // the step keeps within its own limits
    static constexpr uint32_t kFlagPastMiddle = 0x10;   // L1 and R1 go straight to the ends
    static constexpr uint32_t kFlagIndicator = 0x20;    // the view shows an indicator
    static constexpr uint32_t kFlagNoReport = 0x40;     // the parent hears nothing of the changes
    // Sprites.
    enum ESprite : int32_t { SPRITE_FRAME = 0, SPRITE_FILL = 1, SPRITE_FOCUS = 2, SPRITE_INDICATOR = 3, SPRITE_NUM = 4 };
    static constexpr int32_t kHeight = 36;
    // Ranges from this size on take the pointer's values in units of kCoarseUnit.
    static constexpr uint32_t kCoarseRange = 1000;
    static constexpr uint32_t kCoarseUnit = 100;

    CSliderView() = default;
    ~CSliderView() override;

    // The view over region with its sprites (the indicator shown only with kFlagIndicator); UI-part group 82
    // and the general-purpose button parts stay loaded until Destroy. Nothing without an allocator (null:
    // the engine system's default one) or when created already.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;

    // Stores value and range, then UpdateSetting.
    void SetValue(uint32_t value, uint32_t minimum, uint32_t maximum, int32_t unused = 0);
    // The value kept within the range, then Update.
    void UpdateSetting();
    // The step's own limits; sets kFlagStepLimits.
    void SetBaseValueMinMax(uint32_t minimum, uint32_t maximum);
    // The value at a dot of the bar, then UpdateSetting.
    void SetMousePos(const CNPOINT& point);
    // The bar's dots for a value and the value at a dot. Computed in 64 bits, so that ranges up to the
    // full 32 bits neither wrap nor lose their ends; a minimum above the maximum counts as the maximum.
    uint32_t dwVal2Dot(uint32_t value) const;
    uint32_t dwDot2Val(int32_t dot);
    // Where L1 and R1 lead: to the minimum / maximum (true) or to the middle.
    bool IsL1Min() const;
    bool IsR1Max() const;
    // The key-guide texts of L1 and R1 (key glyph and "minimum", "maximum" or "half").
    const char* strGetL1Guide() const;
    const char* strGetR1Guide() const;
    // The fill (and indicator) follow the value; while visible the sprites' visibility is brought up
    // to date and, unless kFlagNoReport, the parent gets a push record with the dot in the region's x.
    void Update();
    using CView::Update;

    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_l2_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    int32_t on_r2_rdown(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    uint32_t dwGetValue() const { return m_dwValue; }
    uint32_t dwGetMin() const { return m_dwMin; }
    uint32_t dwGetMax() const { return m_dwMax; }
    uint32_t dwGetBaseValue() const { return m_dwBaseValue; }
    uint32_t dwGetMouseUnit() const { return m_dwMouseUnit; }
    int32_t nGetFillWidth() const { return m_nFillWidth; }
    bool isCreated() const { return m_nCreated != 0; }
    CImageSprite* pGetSprite(int32_t i) const { return i >= 0 && i < SPRITE_NUM ? m_apSprites[i] : nullptr; }

    // ---- set by the owner ----
    uint32_t m_dwFlags = kFlagHalves;
    uint32_t m_dwBaseValue = 1;      // the step of one left or right move
    uint32_t m_dwIndicatorValue = 0;
    int32_t m_nStepAlignedMiddle = 0;  // R1's middle test brought down to a multiple of the step

private:
    void UpdateSpriteVisible();
    void RightShiftBaseValue();
    void LeftShiftBaseValue();
    // The pointer's point in the bar, from an event's screen position.
    CNPOINT ptLocal(const EVENT_DATA* event) const;

    uint32_t m_dwBaseMin = 1;
    uint32_t m_dwBaseMax = 1;
    uint32_t m_dwMin = 0;
    uint32_t m_dwValue = 0;
    uint32_t m_dwMax = 1;
    uint32_t m_dwMouseUnit = 1;
    CImageSprite* m_apSprites[SPRITE_NUM] = {};
    CREGION m_arcSprite[SPRITE_NUM];
    int32_t m_nFillWidth = 0;
    int32_t m_nCreated = 0;
    int32_t m_nDragging = 0;
};
