// The steps every force turn shares: the realm checks, the strategy AI's decisions and the officers'
// operation step.
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_gundan.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/turn/cmd_manager.h"
#include "strategy/turn/turn_tacs.h"

void TurnTacsCommon(const CForce* force) {
    static_cast<void>(force);
    quorfunc::CalcExsistBundan();
    CHisaku::CheckHisakuMukouka();
}

void TurnTacsAlgo(const CForce* force, CTacMainBase* screen) {
    CStrategyAlgoManager* manager = g_pStrategyAlgoManager;
    if (manager == nullptr || !manager->bCreate()) {
        return;
    }
    manager->Update(force, screen);
    manager->Destory();
}

int32_t DoBushouOperation(const CForce* force, CTacMainBase*& screen) {
    g_CmdManager.SetOperationPass(1);
    g_CmdManager.MoveAction(force != nullptr ? force->eGetNumber() : static_cast<EForce>(-1), screen);
    g_CmdManager.SetOperationPass(0);
    return 1;
}
