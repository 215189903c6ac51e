// The ranking scene: the national ranking as pages of 100 record cards, turned with the shoulder
// buttons, with the page shown and the list's cursor kept for the next visit; choosing a card opens
// that player's home (the own card goes back).
#pragma once

#include <cstdint>

#include "online/core/net_record_card.h"
#include "online/scenes/online_base_view.h"
#include "ui/lists/sel_data.h"

class CFontSprite;
class CImageSprite;
class CKeyGuideHelper;
class CRecordCardImageListCtrl;

class COnlineSceneRankingView : public COnlineBaseView {
public:
    static constexpr int32_t kPageSize = 100;
    static constexpr int32_t kPageMax = 99998;
    static constexpr int32_t kCursorFirstMax = 96;
    static constexpr int32_t kHelp = 260;
    // The page keys.
    enum EPageKey : int32_t { PAGE_PREVIOUS = 0, PAGE_NEXT = 1, PAGE_FIRST = 2, PAGE_LAST = 3 };

    // The page of a top index and the last page of a total.
    static int32_t nCurrentPage(int32_t topIndex);
    static int32_t nLastPage(int32_t total);
    // The start rank a page key reads; -1 when the key does nothing on this page.
    static int32_t nPageKeyStart(EPageKey key, int32_t current, int32_t last);
    // A fresh visit: the first page with the cursor on the first card.
    static void InitRankingList();
    static int32_t nGetTopIndex() { return s_nTopIndex; }
    static int32_t nGetSavedCursor() { return s_nSavedCursor; }

    COnlineSceneRankingView();
    ~COnlineSceneRankingView() override;
    COnlineSceneRankingView(const COnlineSceneRankingView&) = delete;
    COnlineSceneRankingView& operator=(const COnlineSceneRankingView&) = delete;

    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void UpdateAll() override;
    int32_t isSkip() const override { return m_nSkip; }
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* /*event*/) override { return 1; }
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_l3_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;

    // What the scene shows, for tests.
    int32_t nGetEntryCount() const { return m_nEntryCount; }
    int32_t nGetTotal() const { return m_nTotal; }
    const _SNetRecordCardData& rGetCard(int32_t i) const { return m_aCard[i >= 0 && i < kPageSize ? i : 0]; }
    uint32_t uiGetPrincipalId(int32_t i) const { return i >= 0 && i < m_nEntryCount ? m_auiPrincipal[i] : 0; }
    CRecordCardImageListCtrl* pcGetList() const { return m_pcList; }
    CKeyGuideHelper* pcGetKeyGuide() const { return m_pcKeyGuide; }
    CImageSprite* pcGetArrow(int32_t i) const { return i >= 0 && i < 4 ? m_apcArrow[i] : nullptr; }
    int32_t nGetShowOnlineId() const { return m_nShowOnlineId; }
    const char* pszGetPageText() const { return m_szPageText; }
    // Chooses entry i as the player's press does.
    void Choose(int32_t i);

protected:
    // The run script's lines: the page read took the ranking line; the card of the player its number
    // names is chosen, else (no number, or nobody on the page with that id) the scene is left with B.
    void AnswerRunScript() override;

private:
    // Reads the page holding start (-1: the first page); false (the scene left) when it fails or is
    // empty.
    bool bReadRankingData(int32_t start);
    // The read's line in the transcript; a ranking line of the run script taken.
    void TellRead(const char* line);
    // Each row of the page in the transcript: its rank, id, name (escaped) and brave, the own marked.
    void TellRows() const;
    // The page's entries from the ranking table, each card through the checked copy.
    void FillEntries();
    bool bPageKey(EPageKey key);
    void CreateKeyGuide();
    void DestroyAll();
    // Message id as narration in the message window.
    static void ShowNarration(int32_t id);

    static int32_t s_nTopIndex;
    static int32_t s_nSavedCursor;

    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CFontSprite* m_apcKeyText[2] = {};
    CImageSprite* m_apcArrow[4] = {};
    int32_t m_nSkip = 0;
    int32_t m_nShowOnlineId = 0;
    CView* m_pcSceneView = nullptr;
    CRecordCardImageListCtrl* m_pcList = nullptr;
    int32_t m_nEntryCount = 0;
    int32_t m_nTotal = 0;
    int32_t m_nBuilt = 0;
    // The principal id a ranking line of the run script names (0: none).
    uint32_t m_uiChosenByScript = 0;
    // The key guide's page text ("current/last").
    char m_szPageText[24] = {};
    CSelData m_aRow[kPageSize];
    _SNetRecordCardData m_aCard[kPageSize];
    uint32_t m_auiPrincipal[kPageSize] = {};
};
