// Officer sort values: the integer each officer key gives for an officer, the officer comparator and
// the first listed officer who is no sovereign.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func_frame.h"
#include "rules/sort_func_value.h"
#include "strategy/ai/strategy_algo_util.h"

namespace sort_func {

namespace {

// The plan type that nBattleHisakuNum counts.
constexpr int32_t kHisakuTypeBattle = 2;
// What the threshold keys give an officer below the threshold.
constexpr int32_t kBelowThreshold = 1601;
// The one officer whose chiryoku counts as at least 100 under PERSONSORT_GUNSHI_CHIRYOKU.
constexpr EPerson kGunshiPerson = static_cast<EPerson>(417);
// The range is half open: the first code plus the number of units is already outside it.
bool IsActionUnitCode(int32_t code) {
    return code >= CPerson::kLocationActionUnitFirst &&
           code < CPerson::kLocationActionUnitFirst + CPerson::kLocationActionUnitNum;
}

// The command of the action unit he stands in; -1 when he is in none.
int32_t nActionUnitCommand(const CPerson& person) {
    // The location code is checked before the unit is fetched, so other kinds of location end
    // here. A code in range whose unit is null also gives -1, so -1 does not prove that he stands
    // elsewhere.
    if (!IsActionUnitCode(person.eGetLocation())) {
        return -1;
    }
    const CActionUnit* unit = person.pGetLocationActionUnit();
    return unit != nullptr ? static_cast<int32_t>(unit->eGetCommand()) : -1;
}

// The ability when it reaches what studying the reference technology at the reference force's next
// level demands (plus tuning parameter 34), else 1601.
int32_t nTechnologyAbility(int32_t ability) {
    // The demand depends on the shared reference technology and force, not on the arguments.
    // Changing either during a sort would change values already compared.
    const int32_t need = quorfunc::nGetNecessaryParam(pcSortRefTechnology, pcSortRefForce) + nAdjustParam(34);
    // With a demand of 80, an ability of 80 gives 80 and one of 79 gives 1601. In ascending order
    // the weakest officer who still qualifies comes first, and those who fall short go behind the
    // qualified ones as long as abilities stay under 1601.
    return ability >= need ? ability : kBelowThreshold;
}

// Sovereign, district ruler, governor and status flags weighted into one number.
int32_t nMibunWeight(const CPerson& person) {
    // The flags add up and do not exclude each other: a sovereign who is also governor and has the
    // IsGeneki flag gets 256 + 128 + 32 = 416. The five status weights total at most 62, so they
    // never outweigh a single 128. District ruler and governor weigh the same, and together they
    // reach 256, as much as the sovereign flag alone.
    int32_t weight = 0;
    weight += person.IsSovereign() ? 256 : 0;
    weight += person.IsDistrictRuler() ? 128 : 0;
    weight += person.IsCityMayor() ? 128 : 0;
    weight += person.IsGeneki() ? 32 : 0;
    weight += person.IsHoryo() ? 16 : 0;
    weight += person.IsZaiya() ? 8 : 0;
    weight += person.IsMihakken() ? 4 : 0;
    weight += person.IsMitoujou() ? 2 : 0;
    return weight;
}

// The city he stands in, else his action unit's city field, else his army's; kNoValue otherwise.
int32_t nLocationCity(const CPerson& person) {
    // The first place found decides. A unit's or army's city field is returned as it stands,
    // without trying the next place if that field names no city.
    if (const CCity* city = person.pGetLocationCity()) {
        return city->eGetNumber();
    }
    if (const CActionUnit* unit = person.pGetLocationActionUnit()) {
        return unit->eGetCity();
    }
    if (const CGunzei* army = person.pGetLocationGunzei()) {
        return army->eGetCity();
    }
    return kNoValue;
}

// Ownership is read from the items, so each call walks the whole item table. A sort that asks for
// this value per comparison repeats the walk each time.
int32_t nOwnedItemNum(const CPerson& person) {
    int32_t owned = 0;
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        if (item != nullptr && item->pGetRecord() != nullptr && item->eGetOwner() == person.eGetNumber()) {
            ++owned;
        }
    }
    return owned;
}

// Each slot is looked up and skipped when no plan comes back. Slots are counted, not distinct
// plans, so the same battle plan in two slots would count twice.
int32_t nBattleHisakuNum(const CPerson& person) {
    int32_t plans = 0;
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(person.eGetHisaku(i));
        if (plan != nullptr && plan->eGetType() == kHisakuTypeBattle) {
            ++plans;
        }
    }
    return plans;
}

