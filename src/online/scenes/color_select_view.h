// The customisation scene's colour chooser: a framed row of eight colour panels, one of them chosen,
// moved with left and right (wrapping on a fresh press) while the chooser has the focus; the parent
// hears of every change.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"
#include "ui/widgets/sprite_kinds.h"

namespace ovra {
class IMemoryAllocator;
}

// One colour panel: its part, chosen or not, drawn into its own 28 x 28 surface.
class CColorPanel : public CImageSprite {
public:
    static constexpr int32_t kSize = 28;
    static constexpr int32_t kPartGroup = 107;
    // The parts of panel i, not chosen and chosen.
    static constexpr int32_t kPart[2][8] = {{1675, 1655, 1683, 1659, 1663, 1671, 1667, 1679},
                                            {1676, 1656, 1684, 1660, 1664, 1672, 1668, 1680}};

    CColorPanel() = default;
    ~CColorPanel() override = default;
    CColorPanel(const CColorPanel&) = delete;
    CColorPanel& operator=(const CColorPanel&) = delete;

    // The panel at pos under parent, with its index; false when its surface cannot be had.
    bool bCreate(int32_t index, const CNPOINT& pos, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator);
    // Redraws the panel's part when the part to show differs from the one drawn last.
    void Draw(bool chosen);
    int32_t nGetPartDrawn() const { return m_nPartDrawn; }
    bool isChosen() const { return m_nChosen != 0; }

private:
    ovra::IMemoryAllocator* m_pPanelAllocator = nullptr;
    int32_t m_nChosen = 0;
    int32_t m_nIndex = 0;
    int32_t m_nPartDrawn = -1;
};

class CColorSelectView : public CView {
public:
    static constexpr int32_t kColours = 8;
    static constexpr CNPOINT kSize{440, 36};
    static constexpr int32_t kFrameGroup = 68;
    static constexpr int32_t kMoveSe = 6;

    CColorSelectView() = default;
    ~CColorSelectView() override;
    CColorSelectView(const CColorSelectView&) = delete;
    CColorSelectView& operator=(const CColorSelectView&) = delete;

    using CView::Create;
    void Create(uint32_t id, uint32_t priority, const CNPOINT& position, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void Update(float seconds) override { CView::Update(seconds); }
    void SetVisible(int32_t visible) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The colour chosen (0-7); setting it redraws the panels without reporting.
    int32_t nGetIndex() const { return m_nIndex; }
    void SetIndex(int32_t index);
    CColorPanel* pcGetPanel(int32_t i) const { return i >= 0 && i < kColours ? m_apcPanel[i] : nullptr; }
    CImageSprite* pcGetArrow(int32_t right) const { return m_apcSprite[right != 0 ? 2 : 1]; }

private:
    int32_t Move(int32_t direction, uint32_t padFlag, EVENT_DATA* event);
    void DrawPanels();
    void Report();
    template <class F>
    void ForEachSprite(F&& f);

    int32_t m_nIndex = 0;
    int32_t m_nCreated = 0;
    // The frame, the left arrow, the right arrow.
    CImageSprite* m_apcSprite[3] = {};
    CColorPanel* m_apcPanel[kColours] = {};
};
