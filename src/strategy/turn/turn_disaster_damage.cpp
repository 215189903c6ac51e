// What plague, flood and locusts do to the cities they newly hit (soldiers, wounded, transports,
// officers, food, defences, security), which officer is named as the plague's victim, and the
// reports of outbreaks and spreads. Every damage rate is held to 0..100 percent, so a disaster never
// raises what it takes, and products are taken wide so that no rate times a stock overflows.
#include <algorithm>
#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_tech.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_disaster.h"
#include "strategy/turn/turn_person_update.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcBoundCity;
using realm_lookup::pcValidForce;

constexpr int32_t kDamageCityNum = CCity::kCityNum;
constexpr int32_t kDamageProtectTech = 5;  // city technology 5: damage protection
constexpr int32_t kDamageTransportCmd = kQuorCmdYusou;
constexpr int32_t kDamageIll = 2;

// These are parameter numbers looked up through nAdjustParam, not rates. The Protect numbers are
// applied in two ways: nCityRate subtracts them from the base, SubSecurityByDisaster multiplies
// the loss by its own.
constexpr int32_t kDamageParamEkibyou = 18;
constexpr int32_t kDamageParamEkibyouProtect = 829;
constexpr int32_t kDamageParamKouzuiSoldier = 589;
constexpr int32_t kDamageParamKouzuiSoldierProtect = 831;
constexpr int32_t kDamageParamKouzuiDefense = 590;
constexpr int32_t kDamageParamKouzuiDefenseProtect = 832;
constexpr int32_t kDamageParamIllness = 591;
constexpr int32_t kDamageParamInagoCap = 592;
constexpr int32_t kDamageParamSecurityLow = 985;
constexpr int32_t kDamageParamSecurityHigh = 986;
constexpr int32_t kDamageParamSecurityProtect = 987;

constexpr int32_t kDamageSeEkibyou = 41;
constexpr int32_t kDamageSeInago = 40;
constexpr int32_t kDamageStillEkibyou = 72;
constexpr int32_t kDamageStillInago = 71;
constexpr int32_t kDamageBlinkKind = 7;
constexpr uint32_t kDamageMsgReduced = 5182;
constexpr uint32_t kDamageMsgVictim = 10067;

// The messages of an outbreak or a spread, with or without a city of security 0 among the flagged.
struct SDamageReport {
    int32_t nSe;
    int32_t nStill;
    uint32_t uiOutbreakRuin;
    uint32_t uiSpreadRuin;
    uint32_t uiOutbreak;
    uint32_t uiSpread;
};
// The initializers are positional, in field order: sound, still, then the two ruin messages before
// the two plain ones. A reordered field would still compile but announce the wrong text.
constexpr SDamageReport kDamageReportEkibyou{kDamageSeEkibyou, kDamageStillEkibyou, 10054, 10055, 10056, 10057};
constexpr SDamageReport kDamageReportInago{kDamageSeInago, kDamageStillInago, 10059, 10060, 10061, 10062};

bool bProtected(const CCity& city) { return city.IsCityTechEnabled(static_cast<ECityTech>(kDamageProtectTech)); }

// A rate held to 0..100 percent.
int32_t nRate(int64_t rate) { return static_cast<int32_t>(std::clamp<int64_t>(rate, 0, 100)); }

// base less the protection parameter when the city is protected; 0 for a city of no force.
int32_t nCityRate(const CCity& city, int32_t baseParam, int32_t protectParam) {
    // A city of no valid force gets 0 and so keeps its soldiers and defences in a plague or flood.
    // SubSecurityByDisaster does not ask for a force, so the security of such a city still falls.
    if (pcValidForce(city.eGetForce()) == nullptr) {
        return 0;
    }
    const int64_t base = nAdjustParam(baseParam);
    // The subtraction can go below zero and nRate catches it: base 30 with protection 20 gives 10,
    // base 15 with protection 20 gives 0.
    return nRate(bProtected(city) ? base - nAdjustParam(protectParam) : base);
}

// The share rate / 100 of value, taken wide.
int64_t nShare(int64_t value, int32_t rate) { return value * rate / 100; }

