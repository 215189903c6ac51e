// The subjugation decision: the district's cities where a foreign tribe's army stays, the strength
// each can raise against it with a neighbour's reinforcement, the army formed for it and the
// judgement of the two armies' power, and the subjugation committed for each city strong enough.
#include "strategy/ai/strategy_toubatsu_algo.h"

#include <cstdint>
#include <limits>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_toubatsu {

// Room of every candidate list here. The arrays are passed without their size, so they must hold
// all the officers a city can offer.
constexpr int32_t kToubatsuPersonNum = 1500;
constexpr int32_t kToubatsuUnitNum = SStrategyToubatsuCmdParam::kUnitNum;
constexpr int32_t kToubatsuFoodGate = 50000;  // the food gate: eat(F, 1) x 50,000 / 100
// Tuning parameters.
enum : int32_t {
    // Soldiers a front-line city keeps back. The same value sets what a neighbour must hold before
    // it may reinforce, at twice this number.
    kToubatsuParamStand = 31,
    kToubatsuParamUnitMax = 53,
    kToubatsuParamFoodKeep = 93,
    // Used twice: as the least garrison of a candidate city, and as the number of soldiers that
    // justifies one more unit in the army.
    kToubatsuParamMinSoldier = 96,
    // This ratio and the next are percentages applied to the enemy's side: first to its soldiers,
    // then to its power.
    kToubatsuParamDefenceRatio = 802,
    kToubatsuParamPowerRatio = 1180,
};

// The enumerators above are indexes into the tuning table, not the values themselves, so each use
// has to go through this lookup.
int32_t nToubatsuP(int32_t n) { return nAdjustParam(n); }

// Food a hundred soldiers of the force eat in a month: rate 1 is a battle at the army's own city.
int32_t nToubatsuEat(EForce force, int32_t rate) { return nGetEatFoodOneMonthPerHundred(force, rate, 0); }

int32_t nToubatsuClamp(int64_t v) {
    return static_cast<int32_t>(FuncMinMax<int64_t>(std::numeric_limits<int32_t>::min(), v,
                                                    std::numeric_limits<int32_t>::max()));
}

// Food x 100 / max(1, eat): the soldiers the food feeds for a month, held to 32 bits.
int32_t nToubatsuFed(int32_t food, int32_t eat) {
    // The product is taken in 64 bits before the division, and an eating rate of 0 counts as 1.
    // With 30,000 food and a rate of 20 the result is 150,000 soldiers.
    return nToubatsuClamp(static_cast<int64_t>(food) * 100 / FuncMax(1, eat));
}

// Counts the officers who can take an order. The list itself is scratch space and is dropped.
int32_t nToubatsuOrderable(CCity* city, int32_t allowKenkyuu) {
    EPerson persons[kToubatsuPersonNum];
    int32_t n = 0;
    quorfunc::GetEnableOrderPersonArray(city, persons, n, allowKenkyuu, 0, 0);
    return n;
}

// One formed subjugation army: its candidates (the first units being the leaders), arms, soldiers,
// reserve, strategist and battle plan.
struct SToubatsuFormation {
    // Left uninitialised, so only the first nPerson entries may be read.
    EPerson aePerson[kToubatsuPersonNum];
    int32_t nPerson = 0;
    EHeika aeHeika[kToubatsuUnitNum] = {};
    int32_t anSoldier[kToubatsuUnitNum] = {};
    int32_t nReserve = 0;
    int32_t nUnit = 0;
    EPerson eStrategist = static_cast<EPerson>(-1);
    EHisaku eHisaku = static_cast<EHisaku>(-1);
    int32_t nPoint = 0;

    // The initialiser above fills the arms with 0, so the constructor sets them to -1, the value
    // used here for no troop arm.
    SToubatsuFormation() {
        for (EHeika& arm : aeHeika) {
            arm = static_cast<EHeika>(-1);
        }
    }
    // The units formed, held to the candidates and the six rows.
    int32_t nFormed() const { return FuncMin(FuncMin(nUnit, nPerson), kToubatsuUnitNum); }
};

void FormToubatsu(const CStrategyToubatsuAlgo& algo, CCity* city, SToubatsuFormation& f) {
    algo.ExecuteHenseiLoopCity(city, f.aePerson, f.nPerson, f.aeHeika, f.anSoldier, f.nReserve, f.nUnit,
                               f.eStrategist, f.eHisaku, f.nPoint);
}

