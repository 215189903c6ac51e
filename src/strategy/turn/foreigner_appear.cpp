// The foreign tribes' monthly bookkeeping and their armies' appearance: counters, friendship
// recovery, fulfilled missions, appearances on request and at random with their notice, the security
// that armies cost, and officers entering the tribes' service in January.
#include <algorithm>
#include <array>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "shell/game_system.h"
#include "shell/tuto_still.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/foreigner_breakup.h"
#include "strategy/turn/foreigner_gunzei_make.h"
#include "strategy/turn/foreigner_initialise.h"
#include "strategy/turn/foreigner_report.h"
#include "strategy/turn/foreigner_turn.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

constexpr int32_t kAppearForces = 6;
constexpr int32_t kAppearForceNum = 40;
constexpr int32_t kAppearCityNum = 40;
// Upper bound passed to RandI for percentage rolls. A chance wins when it is greater than the
// draw, so with draws from 0 to 99 a chance of 30 wins on 0 to 29, a chance of 0 never wins and
// 100 always does.
constexpr int32_t kAppearDraw = 99;
constexpr int32_t kAppearFriendshipMax = 100;
constexpr int32_t kAppearSecurityPerfect = 1000;
constexpr int32_t kAppearFirstMonths = 12;
constexpr int32_t kAppearSeasonMonths = 3;
constexpr int32_t kAppearArmiesMax = 2;
constexpr int32_t kParamRecoverFriendship = 828;
constexpr int32_t kParamAppearJudgement = 676;
constexpr int32_t kDropSecurityLeast = 80;
constexpr int32_t kDropSecurityRange = 40;
constexpr int32_t kAppearOfficerLast = 1299;
constexpr int32_t kForeignCityLocation = 64;
constexpr int32_t kForeignCityNum = 6;
constexpr int32_t kFirstAppearExplanation = 1;
constexpr int32_t kRuleWithoutExplanation = 1;

constexpr int32_t kMsgHiredSpeech = 11324;
constexpr int32_t kMsgHiredNarration = 11325;
constexpr int32_t kMsgRandomSpeech = 11322;
constexpr int32_t kMsgRandomNarration = 11323;
constexpr int32_t kMsgDropSecurity = 11340;
constexpr int32_t kMsgFirstAppear = 11357;
constexpr int32_t kSeAppearElsewhere = 21;
constexpr int32_t kSeAppearConcerned = 22;
constexpr int32_t kSeAppearOwnCityRaid = 24;
constexpr int32_t kSeAppearOwnCity = 25;

CForeignerForce* pcAppearForce(int32_t ff) {
    return pcBound(cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(ff)));
}
CForeigner* pcAppearTribe(const CForeignerForce* force) {
    return force != nullptr ? pcBound(cGetForeignerElement()->pcGetForeigner(force->eGetForeigner())) : nullptr;
}
CCity* pcAppearCity(int32_t city) { return pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(city))); }
CForce* pcAppearValidForce(int32_t force) {
    return pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(force)));
}
CPerson* pcAppearPerson(int32_t person) {
    return pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(person)));
}
// Compares force numbers, not pointers, and is false when either side is missing; without a user
// force no force counts as the player's.
bool IsPlayersForce(const CForce* force) {
    const CForce* user = quorfunc::pGetUserForce();
    return force != nullptr && user != nullptr && force->eGetNumber() == user->eGetNumber();
}

