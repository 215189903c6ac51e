// The battle-type menu of the online mode: three buttons (official battle, mock battle, mock gain
// battle) with their play-point costs, the menu's text, the play-point gauge with its figures, and
// the watch that runs the gauge up when the play points have grown while the menu is open.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"

class CFontSprite;
class CImageSprite;
class CParamView2;
class CQuorStrNarButton;

class COnlineMatchMenu : public COnlineBaseView {
public:
    static constexpr int32_t kResultNone = -1;
    static constexpr int32_t kResultOfficial = 0;
    static constexpr int32_t kResultMimic = 1;
    static constexpr int32_t kResultMimicGain = 4;
    static constexpr int32_t kSprites = 7;
    static constexpr int32_t kTexts = 5;
    static constexpr int32_t kButtons = 3;
    static constexpr int32_t kGaugeWidth = 268;
    static constexpr int32_t kGaugeHeight = 24;
    static constexpr int32_t kMenuTextMax = 1456;
    static constexpr int32_t kHelp = 315;
    // The buttons by index, and the sprites and texts by index (sprite 3 stays empty).
    enum EButton : int32_t { BUTTON_OFFICIAL = 0, BUTTON_MOCK = 1, BUTTON_MOCK_GAIN = 2 };
    enum ESprite : int32_t {
        SPRITE_TEXT_FRAME = 0,
        SPRITE_OFFICIAL_FRAME = 1,
        SPRITE_MOCK_FRAME = 2,
        SPRITE_GAUGE_BASE = 4,
        SPRITE_GAUGE = 5,
        SPRITE_MOCK_GAIN_FRAME = 6,
    };
    enum EText : int32_t {
        TEXT_MAIN = 0,
        TEXT_OFFICIAL_COST = 1,
        TEXT_MOCK_COST = 2,
        TEXT_PLAY_POINT = 3,
        TEXT_MOCK_GAIN_COST = 4,
    };

    COnlineMatchMenu();
    ~COnlineMatchMenu() override;
    COnlineMatchMenu(const COnlineMatchMenu&) = delete;
    COnlineMatchMenu& operator=(const COnlineMatchMenu&) = delete;

    void Open() override;
    void Close() override;
    // The scene shows no bottom buttons: a decide that reaches it goes back, as B does.
    void EnterDecideButton() override;
    // Back one entry, nothing chosen.
    void EnterCancelButton() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    // The play-point watch, then the children.
    void Update(float seconds) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // A click of a pushable button chooses its battle.
    void EventHandle(SEventRecord& record) override;
    int32_t on_rd_up(EVENT_DATA* event) override;

    int32_t nGetResult() const { return m_nResult; }
    // The costs: configuration entries 3 and 4 (0 when missing); the mock battle is free.
    static uint32_t uiOfficialCost();
    static uint32_t uiMockGainCost();
    bool bPushable_OfficialBtn() const;
    bool bPushable_MockBtn() const { return true; }
    bool bPushable_MockGainBtn() const;
    // Whether the card box holds as many cards as it may (no card-mode data: an error-log line, no).
    bool bBusyouCardFull() const;
    // The gauge's size for now of max play points: 268 x now / max by 24; 0 x 0 for a maximum of 0.
    static CNPOINT ptGaugeSize(int32_t now, int32_t max);
    // One step of the gauge animation: the value after elapsed ms on the way from start to target
    // (the whole gauge in 2,000 ms), never past the target; remainder keeps the fraction of a point
    // the step did not reach, so that a small maximum still ends.
    static int32_t nAnimationStep(int32_t current, int32_t start, int32_t target, int32_t max, uint32_t elapsed,
                                  float& remainder);
    // Whether the gauge animation is running (the one flag of all menus).
    static bool isAnimationRunning();

    CQuorStrNarButton* pcGetButton(int32_t i) const { return i >= 0 && i < kButtons ? m_apcButton[i] : nullptr; }
    CImageSprite* pcGetSprite(int32_t i) const { return i >= 0 && i < kSprites ? m_apcSprite[i] : nullptr; }
    CFontSprite* pcGetText(int32_t i) const { return i >= 0 && i < kTexts ? m_apcText[i] : nullptr; }
    CParamView2* pcGetPlayPointRow() const { return m_pcPlayPointRow; }

protected:
    // The run script's battle lines press their buttons; any other line goes back to the home scene.
    void AnswerRunScript() override;

private:
    void CreateSprites();
    void CreateButtons();
    void DestroyAll();
    void UpdateButton();
    void DrawSprite();
    void DrawTextArea();
    void DrawPlayPoint(int32_t now, int32_t max);
    void ClickBattle(int32_t result, bool asksWhenFull);
    // The gauge runs from from to to, a frame of the wait (the frame pump) between steps, the scene
    // disabled and without focus meanwhile.
    void DoPlayPointGaugeAnimation(int32_t from, int32_t to);
    // The transcript's line of the choice: the play points when the menu opened and at the choice,
    // and what the battle chosen costs.
    void Announce(const char* choice, uint32_t cost) const;

    CView* m_pcSceneView = nullptr;
    int32_t m_nResult = kResultNone;
    CImageSprite* m_apcSprite[kSprites] = {};
    CFontSprite* m_apcText[kTexts] = {};
    CParamView2* m_pcPlayPointRow = nullptr;
    CQuorStrNarButton* m_apcButton[kButtons] = {};
    char m_szKeyGuide[kKeyGuideBytes] = {};
    int32_t m_nBarShown = 0;
    int32_t m_nButtonParts = 0;
    // The gauge animation: last time (ms), start, target and current value, the focus view saved.
    uint32_t m_uiAnimeTime = 0;
    int32_t m_nAnimeStart = 0;
    int32_t m_nAnimeTarget = 0;
    int32_t m_nAnimeCurrent = 0;
    CView* m_pcSavedFocus = nullptr;
    // The play points when the menu opened (the transcript's "before").
    int32_t m_nOpenPoints = 0;
};