// Removes entry i, keeping the order of the rest.
void RemoveToubatsuCity(ECity* list, int32_t& count, int32_t i) {
    // Requires i to lie inside the list. Removing entry 1 from 5, 8, 2 leaves 5, 2 and puts -1 in
    // the freed last place.
    for (int32_t k = i; k + 1 < count; ++k) {
        list[k] = list[k + 1];
    }
    list[--count] = static_cast<ECity>(-1);
}

}  // namespace ai_toubatsu

using namespace ai_toubatsu;

void CStrategyToubatsuAlgo::Update(CTacMainBase* screen) {
    if (m_pDistrict == nullptr) {
        return;
    }
    ECity cities[kCityNum];
    for (ECity& c : cities) {
        c = static_cast<ECity>(-1);
    }
    int32_t count = 0;
    if (bCheckExecute(cities, count)) {
        LoopCity(screen, cities, count);
    }
}

bool CStrategyToubatsuAlgo::bCheckExecute(ECity* cities, int32_t& count) const {
    count = 0;
    const CForce* force = pGetForce();
    if (force == nullptr || m_pDistrict == nullptr) {
        return false;
    }
    // Only a player's force has to pass the conquest plan check; a computer-run force goes
    // straight to the food gate.
    if (force->IsPlayers() && !bCheckKouryakuPlan(1, 0, 0, 1)) {
        return false;
    }
    // At a rate of 20 food per hundred soldiers the district needs 20 x 50,000 / 100 = 10,000
    // food. Falling short rules out all its cities at once.
    const int64_t need = static_cast<int64_t>(nToubatsuEat(force->eGetNumber(), 1)) * kToubatsuFoodGate / 100;
    if (m_pDistrict->nGetFood() < need) {
        return false;
    }
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum() && count < kCityNum; ++i) {
        CCity* city = m_pDistrict->pcGetManagingCity(i);
        if (city == nullptr || city->pcGetStayForeignerGunzei() == nullptr) {
            continue;
        }
        const ECity number = city->eGetNumber();
        // A front-line city must hold the stand-by soldiers on top of the minimum. With a minimum
        // of 3,000 and a stand-by of 2,000 it needs 5,000, any other city 3,000. Without a manager
        // no city counts as front-line.
        const int32_t least =
            nToubatsuP(kToubatsuParamMinSoldier) + (m_pManager != nullptr && m_pManager->bIsZensenCity(number) ? nToubatsuP(kToubatsuParamStand) : 0);
        if (city->nGetSoldier() < least || nToubatsuOrderable(city, 0) <= 0 || city->bZetsudouKouka()) {
            continue;
        }
        cities[count++] = number;
    }
    return count > 0;
}

