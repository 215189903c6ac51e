// A foreign army's month in a city: the order of its choices (trade, threat, raid), the raid the
// city's security calls for, the tables read by the security band, and giving up the raid.
#include "strategy/turn/foreigner_city_action.h"

#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/quorfunc_city_tech.h"
#include "strategy/turn/foreigner_breakup.h"
#include "strategy/turn/foreigner_city_action_util.h"
#include "strategy/turn/foreigner_report.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using foreigner_action::SParties;

constexpr int32_t kForeignerArmyNum = 6;
constexpr int32_t kActionSecurityPerfect = 1000;
constexpr int32_t kActionSecurityHigh = 800;
constexpr int32_t kActionSecurityMiddle = 500;
// The trade chance for security 1,000, 800 to 999, 500 to 799 and below 500.
constexpr int32_t kParamTradePerfect = 664;
constexpr int32_t kParamTradeHigh = 663;
constexpr int32_t kParamTradeMiddle = 662;
constexpr int32_t kParamTradeLow = 661;
// The first parameters of the raid tables by security band.
constexpr int32_t kParamBandSoldierRate = 920;
constexpr int32_t kParamBandDestroyTimes = 666;
constexpr int32_t kParamBandFoodRate = 677;

constexpr int32_t kMsgRaidGiveUpSpeech = 11338;
constexpr int32_t kMsgRaidGiveUp = 11339;
constexpr int32_t kSeForeignElsewhere = 21;
constexpr int32_t kSeForeignConcerned = 22;

}  // namespace

void ForeignerAction() {
    if (nGetTotalForeignerGunzeiNum() == 0) {
        return;
    }
    for (int32_t g = 0; g < kForeignerArmyNum; ++g) {
        const EForeignerGunzei army = static_cast<EForeignerGunzei>(g);
        // Unused slots have no army record in the lookup and are passed over.
        if (foreigner_action::LookUp(army).pArmy != nullptr) {
            ForeignerActionProcess(army);
        }
    }
}

void ForeignerActionProcess(EForeignerGunzei army) {
    const SParties parties = foreigner_action::LookUp(army);
    // Trade, threat and raid need a city held by a force. The break-up roll and the replenishment
    // below don't, so an army in an ownerless city still faces both.
    if (parties.pCity != nullptr && parties.pCityForce != nullptr) {
        ForeignerActionProcess_ChoiceAction(army);
    }
    ForeignerActionProcess_Breakup(army);
    // Runs even if the roll has just ended the army; the function looks the army up again and
    // returns when it is no longer in use.
    ForeignerActionProcess_RecoverSoldier(army);
}

void ForeignerActionProcess_ChoiceAction(EForeignerGunzei army) {
    const SParties parties = foreigner_action::LookUp(army);
    if (parties.pArmy == nullptr || parties.pCity == nullptr) {
        return;
    }
    // Starts at zero and is filled in along the way: the raid steps receive its address, and the
    // closing notice gets the same record.
    SForeignerAttackResult result{};
    result.eGunzei = army;
    result.eCity = parties.pCity->eGetNumber();
    // The order matters: a threat is tried only if no trade came about, and success in either ends
    // the month's action without a raid or its notice.
    if (ForeignerActionProcess_ChoiceAction_Trade(army) || ForeignerActionProcess_ChoiceAction_Threat(army)) {
        return;
    }
    if (parties.pDistrict != nullptr) {
        // The levels must be taken before the switch, because destruction may change them and the
        // result has to hold the state before the raid.
        quorfunc::GetHouseLevelSum(parties.pDistrict->eGetNumber(), result.anLevelBefore);
    }
    switch (ForeignerActionProcess_ChoiceAction_ChoiceAttack(result.eCity)) {
    case kForeignerAttackGiveUp:
        // Giving up shows its own messages but does not return, so the notice after the switch is
        // called for this case as well.
        ForeignerActionProcess_ChoiceAction_Shuugeki_Dannen(army);
        break;
    case kForeignerAttackPlunder:
        ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu(army, &result);
        break;
    // The destroying raid plunders first and then goes on to facilities, provided that the house
    // count asked for is still above 0 at that point.
    default:
        ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu(army, &result);
        if (parties.pCity->nGetHouseNum(1) > 0) {
            ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai(army, &result);
        }
        break;
    }
    ForeignerActionProcess_ChoiceAction_Notice(army, &result);
}

int32_t ForeignerActionProcess_ChoiceAction_TradeRate(ECity city) {
    const CCity* record = foreigner_action::pcCity(city);
    if (record == nullptr) {
        return 0;
    }
    // Lower limits belong to the higher band: 1000 reads parameter 664, 999 and 800 read 663, 799
    // and 500 read 662, and 499 reads 661. A missing city gives a chance of 0.
    const int32_t security = record->nGetSecurity();
    if (security >= kActionSecurityPerfect) {
        return nAdjustParam(kParamTradePerfect);
    }
    if (security >= kActionSecurityHigh) {
        return nAdjustParam(kParamTradeHigh);
    }
    return nAdjustParam(security >= kActionSecurityMiddle ? kParamTradeMiddle : kParamTradeLow);
}

int32_t ForeignerActionProcess_ChoiceAction_ChoiceAttack(ECity city) {
    const CCity* record = foreigner_action::pcCity(city);
    // A missing city is treated like one of perfect security, so no raid is made on it. Below
    // that, 500 to 999 means plunder alone, and 499 or less plunder with destruction.
    if (record == nullptr || record->nGetSecurity() >= kActionSecurityPerfect) {
        return kForeignerAttackGiveUp;
    }
    return record->nGetSecurity() < kActionSecurityMiddle ? kForeignerAttackDestroy : kForeignerAttackPlunder;
}

int32_t ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu_DamageRate_Food(ECity city) {
    const CCity* record = foreigner_action::pcCity(city);
    // A missing city yields 0, so no food damage is derived from it; the two functions below
    // handle it the same way.
    return record != nullptr ? foreigner_action::nBandParam(*record, kParamBandFoodRate) : 0;
}

int32_t ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu_DamageRate_Soldier(ECity city) {
    const CCity* record = foreigner_action::pcCity(city);
    return record != nullptr ? foreigner_action::nBandParam(*record, kParamBandSoldierRate) : 0;
}

int32_t ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai_DestroyTimes(ECity city) {
    const CCity* record = foreigner_action::pcCity(city);
    return record != nullptr ? foreigner_action::nBandParam(*record, kParamBandDestroyTimes) : 0;
}

void ForeignerActionProcess_ChoiceAction_Shuugeki_Dannen(EForeignerGunzei army) {
    const SParties parties = foreigner_action::LookUp(army);
    // All four parties must be present, the leader included; without him the narration is dropped
    // too, not just the speech.
    if (parties.pArmy == nullptr || parties.pForce == nullptr || parties.pCity == nullptr ||
        parties.pLeader == nullptr) {
        return;
    }
    CMsgArgs speech(kMsgRaidGiveUpSpeech);
    speech.SetBase(0, parties.pLeader);
    turn_realm::Speak(parties.pLeader, speech);
    // The sound depends on who owns the city: 22 for a city of the player, 21 for any other.
    turn_realm::PlaySE(parties.pCity->IsPlayers() ? kSeForeignConcerned : kSeForeignElsewhere);
    CMsgArgs narration(kMsgRaidGiveUp);
    narration.SetBase(0, parties.pCity);
    narration.SetBase(0, parties.pArmy);
    turn_realm::Narrate(narration);
    foreigner_report::PointOutCity(parties.pCity->eGetNumber());
}
