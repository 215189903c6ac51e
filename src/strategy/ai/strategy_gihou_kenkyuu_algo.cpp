// The technique-research decision: the gate and technology, the research city and its officers, the
// research order or the summons, and the academies built when no city can research.
#include "strategy/ai/strategy_gihou_kenkyuu_algo.h"

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/city_util.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_rating.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"

namespace ai_gihou_kenkyuu {

// Runs one district's technique research as a chain in which a step may end the work. Update gets
// a technology and a city list from pcCheckExecute, ranks the officers able to research it and
// narrows the cities to candidates. With no candidate it turns to building academies. Otherwise
// eDecideCityAndPerson cuts the officers to a pair and names the city, and bExecuteKenkyuu either
// orders the research or leaves the pair to ExecuteWait to be summoned. The steps share arrays and
// counts owned by Update, so each must run after the one that fills its input.
constexpr int32_t kTechnologyNum = CTechnology::kTechnologyNum;
constexpr int32_t kDesignGakusha = 25;
constexpr int32_t kCityTypeNormal = 4;
constexpr int32_t kCityTypeMedical = 5;
constexpr int32_t kTurnMax = 32767;
// Parameter numbers to hand to P, not the values themselves.
enum : int32_t {
    kParamAbilityMargin = 34,
    kParamWakeTurn = 114,
    kParamMoneyMargin = 120,
    kParamPrioGakusha = 892,
};

int32_t P(int32_t n) { return nAdjustParam(n); }
int32_t nTurnNow() { return g_GameData.nGetCurrentTurn(); }

CCity* pcCityOf(ECity c) { return pcBound(cGetCityElement()->pcGetCity(c)); }
CPerson* pcPersonOf(EPerson p) { return pcValid(cGetPersonElement()->pcGetPerson(p)); }

// A candidate officer of one research city and his travel in turns.
struct SCandidate {
    EPerson ePerson;
    // The bonus for qualified officers in eDecideCityAndPerson can bring this to -1, so a negative
    // value does not mean an unreachable city.
    int32_t nTravel;
};

// Moves the two candidates with the smallest travel to the front (the earlier one first on ties).
void MoveNearestTwoToFront(SCandidate* list, int32_t n) {
    for (int32_t front = 0; front < 2 && front < n; ++front) {
        int32_t best = front;
        for (int32_t i = front + 1; i < n; ++i) {
            if (list[i].nTravel < list[best].nTravel) {
                best = i;
            }
        }
        const SCandidate chosen = list[best];
        // Shifting instead of swapping keeps the other candidates in their ranking order. Travels
        // 5, 2, 4, 1 become 1, 5, 2, 4 after the first round and 1, 2, 5, 4 after the second.
        for (int32_t i = best; i > front; --i) {
            list[i] = list[i - 1];
        }
        list[front] = chosen;
    }
}

// The research needs both officers in the city, so a pair arrives with its slower member: travels
// 1 and 3 count as 3. The list must hold at least two entries.
int32_t nPairTravel(const SCandidate* list) {
    return list[0].nTravel > list[1].nTravel ? list[0].nTravel : list[1].nTravel;
}

}  // namespace ai_gihou_kenkyuu


// With finishedOnly at 0 an academy still being built counts too, which keeps bExecuteKensetsu
// from ordering more than the two it wants; the research check passes 1.
int32_t CStrategyGihouKenkyuuAlgo::nGetGakushaNum(const CCity& city, int32_t finishedOnly) {
    using namespace ai_gihou_kenkyuu;
    int32_t count = 0;
    for (int32_t s = 0; s < CCity::kHouseSlotMax; ++s) {
        // House records lie in blocks of kHouseSlotMax by city number, so slot 2 of city 3 is
        // record 3 * kHouseSlotMax + 2.
        const CHouse* house =
            pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city.eGetNumber() * CCity::kHouseSlotMax + s)));
        if (house != nullptr && house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA &&
            (finishedOnly == 0 || house->nGetStatus() == HOUSE_STATUS_COMPLETED)) {
            ++count;
        }
    }
    return count;
}

