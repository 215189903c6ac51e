// The officer assignment's work on one city: its facility lists, the pairing of a facility with an
// officer, and the checks that staff markets in a deficit, stratagem offices at the border and
// shrines for watch and repair.
#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_haizoku_algo_city.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"

namespace haizoku_algo {

namespace {

constexpr int32_t kHaizokuSkillKanshi = 7;
constexpr int32_t kHaizokuSkillHoshuu = 8;
constexpr int32_t kHaizokuSkillStrategistOffice = 18;
constexpr int32_t kHaizokuSkillSchemesOffice = 19;
// Shrines stay unstaffed by the watch-and-repair check while the city's security reaches this.
constexpr int32_t kHaizokuParamSecurity = 894;
constexpr int32_t kHaizokuThreatScore = 2000;
constexpr int32_t kHaizokuStrategistScore = 1000;
constexpr int32_t kHaizokuWatchRepairScore = 24000;
constexpr int32_t kHaizokuWatchScore = 4000;
constexpr int32_t kHaizokuRepairScore = 2000;

// The list a facility of the kind goes to; HAIZOKU_LIST_NUM for the kinds the assignment leaves alone.
EHaizokuHouseList eListOfKind(EHouseDesignKind kind) {
    switch (kind) {
    case HOUSE_DESIGN_KIND_ICHIBA:
        return HAIZOKU_LIST_ICHIBA;
    case HOUSE_DESIGN_KIND_HATAKE:
        return HAIZOKU_LIST_HATAKE;
    case HOUSE_DESIGN_KIND_BOHEIJO:
        return HAIZOKU_LIST_BOHEIJO;
    case HOUSE_DESIGN_KIND_KEIRYAKUFU:
        return HAIZOKU_LIST_KEIRYAKUFU;
    case HOUSE_DESIGN_KIND_JUNSATSU:
        return HAIZOKU_LIST_REIBYOU;
    default:
        return HAIZOKU_LIST_NUM;
    }
}

// Scores the officers left and orders them for the pairings of bPairAllHaizoku on the list: sorted,
// the best last, when it pairs more than one; when it pairs one, only the best is brought last (the
// sort's order is total, and every later step scores and orders the others afresh).
template <typename FScore>
void OrderHaizokuPersonsFor(SHaizokuCity& city, EHaizokuHouseList list, FScore score) {
    if (city.nLeft(list) > 1 && city.nPerson > 1) {
        SortHaizokuPersons(city, score);
        return;
    }
    ScoreHaizokuPersons(city, HAIZOKU_STEP_NUM, -1, score);
    BringBestHaizokuPersonLastByTmpData(city);
}

// Pairs facilities of the list with officers until either runs out; false when a record is missing.
bool bPairAllHaizoku(SHaizokuCity& city, EHaizokuHouseList list) {
    while (city.bHas(list) && city.nPerson > 0) {
        if (!bPairHaizoku(city, list)) {
            return false;
        }
    }
    return true;
}

}  // namespace

CPerson* pcHaizokuPerson(EPerson person) { return pcValid(cGetPersonElement()->pcGetPerson(person)); }

bool bHaizokuSkill(const CPerson* person, int32_t skill) {
    return person != nullptr && person->IsGetSkills(static_cast<ESkill>(skill));
}

uint32_t uiHaizokuPersonSkills(EPerson person, uint32_t mask) {
    const CPerson* found = pcHaizokuPerson(person);
    return found != nullptr ? found->uiGetSkills(mask) : 0u;
}

namespace {

constexpr uint32_t kCountedSkillMask = (1u << kHaizokuCountedSkills) - 1;

// Takes the counted skills the officer holds off the counts (sign -1) or adds them (+1).
void CountHolder(SHaizokuCity& city, EPerson person, int32_t sign) {
    const uint32_t held = uiHaizokuListedSkills(city, person, kCountedSkillMask);
    for (int32_t s = 0; s < kHaizokuCountedSkills; ++s) {
        city.anHolders[s] += (held >> s & 1u) != 0 ? sign : 0;
    }
}

}  // namespace

int32_t nHaizokuSkillHolders(SHaizokuCity& city, int32_t skill) {
    if (skill < 0 || skill >= kHaizokuCountedSkills) {
        return 0;
    }
    if (city.pMemo == nullptr || city.nCounted != city.nPerson) {
        for (int32_t& holders : city.anHolders) {
            holders = 0;
        }
        for (int32_t i = 0; i < city.nPerson; ++i) {
            CountHolder(city, city.pePerson[i], 1);
        }
        city.nCounted = city.nPerson;
    }
    return city.anHolders[skill];
}

namespace {

constexpr int32_t kByTmpDataAscending[] = {1, 0};

// The sort by temporary value then number, by the scores the last scoring held when it held them.
void SortByTmpData(SHaizokuCity& city, bool lastOnly) {
    const int32_t* held = city.bScoresHeld ? city.pMemo->pHeldScores() : nullptr;
    city.bScoresHeld = false;
    sort_func::bPersonSortByHeldTmpData(city.pePerson, held, static_cast<uint32_t>(city.nPerson),
                                        kByTmpDataAscending, static_cast<EPerson>(kNoIndex), lastOnly);
}

}  // namespace

void SortHaizokuPersonsByTmpData(SHaizokuCity& city) { SortByTmpData(city, false); }

void BringBestHaizokuPersonLastByTmpData(SHaizokuCity& city) { SortByTmpData(city, true); }

namespace {

// What a facility list is sorted by: the level then the number, as the facility sort reads them
// (both 0 for a number whose record cannot be found).
struct SHouseOrder {
    int32_t nLevel;
    int32_t nNumber;
};

SHouseOrder HouseOrderOf(EHouse number) {
    const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(number));
    return house != nullptr ? SHouseOrder{house->nGetLevel(), house->eGetNumber()} : SHouseOrder{0, 0};
}

// Whether a stands after b: a higher level, or the same level and a lower number.
bool bHouseAfter(const SHouseOrder& a, const SHouseOrder& b) {
    return a.nLevel != b.nLevel ? a.nLevel > b.nLevel : a.nNumber < b.nNumber;
}

}  // namespace

