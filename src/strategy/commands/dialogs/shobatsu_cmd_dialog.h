// The judgement dialog: the force's captives and subordinates on two tabs in an officer image list of
// which any number may be chosen, the fame after execution and after release or banishment, and the
// two decisions (execute, release / banish), each asked first.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

class CGroupButton;
class CImageListCtrl;
class CKeyGuideHelper;
class CParamView2;
class CQuorStrNarButton;

class CShobatsuCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kPersonMax = SStrategyShobatsuCmdParam::kPersonMax;
    static constexpr int32_t kRowNum = 5;
    static constexpr int32_t kTabCaptives = 0;
    static constexpr int32_t kTabSubordinates = 1;

    CShobatsuCmdDialog() = default;
    ~CShobatsuCmdDialog() override;
    CShobatsuCmdDialog(const CShobatsuCmdDialog&) = delete;
    CShobatsuCmdDialog& operator=(const CShobatsuCmdDialog&) = delete;

    // The judging city; both candidate lists are filled from it.
    void SetCity(ECity city);
    // The decided record; true.
    bool GetParam(SStrategyShobatsuCmdParam& out) const;
    void SetParam(const SStrategyShobatsuCmdParam& param) { m_Param = param; }

    // The tab shown (its rows rebuilt, nobody chosen).
    void ShowTab(int32_t tab);
    // Row i chosen or not (as the image list would), then the preview.
    void SelectRow(int32_t i, bool selected);
    void ShowInfoList();
    void SwitchAllSelect();

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    void UpdateAll() override { UpdatePerson(); }
    void CreateButton() override;
    void DeleteButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void EnterThirdButton() override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;

    // ---- what tests read ----
    int32_t nGetTab() const { return m_nTab; }
    int32_t nGetChosen() const { return m_nChoice; }
    int32_t nGetCaptiveCount() const { return m_nCaptive; }
    int32_t nGetSubordinateCount() const { return m_nSubordinate; }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }
    CQuorStrNarButton* pcGetTab(int32_t tab) const { return tab >= 0 && tab < 2 ? m_apcTab[tab] : nullptr; }
    CQuorStrNarButton* pcGetExecute() const { return m_pcExecute; }
    // The previewed fame after execution and after release or banishment.
    int32_t nGetFameExecuted() const { return m_nFameExecuted; }
    int32_t nGetFameReleased() const { return m_nFameReleased; }

private:
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    void CreateParam();
    void CreatePersonImageList();
    // The explanation line under the officer list and the bottom line, into the dialog's background.
    void RenderBackGround();
    void RebuildChoice();
    void UpdatePerson();
    // Row's value coloured by the change it shows: 2 when after is above now, 1 below, 0 the same.
    void UpdateParamColor(int32_t row, int32_t now, int32_t after);
    void LinkPads();
    // The chosen officers' cities left without officers: their number and the first.
    int32_t nFrontLineCities(ECity& first) const;
    // Number 0 the number, text 0 and number 1 (-1: not set) the verdict's word and its code, city 0.
    bool bAsk(uint32_t message, int32_t number, const char* text, const CCity* city, int32_t code = -1) const;
    void Decide(int32_t verdict);
    void DeleteParts();

    SStrategyShobatsuCmdParam m_Param{};
    ECity m_eCity = static_cast<ECity>(-1);
    int32_t m_nTab = kTabCaptives;
    EPerson m_aeCaptive[kPersonMax] = {};
    int32_t m_nCaptive = 0;
    EPerson m_aeSubordinate[kPersonMax] = {};
    int32_t m_nSubordinate = 0;
    EPerson m_aeChoice[kPersonMax] = {};
    int32_t m_nChoice = 0;
    CSelData m_aRows[kPersonMax];
    int32_t m_nRows = 0;
    int32_t m_nBalloons = 0;
    int32_t m_nFameExecuted = 0;
    int32_t m_nFameReleased = 0;
    CGroupButton* m_pcTabGroup = nullptr;
    CQuorStrNarButton* m_apcTab[2] = {};
    CQuorStrNarButton* m_pcExecute = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    CImageListCtrl* m_pcImageList = nullptr;
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CListCtrl m_ListCtrl;
    bool m_bAdded = false;
};
