// The forces' countdowns of the month: truces, missions, alliances, expire and diplomacy-permission
// turns, quarterly fame from technology 21 and the monthly effect of plan 20.
#include "strategy/turn/turn_countdown.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_war.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_city_update.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcValidForce;

constexpr int32_t kCountdownSe = 21;
// A number of turns left, compared with the counter after it has been lowered; the alliance notice
// below works the same way.
constexpr int32_t kCountdownParamTruceNotice = 547;
constexpr int32_t kCountdownParamAllianceNotice = 546;
// Fame from technology 21 at level L is tuning parameter 394 + L (levels 1..5).
constexpr int32_t kCountdownParamFameBase = 394;
constexpr int32_t kCountdownFameTechnology = 21;
// Caps the level so that the parameter number built from it stays within 395 to 399.
constexpr int32_t kCountdownFameLevelMax = 5;
constexpr uint32_t kCountdownMsgTruceEnding = 10013;
constexpr uint32_t kCountdownMsgTruceEnded = 10014;
constexpr uint32_t kCountdownMsgMissionEnding = 10015;
constexpr uint32_t kCountdownMsgMissionEnded = 10016;
constexpr uint32_t kCountdownMsgAllianceEnding = 10017;
constexpr uint32_t kCountdownMsgAllianceEnded = 10018;
constexpr uint32_t kCountdownMsgFame = 10019;
constexpr uint32_t kCountdownMsgTruceNotice = 10020;
constexpr uint32_t kCountdownMsgAllianceNotice = 10021;

// A narration about two forces, with an optional number.
void NarrateForces(uint32_t message, const CForce* a, const CForce* b, bool withNumber = false, int32_t number = 0) {
    CMsgArgs args(message);
    args.SetBase(0, a);
    args.SetBase(1, b);
    if (withNumber) {
        args.SetNum(0, number);
    }
    turn_realm::Narrate(args);
}

// Lowers this force's truce counter towards each other valid force by one and acts on the value
// left. TurnUpdateForceData calls it for one force after another, so a pair of forces can come up
// once from each side.
void CountDownTruces(CForce& force, const CForce* user) {
    const int32_t f = force.eGetNumber();
    const int32_t notice = nAdjustParam(kCountdownParamTruceNotice);
    for (int32_t g = 0; g < CForce::kForceNum; ++g) {
        CForce* other = pcValidForce(static_cast<EForce>(g));
        // A counter below 1 means there is no truce to run down; skipping it keeps the ending
        // steps from repeating month after month.
        if (g == f || other == nullptr || force.nGetNoWarfare(g) < 1) {
            continue;
        }
        force.SubNoWarfare(g, 1);
        const int32_t left = force.nGetNoWarfare(g);
        // An exact match, so the notice comes once on the way down: with a notice of 3, a counter
        // going from 4 to 3 triggers it and the next month's 2 does not.
        if (force.IsPlayers() && left == notice) {
            NarrateForces(kCountdownMsgTruceNotice, &force, other, true, notice);
        }
        // The last-turn warning is for the user's own force and is left out between two union
        // members. The message at the end of the truce has no such exception.
        if (left == 1 && user != nullptr && user->eGetNumber() == f &&
            !(force.IsUnionMember() && other->IsUnionMember())) {
            turn_realm::PlaySE(kCountdownSe);
            NarrateForces(kCountdownMsgTruceEnding, &force, other);
        }
        if (left <= 0) {
            if (force.IsPlayers() || other->IsPlayers()) {
                turn_realm::PlaySE(kCountdownSe);
                NarrateForces(kCountdownMsgTruceEnded, &force, other);
            }
            // The war state changes first, so that the city technology effects of both forces are
            // updated from the situation after the truce. This happens whether or not the player
            // was told.
            quorfunc::UnlockWar(static_cast<EForce>(f), static_cast<EForce>(g), 0);
            quorfunc::UpdateCityTechEffect(static_cast<EForce>(f));
            quorfunc::UpdateCityTechEffect(static_cast<EForce>(g));
        }
    }
}

void CountDownMission(CForce& force) {
    if (force.nGetMissionCounter() <= 0) {
        return;
    }
    const CForce* client = pcValidForce(force.eGetMissionClient());
    // Without a valid client the counter is cleared quietly, with no message and no CancelMission.
    if (client == nullptr) {
        force.SetMissionCounter(0);
        return;
    }
    // A mission the force holds for itself is frozen.
    if (client->eGetNumber() == force.eGetNumber()) {
        return;
    }
    force.SetMissionCounter(force.nGetMissionCounter() - 1);
    const int32_t left = force.nGetMissionCounter();
    // A counter of 2 drops to 1 and warns the player if he holds the mission; the month after it
    // reaches 0 and the mission is closed below.
    if (left == 1) {
        if (force.IsPlayers()) {
            turn_realm::PlaySE(kCountdownSe);
            NarrateForces(kCountdownMsgMissionEnding, &force, client);
        }
        return;
    }
    if (left <= 0) {
        // The end is told to the client as well as to the holder, whereas the warning above goes
        // to the holder alone.
        if (force.IsPlayers() || client->IsPlayers()) {
            turn_realm::PlaySE(kCountdownSe);
            NarrateForces(kCountdownMsgMissionEnded, &force, client);
        }
        force.CancelMission(0, 0);
    }
}

