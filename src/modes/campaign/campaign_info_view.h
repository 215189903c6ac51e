// The band under the campaign map: the campaign officer (portrait, name, companions, bonds, training
// points, the all-clear sign, the marker of skill 19), the focused stage (its officer's portrait and
// name or "？？？？" for a stage not open yet, its name and best record, the narration of a locked
// stage, its three missions) and the stage officer's balloon, faded in and out by R.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CCampaignMissionInfo;
class CPerson;
class CFontSprite;
class CImageSprite;
class CKeyGuideHelper;
class CMarkerView;
class CParamView2;
namespace ovra {
class IMemoryAllocator;
}

class CCampaignInfoView : public CView {
public:
    // The balloon's states.
    static constexpr int32_t kBalloonHidden = 0;
    static constexpr int32_t kBalloonFadeIn = 1;
    static constexpr int32_t kBalloonShown = 2;
    static constexpr int32_t kBalloonFadeOut = 3;
    static constexpr int32_t kBalloonStep = 16;
    // The narration of a stage not open yet.
    static constexpr uint32_t kMsgLocked = 30011;

    static constexpr int32_t kMissionNum = 3;
    // The picture sprites by their numbers (4 is none); the parameter rows; the key guides.
    static constexpr int32_t kSpriteNum = 11;
    static constexpr int32_t kSpriteAllClear = 2;
    static constexpr int32_t kSpriteStageFace = 5;
    static constexpr int32_t kSpriteBalloon = 8;
    static constexpr int32_t kSpriteBalloonText = 9;
    static constexpr int32_t kRowNum = 6;
    static constexpr int32_t kKeyGuideNum = 2;
    static constexpr int32_t kMarkerSkill = 19;

    CCampaignInfoView() = default;
    ~CCampaignInfoView() override;

    void Create(const CREGION& region, uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator,
                CField* parent);
    // Shows a stage; a stage not selectable shows no officer and fades an open balloon out.
    void SetStage(ECampaignStage stage, int32_t selectable);
    // Hidden: fading in; shown: fading out; no change while fading.
    void EnterFukidashiButton();
    // One frame of the balloon's fade.
    void UpdateFukidashi();
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    ECampaignStage eGetStage() const { return m_eStage; }
    bool IsSelectable() const { return m_bSelectable; }
    int32_t nGetBalloonState() const { return m_nBalloonState; }
    int32_t nGetBalloonAlpha() const { return m_nBalloonAlpha; }
    // The stage officer's name as shown ("？？？？" for a locked stage).
    const char* pszGetOfficerName() const { return m_szOfficer; }
    CCampaignMissionInfo* pcGetMission(int32_t k) const { return k >= 0 && k < kMissionNum ? m_apcMission[k] : nullptr; }
    // Picture sprite k (0..10; null for 4 or one not made).
    CImageSprite* pcGetSprite(int32_t k) const { return k >= 0 && k < kSpriteNum ? m_apcSprite[k] : nullptr; }
    CParamView2* pcGetRow(int32_t k) const { return k >= 0 && k < kRowNum ? m_apcRow[k] : nullptr; }
    CMarkerView* pcGetMarker() const { return m_pcMarker; }
    CKeyGuideHelper* pcGetKeyGuide(int32_t k) const { return k >= 0 && k < kKeyGuideNum ? m_apcKeyGuide[k] : nullptr; }
    // The stage's name and best record as shown ("-" for a locked stage).
    const char* pszGetStageName() const { return m_szStageName; }
    const char* pszGetBestRecord() const { return m_szBest; }

private:
    void CreateSprites();
    void CreateRows();
    // Shows the stage officer's face (or the locked picture) and name, and the balloon's words.
    void DrawStageOfficer(const CPerson* officer);
    // What shows by the campaign officer's state and the stage's.
    void ApplyVisible();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_pcOfficerName = nullptr;
    CFontSprite* m_pcBalloonText = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    CMarkerView* m_pcMarker = nullptr;
    CKeyGuideHelper* m_apcKeyGuide[kKeyGuideNum] = {};
    CCampaignMissionInfo* m_apcMission[kMissionNum] = {};
    ECampaignStage m_eStage = static_cast<ECampaignStage>(0);
    int32_t m_nBalloonState = kBalloonHidden;
    int32_t m_nBalloonAlpha = 0;
    bool m_bSelectable = true;
    char m_szOfficer[64] = {};
    char m_szStageName[64] = {};
    char m_szBest[16] = {};
};
