// One stage of the campaign map: its picture (or the locked picture of a stage not open yet), its name,
// mission slots, cleared-mission count and cleared stamp, the button that takes the map cursor, the
// appearance of a newly opened stage, and the drawing clipped to the map's viewport and faded at its
// edges by the map's edge mask.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/view.h"
#include "ui/widgets/quor_button.h"

class CImageSprite;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

// The panel's button: the decide on a stage, shown while the panel is under the map cursor. Its six
// state images are the panel's pictures, its highlight the stage's glow picture drawn as a cursor frame
// whose pulse rests for 12 steps of every 60 and lights over the other 48; a locked stage's button
// refuses with sound effect 5.
class CCampaignPersonButton : public CQuorButton {
public:
    // The pulse: 32 steps a second over a cycle of 60, of which the first 12 rest at step 0.
    static constexpr int32_t kPulseCycle = 60;
    static constexpr int32_t kPulseRest = 12;

    void PlaySE(int32_t id) override;
    int32_t nGetFocusPulseStep(float time, int32_t* cycle) const override;
    float fGetFocusPulsePeriod() const override
    {
        return static_cast<float>(kPulseCycle) / static_cast<float>(kPulseFrames);
    }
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
    // The sprites: the picture, the name plate, the name, the mission row, five mission slots, the
    // cleared-mission count (three), the all-missions sign, the cleared stamp, the plate's glow, the
    // locked picture and its glow.
    static constexpr int32_t kSpriteNum = 17;
    static constexpr int32_t kSpritePicture = 0;
    static constexpr int32_t kSpritePlate = 1;
    static constexpr int32_t kSpriteName = 2;
    static constexpr int32_t kSpriteMissionRow = 3;
    static constexpr int32_t kSpriteSlotFirst = 4;
    static constexpr int32_t kSlotMax = 5;
    static constexpr int32_t kSpriteCount = 9;
    static constexpr int32_t kSpriteAllMissions = 12;
    static constexpr int32_t kSpriteStamp = 13;
    static constexpr int32_t kSpritePlateGlow = 14;
    static constexpr int32_t kSpriteLocked = 15;
    static constexpr int32_t kSpriteGlow = 16;
    // The surfaces: one for each sprite, then the locked picture under the cursor and its pressed
    // form, and the stage picture's three states for the button (under the cursor, its glow, pressed).
    static constexpr int32_t kSurfaceNum = 22;
    static constexpr int32_t kSurfaceLockedFocus = 17;
    static constexpr int32_t kSurfaceLockedPush = 18;
    static constexpr int32_t kSurfaceFocus = 19;
    static constexpr int32_t kSurfaceGlow = 20;
    static constexpr int32_t kSurfacePush = 21;

    CCampaignPersonView() = default;
    ~CCampaignPersonView() override;

    // Set by the map before Create: a stage not open (or opened by the battle just won) starts locked.
    void SetHidePersonFlag(int32_t hidden) { m_bHidden = hidden != 0; }
    void SetNewOpenFlag(int32_t fresh) { m_bNewOpen = fresh != 0; }
    // The map's edge mask (854 x 408, not owned), set before Create.
    void SetEdgeMask(CQuorSurface* mask) { m_pcMask = mask; }
    void Create(ECampaignStage stage, const CREGION& region, uint32_t id, uint32_t priority,
                ovra::IMemoryAllocator* allocator, CField* parent);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    // Under the map cursor or not.
    void InCursor();
    void OutCursor();
    // Places the sprites at the panel's position and draws into each only what lies inside the
    // viewport, the edge mask over it.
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
    CImageSprite* pcGetSprite(int32_t k) const { return k >= 0 && k < kSpriteNum ? m_apcSprite[k] : nullptr; }
    CQuorSurface* pcGetSurface(int32_t k) const { return k >= 0 && k < kSurfaceNum ? m_apcSurface[k] : nullptr; }
    // Whether sprite k shows; its alpha; the width of its picture drawn inside the viewport (as last
    // rendered: 0 outside, its whole width inside) and whether the edge mask was drawn over it.
    bool IsSpriteShown(int32_t k) const;
    int32_t nGetSpriteAlpha(int32_t k) const { return k >= 0 && k < kSpriteNum ? m_anAlpha[k] : 0; }
    int32_t nGetShownWidth(int32_t k) const { return k >= 0 && k < kSpriteNum ? m_anShownWidth[k] : 0; }
    bool IsMasked(int32_t k) const { return k >= 0 && k < kSpriteNum && m_abMasked[k]; }
    // The picture's alpha and the locked picture's alpha (as the appearance last set them).
    int32_t nGetPictureAlpha() const { return m_anAlpha[kSpritePicture]; }
    int32_t nGetLockedAlpha() const { return m_anAlpha[kSpriteLocked]; }

private:
    void CreateSurfaces();
    void CreateButton(uint32_t id, uint32_t priority);
    // The button's state images and cursor frame: the locked stage's or the open stage's.
    void SetButtonImages();
    void ApplyVisible();
    // Sprite k shown at alpha and scaled about its centre.
    void SetSpriteData(int32_t k, float scale, int32_t alpha);
    // Sprite k's rectangle for the panel's position and its scale.
    void Position(int32_t k);
    void StepAnimation(int32_t f);
    void StepFinalAnimation(int32_t f);
    int32_t nClearedMissions() const;
    int32_t nLastFrame() const { return m_eStage == kFinalStage ? kFinalLastFrame : kLastFrame; }

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CField* m_pcParent = nullptr;
    ECampaignStage m_eStage = static_cast<ECampaignStage>(0);
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CQuorSurface* m_apcSurface[kSurfaceNum] = {};
    CQuorSurface* m_pcMask = nullptr;
    CCampaignPersonButton* m_pcButton = nullptr;
    bool m_bFocused = false;
    bool m_bHidden = false;
    bool m_bNewOpen = false;
    bool m_bHold = false;
    bool m_bInViewport = true;
    int32_t m_nFrame = -1;
    int32_t m_anAlpha[kSpriteNum] = {};
    float m_afScale[kSpriteNum] = {};
    int32_t m_anShownWidth[kSpriteNum] = {};
    bool m_abMasked[kSpriteNum] = {};
};
