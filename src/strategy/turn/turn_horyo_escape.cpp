// The prisoners' escape step of the month: the candidates city by city, the guards of the patrol
// stations, the player's reports and the releases.
#include "strategy/turn/turn_horyo_escape.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_officer_step_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcBoundCity;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;

constexpr int32_t kEscapeParamKeep = 999;       // how many candidates try
constexpr int32_t kEscapeParamPerGuard = 993;   // stop chance per guard post
constexpr int32_t kEscapeGuardBase = 20;
constexpr int32_t kEscapeGuardMax = 80;
constexpr int32_t kEscapeHeldMonths = 3;        // tries once held more than this many months
constexpr int32_t kEscapeAbilityFloor = 50;
constexpr int32_t kEscapeChanceDivisor = 5;
constexpr int32_t kEscapeGuardSkill = 7;
constexpr int32_t kEscapeSeA = 25;
constexpr int32_t kEscapeSeB = 23;
constexpr int32_t kEscapeBlinkKind = 3;
constexpr uint32_t kEscapeMsgAttempt = 10037;
constexpr uint32_t kEscapeMsgAttemptSummary = 10038;
constexpr uint32_t kEscapeMsgGuard = 10039;
constexpr uint32_t kEscapeMsgStoppedHere = 10042;
constexpr uint32_t kEscapeMsgStoppedAway = 10043;
constexpr int32_t kEscapeCandidateMax = CPerson::kSearchPersonNum;

// One row of a report table: every attempt is counted, the first kRowNames are named.
struct SEscapeRow {
    static constexpr int32_t kRowNames = 10;
    int32_t nCount;
    EPerson aePerson[kRowNames];

    void Add(EPerson person) {
        if (nCount < kRowNames) {
            aePerson[nCount] = person;
        }
        ++nCount;
    }
    int32_t nNamed() const { return std::min(nCount, kRowNames); }
};

// The four report tables (A attempts in the player's cities, B attempts by the player's officers held
// elsewhere, C and D the stopped ones) and the guard who stopped an attempt in each city.
struct SEscapeReport {
    SEscapeRow aAttemptHere[CCity::kCityNum];
    SEscapeRow aAttemptAway[CCity::kCityNum];
    SEscapeRow aStoppedHere[CCity::kCityNum];
    SEscapeRow aStoppedAway[CCity::kCityNum];
    EPerson aeGuard[CCity::kCityNum];
};

// Whether the prisoner tries this month.
bool IsEscapeCandidate(const CPerson& person, const CCity& city, int32_t month) {
    if (person.pGetLocationCity() == nullptr) {
        return false;
    }
    const int32_t c = city.eGetNumber();
    const bool noForce = city.eGetForce() == -1;
    // Cities take turns by the parity of their number; cities of no force every month.
    if (((month + 1) & 1) != (c & 1) && !noForce) {
        return false;
    }
    if (turn_officer_step::nElapsedMonths() <= person.nGetHihobaku() + kEscapeHeldMonths) {
        return false;
    }
    const int32_t draw = quorfunc::RandI(99, person.eGetNumber(), c, 0, 0);
    const int32_t ability = std::max({person.nGetBuryoku(), person.nGetChiryoku(), kEscapeAbilityFloor});
    return noForce || ability / kEscapeChanceDivisor > draw;
}

int32_t nGatherEscapeCandidates(EPerson (&out)[kEscapeCandidateMax]) {
    const int32_t month = turn_officer_step::nCurrentMonth();
    ECity cities[CCity::kCityNum];
    const int32_t cityNum = turn_officer_step::nGatherCitiesByForce(cities, true);
    int32_t n = 0;
    for (int32_t i = 0; i < cityNum; ++i) {
        const CCity* city = pcBoundCity(cities[i]);
        for (int32_t k = 0; city != nullptr && k < city->nGetStayerNum(CCity::STAYERS_HORYO); ++k) {
            const CPerson* person = pcValid(city->pcGetStayer(CCity::STAYERS_HORYO, k));
            if (person != nullptr && n < kEscapeCandidateMax && IsEscapeCandidate(*person, *city, month)) {
                out[n++] = person->eGetNumber();
            }
        }
    }
    return n;
}

