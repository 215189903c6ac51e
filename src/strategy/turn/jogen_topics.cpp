// The adviser's monthly topics on the economy and the officers: deficits, rations, officer and troop
// shortages, surrender advice to a neighbour, stipends, recruitment, research, searches for officers
// and treasures, and the corps governors' worries.
#include <algorithm>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_recruit.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/turn/jogen.h"
#include "strategy/turn/jogen_detail.h"

namespace jogen_topics {

using jogen_detail::pcJogenCity;
using jogen_detail::pcJogenForce;
using jogen_detail::pcJogenPerson;

// The upper bounds of the scans over force, district and city numbers; lookups for numbers without
// a record give null and are skipped.
constexpr int32_t kTopicForces = 40;
constexpr int32_t kTopicDistricts = 40;
constexpr int32_t kTopicCities = 40;
// The largest person number that may be stored as the last advised.
constexpr int32_t kTopicPersonLast = 1499;
constexpr int32_t kTopicTechnologies = CTechnology::kTechnologyNum;

constexpr uint32_t kMsgKinshuushi = 11081;
constexpr int32_t kKinshuushiNamed = 3;
// One more than the districts that can be named, so a count of 4 stands for four or more.
constexpr int32_t kKinshuushiCountMax = 4;

constexpr uint32_t kMsgHyouroubusoku = 11087;
// As with the other kParam constants here, this is an index for nAdjustParam, not the limit
// itself.
constexpr int32_t kParamFoodLow = 452;
constexpr int32_t kParamFoodIncomeLow = 453;

constexpr uint32_t kMsgBushoubusoku = 11088;
constexpr int32_t kParamOfficersPerCity = 454;

constexpr uint32_t kMsgHeiryokubusoku = 11089;
constexpr int32_t kParamSoldiersLow = 455;
constexpr int32_t kParamRecruitLow = 456;
constexpr int32_t kParamRecruitPerCityLow = 457;

constexpr uint32_t kMsgKankoku = 11066;
// Inclusive: a success rate of exactly 50 is enough.
constexpr int32_t kKankokuRateMin = 50;

constexpr uint32_t kMsgKazou = 11070;
// Exclusive: the district's monthly balance must be above this.
constexpr int32_t kKazouBalance = 500;
constexpr int32_t kKazouLoyaltyBelow = 95;
constexpr int32_t kKazouSalaryBelow = 5000;

constexpr uint32_t kMsgTouyou = 11067;
constexpr int32_t kTouyouBalance = 1000;
constexpr int32_t kTouyouLoyaltyBelow = 100;
constexpr int32_t kTouyouRateMin = 20;

constexpr uint32_t kMsgGihou = 11072;
constexpr int32_t kGihouMonthMin = 12;
// Gold that must remain after the cost of the research is paid.
constexpr int32_t kGihouGoldMargin = 5000;

constexpr uint32_t kMsgTansaku = 11068;
constexpr int32_t kTansakuExpenditure = 1000;

constexpr uint32_t kMsgItem = 11069;
constexpr int32_t kItemSearchSkill = 5;

constexpr uint32_t kMsgGundan = 11075;

// The district's cities, valid ones in list order.
int32_t nDistrictCities(const CDistrict& d, CCity* (&out)[kTopicCities]) {
    int32_t n = 0;
    // Bounded by the array as well as by the district, so the result may be smaller than
    // nGetManagingCityNum. Callers must use the returned count, as the entries after it are not
    // set.
    for (int32_t i = 0; i < d.nGetManagingCityNum() && n < kTopicCities; ++i) {
        if (CCity* c = pcValid(d.pcGetManagingCity(i))) {
            out[n++] = c;
        }
    }
    return n;
}

// Whether an occupied action unit of command matches: the unit's district (or any, for -1) and the
// test on the unit.
template <typename TTest>
bool bAnyUnit(int32_t command, EDistrict district, TTest test) {
    // Stops at the first match. The test runs last, so it sees only units that already have the
    // right command and district.
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        const CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u)));
        if (unit != nullptr && unit->eGetCommand() == command && (district < 0 || unit->eGetDistrict() == district) &&
            test(*unit)) {
            return true;
        }
    }
    return false;
}