void SortHaizokuHouses(SHaizokuHouseList& list) {
    // The lists hold a city's slots at most: an insertion sort, stable as the facility sort is, in
    // the order of sort_func::bHouseSort on the level ascending and the number descending.
    const int32_t count = FuncMinMax(0, list.nNum, CCity::kHouseSlotMax);
    if (count < 2) {
        return;
    }
    SHouseOrder order[CCity::kHouseSlotMax];
    for (int32_t i = 0; i < count; ++i) {
        const EHouse number = list.aeHouse[i];
        const SHouseOrder value = HouseOrderOf(number);
        int32_t j = i;
        for (; j > 0 && bHouseAfter(order[j - 1], value); --j) {
            order[j] = order[j - 1];
            list.aeHouse[j] = list.aeHouse[j - 1];
        }
        order[j] = value;
        list.aeHouse[j] = number;
    }
}

bool bListupHouseLoopCity(SHaizokuCity& city) {
    for (SHaizokuHouseList& list : city.aList) {
        list.nNum = 0;
    }
    for (int32_t k = 0; k < CCity::kHouseSlotMax; ++k) {
        const CHouse* house = pcBound(city.pCity->pcGetHouseSlot(k));
        if (house == nullptr || house->IsBuilding()) {
            continue;
        }
        const EHaizokuHouseList kind = eListOfKind(house->eGetKind());
        if (kind != HAIZOKU_LIST_NUM) {
            SHaizokuHouseList& list = city.aList[kind];
            list.aeHouse[list.nNum++] = house->eGetNumber();
        }
    }
    bool any = false;
    for (SHaizokuHouseList& list : city.aList) {
        SortHaizokuHouses(list);
        any = any || list.nNum > 0;
    }
    return any;
}

bool bPairHaizoku(SHaizokuCity& city, EHaizokuHouseList list) {
    SHaizokuHouseList& houses = city.aList[list];
    if (houses.nNum <= 0 || city.nPerson <= 0) {
        return false;
    }
    CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(houses.aeHouse[houses.nNum - 1]));
    CPerson* person = pcHaizokuPerson(city.pePerson[city.nPerson - 1]);
    if (house == nullptr || person == nullptr) {
        return false;
    }
    if (house->eGetWorker() != person->eGetNumber()) {
        CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{house, person, house->pGetWorkActionUnit(), 0});
    }
    // The paired officer leaves the officers left, and with him his skills the counts hold.
    if (city.nCounted == city.nPerson) {
        CountHolder(city, city.pePerson[city.nPerson - 1], -1);
        --city.nCounted;
    }
    --houses.nNum;
    --city.nPerson;
    return true;
}

