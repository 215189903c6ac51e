// The start-up menus' entry points: the animated main menu dialog, the campaign, edit and option
// menus. Least forms until the start-up screens exist: no menu is drawn; the main menu answers from a
// script (tests) and then from the host run script, the campaign menu from a script, and the edit and
// option menus return at once. Every call is recorded in the stand-in journal.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CWindow;

// The states the main menu dialog opens in and ends with.
enum ESTARTUP_STATUS : int32_t {
    STARTUP_STATUS_FIRST = -1,    // the first opening after the title
    STARTUP_STATUS_CLOSED = 0,    // closed with an entry chosen
    STARTUP_STATUS_REOPEN = 5,    // to be opened again (with STARTUP_STATUS_AGAIN)
    STARTUP_STATUS_AGAIN = 6,     // opened again after STARTUP_STATUS_REOPEN
    STARTUP_STATUS_SELECTED = 8,  // a scenario and a force were chosen
};

// The scenario and force chosen for a new game; -1 when none.
struct SScenarioSelectParam {
    int32_t nScenario = -1;
    int32_t nForce = -1;
};

// The main menu's entries, as GetGameCreateKind reports them.
enum ESTARTUP_ENTRY : int32_t {
    STARTUP_ENTRY_NEW = 0,
    STARTUP_ENTRY_LOAD = 1,
    STARTUP_ENTRY_ONLINE = 2,
    STARTUP_ENTRY_EDIT = 3,
    STARTUP_ENTRY_OPTION = 4,
    STARTUP_ENTRY_CAMPAIGN = 5,
    STARTUP_ENTRY_QUIT = 6,
};

// The animated start-up menu. Least form: DoModal takes the next answer. A scripted answer comes
// first; then, once, the run script's: --load SLOT answers the load entry (a slot outside 0..14 or
// without a valid save is refused), --new SCENARIO the new-game entry with the scenario loaded and
// the force (--force, else the first existing force) checked, ending with STARTUP_STATUS_SELECTED;
// a scenario or force that does not exist is refused. A refusal (plat::RunScriptRefuse: one line on
// standard error, the program then ends with a failure) answers the quit entry. With nothing more to
// answer, or with --quit, the menu answers quit and the quit question's answer yes is queued.
class CDavrOpeningStartAnimeDialog {
public:
    CDavrOpeningStartAnimeDialog() = default;
    CDavrOpeningStartAnimeDialog(const CDavrOpeningStartAnimeDialog&) = delete;
    CDavrOpeningStartAnimeDialog& operator=(const CDavrOpeningStartAnimeDialog&) = delete;

    // Prepares the dialog in status with the selection record it fills (may be null). Recorded
    // ("CDavrOpeningStartAnimeDialog::Initialize": status).
    void Initialize(ESTARTUP_STATUS status, SScenarioSelectParam* select);
    // Runs the menu until an entry is chosen; answers 1. Recorded ("...::DoModal": the status it was
    // opened in, the entry, the end status and the scenario answered).
    int32_t DoModal();
    // The status the dialog ended with.
    ESTARTUP_STATUS eGetEndStatus() const { return m_eEndStatus; }
    // The entry chosen.
    int32_t GetGameCreateKind() const { return m_nEntry; }
    // Copies the scenario and force chosen into out.
    void GetSelectParam(SScenarioSelectParam* out) const;

private:
    ESTARTUP_STATUS m_eStatus = STARTUP_STATUS_FIRST;
    ESTARTUP_STATUS m_eEndStatus = STARTUP_STATUS_CLOSED;
    int32_t m_nEntry = STARTUP_ENTRY_QUIT;
    SScenarioSelectParam m_Select;
    SScenarioSelectParam* m_pSelect = nullptr;
};

// The campaign's menu: 8 to play the campaign, another value to leave. Least form: the next
// scripted result, 0 (leave) without one. Recorded ("CampaignMenu").
int32_t CampaignMenu(CWindow* parent);
// The edit and option menus: recorded ("EditMenu", "OptionMenu"), they return at once.
void EditMenu(CWindow* parent);
void OptionMenu(CWindow* parent);

// ---- the menus' script, for tests ----

namespace startup_menu_script {

// An answer of the main menu: the entry, the status the dialog ends with, and for a new game the
// scenario and force (they are not checked).
void PushAnswer(int32_t entry, ESTARTUP_STATUS endStatus = STARTUP_STATUS_CLOSED, int32_t scenario = -1,
                int32_t force = -1);
// A result of the campaign menu.
void PushCampaignMenuResult(int32_t result);
// Forgets the scripted answers and makes the run script answerable again.
void Clear();

}  // namespace startup_menu_script