// The player's officer held in a city of a force.
bool IsPlayersOfficerHeldAway(const CPerson& person, const CCity& city, const CForce* user) {
    return user != nullptr && person.eGetForce() == user->eGetNumber() && city.eGetForce() != -1;
}

// The guard posts of the city (patrol stations worked by an officer with the watch skill) and the
// strongest of their workers, the lowest slot winning a tie.
int32_t nCountGuards(const CCity& city, const CPerson*& guard) {
    guard = nullptr;
    int32_t posts = 0;
    for (int32_t k = 0; k < city.nGetHouseSlotNum(); ++k) {
        const CHouse* house = pcBound(city.pcGetHouseSlot(k));
        const CPerson* worker = house != nullptr ? pcValid(house->pGetWorker()) : nullptr;
        if (worker == nullptr || house->eGetKind() != HOUSE_DESIGN_KIND_JUNSATSU ||
            !worker->IsGetSkills(static_cast<ESkill>(kEscapeGuardSkill))) {
            continue;
        }
        ++posts;
        if (guard == nullptr || worker->nGetBuryoku() > guard->nGetBuryoku()) {
            guard = worker;
        }
    }
    return posts;
}

// Whether the city's guards stop the attempt; the guard is remembered for the report.
bool bGuardStops(const CPerson& person, const CCity& city, EPerson& guardOut) {
    const CPerson* guard = nullptr;
    const int64_t posts = nCountGuards(city, guard);
    if (posts == 0) {
        return false;
    }
    const int64_t chance =
        std::min<int64_t>(kEscapeGuardMax, kEscapeGuardBase + posts * nAdjustParam(kEscapeParamPerGuard));
    if (quorfunc::RandI(99, person.eGetNumber(), 0, 0, 0) >= chance) {
        return false;
    }
    guardOut = guard->eGetNumber();
    return true;
}

void BlinkEscapeCity(int32_t c) {
    if (CForceMap* map = pGetForceMap()) {
        map->BlinkCity(static_cast<ECity>(c), kEscapeBlinkKind, 1);
    }
}

// The attempts of a row: each named officer tells the ruler of the city's force, then the summary.
void ReportAttempts(const SEscapeRow& row, const CCity& city, int32_t sound) {
    BlinkEscapeCity(city.eGetNumber());
    turn_realm::PlaySE(sound);
    const CForce* force = pcValidForce(city.eGetForce());
    const CPerson* ruler = force != nullptr ? pcValidPerson(force->eGetSovereign()) : nullptr;
    const CPerson* first = nullptr;
    if (ruler != nullptr) {
        for (int32_t i = 0; i < row.nNamed(); ++i) {
            const CPerson* person = pcValidPerson(row.aePerson[i]);
            if (person == nullptr) {
                continue;
            }
            CMsgArgs args(kEscapeMsgAttempt);
            args.SetBase(0, person);
            args.SetBase(1, ruler);
            turn_realm::Speak(person, args);
        }
        first = pcValidPerson(row.aePerson[0]);
    }
    CMsgArgs summary(kEscapeMsgAttemptSummary);
    if (first != nullptr) {
        summary.SetBase(0, first);
    }
    summary.SetBase(0, &city);
    summary.SetNum(0, row.nCount);
    turn_realm::Narrate(summary);
}

// The stopped attempts of a row: the guard speaks, then one narration per stopped officer.
void ReportStops(const SEscapeRow& row, const CCity& city, EPerson guardNumber, int32_t sound, uint32_t message) {
    turn_realm::PlaySE(sound);
    const CPerson* guard = pcValidPerson(guardNumber);
    if (guard == nullptr) {
        return;
    }
    CMsgArgs speech(kEscapeMsgGuard);
    speech.SetBase(0, guard);
    turn_realm::Speak(guard, speech);
    for (int32_t i = 0; i < row.nNamed(); ++i) {
        const CPerson* person = pcValidPerson(row.aePerson[i]);
        if (person == nullptr) {
            continue;
        }
        CMsgArgs args(message);
        args.SetBase(0, guard);
        args.SetBase(1, person);
        args.SetBase(0, &city);
        turn_realm::Narrate(args);
    }
}