// How far he stands from his sovereign: weak righteousness, the distance of the affinities and a
// keyed random share; 1 without a sovereign or a reference force.
int32_t nSovereignRelation(const CPerson& person) {
    // The sovereign and the reference force are both needed below, the one for his affinity and
    // the other for its number in the random share, so either missing ends with 1.
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(person.eGetSovereign());
    if (sovereign == nullptr || pcSortRefForce == nullptr) {
        return 1;
    }
    const int32_t giri = person.nGetGiri();
    // Lower giri gives a larger value: with tuning parameter 1159 at 10, giri 5 adds 0 and giri 2
    // adds 30. With affinities 30 and 50 and a random share of 4, giri 2 gives 30 + 20 + 4 = 54.
    int32_t value = (5 - giri) * nAdjustParam(1159);
    // This is the plain difference of the two numbers; PERSONSORT_AFFINITY_DIFFERENCE goes through
    // quorfunc::CalcAffinityDefference instead, so the two need not agree.
    value += std::abs(person.nGetAffinity() - sovereign->nGetAffinity());
    // The draw is keyed by the officer and the reference force. A sort may read the value many
    // times, so the keys must stay the same for the whole sort.
    value += quorfunc::RandI(nAdjustParam(1160), person.eGetNumber(), pcSortRefForce->eGetNumber(), 0, 0);
    // Giri 0 gets a flat 1000 on top of its share of the first term: in the example above it gives
    // 50 + 20 + 4 + 1000 = 1074.
    return giri == 0 ? value + 1000 : value;
}

// The base-ability maximum less his stipend in units of tuning parameter 295 (none below 1).
int32_t nWorthForHouroku(const CPerson& person) {
    // The test guards the division against a parameter of 0 or less. The division drops the
    // remainder: base maximum 90, stipend 250 and a parameter of 100 give 90 - 2 = 88, and a
    // parameter of 0 gives 90.
    const int32_t divisor = nAdjustParam(295);
    return person.nGet4ParamBaseMax() - (divisor >= 1 ? person.nGetHouroku() / divisor : 0);
}

// The questions are put to the reference officer about p, not the other way round. One relation is
// enough.
bool IsFamily(const CPerson& tmp, EPerson p) {
    return tmp.IsOyako(p) || tmp.IsHaiguusha(p) || tmp.IsGikyoudai(p) || tmp.IsSameBloodRelation(p);
}

}  // namespace

