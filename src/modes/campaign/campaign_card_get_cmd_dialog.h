// The card acquisition dialog: the player picks one of four directions to search in, the chosen tile
// moves to the centre, a picture fades in and out, and the drawn officers are dealt and opened as
// cards; it ends by itself once the cards are open and cannot be cancelled.
#pragma once

#include <cstdint>

#include "modes/campaign/campaign_card_get_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CCardGetDirectionView;
class CFontSprite;
class CGroupButton;
class CImageSprite;
class CParamView2;
class CQuorSurface;
class CQuorNarButton;

class CCampaignCardGetCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kDirectionNum = 4;
    static constexpr int32_t kStarNum = 5;
    static constexpr uint32_t kButtonIdFirst = 0x100;
    static constexpr int32_t kFadeMs = 165;
    static constexpr int32_t kPictureMs = 231;
    static constexpr int32_t kSeFound = 35;
    // The key-guide lines: while a direction is chosen, and once the cards are open. The dialog
    // cannot be left with B, so neither names it.
    static constexpr uint32_t kKeyGuideChoose = 7143;
    static constexpr uint32_t kKeyGuideCards = 7138;

    CCampaignCardGetCmdDialog() = default;
    ~CCampaignCardGetCmdDialog() override;

    // The dialog over the drawn cards, run modally; true when it ended with its decide.
    static bool bRun(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap,
                     const SStrategyCampaignCardGetCmdParam& param);

    // The dialog's frame: 1,024 x 488 centred, caption 153, the decide button centred on the bottom
    // plate.
    static SQuorDialogParam MakeFrame(ovra::IMemoryAllocator* heap);

    void SetParam(const SStrategyCampaignCardGetCmdParam& param) { m_Param = param; }
    bool GetParam(SStrategyCampaignCardGetCmdParam& param) const
    {
        param = m_Param;
        return true;
    }

    void Update(float seconds) override;
    void EventHandle(SEventRecord& record) override;
    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    // The dialog cannot be cancelled.
    void EnterCancelButton() override {}

    // ---- what tests read ----
    int32_t nGetState() const { return m_nState; }
    int32_t nGetChosen() const { return m_nChosen; }
    int32_t nGetStarsShown() const;
    CCardGetDirectionView* pcGetView() const { return m_pcView; }
    const CQuorNarButton* pcGetDirection(int32_t i) const
    {
        return i >= 0 && i < kDirectionNum ? m_apcDirection[i] : nullptr;
    }
    const CGroupButton* pcGetDirectionGroup() const { return m_pcGroup; }
    const CParamView2* pcGetDifficulty() const { return m_pcDifficulty; }
    const CImageSprite* pcGetTitlePlate() const { return m_pcTitle; }
    const CImageSprite* pcGetCentre() const { return m_pcCentre; }
    // The difficulty's star frame and its filled stars (null beyond the stage's rank).
    const CImageSprite* pcGetStarFrame() const { return m_pcStarFrame; }
    const CImageSprite* pcGetStar(int32_t k) const { return k >= 0 && k < kStarNum ? m_apcStar[k] : nullptr; }
    // The tiles' places in the dialog view while a direction is chosen, and the centre the chosen one
    // moves to.
    static CREGION rgGetDirection(int32_t i) { return CREGION(67 + 230 * i, 149, 200, 260); }
    static constexpr CREGION kCentre{412, 132, 200, 260};

private:
    void CreateParts();
    void DeleteParts();
    void StartState(int32_t state);
    uint32_t uiElapsed() const;
    bool bUpdateWayAnime();
    bool bUpdateWayAnime2();
    bool bUpdateWayAnime3();
    bool bUpdateCardGetAnime();

    SStrategyCampaignCardGetCmdParam m_Param;
    CQuorNarButton* m_apcDirection[kDirectionNum] = {};
    CQuorSurface* m_apcTile[kDirectionNum] = {};
    CGroupButton* m_pcGroup = nullptr;
    CImageSprite* m_pcTitle = nullptr;
    CImageSprite* m_pcPrompt = nullptr;
    CFontSprite* m_pcPromptText = nullptr;
    CFontSprite* m_pcStageName = nullptr;
    CParamView2* m_pcDifficulty = nullptr;
    CImageSprite* m_pcStarFrame = nullptr;
    CImageSprite* m_apcStar[kStarNum] = {};
    CImageSprite* m_pcCentre = nullptr;
    CCardGetDirectionView* m_pcView = nullptr;
    int32_t m_nState = 0;
    int32_t m_nChosen = -1;
    int32_t m_bKeyGuide = 0;
    bool m_bSetDone = false;
    uint32_t m_uiStateStart = 0;
    bool m_bOpened = false;
};
