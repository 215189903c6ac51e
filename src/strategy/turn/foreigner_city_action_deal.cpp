// A foreign army's dealings with a city before any raid: trade that pays the city's district and ends
// the army's stay, and the threat against the district the player rules directly, with his answer and
// the tribe's backing down.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/foreigner_breakup.h"
#include "strategy/turn/foreigner_city_action.h"
#include "strategy/turn/foreigner_city_action_util.h"
#include "strategy/turn/foreigner_report.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace {

using foreigner_action::SParties;

// The ceiling that GainDealFriendship holds the tribe's friendship to; the floor of 0 is applied
// where a refusal lowers it.
constexpr int32_t kDealFriendshipMax = 100;
constexpr int32_t kTradeFriendshipLeast = 80;
constexpr int32_t kDealSecurityPerfect = 1000;
constexpr int32_t kDealPercent = 100;
// The upper bound passed to the percent draws. A chance must be strictly greater than the draw, so
// with draws from 0 to 99 a chance of 0 never succeeds and one of 100 always does.
constexpr int32_t kDealDraw = 99;
// The trade's gold: security and friendship, each times its parameter.
constexpr int32_t kParamTradeGoldBySecurity = 1174;
constexpr int32_t kParamTradeGoldByFriendship = 1175;
// The threat: the chance is security / 20; the demand by the district's gold.
constexpr int32_t kThreatSecurityDivisor = 20;
// Compared with the district's gold, not its food: a district with more gold than this is asked
// for food instead of gold.
constexpr int32_t kThreatFoodAbove = 50'000;
constexpr int32_t kThreatFoodLeast = 10'000;
constexpr int32_t kThreatGoldLeast = 1000;
// The first of ten rates, one for each security band: 1127 at security 900 and above, up to 1136
// below 100. The maximum and minimum follow directly, so the run cannot grow without moving them.
constexpr int32_t kParamDemandGoldRate = 1127;
constexpr int32_t kParamDemandGoldMax = 1137;
constexpr int32_t kParamDemandGoldMin = 1138;
// A single percentage without bands; the band already counts in the plunder amount it is applied
// to.
constexpr int32_t kParamDemandFoodRate = 1126;
constexpr int32_t kParamBackDown = 665;
constexpr int32_t kParamFriendshipGain = 808;
constexpr int32_t kParamFriendshipLoss = 809;
// The envoy who announces the tribe's demand.
constexpr EPerson kDealMessenger = static_cast<EPerson>(1350);

constexpr int32_t kMsgTradeSpeech = 11354;
constexpr int32_t kMsgTradeStill = 11355;
constexpr int32_t kMsgTradeElsewhere = 11356;
constexpr int32_t kTradeStill = 76;
constexpr int32_t kMsgDemandEnvoy = 11432;
constexpr int32_t kMsgDemandRuler = 11433;
constexpr int32_t kMsgDemandGold = 11327;
constexpr int32_t kMsgAskGold = 11328;
constexpr int32_t kMsgDemandFood = 11329;
constexpr int32_t kMsgAskFood = 11330;
constexpr int32_t kMsgPayRuler = 11331;
constexpr int32_t kMsgPayLeader = 11332;
constexpr int32_t kMsgSettled = 11333;
constexpr int32_t kMsgRefuse = 11334;
constexpr int32_t kMsgBackDown = 11335;
constexpr int32_t kMsgRaidComes = 11336;
constexpr int32_t kMsgRaidComesNarration = 11337;
constexpr int32_t kSeDealElsewhere = 21;
constexpr int32_t kSeDealConcerned = 22;
constexpr int32_t kSeDealTrade = 23;
constexpr int32_t kSeDealOwnCity = 24;

// The speaker's message with person 0 the speaker and person 1 the other.
void SpeakDealTo(int32_t message, CPerson* speaker, const CPerson* other) {
    CMsgArgs args(message);
    args.SetBase(0, speaker);
    args.SetBase(1, other);
    turn_realm::Speak(speaker, args);
}

// The narration that the demand was settled: the leader and the ruler, the city and the army.
void NarrateDealSettled(const SParties& parties) {
    CMsgArgs args(kMsgSettled);
    args.SetBase(0, parties.pLeader);
    args.SetBase(1, parties.pRuler);
    // Index 0 serves the leader, the city and the army alike, since the places are counted
    // separately for each type of record.
    args.SetBase(0, parties.pCity);
    args.SetBase(0, parties.pArmy);
    turn_realm::Narrate(args);
}

