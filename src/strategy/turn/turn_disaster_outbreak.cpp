// The quarterly disaster step: plague, locusts, flood and bumper harvest end, spread and break out,
// the outbreak areas chosen by keyed draws, and the river basin table of the floods.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_disaster.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"

namespace {

using realm_lookup::pcBoundCity;
using realm_lookup::pcBoundForce;
using realm_lookup::pcValidForce;

constexpr int32_t kOutbreakCityNum = CCity::kCityNum;
constexpr int32_t kOutbreakStartMonths = 12;  // no outbreak in the first year of a game
constexpr int32_t kOutbreakLateMonths = 60;   // larger locust and plague areas from then on

constexpr int32_t kOutbreakParamEkibyouEnd = 11;
constexpr int32_t kOutbreakParamInagoEnd = 12;
constexpr int32_t kOutbreakParamEkibyouSpread = 13;
constexpr int32_t kOutbreakParamInagoSpread = 14;
constexpr int32_t kOutbreakParamEkibyou = 15;
constexpr int32_t kOutbreakParamInago = 16;
constexpr int32_t kOutbreakParamHousaku = 17;
constexpr int32_t kOutbreakParamKouzui = 588;

constexpr int32_t kOutbreakSeEnd = 23;
constexpr int32_t kOutbreakSeHousaku = 39;
constexpr int32_t kOutbreakSeKouzui = 42;
constexpr int32_t kOutbreakBlinkKind = 7;
constexpr int32_t kOutbreakStillHousaku = 70;
constexpr int32_t kOutbreakStillKouzui = 73;
constexpr uint32_t kOutbreakMsgEkibyouEnd = 10052;
constexpr uint32_t kOutbreakMsgInagoEnd = 10053;
constexpr uint32_t kOutbreakMsgHousaku = 10064;
constexpr uint32_t kOutbreakMsgKouzui = 10065;
constexpr uint32_t kOutbreakMsgKouzuiRuin = 10066;

constexpr int32_t kRyuikiNum = 8;
constexpr int32_t kRyuikiCityMax = 6;
// One row per basin, city numbers padded with -1. The row number is also given to
// strGetRyuikiName, so rows and names must stay in the same order. No city stands in two rows, and
// 5 and 17 stand in none, so a basin flood does not reach them.
constexpr int32_t kRyuikiCity[kRyuikiNum][kRyuikiCityMax] = {
    {0, 1, 2, -1, -1, -1},       {16, 15, 14, -1, -1, -1},   {11, 10, 7, 3, 6, 4},    {38, 36, 37, 34, 39, -1},
    {29, 27, 30, 31, 32, 33},    {23, 19, 20, 21, 22, -1},   {8, 9, 18, 13, 12, -1},  {35, 28, 26, 25, 24, -1},
};

int32_t nOutbreakMonth() { return g_GameData.eGetCurrentMonth(); }
int32_t nOutbreakElapsed() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kTurn>(); }

bool bDrawBelow(int32_t paramId, int32_t k1, int32_t k2, int32_t k3) {
    // The draw is 0..99 and must be smaller than the parameter: 30 succeeds on 0..29, 0 on no
    // draw, 100 on every one.
    return nAdjustParam(paramId) > quorfunc::RandI(99, k1, k2, k3, 0);
}

// The kind's flag on every city cleared.
template <class TClear>
void ClearEveryCity(TClear clear) {
    for (int32_t c = 0; c < kOutbreakCityNum; ++c) {
        if (CCity* city = pcBoundCity(static_cast<ECity>(c))) {
            clear(*city);
        }
    }
}

// An end everywhere: sound, narration, the blink of the flagged cities and the flags cleared.
template <class TClear>
void EndEverywhere(int32_t* flags, uint32_t message, TClear clear) {
    // The flags decide only which cities blink. The clearing takes every city, so the kind ends
    // fully even when the flag array is empty.
    turn_realm::PlaySE(kOutbreakSeEnd);
    turn_realm::Narrate(CMsgArgs(message));
    turn_realm::BlinkCities(flags, kOutbreakBlinkKind);
    ClearEveryCity(clear);
}