// Calls visit(CActionUnit&) for every transport unit bound for the city that carries soldiers.
template <class TVisit>
void ForEachTransportTo(const CCity& city, TVisit visit) {
    CActionUnitElement* units = cGetActionUnitElement();
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        CActionUnit* unit = pcBound(units->pcGetActionUnit(static_cast<EActionUnit>(u)));
        // The owner of the unit is not compared, so another force's transport heading here is hit
        // as well.
        if (unit != nullptr && unit->eGetCommand() == kDamageTransportCmd && unit->nGetTarget() == city.eGetNumber() &&
            unit->nGetSoldier() != -1) {
            visit(*unit);
        }
    }
}

// Whether some flagged city that exists passes test.
template <class TTest>
bool bAnyFlagged(const int32_t* flags, TTest test) {
    for (int32_t c = 0; flags != nullptr && c < kDamageCityNum; ++c) {
        const CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (flags[c] != 0 && city != nullptr && test(*city)) {
            return true;
        }
    }
    return false;
}

void ReportOutbreak(const SDamageReport& report, int32_t* flags, int32_t spread) {
    // The plague and locust steps report first and do their damage afterwards, so security 0 here
    // means the city was ruined before this disaster. One such city among the flagged switches the
    // whole report to the ruin text: a plague outbreak then shows 10054 instead of 10056.
    const bool ruined = bAnyFlagged(flags, [](const CCity& city) { return city.nGetSecurity() == 0; });
    turn_realm::PlaySE(report.nSe);
    const uint32_t message = spread == 0 ? (ruined ? report.uiOutbreakRuin : report.uiOutbreak)
                                         : (ruined ? report.uiSpreadRuin : report.uiSpread);
    turn_realm::Still(report.nStill, CMsgArgs(message));
    ShowDamageReducedMsg(flags);
    turn_realm::BlinkCities(flags, kDamageBlinkKind);
}

// Each defence value of both layouts above 0 keeps (100 - rate) percent, at least 1, in the fixed
// order: barrier, gates 0..2, Heihou-jin, Kyouka-jin 0..4, first layout then second. The setters hold
// each value to its maximum.
void LowerDefenses(CCity& city, int32_t rate) {
    // A value of 0 is left alone, so the floor of 1 cannot raise it. At rate 15 a value of 250
    // becomes 250 * 85 / 100 = 212; at rate 90 a value of 3 comes to 0 and is held at 1.
    auto lower = [rate](int32_t value, auto set) {
        if (value > 0) {
            set(static_cast<int32_t>(std::max<int64_t>(1, nShare(value, 100 - rate))));
        }
    };
    lower(city.nGetBarrierDefense(), [&city](int32_t v) { city.SetBarrierDefense(v); });
    for (uint32_t g = 0; g < static_cast<uint32_t>(CCity::kGateNum); ++g) {
        lower(city.nGetGateDefense(g), [&city, g](int32_t v) { city.SetGateDefense(g, v); });
    }
    lower(city.nGetHeihouJinDef(), [&city](int32_t v) { city.SetHeihouJinDef(v); });
    for (uint32_t k = 0; k < static_cast<uint32_t>(CCity::kKyoukaJinNum); ++k) {
        lower(city.nGetKyoukaJinDef(k), [&city, k](int32_t v) { city.SetKyoukaJinDef(k, v); });
    }
    lower(city.nGetBarrierDefense2(), [&city](int32_t v) { city.SetBarrierDefense2(v); });
    for (uint32_t g = 0; g < static_cast<uint32_t>(CCity::kGateNum); ++g) {
        lower(city.nGetGateDefense2(g), [&city, g](int32_t v) { city.SetGateDefense2(g, v); });
    }
    lower(city.nGetHeihouJinDef2(), [&city](int32_t v) { city.SetHeihouJinDef2(v); });
    for (uint32_t k = 0; k < static_cast<uint32_t>(CCity::kKyoukaJinNum); ++k) {
        lower(city.nGetKyoukaJinDef2(k), [&city, k](int32_t v) { city.SetKyoukaJinDef2(k, v); });
    }
}

}  // namespace

