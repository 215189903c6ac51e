// The month's resignations of disloyal officers and the moves of free officers.
#include "strategy/turn/turn_geya.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "sound/sound_manager.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_officer_step_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"
#include "ui/dialogs/hanyou_still.h"

namespace {

using realm_lookup::pcBoundCity;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;
using turn_officer_step::nCityIndex;

// Handles two monthly departures: disloyal serving officers resign, and free officers move to a
// neighbouring city. Each step first gathers officer numbers into a static list and acts on them
// afterwards, so the status changes do not disturb the walk over the cities' stayers. Resignations
// are announced between gathering and leaving, at most once per city. Both steps do nothing until
// twelve months have elapsed.
constexpr int32_t kGeyaFromMonth = 12;       // neither step runs in a game's first year
constexpr int32_t kGeyaSpeaker = 1350;       // the reports' speaker
constexpr int32_t kGeyaLoyaltyBase = 80;     // resigns below 80 - 5 x duty
constexpr int32_t kGeyaLoyaltyPerGiri = 5;
constexpr int32_t kGeyaChanceBase = 160;     // chance min(100, 160 - 2 x loyalty)
constexpr int32_t kGeyaChancePerLoyalty = 2;
constexpr int32_t kGeyaChanceMax = 100;
constexpr int32_t kGeyaSeHere = 25;
constexpr int32_t kGeyaSeAway = 21;
constexpr int32_t kGeyaBlinkKind = 3;
constexpr int32_t kGeyaStill = 5;
constexpr int32_t kGeyaVoice = 23;
constexpr uint32_t kGeyaMsgHere = 10046;
constexpr uint32_t kGeyaMsgAway = 10047;
// This is the number handed to nAdjustParam; the chance itself is the value that comes back.
constexpr int32_t kZaiyaParamWander = 22;    // quarterly wandering chance, percent
constexpr int32_t kGeyaCandidateMax = CPerson::kPersonNum;

bool IsInArmy(const CPerson& person) {
    const int32_t code = person.eGetLocation();
    return code >= CPerson::kLocationGunzeiFirst && code < CPerson::kLocationGunzeiFirst + CPerson::kLocationGunzeiNum;
}

bool IsGeyaCandidate(const CPerson& person) {
    int32_t salary = 0;
    // Officers away with an army are left out, and so are those for whom bCalcHouroku returns
    // false.
    if (!person.bCalcHouroku(salary, 0) || IsInArmy(person)) {
        return false;
    }
    const int32_t loyalty = person.nGetChuuseiBase();
    // The limit falls as duty rises: with duty 4 it is 80 - 20 = 60, so loyalty 60 stays and 59
    // goes on to the draw.
    if (loyalty >= kGeyaLoyaltyBase - kGeyaLoyaltyPerGiri * person.nGetGiri()) {
        return false;
    }
    const int32_t draw = quorfunc::RandI(99, person.eGetNumber(), person.eGetSovereign(), 0, 0);
    // The draw runs from 0 to 99. Loyalty 59 gives 160 - 118 = 42, so draws 0 to 41 resign; at
    // loyalty 30 or less the chance is 100 and the resignation is certain.
    return std::min(kGeyaChanceMax, kGeyaChanceBase - kGeyaChancePerLoyalty * loyalty) > draw;
}

void SortGeyaByRank(EPerson* list, int32_t n) {
    // Higher rank comes first, and the lower number settles ties, so the order does not depend on
    // how the list was gathered.
    const E_PERSONSORT keys[] = {PERSONSORT_NATURE_RANK, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 1};
    sort_func::bPersonSort(list, static_cast<uint32_t>(n), keys, ascending, 2, static_cast<EPerson>(-1), nullptr,
                           nullptr);
}

void BlinkGeyaCity(ECity city) {
    if (CForceMap* map = pGetForceMap()) {
        map->BlinkCity(city, kGeyaBlinkKind, 1);
    }
}

// Officer 1350 tells of the resignation: message with himself, the ruler (may be null), the
// resigning officer and the city's count.
void SpeakGeya(uint32_t message, CPerson* speaker, const CPerson* ruler, const CPerson& officer, int32_t count) {
    CMsgArgs args(message);
    args.SetBase(0, speaker);
    args.SetBase(1, ruler);
    args.SetBase(2, &officer);
    args.SetNum(0, count);
    turn_realm::Speak(speaker, args);
}

// The first resignation of a city the player hears of: all of his own cities, a famous officer's
// elsewhere. True when the city is now announced.
bool bAnnounceGeya(const CPerson& officer, const CCity& city, int32_t count) {
    CPerson* speaker = pcValidPerson(static_cast<EPerson>(kGeyaSpeaker));
    const CForce* force = pcValidForce(city.eGetForce());
    CPerson* ruler = force != nullptr ? pcValidPerson(force->eGetSovereign()) : nullptr;
    if (city.IsPlayers()) {
        BlinkGeyaCity(city.eGetNumber());
        turn_realm::PlaySE(kGeyaSeHere);
        CHanyouStill still;
        still.Open(kGeyaStill);
        if (ruler != nullptr) {
            sndmgrPlaySenryakuVoice(speaker, ruler, static_cast<E_SENRYAKU_VOICE>(kGeyaVoice));
            SpeakGeya(kGeyaMsgHere, speaker, ruler, officer, count);
        }
        // Counts as announced even without a valid ruler; the blink, sound and still picture have
        // then run without speech.
        return true;
    }
    if (!officer.IsFamous()) {
        // Returning false leaves the city open, so a famous officer further down the list can
        // still be announced for it.
        return false;
    }
    BlinkGeyaCity(city.eGetNumber());
    turn_realm::PlaySE(kGeyaSeAway);
    SpeakGeya(kGeyaMsgAway, speaker, ruler, officer, count);
    return true;
}

// The existing neighbours of the city, in slot order; returns their count.
int32_t nGatherZaiyaDestinations(const CCity& city, ECity (&out)[CCity::kNearbyNum]) {
    int32_t n = 0;
    for (int32_t slot = 0; slot < CCity::kNearbyNum; ++slot) {
        // A slot without an existing city gives a negative index and is skipped, which closes the
        // gaps: slots 4, none, 9 become 4, 9 with a count of 2.
        const int32_t c = nCityIndex(pcBoundCity(city.eGetNearbyCity(static_cast<uint32_t>(slot))));
        if (c >= 0) {
            out[n++] = static_cast<ECity>(c);
        }
    }
    return n;
}

// Whether the free officer at list position i leaves his city this month.
bool IsZaiyaLeaving(const CPerson& person, const CCity& city, int32_t i, int32_t wander) {
    const EForce f = city.eGetForce();
    const int32_t draw = quorfunc::RandI(99, i, 0, 0, 0);
    if (f != -1) {
        const CForce* force = pcValidForce(f);
        const EPerson ruler = force != nullptr ? force->eGetSovereign() : static_cast<EPerson>(-1);
        // Refusal or hatred of the holding side is enough by itself: neither the month nor the
        // draw matters. A city without a force skips this test and leaves only the wandering
        // chance.
        if (person.eGetRefusalForce() == f || person.IsHate(ruler)) {
            return true;
        }
    }
    // A chance of 10 is met by draws 0 to 9, and a chance of 0 by none.
    return turn_officer_step::IsQuarterMonth(turn_officer_step::nCurrentMonth()) && wander > draw;
}

}  // namespace