// The spread candidates of a kind: existing neighbours of the cities that carry it now (the live
// flags, so a kind ended earlier in this run has no source and does not spread) that do not carry it
// themselves, each once. Returns their number.
template <class THas>
int32_t nGatherSpreadCandidates(int32_t (&candidates)[kOutbreakCityNum], THas has) {
    std::fill(std::begin(candidates), std::end(candidates), 0);
    int32_t count = 0;
    for (int32_t c = 0; c < kOutbreakCityNum; ++c) {
        const CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr || !has(*city)) {
            continue;
        }
        for (uint32_t slot = 0; slot < static_cast<uint32_t>(CCity::kNearbyNum); ++slot) {
            // The slot's number indexes nothing before the look-up has accepted it.
            const ECity n = city->eGetNearbyCity(slot);
            const CCity* next = pcBoundCity(n);
            // The candidates[n] test counts a city once even when it borders two carriers, and
            // has(*next) keeps out cities that already carry the kind.
            if (next != nullptr && candidates[n] == 0 && !has(*next)) {
                candidates[n] = 1;
                ++count;
            }
        }
    }
    return count;
}

// Keeps a candidate when the chance parameter beats its draw keyed by the city and the count.
int32_t nKeepSpreadCandidates(int32_t (&candidates)[kOutbreakCityNum], int32_t paramId, int32_t count) {
    int32_t kept = 0;
    for (int32_t c = 0; c < kOutbreakCityNum; ++c) {
        if (candidates[c] == 0) {
            continue;
        }
        // The count given as key is the number of cities that carried the kind when the run began,
        // not the number of candidates. Failed candidates are set to 0, so the caller's array
        // turns into the flags of the cities to hit.
        if (bDrawBelow(paramId, c, count, 0)) {
            ++kept;
        } else {
            candidates[c] = 0;
        }
    }
    return kept;
}

// The reported victim of a plague among the flagged cities (only those free of plague when
// freeOnly).
CPerson* pPickEkibyouVictim(const int32_t* flags, bool freeOnly) {
    CPerson* victim = nullptr;
    for (int32_t c = 0; c < kOutbreakCityNum; ++c) {
        CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (flags[c] == 0 || city == nullptr || (freeOnly && city->nGetEkibyou() != 0)) {
            continue;
        }
        // A city without a candidate yields null here, and the comparison then keeps the victim
        // found so far.
        victim = pCheckNewHiagiDaihyou(EkibyouByouki(city, 1), victim);
    }
    return victim;
}

// Plague reaches the flagged cities: damage where it is new, then the flag.
void InfectEkibyou(const int32_t* flags) {
    for (int32_t c = 0; c < kOutbreakCityNum; ++c) {
        CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (flags[c] == 0 || city == nullptr) {
            continue;
        }
        // The flag is the record of what is new, so the damage must come before it is set. A city
        // that already carries the plague is marked again and loses nothing more.
        if (city->nGetEkibyou() == 0) {
            DoEkibyouDamage(city);
        }
        city->SetEkibyou(1);
    }
}

// Locusts reach the flagged cities: where they are new in a city of a force, that force counts the
// city and the city loses security; then the flag; finally each force hit loses food.
void InfestInago(const int32_t* flags) {
    int32_t perForce[CForce::kForceNum] = {};
    for (int32_t c = 0; c < kOutbreakCityNum; ++c) {
        CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (flags[c] == 0 || city == nullptr) {
            continue;
        }
        const int32_t force = city->eGetForce();
        // The range test guards the index into perForce. A city without a force gets the flag but,
        // unlike in a plague, loses no security.
        if (!city->IsInago() && force >= 0 && force < CForce::kForceNum) {
            ++perForce[force];
            SubSecurityByDisaster(city);
        }
        city->SetInago(true);
    }
    // This needs a second pass because DoInagoDamage counts the force's protected infested cities
    // by their flags; inside the first loop, later cities would still be missing. It also makes
    // each force pay once, by its number of new cities.
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (perForce[f] > 0) {
            DoInagoDamage(pcBoundForce(static_cast<EForce>(f)), perForce[f]);
        }
    }
}

}  // namespace

ECity eGetRyuikiCity(int32_t basin, int32_t slot) {
    // The cast turns a negative number into a large one, so one comparison refuses both ends: -1
    // becomes 4294967295, which is not below 8.
    if (static_cast<uint32_t>(basin) >= static_cast<uint32_t>(kRyuikiNum) ||
        static_cast<uint32_t>(slot) >= static_cast<uint32_t>(kRyuikiCityMax)) {
        return static_cast<ECity>(-1);
    }
    return static_cast<ECity>(kRyuikiCity[basin][slot]);
}

