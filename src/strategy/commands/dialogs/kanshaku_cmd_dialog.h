// The rank dialog: the player reshapes the ranks of his force with six buttons (automatic promotion,
// automatic new appointment, individual appointment, dismissal, dismiss all, reset) over a table of
// every officer whose rank he changed. The new ranks are previewed in the officers' records while the
// dialog is open; every way out restores the opening ranks, and a decision hands the changes over.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "ui/dialogs/scroll_view.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CDistrict;
class CForce;
class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CQuorStrNarButton;
class CRank;
class CRenderKanshaku;

// One row of the table: an officer whose previewed rank differs from his opening rank, with what he
// was before the change (a null officer marks an empty row).
struct SKanshakuRenderData {
    CPerson* pPerson = nullptr;
    const CRank* pSavedRank = nullptr;  // opening rank, null: none
    int32_t nHeiryoku = 0;              // troop strength before
    int32_t nChuuseiAfter = 0;          // loyalty after the change
    int32_t nTousotsu = 0;
    int32_t nBuryoku = 0;
    int32_t nChiryoku = 0;
    int32_t nSeiji = 0;
};

class CKanshakuCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kRankNum = CStrategyKanshakuCmdCtrl::kRankNum;
    static constexpr int32_t kListMax = CStrategyKanshakuCmdCtrl::kListMax;
    static constexpr int32_t kButtonNum = 6;
    static constexpr int32_t kViewNum = 12;
    // The save points: when the dialog was set up, when the individual appointment started.
    enum E_SAVEINDEX : int32_t { SAVE_OPENING = 0, SAVE_APPOINTMENT = 1, SAVE_NUM = 2 };
    // The buttons, left to right.
    enum E_BUTTON : int32_t {
        BUTTON_AUTO_PROMOTION = 0,
        BUTTON_AUTO_APPOINTMENT = 1,
        BUTTON_APPOINTMENT = 2,
        BUTTON_DISMISSAL = 3,
        BUTTON_DISMISS_ALL = 4,
        BUTTON_RESET = 5,
    };

    CKanshakuCmdDialog();
    ~CKanshakuCmdDialog() override;
    CKanshakuCmdDialog(const CKanshakuCmdDialog&) = delete;
    CKanshakuCmdDialog& operator=(const CKanshakuCmdDialog&) = delete;

    // The district and its force, the four rank tables, the conferral candidates and the holders; the
    // opening ranks saved.
    void SetDistrict(EDistrict district);
    bool GetParam(SStrategyKanshakuCmdParam& param) const;
    void SetParam(const SStrategyKanshakuCmdParam& param) { m_Param = param; }
    // Runs the dialog; whatever ends the wait (decide, cancel, the program's end), the officers leave
    // it with their opening ranks.
    int32_t DoModal(CView* parent) override;

    // Changes one officer's previewed rank (null: withdraws it) with all the bookkeeping: holders,
    // rank tables, the officer's row, the rank field, the rows' order and, with the redraw flag, the
    // table.
    void SetNewRank(CPerson* person, const CRank* rank);
    void SaveRank(E_SAVEINDEX index);
    void LoadRank(E_SAVEINDEX index);

    // The buttons' actions.
    void AutoPromotion();
    void AutoAppointment();
    void Appointment();
    void Dismissal();
    void DismissAll();
    void Reset();

    void UpdateData();
    void CheckAutoPromoPushable();
    void UpdateButton();
    void UpdateKeyGuide();
    void UpdateAll() override;

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;

    // ---- what tests and the renderer read ----
    int32_t nGetRowCount() const { return m_nRowCount; }
    const SKanshakuRenderData& rGetRow(int32_t i) const { return m_aRow[i]; }
    int32_t nGetPromotionCount() const { return m_nPromotion; }
    int32_t nGetDemotionCount() const { return m_nDemotion; }
    int32_t nGetHolderCount() const { return m_nHolderCount; }
    int32_t nGetCandidateCount() const { return m_nCandidateCount; }
    int32_t nGetFreeRankCount() const { return m_nFreeCount; }
    bool isAutoPromoPushable() const { return m_nAutoPromo != 0; }
    // The refusal of button i (and of the decide button at kButtonNum) as last set; 0: enabled.
    uint32_t uiGetRefusal(int32_t i) const { return i >= 0 && i <= kButtonNum ? m_auiRefusal[i] : 0; }
    const char* strGetKeyGuide() const { return m_szKeyGuide; }
    CScrollView* pcGetTable() const { return m_pcTable; }
    CQuorStrNarButton* pcGetButton(int32_t i) const { return i >= 0 && i < kButtonNum ? m_apcButton[i] : nullptr; }
    // The parameter views: 0 the caption plate, 1 and 2 the counts, 3 to 11 the column headings.
    const CParamView2* pcGetView(int32_t i) const { return i >= 0 && i < kViewNum ? m_apcView[i] : nullptr; }
    const CKeyGuideHelper* pcGetKeyGuide() const { return m_pcKeyGuide; }

