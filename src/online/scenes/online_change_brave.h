// The brave change after a battle: the player's brave points run from their value before the battle
// to their value after it on a gauge over the current title's range; crossing a title boundary stops
// the run for the title-change presentation, after which it goes on in the next title's range. Once
// the run has ended A closes the scene, and the scene tells once what the battle unlocked.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"
#include "online/scenes/online_battle_result_param.h"

class CImageSprite;
class CFontSprite;
class CParamView2;

class COnlineChangeBrave : public COnlineBaseView {
public:
    enum STATE_ID : int32_t {
        STATE_START = 0,   // the pause before the run
        STATE_BAR = 1,     // the gauge runs
        STATE_CHANGE = 2,  // the title changes
        STATE_END = 3,     // finished: A closes the scene
    };
    enum SPR_ID : int32_t {
        SPR_PLATE = 0,
        SPR_TITLE = 1,
        SPR_NEXT_TITLE = 2,
        SPR_GAUGE_BASE = 3,
        SPR_GAUGE = 4,
        SPR_LOWER_FRAME = 5,
        SPR_UPPER_FRAME = 6,
        SPR_LIGHT = 7,
        SPR_BANNER = 8,
        SPR_FLASH = 9,
        SPR_NUM = 10,
    };
    enum { ROW_BRAVE = 0, ROW_NEXT = 1, ROW_NUM = 2 };
    enum { TEXT_LOWER = 0, TEXT_UPPER = 1, TEXT_NUM = 2 };

    static constexpr int32_t kGaugeWidth = 392;
    static constexpr int32_t kGaugeHeight = 24;
    // The gauge fills this many pixels a second.
    static constexpr int32_t kGaugePixelsPerSecond = 200;
    static constexpr int32_t kHelpId = 527;
    // The title-change presentation's moments (ms after its start) and its last frame.
    static constexpr int32_t kRiseMomentMs = 1000;
    static constexpr int32_t kFallSoundMs = 1200;
    static constexpr int32_t kChangeEndFrame = 100;
    // Sounds and the effect of a rise.
    static constexpr int32_t kSeRiseRun = 149;
    static constexpr int32_t kSeFallRun = 153;
    static constexpr int32_t kSeRise = 130;
    static constexpr int32_t kSeFall = 25;
    static constexpr int32_t kSeGain = 22;
    static constexpr int32_t kRiseEffect = 52;
    // The messages of the gains, in the order they are told, and the key guide once finished.
    static constexpr int32_t kMesSecretPlan = 6695;
    static constexpr int32_t kMesParts1 = 6696;
    static constexpr int32_t kMesParts2 = 6697;
    static constexpr int32_t kMesParts3 = 6698;
    static constexpr int32_t kMesBoxByWins = 6741;
    static constexpr int32_t kMesBoxByBattles = 6742;
    static constexpr int32_t kMesFinished = 7168;

    COnlineChangeBrave() = default;
    ~COnlineChangeBrave() override;
    COnlineChangeBrave(const COnlineChangeBrave&) = delete;
    COnlineChangeBrave& operator=(const COnlineChangeBrave&) = delete;

    // Keeps the param; the value shown starts at the brave before the battle.
    void SetInitParam(const SOnlineChangeBraveInitParam& param);
    const SOnlineChangeBraveInitParam& rGetInitParam() const { return m_Param; }

    void Open() override;
    void Close() override;
    void Update(float seconds) override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EnterDecideButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // X does nothing; A (released) ends the scene once the run has finished.
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    // Tells once, in narrations, what the battle unlocked.
    void NarrationGetHisakuAndParts();

    // ---- the rules ----
    // The lowest and the highest brave of a title's gauge: title x 1,000 and the next title's floor
    // (29,999 at the top title).
    static int32_t nLowerBrave(int32_t title);
    static int32_t nUpperBrave(int32_t title);
    // The gauge's width for current between lower and upper (0 to 392); an empty or reversed span draws
    // the gauge full.
    static int32_t nGaugeWidthOf(int32_t current, int32_t lower, int32_t upper);
    // The points a second the bar moves over a title's span (at least 1).
    static int32_t nBarSpeed(int32_t lower, int32_t upper);

    // ---- what tests read ----
    STATE_ID eGetState() const { return m_eState; }
    int32_t nGetCurrentBrave() const { return m_nCurrent; }
    int32_t nGetCurrentTitle() const { return m_nTitle; }
    int32_t nGetTime() const { return m_nTime; }
    bool isNarrated() const { return m_nNarrated != 0; }
    CImageSprite* pcGetSprite(int32_t i) const { return i >= 0 && i < SPR_NUM ? m_apcSprite[i] : nullptr; }
    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < ROW_NUM ? m_apcRow[i] : nullptr; }
    CFontSprite* pcGetText(int32_t i) const { return i >= 0 && i < TEXT_NUM ? m_apcText[i] : nullptr; }

protected:
    // With a run script, A once the run has finished.
    void AnswerRunScript() override;
    bool bRunScriptReady() const override;

private:
    bool isRising() const { return m_Param.anWord[SOnlineChangeBraveInitParam::BRAVE_AFTER] > nBefore(); }
    int32_t nBefore() const { return m_Param.anWord[SOnlineChangeBraveInitParam::BRAVE_BEFORE]; }
    int32_t nAfter() const { return m_Param.anWord[SOnlineChangeBraveInitParam::BRAVE_AFTER]; }
    int32_t nLower() const { return nLowerBrave(m_nTitle); }
    int32_t nUpper() const { return nUpperBrave(m_nTitle); }
    bool isPassed(int32_t moment) const { return m_nTime > moment && m_nPrevTime <= moment; }

    bool bCreateParts();
    void DestroyParts();
    void ChangeState(STATE_ID state);
    void UpdateBar();
    void UpdateTitleChange();
    void EndTitleChange();
    void DrawTitle(int32_t sprite, int32_t title);
    void DrawBanner();
    void UpdateGauge();
    void UpdateRows();
    void UpdateTexts();
    // The gauge group (base, gauge, both frames, both rows and both texts) at alpha.
    void SetGaugeGroupAlpha(uint8_t alpha);
    void SetSpriteAlpha(int32_t sprite, uint8_t alpha);
    void Note(const char* line) const;

    SOnlineChangeBraveInitParam m_Param{};
    CView* m_pcContent = nullptr;
    CImageSprite* m_apcSprite[SPR_NUM] = {};
    CParamView2* m_apcRow[ROW_NUM] = {};
    CFontSprite* m_apcText[TEXT_NUM] = {};
    int32_t m_nBarBase = 0;
    int32_t m_nCurrent = 0;
    int32_t m_nTitle = 0;
    int32_t m_nNarrated = 0;
    int32_t m_nNarrating = 0;
    STATE_ID m_eState = STATE_START;
    STATE_ID m_ePrevState = STATE_START;
    uint32_t m_uiStart = 0;
    int32_t m_nStateStart = 0;
    int32_t m_nTime = 0;
    int32_t m_nPrevTime = 0;
    int32_t m_nSavedVolume = 0;
    int32_t m_nSoundHandle = -1;
    // The banner's offset from its layout place during a title change.
    int32_t m_nBannerOffset = 0;
    bool m_bPartsLoaded = false;
    bool m_bDarkened = false;
};
