// The production dialog: the player chooses, for one workshop, the troop arm on a tab and the officer
// who produces it from an image list of the city's candidates; sixteen panes show the city's stocks,
// the running production and what the choice would yield.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CActionUnit;
class CGroupButton;
class CImageListCtrl;
class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CQuorStrNarButton;

class CHaizokuSeizouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kPaneNum = 16;
    static constexpr int32_t kTabMax = 4;
    static constexpr uint32_t kCandidateMax = 1300;
    // Control ids after the dialog's id: the officer-list request and the four tabs.
    static constexpr uint32_t kListRequestOffset = 1;
    static constexpr uint32_t kTabIdOffset = 2;

    CHaizokuSeizouCmdDialog();
    ~CHaizokuSeizouCmdDialog() override;

    // The workshop, its worker and his work unit, and the candidates (officers of the city who can take
    // the order and are not producing, then the worker), sorted for the workshop's design.
    void SetHouse(EHouse house);
    // The city's special arm (-1 for none): the fourth tab.
    void SetSpecialHeisou(EHeisou arm);
    // The allocator the officer list opens with (null: the dialog's).
    void SetListAllocator(ovra::IMemoryAllocator* allocator) { m_pListAllocator = allocator; }
    // Tab 0..2: arm 0..2; tab 3: the special arm; -1 otherwise.
    EHeisou eGetSelectHeisou(int32_t tab) const;

    bool GetParam(SStrategyHaizokuSeizouCmdParam& record) const;
    void SetParam(const SStrategyHaizokuSeizouCmdParam& record) { m_Record = record; }

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    // UpdatePerson, then UpdateButton.
    void UpdateAll() override;
    void UpdatePerson();
    void UpdateButton();
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // The confirmations of a production broken off too early (10509, 10510); a "no" keeps the dialog.
    void EnterDecideButton() override;
    // L2: the candidates' officer list; +: the image list's balloons.
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    void ShowInfoList();

    // ---- what tests read ----
    int32_t nGetTab() const { return m_nTab; }
    int32_t nGetTabCount() const { return m_eSpecial >= 0 ? 4 : 3; }
    EPerson eGetChosen() const { return m_eChosen; }
    int32_t nGetCandidateCount() const { return m_nCandidate; }
    EPerson eGetCandidate(int32_t i) const { return i >= 0 && i < m_nCandidate ? m_aeCandidate[i] : kNoPerson; }
    CParamView2* pcGetPane(int32_t i) const { return i >= 0 && i < kPaneNum ? m_apcPane[i] : nullptr; }
    CQuorStrNarButton* pcGetTab(int32_t i) const { return i >= 0 && i < kTabMax ? m_apcTab[i] : nullptr; }
    CGroupButton* pcGetTabGroup() const { return m_pcTabGroup; }
    CImageListCtrl* pcGetImageList() const { return m_pcImageList; }
    // The pane's caption as made ("" for none).
    const char* strGetPaneLabel(int32_t i) const {
        return i >= 0 && i < kPaneNum && m_apszLabel[i] != nullptr ? m_apszLabel[i] : "";
    }
    // Whether the pane is shown: one with neither caption nor value is not.
    bool bIsPaneShown(int32_t i) const { return strGetPaneLabel(i)[0] != '\0'; }
    // The current worker's card (face frame, and with a worker his face and name plate).
    CImageSprite* pcGetWorkerCard() const { return m_pcWorkerCard; }
    // The pane's value text as last set ("" for none).
    const char* strGetPaneValue(int32_t i) const { return i >= 0 && i < kPaneNum ? m_aszValue[i] : ""; }

private:
    static constexpr uint32_t kValueBytes = 64;

    void CreateSprite();
    void CreateText();
    void CreatePersonImageList();
    void RenderBackGround();
    void DeleteText();
    void DeleteSprite();
    void DeleteImageList();
    void SetPaneValue(int32_t pane, const char* text);
    void SelectTab(int32_t tab);
    // The chosen officer from the image list's first selected row (-1 for none).
    EPerson eSelectedRow() const;
    void PointPadAtTab();
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    const CHouse* pcHouse() const;
    const CActionUnit* pcWorkUnit() const;

    SStrategyHaizokuSeizouCmdParam m_Record{};
    EHouse m_eHouse = static_cast<EHouse>(-1);
    EHeisou m_eSpecial = static_cast<EHeisou>(-1);
    int32_t m_nTab = 0;
    EPerson m_eWorker = kNoPerson;
    int32_t m_nWorkUnit = -1;
    EPerson m_aeCandidate[kCandidateMax] = {};
    int32_t m_nCandidate = 0;
    EPerson m_eChosen = kNoPerson;
    CSelData m_aRows[kCandidateMax];
    int32_t m_nBalloons = 0;
    int32_t m_nPartsLoaded = 0;  // CreateButton's part groups are loaded
    ovra::IMemoryAllocator* m_pListAllocator = nullptr;

    CParamView2* m_apcPane[kPaneNum] = {};
    char m_aszValue[kPaneNum][kValueBytes] = {};
    const char* m_apszLabel[kPaneNum] = {};
    CGroupButton* m_pcTabGroup = nullptr;
    CQuorStrNarButton* m_apcTab[kTabMax] = {};
    CImageListCtrl* m_pcImageList = nullptr;
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CImageSprite* m_pcWorkerCard = nullptr;
    CListCtrl m_ListCtrl;
    LayoutHelper::SLayout m_TabLayout{129, 69, 640, 36};
    LayoutHelper::SLayout m_ListLayout{220, 209, 776, 126};
    // The image list's columns: the design's related ability; its skills' markers.
    int32_t m_anColumnA[2] = {-1, -1};
    int32_t m_anColumnB[2] = {-1, -1};
};
