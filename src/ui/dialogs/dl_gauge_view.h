// The download gauge: a frame, a fill as wide as the percentage, and a striped bar over the fill that
// scrolls continuously.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CImageSprite;

class CDLGaugeView : public CView {
public:
    // The stripes repeat every this many pixels and move by as many a second.
    static constexpr int32_t kStripePeriod = 28;

    CDLGaugeView() = default;
    ~CDLGaugeView() override;

    // The view at region with its three sprites (priority + 1), UI-part groups 114 and 262 kept loaded
    // until Destroy, showing percent. Nothing without an allocator.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, int32_t percent);
    // Shows percent (only when it differs from the last): the fill and stripes hidden at 0 or less,
    // else as wide as the percentage of the view (100 or more: full), the stripes 6 pixels narrower
    // but at least 1.
    void SetProgress(int32_t percent);
    // Scrolls the stripes by the seconds passed, then the view's update.
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Destroy() override;

    // 0 frame, 1 fill, 2 stripes.
    CImageSprite* pGetSprite(int32_t i) const { return i >= 0 && i < 3 ? m_apSprites[i] : nullptr; }

private:
    CImageSprite* m_apSprites[3] = {};
    int32_t m_nCreated = 0;
    int32_t m_nPercent = 0;
    CREGION m_arcRegions[3];
    float m_fStripeClock = 0.0f;
};
