// The campaign's formation dialog: the six unit slots of the player's army for a stage (fixed slots
// locked, open slots taking companions one at a time, several at once or automatically), each slot's
// soldiers and troop arm, the stage's usable secret plans, the enemy strategist and the three
// missions; deciding with empty slots asks first.
#pragma once

#include <cstdint>

#include "modes/campaign/campaign_hensei_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"

class CCampaignMissionInfo;
class CFontSprite;
class CImageSprite;
class CParamView2;
class CQuorNarButton;

class CCampaignHenseiCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kSlotNum = SStrategyCampaignHenseiCmdParam::kSlotNum;
    static constexpr int32_t kPersonNum = 1300;
    static constexpr int32_t kHisakuNum = 4;
    static constexpr int32_t kMissionNum = 3;
    static constexpr uint32_t kButtonIdFirst = 0x100;
    static constexpr uint32_t kMsgEmptySlots = 30048;
    static constexpr uint32_t kMsgFixedSlot = 30047;
    static constexpr int32_t kSeMove = 1;
    static constexpr int32_t kSeRefused = 5;

    CCampaignHenseiCmdDialog() = default;
    ~CCampaignHenseiCmdDialog() override;

    void SetParam(const SStrategyCampaignHenseiCmdParam& param) { m_Param = param; }
    bool GetParam(SStrategyCampaignHenseiCmdParam& param) const
    {
        param = m_Param;
        return true;
    }
    void SetStage(ECampaignStage stage) { m_eStage = stage; }

    // The pad's L1 (battlefield preview), R1 (several officers), L+R (automatic), R3 (clear the slot
    // under the cursor), Start (the balloon); L2 does nothing.
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    // The slots from the stage configuration and the record: fixed slots the configured officers'.
    void InitButaiData();
    // The officers of bonds the campaign does not yet meet are locked (the last bond naming one decides).
    void InitUnSelectableData();
    // The slot's officer chosen from a list of the companions in no slot.
    void EnterPersonButton(int32_t slot);
    // Open slots filled from several companions chosen at once / automatically.
    void ChooseSeveral();
    void FillAutomatically();
    // The open slot emptied; a refused change sounds unless quiet.
    void EnterPersonCancelButton(int32_t slot, int32_t quiet);
    bool IsChoicePerson(EPerson person, int32_t* slot) const;
    bool IsLockedPerson(EPerson person) const;
    int32_t nGetFreeButaiNum() const;
    int32_t nGetUnLockedButaiNum() const;
    // The stage's usable secret plans in their order of showing (fourth, first, second, third), those
    // that do not exist passed over; -1 after the last.
    void GetHisakuOrder(int32_t* out) const;

    // ---- what tests read ----
    EPerson eGetSlotPerson(int32_t slot) const { return bSlot(slot) ? m_aeSlotPerson[slot] : kNoSlotPerson; }
    EHeika eGetSlotHeika(int32_t slot) const { return bSlot(slot) ? m_aeSlotHeika[slot] : static_cast<EHeika>(-1); }
    int32_t nGetSlotSoldiers(int32_t slot) const { return bSlot(slot) ? m_anSlotSoldiers[slot] : 0; }
    bool IsFixedSlot(int32_t slot) const { return bSlot(slot) && m_abFixed[slot] != 0; }
    CQuorNarButton* pcGetPersonButton(int32_t slot) const { return bSlot(slot) ? m_apcButton[slot] : nullptr; }
    const CImageSprite* pcGetLock(int32_t slot) const { return bSlot(slot) ? m_apcLock[slot] : nullptr; }
    const CFontSprite* pcGetName(int32_t slot) const { return bSlot(slot) ? m_apcName[slot] : nullptr; }
    const CFontSprite* pcGetText(int32_t n) const { return n >= 0 && n < kTextNum ? m_apcText[n] : nullptr; }
    // The enemy strategist's name, the last text.
    const CFontSprite* pcGetStrategistName() const { return m_apcText[kTextNum - 1]; }
    // The captioned rows: "武将", "兵力", "兵科", "使用可能秘策", "敵軍師".
    const CParamView2* pcGetRow(int32_t n) const { return n >= 0 && n < kRowNum ? m_apcRow[n] : nullptr; }

private:
    static constexpr int32_t kTextNum = kSlotNum * 2 + kHisakuNum + 1;
    static constexpr EPerson kNoSlotPerson = static_cast<EPerson>(-1);
    static bool bSlot(int32_t slot) { return slot >= 0 && slot < kSlotNum; }
    void PutPerson(int32_t slot, EPerson person);
    void UpdatePersonButton(int32_t slot);
    // The officer balloon beside the focused slot's button while show is set and the slot holds an
    // officer; hidden otherwise.
    void UpdateBalloonInfo(bool show);
    void CreateText();
    void DeleteText();
    int32_t nSlotUnderCursor() const;
    // The officer list over rows; the list's answer.
    int32_t nOpenPersonList(CSelData* rows, int32_t count, int32_t minimum, int32_t maximum, ELBMode mode);

    SStrategyCampaignHenseiCmdParam m_Param;
    ECampaignStage m_eStage = static_cast<ECampaignStage>(0);
    CQuorNarButton* m_apcButton[kSlotNum] = {};
    CImageSprite* m_apcFace[kSlotNum] = {};
    CImageSprite* m_apcLock[kSlotNum] = {};
    // The name plate and the officer's name under each face.
    CImageSprite* m_apcPlate[kSlotNum] = {};
    CFontSprite* m_apcName[kSlotNum] = {};
    // The lines over and under the rows of soldiers and troop arms.
    static constexpr int32_t kLineNum = 2;
    CImageSprite* m_apcLine[kLineNum] = {};
    CFontSprite* m_apcText[kTextNum] = {};
    static constexpr int32_t kRowNum = 5;
    CParamView2* m_apcRow[kRowNum] = {};
    CCampaignMissionInfo* m_apcMission[kMissionNum] = {};
    int32_t m_bBalloon = 0;
    EPerson m_aeSlotPerson[kSlotNum] = {};
    int32_t m_anSlotSoldiers[kSlotNum] = {};
    int32_t m_abFixed[kSlotNum] = {};
    EHeika m_aeSlotHeika[kSlotNum] = {};
    int32_t m_abLocked[kPersonNum] = {};
    CListCtrl m_ListCtrl;
    bool m_bOpened = false;
};
