// The card acquisition scene: after a battle, or with a card item from the home scene, the player
// uses one of six offers of the item catalogue on two tabs of three. A card draw shows its odds by
// rarity and can list every card it may give; using an offer spends the item and, for a card draw,
// presents the new card. Leaving gives the pending draw up, or, with the card box full, leads to the
// choice of a card to discard.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"
#include "online/scenes/online_main_manager.h"

enum ENetItem : int32_t;
class CGroupButton;
class CImageSprite;
class CFontSprite;
class CParamView2;
class CQuorNarButton;
class CQuorStrButton;
class CQuorSurface;
class CNetItem;

class COnlineGetCardView : public COnlineBaseView {
public:
    static constexpr int32_t kOffers = 6;
    static constexpr int32_t kOffersPerTab = 3;
    static constexpr int32_t kTabs = 2;
    static constexpr int32_t kHelpId = 431;
    // The item categories the scene tells apart.
    static constexpr int32_t kCategoryCardDraw = 1;
    static constexpr int32_t kCategoryCardLimit = 4;
    // The messages: the reasons an offer cannot be used, the questions and the key guides.
    static constexpr int32_t kMesNotOffered = 6734;
    static constexpr int32_t kMesBoxFull = 6753;
    static constexpr int32_t kMesAskDraw = 6749;
    static constexpr int32_t kMesAskLeave = 6763;
    static constexpr int32_t kMesKeyGuideDraw = 7197;
    static constexpr int32_t kMesKeyGuide = 7116;
    // A card draw's odds, by the draw's rank.
    static constexpr int32_t kMesOdds = 6786;
    static constexpr int32_t kMesOddsFine = 6787;
    static constexpr int32_t kMesOddsFinest = 6788;
    // The configuration entry of the highest card limit.
    static constexpr int32_t kEntryMaxCardLimit = 318;
    // The new card's presentation's priority.
    static constexpr uint32_t kAnimePriority = 0x10000000;

    // The tab switch's states.
    enum ETabState : int32_t { TAB_IDLE = 0, TAB_REQUESTED = 1, TAB_WAITING = 2, TAB_FINISHING = 3 };

    COnlineGetCardView();
    ~COnlineGetCardView() override;
    COnlineGetCardView(const COnlineGetCardView&) = delete;
    COnlineGetCardView& operator=(const COnlineGetCardView&) = delete;

    void SetGetCardType(EGET_CARD_TYPE type) { m_eType = type; }
    // 1 when the home scene asked for the acquisition, 0 after a battle.
    void SetEntryContext(int32_t context) { m_nContext = context; }
    EGET_CARD_TYPE eGetGetCardType() const { return m_eType; }
    int32_t nGetEntryContext() const { return m_nContext; }
    // Whether the scene was left to discard a card (the card box full, the draw kept pending).
    bool isToDeleteCard() const { return m_bToDeleteCard; }

    using COnlineBaseView::Create;
    // The view of size with the background band over the scene view's height.
    virtual void Create(const CNPOINT& size, int32_t withBackground);
    void Open() override;
    void Close() override;
    void Update(float seconds) override;
    void UpdateAll() override { UpdateUI(); }
    void UpdateUI();
    void EventHandle(SEventRecord& record) override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;

    // Uses offer i: 1 when the scene is to end.
    int32_t DoGetCard(int32_t index);
    // Lists every card the focused card draw may give.
    void DispNetCardList();
    bool IsDispNetCardList() const;
    void MoveTabIndex(int32_t step);
    bool bIsTabAnimation() const { return m_eTabState != TAB_IDLE; }

    // ---- the rules ----
    static int32_t eGetTabFromIndex(int32_t index);
    static int32_t nGetStartIndexFromTab(int32_t tab);
    static int32_t nGetMaxIndexFromTab(int32_t tab);
    static bool bValidCardFromTab(int32_t tab) { return tab == 0 || tab == 1; }
    static ENetItem eItemOf(int32_t index);
    // A draw weight (per mille) as its odds text: whole per cent, or "0.n" below one per cent.
    static void GetLotRarelityRateStr(int32_t weight, char* out, uint32_t size);
    // The narration message of a card-draw item (0: none).
    static int32_t nDrawNarrationOf(ENetItem item);
    // Whether the acquisition kind lets offer index of the first tab be used.
    static bool isAllowedByKind(EGET_CARD_TYPE kind, int32_t index);
    // Why an item cannot be used (-1: it can; 0: the card-limit item's unnamed reason).
    static int32_t nDisabledMessage(int32_t cost, int32_t category, int32_t cards, int32_t limit, int32_t limitMax);
    // The offer focused first.
    static int32_t nFirstFocus(EGET_CARD_TYPE kind) { return kind == GET_CARD_TYPE_DRAW ? 2 : 0; }

    // ---- what tests read ----
    CQuorNarButton* pcGetButton(int32_t i) const { return i >= 0 && i < kOffers ? m_aOffer[i].pButton : nullptr; }
    CParamView2* pcGetCountRow() const { return m_pcCountRow; }
    const CView* pcGetSceneView() const { return m_pcSceneView; }
    int32_t nGetTabIndex() const { return m_nTabIndex; }
    int32_t nGetTabCount() const { return m_nTabCount; }
    ETabState eGetTabState() const { return m_eTabState; }
    int32_t nGetFocusedOffer() const;

protected:
    // A run script gives the pending draw up, as the player's B with yes would.
    void AnswerRunScript() override;
    bool bRunScriptReady() const override;

private:
    struct SOffer {
        CImageSprite* pPanel = nullptr;
        CParamView2* apRow[2] = {};
        CQuorNarButton* pButton = nullptr;
        CQuorSurface* apState[6] = {};
        CImageSprite* pTextFrame = nullptr;
        CFontSprite* pText = nullptr;
    };

    const CNetItem* pcItem(int32_t index) const;
    void CreateOffer(int32_t index);
    void DrawOfferButton(int32_t index);
    void CreateTabs();
    void DestroyAll();
    void SetButtonPushable(int32_t index);
    void SetButtonNarration(int32_t index);
    void SetButtonPadInfo();
    void UpdateKeyGuide();
    void ShowTab(int32_t tab, uint8_t alpha);
    void NoteCard(int32_t kind) const;
    // Leaving with B: the question (when asked), then the draw given up (or, with the card box full,
    // the discard).
    void Leave(bool ask);

    CView* m_pcSceneView = nullptr;
    SOffer m_aOffer[kOffers];
    CParamView2* m_pcCountRow = nullptr;
    CGroupButton* m_pcTabGroup = nullptr;
    CQuorStrButton* m_apcTab[kTabs] = {};
    int32_t m_nTabCount = 0;
    int32_t m_anTabId[kTabs] = {};
    ETabState m_eTabState = TAB_IDLE;
    int32_t m_nTabCountdown = 0;
    int32_t m_nTabIndex = 0;
    int32_t m_nPrevTabIndex = 0;
    CImageSprite* m_apcArrow[2] = {};
    EGET_CARD_TYPE m_eType = GET_CARD_TYPE_NONE;
    int32_t m_nContext = 0;
    char m_szKeyGuide[kKeyGuideBytes] = {};
    bool m_bToDeleteCard = false;
    bool m_bPartsLoaded = false;
};
