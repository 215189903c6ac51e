// The main menu: the statuses of the start-up menus, the menu's entries and the game-creation kinds
// the game shell acts on, and the dialog over the animated scene that turns a room into an entry and
// runs the new-game steps from its per-frame update.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "startup/startup_base_dialog.h"

class CStartupAnimeView;
class CWindow;

// The step number of the start-up menus: -1 none; 0-4 the forward steps of a new game; 5-8 steps
// without animation (7 the confirmation, 8 the new game accepted); 10-14 the backward steps; 16-21 the
// main menu's commands.
enum ESTARTUP_STATUS : int32_t {
    STARTUP_STATUS_NONE = -1,
    STARTUP_STATUS_SCENARIO = 0,         // new game: scenario choice
    STARTUP_STATUS_NEW_OFFICERS = 1,     // registered officers entering the game
    STARTUP_STATUS_SOVEREIGN = 2,        // force choice without registered officers
    STARTUP_STATUS_SOVEREIGN_AFTER = 3,  // force choice after the registered officers
    STARTUP_STATUS_SETTINGS = 4,         // game settings
    STARTUP_STATUS_REOPEN = 5,           // closes the menu to be opened again in STARTUP_STATUS_AGAIN
    STARTUP_STATUS_AGAIN = 6,            // straight into the game settings
    STARTUP_STATUS_CONFIRM = 7,          // the confirmation
    STARTUP_STATUS_SELECTED = 8,         // the new game accepted
    STARTUP_STATUS_NONE_9 = 9,
    STARTUP_STATUS_BACK_SCENARIO = 10,
    STARTUP_STATUS_BACK_NEW_OFFICERS = 11,
    STARTUP_STATUS_BACK_SOVEREIGN = 12,
    STARTUP_STATUS_BACK_TO_OFFICERS = 13,
    STARTUP_STATUS_BACK_SETTINGS = 14,
    STARTUP_STATUS_NONE_15 = 15,
    STARTUP_STATUS_LOAD = 16,
    STARTUP_STATUS_EDIT = 17,
    STARTUP_STATUS_ONLINE = 18,
    STARTUP_STATUS_OPTIONS = 19,
    STARTUP_STATUS_QUIT = 20,
    STARTUP_STATUS_CAMPAIGN = 21,
};

// The scenario and force chosen for a new game; -1 when none.
struct SScenarioSelectParam {
    int32_t nScenario = -1;
    int32_t nForce = -1;
};

// The main menu's entries.
enum E_GAMECREATE_MAINVIEW : int32_t {
    GAMECREATE_MAINVIEW_NEW = 0,
    GAMECREATE_MAINVIEW_LOAD = 1,
    GAMECREATE_MAINVIEW_ONLINE = 2,
    GAMECREATE_MAINVIEW_EDIT = 3,
    GAMECREATE_MAINVIEW_OPTION = 4,
    GAMECREATE_MAINVIEW_CAMPAIGN = 5,
    GAMECREATE_MAINVIEW_QUIT = 6,
    GAMECREATE_MAINVIEW_OTHER = 7,
    GAMECREATE_MAINVIEW_NONE = 8,
};

// The game-creation kinds the game shell acts on.
enum E_GAMECREATE_KIND : int32_t {
    GAMECREATE_KIND_NEW = 0,
    GAMECREATE_KIND_LOAD = 1,
    GAMECREATE_KIND_EDIT = 2,
    GAMECREATE_KIND_OPTION = 3,
    GAMECREATE_KIND_ONLINE = 4,
    GAMECREATE_KIND_QUIT = 5,
    GAMECREATE_KIND_REOPEN = 6,
    GAMECREATE_KIND_CAMPAIGN = 7,
    GAMECREATE_KIND_NONE = 10,
};

// An entry's game-creation kind: the table of nine entries; 9 or more (and below 0) give 10.
E_GAMECREATE_KIND ExchangeGameCreateKind(int32_t entry);

class CDavrOpeningStartAnimeDialog : public CStartupBaseDialog {
public:
    // The help topic, the key guide's message, the content-delivery question's messages and the error
    // the online room and the delivery question show under parental controls.
    static constexpr int32_t kHelpTopic = 249;
    static constexpr uint32_t kKeyGuideMessage = 7116;
    static constexpr uint32_t kBossNotice = 7303;
    static constexpr uint32_t kBossQuestion = 7304;
    static constexpr uint32_t kBossRegistered = 7305;
    static constexpr uint32_t kBossDeclined = 7306;
    static constexpr int32_t kParentalError = 1022911;

    CDavrOpeningStartAnimeDialog();
    ~CDavrOpeningStartAnimeDialog() override;

    // The start status and, when select is given, the preset scenario and force; then the frame's.
    virtual void Initialize(SQuorDialogParam& param, ESTARTUP_STATUS status, SScenarioSelectParam* select);
    using CStartupBaseDialog::Initialize;
    int32_t DoModal(CWindow* parent) override { return CStartupBaseDialog::DoModal(parent); }

    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    // The cancel key on the idle menu is the Quit room's push.
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    // The scene's ready command as the result status, then the frame's decide.
    void EnterDecideButton() override;
    // Nothing while no command is ready.
    void EnterCancelButton() override;

    // The content-delivery question: asked once a run, on a run whose save folder was newly made.
    void InitBossSetting();
    void UpdateRoomFocus(int32_t offset);
    E_GAMECREATE_KIND GetGameCreateKind() const { return ExchangeGameCreateKind(m_eEntry); }
    // Copies the selection into out (nothing for null).
    void GetSelectParam(SScenarioSelectParam* out) const;

    ESTARTUP_STATUS eGetResultStatus() const { return m_eResultStatus; }
    E_GAMECREATE_MAINVIEW eGetEntry() const { return m_eEntry; }
    int32_t nGetFocusedRoom() const { return m_nFocusedRoom; }
    const SScenarioSelectParam& rGetSelection() const { return m_Select; }
    void SetSelection(const SScenarioSelectParam& select) { m_Select = select; }
    void SetEntry(E_GAMECREATE_MAINVIEW entry) { m_eEntry = entry; }
    CStartupAnimeView* pcGetBackdrop() const { return m_pcBackdrop; }
    // Whether this menu's new game was chosen by the run script, which then answers its steps.
    bool IsScriptNewGame() const { return m_nScriptNewGame != 0; }
    // How often a main menu opened since the last reset (tests).
    static uint32_t uiGetOpenCount();
    static void ResetOpenCount();

private:
    // The run script's answer, given in the first update in which the scene takes a push.
    void AnswerRunScript();
    // A push of the room with this relative id, as the player's.
    void PushRoom(uint32_t offset);

    CStartupAnimeView* m_pcBackdrop = nullptr;
    int32_t m_nFocusedRoom = -1;
    SScenarioSelectParam m_Select;
    E_GAMECREATE_MAINVIEW m_eEntry = GAMECREATE_MAINVIEW_NONE;
    ESTARTUP_STATUS m_eResultStatus = STARTUP_STATUS_NONE;
    ESTARTUP_STATUS m_eStartStatus = STARTUP_STATUS_NONE;
    int32_t m_nRunScriptAnswered = 0;
    int32_t m_nScriptNewGame = 0;
    // 1 while the idle menu takes a room's push.
    int32_t m_nListening = 0;
};

// The shell's entry with no scenario: does nothing, both values stay.
void SelectScenarioAndForce(EScenario& scenario, EForce& force);
