// The after-battle result screen of the online mode: both players' record cards side by side under
// their win, loss or draw badges, and the comparison rows between them (troops left, headquarters
// troops, officers left, the secret plan used, the time left), for the battle just fought or for a
// past battle from the history, from which the opponent's home can be opened.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"
#include "online/scenes/online_battle_result_param.h"

class CImageSprite;
struct _SNetRecordCardData;

class COnlineAfterBattleView : public COnlineBaseView {
public:
    static constexpr int32_t kSides = 2;
    static constexpr int32_t kRows = 4;
    static constexpr int32_t kHelp = 314;
    static constexpr int32_t kNoPlan = 60;
    // The badges' parts: a loss, the draw and a win.
    static constexpr int32_t kBadgeLoss = 1604;
    static constexpr int32_t kBadgeDraw = 1605;
    static constexpr int32_t kBadgeWin = 1606;

    COnlineAfterBattleView();
    ~COnlineAfterBattleView() override;
    COnlineAfterBattleView(const COnlineAfterBattleView&) = delete;
    COnlineAfterBattleView& operator=(const COnlineAfterBattleView&) = delete;

    void SetParam(const _SOnlineAfterBattleDlgParam& param) { m_Param = param; }
    void SetFromHistory(int32_t fromHistory) { m_nFromHistory = fromHistory; }
    const _SOnlineAfterBattleDlgParam& rGetParam() const { return m_Param; }
    int32_t nGetFromHistory() const { return m_nFromHistory; }
    int32_t nGetShowOnlineId() const { return m_nShowOnlineId; }

    void Open() override;
    void Close() override;
    // Draws one side's values (0 or 1) into the rows; other sides nothing.
    void DrawResult(int32_t side);
    // L3: the opponent's record card redrawn with the online-ID toggle flipped.
    void DisplayChangeOnlineID();

    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_l3_up(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;

    // The badge part of a side by the two win flags.
    static int32_t nBadgePart(int32_t side, int32_t win0, int32_t win1);
    // The record card a scene side shows, made safe to draw (a fresh card when there is none): after a
    // battle from the end-match result, from history from the battle detail, the detail's sides
    // swapped when its side 0 is not the local player.
    _SNetRecordCardData RecordCard(int32_t side) const;

    CImageSprite* pcGetRecordCard(int32_t side) const { return side >= 0 && side < kSides ? m_apcCard[side] : nullptr; }
    CImageSprite* pcGetBadge(int32_t side) const { return side >= 0 && side < kSides ? m_apcBadge[side] : nullptr; }
    // The row texts (0-3) and the time row (4).
    CImageSprite* pcGetRowText(int32_t row) const { return row >= 0 && row <= kRows ? m_apcRowText[row] : nullptr; }

protected:
    // While a run script is in force the result screen is confirmed as A would (history: B).
    void AnswerRunScript() override;

private:
    void CreateSurface();
    void CreateSprite();
    void DrawRecordCard(int32_t side);
    void DrawRows();
    void DestroyAll();
    template <class F>
    void ForEachSprite(F&& f);

    CView* m_pcSceneView = nullptr;
    CImageSprite* m_apcPlate[kSides] = {};
    CImageSprite* m_apcBadge[kSides] = {};
    CImageSprite* m_apcCard[kSides] = {};
    // The rows' plates and texts; the time row (index 4) is one frame carrying its texts.
    CImageSprite* m_apcRowPlate[kRows] = {};
    CImageSprite* m_apcRowText[kRows + 1] = {};
    _SOnlineAfterBattleDlgParam m_Param{};
    int32_t m_nFromHistory = 0;
    int32_t m_nShowOnlineId = 0;
};
