// The army marches of a force: the marching order, the target test, the announcement, and for each
// army the requests, the interception and the battle, with the strategy screen kept present.
#include "strategy/turn/turn_butai_operation.h"

#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "rules/quorfunc_gundan.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/mapfx/tac_invasion.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tacs_bgm.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/turn_battle.h"
#include "strategy/turn/turn_battle_notes.h"
#include "strategy/turn/turn_butai_operation_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using namespace butai_ope;

// Marches a force's armies one after another: each is tested against its target, announced, given
// its chance of reinforcements and interception, and settled through bSettleButaiArrival. The
// order is fixed at the start, but armies and cities are looked up again at each step because
// earlier battles can change them. The screen is passed by reference throughout, since a battle
// deletes it and a new one takes its place. The pad is locked before the first army and released
// only when the whole walk finishes.
constexpr int32_t kButaiMsgGiveUp = 10702;
constexpr int32_t kButaiMsgAttackPlayer = 10703;
constexpr int32_t kButaiMsgAttackOther = 10704;
constexpr int32_t kButaiAttackVoice = 16;
constexpr int32_t kButaiGameOverKind = 2;
constexpr int32_t kButaiGunzeiNum = CGunzei::kGunzeiNum;

// Announces the attack on target: officer 1351's speech to the player whose city it is (nothing
// without him), a narration for any other city.
void AnnounceButaiAttack(const CGunzei& army, const CCity& target) {
    if (target.IsPlayers()) {
        CPerson* speaker = pcBtlPerson(kAttackSpeaker);
        if (speaker == nullptr) {
            return;
        }
        sndmgrPlaySenryakuVoice(speaker, nullptr, static_cast<E_SENRYAKU_VOICE>(kButaiAttackVoice));
        CMsgArgs args(kButaiMsgAttackPlayer);
        args.SetBase(0, speaker);
        args.SetBase(0, &target);
        args.SetBase(0, &army);
        turn_realm::Speak(speaker, args);
        return;
    }
    CMsgArgs args(kButaiMsgAttackOther);
    args.SetBase(0, &target);
    args.SetBase(0, &army);
    turn_realm::Narrate(args);
}

}  // namespace

CTacMainBase* pReopenButaiOperationScreen() {
    CTacMainBase* screen = pCreateTacsScreen(CTacMainBase::kScreenKindForceMap, static_cast<ECity>(-1), 0);
    if (screen != nullptr) {
        screen->Open();
        screen->SetUIVisible(1, 0, 0, 0, 0);
        // The lock belongs to the screen object, so a replacement must be locked again while the
        // armies still march.
        screen->SetDisablePad(1);
    }
    RemoveNarrationBar();
    return screen;
}

int32_t nListButaiOperationArmies(const CForce* force, EGunzei* out) {
    if (force == nullptr || out == nullptr) {
        return 0;
    }
    const EForce number = force->eGetNumber();
    const EPerson ruler = force->eGetSovereign();
    int32_t count = 0;
    // The first pass takes armies in districts the ruler holds, the second all others, including
    // those without a district. With armies 3, 5 and 8, where only 5 and 8 are in the ruler's
    // districts, the order is 5, 8, 3. An army matches exactly one pass, so no more than
    // kButaiGunzeiNum entries are written.
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t g = 0; g < kButaiGunzeiNum; ++g) {
            const CGunzei* army = pcBtlArmy(static_cast<EGunzei>(g));
            if (army == nullptr || army->eGetForce() != number) {
                continue;
            }
            const CDistrict* district = pcBtlDistrict(army->eGetDistrict());
            const bool rulers = district != nullptr && district->eGetRuler() == ruler;
            if (rulers == (pass == 0)) {
                out[count++] = static_cast<EGunzei>(g);
            }
        }
    }
    return count;
}

void MakeButaiBattleList(EGunzei attacker, const EGunzei* reinforcements, EGunzei interceptor,
                         EGunzei interceptorReinforcement, EGunzei* list) {
    // Everything starts at -1 so that entries not filled below read as no army. The attacker goes
    // to 0, his reinforcements to 1..9, the interceptor to 10 and its reinforcement to 11; a null
    // reinforcements pointer leaves 1..9 at -1.
    for (int32_t i = 0; i < kBattleArmyListNum; ++i) {
        list[i] = static_cast<EGunzei>(-1);
    }
    list[0] = attacker;
    for (int32_t i = 0; reinforcements != nullptr && i < kButaiReinforcementSlots; ++i) {
        list[1 + i] = reinforcements[i];
    }
    list[kBattleDefenderMain] = interceptor;
    list[kBattleDefenderMain + 1] = interceptorReinforcement;
}

int32_t _DoButaiOperation_TekiseiMokuhyou(const CForce* force, const CGunzei* gunzei, const CCity* target) {
    // A missing argument answers 1, which means go on, and sends nobody home.
    if (target == nullptr || force == nullptr || gunzei == nullptr) {
        return 1;
    }
    const EForce owner = target->eGetForce();
    if (owner != force->eGetNumber()) {
        // A city whose owner is no valid force still counts as a target; that test must come first
        // so that IsEnemy is asked only about a real force.
        if (pcBtlForce(owner) == nullptr || force->IsEnemy(owner)) {
            return 1;
        }
    }
    // The target is the force's own city now, or an ally's or a truce partner's: the army goes home.
    if (bUserDistrict(pcBtlDistrict(gunzei->eGetDistrict()))) {
        // Only armies of the user's district are reported; the others turn back silently.
        CMsgArgs args(kButaiMsgGiveUp);
        args.SetBase(0, target);
        turn_realm::Narrate(args);
    }
    const EGunzei home[1] = {gunzei->eGetNumber()};
    quorfunc::GunzeiEnterCity(home, 1, 1, static_cast<ECity>(-1));
    return 0;
}