void TurnBushouGeya() {
    if (turn_officer_step::nElapsedMonths() < kGeyaFromMonth) {
        return;
    }
    // Being static, the array keeps old entries between calls; just the first n belong to this
    // month.
    static EPerson s_aeCandidate[kGeyaCandidateMax];
    int32_t count[CCity::kCityNum] = {};
    bool announced[CCity::kCityNum] = {};
    int32_t n = 0;
    ECity cities[CCity::kCityNum];
    const int32_t cityNum = turn_officer_step::nGatherCitiesByForce(cities, false);
    for (int32_t i = 0; i < cityNum; ++i) {
        const CCity* city = pcBoundCity(cities[i]);
        if (city == nullptr || city->nGetStayerNum(CCity::STAYERS_GENEKI) == 0) {
            continue;
        }
        for (int32_t k = 0; k < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
            const CPerson* person = pcValid(city->pcGetStayer(CCity::STAYERS_GENEKI, k));
            if (person != nullptr && n < kGeyaCandidateMax && IsGeyaCandidate(*person)) {
                s_aeCandidate[n++] = person->eGetNumber();
                // Kept per city number, because the announcement names one officer but passes the
                // city's whole count.
                ++count[cities[i]];
            }
        }
        // Sorts everything gathered so far, not just this city's part, so the finished list is in
        // rank order across all cities and the first entry met for a city is its highest-ranked
        // candidate.
        SortGeyaByRank(s_aeCandidate, n);
    }

    for (int32_t i = 0; i < n; ++i) {
        const CPerson* person = pcValidPerson(s_aeCandidate[i]);
        // The announcements need the officer still standing in his city, which is why they come
        // before the resignations.
        const CCity* city = person != nullptr ? person->pGetLocationCity() : nullptr;
        const int32_t c = nCityIndex(city);
        if (c < 0 || announced[c]) {
            continue;
        }
        announced[c] = bAnnounceGeya(*person, *city, count[c]);
    }

    // District rulers leave first; the order above holds within each group.
    const E_PERSONSORT keys[] = {PERSONSORT_IS_DISTRICT_RULER};
    const int32_t ascending[] = {1};
    sort_func::bPersonSort(s_aeCandidate, static_cast<uint32_t>(n), keys, ascending, 1, static_cast<EPerson>(-1),
                           nullptr, nullptr);
    for (int32_t i = 0; i < n; ++i) {
        if (CPerson* person = pcValidPerson(s_aeCandidate[i])) {
            // The force is handed over as it stands before he resigns, since his own record may no
            // longer give it afterwards.
            person->DoGeya(person->eGetForce(), 0);
        }
    }
}

