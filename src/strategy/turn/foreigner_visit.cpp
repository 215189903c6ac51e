// The foreign tribes' visits to the player: who is visited, which tribe comes and what it asks.
#include "strategy/turn/foreigner_visit.h"

#include <algorithm>
#include <array>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "strategy/turn/foreigner_shuffle.h"
#include "strategy/turn/foreigner_turn.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

// Lets a foreign tribe call on the player with one offer: food for sale, soldiers to enlist or an
// attack on a city. ForeignerVisit decides whether a visit is tried, and ForeignerVisitProcess
// then picks the force, the tribe and the offer, giving up quietly when one of them is kNoIndex.
// The offer travels in a SForeignerVisitRequest from the choice to the scene that plays it. The
// closing step sets the wait counter in g_GameData that ForeignerVisit tests, so an attempt given
// up earlier starts no wait.
constexpr int32_t kVisitForces = 6;
constexpr int32_t kVisitForceNum = 40;
constexpr int32_t kVisitCityNum = 40;
constexpr int32_t kVisitDraw = 99;
constexpr int32_t kVisitFirstMonths = 12;
constexpr int32_t kVisitFriendshipLeast = 10;
constexpr int32_t kVisitCounterMax = 32'767;
constexpr int32_t kParamVisitChance = 777;
constexpr int32_t kParamVisitGoldLeast = 378;
constexpr int32_t kParamSaleFoodBelow = 452;
constexpr int32_t kParamEnlistSoldiersBelow = 455;
constexpr int32_t kParamTargetSoldiersLeast = 1141;
constexpr int32_t kParamVisitWait = 1021;
constexpr EPerson kVisitMessenger = static_cast<EPerson>(1350);

constexpr int32_t kMsgVisitEnvoy = 11432;
constexpr int32_t kMsgVisitSovereign = 11433;
constexpr int32_t kMsgVisitDealMade = 11434;
constexpr int32_t kMsgVisitNoDeal = 11435;

CForeignerForce* pcVisitForce(EForeignerForce ff) {
    return pcValid(cGetForeignerForceElement()->pcGetForeignerForce(ff));
}
CForce* pcVisitRealmForce(EForce f) { return pcValid(cGetForceElement()->pcGetForce(f)); }
CPerson* pcVisitPerson(EPerson p) { return pcValid(cGetPersonElement()->pcGetPerson(p)); }
CCity* pcVisitCity(ECity c) { return pcBound(cGetCityElement()->pcGetCity(c)); }
bool IsVisitPlayers(EForce f) {
    const CForce* user = quorfunc::pGetUserForce();
    return user != nullptr && user->eGetNumber() == f;
}
// The visited force's sovereign speaking with the tribe's leader: both, or nothing shown.
struct SVisitSpeakers {
    CPerson* pLeader;
    CPerson* pSovereign;
};
// Either pointer can be null by itself when that person is not found, so callers test what they
// need: the greeting wants both, the farewell asks for the leader.
SVisitSpeakers Speakers(EForeignerForce ff, EForce force) {
    const CForeignerForce* tribeForce = pcVisitForce(ff);
    const CForce* visited = pcVisitRealmForce(force);
    if (tribeForce == nullptr || visited == nullptr) {
        return {};
    }
    return {pcVisitPerson(tribeForce->eGetSovereign()), pcVisitPerson(visited->eGetSovereign())};
}

}  // namespace

void ForeignerVisit() {
    const CGameData& gd = g_GameData;
    // No visit comes in the first twelve turns or while the wait runs. The draw is 0 to 99 and
    // must be below the parameter, so 30 means 30 draws in 100, 0 rules a visit out and 100 makes
    // it certain.
    if (gd.nGetCurrentTurn() >= kVisitFirstMonths && gd.nGetForeignerAttackCounter() <= 0 &&
        nAdjustParam(kParamVisitChance) > quorfunc::RandI(kVisitDraw, 0, 0, 0, 0)) {
        ForeignerVisitProcess();
    }
}

void ForeignerVisitProcess() {
    const EForce force = ForeignerVisitProcess_ChoiceForce();
    if (force == kNoIndex) {
        return;
    }
    const EForeignerForce ff = ForeignerVisitProcess_ChioceForeigner(force);
    if (ff == kNoIndex) {
        return;
    }
    // The -1 fields mean unset; ForeignerVisitProcess_ChoiceRequest fills in those that belong to
    // the kind it settles on.
    SForeignerVisitRequest request{-1, -1, -1, -1, -1};
    if (ForeignerVisitProcess_ChoiceRequest(ff, force, request) == kNoIndex) {
        return;
    }
    const int32_t made = ForeignerVisitProcess_Visit(ff, force, request);
    ForeignerVisitProcess_AfterGreeting(ff, force, made);
}