void CountDisaster(int32_t& nEkibyou, int32_t& nInago, int32_t& nHousaku, int32_t& nKouzui, int32_t* pEkibyou,
                   int32_t* pInago, int32_t* pHousaku, int32_t* pKouzui) {
    for (int32_t c = 0; c < kOutbreakCityNum; ++c) {
        const CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr) {
            continue;
        }
        if (city->nGetEkibyou() != 0) {
            pEkibyou[c] = 1;
            ++nEkibyou;
        }
        if (city->IsInago()) {
            pInago[c] = 1;
            ++nInago;
        }
        if (city->IsHousaku()) {
            pHousaku[c] = 1;
            ++nHousaku;
        }
        if (city->IsKouzui()) {
            pKouzui[c] = 1;
            ++nKouzui;
        }
    }
}

void GetHasseiCity(ECity* list, int32_t* flags, int32_t& count, int32_t keyA, int32_t keyB, int32_t base,
                   int32_t range, int32_t expansion) {
    std::fill(list, list + kOutbreakCityNum, static_cast<ECity>(-1));
    std::fill(flags, flags + kOutbreakCityNum, 0);
    // With base 4 and range 4 the target is 4 to 8 cities. The first city is taken regardless, and
    // when too many neighbours fail their draws the area stays below the target. The running count
    // is compared with the target, so callers start it at 0.
    const int32_t target = base + quorfunc::RandI(range, keyB, 0, 0, 0);
    int32_t listed = 0;
    // Writes without a bounds check, so the loops below test listed before calling. The flags also
    // keep a city from being taken twice.
    auto take = [&](ECity city) {
        flags[city] = 1;
        list[listed++] = city;
        ++count;
    };
    const ECity first = static_cast<ECity>(quorfunc::RandI(kOutbreakCityNum - 1, keyA, 0, 0, 0));
    take(first);

    ECity nearby[CCity::kNearbyNum];
    const CCity* firstCity = pcBoundCity(first);
    const int32_t nearbyNum = firstCity != nullptr ? firstCity->GatherNearbyCities(nearby, static_cast<EForce>(-1)) : 0;
    for (int32_t i = 0; i < nearbyNum && count < target && listed < kOutbreakCityNum; ++i) {
        const ECity next = nearby[i];
        // The chance falls as places fill. With 4 neighbours, target 3 and only the first city
        // taken, a draw of 0..3 must be at most 1; after one more city it must be 0.
        if (pcBoundCity(next) != nullptr && flags[next] == 0 &&
            quorfunc::RandI(nearbyNum - 1, next, 0, 0, 0) <= target - count - 1) {
            take(next);
        }
    }
    if (expansion == 0 || count >= target) {
        return;
    }
    // Further out: the listed cities in list order (the list grows while it is walked), each one's
    // neighbours keyed by their area.
    int32_t reach = 0;
    // The sum counts shared neighbours more than once and stays fixed during the walk below. With
    // reach 18, target 8 and 5 cities taken, a draw of 0..17 must be at most 2. A reach of 0 leads
    // to no draw, since the inner loop then has no neighbour to visit.
    for (int32_t i = 0; i < listed; ++i) {
        if (const CCity* city = pcBoundCity(list[i])) {
            reach += city->GatherNearbyCities(nearby, static_cast<EForce>(-1));
        }
    }
    for (int32_t i = 0; i < listed && count < target; ++i) {
        const CCity* city = pcBoundCity(list[i]);
        const int32_t n = city != nullptr ? city->GatherNearbyCities(nearby, static_cast<EForce>(-1)) : 0;
        for (int32_t k = 0; k < n && count < target && listed < kOutbreakCityNum; ++k) {
            const CCity* next = pcBoundCity(nearby[k]);
            if (next != nullptr && flags[nearby[k]] == 0 &&
                quorfunc::RandI(reach - 1, next->nGetArea(), 0, 0, 0) <= target - count - 1) {
                take(nearby[k]);
            }
        }
    }
}

