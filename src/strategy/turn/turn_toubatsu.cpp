// The subjugation marches of a force: the order of its subjugations, the tribe's army made into an
// army record, the subjugating army's call for help, the battle with the tribe on the attacking side,
// and its settlement as a battle against a foreign tribe.
#include "strategy/turn/turn_toubatsu.h"

#include <cstdint>

#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "gamedata/foreigner_gunzei.h"
#include "shell/game_system.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tacs_bgm.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/turn_after_battle_foreigner.h"
#include "strategy/turn/turn_battle.h"
#include "strategy/turn/turn_battle_notes.h"
#include "strategy/turn/turn_butai_operation.h"
#include "strategy/turn/turn_butai_operation_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

constexpr int32_t kToubatsuMsgMeet = 11385;
constexpr int32_t kToubatsuGunzeiNum = CGunzei::kGunzeiNum;
constexpr int32_t kToubatsuForeignBattle = 1;

// The force's subjugation armies in marching order: its armies whose target is their own city.
int32_t nListToubatsuArmies(const CForce* force, EGunzei* out) {
    EGunzei order[kToubatsuGunzeiNum];
    const int32_t count = nListButaiOperationArmies(force, order);
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CGunzei* army = pcBtlArmy(order[i]);
        if (army != nullptr && army->eGetTargetCity() == army->eGetCity()) {
            out[n++] = order[i];
        }
    }
    return n;
}

// The subjugating army meets the tribe's army staying at the city.
void NarrateToubatsuMeeting(const CCity& city, const CGunzei& army, const CForeignerGunzei& staying) {
    CMsgArgs args(kToubatsuMsgMeet);
    args.SetBase(0, &city);
    args.SetBase(0, &army);
    args.SetBase(0, &staying);
    turn_realm::Narrate(args);
}

}  // namespace

void DoToubatsuButaiOperation(const CForce* force, CTacMainBase*& screen) {
    EGunzei order[kToubatsuGunzeiNum];
    const int32_t count = nListToubatsuArmies(force, order);
    if (count == 0) {
        return;
    }
    if (screen != nullptr) {
        screen->SetDisablePad(1);
    }
    butai_ope::RemoveNarrationBar();

    for (int32_t n = 0; n < count; ++n) {
        CGunzei* army = pcBtlArmy(order[n]);
        CCity* city = army != nullptr ? pcBtlCity(army->eGetTargetCity()) : nullptr;
        if (city == nullptr) {
            continue;
        }
        // A city that fell to another owner (or to none) since the army set out is no subjugation any
        // more: no record is taken for the tribe, and the army marches' target test deals with the army.
        if (city->eGetForce() != army->eGetForce()) {
            continue;
        }
        const CForeignerGunzei* staying = city->pcGetStayForeignerGunzei();
        const EGunzei tribeArmy = staying != nullptr ? _MakeForeignerGunzei(city) : static_cast<EGunzei>(kNoIndex);
        if (pcBtlArmy(tribeArmy) == nullptr) {
            continue;
        }
        const EGunzei subjugator = army->eGetNumber();
        NarrateToubatsuMeeting(*city, *army, *staying);

        EGunzei reinforcements[kButaiReinforcementSlots];
        for (EGunzei& r : reinforcements) {
            r = static_cast<EGunzei>(kNoIndex);
        }
        EGunzei reinforcement = static_cast<EGunzei>(kNoIndex);
        DoToubatsuButaiOperation_GeigekiEngunYousei(pcBtlForce(army->eGetForce()), tribeArmy, subjugator, city,
                                                    reinforcement, screen, reinforcements, 0);

        EGunzei list[kBattleArmyListNum];
        MakeButaiBattleList(tribeArmy, reinforcements, subjugator, reinforcement, list);
        if (!bSettleButaiArrival(list, city, 1, kToubatsuForeignBattle, screen)) {
            return;
        }
    }
    if (screen != nullptr) {
        screen->SetDisablePad(0);
    }
}
