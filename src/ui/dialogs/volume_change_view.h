// The volume control: a ten-segment gauge moved left and right with the pad, applying each change at
// once through the sound manager (with a sample sound for effects and voices) and telling its parent
// the new value with a push event.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CImageSprite;

class CVolumeChangeView : public CView {
public:
    static constexpr int32_t kSegments = 10;
    // Sprites: 0 the gauge base, 1 to 10 the segments, 11 the focus frame.
    static constexpr int32_t kSpriteCount = 12;
    static constexpr int32_t kFocusFrame = 11;
    // The sound kinds an owner gives the view.
    enum ESoundKind : uint32_t {
        SOUND_NONE = 0,
        SOUND_MUSIC = 1,
        SOUND_EFFECTS = 2,
        SOUND_VOICES = 3,
    };

    CVolumeChangeView() = default;
    ~CVolumeChangeView() override;

    // The view at region with value in minimum..maximum (swapped when given the wrong way round) and
    // its twelve sprites from UI-part groups 291 and 241 (kept loaded until Destroy); one segment
    // stands for a tenth of the range, at least 1. Nothing without an allocator.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, int32_t value, int32_t minimum, int32_t maximum,
                CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    using CView::Update;
    // While visible: the segments follow the value; with notify set the parent is told the value by a
    // push event (kind 2, the view's id, the value in the region's x and in the second region's x).
    void Update(int32_t notify);
    // The value kept within the range, applied through the sound manager by the sound kind.
    void ChangeValue(int32_t value);
    void SetVisible(int32_t visible) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    // Left and right, with auto-repeat: one step down or up, applied and told even when unchanged.
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // Segments lit for a value (no sprites needed): those k from 1 whose minimum + k x step reaches
    // neither past the maximum nor past the value, at most ten.
    int32_t nGetLitSegments() const;
    int32_t nGetValue() const { return m_nValue; }
    int32_t nGetStep() const { return m_nStep; }
    CImageSprite* pGetSprite(int32_t i) const { return i >= 0 && i < kSpriteCount ? m_apSprites[i] : nullptr; }

    // Set by the owner after Create.
    uint32_t m_uiSoundKind = SOUND_NONE;

private:
    void UpdateVolumeSprite();

    CImageSprite* m_apSprites[kSpriteCount] = {};
    int32_t m_nCreated = 0;
    int32_t m_nValue = 50;
    int32_t m_nMinimum = 0;
    int32_t m_nMaximum = 100;
    int32_t m_nStep = 10;
};
