// The least council: a recorded call that goes on at once, or fails when a test scripts it.
// The council takes its tutorial decision: in a tutorial battle not online against a
// player the adviser is chosen and, with the battle commentary on, the tutorial's pages run (the page
// flag set); the first battle against a foreign tribe is explained once.
#include "battle/ui/btl_prebattle.h"

#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_tutorial.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "shell/game_system.h"

namespace {

void CouncilTutorial()
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    CBtlTutorial tutorial;
    if (scene->nGetTutorial() != 0 && !scene->isOnlinePvP(0)) {
        scene->DecideTutorialPerson(0);
        if (pGetGame()->IsSentouKaisetsuFlag() != 0) {
            scene->SetTutorialPage(1);
            tutorial.Create(scene->isOnline(0) ? 1 : 0);
            tutorial.DoTutorial();
        }
    } else if (scene->nGetForeignTribe() != 0 && g_GameData.IsSenryakuKaisetsu2(0) == 0) {
        tutorial.Create(0);
        tutorial.DoTutorialForeignerBattle();
        g_GameData.SetSenryakuKaisetsu2(0, 1);
    }
}

}  // namespace

bool bDoCouncil(CBtlSceneManager::SInitParam& param, const _SNetEntryHistory* /*history*/,
                ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("bDoCouncil", param.aeHisaku[0], param.aeHisaku[1]);
    if (g_StandInJournal.bTakeFailure("bDoCouncil")) {
        return false;
    }
    CouncilTutorial();
    return true;
}
