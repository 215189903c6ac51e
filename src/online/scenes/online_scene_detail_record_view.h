// The record detail scene: one player's record card, cards against the card limit, national rank,
// brave and the distance to the next title, cards obtained, totals, streaks and the latest ten
// results. It only shows; the manager's bottom buttons leave it.
#pragma once

#include <cstdint>

#include "online/core/net_card_requests.h"
#include "online/core/net_record_card.h"
#include "online/scenes/online_base_view.h"

class CFontSprite;
class CImageSprite;
class CParamView2;

class COnlineSceneDetailRecordView : public COnlineBaseView {
public:
    static constexpr int32_t kRows = 10;
    static constexpr int32_t kResults = 10;

    // The numbers the rows show, each held to what its row can show.
    struct SShown {
        int32_t nCards;
        int32_t nCardLimit;
        int32_t nRank;
        int32_t nBrave;
        int32_t nNextTitle;
        int32_t nObtained;
        int32_t nWins;
        int32_t nLosses;
        int32_t nDraws;
        int32_t nBestStreak;
        int32_t nStreak;
    };
    static SShown Shown(const _SNetUserDetailData& detail);

    COnlineSceneDetailRecordView() = default;
    ~COnlineSceneDetailRecordView() override;
    COnlineSceneDetailRecordView(const COnlineSceneDetailRecordView&) = delete;
    COnlineSceneDetailRecordView& operator=(const COnlineSceneDetailRecordView&) = delete;

    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // What the scene shows, for tests.
    const _SNetRecordCardData& rGetCard() const { return m_Card; }
    int32_t nGetResult(int32_t k) const { return k >= 0 && k < kResults ? m_anResult[k] : 3; }
    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < kRows ? m_apcRow[i] : nullptr; }
    CFontSprite* pcGetName() const { return m_apcText[0]; }
    CFontSprite* pcGetResultText(int32_t k) const { return k >= 0 && k < kResults ? m_apcText[1 + k] : nullptr; }
    CImageSprite* pcGetRecordCard() const { return m_apcImage[0]; }

private:
    // Reads the player's details; false (the wait cancelled) when the entry or the read fails.
    bool bRead();
    void CreateSprites();
    void CreateRows();
    void DestroyAll();
    template <class F>
    void ForEachSprite(F&& f);

    CParamView2* m_apcRow[kRows] = {};
    // The card, the results frame, the ten slot labels.
    CImageSprite* m_apcImage[2 + kResults] = {};
    // The name, the ten signs.
    CFontSprite* m_apcText[1 + kResults] = {};
    // The player's details as read, the record card made safe to draw.
    _SNetUserDetailData m_Detail{};
    _SNetRecordCardData m_Card{};
    int32_t m_nResultCount = 0;
    int32_t m_anResult[kResults] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    int32_t m_nBuilt = 0;
};