// Used both when the demand is paid and when the tribe backs down. With a gain of 10, friendship
// 95 becomes 100, not 105. Without a force owning the city, SetFriendship drops the value.
void GainDealFriendship(const SParties& parties) {
    foreigner_action::SetFriendship(
        parties, std::min(kDealFriendshipMax, foreigner_action::nFriendship(parties) + nAdjustParam(kParamFriendshipGain)));
}

// What the tribe demands of the district: gold, food, or nothing (0).
enum EThreatDemand : int32_t { kDemandNothing = 0, kDemandGold = 1, kDemandFood = 2 };

// Gold is looked at first and decides which stock is tested. Gold of exactly 50,000 still leads to
// a gold demand; at 50,001 food is tested instead, and with food at 9,999 nothing is asked,
// however much gold there is. Gold below 1,000 also means no demand.
EThreatDemand eChooseThreatDemand(const CDistrict& district) {
    const int32_t gold = district.nGetGold();
    if (gold > kThreatFoodAbove) {
        return district.nGetFood() >= kThreatFoodLeast ? kDemandFood : kDemandNothing;
    }
    return gold >= kThreatGoldLeast ? kDemandGold : kDemandNothing;
}

// The district pays what it can of the amount into the tribe's treasury: the treasury receives what
// was paid, never more than the district held.
void PayThreatDemand(const SParties& parties, EThreatDemand demand, int32_t amount) {
    // Both records are used unchecked, so the caller must have ruled out a null district and a
    // null treasury.
    CDistrict& district = *parties.pDistrict;
    CForeignerDistrict& treasury = *parties.pTreasury;
    if (demand == kDemandGold) {
        // An amount of 5000 against 3000 gold pays 3000, and a negative amount pays nothing.
        // Raising a negative stock to 0 also keeps the upper bound from falling below the lower
        // one, which std::clamp requires.
        const int32_t paid = std::clamp(amount, 0, std::max(0, district.nGetGold()));
        district.SetGold(district.nGetGold() - paid);
        // The sum is made in 64 bits so that it cannot overflow before the cap. What exceeds the
        // cap is lost: the district has still paid it.
        treasury.SetGold(static_cast<int32_t>(std::min<int64_t>(CForeignerDistrict::kGoldMax,
                                                                 int64_t{treasury.nGetGold()} + paid)));
        return;
    }
    const int32_t paid = std::clamp(amount, 0, std::max(0, district.nGetFood()));
    district.SetFood(district.nGetFood() - paid);
    treasury.SetFood(
        static_cast<int32_t>(std::min<int64_t>(CForeignerDistrict::kGoldMax, int64_t{treasury.nGetFood()} + paid)));
}

}  // namespace

