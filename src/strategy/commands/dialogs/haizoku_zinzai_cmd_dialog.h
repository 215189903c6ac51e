// The talent dialog: the player chooses the officer for a talent facility from an image list of the
// city's candidates and his policy with three buttons (free recruitment, recruitment of a named
// officer chosen from a list, search); two panes show the officer and the policy with its prospect.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CActionUnit;
class CImageListCtrl;
class CImageSprite;
class CMarkerView;
class CKeyGuideHelper;
class CParamView2;
class CQuorMarkerNarButton;
class CQuorStrNarButton;

class CHaizokuZinzaiCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr uint32_t kCandidateMax = 1300;
    static constexpr int32_t kPolicyNum = 3;
    // Control ids after the dialog's id: the three policy buttons, then the list button.
    static constexpr uint32_t kPolicyIdOffset = 1;
    static constexpr uint32_t kListIdOffset = 4;

    CHaizokuZinzaiCmdDialog();
    ~CHaizokuZinzaiCmdDialog() override;

    // The facility, its worker and his unit, and the candidates (officers of the city who can take an
    // order), sorted for the facility's design.
    void SetHouse(EHouse house);
    bool GetParam(SStrategyHaizokuZinzaiCmdParam& record) const;
    void SetParam(const SStrategyHaizokuZinzaiCmdParam& record) { m_Record = record; }

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override { UpdateAll(0); }
    // Selects exactly the chosen officer's row, then the panes, the markers and the buttons; refresh
    // redraws the image list's buttons too.
    virtual void UpdateAll(int32_t refresh);
    void UpdateButton();
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // The questions of work broken off (GetCancelKahiMsg) and of a target without an officer (10500);
    // a "no" keeps the dialog open.
    void EnterDecideButton() override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    void ShowInfoList();

    // The likelihood text of a chance (11: no officer chosen).
    static const char* strLikelihood(int32_t chance, bool chosen);

    // ---- what tests read ----
    int32_t nGetPolicy() const { return m_Record.nPolicy; }
    const SStrategyHaizokuZinzaiCmdParam& rGetRecord() const { return m_Record; }
    int32_t nGetCandidateCount() const { return m_nCandidate; }
    EPerson eGetCandidate(int32_t i) const { return i >= 0 && i < m_nCandidate ? m_aeCandidate[i] : kNoPerson; }
    // The officer of the first selected row of the image list (-1 for none).
    EPerson eGetSelectedRow() const { return eSelectedRow(); }
    CQuorMarkerNarButton* pcGetPolicyButton(int32_t i) const {
        return i >= 0 && i < kPolicyNum ? m_apcPolicy[i] : nullptr;
    }
    // The decide button's refusal as last set (0: enabled).
    uint32_t uiGetDecideRefusal() const { return m_uiDecideRefusal; }
    // The policy pane's detail field: "詳細" and what the policy does (with a target, his likelihood).
    const char* strGetPolicyText() const { return m_szPolicy; }
    // The current worker's card (its empty frame without a worker) and the markers of skills 5 and 6.
    CImageSprite* pcGetWorkerCard() const { return m_pcWorkerCard; }
    CQuorStrNarButton* pcGetListButton() const { return m_pcList; }
    CImageListCtrl* pcGetImageList() const { return m_pcImageList; }
    // The two panes: 0 the assigned officer, 1 the policy and its detail.
    CParamView2* pcGetPane(int32_t i) const { return i >= 0 && i < 2 ? m_apcPane[i] : nullptr; }
    CMarkerView* pcGetSkillMarker(int32_t i) const { return i >= 0 && i < kMarkerNum ? m_apcMarker[i] : nullptr; }

private:
    static constexpr uint32_t kTextBytes = 256;
    static constexpr int32_t kMarkerNum = 2;

    // The current worker's card: his face with the icon of the facility he works at, his name and, when
    // he works at a facility, its related ability and his value of it.
    void CreateSprite();
    // The markers of skills 5 and 6 over the card, their plates following the chosen officer.
    void CreateMarker();
    void UpdateMarker();
    // The switch base of the policy buttons, the divider, the caption and the skills' note.
    void RenderBackGround();
    void DeleteSprite();
    void CreateParam();
    void CreatePersonImageList();
    void DeleteParam();
    void DeleteImageList();
    // Policy 1's target from the recruitment list; true when one was chosen.
    bool bChooseTarget();
    // Sets the officer columns' recruiter and facility design to this dialog's.
    void SetRecruitContext() const;
    int32_t nTargetCount(const CPerson* officer) const;
    const CPerson* pcChosen() const { return m_Record.pPerson; }
    EPerson eSelectedRow() const;
    const CActionUnit* pcWorkUnit() const;
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    SStrategyHaizokuZinzaiCmdParam m_Record{};
    EHouse m_eHouse = static_cast<EHouse>(-1);
    EPerson m_eWorker = kNoPerson;
    int32_t m_nWorkUnit = -1;
    EPerson m_aeCandidate[kCandidateMax] = {};
    int32_t m_nCandidate = 0;
    CSelData m_aRows[kCandidateMax];
    int32_t m_nBalloons = 0;
    int32_t m_nPartsLoaded = 0;
    uint32_t m_uiDecideRefusal = 0;
    char m_szPolicy[kTextBytes] = {};

    CQuorMarkerNarButton* m_apcPolicy[kPolicyNum] = {};
    CQuorStrNarButton* m_pcList = nullptr;
    CParamView2* m_apcPane[2] = {};
    CImageListCtrl* m_pcImageList = nullptr;
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CImageSprite* m_pcWorkerCard = nullptr;
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    CListCtrl m_ListCtrl;
    LayoutHelper::SLayout m_ListLayout{220, 71, 780, 158};
    LayoutHelper::SLayout m_PolicyLayout{49, 315, 180, 36};
};
