// One stage of the campaign map: its picture (or the locked picture of a stage not open yet), the
// button that takes the map cursor, the appearance of a newly opened stage, and the placement under
// the map's scrolling viewport.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/button.h"
#include "ui/framework/view.h"

class CImageSprite;
namespace ovra {
class IMemoryAllocator;
}

// The panel's button: the decide on a stage; a locked stage's button refuses with sound effect 5.
class CCampaignPersonButton : public CButton {
public:
    CCampaignPersonButton(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                          ovra::IMemoryAllocator* allocator)
        : CButton(id, priority, area, parent, allocator)
    {
    }
    void PlaySE(int32_t id) override;
};

class CCampaignPersonView : public CView {
public:
    static constexpr int32_t kSize = 180;
    static constexpr int32_t kFinalStage = 14;
    // The last frame of the appearance (stage 14's is longer).
    static constexpr int32_t kLastFrame = 30;
    static constexpr int32_t kFinalLastFrame = 96;
    static constexpr int32_t kSeLocked = 5;
    static constexpr int32_t kSeDecide = 1;
    // The viewport's width.
    static constexpr int32_t kViewportWidth = 854;
    // The marks: the name plate, the cleared-mission count, the all-missions sign, the cleared stamp.
    static constexpr int32_t kMarkNum = 4;

    CCampaignPersonView() = default;
    ~CCampaignPersonView() override;

    // Set by the map before Create: a stage not open (or opened by the battle just won) starts locked.
    void SetHidePersonFlag(int32_t hidden) { m_bHidden = hidden != 0; }
    void SetNewOpenFlag(int32_t fresh) { m_bNewOpen = fresh != 0; }
    void Create(ECampaignStage stage, const CREGION& region, uint32_t id, uint32_t priority,
                ovra::IMemoryAllocator* allocator, CField* parent);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    // Under the map cursor or not.
    void InCursor();
    void OutCursor();
    // Places the panel at the screen position and shows only what lies inside the viewport.
    void RenderSprite();
    // The appearance: from frame 0; held (not advancing) while the map runs its tutorials and save.
    void StartAnimation();
    void SetAnimationHold(bool hold) { m_bHold = hold; }
    // One step of the appearance (nothing when none runs).
    void UpdateAnimation();

    ECampaignStage eGetStage() const { return m_eStage; }
    CCampaignPersonButton* pcGetButton() const { return m_pcButton; }
    bool IsFocused() const { return m_bFocused; }
    bool IsHidden() const { return m_bHidden; }
    bool IsNewOpen() const { return m_bNewOpen; }
    int32_t nGetFrame() const { return m_nFrame; }
    // Whether any part of the panel lies inside the viewport (as last rendered).
    bool IsInViewport() const { return m_bInViewport; }
    // Whether the plate, the count, the all-missions sign and the stamp show (as last applied).
    bool IsMarkShown(int32_t i) const { return i >= 0 && i < kMarkNum && m_abMark[i]; }
    // The picture's alpha and the locked picture's alpha (as the appearance last set them).
    int32_t nGetPictureAlpha() const { return m_nPictureAlpha; }
    int32_t nGetLockedAlpha() const { return m_nLockedAlpha; }

private:
    void ApplyVisible();
    int32_t nLastFrame() const { return m_eStage == kFinalStage ? kFinalLastFrame : kLastFrame; }

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    ECampaignStage m_eStage = static_cast<ECampaignStage>(0);
    CImageSprite* m_pcPicture = nullptr;
    CImageSprite* m_pcLocked = nullptr;
    CImageSprite* m_apcMark[kMarkNum] = {};
    CCampaignPersonButton* m_pcButton = nullptr;
    bool m_bFocused = false;
    bool m_bHidden = false;
    bool m_bNewOpen = false;
    bool m_bHold = false;
    bool m_bInViewport = true;
    int32_t m_nFrame = -1;
    int32_t m_nPictureAlpha = 255;
    int32_t m_nLockedAlpha = 255;
    bool m_abMark[kMarkNum] = {};
};
