// The battle set-up editor: a developer's tool that composes a battle by hand (the two sides' main
// and reinforcement armies with their units, the battlefield, the player's armies, the difficulty,
// the foreign-tribe flag and the operation mode), fills it at random by the dice key, and on decide
// hands it over into the game's first four armies and fights it. No menu of the game reaches it.
#pragma once

#include <cstdint>

#include "edit/mode/edit_battle_setup.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/widgets/layout_helper.h"

class CKeyGuideHelper;
class CParamView2;
class CQuorStrButton;

// The stage slider: one row more that names the stage at the slider's value.
class CStageSelectDialog : public CSliderDialog {
public:
    CStageSelectDialog() = default;
    ~CStageSelectDialog() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void UpdateAll() override;
    void CreateParam() override;
    void DeleteParam() override;
    const char* pszGetStageName() const { return m_pszName; }

private:
    CParamView2* m_pcStage = nullptr;
    const char* m_pszName = "";
};

class CEditBattleDialog : public CQuorDialog {
public:
    // Button numbers (cmdctrl_util::GetButtonEventID(base, n)).
    static constexpr int32_t kButtonNum = 88;
    static constexpr int32_t kArmyButtonBase = 5;
    static constexpr int32_t kUnitButtonBase = 17;
    static constexpr int32_t kUnitsPerSide = 10;
    static constexpr int32_t kButtonStage = 77;
    static constexpr int32_t kButtonUserArmy = 78;
    static constexpr int32_t kButtonLevel = 79;
    static constexpr int32_t kButtonForeignTribe = 82;
    static constexpr int32_t kButtonCityTech = 83;
    static constexpr int32_t kButtonStrategist = 84;
    static constexpr int32_t kButtonOpeMode = 87;
    static constexpr int32_t kRowNum = 5;
    enum EList : int32_t { LIST_FORCE = 0, LIST_HISAKU = 1, LIST_PERSON = 2, LIST_HEIKA = 3, LIST_NUM = 4 };
    // Pad flags.
    static constexpr uint32_t kPadR = 2048;

    static int32_t nArmyButton(int32_t army, int32_t k) { return kArmyButtonBase + army * 3 + k; }
    // Unit u (0..9) of side: units 0..5 the main army's slots, 6..9 the reinforcement's slots 0..3.
    static int32_t nUnitButton(int32_t side, int32_t unit, int32_t k) { return kUnitButtonBase + side * 30 + unit * 3 + k; }

    CEditBattleDialog() = default;
    ~CEditBattleDialog() override;

    void SetVisible(int32_t visible) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    // Refused with a narration (sound 5) when the set-up could start no battle.
    void EnterDecideButton() override;

    void DefaultDataSet() { edit_battle::DefaultDataSet(m_Setup); }
    void UpdateGunzei();
    void UpdateUnit();
    void UpdateOther();
    void ClearGunzei(int32_t army) { edit_battle::ClearGunzei(m_Setup, army); }
    void ClearUnit(int32_t army, int32_t slot) { edit_battle::ClearUnit(m_Setup, army, slot); }
    int32_t CallSliderDialog(int32_t value, int32_t min, int32_t max);
    int32_t CallStageSelectDialog(int32_t value, int32_t min, int32_t max);
    int32_t CallHeikaSelectList(int32_t type);
    void RandomDataSet() { edit_battle::RandomDataSet(m_Setup, s_pfnNow); }

    // The button n pushed with the pad's flags held, as EventHandle runs it.
    void PushButton(int32_t n, uint32_t held);
    // The dice key with the pad's flags held.
    void DiceKey(uint32_t held);

    SEditBattleParam& rGetSetup() { return m_Setup; }
    int32_t nGetUserCounter() const { return m_nUserCounter; }
    uint32_t uiGetButtonId(int32_t n) const;
    const char* pszGetButtonText(int32_t n) const { return n >= 0 && n < kButtonNum ? m_aszText[n] : ""; }
    const char* pszGetNarration() const { return m_pszNarration; }

    // The time the dice read (milliseconds); tests give a fixed one. Null: the system's clock.
    static void SetNow(edit_battle::PFN_NOW now);

private:
    void SetText(int32_t n, const char* text);
    void MakeButton(int32_t n, const CREGION& region, const char* text);
    // A list of rows of kind in the dialog's own list for it; the chosen row's record, null on cancel.
    const void* pcRunList(EList list, EDataKind kind, CSelData* rows, uint32_t count, LIST_TAB_PARAM* tabs);
    EForce eChooseForce();
    EHisaku eChooseHisaku();
    EPerson eChoosePerson(LIST_TAB_PARAM* tabs);
    // Which army and slot a unit button names; false for another button.
    static bool bUnitOf(int32_t n, int32_t* army, int32_t* slot, int32_t* k);

    static edit_battle::PFN_NOW s_pfnNow;

    SEditBattleParam m_Setup;
    int32_t m_nUserCounter = 0;
    CQuorStrButton* m_apcButton[kButtonNum] = {};
    char m_aszText[kButtonNum][40] = {};
    LayoutHelper::SLayout m_aFocus[kButtonNum] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CKeyGuideHelper* m_pcGuide = nullptr;
    CListCtrl m_aList[LIST_NUM];
    const char* m_pszNarration = "";

    friend class CEditBattleCtrl;
};

class CEditBattleCtrl {
public:
    CEditBattleCtrl() = default;
    // Runs the editor over the set-up kept from the last run; on decide the set-up is kept and handed
    // over (PostProcess) and the answer is true.
    bool DoEditBattle(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* unused);
    edit_battle::EHandOver PostProcess();

    SEditBattleParam& rGetSetup() { return m_Setup; }
    // The battle fought as a map war (tests); 0, the editor's own, shows it.
    void SetMapWar(int32_t mapWar) { m_nMapWar = mapWar; }

private:
    SQuorDialogParam m_DialogParam;
    SEditBattleParam m_Setup;
    int32_t m_nMapWar = 0;
};