bool bCheckAkajiLoopCity(SHaizokuCity& city, bool moneyShort, bool& stop) {
    if (!city.bHas(HAIZOKU_LIST_ICHIBA) || !moneyShort) {
        return true;
    }
    OrderHaizokuPersonsFor(city, HAIZOKU_LIST_ICHIBA, [&](const CPerson& person, EPerson listed) {
        return person.CalcHaizokuAlgoAkaji(HaizokuAbilities(city, listed, person));
    });
    stop = true;
    return bPairAllHaizoku(city, HAIZOKU_LIST_ICHIBA);
}

bool bCheckKeiryakuLoopCity(SHaizokuCity& city) {
    if (!city.bEnemyNear || !city.bHas(HAIZOKU_LIST_KEIRYAKUFU) || !(city.bSkill18 || city.bThreat)) {
        return true;
    }
    if (city.nPerson <= 0) {
        return false;
    }
    const int32_t markets = city.bHas(HAIZOKU_LIST_ICHIBA) ? 1 : 0;
    const int32_t fields = city.bHas(HAIZOKU_LIST_HATAKE) ? 1 : 0;
    const int32_t barracks = city.bHas(HAIZOKU_LIST_BOHEIJO) ? 1 : 0;
    const int32_t shrines = city.bHas(HAIZOKU_LIST_REIBYOU) ? 1 : 0;
    const bool threat = city.bThreat;
    OrderHaizokuPersonsFor(city, HAIZOKU_LIST_KEIRYAKUFU, [&](const CPerson& person, EPerson listed) {
        int32_t score = person.CalcHaizokuAlgoKeiryakuKeiryakufu(HaizokuAbilities(city, listed, person), markets,
                                                                 fields, barracks, shrines);
        if (threat && bHaizokuSkill(&person, kHaizokuSkillSchemesOffice)) {
            score += kHaizokuThreatScore;
        }
        if (bHaizokuSkill(&person, kHaizokuSkillStrategistOffice)) {
            score += kHaizokuStrategistScore;
        }
        return score;
    });
    return bPairAllHaizoku(city, HAIZOKU_LIST_KEIRYAKUFU);
}

bool bCheckKanshiHoshuuLoopCity(SHaizokuCity& city) {
    if (!city.bHas(HAIZOKU_LIST_REIBYOU)) {
        return true;
    }
    const int32_t prisoners = city.nHoryo;
    const int32_t defense = city.pCity->nCalcDefense();
    const int32_t maxDefense = city.pCity->nCalcMaxDefense();
    if (prisoners == 0 && defense >= maxDefense && city.pCity->nGetSecurity() >= nAdjustParam(kHaizokuParamSecurity)) {
        return true;
    }
    if (city.nPerson <= 0) {
        return false;
    }
    const bool damaged = defense >= 0 && defense < maxDefense;
    const bool intactOrNone = defense < 0 || defense == maxDefense;
    OrderHaizokuPersonsFor(city, HAIZOKU_LIST_REIBYOU, [&](const CPerson& person, EPerson listed) {
        const int32_t score = person.CalcHaizokuAlgoKanshiHoshuuReibyou(HaizokuAbilities(city, listed, person));
        // Each skill is tested only where the city's state lets it count.
        const auto watch = [&person]() { return bHaizokuSkill(&person, kHaizokuSkillKanshi); };
        const auto repair = [&person]() { return bHaizokuSkill(&person, kHaizokuSkillHoshuu); };
        if (prisoners > 0 && damaged && (watch() || repair())) {
            return kHaizokuWatchRepairScore + score;
        }
        if (prisoners > 0 && intactOrNone && watch()) {
            return kHaizokuWatchScore + score;
        }
        if (prisoners == 0 && damaged && repair()) {
            return kHaizokuRepairScore + score;
        }
        return score;
    });
    return bPairAllHaizoku(city, HAIZOKU_LIST_REIBYOU);
}

}  // namespace haizoku_algo
