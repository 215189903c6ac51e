// The radio button view: up to 32 mutually exclusive options on one plate, each a square indicator
// with a caption beside it, placed freely by the owner. Touching or clicking an option's indicator or
// caption selects it; the owner reads the selected slot or sets it. The indicators show the check-box
// pictures of the list lines: part 821 unselected, part 822 selected.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CFontSprite;
class CImageSprite;
class CQuorSurface;

class CRadioButtonView : public CView {
public:
    static constexpr int32_t kSlotCount = 32;
    static constexpr int32_t kIndicatorSize = 20;
    static constexpr CNPOINT kCaptionSize{100, 20};
    // The width a caption byte takes.
    static constexpr int32_t kCaptionByteWidth = 10;
    static constexpr int32_t kUnselectedPart = 821;
    static constexpr int32_t kSelectedPart = 822;

    CRadioButtonView() = default;
    ~CRadioButtonView() override;

    // The plate over region and the 64 sprites, all hidden (the allocator null: the engine's default).
    void Create(uint32_t id, uint32_t priority, CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    // Option slot (32 or more: slot 0) at position with its caption; shown and in use, unselected
    // unless it is the selected slot. The selection does not change.
    void AddBtn(CNPOINT& position, const char* caption, uint32_t slot);
    // Selects an option in use and redraws every indicator; a slot not in use changes nothing.
    void SelectBtn(uint32_t slot);
    // The first option in use whose indicator or caption lies under the pointer; -1 for none or a
    // pointer off the screen.
    int32_t nGetFocused() const;
    // A click on the view selects the option under the pointer.
    void EventHandle(SEventRecord& record) override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    // Draws the plate and the options in use onto target at the view's place moved by offset.
    void Render(CQuorSurface* target, CNPOINT offset);
    void Destroy() override;

    bool isInUse(int32_t slot) const { return slot >= 0 && slot < kSlotCount && m_anInUse[slot] != 0; }
    CImageSprite* pGetIndicator(int32_t slot) const { return slot >= 0 && slot < kSlotCount ? m_apcIndicator[slot] : nullptr; }
    CFontSprite* pGetCaption(int32_t slot) const { return slot >= 0 && slot < kSlotCount ? m_apcCaption[slot] : nullptr; }
    CQuorSurface* pGetImage(bool selected) const { return m_apcImage[selected ? 1 : 0]; }

    int32_t m_nSelected = -1;  // read by the owners

private:
    // The indicator of slot shows the selected or unselected picture.
    void DrawIndicator(int32_t slot, bool selected);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CREGION m_rgRegion;
    CQuorSurface* m_pcPlate = nullptr;
    CQuorSurface* m_apcImage[2] = {};
    CImageSprite* m_apcIndicator[kSlotCount] = {};
    CFontSprite* m_apcCaption[kSlotCount] = {};
    int32_t m_anInUse[kSlotCount] = {};
    int32_t m_nCreated = 0;
};
