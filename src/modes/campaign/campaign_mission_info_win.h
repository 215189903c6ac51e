// A campaign stage's missions: the one-line pane of one mission (its text, the officer it brings, the
// cleared badge and the short clear animation) and the small window of a stage's three panes, in its
// check mode (from the pre-battle council) and its clear mode (after a battle: the newly cleared
// missions animated and confirmed one after another, each joining officer presented).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/view.h"
#include "ui/framework/window.h"

class CFontSprite;
class CImageSprite;
class CParamView2;
namespace ovra {
class IMemoryAllocator;
}

class CCampaignMissionInfo : public CView {
public:
    static constexpr int32_t kSpriteNum = 8;
    static constexpr int32_t kWidth = 500;
    static constexpr int32_t kHeight = 48;
    // The animation's states: none, the two flashes, the badge stamped, done.
    static constexpr int32_t kStateNone = 0;
    static constexpr int32_t kStateStamp = 3;
    static constexpr int32_t kStateDone = 4;
    static constexpr uint32_t kMsgMission = 30066;
    static constexpr int32_t kPartGroup = 326;

    CCampaignMissionInfo() = default;
    ~CCampaignMissionInfo() override;

    void Create(ECampaignStage stage, int32_t mission, const CREGION& region, uint32_t id, uint32_t priority,
                ovra::IMemoryAllocator* allocator, CField* parent);
    // The stage's mission text (or the label "条件n" when withText is 0) and its joining officer.
    void UpdateStatus(ECampaignStage stage, int32_t withText);
    void UpdateVisible();
    // One frame of the clear animation.
    void UpdateAnimation();
    void SetAnimation(int32_t state, int32_t counter)
    {
        m_nState = state;
        m_nCounter = counter;
    }
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    // The mission text of the stage's mission (message 30066).
    static const char* strGetMissionText(ECampaignStage stage, int32_t mission);

    int32_t nGetState() const { return m_nState; }
    int32_t nGetCounter() const { return m_nCounter; }
    ECampaignStage eGetStage() const { return m_eStage; }
    int32_t nGetMission() const { return m_nMission; }
    CImageSprite* pcGetSprite(int32_t i) const { return i >= 0 && i < kSpriteNum ? m_apcSprite[i] : nullptr; }
    // Whether sprite i is shown (as the visibility rules last set it).
    bool IsSpriteShown(int32_t i) const { return i >= 0 && i < kSpriteNum && m_abShown[i]; }
    const char* pszGetText() const { return m_szText; }
    const char* pszGetPerson() const { return m_szPerson; }
    uint32_t uiGetFlashColour() const { return m_uiFlash; }

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_pcText = nullptr;
    CFontSprite* m_pcPerson = nullptr;
    ECampaignStage m_eStage = static_cast<ECampaignStage>(0);
    int32_t m_nMission = 0;
    int32_t m_nState = kStateNone;
    int32_t m_nCounter = 0;
    uint32_t m_uiFlash = 0;
    bool m_abShown[kSpriteNum] = {};
    char m_szText[128] = {};
    char m_szPerson[64] = {};
};

// The window's record: allocator, a word set to 0, the view id, the priority, the stage and the three
// missions' newly-cleared flags (any set: clear mode).
struct SCampaignMissionInfoWinParam {
    ovra::IMemoryAllocator* pAllocator;
    int32_t nKept;
    uint32_t uiId;
    uint32_t uiPriority;
    ECampaignStage eStage;
    int32_t anNewMission[3];
};

class CCampaignMissionInfoWin : public CWindow {
public:
    static constexpr int32_t kMissionNum = 3;
    static constexpr int32_t kWidth = 640;
    static constexpr int32_t kHeight = 240;
    static constexpr int32_t kSeDecide = 1;
    static constexpr int32_t kSeCancel = 3;
    static constexpr int32_t kSeClear = 22;
    static constexpr uint32_t kMsgClear = 30046;
    // The bar's key guide: in the check mode while the window is open (A and B close it), in the
    // clear mode while a cleared mission waits for the player (A and B go on to its officer).
    static constexpr uint32_t kMsgGuideClose = 7279;
    static constexpr uint32_t kMsgGuideGoOn = 7280;

    CCampaignMissionInfoWin() = default;
    ~CCampaignMissionInfoWin() override;

    void Initialize(const SCampaignMissionInfoWinParam& param);
    // Runs the window modally (recorded, "CCampaignMissionInfoWin::DoModal": the stage and the three
    // flags; at once without a window system); true.
    int32_t DoModal();
    bool IsMissionClearMode() const;

    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;

    // One step of the clear mode's presentation (what Update runs each frame).
    void UpdatePresentation();

    int32_t nGetPresented() const { return m_nPresented; }
    bool IsWaiting() const { return m_bWaiting; }
    CCampaignMissionInfo* pcGetPane(int32_t i) const { return i >= 0 && i < kMissionNum ? m_apcPane[i] : nullptr; }
    CParamView2* pcGetTitle() const { return m_pcTitle; }
    const char* pszGetTitle() const;
    CFontSprite* pcGetText() const { return m_pcText; }

private:
    void CreateBase();
    void CreateParam();
    void CreateMissionInfo();
    // The bar's key guide set to the message's text (0: emptied).
    static void ShowKeyGuide(uint32_t message);
    void DeleteParam();
    void DeleteMissionInfo();
    // The modal wait ends.
    void EndModal();

    SCampaignMissionInfoWinParam m_Param{};
    CImageSprite* m_pcBase = nullptr;
    CREGION m_rgWindow;
    CParamView2* m_pcTitle = nullptr;
    CCampaignMissionInfo* m_apcPane[kMissionNum] = {};
    CFontSprite* m_pcText = nullptr;
    CView* m_pcPrevModal = nullptr;
    int32_t m_nPresented = -1;
    bool m_bWaiting = false;
    bool m_bConfirmed = false;
    bool m_bBusy = false;
    bool m_bDimmed = false;
};