// Does not look at the city's plague flag. The caller must call it before setting the flag, and
// only for a city newly hit, or the soldiers would be cut again on a later run.
void DoEkibyouDamage(CCity* pCity) {
    CCity* city = pcBound(pCity);
    if (city == nullptr) {
        return;
    }
    const int32_t rate = nCityRate(*city, kDamageParamEkibyou, kDamageParamEkibyouProtect);
    const int32_t soldiers = city->nGetSoldier();
    city->SetSoldier(static_cast<int32_t>(std::max<int64_t>(0, soldiers - nShare(soldiers, rate))));
    ForEachTransportTo(*city, [rate](CActionUnit& unit) {
        const int32_t carried = unit.nGetSoldier();
        unit.SetSoldier(static_cast<int32_t>(std::max<int64_t>(-1, carried - nShare(carried, rate))));
    });
    // Mode 0 changes the officers' health, so a victim for the report has to be picked with mode 1
    // before this runs: those made ill here no longer pass the health test.
    EkibyouByouki(city, 0);
    SubSecurityByDisaster(city);
}

void DoKouzuiDamage(CCity* pCity) {
    CCity* city = pcBound(pCity);
    if (city == nullptr) {
        return;
    }
    // Half of the soldiers lost become wounded.
    const int32_t rate = nCityRate(*city, kDamageParamKouzuiSoldier, kDamageParamKouzuiSoldierProtect);
    const int32_t soldiers = city->nGetSoldier();
    // Reads the city's wounded afresh on each call, so the shares of the garrison and of each
    // transport add up in the city, and the total is held to kSoldierMax.
    auto addWounded = [city](int64_t n) {
        const int64_t wounded = std::min<int64_t>(CCity::kSoldierMax, city->nGetWoundSoldier() + n);
        city->SetWoundSoldier(static_cast<int32_t>(wounded));
    };
    // What remains of n after the doubled share; a transport keeps its "none" mark (-1) at worst.
    auto drowned = [rate](int32_t n, int64_t floor) {
        return static_cast<int32_t>(std::max<int64_t>(floor, n - nShare(2 * static_cast<int64_t>(n), rate)));
    };
    // With 10000 soldiers and rate 15, 1500 join the wounded and 3000 leave the garrison, so 7000
    // remain. From rate 50 on the garrison is emptied while the wounded go on following the plain
    // rate: at 80 that is 8000 wounded and 0 soldiers.
    addWounded(nShare(soldiers, rate));
    city->SetSoldier(drowned(soldiers, 0));
    ForEachTransportTo(*city, [rate, &addWounded, &drowned](CActionUnit& unit) {
        const int32_t carried = unit.nGetSoldier();
        addWounded(nShare(carried, rate));
        unit.SetSoldier(drowned(carried, -1));
    });
    LowerDefenses(*city, nCityRate(*city, kDamageParamKouzuiDefense, kDamageParamKouzuiDefenseProtect));
    SubSecurityByDisaster(city);
}

void DoInagoDamage(CForce* pForce, int32_t nNewCities) {
    const CForce* force = pcBound(pForce);
    if (force == nullptr) {
        return;
    }
    const int32_t cityNum = force->CalcTotalCityNum();
    if (cityNum <= 0) {
        return;
    }
    ECity cities[kDamageCityNum];
    const int32_t gathered = quorfunc::GatherForceManagingCity(force->eGetNumber(), cities);
    int32_t protectedInfested = 0;
    for (int32_t i = 0; i < gathered; ++i) {
        const CCity* city = pcBoundCity(cities[i]);
        // Cities infested in an earlier run count too, as the flag does not tell them from the new
        // ones.
        if (city != nullptr && city->IsInago() && bProtected(*city)) {
            ++protectedInfested;
        }
    }
    // More protected infested cities than new ones would make the rate negative: held at 0.
    const int64_t share = (static_cast<int64_t>(nNewCities) + 1 - protectedInfested) * 100 / cityNum;
    // The share is a percentage of the force's cities: with 8 cities, 2 newly hit and 1 protected
    // and infested, (2 + 1 - 1) * 100 / 8 = 25. After the cap, each district listed below loses
    // that part of its food, whether or not its own cities have locusts.
    const int32_t rate = nRate(std::min<int64_t>(nAdjustParam(kDamageParamInagoCap), share));
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    // The first null entry ends the list even when districtNum is larger.
    for (int32_t d = 0; d < districtNum && districts[d] != nullptr; ++d) {
        const int32_t food = districts[d]->nGetFood();
        districts[d]->SetFood(static_cast<int32_t>(std::max<int64_t>(0, food - nShare(food, rate))));
    }
}