void CStrategyGihouKenkyuuAlgo::Update(CTacMainBase* screen) {
    using namespace ai_gihou_kenkyuu;
    static_cast<void>(screen);
    CForce* force = pGetForce();
    // Covers the whole run: pcCheckExecute reads m_pDistrict and bExecuteKensetsu reads m_pManager
    // without testing them again.
    if (m_pDistrict == nullptr || m_pManager == nullptr || force == nullptr) {
        return;
    }
    ECity cities[kCityMax];
    int32_t n = 0;
    const CTechnology* tech = pcCheckExecute(cities, n, force);
    if (tech == nullptr) {
        return;
    }
    EPerson persons[kPersonMax];
    int32_t count = 0;
    ListupKouhoPerson(cities, n, tech, persons, count);
    ECity kouho[kCityMax];
    int32_t k = 0;
    ListupKouhoCity(cities, n, kouho, k);
    if (k == 0) {
        bExecuteKensetsu(cities, n);
        return;
    }
    const ECity city = eDecideCityAndPerson(kouho, k, tech, persons, count, force);
    // Once a city is returned, persons[0] and persons[1] are the pair and count is 2. Money is
    // asked again because the gate tested the margin alone, not the cost of this technology in
    // this city.
    if (city == -1 || !bCheckKenkyuuable(tech, city)) {
        return;
    }
    // True means nothing was ordered because an officer is absent or cannot take an order yet.
    // False covers both a research ordered and a missing record or academy, and neither calls for
    // a summons.
    if (bExecuteKenkyuu(tech, persons, city)) {
        ExecuteWait(persons, count, city);
    }
}

// A null result can come with n already above zero, so callers must go by the pointer and not by
// n.
CTechnology* CStrategyGihouKenkyuuAlgo::pcCheckExecute(ECity* cities, int32_t& n, CForce* force) {
    using namespace ai_gihou_kenkyuu;
    n = 0;
    if (force == nullptr || m_pDistrict->IsPlayers() || !bCheckWakeTurn(P(kParamWakeTurn))) {
        return nullptr;
    }
    // The gates only read the realm: the cheapest, a technique under study, is asked first.
    for (int32_t t = 0; t < kTechnologyNum; ++t) {
        if (force->IsGetTechnologyStudying(t)) {
            return nullptr;
        }
    }
    const int32_t turn = nTurnNow();
    if (turn != 0) {
        const int32_t level = g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>();
        // The wait counts from the turn bExecuteKenkyuu stored. With a stored turn of 20, a rating
        // of 3 and a level of 1 the limit is 20 - 6 - 1 + 9 = 22, so the condition holds on turn
        // 21 and no longer on turn 22. A higher rating or level shortens the wait, and turn 0
        // skips it.
        if (ai_rating::bTestRating(force->eGetNumber(), [&](int32_t rating) {
                return turn < force->nGetGihouKenkyuu() - 2 * rating - level + 9;
            })) {
            return nullptr;
        }
    }
    const int32_t margin = P(kParamMoneyMargin);
    if (!bCheckEnoughMoney(margin) || !bCheckEnoughExtraMoney(margin, nullptr)) {
        return nullptr;
    }
    if (!bCheckResource()) {
        return nullptr;
    }
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum() && n < kCityMax; ++i) {
        const CCity* city = m_pDistrict->pcGetManagingCity(i);
        if (city != nullptr && bIsAlgoPermitted(city)) {
            cities[n++] = city->eGetNumber();
        }
    }
    if (n == 0) {
        return nullptr;
    }
    EResultExpAvailTechno results[kTechnologyNum];
    // Needs the finished city list, since availability is asked for exactly these cities; zero or
    // less means there is nothing to research.
    if (quorfunc::ExpressAvailableTechnology(force->eGetNumber(), cities, n, results, 1) <= 0) {
        return nullptr;
    }
    return CStrategyAlgoUtil::pcDecideTechnology(force, results);
}

void CStrategyGihouKenkyuuAlgo::ListupKouhoPerson(const ECity* cities, int32_t n, const CTechnology* tech,
                                                  EPerson* persons, int32_t& count) const {
    using namespace ai_gihou_kenkyuu;
    count = 0;
    // Clears all kPersonMax entries, not just those about to be used, so the caller's array must
    // have that size.
    for (int32_t i = 0; i < kPersonMax; ++i) {
        persons[i] = static_cast<EPerson>(-1);
    }
    if (tech == nullptr) {
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const CCity* city = pcCityOf(cities[i]);
        for (int32_t j = 0; city != nullptr && j < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++j) {
            const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, j);
            if (person != nullptr && count < kPersonMax && person->IsAbleToKenyuu(tech->eGetIndex())) {
                persons[count++] = person->eGetNumber();
            }
        }
    }
    // Order 0 sorts descending. The ranking matters later: eDecideCityAndPerson settles equal
    // travel by list order, so the more intelligent officer is taken.
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_CHIRYOKU, PERSONSORT_NUMBER};
    static constexpr int32_t kOrder[] = {0, 0};
    sort_func::bPersonSort(persons, static_cast<uint32_t>(count), kKeys, kOrder, 2, static_cast<EPerson>(-1), nullptr,
                           nullptr);
}