void TurnMoveZaiya() {
    if (turn_officer_step::nElapsedMonths() < kGeyaFromMonth) {
        return;
    }
    // All free officers are listed before one moves. Otherwise an officer sent from city 3 to city
    // 5 would be met again when the walk reached 5, and could move twice in a month.
    static EPerson s_aeZaiya[kGeyaCandidateMax];
    int32_t n = 0;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBoundCity(static_cast<ECity>(c));
        for (int32_t k = 0; city != nullptr && k < city->nGetStayerNum(CCity::STAYERS_ZAIYA); ++k) {
            const CPerson* person = pcBound(city->pcGetStayer(CCity::STAYERS_ZAIYA, k));
            if (person != nullptr && person->pGetLocationCity() != nullptr && n < kGeyaCandidateMax) {
                s_aeZaiya[n++] = person->eGetNumber();
            }
        }
    }
    const int32_t wander = nAdjustParam(kZaiyaParamWander);
    for (int32_t i = 0; i < n; ++i) {
        const CPerson* person = pcValidPerson(s_aeZaiya[i]);
        const CCity* city = person != nullptr ? person->pGetLocationCity() : nullptr;
        // The list position i feeds the draws here and below, so a change in the gathering order
        // changes who leaves and where he goes.
        if (city == nullptr || !IsZaiyaLeaving(*person, *city, i, wander)) {
            continue;
        }
        ECity destinations[CCity::kNearbyNum];
        const int32_t count = nGatherZaiyaDestinations(*city, destinations);
        // A city without an existing neighbour has nowhere to send him: he stays.
        if (count == 0) {
            continue;
        }
        // The first argument is the highest index wanted, hence count - 1: with 3 neighbours it
        // draws 0 to 2, and a single neighbour is always chosen.
        const ECity to = destinations[quorfunc::RandI(count - 1, i, city->eGetNumber(), 0, 0)];
        quorfunc::ChangeMibun(person->eGetNumber(), static_cast<EMibun>(kMibunZaiya), static_cast<ELocation>(to), 0);
    }
}
