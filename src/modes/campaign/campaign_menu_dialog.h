// The campaign's stage map: fifteen stage panels joined by roads on a map wider than the screen, the
// information band, the cursor moved from stage to stage (the way back leading where it came from),
// the stages open from the clears, the appearances and the one-time explanations, the save the loop
// asks for, and the player's choice handed back to the loop.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "modes/campaign/campaign_menu_cmd_ctrl.h"
#include "ui/widgets/dialog.h"

class CCampaignData;
class CCampaignInfoView;
class CCampaignPersonView;
class CImageSprite;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

class CCampaignMenuDialog : public CDialog {
public:
    static constexpr int32_t kStageNum = 15;
    static constexpr int32_t kFinalStage = 14;
    static constexpr int32_t kRoadNum = 14;
    static constexpr int32_t kScrollStep = 30;
    static constexpr int32_t kScrollOffset = 362;
    // The directions of the navigation table.
    enum EDirection : int32_t { DIR_UP = 0, DIR_DOWN = 1, DIR_LEFT = 2, DIR_RIGHT = 3, DIR_NUM = 4 };
    // The dialog's results.
    static constexpr int32_t kResultLeave = 0;
    static constexpr int32_t kResultChosen = 1;
    // Sounds: decide, cancel, locked, cursor, appearance, opening, epilogue narration.
    static constexpr int32_t kSeDecide = 1;
    static constexpr int32_t kSeCursor = 8;
    static constexpr int32_t kSeAppear = 35;
    static constexpr int32_t kSeOpening = 30;
    static constexpr int32_t kSeEpilogue = 23;
    // Messages.
    static constexpr uint32_t kMsgKeyGuide = 7227;
    static constexpr uint32_t kMsgLeave = 30034;
    static constexpr uint32_t kMsgSortieWords = 30016;
    static constexpr uint32_t kMsgSortieQuestion = 30012;
    static constexpr uint32_t kMsgWelcome = 30005;
    static constexpr uint32_t kMsgExplainQuestion = 30006;
    static constexpr uint32_t kMsgExplainYes = 30007;
    static constexpr uint32_t kMsgExplainNo = 30008;
    static constexpr uint32_t kMsgKizuna = 30035;
    static constexpr uint32_t kMsgFinalOpen = 30041;
    static constexpr uint32_t kMsgStage13Early = 30042;
    static constexpr uint32_t kMsgEpilogue = 30043;
    static constexpr uint32_t kMsgEpilogueEnd = 30044;
    static constexpr int32_t kHelpTopic = 113;
    // The guide of the explanations and the officer who announces the final stage.
    static constexpr int32_t kGuidePerson = 194;
    static constexpr int32_t kFinalPerson = 1153;
    static constexpr uint32_t kOpeningPauseMs = 500;
    static constexpr int32_t kOpeningPauseFrames = 10000;
    static constexpr int32_t kBgmEpilogue = 37;

    // Which stages can be chosen: stage 0 always; the follow-on stages of each cleared stage (the one
    // just cleared counted apart); stage 14 once fourteen are cleared. The stages the battle just won
    // opened, and the two one-time notices it may call for.
    struct SStageCheck {
        bool abSelectable[kStageNum] = {};
        bool abNewOpen[kStageNum] = {};
        bool bStage13Notice = false;
        bool bEpilogue = false;
        int32_t nCount = 0;
    };
    static void CheckStage(const CCampaignData* data, const SCampaignMenuCmdParam& param, SStageCheck& out);
    // The scroll position that puts stage s's panel in the viewport's middle.
    static int32_t nScrollOf(int32_t stage);
    // Stage s's panel on the map (x, y).
    static CNPOINT ptPanelOf(int32_t stage);

    CCampaignMenuDialog();
    ~CCampaignMenuDialog() override;

    void SetViewAllocator(ovra::IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    CCampaignMenuDialog& SetParam(const SCampaignMenuCmdParam& param);
    bool GetParam(SCampaignMenuCmdParam& param) const;

    // Opens the map, waits for the player's choice, closes it: 0 to leave the campaign, 1 for a step.
    virtual int32_t DoModal();
    virtual void DrawKeyGuide(const char* text);
    // The decide on the focused stage: its officer's words and the question; yes chooses the sortie.
    virtual void EnterDecideButton();
    void DrawNarration(const char* text) override;

    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;

    // Moves the cursor one way (the way back noted first); true when the map starts scrolling.
    bool bMoveCursor(EDirection direction);
    // One frame of the scroll towards the target stage.
    void UpdateScroll();

    int32_t nGetResult() const { return m_nResult; }
    int32_t nGetScroll() const { return m_nScroll; }
    int32_t nGetFocusStage() const { return m_nFocus; }
    bool IsScrolling() const { return m_bScrolling; }
    bool IsSelectable(int32_t stage) const { return stage >= 0 && stage < kStageNum && m_Check.abSelectable[stage]; }
    int32_t nGetNavigation(int32_t stage, EDirection direction) const { return m_anNavi[stage][direction]; }
    CCampaignPersonView* pcGetPanel(int32_t stage) const
    {
        return stage >= 0 && stage < kStageNum ? m_apcPanel[stage] : nullptr;
    }
    CCampaignInfoView* pcGetInfoView() const { return m_pcInfo; }
    int32_t nGetBackgroundOffset() const { return m_nBgOffset; }
    CImageSprite* pcGetRoad(int32_t r) const { return r >= 0 && r < kRoadNum ? m_apcRoad[r] : nullptr; }
    // The width of road r's picture drawn inside the viewport (as last placed; 0 outside).
    int32_t nGetRoadShownWidth(int32_t r) const { return r >= 0 && r < kRoadNum ? m_anRoadShown[r] : 0; }
    CImageSprite* pcGetBackground(int32_t k) const { return k >= 0 && k < kBgNum ? m_apcBg[k] : nullptr; }
    static constexpr int32_t kBgNum = 3;

private:
    void FillNavigation();
    // The edge mask, the background pictures and the roads with their pictures.
    void CreateMapPictures();
    void PlaceBackground();
    // Moves every panel to its place for the scroll position.
    void Place();
    void SetCursor(int32_t stage);
    // The stage under the cursor settled: its button focused, the band showing it.
    void Settle();
    void UpdateBackground();
    void DoCampaignTutorial();
    void PlayEpilogue(CCampaignData& data);
    void HideFinalPanel();
    // Result 1 with the command and the focused stage; the wait released.
    void Choose(int32_t command);
    void Leave();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CView* m_pcPrevModal = nullptr;
    CCampaignInfoView* m_pcInfo = nullptr;
    CCampaignPersonView* m_apcPanel[kStageNum] = {};
    CImageSprite* m_apcRoad[kRoadNum] = {};
    CQuorSurface* m_apcRoadSurface[kRoadNum] = {};
    int32_t m_anRoadShown[kRoadNum] = {};
    CImageSprite* m_apcBg[kBgNum] = {};
    CQuorSurface* m_pcMask = nullptr;
    int32_t m_nResult = kResultLeave;
    bool m_bScrolling = false;
    bool m_bBgPause = false;
    int32_t m_nBgOffset = 0;
    int32_t m_nBgFrame = 0;
    int32_t m_nScroll = -100;
    int32_t m_nFocus = 0;
    int32_t m_nTarget = 0;
    SCampaignMenuCmdParam m_Param;
    int32_t m_anNavi[kStageNum][DIR_NUM];
    SStageCheck m_Check;
};
