// The transport dialog: for the destination chosen, the player picks the carrying officer and whether
// he returns or stays, and sets what to carry of the eight goods (soldiers and the seven arms) within
// the officer's limits; the table shows what stays at the source, what is carried and what the
// destination holds. Leaving the district short of food, or a front-line city short of soldiers or
// officers, asks first.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CCity;
class CDistrict;
class CFontSprite;
class CGroupButton;
class CImageListCtrl;
class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CQuorStrNarButton;

class CYusouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    // The goods: 0 the soldiers, 1..7 the arms 0..6.
    static constexpr int32_t kGoodsNum = 8;
    static constexpr int32_t kPersonMax = 1300;
    static constexpr int32_t kRowNum = 22;
    static constexpr int32_t kNumberNum = 24;

    CYusouCmdDialog();
    ~CYusouCmdDialog() override;

    // The record (source and destination set); the source's officers who can take orders, sorted.
    void SetParam(const SStrategyYusouCmdParam& record);
    bool GetParam(SStrategyYusouCmdParam& record) const;
    // The allocator the information list opens with (null: the dialog's).
    void SetListAllocator(ovra::IMemoryAllocator* allocator) { m_pListAllocator = allocator; }

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    // UpdatePerson, then UpdateParam.
    void UpdateAll() override;
    // The officer of the last chosen row and his limits (soldiers, the first two arms 0 without one).
    void UpdatePerson();
    // The turns, the amounts cut to the limits, the food, the rows, the decide button (5001 no
    // officer, 5003 no destination, 10543 nothing to carry) and the stay choice (10286 for the
    // source district's governor bound for another district).
    void UpdateParam();
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // 10544 (food below the reserve), 10545 (a front-line city below 1,000 soldiers), 10546 (a
    // front-line city with fewer than two officers) ask first; "no" keeps the dialog.
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    // L2: the officer list's information list, or with the focus on the bulk button every amount 0.
    int32_t on_l2_up(EVENT_DATA* event) override;
    // R2: with an officer and the focus on the bulk button every amount the whole source, cut.
    int32_t on_r2_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    void ShowInfoList();
    // The bulk button's push: the goods dialog over the hidden transport dialog; decided, its amounts
    // come back (cut to the limits again).
    void EnterIkkatsuNyuuryokuButton();
    void MinimizeAllBusshi();
    void MaximizeAllBusshi();

    // ---- what tests read and drive ----
    int32_t nGetCandidateNum() const { return m_nPerson; }
    EPerson eGetCandidate(int32_t i) const { return i >= 0 && i < m_nPerson ? m_aePerson[i] : kNoPerson; }
    CSelData* pGetRows() { return m_aRows; }
    const CPerson* pcGetPerson() const { return m_pcPerson; }
    int32_t nGetCarry(int32_t g) const { return g >= 0 && g < kGoodsNum ? m_anCarry[g] : 0; }
    void SetCarry(int32_t g, int32_t amount) {
        if (g >= 0 && g < kGoodsNum) {
            m_anCarry[g] = amount;
        }
    }
    int32_t nGetLimit(int32_t g) const { return g >= 0 && g < kGoodsNum ? m_anLimit[g] : 0; }
    int32_t nGetFood() const { return m_nFood; }
    int32_t nGetTurn() const { return m_nTurn; }
    bool isReturning() const;
    CQuorStrNarButton* pcGetStayButton() const { return m_apcPolicy[1]; }
    CQuorStrNarButton* pcGetBulkButton() const { return m_pcBulk; }
    CImageListCtrl* pcGetPersonList() const { return m_pcPersonList; }

private:
    void CreateParam();
    void DeleteParam();
    void CreateSprite();
    void DeleteSprite();
    void CreateImageList();
    void RenderBackGround();
    void SetRow(int32_t row, const char* text);
    bool isBulkFocused() const;
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    static constexpr uint32_t kValueBytes = 48;

    SStrategyYusouCmdParam m_Record;
    CCity* m_pcSource = nullptr;
    CCity* m_pcTarget = nullptr;
    CDistrict* m_pcDistrict = nullptr;
    CPerson* m_pcPerson = nullptr;
    int32_t m_nTurn = 0;
    int32_t m_nFood = 0;
    int32_t m_anSource[kGoodsNum] = {};
    int32_t m_anTarget[kGoodsNum] = {};
    int32_t m_anCarry[kGoodsNum] = {};
    int32_t m_anLimit[kGoodsNum] = {};
    EPerson m_aePerson[kPersonMax] = {};
    int32_t m_nPerson = 0;
    CSelData m_aRows[kPersonMax];
    CParamView2* m_apcRow[kRowNum] = {};
    char m_aszValue[kRowNum][kValueBytes] = {};
    CFontSprite* m_apcNumber[kNumberNum] = {};
    CGroupButton* m_pcPolicyGroup = nullptr;
    CQuorStrNarButton* m_apcPolicy[2] = {};
    CQuorStrNarButton* m_pcBulk = nullptr;
    CKeyGuideHelper* m_apcGuide[3] = {};
    CImageListCtrl* m_pcPersonList = nullptr;
    CListCtrl m_PersonListCtrl;
    int32_t m_nBalloons = 0;
    int32_t m_nGroupLoaded = 0;
    ovra::IMemoryAllocator* m_pListAllocator = nullptr;
    LayoutHelper::SLayout m_PersonLayout{24, 140, 976, 136};
    LayoutHelper::SLayout m_PolicyLayout{124, 61, 210, 36};
    LayoutHelper::SLayout m_BulkLayout{123, 282, 110, 36};
};