void SubSecurityByDisaster(CCity* pCity) {
    CCity* city = pcBound(pCity);
    if (city == nullptr) {
        return;
    }
    // The loss is drawn between the two parameters whichever is larger, and never below 0.
    const int64_t a = nAdjustParam(kDamageParamSecurityLow);
    const int64_t b = nAdjustParam(kDamageParamSecurityHigh);
    const int64_t low = std::min(a, b);
    // The cap keeps the span within what the cast to int32_t can hold. Parameters 5 and 10, in
    // either order, give low 5 and span 5, hence a loss of 5 to 10.
    const int64_t span = std::min<int64_t>(std::max(a, b) - low, INT32_MAX);
    int64_t loss = low + quorfunc::RandI(static_cast<int32_t>(span), city->eGetNumber(), 0, 0, 0);
    if (bProtected(*city)) {
        // Here the parameter is the percentage of the loss that remains: a loss of 8 at 50 becomes
        // 4, and at 100 protection changes nothing.
        loss = loss * nAdjustParam(kDamageParamSecurityProtect) / 100;
    }
    loss = std::max<int64_t>(0, loss);
    city->SetSecurity(static_cast<int32_t>(std::max<int64_t>(0, city->nGetSecurity() - loss)));
}

CPerson* EkibyouByouki(CCity* pCity, int32_t pickOnly) {
    const CCity* city = pcBound(pCity);
    if (city == nullptr || bProtected(*city)) {
        return nullptr;
    }
    const int32_t chance = nAdjustParam(kDamageParamIllness);
    CPerson* victim = nullptr;
    for (int32_t i = 0; i < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
        CPerson* person = pcBound(city->pcGetStayer(CCity::STAYERS_GENEKI, i));
        // An officer falls ill when his draw reaches 100 - chance: with chance 20 a draw of 80
        // does and 79 does not. Anyone whose health is not 0 is passed over, so an existing
        // condition is not overwritten.
        if (person == nullptr || person->nGetHealth() != 0 ||
            nGetRandEkibyouOrKaifuku(person->eGetNumber()) < 100 - chance) {
            continue;
        }
        if (pickOnly == 0) {
            person->SetHealth(kDamageIll);
        } else if (person->IsPlayers()) {
            victim = pCheckNewHiagiDaihyou(person, victim);
        }
    }
    return pickOnly == 0 ? nullptr : victim;
}

// Serves as a running choice: start with null, feed in each candidate and keep the result. The
// smaller rank number wins, 2 over 5, and a null on one side yields the other.
CPerson* pCheckNewHiagiDaihyou(CPerson* pChallenger, CPerson* pCurrent) {
    if (pChallenger == nullptr) {
        return pCurrent;
    }
    if (pCurrent == nullptr) {
        return pChallenger;
    }
    const int32_t challenger = pChallenger->eGetRank();
    const int32_t current = pCurrent->eGetRank();
    if (challenger != current) {
        return challenger < current ? pChallenger : pCurrent;
    }
    return quorfunc::RandI(1, 0, 0, 0, 0) == 1 ? pChallenger : pCurrent;
}

void DoEkibyouHasseiDenpanMsg(int32_t* pFlags, int32_t spread, CPerson* pVictim) {
    ReportOutbreak(kDamageReportEkibyou, pFlags, spread);
    const CPerson* victim = pcBound(pVictim);
    const CForce* force = victim != nullptr ? pcValidForce(victim->eGetForce()) : nullptr;
    const CPerson* sovereign = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    // The report has been shown by now. Only the victim's speech is dropped when there is no
    // victim, his force is not valid or its sovereign cannot be found.
    if (sovereign == nullptr) {
        return;
    }
    CMsgArgs args(kDamageMsgVictim);
    args.SetBase(0, victim);
    args.SetBase(1, sovereign);
    turn_realm::Speak(victim, args);
}

void DoInagoHasseiDenpanMsg(int32_t* pFlags, int32_t spread) { ReportOutbreak(kDamageReportInago, pFlags, spread); }

void ShowDamageReducedMsg(int32_t* pFlags) {
    if (!bAnyFlagged(pFlags, [](const CCity& city) { return bProtected(city); })) {
        return;
    }
    const CCityTech* tech = pcBound(cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(kDamageProtectTech)));
    if (tech == nullptr) {
        return;
    }
    CMsgArgs args(kDamageMsgReduced);
    args.SetBase(0, tech);
    turn_realm::Narrate(args);
}
