// The stipend dialog: the officers of the player's corps whose stipend can still rise in an officer
// image list, the corps' monthly gold before and after the raises, and the standing automatic-raise
// setting of the game block with its two options.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

class CDistrict;
class CGroupButton;
class CImageListCtrl;
class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CQuorStrNarButton;

class CKazouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kPersonMax = SStrategyKazouCmdParam::kPersonMax;
    static constexpr int32_t kDistrictMax = 4;
    // The two options of the automatic raise: allowed, not allowed.
    static constexpr int32_t kOptionAllow = 0;
    static constexpr int32_t kOptionRefuse = 1;
    static constexpr int32_t kRowNum = 5;

    CKazouCmdDialog() = default;
    ~CKazouCmdDialog() override;
    CKazouCmdDialog(const CKazouCmdDialog&) = delete;
    CKazouCmdDialog& operator=(const CKazouCmdDialog&) = delete;

    // The district the dialog is opened for, the corps the player's force manages and as candidates
    // every officer of them whose stipend can still rise (CStrategyKazouCmdCtrl::nGatherKazouPerson).
    void SetDistrict(CDistrict* district);
    // The same district and corps with the candidates given (at most 1,300; numbers that name no
    // officer are kept and end the rows there), as a reopening keeps those of its first opening.
    void SetCandidates(const EPerson* candidates, int32_t count, CDistrict* district);
    // The turn's stipend prompt: the given officers as candidates (entry i is candidate i; a null entry
    // leaves its place unset) for district; the officer list then uses the prompt's columns.
    void SetMember(const CPerson** officers, int32_t count, CDistrict* district);
    // The decided record (all of it); true.
    bool GetParam(SStrategyKazouCmdParam& out) const;
    void SetParam(const SStrategyKazouCmdParam& param) { m_Param = param; }
    // 0: the first focus goes to the selected option (then 1), 1: to the officer list.
    void SetFirstFocus(int32_t flag) { m_nFirstFocus = flag; }

    // The rows of the candidates, sorted (underpaid first, then loyalty ascending, then number), each
    // selectable while his stipend is below 5,000, none selected. Open builds them.
    void BuildRows();
    // Row i selected or not (as the image list would), then UpdateAll.
    void SelectRow(int32_t i, bool selected);
    // The option pushed (as the group would): "許可" also selects every underpaid officer.
    void PushOption(int32_t option);
    void ShowInfoList();
    // Every selectable row selected, or none when all of them already were.
    void SwitchAllSelect();
    void UpdateHouroku();
    void UpdateParam();
    void UpdateButton();
    void UpdateTable();

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    void UpdateAll() override;
    void CreateButton() override;
    void DeleteButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override { CQuorDialog::EnterCancelButton(); }
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;

    // ---- what tests read ----
    const EPerson* pcGetCandidates(int32_t& count) const {
        count = m_nCandidate;
        return m_aeCandidate;
    }
    int32_t nGetRowCount() const { return m_nRows; }
    const CSelData& rGetRow(int32_t i) const { return m_aRows[i]; }
    int32_t nGetSelected() const { return m_nSelected; }
    int32_t nGetDistrictCount() const { return m_nDistrict; }
    // The sum of the raises of the selected officers of corps k.
    int32_t nGetRaise(int32_t k) const { return k >= 0 && k < kDistrictMax ? m_anRaise[k] : 0; }
    int32_t nGetOption() const { return m_nOption; }
    // The message of the disabled decide button; 0 while it can be pushed.
    uint32_t uiGetDecideRefusal() const { return m_uiRefusal; }
    const char* strGetKeyGuide() const { return m_pszKeyGuide; }
    // Each corps' line of the table: name, balance now, balance after the raises.
    struct STableLine {
        const CDistrict* pDistrict;
        int32_t nBalance;
        int32_t nAfter;
    };
    STableLine GetTableLine(int32_t k) const;

private:
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    void SetCorps(CDistrict* district);
    void CreateParam();
    void CreateImageList();
    void CreateSprite();
    // The dividers over and under the options, the table and the list, into the frame's background.
    void RenderBackGround();
    void DeleteParts();
    void LinkPads();
    bool isSettingOn() const;
    bool bSpeakDecision(int32_t count);
    // act on each part that was made: the rows, the setting text, the switch base, the table and the key
    // guide (the officers' list is the dialog view's child).
    template <class F>
    void ForEachPart(F&& act);

    CDistrict* m_pDistrict = nullptr;
    CDistrict* m_apDistrict[kDistrictMax] = {};
    int32_t m_nDistrict = 0;
    EPerson m_aeCandidate[kPersonMax] = {};
    int32_t m_nCandidate = 0;
    CSelData m_aRows[kPersonMax];
    int32_t m_nRows = 0;
    SStrategyKazouCmdParam m_Param{{}, 0, -1};
    int32_t m_nSelected = 0;
    int32_t m_anRaise[kDistrictMax] = {};
    int32_t m_nOption = kOptionRefuse;
    uint32_t m_uiRefusal = 0;
    int32_t m_nFirstFocus = 0;
    int32_t m_nPrompt = 0;
    int32_t m_nBalloons = 0;
    int32_t m_nPartsLoaded = 0;
    const char* m_pszKeyGuide = "";
    char m_aszRow[2][16] = {};
    CGroupButton* m_pcGroup = nullptr;
    CQuorStrNarButton* m_apcOption[2] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CParamView2* m_pcSetting = nullptr;
    CImageSprite* m_pcSwitchBase = nullptr;
    CImageSprite* m_pcTable = nullptr;
    CImageListCtrl* m_pcImageList = nullptr;
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CListCtrl m_ListCtrl;
};