// Speaks the message with one extra record argument and closes the gate; 1.
template <SRawField Gate>
int32_t nAdviseAbout(const jogen_detail::STopic& t, uint32_t message, int32_t slot, const CObject* object,
                     int32_t months = jogen_detail::kGateMonths) {
    CMsgArgs args = turn_realm::MakeSpeechArgs(message, t.pAdviser, t.pRuler);
    // Topics without a subject pass null, and the record slot is then left as MakeSpeechArgs made
    // it.
    if (object != nullptr) {
        args.SetBase(slot, object);
    }
    turn_realm::Speak(t.pAdviser, args);
    jogen_detail::CloseGate<Gate>(months);
    return 1;
}

// The candidates shuffled by the force's fame: the first is advised about (its record found by
// lookup) and kept as the last advised; 0 without candidates.
template <SRawField Gate, SRawField Last, int32_t Max, typename TLookup>
int32_t nAdviseShuffledFirst(const jogen_detail::STopic& t, uint32_t message, int32_t slot, int32_t* list, int32_t n,
                             TLookup lookup) {
    // Must come before the shuffle, since the first entry is read without a further check. The
    // gate stays open in this case.
    if (n == 0) {
        return 0;
    }
    // Reorders the caller's list in place; both the speech and the stored number below rely on the
    // same new first entry.
    jogen_detail::ShuffleByFame(list, n, *t.pForce);
    nAdviseAbout<Gate>(t, message, slot, lookup(list[0]));
    jogen_detail::SetLast<Last, Max>(list[0]);
    return 1;
}

}  // namespace jogen_topics

// Reports districts whose monthly balance is negative. It looks at all districts for which
// IsPlayers holds, not just the one in t, which here serves only for the opening checks and the
// ruler addressed.
int32_t DoJogenTurnBeginning_kinshuushi(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenKinshuushiGate>()) {
        return 0;
    }
    const CDistrict* named[kKinshuushiNamed] = {};
    int32_t count = 0;
    for (int32_t d = 0; d < kTopicDistricts; ++d) {
        const CDistrict* district = pcValid(cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
        if (district != nullptr && district->IsPlayers() && district->CalcMoneyIncomeAndExpenditure() < 0) {
            // Counting goes on after the three names are filled, because the message also carries
            // the number of districts.
            if (count < kKinshuushiNamed) {
                named[count] = district;
            }
            ++count;
        }
    }
    if (count == 0) {
        return 0;
    }
    CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgKinshuushi, adviser, t.pRuler);
    for (int32_t i = 0; i < kKinshuushiNamed; ++i) {
        // Unused name slots repeat the first district so that none is left without a record. Two
        // districts A and B fill the slots as A, B, A; named[0] is set because count is above 0
        // here.
        args.SetBase(i, named[i] != nullptr ? named[i] : named[0]);
    }
    // Seven districts in deficit are passed on as 4, while three are passed on as 3.
    args.SetNum(0, std::min(count, kKinshuushiCountMax));
    turn_realm::Speak(adviser, args);
    jogen_detail::CloseGate<SGameBlock::kJogenKinshuushiGate>(jogen_detail::kGateMonths);
    return 1;
}

// Advises only when both the stored food and the food income are below their limits. Either one
// reaching its limit is enough to stay silent.
int32_t DoJogenTurnBeginning_hyouroubusoku(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) ||
        !jogen_detail::bGateOpen<SGameBlock::kJogenHyouroubusokuGate>()) {
        return 0;
    }
    if (t.pDistrict->nGetFood() >= nAdjustParam(kParamFoodLow) ||
        t.pDistrict->CalcFoodIncome() >= nAdjustParam(kParamFoodIncomeLow)) {
        return 0;
    }
    return nAdviseAbout<SGameBlock::kJogenHyouroubusokuGate>(t, kMsgHyouroubusoku, 0, nullptr);
}

