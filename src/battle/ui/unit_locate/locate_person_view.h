// The officers of the deployment scene: one row of a place's panel (face, arms, name and troops) that
// glides to its new row in 500 ms, an officer's framed face on a campaign mission's map, and the
// campaign adviser's portrait column with his name, intelligence and skill mark.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/view.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/sprite_number.h"

class CFontSprite;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CPerson;
class CQuorSurface;
class CUnitFormation;

namespace locate_person_view {
// The face of a face number in a size class drawn over region of target, after the frame part (when
// not -1) drawn into the region inset by one pixel; nothing without a picture.
void DrawFace(CQuorSurface* target, int32_t face, int32_t sizeClass, int32_t framePart, const CREGION& region);
// The officer's shown name: the officer catalogue's name column; "" without an officer.
const char* pszName(const CPerson* person);
// One line of text centred across region of target, in font type 0 and a font colour, starting at the
// region's top (centring moves the pen across only, so the pen is put on the region's top first).
void DrawCentredLine(CQuorSurface* target, const CREGION& region, int32_t colour, const char* text);
}  // namespace locate_person_view

class CLocatePersonView : public CView {
public:
    static constexpr CREGION kBackground{0, 0, 210, 36};
    static constexpr CREGION kFace{1, 2, 32, 32};
    static constexpr CREGION kArms{128, 8, 20, 20};
    static constexpr CREGION kName{38, 7, 81, 20};
    static constexpr int32_t kMoveMs = 500;

    CLocatePersonView() = default;
    ~CLocatePersonView() override;

    bool Create(uint32_t id, uint32_t priority, const CREGION& region, ovra::IMemoryAllocator* allocator,
                CField* parent, int32_t furtherArmy);
    void SetData(CUnitFormation* unit);
    // Redraws from the unit.
    void Update();
    void Update(float seconds) override;
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;
    void OnMouseMove(EVENT_DATA* /*event*/) override {}
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // The colour word of the plate, the face and the arms icon.
    void SetSpriteColor(uint32_t colour);
    // A move to target: false (nothing started) when the view stands there already.
    bool bStartAnim(const CNPOINT& target);
    void EndAnim();

    CUnitFormation* pcGetUnit() const { return m_pUnit; }
    bool isMoving() const { return m_bMoving; }
    bool isFurther() const { return m_bFurther; }
    CImageSprite* pcGetPlate() const { return m_pBackground; }
    CImageSprite* pcGetFace() const { return m_pFace; }
    CImageSprite* pcGetArms() const { return m_pArms; }
    CFontSprite* pcGetName() const { return m_pName; }
    const CSpriteNumber& rcGetTroops() const { return m_Troops; }

private:
    void CreateImageSprite();
    void CreateFontSprite();

    CImageSprite* m_pBackground = nullptr;
    CImageSprite* m_pFace = nullptr;
    CImageSprite* m_pArms = nullptr;
    CFontSprite* m_pName = nullptr;
    CUnitFormation* m_pUnit = nullptr;
    bool m_bFurther = false;
    CSelData m_Officer;
    CSpriteNumber m_Troops;
    int32_t m_nVisible = 1;
    bool m_bMoving = false;
    float m_fElapsed = 0.0f;
    CNPOINT m_ptFrom;
    CNPOINT m_ptTo;
    bool m_bCreated = false;
};

class CCampaignLocatePersonView : public CView {
public:
    // The frame's picture, whose group also holds the marker's and the adviser's badge.
    static constexpr int32_t kFramePart = 5811;

    CCampaignLocatePersonView() = default;
    ~CCampaignLocatePersonView() override;

    void SetOfficer(EPerson officer, bool playerSide)
    {
        m_eOfficer = officer;
        m_bPlayerSide = playerSide;
    }
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, ovra::IMemoryAllocator* allocator,
                CField* parent, int32_t flag);
    using CView::Update;
    void Update();
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;
    void OnMouseMove(EVENT_DATA* /*event*/) override {}
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    bool bStartAnim(const CNPOINT& /*target*/) { return true; }
    void EndAnim() {}

    EPerson eGetOfficer() const { return m_eOfficer; }
    int32_t nGetFlag() const { return m_nFlag; }
    bool isPlayerSide() const { return m_bPlayerSide; }
    CImageSprite* pcGetMarker() const { return m_pMarker; }

private:
    bool bHasOfficer() const { return static_cast<int32_t>(m_eOfficer) >= 0; }

    CImageSprite* m_pFrame = nullptr;
    CImageSprite* m_pFace = nullptr;
    CImageSprite* m_pMarker = nullptr;
    int32_t m_nFlag = 0;
    EPerson m_eOfficer = static_cast<EPerson>(-1);
    bool m_bPlayerSide = false;
};

class CCampaignGunshiPersonView : public CView {
public:
    CCampaignGunshiPersonView() = default;
    ~CCampaignGunshiPersonView() override;

    bool Create(uint32_t id, uint32_t priority, const CREGION& region, ovra::IMemoryAllocator* allocator,
                CField* parent);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void OnMouseMove(EVENT_DATA* /*event*/) override {}
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CImageSprite* pcGetPortrait() const { return m_pPortrait; }
    CImageSprite* pcGetBadge() const { return m_pBadge; }
    CParamView2* pcGetParam(int32_t i) const { return m_apParam[i]; }
    CMarkerView* pcGetMarker() const { return m_pMarker; }

private:
    CImageSprite* m_pPortrait = nullptr;
    CImageSprite* m_pBadge = nullptr;
    CParamView2* m_apParam[2] = {};
    CMarkerView* m_pMarker = nullptr;
};
