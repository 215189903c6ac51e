// The battle decision: an army reaching a city nobody defends takes it at once and the capture is
// settled here; otherwise whether the battle is shown to the player or fought unseen.
#include <algorithm>
#include <cstdint>

#include "gamedata/realm/butai.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/turn_after_battle.h"
#include "strategy/turn/turn_after_battle_accounts.h"
#include "strategy/turn/turn_after_battle_gunzei.h"
#include "strategy/turn/turn_after_battle_sovereign.h"
#include "strategy/turn/turn_battle.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "strategy/turn/turn_fallen_city.h"
#include "strategy/turn/turn_tacs.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace {

constexpr int32_t kAvanWatchQuestion = 5358;

// The entries whose districts decide whether the player takes part: the defending main army, the
// arriving army, the other attackers and the second defender (the further defenders are not read).
constexpr int32_t kAvanPlayerFlagEntries[] = {kBattleDefenderMain, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                              kBattleDefenderSecond};

// The capture of a city nobody defends: presentation, the city's officers, the arriving army's weapons
// into its pools, a month of food back to every district of the list, the army's entry and the rulers.
void AvanCaptureWithoutBattle(EGunzei* armies, CCity* city, CGunzei* arriving, CTacMainBase*& screen) {
    CForce* force = pcBtlArmyForce(arriving);
    TBattleUnitRow unitTable[kBattleUnitTableRows];
    FillBattleUnitTable(unitTable);
    if (screen != nullptr) {
        screen->RedrawMap(eBtlForceNumber(force));
        screen->SetUIVisible(0, 0, 0, 0, 0);
        screen->UpdateUI();
    }
    if (pGetGame()->nGetGameEndState() == 0) {
        DoSeiatsuOpe(force, city, screen);
    }

    EPerson capturedRulers[kBattleArmyListNum];
    EPerson captors[kBattleArmyListNum];
    std::fill(std::begin(capturedRulers), std::end(capturedRulers), kNoPerson);
    std::fill(std::begin(captors), std::end(captors), kNoPerson);
    const ECity retreat = AffterBattle_GetTaikyakuCity(city);
    AfterBattle_ProcessCityPerson(retreat, city, force, armies, 1, 1, nullptr, nullptr, capturedRulers, captors);

    for (uint32_t slot = 0; slot < kBtlSortieUnitSlots; ++slot) {
        if (CButai* unit = pcBtlUnit(arriving->eGetButai(slot))) {
            AddHeisou_Sub(arriving, unit, unit->nGetEquipment());
        }
    }
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        const CGunzei* army = pcBtlArmyAt(armies, position);
        CDistrict* district = pcBtlArmyDistrict(army);
        if (district == nullptr) {
            continue;
        }
        const int32_t month = nGetEatFoodOneMonth(army->nGetDepartureSoldier(), district->eGetForce(), 0, 0);
        district->SetFood(static_cast<int32_t>(
            std::min<int64_t>(CDistrict::kGoldMax, int64_t{district->nGetFood()} + month)));
    }

    AfterBattle_ProcessGunzei(armies, nullptr, arriving, pcBtlArmyAt(armies, kBattleDefenderMain), retreat, city,
                              kBattleSideAttacker, screen);
    AfterBattle_ProcessSovereign(armies, capturedRulers, captors, unitTable);
}

}  // namespace

EAvanBattleResult AvanBattle(EGunzei* armies, CCity* city, EWarWatchMode watch, CTacMainBase*& screen) {
    CGunzei* arriving = pcBtlArmyAt(armies, kBattleAttackerMain);
    if (city == nullptr || pcBtlCity(city->eGetNumber()) != city || arriving == nullptr) {
        return kAvanBattleNone;
    }
    if (city->eGetForce() == kNoIndex || pcBtlArmyAt(armies, kBattleDefenderMain) == nullptr) {
        AvanCaptureWithoutBattle(armies, city, arriving, screen);
        return kAvanBattleNone;
    }

    bool direct = false;
    bool delegated = false;
    for (const int32_t position : kAvanPlayerFlagEntries) {
        const CDistrict* district = pcBtlArmyDistrict(pcBtlArmyAt(armies, position));
        if (district == nullptr) {
            continue;
        }
        const bool user = district->IsUserDistrict();
        direct = direct || user;
        delegated = delegated || (district->IsPlayers() && !user);
    }
    if (isZeroNinMode()) {
        return watch == kWarWatchAskAll ? kAvanBattleShown : kAvanBattleUnseen;
    }
    if (direct) {
        return kAvanBattleShown;
    }
    if (watch == kWarWatchAskAll || (watch == kWarWatchAskDelegated && delegated)) {
        return bYesNoNarration(CreateMessage(CMsgArgs(kAvanWatchQuestion)), nullptr) ? kAvanBattleShown
                                                                                      : kAvanBattleUnseen;
    }
    return kAvanBattleUnseen;
}