// Advises when the district has few officers per city and points to a city where more could be
// found. It names the city with the most recruitable people among those that have no search
// facility yet.
int32_t DoJogenTurnBeginning_bushoubusoku(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) ||
        !jogen_detail::bGateOpen<SGameBlock::kJogenBushoubusokuGate>()) {
        return 0;
    }
    CCity* cities[kTopicCities];
    const int32_t n = nDistrictCities(*t.pDistrict, cities);
    // Whole-number division: 17 officers in 4 cities count as 4. The divisor is at least 1, so a
    // district without cities does not divide by zero.
    if (t.pDistrict->CalcTotalPersonNum() / std::max(1, t.pDistrict->nGetManagingCityNum()) >=
        nAdjustParam(kParamOfficersPerCity)) {
        return 0;
    }
    int32_t withSearch = 0;
    const CCity* best = nullptr;
    int32_t bestCount = 0;
    for (int32_t i = 0; i < n; ++i) {
        const CCity* c = cities[i];
        // The sum over three groups of people staying in the city; those in STAYERS_GENEKI are not
        // part of it.
        const int32_t recruitable = c->nGetStayerNum(CCity::STAYERS_HORYO) + c->nGetStayerNum(CCity::STAYERS_ZAIYA) +
                                    c->nGetStayerNum(CCity::STAYERS_MIHAKKEN);
        if (recruitable <= 0) {
            continue;
        }
        // A city that already has a building of this kind is counted but can never be the one
        // advised.
        if (c->nGetHouseDesignKindNum(HOUSE_DESIGN_KIND_TANSAKU, 0, 0, nullptr) > 0) {
            // The strict comparison keeps the earlier city on a tie.
            ++withSearch;
        } else if (best == nullptr || recruitable > bestCount) {
            best = c;
            bestCount = recruitable;
        }
    }
    // One equipped city still allows the advice, two or more suppress it. Without a candidate
    // there is nothing to name.
    if (withSearch > 1 || best == nullptr) {
        return 0;
    }
    return nAdviseAbout<SGameBlock::kJogenBushoubusokuGate>(t, kMsgBushoubusoku, 0, best);
}

// Two separate grounds lead to the same message: the district is short of soldiers, or the whole
// force is the weakest of all and recruits little per city.
int32_t DoJogenTurnBeginning_heiryokubusoku(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) ||
        !jogen_detail::bGateOpen<SGameBlock::kJogenHeiryokubusokuGate>()) {
        return 0;
    }
    // Both the present soldiers and the soldier income must be low; few soldiers with good income
    // do not count as a shortage.
    const bool districtShort =
        t.pDistrict->CalcTotalAllSoldier(0) < nAdjustParam(kParamSoldiersLow) &&
        t.pDistrict->CalcDistrictIncome(PRODUCTION_TYPE_SOLDIER) < nAdjustParam(kParamRecruitLow);
    bool forceShort = false;
    // The scan of all forces is needed only when the district alone does not settle the matter.
    if (!districtShort) {
        const int32_t own = t.pForce->CalcTotalAllSoldier();
        bool weakest = true;
        for (int32_t g = 0; g < kTopicForces && weakest; ++g) {
            const CForce* other = pcJogenForce(g);
            // Absent forces and the force itself do not count against it. Any other force with
            // equal or fewer soldiers makes this false and ends the loop.
            weakest = other == nullptr || other == t.pForce || own < other->CalcTotalAllSoldier();
        }
        int32_t recruit = 0;
        int32_t districtNum = 0;
        CDistrict* const* districts = t.pForce->pGetManagingDistrictsArray(&districtNum);
        for (int32_t i = 0; i < districtNum; ++i) {
            if (const CDistrict* d = pcValid(districts[i])) {
                recruit += d->CalcDistrictIncome(PRODUCTION_TYPE_SOLDIER);
            }
        }
        forceShort =
            weakest && recruit / std::max(1, t.pForce->CalcTotalCityNum()) < nAdjustParam(kParamRecruitPerCityLow);
    }
    if (!districtShort && !forceShort) {
        return 0;
    }
    return nAdviseAbout<SGameBlock::kJogenHeiryokubusokuGate>(t, kMsgHeiryokubusoku, 0, nullptr);
}