bool bCheckEkibyouCure(int32_t* pFlags, int32_t nEkibyou) {
    const int32_t month = nOutbreakMonth();
    if (nEkibyou < 1) {
        return false;
    }
    // Month 0 ends the plague without a draw; in the other quarters the draw is keyed by the
    // number of plague cities.
    const bool ends = month == 0 || ((month == 3 || month == 6 || month == 9) &&
                                     bDrawBelow(kOutbreakParamEkibyouEnd, nEkibyou, 0, 0));
    if (ends) {
        DoEkibyouCure(pFlags);
    }
    return ends;
}

bool bCheckInagoCure(int32_t* pFlags, int32_t nInago) {
    const int32_t month = nOutbreakMonth();
    if (nInago < 1) {
        return false;
    }
    // Locusts end for certain in month 9, by a draw in months 3 and 6, and are left alone in month
    // 0.
    const bool ends =
        month == 9 || ((month == 3 || month == 6) && bDrawBelow(kOutbreakParamInagoEnd, nInago, 0, 0));
    if (ends) {
        DoInagoCure(pFlags);
    }
    return ends;
}

void DoEkibyouCure(int32_t* pFlags) {
    EndEverywhere(pFlags, kOutbreakMsgEkibyouEnd, [](CCity& city) { city.SetEkibyou(0); });
}

void DoInagoCure(int32_t* pFlags) {
    EndEverywhere(pFlags, kOutbreakMsgInagoEnd, [](CCity& city) { city.SetInago(false); });
}

void HousakuEnd() {
    // The harvest starts in month 6, so it lasts one quarter, and it ends without sound or
    // message.
    if (nOutbreakMonth() == 9) {
        ClearEveryCity([](CCity& city) { city.SetHousaku(false); });
    }
}

void KouzuiEnd() {
    if (nOutbreakMonth() == 6) {
        ClearEveryCity([](CCity& city) { city.SetKouzui(false); });
    }
}

void EkibyouDenpan(int32_t* pFlags, int32_t nEkibyou) {
    if (nEkibyou <= 0) {
        return;
    }
    int32_t candidates[kOutbreakCityNum];
    const auto has = [](const CCity& city) { return city.nGetEkibyou() != 0; };
    // Having no candidate differs from having no success. Without a free neighbour, or with no
    // carrier left after an end in this run, nothing happens here. With candidates but no
    // successful draw, the plague is over everywhere.
    if (nGatherSpreadCandidates(candidates, has) == 0) {
        return;
    }
    if (nKeepSpreadCandidates(candidates, kOutbreakParamEkibyouSpread, nEkibyou) == 0) {
        DoEkibyouCure(pFlags);
        return;
    }
    // The order matters: victim, report, infection. Infection makes officers ill and lowers
    // security, which would change both the choice of the victim and the ruin test of the report.
    CPerson* victim = pPickEkibyouVictim(candidates, true);
    DoEkibyouHasseiDenpanMsg(candidates, 1, victim);
    InfectEkibyou(candidates);
}

void InagoDenpan(int32_t* /*pFlags*/, int32_t nInago) {
    if (nInago <= 0) {
        return;
    }
    int32_t candidates[kOutbreakCityNum];
    const auto has = [](const CCity& city) { return city.IsInago(); };
    if (nGatherSpreadCandidates(candidates, has) == 0) {
        return;
    }
    if (nKeepSpreadCandidates(candidates, kOutbreakParamInagoSpread, nInago) == 0) {
        // The end is given the candidates, all dropped by now: it blinks no city.
        DoInagoCure(candidates);
        return;
    }
    DoInagoHasseiDenpanMsg(candidates, 1);
    InfestInago(candidates);
}