// The first-time explanation of foreign armies, once a game, spoken by the player's adviser.
void ExplainFirstAppearance() {
    CGameData& gd = g_GameData;
    // The flag is set only once the message has been shown. Any early return below, for instance
    // for want of an adviser, leaves it clear, so the next appearance tries again.
    if (gd.IsSenryakuKaisetsu2(kFirstAppearExplanation) != 0) {
        return;
    }
    const CGame* game = pGetGame();
    if (game != nullptr && game->nGetGameRule() == kRuleWithoutExplanation) {
        return;
    }
    CForce* user = pcValid(quorfunc::pGetUserForce());
    if (user == nullptr) {
        return;
    }
    CPerson* adviser = pcAppearPerson(quorfunc::eGetAdviserPerson(user->eGetNumber()));
    CPerson* sovereign = pcAppearPerson(user->eGetSovereign());
    if (adviser == nullptr || sovereign == nullptr) {
        return;
    }
    CTutoStill still;
    // Every check that can fail stands before this call, because it is paired with
    // EndTutorialCommon at the end; a return placed between the two would leave the start without
    // its end.
    StartTutorialCommon();
    CMsgArgs args(kMsgFirstAppear);
    args.SetBase(0, adviser);
    args.SetBase(1, sovereign);
    DoTutorialMes(adviser, still, CreateMessage(args), static_cast<eTUTOSTILL>(kNoIndex));
    gd.SetSenryakuKaisetsu2(kFirstAppearExplanation, 1);
    EndTutorialCommon(still);
}

}  // namespace

void DecForeignerCounter() {
    for (int32_t t = 0; t < kAppearForces; ++t) {
        CForeigner* tribe = pcBound(cGetForeignerElement()->pcGetForeigner(static_cast<EForeigner>(t)));
        if (tribe != nullptr) {
            // ForeignerAppearProcess_ChioceForeigner passes over a tribe while its counter is
            // above 0, so this countdown is what lets it appear at random again. A counter of 3
            // reaches 0 after three calls and stays there.
            tribe->SetCounter(std::max(0, tribe->nGetCounter() - 1));
        }
    }
}

void ForeignerRecoverRequestP() {
    const int32_t gain = nAdjustParam(kParamRecoverFriendship);
    for (int32_t ff = 0; ff < kAppearForces; ++ff) {
        CForeignerForce* force = pcValid(pcAppearForce(ff));
        // A tribe whose force is missing or has the number 0 recovers no friendship towards
        // anyone.
        if (force == nullptr || force->eGetNumber() == 0) {
            continue;
        }
        CForeigner* tribe = pcValid(pcAppearTribe(force));
        if (tribe == nullptr) {
            continue;
        }
        for (int32_t f = 0; f < kAppearForceNum; ++f) {
            if (pcAppearValidForce(f) != nullptr) {
                // Friendship is stored per tribe and realm force. The sum is capped at 100: with a
                // gain of 10, 85 becomes 95, while 95 becomes 100 and not 105.
                tribe->SetFriendship(static_cast<uint32_t>(f),
                                     std::min(kAppearFriendshipMax, tribe->nGetFriendship(f) + gain));
            }
        }
    }
}

void ForeignerVisitCounter() {
    const int32_t counter = g_GameData.nGetForeignerAttackCounter();
    // One counter for the whole game, unlike the counters of the tribes. It is written only while
    // positive, so at 0 it stays untouched.
    if (counter > 0) {
        g_GameData.SetForeignerAttackCounter(std::max(0, counter - 1));
    }
}

void ForeignerMissionClear() {
    for (int32_t ff = 0; ff < kAppearForces; ++ff) {
        const CForeignerForce* force = pcValid(pcAppearForce(ff));
        // The unsigned cast makes one comparison cover both ends: a client of -1, meaning none,
        // turns into a huge number and is rejected just like 40 or more.
        if (force == nullptr || static_cast<uint32_t>(force->eGetMissionClient()) >= kAppearForceNum) {
            continue;
        }
        const CCity* target = pcAppearCity(force->eGetMissionCity());
        const CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(static_cast<EForeignerForce>(ff));
        // The mission counts as fulfilled once the client itself holds the target city, however it
        // got there. Without an army in the field nothing is broken up and the mission is left as
        // it is.
        if (target == nullptr || target->eGetForce() != force->eGetMissionClient() || army == nullptr) {
            continue;
        }
        // The number is copied first, and the notice must precede the break-up:
        // ForeignerBreakupProcess clears the army record and the mission, from which the notice
        // takes the city, the leader and the client.
        const EForeignerGunzei number = army->eGetNumber();
        ForeignerBreakupProcess_Notice(number, 0);
        ForeignerBreakupProcess(number, pGetForceMap());
    }
}