// Missing officers and unknown keys give kNoValue here, not the 0 used by the building and
// catalogue values. The position matters only to PERSONSORT_HAS_SKILL and
// PERSONSORT_AFFINITY_DIFFERENCE, which fetch their extra argument with it; the other keys ignore
// it.
int32_t nPersonValue(const CPerson* person, E_PERSONSORT key, int32_t position) {
    if (person == nullptr || person->pGetRecord() == nullptr) {
        return kNoValue;
    }
    const CPerson& p = *person;
    const EPerson number = p.eGetNumber();
    // An unbound reference officer is treated like a null one, so the keys that use tmp need only
    // a null test and give false without him.
    const CPerson* tmp = pcSortTmpPerson != nullptr && pcSortTmpPerson->pGetRecord() != nullptr ? pcSortTmpPerson
                                                                                                : nullptr;
    switch (key) {
    case PERSONSORT_NUMBER:
        return number;
    case PERSONSORT_SEX:
        return p.nGetSex();
    case PERSONSORT_4PARAM_MAX:
        return p.nGet4ParamMax();
    case PERSONSORT_4PARAM_SUM:
        return p.nGet4ParamSum();
    case PERSONSORT_4PARAM_BASE_MAX:
        return p.nGet4ParamBaseMax();
    case PERSONSORT_4PARAM_BASE_SUM:
        return p.nGet4ParamBaseSum();
    case PERSONSORT_4PARAM_BG_MAX:
        return p.nGet4ParamBGMax();
    case PERSONSORT_4PARAM_BG_SUM:
        return p.nGet4ParamBGSum();
    case PERSONSORT_3PARAM_BG_MAX:
        return std::max({p.nGetTousotsuBG(), p.nGetBuryokuBG(), p.nGetChiryokuBG()});
    case PERSONSORT_BURYOKU_CHIRYOKU_MAX:
        return std::max(p.nGetBuryoku(), p.nGetChiryoku());
    // The sum of the two best of three, found by taking away the smallest: 70, 90 and 40 give 200
    // - 40 = 160.
    case PERSONSORT_TOP2_TOUSOTSU_CHIRYOKU_SEIJI: {
        const int32_t t = p.nGetTousotsu();
        const int32_t c = p.nGetChiryoku();
        const int32_t s = p.nGetSeiji();
        return t + c + s - std::min({t, c, s});
    }
    case PERSONSORT_TOUSOTSU:
        return p.nGetTousotsu();
    case PERSONSORT_CHIRYOKU:
        return p.nGetChiryoku();
    case PERSONSORT_BURYOKU:
        return p.nGetBuryoku();
    case PERSONSORT_SEIJI:
        return p.nGetSeiji();
    case PERSONSORT_TOUSOTSU_BASE:
        return p.nGetTousotsuBase();
    case PERSONSORT_CHIRYOKU_BASE:
        return p.nGetChiryokuBase();
    case PERSONSORT_BURYOKU_BASE:
        return p.nGetBuryokuBase();
    case PERSONSORT_SEIJI_BASE:
        return p.nGetSeijiBase();
    case PERSONSORT_TOUSOTSU_BG:
        return p.nGetTousotsuBG();
    case PERSONSORT_CHIRYOKU_BG:
        return p.nGetChiryokuBG();
    case PERSONSORT_BURYOKU_BG:
        return p.nGetBuryokuBG();
    case PERSONSORT_SEIJI_BG:
        return p.nGetSeijiBG();
    // Without a force the base value is not looked at, so such officers do not mix with those who
    // serve someone.
    case PERSONSORT_CHUUSEI:
        return p.eGetForce() == -1 ? kNoValue : p.nGetChuuseiBase();
    case PERSONSORT_HEIKA:
        return p.eGetHeika();
    case PERSONSORT_TACTICS:
        return p.eGetTactics();
    // The argument for this sort position is a skill number, so one sort can test different skills
    // at different positions.
    case PERSONSORT_HAS_SKILL:
        return nFlag(p.IsGetSkills(static_cast<ESkill>(nGetPersonKeyArg(position))));
    case PERSONSORT_RANK:
        return p.eGetRank() == -1 ? kNoValue : p.eGetRank();
    // An officer whose rank cannot be found gives 0 here, while PERSONSORT_RANK gives kNoValue for
    // rank -1.
    case PERSONSORT_RANK_IKAI: {
        const CRank* rank = cGetRankElement()->pcGetRank(p.eGetRank());
        return rank != nullptr && rank->pGetRecord() != nullptr ? rank->nGetIkai() : 0;
    }
    // Only a negative count becomes kNoValue; 0 soldiers stays a real value.
    case PERSONSORT_SHIKI_HEIRYOKU: {
        const int32_t soldiers = p.nGetShikiHeiryoku();
        return soldiers < 0 ? kNoValue : soldiers;
    }
    case PERSONSORT_MIBUN_WEIGHT:
        return nMibunWeight(p);
    // Here the argument for the position is an affinity, not an officer number.
    case PERSONSORT_AFFINITY_DIFFERENCE:
        return quorfunc::CalcAffinityDefference(p.nGetAffinity(), nGetPersonKeyArg(position));
    case PERSONSORT_IS_REF_PERSON:
        return nFlag(number == eSortRefPerson);
    case PERSONSORT_SAME_FATHER:
        return nFlag(tmp != nullptr && p.eGetFather() == tmp->eGetFather());
    case PERSONSORT_IN_HISAKU_KAIHATSU:
        return nFlag(nActionUnitCommand(p) == kQuorCmdHisakuKaihatsu);
    case PERSONSORT_IN_KENKYUU:
        return nFlag(nActionUnitCommand(p) == kQuorCmdKenkyuu);
    case PERSONSORT_IN_SEIZOU:
        return nFlag(nActionUnitCommand(p) == kQuorCmdSeizou);
    case PERSONSORT_IN_KAIHATSU_OR_KENKYUU: {
        const int32_t command = nActionUnitCommand(p);
        return nFlag(command == kQuorCmdHisakuKaihatsu || command == kQuorCmdKenkyuu);
    }
    case PERSONSORT_IN_ACTION_UNIT:
        return nFlag(IsActionUnitCode(p.eGetLocation()));
    // The cast turns a negative location into a very large number, -1 into 4294967295, so the
    // single comparison rejects negative codes as well as those past the last city.
    case PERSONSORT_IN_CITY:
        return nFlag(static_cast<uint32_t>(p.eGetLocation()) < static_cast<uint32_t>(CPerson::kLocationCityNum));
    case PERSONSORT_LOCATION:
        return p.eGetLocation();
    // There are three outcomes: kNoValue without a force, true for a player's force, and false for
    // another force or one that cannot be found.
    case PERSONSORT_IS_PLAYERS: {
        const EForce force = p.eGetForce();
        if (force == -1) {
            return kNoValue;
        }
        const CForce* f = cGetForceElement()->pcGetForce(force);
        return nFlag(f != nullptr && f->IsPlayers());
    }
    case PERSONSORT_FORCE:
        return p.eGetForce() == -1 ? kNoValue : p.eGetForce();
    // The others are moved up by one so that force 0 does not tie with the reference force. With
    // reference force 3, force 3 gives 0, force 0 gives 1 and force 5 gives 6.
    case PERSONSORT_REF_FORCE_FIRST: {
        const EForce force = p.eGetForce();
        if (pcSortRefForce != nullptr && force != -1 && force == pcSortRefForce->eGetNumber()) {
            return 0;
        }
        return force == -1 ? kNoValue : force + 1;
    }
    case PERSONSORT_LOCATION_CITY:
        return nLocationCity(p);
    case PERSONSORT_IS_SOVEREIGN:
        return nFlag(p.IsSovereign());
    case PERSONSORT_BIRTH_YEAR:
        return p.nGetBirthYear();
    case PERSONSORT_DISP_MIBUN:
        return p.HanteiDispMibun();
    case PERSONSORT_NATURE_RANK:
        return p.nGetNatureRank();
    // Adds the four current abilities here instead of asking CPerson for its own sum, as
    // PERSONSORT_4PARAM_SUM does.
    case PERSONSORT_4PARAM_SUM_PLAIN:
        return p.nGetTousotsu() + p.nGetChiryoku() + p.nGetBuryoku() + p.nGetSeiji();
    case PERSONSORT_4PARAM_MAX_PLAIN:
        return std::max({p.nGetTousotsu(), p.nGetBuryoku(), p.nGetChiryoku(), p.nGetSeiji()});
    case PERSONSORT_IS_DISTRICT_RULER:
        return nFlag(p.IsDistrictRuler());
    case PERSONSORT_IS_CITY_MAYOR:
        return nFlag(p.IsCityMayor());
    case PERSONSORT_TMP_DATA:
        return nGetPersonTmpData(number);
    case PERSONSORT_TMP_DATA2:
        return nGetPersonTmpData2(number);
    // These are lower bounds, not fixed values: officer 417 with 95 gives 100 but with 102 keeps
    // 102, and a sovereign with 55 gives 70. Officer 417 is tested first, so his bound stays 100
    // even as sovereign.
    case PERSONSORT_GUNSHI_CHIRYOKU: {
        const int32_t chiryoku = p.nGetChiryoku();
        if (number == kGunshiPerson) {
            return std::max(chiryoku, 100);
        }
        return p.IsSovereign() ? std::max(chiryoku, 70) : chiryoku;
    }
    // The skill number is fixed here, so the key needs no argument for its position, unlike
    // PERSONSORT_HAS_SKILL.
    case PERSONSORT_HAS_SKILL_9:
        return nFlag(p.IsGetSkills(static_cast<ESkill>(9)));
    case PERSONSORT_CHIRYOKU_REACHES_P313:
        return nFlag(p.nGetChiryoku() >= nAdjustParam(313));
    case PERSONSORT_HAS_SKILL_16:
        return nFlag(p.IsGetSkills(static_cast<ESkill>(16)));
    // Uses 1601 in the same way as the technology keys, but with a fixed threshold: 85 gives 85
    // and 84 gives 1601.
    case PERSONSORT_CHIRYOKU_85: {
        const int32_t chiryoku = p.nGetChiryoku();
        return chiryoku >= 85 ? chiryoku : kBelowThreshold;
    }
    case PERSONSORT_TECH_TOUSOTSU:
        return nTechnologyAbility(p.nGetTousotsu());
    case PERSONSORT_TECH_BURYOKU:
        return nTechnologyAbility(p.nGetBuryoku());
    case PERSONSORT_TECH_CHIRYOKU:
        return nTechnologyAbility(p.nGetChiryoku());
    case PERSONSORT_TECH_SEIJI:
        return nTechnologyAbility(p.nGetSeiji());
    // Compares the city's number and needs the shared reference city; without one the result is
    // false for everybody.
    case PERSONSORT_IN_REF_CITY:
        return nFlag(pcSortRefCity != nullptr && p.eGetLocationCity() == pcSortRefCity->eGetNumber());
    // Only the returned value is used; the local steps exists because CalcTaiguu takes it.
    case PERSONSORT_TAIGUU: {
        int32_t steps = 0;
        return p.CalcTaiguu(steps);
    }
    case PERSONSORT_TAIGUU_IS_2: {
        int32_t steps = 0;
        return nFlag(p.CalcTaiguu(steps) == 2);
    }
    case PERSONSORT_HOUROKU:
        return p.nGetHouroku();
    case PERSONSORT_HOUROKU_SATISFIED: {
        int32_t wish = 0;
        p.CalcKibouHouroku(wish, static_cast<EForce>(-1), 0);
        return nFlag(p.nGetHouroku() <= wish);
    }
    case PERSONSORT_HAS_DISTRICT:
        return nFlag(p.eGetDistrict() != -1);
    case PERSONSORT_TOUSOTSU_CHIRYOKU_BG:
        return p.nGetTousotsuBG() + p.nGetChiryokuBG();
    case PERSONSORT_CHIRYOKU_SEIJI_BASE:
        return p.nGetChiryokuBase() + p.nGetSeijiBase();
    case PERSONSORT_BLOOD_RELATION:
        // The calculated relation has to reach 2; a result of 1 counts as no blood relation.
        return nFlag(tmp != nullptr && quorfunc::CalcBloodRelation(number, tmp->eGetNumber(), 0) >= 2);
    case PERSONSORT_FAMILY:
        return nFlag(tmp != nullptr && IsFamily(*tmp, number));
    case PERSONSORT_FAVORITE:
        return nFlag(tmp != nullptr && tmp->IsFavorite(number));
    case PERSONSORT_DEATH_YEAR:
        return p.CalcDeathYear();
    case PERSONSORT_USEFULL_IN_REF_DISTRICT:
        return nFlag(pcSortRefDistrict != nullptr && pcSortRefDistrict->IsUsefullBushou(number));
    // Counts all his items before comparing with 0, so it costs as much as PERSONSORT_ITEM_NUM.
    case PERSONSORT_HAS_ITEM:
        return nFlag(nOwnedItemNum(p) > 0);
    case PERSONSORT_ITEM_NUM:
        return nOwnedItemNum(p);
    case PERSONSORT_MITOUJOU_CHILDREN:
        return nFlag(p.IsExistMitoujouChildren());
    // Standing in an army is not enough: he must also be its leader.
    case PERSONSORT_GUNZEI_COMMANDER: {
        const CGunzei* army = p.pGetLocationGunzei();
        return nFlag(army != nullptr && army->eGetLeader() == number);
    }
    case PERSONSORT_FAMOUS:
        return nFlag(p.IsFamous());
    case PERSONSORT_WORTH_FOR_HOUROKU:
        return nWorthForHouroku(p);
    // The caller supplies the value through the shared hook. With no hook set, each bound officer
    // gives 0 and they all tie on this key.
    case PERSONSORT_HOOK:
        return pfnSortPersonHook != nullptr ? pfnSortPersonHook(person) : 0;
    case PERSONSORT_SERVICE_YEAR:
        return p.nGetShikanNen();
    case PERSONSORT_SOVEREIGN_RELATION:
        return nSovereignRelation(p);
    case PERSONSORT_STAFF_CANDIDATE:
        return nFlag(CStrategyAlgoUtil::bIsSangunKouho(person, 0, 0));
    case PERSONSORT_BATTLE_HISAKU_NUM:
        return nBattleHisakuNum(p);
    case PERSONSORT_SENPOU_DECIDE:
        return nFlag(CStrategyAlgoUtil::bIsSenpouDecidePersonInExecuteHensei(person));
    case PERSONSORT_SENTOURYOKU:
        return CStrategyAlgoUtil::nCalcSentouryoku(number, 0, 0);
    default:
        return kNoValue;
    }
}

