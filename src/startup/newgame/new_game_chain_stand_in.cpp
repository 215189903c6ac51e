// The new-game chain's least form: the new game accepted at once with the run script's scenario and
// force, loaded and checked as the scenario selection and the sovereign selection would once the menu
// has closed.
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

}  // namespace

void RunStep(CDavrOpeningStartAnimeDialog& dialog, ESTARTUP_STATUS /*ready*/)
{
    const plat::SRunScript& script = plat::GetRunScript();
    SScenarioSelectParam select;
    select.nScenario = script.nNewScenario >= 0 ? script.nNewScenario : 0;
    select.nForce = script.nNewScenario >= 0 ? script.nNewForce : -1;
    dialog.SetSelection(select);
    if (CStartupAnimeView* scene = dialog.pcGetBackdrop()) {
        scene->SetNextCommand(STARTUP_STATUS_SELECTED);
    }
}

bool bLoadChosenGame(SScenarioSelectParam* select)
{
    char why[96];
    const int32_t scenario = select->nScenario;
    if (!pGetGame()->LoadScenario(static_cast<EScenario>(scenario))) {
        // The program's orderly end, begun in a frame the load's waits presented, cut the load short:
        // the scenario exists, and the run script is not refused.
        if (CheckExitGame()) {
            return false;
        }
        std::snprintf(why, sizeof(why), "scenario %d does not exist", static_cast<int>(scenario));
        plat::RunScriptRefuse(why);
        return false;
    }
    int32_t force = select->nForce;
    if (force < 0) {
        force = nFirstExistingForce();
    } else if (force >= CForce::kForceNum || realm_lookup::pcValidForce(static_cast<EForce>(force)) == nullptr) {
        force = -1;
    }
    if (force < 0) {
        std::snprintf(why, sizeof(why), "force %d does not exist in scenario %d", static_cast<int>(select->nForce),
                      static_cast<int>(scenario));
        plat::RunScriptRefuse(why);
        return false;
    }
    select->nForce = force;
    return true;
}

}  // namespace startup_newgame
