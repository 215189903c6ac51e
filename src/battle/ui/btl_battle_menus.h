// The battle's two menus: the function menu of the start button (arms display, configuration, the
// start menu, help, the control explanation, the general retreat or the skip), a modal window of six
// text buttons; and the delegation menu, a choice dialog run inside the battle's frame in which the
// player gives each of four kinds of decisions of one of his armies to the battle AI or keeps them.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/dialogs/select_dialog.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/framework/window.h"

class CField;
class CQuorStrNarButton;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

// The delegation dialog: a choice dialog whose B button cancels although it shows no cancel button.
class CIninDialog : public CSelectDialog {
public:
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* /*event*/) override { return 0; }
};

class CBtlIninMenu {
public:
    static constexpr int32_t kKindNum = 4;
    static constexpr int32_t kLineNum = 2;
    static constexpr int32_t kKindHisaku = 2;
    static constexpr uint32_t kPadCancel = 0x4000;

    // The battle's one delegation menu.
    static CBtlIninMenu& rGetMenu();
    // Keeps the allocator; closed, no saved focus. True.
    bool bCreate(const CNPOINT& position, CField* parent, ovra::IMemoryAllocator* allocator);
    // The state shown for a delegation kind (0 automatic, 1 manual).
    void SetIninState(int32_t kind, int32_t state);
    int32_t nGetIninState(int32_t kind) const { return kind >= 0 && kind < kKindNum ? m_anState[kind] : 0; }
    // The army (side x 10 + army) whose states the dialog shows and changes.
    void SetCurrentGunzei(int32_t army) { m_nArmy = army; }
    int32_t nGetCurrentGunzei() const { return m_nArmy; }
    // Opens the dialog for the current army unless it is open.
    void DoTrustDialog();
    // Each frame while the battle runs: the open dialog's focus kept, and once decided (the chosen
    // states written into the scene's table row of the army) or cancelled (nothing written) closed.
    void Update();
    // Closes an open dialog without writing anything.
    void Destroy();
    int32_t isOpen() const { return m_nOpen; }

    CIninDialog& rGetDialog() { return m_Dialog; }
    // The lines the dialog starts on and the player changes.
    int32_t nGetChoice(int32_t kind) const { return kind >= 0 && kind < kKindNum ? m_anChoice[kind] : 0; }
    // The dialog's caption: the main army's or a reinforcement's.
    const char* pszGetCaption() const { return m_pszCaption; }
    // The army is a side's first (its index a multiple of 10).
    static bool isMainArmy(int32_t army) { return army >= 0 && army % 10 == 0; }

private:
    void CloseDialog();

    int32_t m_anState[kKindNum] = {};
    int32_t m_nArmy = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CIninDialog m_Dialog;
    int32_t m_nOpen = 0;
    CView* m_pSavedFocus = nullptr;
    // What the open dialog shows: its lists and the chosen lines.
    SFontSelectData m_aData[kKindNum];
    int32_t m_aanDisable[kKindNum][kLineNum] = {};
    int32_t m_anChoice[kKindNum] = {};
    const char* m_pszCaption = "";
};

// The four words the function menu is opened with.
struct SBtlKinouWinParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t uiParam = 0;
    uint32_t uiViewId = 4096;
    uint32_t uiPriority = 0x50000;
};

class CBtlKinouWin : public CWindow {
public:
    // DoModal's answers: open, the start menu (the battle is abandoned), closed.
    enum E_RET : int32_t { RET_OPEN = -1, RET_START_MENU = 2, RET_CLOSED = 3 };
    enum EButton : int32_t {
        BUTTON_TOGGLE_HEIKA = 0,
        BUTTON_CONFIG,
        BUTTON_MENU,
        BUTTON_HELP,
        BUTTON_CONTROL,
        BUTTON_SKIP_AND_RETREAT,
        BUTTON_NUM,
    };
    static constexpr int32_t kWidth = 294;
    static constexpr int32_t kHeight = 362;
    static constexpr int32_t kHelpTopic = 285;
    static constexpr int32_t kMsgStartMenu = 5029;

    CBtlKinouWin() = default;
    ~CBtlKinouWin() override;
    CBtlKinouWin(const CBtlKinouWin&) = delete;
    CBtlKinouWin& operator=(const CBtlKinouWin&) = delete;

    // Copies the parameters; the window 294 x 362 centred on the screen.
    void Initialize(const SBtlKinouWinParam& param);
    // Opens the menu, waits until a handler ends the wait, closes it; the result.
    E_RET DoModal();
    // Stores the result and ends the wait.
    void ExitMenuLoop(E_RET result);
    void Open() override;
    void Close() override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_st_down(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The buttons' actions.
    void ClickBtn_ToggleHeika();
    void ClickBtn_Config();
    void ClickBtn_Menu();
    void ClickBtn_Help();
    void ClickBtn_Control();
    void ClickBtn_SkipAndRetreat();
    void ClickBtn_Trust();
    void ClickBtn_Cancel() { ExitMenuLoop(RET_CLOSED); }

    E_RET eGetRet() const { return m_eRet; }
    const CREGION& rcGetRegion() const { return m_rgWindow; }
    CQuorStrNarButton* pcGetButton(int32_t i) const { return i >= 0 && i < BUTTON_NUM ? m_apButton[i] : nullptr; }
    static CREGION rcButton(int32_t i);
    // The caption of button i; the sixth reads "skip" in a battle without a player army.
    static const char* pszCaption(int32_t i, bool playerArmy);
    // The control-explanation picture of an operation mode and pad type.
    static uint32_t uiControlPicture(int32_t operation, int32_t padType);

private:
    void CreateButton();
    void DeleteButton();
    void InitBackGround();

    SBtlKinouWinParam m_Param;
    CQuorStrNarButton* m_apButton[BUTTON_NUM] = {};
    CView* m_pPrevModal = nullptr;
    CQuorSurface* m_pBackground = nullptr;
    CREGION m_rgWindow;
    E_RET m_eRet = RET_OPEN;
    bool m_bOpen = false;
};

// The configuration dialog the function menu opens, run by whoever provides it (the start-up
// configuration in the game); until one is installed the call is recorded
// ("CStartupConfigurationDlg::DoModal": mode) and answers false. True when the settings were decided.
namespace btl_kinou {
using PFN_CONFIG = bool (*)(ovra::IMemoryAllocator* allocator, int32_t mode, CView* parent);
void SetConfigRunner(PFN_CONFIG runner);
bool bRunConfig(ovra::IMemoryAllocator* allocator, int32_t mode, CView* parent);
}  // namespace btl_kinou