void ExecuteKouzui(int32_t& /*nEkibyou*/, int32_t& /*nInago*/, int32_t& /*nHousaku*/, int32_t& nKouzui, int32_t keyA,
                   int32_t /*keyB*/, int32_t /*keyC*/, int32_t /*minFame*/) {
    // This rule tests its month and its draw alone, so a flood can also hit cities that carry
    // plague or locusts.
    if (nOutbreakMonth() != 3 || !bDrawBelow(kOutbreakParamKouzui, keyA, 0, 0)) {
        return;
    }
    const int32_t basin = quorfunc::RandI(kRyuikiNum - 1, keyA, 0, 0, 0);
    int32_t flags[kOutbreakCityNum] = {};
    int32_t count = 0;
    bool ruined = false;
    // This pass collects the flags and the ruin state before DoKouzuiDamage lowers security; the
    // pass after the announcement does the damage. In a single pass, a city brought to 0 by this
    // very flood could pick the ruin text.
    for (int32_t slot = 0; slot < kRyuikiCityMax; ++slot) {
        const ECity c = eGetRyuikiCity(basin, slot);
        const CCity* city = pcBoundCity(c);
        if (city == nullptr) {
            continue;
        }
        flags[c] = 1;
        ++count;
        ruined = ruined || city->nGetSecurity() == 0;
    }
    turn_realm::PlaySE(kOutbreakSeKouzui);
    CMsgArgs args(ruined ? kOutbreakMsgKouzuiRuin : kOutbreakMsgKouzui);
    args.SetStr(0, str::strGetRyuikiName(basin));
    turn_realm::Still(kOutbreakStillKouzui, args);
    turn_realm::BlinkCities(flags, kOutbreakBlinkKind);
    for (int32_t slot = 0; slot < kRyuikiCityMax; ++slot) {
        CCity* city = pcBoundCity(eGetRyuikiCity(basin, slot));
        if (city == nullptr) {
            continue;
        }
        if (!city->IsKouzui()) {
            DoKouzuiDamage(city);
        }
        city->SetKouzui(true);
    }
    nKouzui = count;
}

void ExecuteHousaku(int32_t& nEkibyou, int32_t& nInago, int32_t& nHousaku, int32_t& nKouzui, int32_t keyA,
                    int32_t keyB, int32_t keyC, int32_t minFame) {
    // The flood count dates from before KouzuiEnd, so a flood of month 3 still counts in month 6
    // and rules the harvest out, although the cities' flood flags have just been cleared.
    if (nOutbreakMonth() != 6 || nKouzui > 0 || nEkibyou > 0 || nInago > 0 ||
        !bDrawBelow(kOutbreakParamHousaku, keyA, keyB, keyC)) {
        return;
    }
    ECity list[kOutbreakCityNum];
    int32_t flags[kOutbreakCityNum];
    int32_t count = 0;
    GetHasseiCity(list, flags, count, keyA, minFame, 4, 4, 1);
    turn_realm::PlaySE(kOutbreakSeHousaku);
    turn_realm::Still(kOutbreakStillHousaku, CMsgArgs(kOutbreakMsgHousaku));
    turn_realm::BlinkCities(flags, kOutbreakBlinkKind);
    for (int32_t i = 0; i < count; ++i) {
        if (CCity* city = pcBoundCity(list[i])) {
            city->SetHousaku(true);
        }
    }
    nHousaku = count;
}

void ExecuteInago(int32_t& /*nEkibyou*/, int32_t& nInago, int32_t& nHousaku, int32_t& nKouzui, int32_t keyA,
                  int32_t keyB, int32_t /*keyC*/, int32_t minFame, bool bInagoCured, bool& bInagoBroke) {
    const int32_t month = nOutbreakMonth();
    // Month 9, in which bCheckInagoCure ends locusts, is absent. The other tests keep locusts from
    // starting beside a harvest or flood, or in a run that began with locusts.
    if ((month != 0 && month != 3 && month != 6) || nHousaku > 0 || nKouzui > 0 || nInago > 0 || bInagoCured ||
        !bDrawBelow(kOutbreakParamInago, keyB, 0, 0)) {
        return;
    }
    ECity list[kOutbreakCityNum];
    int32_t flags[kOutbreakCityNum];
    int32_t count = 0;
    // Before elapsed month 60 the target is 1 to 3 cities, from then on 3 to 5. Without expansion
    // the area stays within the first city and its direct neighbours.
    GetHasseiCity(list, flags, count, keyA, minFame, nOutbreakElapsed() >= kOutbreakLateMonths ? 3 : 1, 2, 0);
    DoInagoHasseiDenpanMsg(flags, 0);
    InfestInago(flags);
    nInago = count;
    // ExecuteEkibyou reads this: a new locust outbreak stops a plague in the same run, while
    // locusts from earlier runs do not.
    bInagoBroke = true;
}

