// The home scene of the online mode: one player's record card, results and deck, and for the own
// home the five buttons that lead to the rest of the mode (with their bars of sub-commands), the
// one-time notices of the mode and the hand-over to a pending card acquisition.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"
#include "ui/framework/font_color.h"

class CFontSprite;
class CImageSprite;
class CParamView2;
class COnlineSceneUserDeckView;
class COnlineSubCommandButton;
struct _SNetRecordCardData;
struct _SNetUserDetailData;

// The home's flag bits.
enum eONLINE_SCENE_USER_FLAG : int32_t {
    ONLINE_SCENE_USER_FLAG_GET_CARD = 2,  // a card draw is pending: the card acquisition runs next
};

class COnlineSceneUserView : public COnlineBaseView {
public:
    static constexpr int32_t kButtons = 5;
    static constexpr int32_t kDeckSlots = 6;
    static constexpr int32_t kResults = 10;
    static constexpr int32_t kRows = 8;
    static constexpr int32_t kPartGroup = 108;
    static constexpr int32_t kOwnHelp = 184;
    static constexpr int32_t kOtherHelp = 320;
    // The buttons by index.
    enum EButton : int32_t {
        BUTTON_DECK = 0,
        BUTTON_CARD = 1,
        BUTTON_INFO = 2,
        BUTTON_RANKING = 3,
        BUTTON_BATTLE = 4,
    };

    COnlineSceneUserView();
    ~COnlineSceneUserView() override;
    COnlineSceneUserView(const COnlineSceneUserView&) = delete;
    COnlineSceneUserView& operator=(const COnlineSceneUserView&) = delete;

    void Open() override;
    void Close() override;
    void DoModal() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void UpdateAll() override;
    int32_t isSkip() const override;

    void SetVisible(int32_t visible) override;
    // The scene's own sprites with the views.
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // A run script's line pressed once the home waits for input.
    void AnswerRunScript() override;
    bool bRunScriptReady() const override { return m_nWaiting != 0; }
    void EventHandle(SEventRecord& record) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_l3_up(EVENT_DATA* event) override;

    // Whether the home is the local player's own.
    bool isUser() const;
    int32_t GetOnlineSceneUserFlag(int32_t flag) const { return m_nFlags & flag; }

    // The button the home focuses first, by home kind, the manager's previous scene and whether the
    // battle button can be pushed.
    static int32_t nDefaultButton(bool own, int32_t previousScene, bool getCardPending, bool battleEnabled);
    // The text and font colour of result place k of the latest results (newest first), count of them
    // stored.
    static const char* strResultSymbol(int32_t k, const uint8_t* results, int32_t count, EFontColor* colour);
    // The brave points still needed for the next title: 0 to 99,999.
    static int32_t nBraveToNextTitle(int32_t brave);
    // The gauge fill's width for the play points.
    static int32_t nGaugeWidth(int32_t points, int32_t maximum);

    COnlineSubCommandButton* pcGetButton(int32_t i) const { return i >= 0 && i < kButtons ? m_apcButton[i] : nullptr; }
    COnlineSceneUserDeckView* pcGetDeck(int32_t i) const { return i >= 0 && i < kDeckSlots ? m_apcDeck[i] : nullptr; }
    CFontSprite* pcGetResultText(int32_t k) const { return k >= 0 && k < kResults ? m_apcResultText[k] : nullptr; }
    CImageSprite* pcGetRecordCard() const { return m_pcRecordCard; }
    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < kRows ? m_apcRow[i] : nullptr; }
    int32_t nGetShowOnlineId() const { return m_nShowOnlineId; }

private:
    void CreateSprites();
    void CreateRows();
    void CreateDeck();
    void CreateButtons();
    void DestroyAll();
    // Every sprite of the scene's own, in drawing order (the null ones included).
    template <class F>
    void ForEachSprite(F&& f);
    void UpdateSprite();
    void UpdateParamView();
    void UpdateDeckView();
    void UpdateButton();
    void UpdateButtonPushable();
    void DrawRecordCard();
    void DrawResultSymbols(const _SNetUserDetailData& detail);
    void SetDefaultButtonFocus();
    void ProcessButton(int32_t index);
    void ProcessCard(_SOnlineHistory& entry);
    // The entry of the card bar's sub-command chosen.
    void CardCommandEntry(int32_t chosen, _SOnlineHistory& entry) const;
    void ProcessInfomation(_SOnlineHistory& entry);
    void ProcessRanking(_SOnlineHistory& entry);
    void DisableButtons();
    // The mode left from the own home: the buttons off, back one entry, the input loop cancelled.
    void LeaveMode();
    // The deck's card count and cost sum over the slots that hold a card.
    void DeckCost(int32_t& cards, int32_t& cost) const;
    ENetCard eDeckCard(int32_t i) const;
    uint32_t uiAccountId() const;
    void ShowTexts(const char* text, int32_t wait);
    // Writes the server data under the connecting indicator with message 6777 in the window.
    void WriteServerData(int32_t upload);

    CView* m_pcSceneView = nullptr;
    COnlineSceneUserDeckView* m_apcDeck[kDeckSlots] = {};
    CParamView2* m_apcRow[kRows] = {};
    // Gauge frame, gauge fill, title plate, results strip, then the ten result numbers.
    CImageSprite* m_pcGaugeFrame = nullptr;
    CImageSprite* m_pcGaugeFill = nullptr;
    CImageSprite* m_pcTitlePlate = nullptr;
    CImageSprite* m_pcResultStrip = nullptr;
    CImageSprite* m_apcResultNumber[kResults] = {};
    CImageSprite* m_pcRecordCard = nullptr;
    CImageSprite* m_pcBottomPlate = nullptr;
    CFontSprite* m_pcPlayPointText = nullptr;
    CFontSprite* m_pcNextTitleText = nullptr;
    CFontSprite* m_apcResultText[kResults] = {};
    COnlineSubCommandButton* m_apcButton[kButtons] = {};
    int32_t m_nFlags = 0;
    int32_t m_nShowOnlineId = 0;
    // Set while the input loop runs.
    int32_t m_nWaiting = 0;
};