void ForeignerRequestAppear() {
    for (int32_t ff = 0; ff < kAppearForces; ++ff) {
        const CForeigner* tribe = pcAppearTribe(pcAppearForce(ff));
        // A tribe can have just one army out at a time, so a request waits while its army is in
        // the field. The tribe's counter isn't consulted here, unlike for a random appearance.
        if (tribe != nullptr && tribe->IsMission() &&
            !foreigner_util::IsAppearForeignerGunzei(static_cast<EForeignerForce>(ff))) {
            ForeignerRequestAppearProcess(static_cast<EForeignerForce>(ff));
        }
    }
}

void ForeignerRequestAppearProcess(EForeignerForce ff) {
    const CForeignerForce* force = pcAppearForce(ff);
    if (force == nullptr || pcAppearTribe(force) == nullptr) {
        return;
    }
    const ECity city = force->eGetMissionCity();
    // When the city is already taken by another army, the function returns without touching the
    // mission, so the request stays open and ForeignerRequestAppear can try it again on a later
    // call.
    if (static_cast<uint32_t>(city) >= kAppearCityNum || foreigner_util::IsExistForeignerGunzei(city, ff)) {
        return;
    }
    // The army has to exist before the notice, which looks it up by the tribe's force and shows
    // nothing if it finds none.
    ForeignerMakeGunzeiProcess(ff, city);
    ForeignerAppearNoticeProcess(ff, city);
}

void ForeignerAppear() {
    const CGameData& gd = g_GameData;
    // Months count from 0 for January, so the remainder test lets through 0, 3, 6 and 9: January,
    // April, July and October. Turns 0 to 11 are excluded whatever the month.
    if (gd.nGetCurrentTurn() < kAppearFirstMonths || gd.eGetCurrentMonth() % kAppearSeasonMonths != 0) {
        return;
    }
    if (foreigner_util::nGetAppearForeignerGunzeiNum() >= kAppearArmiesMax) {
        return;
    }
    ForeignerAppearProcess();
}

// Three choices follow one another: whether an army appears, which tribe, which city. A failure at
// any step ends the attempt; if the chosen tribe has no suitable city, no other tribe is tried.
void ForeignerAppearProcess() {
    if (!ForeignerAppearProcess_AppearJudgement()) {
        return;
    }
    const EForeignerForce ff = ForeignerAppearProcess_ChioceForeigner();
    if (ff == kNoIndex) {
        return;
    }
    const ECity city = ForeignerAppearProcess_ChioceCity(ff);
    if (city == kNoIndex) {
        return;
    }
    ForeignerMakeGunzeiProcess(ff, city);
    ForeignerAppearNoticeProcess(ff, city);
}

bool ForeignerAppearProcess_AppearJudgement() {
    // Stricter than the limit of two in ForeignerAppear: a single army in the field, hired or not,
    // already rules out a random appearance.
    if (foreigner_util::nGetAppearForeignerGunzeiNum() > 0) {
        return false;
    }
    return nAdjustParam(kParamAppearJudgement) > quorfunc::RandI(kAppearDraw, 0, 0, 0, 0);
}

