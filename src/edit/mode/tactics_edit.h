// The tactic editor: one tactic's battle values on up to seven sliders over a working copy of the
// game's tactic table, applied into the edited tactics and the game's tactics at once, with resets of
// one tactic or of all back to the scenario's values.
#pragma once
#include <cstdint>

#include "edit/mode/tactics_edit_lines.h"
#include "gamedata/data_index.h"
#include "gamedata/tactics.h"
#include "startup/startup_base_dialog.h"
#include "ui/panes/detail_info_base.h"

class CKeyGuideHelper;
class CMarkerView;
class CParamView2;
class CQuorStrNarButton;
class CQuorSurface;
class CSliderView;

// A scroll-list line of a tactic: the line base and the tactic's name (the editor lists nothing, so it
// makes none).
class CRenderTactics : public CRenderNameLine {
public:
    CRenderTactics();
};

// The editor's content view: the rows, buttons, marker, sliders and key guides hang under it.
class CTacticsEditPane : public CView {};

class CTacticsEdit : public CStartupBaseDialog {
public:
    using E_EDIT = tactics_edit_lines::E_EDIT;
    static constexpr int32_t kRowNum = 16;
    static constexpr int32_t kLineMax = tactics_edit_lines::kLineMax;
    static constexpr uint32_t kTacticsNum = 255;
    static constexpr int32_t kCaption = 163;
    static constexpr int32_t kHelpTopic = 295;
    static constexpr uint32_t kKeyGuideMessage = 7266;
    static constexpr uint32_t kMsgUnpushable = 5242;
    static constexpr uint32_t kMsgDiscard = 5276;
    // The text buttons' ids after the child id base: reset this tactic, reset all, apply.
    static constexpr uint32_t kResetOneId = 0x1700;
    static constexpr uint32_t kResetAllId = 0x1701;
    static constexpr uint32_t kApplyId = 0x1702;
    enum EButton : int32_t { BUTTON_RESET_ONE = 0, BUTTON_RESET_ALL = 1, BUTTON_APPLY = 2, BUTTON_NUM = 3 };
    // The sliders' event ids (absolute).
    static uint32_t uiSliderId(int32_t line);

    CTacticsEdit();
    ~CTacticsEdit() override;

    // The working table from the game's tactics, then the frame's parameters.
    void Initialize(SQuorDialogParam& param) override;
    // The game's handle of tactic i; the tactic becomes the current one (its data taken when it exists).
    void SetTactics(ETactics i);
    void SetTacticsData(ETactics i);
    bool IsChangedData(ETactics i) const;

    // ---- the editing steps (the screen's handlers run them; tests too) ----
    // The slider value of line written back into the working record of the current tactic, which is
    // then touched; the rows follow.
    void ChangeLine(int32_t line, uint32_t value);
    // Tactic i (-1: every tactic) back to the scenario copy in the edited table and the working table.
    void ClearEdit(int32_t i);
    // The touched tactics into the edited table and the game; the list's save request; the dialog ends
    // with result 0.
    void EnterThirdButton() override;
    // The current tactic counts as changed by the player (a slider's write does this itself).
    void TouchCurrent()
    {
        if (pGetWorking() != nullptr) {
            m_abTouched[m_eTactics] = 1;
        }
    }
    // Decide (result 1) or cancel (result 0), after question 5276 when something is unapplied.
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    // ---- what the screen shows and tests read ----
    void UpdateAll() override;
    void UpdateParam();
    void UpdateVisible();
    void SetVisible(int32_t visible) override;
    int32_t GetTabNum() const { return 3; }
    int32_t nGetLineCount() const { return m_nLineNum; }
    E_EDIT eGetLine(int32_t line) const { return m_aeLine[line < 0 || line >= kLineMax ? 0 : line]; }
    bool isChanged() const { return m_bChanged != 0; }
    bool isTouched(ETactics i) const { return i >= 0 && static_cast<uint32_t>(i) < kTacticsNum && m_abTouched[i] != 0; }
    bool isResetOnePushable() const { return m_bResetOne != 0; }
    bool isResetAllPushable() const { return m_bResetAll != 0; }
    bool isApplyPushable() const { return m_bChanged != 0; }
    bool isMarkerShown() const { return m_bMarkerShown != 0; }
    // The working record of the current tactic (null without a game handle).
    STacticsSaveData* pGetWorking();
    CSliderView* pcGetSlider(int32_t line) const { return line >= 0 && line < kLineMax ? m_apcSlider[line] : nullptr; }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }
    CQuorStrNarButton* pcGetButton(int32_t b) const { return b >= 0 && b < BUTTON_NUM ? m_apcButton[b] : nullptr; }
    const char* pszGetValueText(int32_t line) const { return line >= 0 && line < kLineMax ? m_aszValue[line] : ""; }

    // ---- the screen ----
    void Open() override;
    void Close() override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_l3_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

private:
    void InitializeEditParam();
    void UpdateEditParam(int32_t line);
    void UpdateInitButton(int32_t all);
    void UpdateThird();
    void UpdateGuides(const CSliderView* slider);
    // The question 5276 when changes are unapplied; true to go on.
    bool bMayLeave();
    void EndWithoutResult();
    void CreateParts();
    void DeleteParts();

    ETactics m_eTactics = static_cast<ETactics>(-1);
    CTactics* m_pcGame = nullptr;
    CTactics m_Working;
    STacticsSaveData m_Snapshot{};
    STacticsElementBackup* m_pTable = nullptr;
    uint8_t m_abTouched[kTacticsNum] = {};
    int32_t m_bChanged = 0;
    int32_t m_bMarkerShown = 0;
    int32_t m_bResetOne = 0;
    int32_t m_bResetAll = 0;
    E_EDIT m_aeLine[kLineMax] = {};
    int32_t m_nLineNum = 0;
    char m_aszValue[kLineMax][32] = {};
    char m_szName[64] = {};

    CTacticsEditPane* m_pcPane = nullptr;
    CQuorSurface* m_pcPaneBase = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    CQuorStrNarButton* m_apcButton[BUTTON_NUM] = {};
    CMarkerView* m_pcMarker = nullptr;
    CSliderView* m_apcSlider[kLineMax] = {};
    int32_t m_bSliders = 0;
    CKeyGuideHelper* m_apcGuide[2] = {};
    LayoutHelper::SLayout m_aFocus[kLineMax + 1] = {};
};