// The conditions and the draw come first and change nothing, so a false return leaves gold and
// army as they were and the caller can go on to a threat. Once the draw succeeds, the district is
// paid, the trade is announced and the army is broken up.
bool ForeignerActionProcess_ChoiceAction_Trade(EForeignerGunzei army) {
    const SParties parties = foreigner_action::LookUp(army);
    // The treasury is not required, because the trade's gold is not taken from it. The leader and
    // the ruler are, as they appear in the speech.
    if (parties.pArmy == nullptr || parties.pForce == nullptr || parties.pTribe == nullptr ||
        parties.pCity == nullptr || parties.pDistrict == nullptr || parties.pLeader == nullptr ||
        parties.pRuler == nullptr) {
        return false;
    }
    const int32_t friendship = foreigner_action::nFriendship(parties);
    // This also turns away a city without an owning force, which LookUp may leave null:
    // nFriendship then gives 0, below the 80 needed.
    if (friendship < kTradeFriendshipLeast || parties.pTribe->IsMission() || parties.pForce->eGetNumber() == 0) {
        return false;
    }
    const ECity city = parties.pCity->eGetNumber();
    if (ForeignerActionProcess_ChoiceAction_TradeRate(city) <= quorfunc::RandI(kDealDraw, army, city, 0, 0)) {
        return false;
    }
    // With security 500, friendship 80 and parameters of 2 and 10, the gold is 1000 + 800 = 1800.
    // The products are 64-bit so that large parameters cannot overflow.
    const int64_t gold = int64_t{parties.pCity->nGetSecurity()} * nAdjustParam(kParamTradeGoldBySecurity) +
                         int64_t{friendship} * nAdjustParam(kParamTradeGoldByFriendship);
    CDistrict& district = *parties.pDistrict;
    district.SetGold(static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{district.nGetGold()} + gold, 0, CDistrict::kGoldMax)));

    // The player's district gets the leader's speech and a picture with the sum; elsewhere a
    // narration names the district, the city and the army, without the sum.
    if (district.IsPlayers()) {
        SpeakDealTo(kMsgTradeSpeech, parties.pLeader, parties.pRuler);
        turn_realm::PlaySE(kSeDealTrade);
        CMsgArgs still(kMsgTradeStill);
        still.SetBase(0, parties.pCity);
        still.SetBase(0, parties.pArmy);
        still.SetNum(0, static_cast<int32_t>(std::clamp<int64_t>(gold, INT32_MIN, INT32_MAX)));
        turn_realm::Still(kTradeStill, still);
    } else {
        turn_realm::PlaySE(kSeDealElsewhere);
        CMsgArgs narration(kMsgTradeElsewhere);
        narration.SetBase(0, parties.pDistrict);
        narration.SetBase(0, parties.pCity);
        narration.SetBase(0, parties.pArmy);
        turn_realm::Narrate(narration);
    }
    foreigner_report::PointOutCity(city);
    ForeignerBreakupProcess_Notice(army, 0);
    // The break-up stays last, because the messages above still use the army's record through the
    // pointers looked up at the start.
    ForeignerBreakupProcess(army, pGetForceMap());
    return true;
}