void DoButaiOperation(const CForce* force, CTacMainBase*& screen) {
    EGunzei order[kButaiGunzeiNum];
    const int32_t count = nListButaiOperationArmies(force, order);
    // Returns before the pad is locked, so there is nothing to release.
    if (count == 0) {
        return;
    }
    if (screen != nullptr) {
        screen->SetDisablePad(1);
    }
    RemoveNarrationBar();

    for (int32_t n = 0; n < count; ++n) {
        CGunzei* army = pcBtlArmy(order[n]);
        CCity* target = army != nullptr ? pcBtlCity(army->eGetTargetCity()) : nullptr;
        // An army that is gone by now, or has no target city, is passed over.
        if (target == nullptr) {
            continue;
        }
        const EGunzei attacker = army->eGetNumber();
        // Reset for every army, so that one army's reinforcements never carry over into the next
        // battle list.
        EGunzei reinforcements[kButaiReinforcementSlots];
        for (EGunzei& r : reinforcements) {
            r = static_cast<EGunzei>(-1);
        }
        EGunzei interceptor = static_cast<EGunzei>(-1);
        EGunzei interceptorReinforcement = static_cast<EGunzei>(-1);
        int32_t reinforcementCount = 0;

        // Tested before the march is shown or announced; on 0 the army has already been sent home.
        if (_DoButaiOperation_TekiseiMokuhyou(force, army, target) == 0) {
            continue;
        }
        doTacInvasion(pGameAllocator(), screen, army->eGetCity(), target->eGetNumber());
        AnnounceButaiAttack(*army, *target);
        if (pcBtlForce(army->eGetForce()) == nullptr) {
            continue;
        }
        // The request can fill only the first slot; the interception below receives the whole
        // array with the count.
        _DoButaiOperation_EngunYousei(force, army, target, reinforcements[0], reinforcementCount, screen);
        DoButaiOperation_Geigeki(force, army, target, reinforcements, reinforcementCount, interceptor);
        // Only an army that intercepts may ask for help of its own; otherwise entry 11 of the list
        // stays -1.
        if (interceptor != -1) {
            const CGunzei* intercepting = pcBtlArmy(interceptor);
            const CForce* defender = intercepting != nullptr ? pcBtlForce(intercepting->eGetForce()) : nullptr;
            DoButaiOperation_GeigekiEngunYousei(defender, attacker, interceptor, target, interceptorReinforcement,
                                                screen, reinforcements, reinforcementCount);
        }

        EGunzei list[kBattleArmyListNum];
        MakeButaiBattleList(attacker, reinforcements, interceptor, interceptorReinforcement, list);
        // The presence of an interceptor decides whether a battle may be fought. On false the game
        // has ended, and the return leaves the pad locked.
        if (!bSettleButaiArrival(list, target, interceptor != -1 ? 1 : 0, 0, screen)) {
            return;
        }
    }
    // This may be a different screen from the one locked at the start.
    if (screen != nullptr) {
        screen->SetDisablePad(0);
    }
}

bool bSettleButaiArrival(EGunzei* list, CCity* target, int32_t fight, int32_t subjugation, CTacMainBase*& screen) {
    const EWarWatchMode watch = static_cast<EWarWatchMode>(pGetGame()->nGetWatchOthersWarl());
    NoteTurnBattleBegin(list, target);
    const EAvanBattleResult outcome = AvanBattle(list, target, watch, screen);
    CBtlRecord::Initialize();
    // With fight 0 no battle takes place, but an outcome of unseen or shown still reaches
    // AfterBattle below, so an arrival without an interceptor is settled too.
    if (outcome != kAvanBattleNone && fight != 0) {
        DoButaiOperation_Battle(list, outcome, subjugation, screen);
    }
    // DoButaiOperation_Battle leaves the reference empty, and both the settlement and the next
    // army use a screen.
    if (screen == nullptr) {
        screen = pReopenButaiOperationScreen();
    }
    // Checked before the settlement, so a battle that was quit changes nothing through
    // AfterBattle.
    if (isBtlQuitGame()) {
        pGetGame()->GameOver(kButaiGameOverKind);
        return false;
    }
    NoteTurnBattleEnd(list, target, outcome);
    if (outcome == kAvanBattleUnseen || outcome == kAvanBattleShown) {
        AfterBattle(list, target, outcome, screen, pGameAllocator(), subjugation);
    }
    if (screen != nullptr) {
        screen->RedrawMap(static_cast<EForce>(-1));
    }
    // The settlement itself can end the game; in that case the main music is not started again.
    if (isTacsGameEnded()) {
        return false;
    }
    ChangeMainBGM();
    return !isTacsGameEnded();
}