int32_t CStrategyToubatsuAlgo::nGetReinforceHeiryoku(CCity* city, CCity*& reinforceCity) const {
    // Cleared before any early return, so a caller can rely on null meaning no reinforcement.
    reinforceCity = nullptr;
    if (city == nullptr || m_pDistrict == nullptr) {
        return 0;
    }
    const EForce force = city->eGetForce();
    const int32_t eat = nToubatsuEat(force, 0);
    // The soldiers n may send, held to what its district feeds when that district is not the deciding one
    // (and, with checkHome, not the city's own either).
    const auto capped = [&](const CCity& n, int32_t soldiers, bool checkHome) {
        const CDistrict* district = realm_lookup::pcValidDistrict(n.eGetDistrict());
        if (district == nullptr || district == m_pDistrict ||
            (checkHome && n.eGetDistrict() == city->eGetDistrict())) {
            return soldiers;
        }
        return FuncMin(soldiers, nToubatsuFed(district->nGetFood(), eat));
    };
    ECity list[CCity::kNearbyNum];
    int32_t count = 0;
    for (uint32_t slot = 0; slot < CCity::kNearbyNum; ++slot) {
        CCity* n = realm_lookup::pcBoundCity(city->eGetNearbyCity(slot));
        // A neighbour qualifies only if it is another city of the same, existing force, hosts no
        // foreign army itself and holds at least twice the stand-by soldiers.
        if (n == nullptr || n == city || n->eGetForce() != force || force == -1 ||
            n->pcGetStayForeignerGunzei() != nullptr || n->nGetSoldier() < 2 * nToubatsuP(kToubatsuParamStand)) {
            continue;
        }
        const CDistrict* district = realm_lookup::pcValidDistrict(n->eGetDistrict());
        // A neighbour fed by another district is dropped when that district cannot feed even the
        // stand-by number for a month: 2,000 soldiers at a rate of 20 need 400 food.
        if (district != nullptr && district != m_pDistrict &&
            static_cast<int64_t>(district->nGetFood()) < static_cast<int64_t>(nToubatsuP(kToubatsuParamStand)) * eat / 100) {
            continue;
        }
        // Unlike the candidate check in bCheckExecute, this passes 1 for allowKenkyuu when
        // counting the neighbour's officers.
        if (nToubatsuOrderable(n, 1) <= 0 || !bIsAlgoPermitted(n)) {
            continue;
        }
        // The figure for ranking leaves a neighbour in the city's own district uncapped; the cap
        // for that case is applied only to the returned number.
        sort_func::SetCityTmpData(n->eGetNumber(), capped(*n, n->nGetShutsujinableNum(0), true));
        list[count++] = n->eGetNumber();
    }
    if (count == 0) {
        return 0;
    }
    // Soldiers ascend and numbers descend, so the best neighbour is the last entry. If cities 4
    // and 9 can both send 3,000, the order is 9, 4 and city 4 is chosen.
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    static constexpr int32_t kAscending[] = {1, 0};
    sort_func::bCitySort(list, static_cast<uint32_t>(count), kKeys, kAscending, 2, static_cast<ECity>(-1));
    reinforceCity = realm_lookup::pcBoundCity(list[count - 1]);
    // Computed again without the home exemption, so the result is held to the food of the
    // neighbour's district whenever that is not the deciding one, even if it is also the city's
    // own.
    return reinforceCity != nullptr ? capped(*reinforceCity, reinforceCity->nGetShutsujinableNum(0), false) : 0;
}

int32_t CStrategyToubatsuAlgo::nGetStandHeiryoku(const CCity* city) const {
    if (city == nullptr || m_pManager == nullptr) {
        return 0;
    }
    return m_pManager->bIsZensenCity(city->eGetNumber()) ? nToubatsuP(kToubatsuParamStand) : 0;
}

int32_t CStrategyToubatsuAlgo::nGetAttackSenryoku(CCity* city, int32_t noReinforce) const {
    const CForce* force = pGetForce();
    if (city == nullptr || force == nullptr || m_pManager == nullptr || m_pDistrict == nullptr) {
        return 0;
    }
    CCity* reinforce = nullptr;
    // Only the number of soldiers matters here; which neighbour sends them is ignored. With
    // noReinforce set the search is skipped altogether.
    const int32_t help = noReinforce != 0 ? 0 : nGetReinforceHeiryoku(city, reinforce);
    const int32_t eat = nToubatsuEat(force->eGetNumber(), 1);
    // The smaller of the force's two totals is taken, so a force with no soldiers under either one
    // sets no food aside.
    const int32_t front = FuncMin(m_pManager->nGetTotalKeikaiSoldier(force->eGetNumber()),
                                  m_pManager->nGetTotalZensenSoldier(force->eGetNumber()));
    const int64_t kept = static_cast<int64_t>(front) * eat / 100 * nToubatsuP(kToubatsuParamFoodKeep) / 100;
    const int32_t fed = nToubatsuClamp(nToubatsuFed(m_pDistrict->nGetFood(), eat) - kept);
    // The stand-by soldiers come off the garrison and reinforcement together, and nothing holds
    // the result at 0, so callers must cope with a negative number.
    return FuncMin(city->nGetSoldier() + help - nGetStandHeiryoku(city), fed);
}

int32_t CStrategyToubatsuAlgo::nGetDefenceSenryoku(const CCity* city) const {
    const CForeignerGunzei* staying = city != nullptr ? city->pcGetStayForeignerGunzei() : nullptr;
    return staying != nullptr ? staying->nGetSoldier() : 0;
}