// Follows the same steps as CountDownTruces on the alliance counters, but the last-turn warning
// depends on IsPlayers alone and has no exception for union members.
void CountDownAlliances(CForce& force) {
    const int32_t f = force.eGetNumber();
    const int32_t notice = nAdjustParam(kCountdownParamAllianceNotice);
    for (int32_t g = 0; g < CForce::kForceNum; ++g) {
        CForce* other = pcValidForce(static_cast<EForce>(g));
        if (g == f || other == nullptr || force.nGetAliance(g) < 1) {
            continue;
        }
        force.SubAliance(g, 1);
        const int32_t left = force.nGetAliance(g);
        // Were the notice value 1, this and the warning below would both be narrated in the same
        // month.
        if (force.IsPlayers() && left == notice) {
            NarrateForces(kCountdownMsgAllianceNotice, &force, other, true, notice);
        }
        if (left == 1 && force.IsPlayers()) {
            turn_realm::PlaySE(kCountdownSe);
            NarrateForces(kCountdownMsgAllianceEnding, &force, other);
        }
        if (left <= 0) {
            if (force.IsPlayers() || other->IsPlayers()) {
                turn_realm::PlaySE(kCountdownSe);
                NarrateForces(kCountdownMsgAllianceEnded, &force, other);
            }
            // The alliance is cancelled before the technology effects of the two forces are
            // updated, so the update no longer counts on it.
            quorfunc::CancelAliance(static_cast<EForce>(f), static_cast<EForce>(g), 0);
            quorfunc::UpdateCityTechEffect(static_cast<EForce>(f));
            quorfunc::UpdateCityTechEffect(static_cast<EForce>(g));
        }
    }
}

void AddQuarterlyFame(CForce& force) {
    const int32_t month = g_GameData.eGetCurrentMonth();
    // Lets months 3, 6, 9 and 12 through. The second test matters for negative multiples of 3,
    // whose remainder is also zero.
    if (month % 3 != 0 || month < 0) {
        return;
    }
    const int32_t level = std::min(force.nGetTechnologyLevel(kCountdownFameTechnology), kCountdownFameLevelMax);
    if (level < 1) {
        return;
    }
    // The gain is measured around the change instead of being taken from the parameter, so the
    // message gives the real rise and is left out when there is none. At level 3 the amount comes
    // from parameter 397.
    const int32_t before = force.CalcMeisei();
    force.ChangeMeisei(nAdjustParam(kCountdownParamFameBase + level), 0);
    const int32_t after = force.CalcMeisei();
    if (force.IsPlayers() && after > before) {
        CMsgArgs args(kCountdownMsgFame);
        args.SetBase(0, &force);
        const ETechnology technology = static_cast<ETechnology>(kCountdownFameTechnology);
        args.SetBase(0, pcBound(cGetTechnologyElement()->pcGetTechnology(technology)));
        args.SetNum(0, after - before);
        turn_realm::Narrate(args);
    }
}

}  // namespace

void TurnUpdateForceData() {
    // May be null; the truce warning checks for that before using it.
    const CForce* user = quorfunc::pGetUserForce();
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        CForce* force = pcValidForce(static_cast<EForce>(f));
        if (force == nullptr) {
            continue;
        }
        CountDownTruces(*force, user);
        CountDownMission(*force);
        CountDownAlliances(*force);
        AddQuarterlyFame(*force);
        // The test for a positive value keeps this counter, and the permission counter after it,
        // from falling below zero.
        if (force->nGetExpireTurn() > 0) {
            force->SetExpireTurn(force->nGetExpireTurn() - 1);
        }
        if (force->nGetDiplomaPermissionTurn() > 0) {
            force->SetDiplomaPermissionTurn(force->nGetDiplomaPermissionTurn() - 1);
        }
        // Comes after the force's own countdowns, so the enemy test on the plan's appliers sees
        // truces and alliances that ended this month. Forces later in the loop have not been
        // counted down yet.
        ExecuteDokusenShouheiGenshou(force);
    }
    // These two run once, after the loop, when the countdowns of every valid force are finished.
    quorfunc::CalcExsistBundan();
    CHisaku::CheckHisakuMukouka();
}
