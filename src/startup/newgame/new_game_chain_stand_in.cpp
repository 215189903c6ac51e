// The new-game chain's least form: the new game accepted at once with the run script's scenario and
// force, checked as the scenario selection and the sovereign selection would.
#include <cstdio>

#include "platform/config/run_script.h"
#include "rules/realm_lookup.h"
#include "shell/app_end.h"
#include "shell/game_system.h"
#include "startup/newgame/new_game_chain.h"
#include "startup/startup_anime_view.h"

namespace startup_newgame {

namespace {

// The first force of the loaded scenario that exists; -1 when none does.
int32_t nFirstExistingForce()
{
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (realm_lookup::pcValidForce(static_cast<EForce>(f)) != nullptr) {
            return f;
        }
    }
    return -1;
}

void Refuse(CDavrOpeningStartAnimeDialog& dialog, const char* why)
{
    if (why != nullptr) {
        plat::RunScriptRefuse(why);
    }
    dialog.SetEntry(GAMECREATE_MAINVIEW_QUIT);
    // The program's end, begun in a frame the scenario's load presented, may have closed the menu.
    if (CStartupAnimeView* scene = dialog.pcGetBackdrop()) {
        scene->SetNextCommand(STARTUP_STATUS_SELECTED);
    }
}

}  // namespace

void RunStep(CDavrOpeningStartAnimeDialog& dialog, ESTARTUP_STATUS /*ready*/)
{
    const plat::SRunScript& script = plat::GetRunScript();
    const int32_t scenario = script.nNewScenario >= 0 ? script.nNewScenario : 0;
    char why[96];
    if (!pGetGame()->LoadScenario(static_cast<EScenario>(scenario))) {
        // The program's orderly end, begun in a frame the load's waits presented, cut the load short:
        // the scenario exists, and the run script is not refused.
        if (CheckExitGame()) {
            Refuse(dialog, nullptr);
            return;
        }
        std::snprintf(why, sizeof(why), "scenario %d does not exist", static_cast<int>(scenario));
        Refuse(dialog, why);
        return;
    }
    int32_t force = script.nNewScenario >= 0 ? script.nNewForce : -1;
    if (force < 0) {
        force = nFirstExistingForce();
    } else if (force >= CForce::kForceNum || realm_lookup::pcValidForce(static_cast<EForce>(force)) == nullptr) {
        force = -1;
    }
    if (force < 0) {
        std::snprintf(why, sizeof(why), "force %d does not exist in scenario %d", static_cast<int>(script.nNewForce),
                      static_cast<int>(scenario));
        Refuse(dialog, why);
        return;
    }
    SScenarioSelectParam select;
    select.nScenario = scenario;
    select.nForce = force;
    dialog.SetSelection(select);
    if (CStartupAnimeView* scene = dialog.pcGetBackdrop()) {
        scene->SetNextCommand(STARTUP_STATUS_SELECTED);
    }
}

}  // namespace startup_newgame