void CStrategyToubatsuAlgo::ExecuteHenseiLoopCity(CCity* city, EPerson* persons, int32_t& personCount, EHeika* arms,
                                                  int32_t* soldiers, int32_t& reserve, int32_t& unitCount,
                                                  EPerson& strategist, EHisaku& battlePlan,
                                                  int32_t& planPoints) const {
    // The army is formed from the city's own soldiers alone. The reinforcing neighbour is named
    // separately when the command is committed.
    const int32_t attack = nGetAttackSenryoku(city, 1);
    personCount = 0;
    quorfunc::GetEnableOrderPersonArray(city, persons, personCount, 0, 0, 0);
    // The soldiers handed to the formation never fall below the minimum, even when the attack
    // strength does.
    const int32_t budget = FuncMax(attack, nToubatsuP(kToubatsuParamMinSoldier));
    const int32_t d = FuncMax(1, nToubatsuP(kToubatsuParamMinSoldier));
    // One unit per d soldiers, limited by the unit maximum and the officers at hand. With an
    // attack of 10,000, a minimum of 3,000, a maximum of 5 and 4 officers this gives 3 units. With
    // an attack of 2,000 the division gives 0 and the outer maximum makes it 1, as it does for a
    // negative attack or an empty officer list; nFormed brings the latter back to 0.
    unitCount = FuncMax(1, FuncMin(FuncMin(budget / d, attack / d), FuncMin(nToubatsuP(kToubatsuParamUnitMax), personCount)));
    CStrategyAlgoUtil::ExecuteHensei(city, city, persons, personCount, CStrategyAlgoUtil::SITUATION_GEIGEKI, unitCount,
                                     budget, arms, soldiers, reserve, strategist, battlePlan, planPoints, 1, nullptr,
                                     0);
}

int64_t CStrategyToubatsuAlgo::nCalcUnitPower(const EPerson* officers, const EHeika* arms, int32_t count) {
    int64_t power = 0;
    for (int32_t i = 0; i < count; ++i) {
        // Officers and arms are parallel arrays, so a pair with either side missing is skipped
        // whole.
        const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(arms[i]));
        if (heika == nullptr || realm_lookup::pcBoundPerson(officers[i]) == nullptr) {
            continue;
        }
        const int64_t arm = static_cast<int64_t>(heika->pGetRecord()->nGet<SHeikaSaveData::kDirectAttack>()) +
                            heika->pGetRecord()->nGet<SHeikaSaveData::kProtection>();
        // An officer of strength 80 with an arm of 60 attack and 40 protection adds 80 x 100 =
        // 8,000. Widening before the multiplication keeps the product from overflowing 32 bits.
        power += static_cast<int64_t>(CStrategyAlgoUtil::nCalcSentouryoku(officers[i], 0, 0)) * arm;
    }
    return power;
}

bool CStrategyToubatsuAlgo::bShutsujinTuujouHantei(CCity* city) const {
    if (city == nullptr) {
        return false;
    }
    // The cheaper test comes first and counts the reinforcement. Against 4,000 foreign soldiers a
    // ratio of 150 asks for 6,000; a city that falls short is refused before any army is formed.
    const int64_t defence = static_cast<int64_t>(nGetDefenceSenryoku(city)) * nToubatsuP(kToubatsuParamDefenceRatio) / 100;
    if (nGetAttackSenryoku(city, 0) < defence) {
        return false;
    }
    // The second test weighs the army that would really march, without the neighbour's soldiers.
    SToubatsuFormation formed;
    FormToubatsu(*this, city, formed);
    const int64_t own = nCalcUnitPower(formed.aePerson, formed.aeHeika, formed.nFormed());

    const CForeignerGunzei* staying = city->pcGetStayForeignerGunzei();
    if (staying == nullptr) {
        return false;
    }
    EPerson enemies[CForeignerGunzei::kButaiSlots];
    EHeika enemyArms[CForeignerGunzei::kButaiSlots];
    int32_t enemyNum = 0;
    // The reported unit count is held to the slots of the arrays below.
    const int32_t used = FuncMin(staying->CalcButaiNum(), static_cast<int32_t>(CForeignerGunzei::kButaiSlots));
    for (int32_t i = 0; i < used; ++i) {
        const CButai* unit = cGetButaiElement()->pcGetButai(staying->eGetButai(static_cast<uint32_t>(i)));
        // Missing units are passed over and the rest packed together, so a commander and his arm
        // always share an index.
        if (unit != nullptr) {
            enemies[enemyNum] = unit->eGetCommander();
            enemyArms[enemyNum++] = unit->eGetHeika();
        }
    }
    const int64_t enemy = nCalcUnitPower(enemies, enemyArms, enemyNum);
    // enemy x ratio / 100 in 64 bits; a product beyond them cannot be reached by any own power.
    const int64_t ratio = nToubatsuP(kToubatsuParamPowerRatio);
    // Dividing the limit by the ratio detects an overflow without causing one. In the normal case
    // an enemy power of 8,000 with a ratio of 120 demands at least 9,600, and exactly 9,600 is
    // enough.
    if (ratio > 0 && enemy > std::numeric_limits<int64_t>::max() / ratio) {
        return false;
    }
    return own >= enemy * ratio / 100;
}