void CStrategyGihouKenkyuuAlgo::ListupKouhoCity(const ECity* cities, int32_t n, ECity* kouho, int32_t& count) {
    using namespace ai_gihou_kenkyuu;
    ECity all[kCityMax];
    int32_t allNum = 0;
    GetKenkyuuKouhoCity(all, allNum);
    count = 0;
    // Walks the full candidate list and keeps its order, so the limit of kKouhoCityMax drops the
    // candidates at its end.
    for (int32_t i = 0; i < allNum && i < kCityMax && count < kKouhoCityMax; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            if (cities[j] == all[i]) {
                kouho[count++] = all[i];
                break;
            }
        }
    }
}

// Builds a travel list for each candidate city and carries the best pair so far in pair, chosen
// and best. The officer ranking in persons is read again for every city, so it must stay untouched
// until the loop is over; only then is the pair written over its first two entries.
ECity CStrategyGihouKenkyuuAlgo::eDecideCityAndPerson(const ECity* kouho, int32_t n, const CTechnology* tech,
                                                      EPerson* persons, int32_t& count, CForce* force) const {
    using namespace ai_gihou_kenkyuu;
    const int32_t need = quorfunc::nGetNecessaryParam(tech, force);
    const EParamPerson ability = tech != nullptr ? tech->eGetParam(0) : static_cast<EParamPerson>(0);
    bool found = false;
    int32_t best = 0;
    EPerson pair[2] = {static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
    ECity chosen = static_cast<ECity>(-1);
    SCandidate list[kPersonMax];
    for (int32_t c = 0; c < n; ++c) {
        CCity* target = pcCityOf(kouho[c]);
        if (target == nullptr) {
            continue;
        }
        int32_t m = 0;
        for (int32_t i = 0; i < count && i < kPersonMax; ++i) {
            const CPerson* person = pcPersonOf(persons[i]);
            if (person == nullptr) {
                continue;
            }
            const ECity at = person->eGetJissitsuLocationCity();
            CCity* from = pcCityOf(at);
            if (from == nullptr) {
                continue;
            }
            // Zero for an officer whose city is the target. This only ranks the pairs:
            // bExecuteKenkyuu tests eGetLocationCity itself before it orders anything.
            int32_t travel = 0;
            if (at != target->eGetNumber()) {
                // The unsigned comparison rejects a negative city number as well as one too large,
                // and must come before the index into anCost. bIsStay is asked here because
                // ExecuteWait will not summon an officer from a city that fails it.
                if (static_cast<uint32_t>(at) >= static_cast<uint32_t>(SCityCostData::kCityNum) ||
                    target->GetCityCostData().anCost[at] < 0 || !from->bIsStay()) {
                    continue;
                }
                travel = city_util::nGetIdouNeedTurn(from, target);
                // An officer with an action unit is ranked later by the unit's two counters: 2
                // turns of travel with counters 1 and 3 make 6.
                if (const CActionUnit* unit = person->pGetLocationActionUnit(); unit != nullptr) {
                    travel += unit->nGetCounter() + unit->nGetCounterStart();
                }
            }
            list[m++] = SCandidate{person->eGetNumber(), travel};
        }
        if (m < 2) {
            continue;
        }
        MoveNearestTwoToFront(list, m);
        const int32_t t = nPairTravel(list);
        // Strictly smaller, so on equal arrival the city earlier in kouho stays chosen.
        if (!found || t < best) {
            found = true;
            best = t;
            pair[0] = list[0].ePerson;
            pair[1] = list[1].ePerson;
            chosen = target->eGetNumber();
        }
        // The filter writes into the list it reads. That works because q never runs ahead of i,
        // and entries from q on are leftovers.
        int32_t q = 0;
        for (int32_t i = 0; i < m; ++i) {
            const CPerson* person = pcPersonOf(list[i].ePerson);
            if (person != nullptr && person->nGetNouryoku(ability) >= need + P(kParamAbilityMargin)) {
                // The turn taken off lets a qualified pair win a tie: if the nearest pair arrives
                // in 3 turns and a qualified one also in 3, it counts as 2 and replaces the first.
                // best then stays at 2, so an ordinary pair of a later city must arrive in 1 to
                // beat it.
                list[q++] = SCandidate{list[i].ePerson, list[i].nTravel - 1};
            }
        }
        if (q >= 2 && nPairTravel(list) < best) {
            best = nPairTravel(list);
            pair[0] = list[0].ePerson;
            pair[1] = list[1].ePerson;
            chosen = target->eGetNumber();
        }
    }
    if (!found) {
        persons[0] = static_cast<EPerson>(-1);
        count = 0;
        return static_cast<ECity>(-1);
    }
    // One officer cannot fill both places. persons and count keep their old contents here, so the
    // caller must go by the -1.
    if (pair[0] == pair[1]) {
        return static_cast<ECity>(-1);
    }
    persons[0] = pair[0];
    persons[1] = pair[1];
    count = 2;
    return chosen;
}

bool CStrategyGihouKenkyuuAlgo::bCheckKenkyuuable(const CTechnology* tech, ECity city) const {
    using namespace ai_gihou_kenkyuu;
    const CCity* c = pcCityOf(city);
    if (tech == nullptr || c == nullptr) {
        return false;
    }
    // The margin comes on top of the price: a cost of 1000 and a margin of 200 ask for 1200.
    const int32_t cost = c->CalcCostToStudyTechnology(tech->eGetIndex()) + P(kParamMoneyMargin);
    return bCheckEnoughMoney(cost) && bCheckEnoughExtraMoney(cost, nullptr) && nGetGakushaNum(*c, 1) >= 2;
}

bool CStrategyGihouKenkyuuAlgo::bExecuteKenkyuu(const CTechnology* tech, const EPerson* persons, ECity city) {
    using namespace ai_gihou_kenkyuu;
    CCity* c = pcCityOf(city);
    CPerson* first = pcPersonOf(persons[0]);
    CPerson* second = pcPersonOf(persons[1]);
    if (tech == nullptr || c == nullptr || first == nullptr || second == nullptr) {
        return false;
    }
    // Asked before anything is changed, so a true result leaves the city and the force as they
    // were.
    for (const CPerson* person : {first, second}) {
        if (person->eGetLocationCity() != city || !quorfunc::IsEnableOrderPerson(person, 0, 0, 0)) {
            return true;
        }
    }
    EHouse academies[2];
    if (!CStrategyKenkyuuCmdCtrl::bGetKenkyuuHouses(c, academies)) {
        return false;
    }
    int32_t turns = 0;
    int32_t shortened = 0;
    int32_t mean = 0;
    int32_t needed = 0;
    // Four values are passed for filling, but only turns goes into the command.
    cmdctrl_util::GetKenkyuuParam(turns, shortened, mean, needed, persons, city, tech->eGetIndex());
    SStrategyKenkyuuCmdParam param{c, const_cast<CTechnology*>(tech), {first, second}, {academies[0], academies[1]},
                                   turns};
    CStrategyKenkyuuCmdCtrl::PostProcess(param);
    // Stores the turn from which pcCheckExecute counts the wait, capped so that turn 40000 would
    // be kept as 32767. The earlier returns skip this, so a research not ordered starts no wait.
    if (CForce* force = pGetForce(); force != nullptr) {
        force->SetGihouKenkyuu(nTurnNow() < kTurnMax ? nTurnNow() : kTurnMax);
    }
    return false;
}

void CStrategyGihouKenkyuuAlgo::ExecuteWait(EPerson* persons, int32_t& count, ECity city) {
    using namespace ai_gihou_kenkyuu;
    CCity* target = pcCityOf(city);
    if (target == nullptr) {
        return;
    }
    // Moves the absent officers to the front and cuts count to them; those already in the city
    // need no summons.
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = pcPersonOf(persons[i]);
        if (person != nullptr && person->eGetLocationCity() != city) {
            persons[kept++] = persons[i];
        }
    }
    count = kept;
    SStrategyYobiyoseCmdParam param;
    for (int32_t i = count - 1; i >= 0; --i) {
        const CPerson* person = pcPersonOf(persons[i]);
        CCity* from = person != nullptr ? person->pGetLocationCity() : nullptr;
        if (from == nullptr || !quorfunc::IsEnableOrderPerson(person, 0, 0, 0) || !from->bIsStay()) {
            continue;
        }
        // One command per officer. param is reused, so all four fields are written again in each
        // round.
        param.aePerson[0] = person->eGetNumber();
        param.nPersonNum = 1;
        param.nTurn = city_util::nGetIdouNeedTurn(target, from);
        param.eCity = city;
        CStrategyYobiyoseCmdCtrl::PostProcess(param);
    }
    // Reached even when nobody was summoned, for instance when both officers are in the city but
    // one cannot take an order yet.
    SetAlgoPermissionTurn(target, 1);
}