private:
    void CalcTables();
    int32_t nGetJuyoKouhoPersonIndex(const CPerson* person) const;
    int32_t nGetRenderData(const CPerson* person) const;
    int32_t nGetEmptyRenderData() const;
    bool bRemoveRenderData(int32_t row);
    bool bSortRenderData();
    void AddRemoveBoshuKouhoPerson(const CPerson* person, int32_t add);
    void AddRemoveKouhoRank(ERank rank, int32_t taken);
    // The holder chosen for rank r by the automatic promotion among list[0..count) (-1: none).
    int32_t nAutoPromoChoice(const CRank& rank, const EPerson* list, int32_t count) const;
    // Runs the automatic promotion's choice; with apply, gives the ranks. True when some rank would
    // go to an officer whose rank is another one.
    bool bAutoPromotion(bool apply);
    void ResetTable();
    void RedrawTable();
    void CreateParam();
    void CreateSprite();
    void DeleteSprite();
    void DeleteParam();
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    EDistrict m_eDistrict = static_cast<EDistrict>(-1);
    CDistrict* m_pDistrict = nullptr;
    CForce* m_pForce = nullptr;
    int32_t m_anFreeRank[kRankNum] = {};
    int32_t m_nFreeCount = 0;
    int32_t m_anReassignRank[kRankNum] = {};
    int32_t m_nReassignCount = 0;
    int32_t m_anHeldRank[kRankNum] = {};
    int32_t m_nHeldCount = 0;
    int32_t m_anPrisonerRank[kRankNum] = {};
    EPerson m_aeCandidate[kListMax] = {};
    int32_t m_nCandidateCount = 0;
    EPerson m_aeHolder[kListMax] = {};
    int32_t m_nHolderCount = 0;
    ERank m_aeSaved[SAVE_NUM][kListMax] = {};
    int32_t m_nSaved = 0;
    SKanshakuRenderData m_aRow[kListMax];
    int32_t m_nRowCount = 0;
    SScrollSpriteRenderBaseData m_aRowSprite[kListMax];
    SScrollViewData m_ScrollData;
    CScrollView* m_pcTable = nullptr;
    CRenderKanshaku* m_pcRender = nullptr;
    CQuorStrNarButton* m_apcButton[kButtonNum] = {};
    CParamView2* m_apcView[kViewNum] = {};
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CView* m_pcLastButton = nullptr;
    int32_t m_nRedraw = 1;
    int32_t m_nAutoPromo = 0;
    int32_t m_nPromotion = 0;
    int32_t m_nDemotion = 0;
    int32_t m_nPartsLoaded = 0;
    uint32_t m_auiRefusal[kButtonNum + 1] = {};
    char m_szKeyGuide[64] = {};
    SStrategyKanshakuCmdParam m_Param{};
};