void ReportEscapes(const SEscapeReport& report) {
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr) {
            continue;
        }
        if (report.aAttemptHere[c].nCount > 0) {
            ReportAttempts(report.aAttemptHere[c], *city, kEscapeSeA);
        }
        if (report.aStoppedHere[c].nCount > 0) {
            ReportStops(report.aStoppedHere[c], *city, report.aeGuard[c], kEscapeSeB, kEscapeMsgStoppedHere);
        }
        if (report.aAttemptAway[c].nCount > 0) {
            ReportAttempts(report.aAttemptAway[c], *city, kEscapeSeB);
        }
        if (report.aStoppedAway[c].nCount > 0) {
            ReportStops(report.aStoppedAway[c], *city, report.aeGuard[c], kEscapeSeA, kEscapeMsgStoppedAway);
        }
    }
}

// He gets away: he refuses the force that held him (when it is not his own), then is released.
void Escape(EPerson number) {
    CPerson* person = pcValidPerson(number);
    if (person == nullptr) {
        return;
    }
    const CCity* city = person->pGetLocationCity();
    const EForce holder = city != nullptr ? city->eGetForce() : static_cast<EForce>(-1);
    if (holder != -1 && holder != person->eGetForce()) {
        person->SetRefusalForce(holder);
        person->SetRefusalForceCounter(0);
    }
    quorfunc::ReleaseHoryo(number, 0);
}

}  // namespace

void TurnHoryoDassou() {
    static EPerson s_aeCandidate[kEscapeCandidateMax];
    static SEscapeReport s_Report;
    int32_t n = nGatherEscapeCandidates(s_aeCandidate);
    if (n == 0) {
        return;
    }
    const E_PERSONSORT keys[] = {PERSONSORT_BURYOKU_CHIRYOKU_MAX, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 1};
    sort_func::bPersonSort(s_aeCandidate, static_cast<uint32_t>(n), keys, ascending, 2, static_cast<EPerson>(-1),
                           nullptr, nullptr);
    n = std::clamp(nAdjustParam(kEscapeParamKeep), 0, n);

    s_Report = SEscapeReport{};
    std::fill(std::begin(s_Report.aeGuard), std::end(s_Report.aeGuard), static_cast<EPerson>(-1));
    const CForce* user = quorfunc::pGetUserForce();
    for (int32_t i = 0; i < n; ++i) {
        const CPerson* person = pcValidPerson(s_aeCandidate[i]);
        const CCity* city = person != nullptr ? person->pGetLocationCity() : nullptr;
        const int32_t c = turn_officer_step::nCityIndex(city);
        if (c < 0) {
            continue;
        }
        if (city->IsPlayers()) {
            s_Report.aAttemptHere[c].Add(s_aeCandidate[i]);
        } else if (IsPlayersOfficerHeldAway(*person, *city, user)) {
            s_Report.aAttemptAway[c].Add(s_aeCandidate[i]);
        }
    }

    // The guards stop some; the stopped leave the candidates.
    int32_t kept = 0;
    for (int32_t i = 0; i < n; ++i) {
        const CPerson* person = pcValidPerson(s_aeCandidate[i]);
        const CCity* city = person != nullptr ? person->pGetLocationCity() : nullptr;
        const int32_t c = turn_officer_step::nCityIndex(city);
        EPerson guard = static_cast<EPerson>(-1);
        if (c >= 0 && bGuardStops(*person, *city, guard)) {
            if (city->IsPlayers()) {
                s_Report.aStoppedHere[c].Add(s_aeCandidate[i]);
            } else if (IsPlayersOfficerHeldAway(*person, *city, user)) {
                s_Report.aStoppedAway[c].Add(s_aeCandidate[i]);
            }
            s_Report.aeGuard[c] = guard;
            continue;
        }
        s_aeCandidate[kept++] = s_aeCandidate[i];
    }

    ReportEscapes(s_Report);
    for (int32_t i = 0; i < kept; ++i) {
        Escape(s_aeCandidate[i]);
    }
}