EForeignerForce ForeignerAppearProcess_ChioceForeigner() {
    const int32_t season = g_GameData.eGetCurrentSeason();
    // Tribes roll in number order and the first success ends the search, so a later tribe gets its
    // roll only when the earlier ones were skipped or failed. At most one tribe is chosen.
    for (int32_t ff = 0; ff < kAppearForces; ++ff) {
        const EForeignerForce number = static_cast<EForeignerForce>(ff);
        const CForeignerForce* force = pcValid(pcAppearForce(ff));
        const CForeigner* tribe = pcAppearTribe(force);
        if (force == nullptr || tribe == nullptr || tribe->nGetCounter() > 0 ||
            foreigner_util::IsAppearForeignerGunzei(number)) {
            continue;
        }
        if (nGetForeignerAppearRate(number, season) > quorfunc::RandI(kAppearDraw, ff, 0, 0, 0)) {
            return number;
        }
    }
    return static_cast<EForeignerForce>(kNoIndex);
}

ECity ForeignerAppearProcess_ChioceCity(EForeignerForce ff) {
    const CForeigner* tribe = pcAppearTribe(pcAppearForce(ff));
    if (tribe == nullptr) {
        return static_cast<ECity>(kNoIndex);
    }
    // Sized for all 40 cities, so appending cannot overrun it even if every city qualifies; only
    // the first n entries are meaningful.
    std::array<ECity, kAppearCityNum> candidates{};
    int32_t n = 0;
    for (int32_t c = 0; c < kAppearCityNum; ++c) {
        const CCity* city = pcAppearCity(c);
        // A city qualifies when it lies in the tribe's lands, belongs to a valid force and has a
        // security other than 1000. Perfect security thus keeps random appearances away from a
        // city, while a requested army ignores it.
        if (city != nullptr && tribe->IsCity(static_cast<ECity>(c)) && pcAppearValidForce(city->eGetForce()) != nullptr &&
            city->nGetSecurity() != kAppearSecurityPerfect) {
            candidates[static_cast<uint32_t>(n++)] = static_cast<ECity>(c);
        }
    }
    // Must come before the draw: with n at 0 the upper bound would be -1, and std::clamp is
    // undefined when its low limit exceeds its high one.
    if (n == 0) {
        return static_cast<ECity>(kNoIndex);
    }
    // The bound is the last index, so three candidates give a pick from 0 to 2. The clamp keeps
    // the index inside the filled part of the array whatever the draw returns.
    const int32_t pick = quorfunc::RandI(n - 1, ff, n, 0, 0);
    return candidates[static_cast<uint32_t>(std::clamp(pick, 0, n - 1))];
}

void ForeignerAppearNoticeProcess(EForeignerForce ff, ECity city) {
    const CForeignerForce* force = pcAppearForce(ff);
    CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(ff);
    CCity* place = pcAppearCity(city);
    if (force == nullptr || army == nullptr || pcAppearTribe(force) == nullptr || place == nullptr) {
        return;
    }
    CPerson* leader = pcAppearPerson(force->eGetSovereign());
    // The mission client decides between the two kinds of notice: a valid client means a hired
    // army, anything else a random appearance.
    const CForce* client = pcAppearValidForce(force->eGetMissionClient());
    const bool ownCity = place->IsPlayers();
    if (client != nullptr) {
        const bool players = IsPlayersForce(client);
        if (players) {
            CMsgArgs speech(kMsgHiredSpeech);
            speech.SetBase(0, leader);
            speech.SetBase(1, pcAppearPerson(client->eGetSovereign()));
            // Slot 0 is used again for each type of record, here for the person, the force and the
            // city. Only the second person, the client's sovereign, needs slot 1.
            speech.SetBase(0, client);
            speech.SetBase(0, place);
            turn_realm::Speak(leader, speech);
        }
        // Being the client outranks owning the city: a player who hired the army hears 22 even if
        // it appears in a city of their own. Otherwise the player's own city gives 25 and any
        // other city 21.
        turn_realm::PlaySE(players ? kSeAppearConcerned : (ownCity ? kSeAppearOwnCity : kSeAppearElsewhere));
        CMsgArgs narration(kMsgHiredNarration);
        narration.SetBase(0, client);
        narration.SetBase(0, place);
        narration.SetBase(0, force);
        narration.SetBase(0, army);
        turn_realm::Narrate(narration);
    } else {
        // Here the leader speaks regardless of whose city it is, whereas a hired army's leader
        // speaks only to a player who is the client.
        CMsgArgs speech(kMsgRandomSpeech);
        speech.SetBase(0, leader);
        turn_realm::Speak(leader, speech);
        turn_realm::PlaySE(ownCity ? kSeAppearOwnCity : kSeAppearElsewhere);
        CMsgArgs narration(kMsgRandomNarration);
        narration.SetBase(0, place);
        narration.SetBase(0, force);
        narration.SetBase(0, army);
        turn_realm::Narrate(narration);
    }
    // The map may be absent; then just the refresh is skipped, and the city is still pointed out
    // and the first-time explanation still given.
    if (CForceMap* map = pGetForceMap(); map != nullptr) {
        map->UpdateForeignerAnime();
        map->Update();
    }
    foreigner_report::PointOutCity(city);
    ExplainFirstAppearance();
}