// Gathers the forces that could be urged to surrender with a fair chance of success and names one
// of them. The force advised about last time is passed over, so the same one is not named twice
// running.
int32_t DoJogenTurnBeginning_kankoku(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenKankokuGate>()) {
        return 0;
    }
    const int32_t last = jogen_detail::nGetLast<SGameBlock::kJogenKankokuForce>();
    int32_t candidates[kTopicForces];
    int32_t n = 0;
    for (int32_t g = 0; g < kTopicForces; ++g) {
        CForce* other = pcJogenForce(g);
        if (other == nullptr || other == t.pForce || g == last) {
            continue;
        }
        EGaikouDenyReason reason{};
        // All three must hold, and the rate is worked out only for forces that pass the first two.
        // The reason is required by the calls but plays no part in the advice.
        if (quorfunc::HanteiKankoku(force, static_cast<EForce>(g), reason) != 0 &&
            quorfunc::HanteiMenkai(t.pForce, other, t.pRuler->eGetNumber(), reason) != 0 &&
            quorfunc::CalcKankokuSeihiRate(t.pRuler->eGetNumber(), static_cast<EForce>(g)) >= kKankokuRateMin) {
            candidates[n++] = g;
        }
    }
    return nAdviseShuffledFirst<SGameBlock::kJogenKankokuGate, SGameBlock::kJogenKankokuForce, kTopicForces - 1>(
        t, kMsgKankoku, 0, candidates, n, pcJogenForce);
}

// Suggests a higher stipend for one officer in a front-line city. It stays silent while kAutoKazou
// is set, and when the district's balance is 500 or less.
int32_t DoJogenTurnBeginning_kazou(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenKazouGate>() ||
        g_GameData.pGetGameBlock()->nGet<SGameBlock::kAutoKazou>() != 0 ||
        t.pDistrict->CalcMoneyIncomeAndExpenditure() <= kKazouBalance) {
        return 0;
    }
    const int32_t last = jogen_detail::nGetLast<SGameBlock::kJogenKazouPerson>();
    CCity* cities[kTopicCities];
    const int32_t n = nDistrictCities(*t.pDistrict, cities);
    // Static to keep a large array off the stack. Only the first count entries belong to the
    // current call; later ones may be left from an earlier call.
    static int32_t s_anKazouCandidates[CPerson::kPersonNum];
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t near = 0;
        int32_t exposed = 0;
        cities[i]->IsFrontLine(near, exposed);
        // Officers behind the front are not considered, even if their loyalty is low.
        if (near == 0) {
            continue;
        }
        for (int32_t k = 0; k < cities[i]->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
            const CPerson* p = pcValid(cities[i]->pcGetStayer(CCity::STAYERS_GENEKI, k));
            int32_t steps = 0;
            // The null test must stay first because the others read the person. The count test
            // keeps the write below inside the array.
            if (p == nullptr || p == adviser || p->eGetNumber() == last || p->nGetChuuseiBase() >= kKazouLoyaltyBelow ||
                p->nGetHouroku() >= kKazouSalaryBelow || count >= CPerson::kPersonNum) {
                continue;
            }
            const int32_t treatment = p->CalcTaiguu(steps);
            // Only these two results of CalcTaiguu qualify; the step count it also fills in is not
            // used.
            if (treatment == 1 || treatment == 2) {
                s_anKazouCandidates[count++] = p->eGetNumber();
            }
        }
    }
    // Without this, the clamp below would have an upper bound of -1 under a lower bound of 0,
    // which std::clamp does not permit.
    if (count == 0) {
        return 0;
    }
    // Draws one index directly instead of shuffling the list. The clamp keeps the result usable as
    // an index whatever RandI returns.
    const int32_t pick = std::clamp(quorfunc::RandI(count - 1, t.pForce->CalcMeisei(), 0, 0, 0), 0, count - 1);
    const int32_t chosen = s_anKazouCandidates[pick];
    nAdviseAbout<SGameBlock::kJogenKazouGate>(t, kMsgKazou, 2, pcJogenPerson(chosen));
    jogen_detail::SetLast<SGameBlock::kJogenKazouPerson, kTopicPersonLast>(chosen);
    return 1;
}