bool CStrategyGihouKenkyuuAlgo::bExecuteKensetsu(ECity* cities, int32_t& n) {
    using namespace ai_gihou_kenkyuu;
    if (n <= 0) {
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        const CCity* city = pcCityOf(cities[i]);
        int32_t value = 0;
        if (city != nullptr) {
            // The weights rank by the first test that differs: passing bIsZensenCity alone scores
            // 4 and outweighs the other two together, 2 + 1 = 3.
            value += m_pManager->bIsZensenCity(cities[i]) ? 4 : 0;
            value += m_pManager->bIsZensenNearbyCity(cities[i]) ? 2 : 0;
            const int32_t type = city->eGetCityType();
            value += type == kCityTypeNormal || type == kCityTypeMedical ? 1 : 0;
        }
        sort_func::SetCityTmpData(cities[i], value);
    }
    // Order 1 is ascending and the building loop starts from the end, so the highest score is
    // tried first, then the most academies, then the lowest number.
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_TMP_DATA, CITYSORT_GAKUSHA_NUM, CITYSORT_NUMBER};
    static constexpr int32_t kOrder[] = {1, 1, 0};
    sort_func::bCitySort(cities, static_cast<uint32_t>(n), kKeys, kOrder, 3, static_cast<ECity>(kNoIndex));
    const CHouseDesign* design =
        pcValid(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(kDesignGakusha)));
    if (design == nullptr) {
        return false;
    }
    for (int32_t i = n - 1; i >= 0; --i) {
        CCity* city = pcCityOf(cities[i]);
        if (city == nullptr) {
            continue;
        }
        // A city is tried once per slot at most: a construction that did not place the academy moves
        // on to the next city, and a city that got one ends the run.
        bool built = false;
        for (int32_t round = city->nGetHouseSlotNum() < CCity::kHouseSlotMax ? city->nGetHouseSlotNum()
                                                                              : CCity::kHouseSlotMax;
             round > 0; --round) {
            // The counts are read again in each round because the round before may have added an
            // academy.
            const int32_t academies = nGetGakushaNum(*city, 0);
            const int32_t free = city->nGetHouseSlotNum() - city->nGetHouseNum(0);
            EHouse given = static_cast<EHouse>(-1);
            int32_t disused = 0;
            const ECity one = city->eGetNumber();
            const int32_t givable = nGetDisusedHouse(&one, 1, HOUSE_DESIGN_KIND_GAKUSHA,
                                                     P(kParamPrioGakusha), given, disused, nullptr, nullptr, nullptr);
            // Two academies must be within reach, counting those present, the empty slots and the
            // houses that can give way: 1 + 0 + 0 passes the city over, 0 + 1 + 1 is enough.
            if (academies + free + givable < 2) {
                break;
            }
            const int32_t base = design->nGetKensetsuCostBase();
            // A city with no academy must have money for both before the first is started: a base
            // of 300 asks for 600 plus the margin, and 300 plus the margin once one exists.
            const int32_t cost = (academies == 0 ? 2 * base : base) + P(kParamMoneyMargin);
            // Short money ends the whole run instead of trying the next city, even if a round
            // before has already built one.
            if (!bCheckEnoughMoney(cost) || !bCheckEnoughExtraMoney(cost, nullptr)) {
                return false;
            }
            const EHouse house = city->bIsAkichi() ? eGetAkichi(city) : given;
            if (house == -1 || !bCommitKensetsu(house, static_cast<EHouseDesign>(kDesignGakusha))) {
                break;
            }
            built = true;
            if (nGetGakushaNum(*city, 0) >= 2) {
                break;
            }
        }
        if (built) {
            return true;
        }
    }
    // Also reached when no city could take an academy, so true does not prove that something was
    // built; Update ignores the result.
    return true;
}