void ForeignerDropSecurity() {
    // Walks the army slots, not the tribes' forces, although both are counted by the same
    // constant.
    for (int32_t g = 0; g < kAppearForces; ++g) {
        const CForeignerGunzei* army =
            pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g)));
        if (army == nullptr || !army->IsUsed()) {
            continue;
        }
        CCity* city = pcAppearCity(army->eGetCity());
        if (city == nullptr || pcAppearValidForce(city->eGetForce()) == nullptr) {
            continue;
        }
        const int32_t security = city->nGetSecurity();
        // The loss is 80 plus a draw of up to 40, but no more than the city has. At security 700
        // and a draw of 25 it is 105, leaving 595; at security 50 it is 50, leaving 0. The
        // narration therefore reports the real loss and not the rolled one.
        const int32_t drop = std::min(
            kDropSecurityLeast + quorfunc::RandI(kDropSecurityRange, g, city->eGetNumber(), 0, 0), std::max(0, security));
        city->SetSecurity(std::max(0, security - drop));
        turn_realm::PlaySE(city->IsPlayers() ? kSeAppearOwnCityRaid : kSeAppearElsewhere);
        CMsgArgs narration(kMsgDropSecurity);
        narration.SetBase(0, city);
        narration.SetBase(0, army);
        narration.SetNum(0, drop);
        turn_realm::Narrate(narration);
        foreigner_report::PointOutCity(city->eGetNumber());
    }
}

void TurnForeignerBushouToujou() {
    const CGameData& gd = g_GameData;
    if (gd.eGetCurrentMonth() != 0) {
        return;
    }
    const int32_t year = gd.nGetCurrentYear();
    // The bound is inclusive because the constant is the last officer's number, not a count.
    for (int32_t p = 0; p <= kAppearOfficerLast; ++p) {
        const CPerson* person = pcAppearPerson(p);
        // The debut year may lie in the past, so an officer who was not taken in an earlier
        // January is still picked up in a later one.
        if (person == nullptr || !person->IsMitoujou() || person->nGetDebutYear() > year) {
            continue;
        }
        const int32_t location = person->eGetLocation();
        // Foreign cities occupy the locations 64 to 69. Location 66 gives foreign city 2; a realm
        // city below 64 gives a negative number and is skipped.
        const int32_t foreignCity = location - kForeignCityLocation;
        if (foreignCity < 0 || foreignCity >= kForeignCityNum) {
            continue;
        }
        const CForeignerCity* home =
            pcBound(cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(foreignCity)));
        if (home == nullptr) {
            continue;
        }
        // The realm district is set to none and the home city's foreign district is passed
        // instead; the location stays what it was, so the officer enters service where he already
        // is.
        quorfunc::ChangeBushouDistrict(static_cast<EPerson>(p), static_cast<EDistrict>(kNoIndex),
                                       static_cast<ELocation>(location), static_cast<EMibun>(kMibunGeneki), 1, 1, 0,
                                       home->eGetForeignerDistrict());
    }
}