// Looks for enemy officers in cities near the district whom its best recruiter has a fair chance
// of winning over. Each must have loyalty below 100, be useful to the district and reach a success
// rate of 20.
int32_t DoJogenTurnBeginning_touyou(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenTouyouGate>() ||
        t.pDistrict->CalcMoneyIncomeAndExpenditure() <= kTouyouBalance) {
        return 0;
    }
    const CPerson* recruiter = pcJogenPerson(t.pDistrict->eGetBestRecruitor());
    static int32_t s_anTouyouCandidates[CPerson::kPersonNum];
    int32_t count = 0;
    for (int32_t c = 0; c < kTopicCities; ++c) {
        const CCity* city = pcJogenCity(c);
        // Unowned cities are dropped before the enmity test, which takes a force number.
        if (city == nullptr || city->eGetForce() < 0 || !t.pForce->IsEnemy(city->eGetForce()) ||
            !city->IsNearByDistrict(t.pDistrict->eGetNumber())) {
            continue;
        }
        for (int32_t k = 0; k < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
            const CPerson* p = pcValid(city->pcGetStayer(CCity::STAYERS_GENEKI, k));
            if (p == nullptr || p->IsSovereign() || p == adviser || p->nGetChuuseiBase() >= kTouyouLoyaltyBelow ||
                count >= CPerson::kPersonNum) {
                continue;
            }
            const CPerson* sovereign = pcJogenPerson(p->eGetSovereign());
            const EPerson number = p->eGetNumber();
            // An officer bound to the sovereign by any of these three relations is passed over.
            // When there is no sovereign record the relations cannot be tested and the officer
            // remains a candidate.
            if (sovereign != nullptr &&
                (sovereign->IsHaiguusha(number) || sovereign->IsOyako(number) || sovereign->IsGikyoudai(number))) {
                continue;
            }
            int32_t rate = 0;
            if (!t.pDistrict->IsUsefullBushou(number)) {
                continue;
            }
            // Only the rate it writes is used, not the returned value. Since rate starts at 0, an
            // officer for whom nothing is written fails the minimum.
            quorfunc::IsTouyouSuccess(recruiter, p, rate, nullptr, 0);
            // Leaves out officers whom a unit of this district is already trying to recruit;
            // attempts by other districts do not matter.
            if (rate < kTouyouRateMin ||
                bAnyUnit(kQuorCmdTouyou, t.pDistrict->eGetNumber(),
                         [number](const CActionUnit& u) { return u.nGetTarget() == number; })) {
                continue;
            }
            s_anTouyouCandidates[count++] = number;
        }
    }
    return nAdviseShuffledFirst<SGameBlock::kJogenTouyouGate, SGameBlock::kJogenTouyouPerson, kTopicPersonLast>(
        t, kMsgTouyou, 2, s_anTouyouCandidates, count, pcJogenPerson);
}