EForce ForeignerVisitProcess_ChoiceForce() {
    const CDistrict* district = pcValid(quorfunc::pGetUserDistrict());
    // A player's district short of gold ends the attempt here, before a tribe is drawn or a price
    // worked out.
    if (district == nullptr || district->nGetGold() < nAdjustParam(kParamVisitGoldLeast)) {
        return static_cast<EForce>(kNoIndex);
    }
    const CForce* force = pcVisitRealmForce(district->eGetForce());
    return force != nullptr ? force->eGetNumber() : static_cast<EForce>(kNoIndex);
}

EForeignerForce ForeignerVisitProcess_ChioceForeigner(EForce force) {
    if (static_cast<uint32_t>(force) >= kVisitForceNum) {
        return static_cast<EForeignerForce>(kNoIndex);
    }
    std::array<EForeignerForce, kVisitForces> candidates{};
    int32_t n = 0;
    for (int32_t f = 0; f < kVisitForces; ++f) {
        const EForeignerForce ff = static_cast<EForeignerForce>(f);
        const CForeignerForce* record = pcVisitForce(ff);
        const CForeigner* tribe = record != nullptr ? foreigner_util::pcGetForeigner(ff) : nullptr;
        // A tribe is passed over while its army is out, while it is hired, while its counter still
        // runs, or if its friendship with the force is below 10. A friendship of exactly 10 is
        // enough.
        if (tribe == nullptr || foreigner_util::IsAppearForeignerGunzei(ff) || tribe->IsMission() ||
            tribe->nGetCounter() > 0 || tribe->nGetFriendship(force) < kVisitFriendshipLeast) {
            continue;
        }
        candidates[static_cast<uint32_t>(n++)] = ff;
    }
    if (n == 0) {
        return static_cast<EForeignerForce>(kNoIndex);
    }
    // The first entry after the shuffle is the tribe that comes. A single candidate is left in
    // place without a draw.
    foreigner_shuffle::Shuffle(candidates.data(), n, [n](int32_t j) { return quorfunc::RandI(n - 1, j, 0, 0, 0); });
    return candidates[0];
}

// Tries sale, enlistment and attack in that order and settles on the first that the gold covers
// and the situation calls for. A force short of both food and soldiers is therefore offered food
// if it can pay for it. Every refusal returns before request is written, so its fields are still
// unset then.
int32_t ForeignerVisitProcess_ChoiceRequest(EForeignerForce ff, EForce force, SForeignerVisitRequest& request) {
    const CForce* visited = pcVisitRealmForce(force);
    const CPerson* sovereign = visited != nullptr ? pcVisitPerson(visited->eGetSovereign()) : nullptr;
    const CCity* city = sovereign != nullptr ? pcVisitCity(sovereign->eGetLocationCity()) : nullptr;
    // Gold and food are read from the sovereign's own district, looked up apart from the player's
    // district that ForeignerVisitProcess_ChoiceForce tested, so the price has to be checked again
    // here.
    const CDistrict* district =
        sovereign != nullptr ? pcValid(cGetDistrictElement()->pcGetDistrict(sovereign->eGetDistrict())) : nullptr;
    if (pcVisitForce(ff) == nullptr || foreigner_util::pcGetForeigner(ff) == nullptr || city == nullptr ||
        district == nullptr) {
        return kNoIndex;
    }
    const EPerson buyer = sovereign->eGetNumber();
    const int32_t gold = district->nGetGold();

    int32_t food = 0;
    const int32_t saleGold = foreigner_util::nCalcRequestGold(kForeignerDealSale, ff, buyer, &food);
    if (gold >= saleGold && district->nGetFood() < nAdjustParam(kParamSaleFoodBelow)) {
        request.nKind = kForeignerDealSale;
        request.nGold = saleGold;
        request.nFood = food;
        return request.nKind;
    }
    int32_t soldiers = 0;
    const int32_t enlistGold = foreigner_util::nCalcRequestGold(kForeignerDealEnlistment, ff, buyer, &soldiers);
    if (gold >= enlistGold && city->nGetSoldier() < nAdjustParam(kParamEnlistSoldiersBelow)) {
        request.nKind = kForeignerDealEnlistment;
        request.nGold = enlistGold;
        request.nSoldier = soldiers;
        return request.nKind;
    }
    const int32_t attackGold = foreigner_util::nCalcRequestGold(kForeignerDealAttack, ff, buyer, nullptr);
    std::array<ECity, kVisitCityNum> attackable{};
    // The count is held to the 40 entries of the array, because the loop below reads that many.
    const int32_t count = std::clamp(foreigner_util::nCalcAttackableCity(ff, force, attackable.data()), 0, kVisitCityNum);
    if (gold < attackGold || count == 0) {
        return kNoIndex;
    }
    std::array<ECity, kVisitCityNum> lowest{};
    int32_t n = 0;
    int32_t lowestSecurity = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CCity* target = pcVisitCity(attackable[static_cast<uint32_t>(i)]);
        // A target must lie near the visited force and hold at least the parameter's number of
        // soldiers, so weakly held cities are not proposed.
        if (target == nullptr || !target->IsNearByForce(force) ||
            target->nGetSoldier() < nAdjustParam(kParamTargetSoldiersLeast)) {
            continue;
        }
        // Keeps the cities that share the lowest security seen so far, starting the list afresh
        // when a lower one turns up. Securities 50, 40, 40 first list the 50, then drop it for the
        // first 40 and add the second, leaving two to draw from.
        if (n == 0 || target->nGetSecurity() < lowestSecurity) {
            lowestSecurity = target->nGetSecurity();
            n = 0;
        }
        if (target->nGetSecurity() == lowestSecurity) {
            lowest[static_cast<uint32_t>(n++)] = target->eGetNumber();
        }
    }
    if (n == 0) {
        return kNoIndex;
    }
    // The draw is made just for a tie; a single city is taken directly.
    const int32_t pick = n == 1 ? 0 : std::clamp(quorfunc::RandI(n - 1, ff, force, 0, 0), 0, n - 1);
    request.nKind = kForeignerDealAttack;
    request.nGold = attackGold;
    request.nCity = lowest[static_cast<uint32_t>(pick)];
    return request.nKind;
}