// The array argument only fills the three-argument comparator shape; it is ignored and null is
// passed on. What an entry means is settled by SPersonSortKind.
int32_t nPersonCompare(void* /*array*/, const void* left, const void* right) {
    return nCompareEntries<SPersonSortKind>(nullptr, left, right);
}

// Null stands for a missing or unbound officer, so the caller has to test the result before
// reading it as text.
const char* strGetPersonSortRuby(const CPerson* person) {
    return person != nullptr && person->pGetRecord() != nullptr ? person->strGetFullNameRuby() : nullptr;
}

EPerson eGetTopPersonIgnoreSovereign(const EPerson* list, uint32_t count) {
    // There is room for one sovereign per force and the loop adds at most one for each, so the
    // array cannot overflow. Only the first sovereignNum entries are filled, and the search below
    // must stop there.
    EPerson sovereigns[CForce::kForceNum];
    int32_t sovereignNum = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f)); force != nullptr) {
            sovereigns[sovereignNum++] = force->eGetSovereign();
        }
    }
    // A null list gives -1 whatever the count is. An empty list and one made up of sovereigns only
    // end with the same -1 after the loop.
    if (list == nullptr) {
        return static_cast<EPerson>(-1);
    }
    // The list order alone decides, so the caller must have sorted it best first. If the first two
    // are sovereigns, the third is returned.
    for (uint32_t i = 0; i < count; ++i) {
        if (std::find(sovereigns, sovereigns + sovereignNum, list[i]) == sovereigns + sovereignNum) {
            return list[i];
        }
    }
    return static_cast<EPerson>(-1);
}

}  // namespace sort_func