// Advises on a technology to study, from month 12 on, when no research is under way and the gold
// suffices. The other topics here use the usual gate length, while this one closes its gate for
// kGihouGateMonths.
int32_t DoJogenTurnBeginning_gihou(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenGihouGate>() ||
        jogen_detail::nGetMonthCounter() < kGihouMonthMin) {
        return 0;
    }
    const int32_t researching = t.pForce->pGetRecord()->nGet<SForceSaveData::kTechnologyUnit>();
    const CActionUnit* unit =
        researching >= 0 ? pcBound(cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(researching)))
                         : nullptr;
    // A stored unit number alone does not mean research is running: the unit must also hold a
    // command, shown by a value of 0 or more.
    if (unit != nullptr && unit->eGetCommand() >= 0) {
        return 0;
    }
    CCity* cities[kTopicCities];
    const int32_t n = nDistrictCities(*t.pDistrict, cities);
    ECity numbers[kTopicCities];
    int32_t mostAcademies = 0;
    for (int32_t i = 0; i < n; ++i) {
        numbers[i] = cities[i]->eGetNumber();
        // The most in any single city, not the total: cities with 1, 3 and 2 give 3. It is passed
        // to the message as a number.
        mostAcademies =
            std::max(mostAcademies, cities[i]->nGetHouseDesignKindNum(HOUSE_DESIGN_KIND_GAKUSHA, 0, 0, nullptr));
    }
    EResultExpAvailTechno results[kTopicTechnologies] = {};
    // Sets every entry before the call, so a technology that the call does not touch reads as
    // NO_MAX instead of zero.
    std::fill(results, results + kTopicTechnologies, RESULT_EXP_AVAIL_TECHNO_NO_MAX);
    quorfunc::ExpressAvailableTechnology(force, numbers, n, results, 0);
    int32_t candidates = 0;
    int32_t only = -1;
    for (int32_t tech = 0; tech < kTopicTechnologies; ++tech) {
        // The margin is added to the cost: a technology costing 3000 needs 8000 gold in the
        // district.
        if (results[tech] == RESULT_EXP_AVAIL_TECHNO_OK &&
            t.pDistrict->nGetGold() >=
                quorfunc::CalcBaseCostToStudyTechnology(t.pForce->nGetTechnologyLevelBase(tech)) + kGihouGoldMargin) {
            ++candidates;
            // Overwritten by each candidate, so it identifies the choice only when there is
            // exactly one.
            only = tech;
        }
    }
    if (candidates == 0) {
        return 0;
    }
    // A single candidate is taken directly; with several, the strategy helper decides from the
    // availability results.
    const CTechnology* chosen = candidates == 1
                                    ? pcValid(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(only)))
                                    : CStrategyAlgoUtil::pcDecideTechnology(t.pForce, results);
    // The choice can come back null; nothing is said then and the gate stays open.
    if (chosen == nullptr) {
        return 0;
    }
    CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgGihou, adviser, t.pRuler);
    args.SetBase(0, chosen);
    args.SetNum(0, mostAcademies);
    turn_realm::Speak(adviser, args);
    jogen_detail::CloseGate<SGameBlock::kJogenGihouGate>(jogen_detail::kGihouGateMonths);
    return 1;
}

// Suggests a city of the district to search for officers. It must hold at least one undiscovered
// person who is useful and has some chance of being recruited, and the district's gold expenditure
// must be above 1000.
int32_t DoJogenTurnBeginning_tansaku(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenTansakuGate>() ||
        t.pDistrict->CalcDistrictExpenditure(PRODUCTION_TYPE_GOLD) <= kTansakuExpenditure) {
        return 0;
    }
    const int32_t last = jogen_detail::nGetLast<SGameBlock::kJogenTansakuCity>();
    const CPerson* recruiter = pcJogenPerson(t.pDistrict->eGetBestRecruitor());
    CCity* cities[kTopicCities];
    const int32_t n = nDistrictCities(*t.pDistrict, cities);
    int32_t candidates[kTopicCities];
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const ECity c = cities[i]->eGetNumber();
        // District -1 matches any district, so a search already under way in the city rules it out
        // no matter who ordered it.
        if (c == last || bAnyUnit(kQuorCmdTansaku, static_cast<EDistrict>(-1),
                                  [c](const CActionUnit& u) { return u.eGetCity() == c; })) {
            continue;
        }
        bool worth = false;
        // One suitable person is enough, so the loop ends at the first. Any rate above 0 will do
        // here, unlike the minimum of 20 for enemy officers.
        for (int32_t k = 0; k < cities[i]->nGetStayerNum(CCity::STAYERS_MIHAKKEN) && !worth; ++k) {
            const CPerson* p = pcValid(cities[i]->pcGetStayer(CCity::STAYERS_MIHAKKEN, k));
            int32_t rate = 0;
            if (p != nullptr && t.pDistrict->IsUsefullBushou(p->eGetNumber())) {
                quorfunc::IsTouyouSuccess(recruiter, p, rate, nullptr, 0);
                worth = rate > 0;
            }
        }
        if (worth) {
            candidates[count++] = c;
        }
    }
    return nAdviseShuffledFirst<SGameBlock::kJogenTansakuGate, SGameBlock::kJogenTansakuCity, kTopicCities - 1>(
        t, kMsgTansaku, 0, candidates, count, pcJogenCity);
}

