// The battle sequence of the marches: each side's secret plan, the strategy screen and its parts put
// away around the battle, the way into an unwatched battle (the screen effects ended, a fresh sprite
// screen going black with the running effects moved onto it, the asynchronous reading on), the battle
// itself, and the way back. The frames shown on the way in are pumped only when someone may see them.
#include <cstdint>

#include "battle/scene/btl_entry.h"
#include "strategy/commands/strategy_hisaku_select.h"
#include "gamedata/realm/butai.h"
#include "shell/frame_pump.h"
#include "shell/zero_nin_mode.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tacs_parts.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/turn_butai_operation.h"
#include "strategy/turn/turn_butai_operation_util.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_sprite_screen.h"

namespace {

using namespace butai_ope;

constexpr int32_t kButaiBattleSideNum = 2;
constexpr int32_t kButaiBattleOutcomeUnseen = 1;
// The black screen effect that leads into an unwatched battle.
constexpr uint32_t kButaiBattleBlackPriority = 32;
constexpr int32_t kButaiBattleBlackLevel = 100;
constexpr int32_t kButaiBattleBlackType = 0;
constexpr int32_t kButaiBattleBlackOption = 1;
constexpr int32_t kButaiBattleBlackMs = 1500;
constexpr int32_t kButaiBattleBlackWait = 0;

// Ends the four screen effects the active sprite screen carries.
void EndBattleScreenEffects() {
    CQuorSpriteScreen* active = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    for (uint32_t i = 0; active != nullptr && i < CQuorSpriteManager::kScreenEffectNum; ++i) {
        active->pGetScreenEffect(i)->bEndEffect(0, 0, 0);
    }
}

// Moves the running effects to the sprite screen that has become active.
void ReAddBattleEffects() {
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->ReAddToManagerAll();
    }
}

// Whether an effect runs in any of the effect manager's buffers (a frame may advance it).
bool bBattleEffectRunning() { return g_pEffectManager != nullptr && g_pEffectManager->bAnyEffectActive(); }

// One frame of the way into the battle. Into an unwatched battle with nobody watching the game and no
// effect running it would only present a picture nobody sees, so it is not pumped; what precedes it
// (the effects ended or begun, the screens switched, the reading switch set) stands without it.
void PumpBattleFrame(bool unwatchedBattle) {
    if (!unwatchedBattle || !isZeroNinUnseen() || bBattleEffectRunning()) {
        DefaultRenderScene();
    }
}

// The side's plan: a side of the player's force chooses in the battle when an army of the district he
// rules directly is on it, else the plan choice of the pre-battle scenes picks it; a computer side's
// army decides from its fighting units, but an army standing for a foreign tribe has no plan. In a
// subjugation the choice may take the plans of an attack whichever side it is for.
EHisaku eDecideBattlePlan(const EGunzei* list, int32_t side, int32_t subjugation) {
    const EGunzei main = list[side * kBattleDefenderMain];
    const CGunzei* army = pcBtlArmy(main);
    const CForce* force = army != nullptr ? pcBtlForce(army->eGetForce()) : nullptr;
    if (force != nullptr && force->IsPlayers()) {
        for (int32_t k = 0; k < kBattleDefenderMain; ++k) {
            const CGunzei* member = pcBtlArmy(list[side * kBattleDefenderMain + k]);
            if (member != nullptr && bUserDistrict(pcBtlDistrict(member->eGetDistrict()))) {
                return static_cast<EHisaku>(-1);
            }
        }
        return SelectBtlHisaku(force, static_cast<EHisaku>(-1), pGameAllocator(), 1);
    }
    EHisaku plan = static_cast<EHisaku>(-1);
    if (army == nullptr || army->eGetForeignerDistrict() != -1) {
        return plan;
    }
    const CGunzei* attacker = pcBtlArmy(list[0]);
    const CCity* target = attacker != nullptr ? pcBtlCity(attacker->eGetTargetCity()) : nullptr;
    EPerson persons[kBtlSortieUnitSlots];
    int32_t soldiers = 0;
    const int32_t count = nGatherBtlHisakuPersons(army, persons, soldiers);
    EPerson strategist = static_cast<EPerson>(-1);
    int32_t point = 0;
    CStrategyAlgoUtil::CalcExecBtlHisaku(side == 0 ? 1 : 0, persons, count, count, soldiers, target, plan, strategist,
                                         point, army->eGetStrategist(), attacker, 0, subjugation != 0 ? 1 : 0);
    return plan;
}

}  // namespace

int32_t nGatherBtlHisakuPersons(const CGunzei* army, EPerson* persons, int32_t& soldiers) {
    soldiers = 0;
    int32_t count = 0;
    for (uint32_t slot = 0; army != nullptr && slot < kBtlSortieUnitSlots; ++slot) {
        const EButai unit = army->eGetButai(slot);
        const CButai* troop = pcBtlUnit(unit);
        if (troop == nullptr || troop->nGetHeiryoku() <= 0) {
            continue;
        }
        persons[count++] = static_cast<EPerson>(unit);
        soldiers += troop->nGetHeiryoku();
    }
    return count;
}

void DoButaiOperation_Battle(EGunzei* list, int32_t outcome, int32_t subjugation, CTacMainBase*& screen) {
    const bool unseen = outcome == kButaiBattleOutcomeUnseen;
    // The screen the unwatched battle is drawn into, taking over from the strategy map's.
    CQuorSpriteScreen battleScreen;
    if (unseen) {
        EndBattleScreenEffects();
        RemoveNarrationBar();
        PumpBattleFrame(unseen);
        CQuorSpriteScreenManager::AddSpriteScreen(&battleScreen);
        ReAddBattleEffects();
    }

    EHisaku plans[kButaiBattleSideNum];
    for (int32_t side = 0; side < kButaiBattleSideNum; ++side) {
        plans[side] = eDecideBattlePlan(list, side, subjugation);
    }

    DeleteTacsScreen(screen);
    UnloadTacsParts();
    PumpBattleFrame(unseen);
    RemoveNarrationBar();
    if (unseen) {
        if (CQuorSpriteScreen* active = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
            active->pGetScreenEffect()->bBeginEffect(kButaiBattleBlackPriority, kButaiBattleBlackLevel,
                                                     static_cast<EFFECT_TYPE>(kButaiBattleBlackType),
                                                     kButaiBattleBlackOption, kButaiBattleBlackMs,
                                                     kButaiBattleBlackWait);
        }
        SetAsyncRead(1);
        PumpBattleFrame(unseen);
    }

    doBattle(list, plans, unseen ? 1 : 0, subjugation);

    if (unseen) {
        CQuorSpriteScreenManager::RemoveSpriteScreen(&battleScreen);
        EndBattleScreenEffects();
        ReAddBattleEffects();
    }
    LoadTacsParts();
}
