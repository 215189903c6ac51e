// The secret-plan selection dialog: up to three plans of a force (or a given list) as large picture
// buttons; the player picks one of them.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/layout_helper.h"

class CDistrict;
class CForce;
class CGroupButton;
class CHisaku;
class CQuorNarButton;
class CQuorSurface;
class CView;

namespace ovra {
class IMemoryAllocator;
}

class CHisakuCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    // What the dialog is opened for.
    enum EHISAKU_DLG_TYPE : int32_t {
        HISAKU_DLG_ACTIVATE = 0,  // a push decides at once; battle plans refused
        HISAKU_DLG_COUNCIL = 1,   // select, then decide
        HISAKU_DLG_GAIKOU = 2,    // as the council, without the focus lists, 32 pixels lower
        HISAKU_DLG_HAIKI = 3,     // give up a plan: decide only with a plan selected
    };
    static constexpr int32_t kSlotNum = 3;
    static constexpr int32_t kStateNum = 6;
    static constexpr int32_t kPlanNum = 60;
    static constexpr int32_t kPictureWidth = 246;
    static constexpr int32_t kPictureHeight = 330;
    // Messages: a battle plan refused outside battle, the warning before plans 1, 2, 6 and 8, the
    // decide refusal of the give-up dialog and its two opening narrations.
    static constexpr int32_t kMsgBattlePlan = 10517;
    static constexpr int32_t kMsgWarning = 10518;
    static constexpr int32_t kMsgNoChoice = 10310;
    static constexpr int32_t kMsgGiveUpFor = 10312;
    static constexpr int32_t kMsgGiveUp = 10313;

    // The dialog over area (its size; the standard frame centres it) made from allocator (null: the
    // system's allocator); decide and cancel buttons.
    CHisakuCmdDialog(const CREGION& area, ovra::IMemoryAllocator* allocator);
    ~CHisakuCmdDialog() override;
    CHisakuCmdDialog(const CHisakuCmdDialog&) = delete;
    CHisakuCmdDialog& operator=(const CHisakuCmdDialog&) = delete;

    void SetDlgType(int32_t type) { m_eType = static_cast<EHISAKU_DLG_TYPE>(type); }
    // The force's three slots in order; a slot is offered when its plan exists and, with battleOnly
    // set, is a battle plan, and, with noBattle set, is not. A null force changes nothing.
    void SetForce(const CForce* force, int32_t battleOnly, int32_t noBattle);
    // Three given plans; a value outside 0..59 other than -1 becomes -1, in plans too. No force.
    void SetHisakuList(EHisaku* plans);
    void SetDistrict(CDistrict* district) { m_pcDistrict = district; }
    // The plan whose button starts selected (-1: none).
    void SetDefaultHisaku(EHisaku plan) { m_eDefault = plan; }
    // The give-up dialog's opening narration: skipped with noNarration set; names gaining when given.
    void SetHaikiNarration(int32_t noNarration, const CHisaku* gaining) {
        m_nNoNarration = noNarration;
        m_pcGaining = gaining;
    }

    // Runs the dialog over parent; 1 when decided. A run without a player (the headless reader with no
    // player's input script) or a dialog without an allocator closes at once without a choice.
    int32_t DoModal(CView* parent) override;
    // The five result words; true.
    bool GetParam(SStrategyHisakuCmdParam& param) const;
    // The chosen plan into plan; false (plan left as it is) when none was chosen.
    bool GetParam(EHisaku& plan) const;

    void SetVisible(int32_t visible) override { CQuorDialog::SetVisible(visible); }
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

    EHISAKU_DLG_TYPE eGetDlgType() const { return m_eType; }
    EHisaku eGetOffered(int32_t slot) const {
        return slot >= 0 && slot < kSlotNum ? m_aeHisaku[slot] : static_cast<EHisaku>(-1);
    }
    const CForce* pcGetForce() const { return m_pcForce; }
    CQuorNarButton* pcGetPlanButton(int32_t slot) const {
        return slot >= 0 && slot < kSlotNum ? m_apcButton[slot] : nullptr;
    }
    CGroupButton* pcGetGroup() const { return m_pcGroup; }
    int32_t nGetPictured() const { return m_nPictured; }
    // The selected button's plan, -1 without a selection.
    EHisaku eGetSelected() const;

protected:
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    // The slot of a plan button's event id, -1 for any other id.
    int32_t nSlotOfId(uint32_t id) const;
    // The state pictures of every offered plan (only while there is a player's force).
    void CreateSurface();
    void FreeSurface();
    void DrawBackground();
    // The default plan's button selected, when it is offered.
    void SelectDefault();
    void LinkPad();
    int32_t nPlanY() const;

    CQuorNarButton* m_apcButton[kSlotNum] = {};
    CQuorSurface* m_apcPicture[kSlotNum][kStateNum] = {};
    CGroupButton* m_pcGroup = nullptr;
    SStrategyHisakuCmdParam m_Result{static_cast<EHisaku>(-1), static_cast<EForce>(-1), static_cast<EForce>(-1),
                                     static_cast<EPerson>(-1), 0};
    const CForce* m_pcForce = nullptr;
    CDistrict* m_pcDistrict = nullptr;
    int32_t m_nPictured = 0;
    EHisaku m_aeHisaku[kSlotNum] = {static_cast<EHisaku>(-1), static_cast<EHisaku>(-1), static_cast<EHisaku>(-1)};
    EHISAKU_DLG_TYPE m_eType = HISAKU_DLG_ACTIVATE;
    int32_t m_nNoNarration = 0;
    const CHisaku* m_pcGaining = nullptr;
    int32_t m_nNarrated = 0;
    EHisaku m_eDefault = static_cast<EHisaku>(-1);
    int32_t m_nFocused = -1;
    int32_t m_nFocusListBuilt = 0;
    LayoutHelper::SLayout m_aPlanLayout[kSlotNum] = {};
    LayoutHelper::SLayout m_DecideLayout{};
};