// False covers two cases: no demand was made, or it was refused and the tribe did not back down.
// Only the second has changed anything, namely friendship. Both outcomes that return true raise
// friendship, but only a payment moves gold or food.
bool ForeignerActionProcess_ChoiceAction_Threat(EForeignerGunzei army) {
    const SParties parties = foreigner_action::LookUp(army);
    if (parties.pArmy == nullptr || parties.pForce == nullptr || parties.pTribe == nullptr ||
        parties.pTreasury == nullptr || parties.pCity == nullptr || parties.pDistrict == nullptr ||
        parties.pLeader == nullptr) {
        return false;
    }
    const int32_t security = parties.pCity->nGetSecurity();
    if (!parties.pDistrict->IsUserDistrict() || security >= kDealSecurityPerfect) {
        return false;
    }
    const ECity city = parties.pCity->eGetNumber();
    // The chance grows with order: security 999 gives 49, 500 gives 25, and anything below 20
    // gives 0. A city in poor order is therefore seldom threatened before it is raided.
    if (security / kThreatSecurityDivisor <= quorfunc::RandI(kDealDraw, army, city, 0, 0)) {
        return false;
    }
    const EThreatDemand demand = eChooseThreatDemand(*parties.pDistrict);
    if (demand == kDemandNothing) {
        return false;
    }
    const bool gold = demand == kDemandGold;
    const int32_t amount = gold ? ForeignerActionProcess_ChoiceAction_Threat_RequestGold(city)
                                : ForeignerActionProcess_ChoiceAction_Threat_RequestFood(city);
    // An amount of 0 skips only the envoy and the ruler's reply; the leader's demand and the
    // question still follow.
    if (amount > 0) {
        CPerson* envoy = pcValid(cGetPersonElement()->pcGetPerson(kDealMessenger));
        CMsgArgs announcement(kMsgDemandEnvoy);
        announcement.SetBase(0, envoy);
        announcement.SetBase(1, parties.pLeader);
        announcement.SetBase(0, parties.pForce);
        turn_realm::Speak(envoy, announcement);
        SpeakDealTo(kMsgDemandRuler, parties.pRuler, parties.pLeader);
    }
    CMsgArgs speech(gold ? kMsgDemandGold : kMsgDemandFood);
    speech.SetBase(0, parties.pLeader);
    speech.SetBase(1, parties.pRuler);
    speech.SetBase(0, parties.pCity);
    speech.SetNum(0, amount);
    turn_realm::Speak(parties.pLeader, speech);
    CMsgArgs question(gold ? kMsgAskGold : kMsgAskFood);
    question.SetBase(0, parties.pCity);
    question.SetBase(0, parties.pArmy);
    question.SetNum(0, amount);
    // The second number is the district's present stock of whatever is demanded, so that the
    // player can weigh the demand against it.
    question.SetNum(1, gold ? parties.pDistrict->nGetGold() : parties.pDistrict->nGetFood());

    if (bYesNoNarration(CreateMessage(question), nullptr)) {
        SpeakDealTo(kMsgPayRuler, parties.pRuler, parties.pLeader);
        SpeakDealTo(kMsgPayLeader, parties.pLeader, parties.pRuler);
        turn_realm::PlaySE(kSeDealConcerned);
        NarrateDealSettled(parties);
        foreigner_report::PointOutCity(city);
        // The amount quoted in the question is passed on unchanged; PayThreatDemand lowers it if
        // the district holds less.
        PayThreatDemand(parties, demand, amount);
        GainDealFriendship(parties);
        return true;
    }

    CMsgArgs refusal(kMsgRefuse);
    refusal.SetBase(0, parties.pRuler);
    refusal.SetBase(1, parties.pLeader);
    refusal.SetBase(0, parties.pForce);
    turn_realm::Speak(parties.pRuler, refusal);
    // After a refusal the tribe may still give way, at a percent chance taken from one parameter,
    // whatever the army or the city's security. Nothing is paid then, yet friendship rises just as
    // for a payment.
    if (nAdjustParam(kParamBackDown) > quorfunc::RandI(kDealDraw, 0, 0, 0, 0)) {
        SpeakDealTo(kMsgBackDown, parties.pLeader, parties.pRuler);
        turn_realm::PlaySE(kSeDealConcerned);
        NarrateDealSettled(parties);
        foreigner_report::PointOutCity(city);
        GainDealFriendship(parties);
        return true;
    }
    SpeakDealTo(kMsgRaidComes, parties.pLeader, parties.pRuler);
    turn_realm::PlaySE(kSeDealOwnCity);
    CMsgArgs narration(kMsgRaidComesNarration);
    narration.SetBase(0, parties.pArmy);
    turn_realm::Narrate(narration);
    // The floor keeps friendship from going negative: 3 less a loss of 5 is stored as 0. The false
    // that follows lets the raid go ahead.
    foreigner_action::SetFriendship(
        parties, std::max(0, foreigner_action::nFriendship(parties) - nAdjustParam(kParamFriendshipLoss)));
    return false;
}

int32_t ForeignerActionProcess_ChoiceAction_Threat_RequestGold(ECity city) {
    const CCity* record = foreigner_action::pcCity(city);
    const CDistrict* district = foreigner_action::pcCityDistrict(record);
    // One test covers both records, since pcCityDistrict returns null for a null city; past this
    // point the city may be dereferenced too.
    if (district == nullptr) {
        return 1;
    }
    const int64_t share =
        int64_t{std::max(0, district->nGetGold())} * foreigner_action::nBandParam(*record, kParamDemandGoldRate) /
        kDealPercent;
    // With 20,000 gold and a band rate of 10 the share is 2000, then held between the two
    // parameters. The minimum may exceed what the district holds; the payment is limited later,
    // not here.
    return foreigner_action::nClampLowHigh(share, nAdjustParam(kParamDemandGoldMin), nAdjustParam(kParamDemandGoldMax));
}

int32_t ForeignerActionProcess_ChoiceAction_Threat_RequestFood(ECity city) {
    const CCity* record = foreigner_action::pcCity(city);
    const CDistrict* district = foreigner_action::pcCityDistrict(record);
    if (district == nullptr) {
        return 1;
    }
    // The demand is a percentage of what a raid would plunder from the same stock: a plunder of
    // 8000 at a rate of 50 asks for 4000. Changing nPlunderFood therefore changes the threat as
    // well as the raid.
    const int64_t food =
        int64_t{foreigner_action::nPlunderFood(*record, *district)} * nAdjustParam(kParamDemandFoodRate) / kDealPercent;
    return static_cast<int32_t>(std::clamp<int64_t>(food, INT32_MIN, INT32_MAX));
}
