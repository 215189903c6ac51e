// The band under the campaign map: the focused stage (its officer's name or "？？？？" for a stage not
// open yet, the narration of a locked stage, its three missions) and the stage officer's balloon,
// faded in and out by R.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CCampaignMissionInfo;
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

    ECampaignStage eGetStage() const { return m_eStage; }
    bool IsSelectable() const { return m_bSelectable; }
    int32_t nGetBalloonState() const { return m_nBalloonState; }
    int32_t nGetBalloonAlpha() const { return m_nBalloonAlpha; }
    // The stage officer's name as shown ("？？？？" for a locked stage).
    const char* pszGetOfficerName() const { return m_szOfficer; }
    CCampaignMissionInfo* pcGetMission(int32_t k) const { return k >= 0 && k < kMissionNum ? m_apcMission[k] : nullptr; }

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CCampaignMissionInfo* m_apcMission[kMissionNum] = {};
    ECampaignStage m_eStage = static_cast<ECampaignStage>(0);
    int32_t m_nBalloonState = kBalloonHidden;
    int32_t m_nBalloonAlpha = 0;
    bool m_bSelectable = true;
    char m_szOfficer[64] = {};
};