void ExecuteEkibyou(int32_t& nEkibyou, int32_t& /*nInago*/, int32_t& nHousaku, int32_t& nKouzui, int32_t keyA,
                    int32_t /*keyB*/, int32_t keyC, int32_t /*minFame*/, int32_t maxFame, bool bEkibyouCured,
                    bool bInagoBroke) {
    const int32_t month = nOutbreakMonth();
    // A harvest of month 6 still counts in month 9, since nHousaku was taken before HousakuEnd,
    // and so holds back a plague then. In the same way nEkibyou covers a plague that failed to
    // spread and ended in this run, for which bEkibyouCured is false.
    if ((month != 0 && month != 3 && month != 6 && month != 9) || nHousaku > 0 || nKouzui > 0 || nEkibyou > 0 ||
        bInagoBroke || bEkibyouCured ||
        !bDrawBelow(kOutbreakParamEkibyou, keyC, 0, 0)) {
        return;
    }
    ECity list[kOutbreakCityNum];
    int32_t flags[kOutbreakCityNum];
    int32_t count = 0;
    // Here the later months widen the range and not the base: 1 to 2 cities before month 60, 1 to
    // 3 from then on.
    GetHasseiCity(list, flags, count, keyA, maxFame, 1, nOutbreakElapsed() >= kOutbreakLateMonths ? 2 : 1, 0);
    CPerson* victim = pPickEkibyouVictim(flags, false);
    DoEkibyouHasseiDenpanMsg(flags, 0, victim);
    InfectEkibyou(flags);
}

void TurnDisaster() {
    const int32_t month = nOutbreakMonth();
    if (month != 0 && month != 3 && month != 6 && month != 9) {
        return;
    }
    // The draw keys of this run.
    int32_t keyA = 0;
    int32_t keyB = 0;
    int32_t keyC = 0;
    // With no valid force these stay at 100 and 0, and a lowest fame above 100 is taken as 100.
    // The outbreak rules use them only as keys for the size of an area.
    int32_t minFame = 100;
    int32_t maxFame = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (const CForce* force = pcValidForce(static_cast<EForce>(f))) {
            ++keyA;
            const int32_t fame = force->CalcMeisei();
            minFame = std::min(minFame, fame);
            maxFame = std::max(maxFame, fame);
        }
    }
    for (int32_t c = 0; c < kOutbreakCityNum; ++c) {
        const CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr) {
            continue;
        }
        if (pcValidForce(city->eGetForce()) != nullptr) {
            keyB += city->nGetStayerNum(CCity::STAYERS_GENEKI);
        }
        keyC += city->nGetStayerNum(CCity::STAYERS_ZAIYA);
    }

    // Counts and flags taken once: they are not brought up to date by the ends below.
    int32_t nEkibyou = 0;
    int32_t nInago = 0;
    int32_t nHousaku = 0;
    int32_t nKouzui = 0;
    int32_t ekibyou[kOutbreakCityNum] = {};
    int32_t inago[kOutbreakCityNum] = {};
    int32_t housaku[kOutbreakCityNum] = {};
    int32_t kouzui[kOutbreakCityNum] = {};
    CountDisaster(nEkibyou, nInago, nHousaku, nKouzui, ekibyou, inago, housaku, kouzui);

    const bool ekibyouCured = bCheckEkibyouCure(ekibyou, nEkibyou);
    const bool inagoCured = bCheckInagoCure(inago, nInago);
    HousakuEnd();
    KouzuiEnd();
    // A kind that ended above spreads from no city (the spreads read the cities' flags as they are
    // now); the arrays keep the cities it held for the blink of a later end.
    EkibyouDenpan(ekibyou, nEkibyou);
    InagoDenpan(inago, nInago);

    // The first twelve months hold back new outbreaks only; disasters already present have had
    // their chance to end or spread by this point.
    if (nOutbreakElapsed() < kOutbreakStartMonths) {
        return;
    }
    bool inagoBroke = false;
    // The order decides which disaster prevails. The first three rules write their count or
    // inagoBroke, and later ones refuse on it: a flood in month 3 stops locusts and plague, and a
    // harvest in month 6 does the same.
    ExecuteKouzui(nEkibyou, nInago, nHousaku, nKouzui, keyA, keyB, keyC, minFame);
    ExecuteHousaku(nEkibyou, nInago, nHousaku, nKouzui, keyA, keyB, keyC, minFame);
    ExecuteInago(nEkibyou, nInago, nHousaku, nKouzui, keyA, keyB, keyC, minFame, inagoCured, inagoBroke);
    ExecuteEkibyou(nEkibyou, nInago, nHousaku, nKouzui, keyA, keyB, keyC, minFame, maxFame, ekibyouCured, inagoBroke);
}