// The greeting is spoken before the scene of the offer. The scene's result goes back to
// ForeignerVisitProcess, which hands it to ForeignerVisitProcess_AfterGreeting to choose the
// farewell; an unknown kind counts as no deal.
int32_t ForeignerVisitProcess_Visit(EForeignerForce ff, EForce force, const SForeignerVisitRequest& request) {
    const CForce* visited = pcVisitRealmForce(force);
    if (visited == nullptr) {
        return 0;
    }
    ForeignerVisitProcess_Visit_Greeting(ff, force);
    const EPerson sovereign = visited->eGetSovereign();
    switch (request.nKind) {
    case kForeignerDealAttack:
        return ForeignerVisitProcess_Visit_Attack(ff, sovereign, request.nGold, static_cast<ECity>(request.nCity), 0);
    case kForeignerDealEnlistment:
        return ForeignerVisitProcess_Visit_Enlistment(ff, sovereign, request.nGold, request.nSoldier);
    case kForeignerDealSale:
        return ForeignerVisitProcess_Visit_Sale(ff, sovereign, request.nGold, request.nFood);
    default:
        return 0;
    }
}

void ForeignerVisitProcess_Visit_Greeting(EForeignerForce ff, EForce force) {
    const SVisitSpeakers speakers = Speakers(ff, force);
    // The greeting is dropped as a whole if a speaker is missing, but the offer that follows is
    // still played.
    if (speakers.pLeader == nullptr || speakers.pSovereign == nullptr || !IsVisitPlayers(force)) {
        return;
    }
    CPerson* envoy = pcVisitPerson(kVisitMessenger);
    CMsgArgs announcement(kMsgVisitEnvoy);
    announcement.SetBase(0, envoy);
    announcement.SetBase(1, speakers.pLeader);
    announcement.SetBase(0, pcVisitForce(ff));
    turn_realm::Speak(envoy, announcement);
    CMsgArgs answer(kMsgVisitSovereign);
    answer.SetBase(0, speakers.pSovereign);
    answer.SetBase(1, speakers.pLeader);
    turn_realm::Speak(speakers.pSovereign, answer);
}

void ForeignerVisitProcess_AfterGreeting(EForeignerForce ff, EForce force, int32_t dealMade) {
    if (pcVisitForce(ff) == nullptr || pcVisitRealmForce(force) == nullptr) {
        return;
    }
    // The wait starts whether or not a deal was made, and before the tests that may skip the
    // farewell. Moving it below them would let a visit without a farewell be followed by another
    // with no wait.
    g_GameData.SetForeignerAttackCounter(std::clamp(nAdjustParam(kParamVisitWait), 0, kVisitCounterMax));
    const SVisitSpeakers speakers = Speakers(ff, force);
    if (!IsVisitPlayers(force) || speakers.pLeader == nullptr) {
        return;
    }
    CMsgArgs farewell(dealMade != 0 ? kMsgVisitDealMade : kMsgVisitNoDeal);
    farewell.SetBase(0, speakers.pLeader);
    farewell.SetBase(1, speakers.pSovereign);
    turn_realm::Speak(speakers.pLeader, farewell);
}