void CStrategyToubatsuAlgo::LoopCity(CTacMainBase* screen, ECity* cities, int32_t count) {
    static_cast<void>(screen);
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_SOLDIER, CITYSORT_NUMBER};
    static constexpr int32_t kAscending[] = {0, 1};
    // The city with the most soldiers goes first, and equal garrisons go by the lower city number.
    // Earlier cities therefore get first call on a shared neighbour.
    sort_func::bCitySort(cities, static_cast<uint32_t>(count), kKeys, kAscending, 2, static_cast<ECity>(-1));

    for (int32_t i = 0; i < count; ++i) {
        CCity* city = realm_lookup::pcBoundCity(cities[i]);
        // Each city is judged when its turn comes, not for the whole list beforehand, so the test
        // sees the state left by the commands already committed.
        if (city == nullptr || !bShutsujinTuujouHantei(city)) {
            continue;
        }
        SToubatsuFormation formed;
        // The judgement keeps its formation to itself, so the army is formed again here to get the
        // units for the command.
        FormToubatsu(*this, city, formed);
        CCity* reinforce = nullptr;
        // Called only for the neighbour it finds; the number of soldiers it returns is not needed.
        nGetReinforceHeiryoku(city, reinforce);

        const CForeignerGunzei* staying = city->pcGetStayForeignerGunzei();
        if (staying == nullptr || city->pcGetStayForeignerForce() == nullptr) {
            continue;
        }
        SStrategyToubatsuCmdParam param;
        for (int32_t u = 0; u < formed.nFormed(); ++u) {
            // A leader who cannot be found leaves his slot at its default, and the other units
            // keep their own positions.
            if (CPerson* person = realm_lookup::pcValidPerson(formed.aePerson[u]); person != nullptr) {
                param.sUnit[u] = SToubatsuUnitParam{person, formed.aeHeika[u], formed.anSoldier[u], 0};
            }
        }
        // Start and target are the same city, because the army fights the tribe staying at its own
        // walls.
        param.eCity = city->eGetNumber();
        param.eTargetCity = city->eGetNumber();
        param.eYouseiCity = reinforce != nullptr ? reinforce->eGetNumber() : static_cast<ECity>(-1);
        param.eTargetGunzei = staying->eGetNumber();
        param.eTargetForce = city->eGetStayForeignerForce();
        param.nYobihei = formed.nReserve;
        param.eType = SHUTSUZIN_GEIGEKI;
        param.eStrategist = formed.eStrategist;
        EGunzei army = static_cast<EGunzei>(-1);
        CStrategyToubatsuCmdCtrl::PostProcess(param, &army);

        // The permissions are set only after the command is committed, so a city that failed a
        // check above keeps its own unchanged.
        SetAlgoPermissionTurn(city, 0);
        if (reinforce != nullptr) {
            SetAlgoPermissionTurn(reinforce, 1);
            // A neighbour that is reinforcing must not also launch its own subjugation, so it
            // leaves the list if it is on it.
            for (int32_t k = 0; k < count; ++k) {
                if (cities[k] == reinforce->eGetNumber()) {
                    RemoveToubatsuCity(cities, count, k);
                    // Removing an entry before i shifts the rest down by one. With i = 2 and k =
                    // 0, i drops to 1 and the loop's increment lands on 2, which now holds the old
                    // entry 3; without the step back that city would be skipped. An entry after i
                    // needs no correction.
                    i -= k < i ? 1 : 0;
                    break;
                }
            }
        }
    }
}