// Suggests a city where a hidden item lies, provided some serving officer in the district has the
// skill for finding it. The cities are scanned only after such an officer is found.
int32_t DoJogenTurnBeginning_item(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t) || !jogen_detail::bGateOpen<SGameBlock::kJogenItemGate>()) {
        return 0;
    }
    // Accepts null, so empty places among stayers and unit members can be passed in directly.
    const auto searcher = [](const CPerson* p) {
        return p != nullptr && p->IsGetSkills(static_cast<ESkill>(kItemSearchSkill));
    };
    CCity* cities[kTopicCities];
    const int32_t n = nDistrictCities(*t.pDistrict, cities);
    bool anySearcher = false;
    for (int32_t i = 0; i < n && !anySearcher; ++i) {
        for (int32_t k = 0; k < cities[i]->nGetStayerNum(CCity::STAYERS_GENEKI) && !anySearcher; ++k) {
            anySearcher = searcher(pcValid(cities[i]->pcGetStayer(CCity::STAYERS_GENEKI, k)));
        }
    }
    if (!anySearcher) {
        return 0;
    }
    const int32_t last = jogen_detail::nGetLast<SGameBlock::kJogenItemCity>();
    int32_t candidates[kTopicCities];
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const ECity c = cities[i]->eGetNumber();
        // A search counts as done only if one of the unit's members has the skill. A unit without
        // such a member does not rule the city out, because its search is not treated as one for
        // items.
        const bool searched =
            bAnyUnit(kQuorCmdTansaku, static_cast<EDistrict>(-1), [c, &searcher](const CActionUnit& u) {
                if (u.eGetCity() != c) {
                    return false;
                }
                // Checks all five member places of the unit, as the skilled officer may be in any
                // of them.
                for (uint32_t s = 0; s < 5; ++s) {
                    if (searcher(pcValid(u.pGetPerson(s)))) {
                        return true;
                    }
                }
                return false;
            });
        if (c == last || searched) {
            continue;
        }
        bool hidden = false;
        for (int32_t k = 0; k < CItem::kItemNum && !hidden; ++k) {
            const CItem* item = pcValid(cGetItemElement()->pcGetItem(static_cast<EItem>(k)));
            // The item must be both in this city and still hidden; items already found there give
            // no reason to search.
            hidden = item != nullptr && item->eGetCity() == c && item->eGetStatus() == ITEM_STATUS_HIDDEN;
        }
        if (hidden) {
            candidates[count++] = c;
        }
    }
    return nAdviseShuffledFirst<SGameBlock::kJogenItemGate, SGameBlock::kJogenItemCity, kTopicCities - 1>(
        t, kMsgItem, 0, candidates, count, pcJogenCity);
}

// Lets the governors of the force's other districts speak for themselves about running out of
// gold. There is no gate here, so the complaint returns at each call for as long as the shortage
// lasts.
int32_t DoJogenTurnBeginning_gundan(EForce force, const CPerson* adviser) {
    using namespace jogen_topics;
    jogen_detail::STopic t;
    if (!jogen_detail::bBeginTopic(force, adviser, t)) {
        return 0;
    }
    int32_t spoke = 0;
    int32_t districtNum = 0;
    CDistrict* const* districts = t.pForce->pGetManagingDistrictsArray(&districtNum);
    for (int32_t i = 0; i < districtNum; ++i) {
        const CDistrict* d = pcValid(districts[i]);
        // Compares the gold left after one more balance with zero: 800 with a balance of -1000
        // gives -200 and a complaint, while 1000 gives exactly 0 and silence. The user's own
        // district is left out.
        if (d == nullptr || d->IsUserDistrict() || d->nGetGold() + d->CalcMoneyIncomeAndExpenditure() >= 0) {
            continue;
        }
        const CPerson* governor = pcJogenPerson(d->eGetRuler());
        // The governor is the speaker instead of the adviser. The loop continues afterwards, so
        // several governors may speak in one call.
        turn_realm::Speak(governor, turn_realm::MakeSpeechArgs(kMsgGundan, governor, t.pRuler));
        spoke = 1;
    }
    return spoke;
}
