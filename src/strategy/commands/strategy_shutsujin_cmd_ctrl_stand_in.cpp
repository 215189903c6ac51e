// The sortie command's least bodies until the military commands are built: the commit step that makes
// an army from a formation, no reinforcements, and the least interception that still lets battles
// happen (the army formation's interceptor for a city the computer runs).
#include <algorithm>
#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"

namespace {

// Sizes the table that adds up each arm's use over the whole army. An arm number outside 0 to 6 is
// never written to it.
constexpr int32_t kShutsujinHeisouNum = 7;
// Arms below this number are counted per unit and the rest per soldier, so the two kinds of total
// must not be mixed when the city's stock is reduced.
constexpr int32_t kShutsujinHeisouMachines = 2;  // arms 0 and 1 count one machine per unit
// Room for the officer list that the interception has filled in. The call that fills it is given
// no size, so the array itself has to be large enough.
constexpr int32_t kShutsujinOfficerNum = 1500;

// The armies tests script as sent; -1 none.
EGunzei s_eScriptedEngun = static_cast<EGunzei>(-1);
// Kept apart from the other script so that each reinforcement command uses up only its own answer.
EGunzei s_eScriptedGeigekiEngun = static_cast<EGunzei>(-1);

// Hands a scripted army to out once.
void TakeShutsujinScript(EGunzei& scripted, EGunzei& out) {
    // With no script set, out keeps the caller's value. The script is reset as it is read: after
    // army 12 is scripted, the first call writes 12 and the next leaves out alone.
    if (scripted != -1) {
        out = scripted;
        scripted = static_cast<EGunzei>(-1);
    }
}

// The record's fields as numbers, in its order (officers by number, -1 for none).
void JournalShutsujinParam(const SStrategyShutsujinCmdParam& param) {
    // The record size must cover four numbers for each unit plus the fifteen words that follow
    // them, because n runs on through both loops without a bound check.
    int32_t fields[SStrategyShutsujinCmdParam::kWordNum] = {};
    uint32_t n = 0;
    for (const SShutsujinUnitParam& unit : param.sUnit) {
        const CPerson* person = pcBound(unit.pcPerson);
        fields[n++] = person != nullptr ? person->eGetNumber() : -1;
        fields[n++] = unit.eHeika;
        fields[n++] = unit.nHeiryoku;
        fields[n++] = unit.nWord;
    }
    for (const int32_t word : {static_cast<int32_t>(param.eCity), static_cast<int32_t>(param.eTargetCity),
                               static_cast<int32_t>(param.eYouseiCity), static_cast<int32_t>(param.eGunzei),
                               static_cast<int32_t>(param.eTargetGunzei), static_cast<int32_t>(param.eMainGunzei),
                               static_cast<int32_t>(param.eEnemyEngunGunzei), static_cast<int32_t>(param.eTargetForce),
                               param.nYobihei, param.bSpeech, static_cast<int32_t>(param.eType),
                               param.bYouseiAccepted, static_cast<int32_t>(param.eStrategist), param.bAdvised,
                               param.nLast}) {
        fields[n++] = word;
    }
    g_CommitJournal.Append("CStrategyShutsujinCmdCtrl::PostProcess", fields, n);
}

// An officer out on an action unit: a sortie calls him back (the unit stops quietly); the other
// types leave the unit and flag it, so that it is settled when the army is done. False when his
// location names an action unit that does not exist.
bool bShutsujinLeaveActionUnit(const CPerson& person, ETypeShutsuzin type) {
    // The location is a single number whose ranges stand for different kinds of place. Only the
    // action unit range matters here, and its upper end is exclusive; an officer anywhere else has
    // nothing to leave, so the answer is true.
    const int32_t where = person.eGetLocation();
    if (where < CPerson::kLocationActionUnitFirst ||
        where >= CPerson::kLocationActionUnitFirst + CPerson::kLocationActionUnitNum) {
        return true;
    }
    CActionUnit* unit = pcBound(person.pGetLocationActionUnit());
    if (unit == nullptr) {
        return false;
    }
    if (type == SHUTSUZIN_SHUTSUJIN) {
        quorfunc::StopBushouUnit(static_cast<EActionUnit>(unit->nGetNumber()), 1);
    } else {
        unit->pGetRecord()->Set<SActionUnitSaveData::kFlagB>(1);
    }
    return true;
}

}  // namespace

// The record is journalled before the army is built, so an entry exists even when MakeGunzei
// returns early. MakeGunzei may therefore change the record without affecting what was logged.
void CStrategyShutsujinCmdCtrl::PostProcess(SStrategyShutsujinCmdParam& param, EGunzei* army) {
    JournalShutsujinParam(param);
    MakeGunzei(param, army);
}

// Works in a fixed order: find the slot and the city's district, write the army's header, move the
// officers in, choose the leader, then charge food, soldiers and arms. army may be null, and it is
// written only after every step has succeeded, so a caller can detect failure by presetting it to
// -1.
void CStrategyShutsujinCmdCtrl::MakeGunzei(SStrategyShutsujinCmdParam& param, EGunzei* army) {
    // A slot number of -1 takes an empty slot, while any other number fills that very slot. Both
    // paths share the null check below, which returns before anything has been written.
    CGunzei* gunzei = param.eGunzei == -1 ? pcGetEmptyGunzei() : cGetGunzeiElement()->pcGetGunzei(param.eGunzei);
    gunzei = pcBound(gunzei);
    if (gunzei == nullptr) {
        return;
    }
    CCity* city = realm_lookup::pcBoundCity(param.eCity);
    CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (district == nullptr) {
        return;
    }
    const ETypeShutsuzin type = param.eType;
    // A slot named by the record may hold values from earlier use, so the header fields are all
    // set here, including those that merely go back to 0 or -1.
    gunzei->SetCity(param.eCity);
    gunzei->SetTargetCity(param.eTargetCity);
    gunzei->SetDistrict(district->eGetNumber());
    gunzei->SetYobihei(param.nYobihei);
    gunzei->SetSecondCity(param.eYouseiCity);
    gunzei->SetWounded(0);
    gunzei->pGetRecord()->Set<SGunzeiSaveData::kForeignerDistrict>(-1);
    gunzei->SetState(nGetGunzeiStateFromSortie(type));
    gunzei->SetBattleResult(-1);

    int32_t heisou[kShutsujinHeisouNum] = {};
    // Holds only the officers who were accepted, packed from the front, so candidateNum can be
    // smaller than the number of units in the record.
    EPerson candidates[SStrategyShutsujinCmdParam::kUnitNum] = {};
    int32_t candidateNum = 0;
    // Starts from the reserve, so the total covers everyone who leaves the city. A reserve of 500
    // and two units of 1000 give 2500, which drives the departure strength, the food and the
    // soldiers taken.
    int32_t total = param.nYobihei;
    for (const SShutsujinUnitParam& unit : param.sUnit) {
        CPerson* person = pcBound(unit.pcPerson);
        // A skipped unit adds nothing to the soldiers or arms, so the city is not charged for it.
        if (person == nullptr || !bShutsujinLeaveActionUnit(*person, type)) {
            continue;
        }
        candidates[candidateNum++] = person->eGetNumber();
        const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(unit.eHeika));
        // Without a valid heika the arm is -1. Both range tests below then fail, so the unit's
        // soldiers still count but no arms are taken for it.
        const EHeisou arm = heika != nullptr ? heika->eGetHeisou() : static_cast<EHeisou>(-1);
        // A unit shares its officer's number, which is why that number is cast to a unit number on
        // the next line. The unit's data is filled in before the army takes it.
        person->MakeButai(param.eCity, unit.eHeika, unit.nHeiryoku, arm, 0);
        gunzei->AddButai(static_cast<EButai>(person->eGetNumber()));
        if (type == SHUTSUZIN_ENGUN || type == SHUTSUZIN_GEIGEKI_ENGUN || type == SHUTSUZIN_ALL_CITIES) {
            person->pGetRecord()->Set<SPersonSaveData::kDoneFlag>(1);
        }
        total += unit.nHeiryoku;
        // Two units of 1000 soldiers with arm 0 use 2 machines, while the same two units with arm
        // 3 use 2000 arms.
        if (arm >= 0 && arm < kShutsujinHeisouMachines) {
            heisou[arm] += 1;
        } else if (arm >= kShutsujinHeisouMachines && arm < kShutsujinHeisouNum) {
            heisou[arm] += unit.nHeiryoku;
        }
    }
    const int32_t leader = quorfunc::SelectLeader(candidates, candidateNum, 1);
    // The strategist joins by location alone: he gets no unit, adds no soldiers and is not among
    // the candidates for leader.
    if (CPerson* strategist = realm_lookup::pcBoundPerson(param.eStrategist);
        strategist != nullptr && param.eStrategist != -1) {
        bShutsujinLeaveActionUnit(*strategist, type);
        strategist->SetLocationGunzei(gunzei->eGetNumber());
    }
    gunzei->SetStrategist(param.eStrategist);
    gunzei->SetDepartureSoldier(total);
    // Without a leader the method stops before the costs, so food, soldiers and arms stay as they
    // were and army is not written.
    if (leader < 0) {
        return;
    }
    gunzei->SetLeader(static_cast<EPerson>(leader));
    const bool interception = type == SHUTSUZIN_GEIGEKI || type == SHUTSUZIN_GEIGEKI_ENGUN;
    const int32_t food = nGetEatFoodOneMonth(total, district->eGetForce(), 0, interception ? 1 : 0);
    // Food comes from the district but soldiers from the city. Both stop at zero: a total of 2500
    // leaves 500 of 3000 soldiers, and 0 of 2000.
    district->SetFood(std::max(0, district->nGetFood() - food));
    city->SetSoldier(std::max(0, city->nGetSoldier() - total));
    for (int32_t arm = 0; arm < kShutsujinHeisouNum; ++arm) {
        if (heisou[arm] > 0) {
            city->SubHeisouNum(static_cast<EHeisou>(arm), heisou[arm]);
        }
    }
    if (army != nullptr) {
        *army = gunzei->eGetNumber();
    }
}

// Forms no army itself. It records the call and changes out only when a test has scripted a
// result.
void CStrategyShutsujinCmdCtrl::DoCommandEngun(ovra::IMemoryAllocator* /*allocator*/,
                                               ovra::IMemoryAllocator* /*system*/, EGunzei& out, EForce force,
                                               ECity city, EGunzei army, ECity target) {
    g_StandInJournal.Record("CStrategyShutsujinCmdCtrl::DoCommandEngun", force, city, army, target);
    TakeShutsujinScript(s_eScriptedEngun, out);
}

// Checks both sides, lets the formation algorithm choose units from the city's available officers,
// and passes the result to PostProcess as an interception. Each early return leaves out unchanged.
void CStrategyShutsujinCmdCtrl::DoCommandGeigeki(ovra::IMemoryAllocator* /*allocator*/,
                                                 ovra::IMemoryAllocator* /*system*/, EGunzei& out, EForce /*force*/,
                                                 EGunzei enemy, ECity city, EGunzei* enemyReinforcements,
                                                 int32_t count) {
    g_StandInJournal.Record("CStrategyShutsujinCmdCtrl::DoCommandGeigeki", enemy, city, count);
    CCity* home = realm_lookup::pcBoundCity(city);
    const CDistrict* district = home != nullptr ? realm_lookup::pcValidDistrict(home->eGetDistrict()) : nullptr;
    const CForce* own = home != nullptr ? realm_lookup::pcValidForce(home->eGetForce()) : nullptr;
    const CGunzei* enemyArmy = pcBound(cGetGunzeiElement()->pcGetGunzei(enemy));
    // The force is read only from a slot in use, since a free slot may hold stale data. Otherwise
    // -1 goes into the validity check below.
    const EForce enemyForce =
        enemyArmy != nullptr && enemyArmy->IsUsed() ? enemyArmy->eGetForce() : static_cast<EForce>(-1);
    if (district == nullptr || own == nullptr || realm_lookup::pcValidForce(enemyForce) == nullptr) {
        return;
    }
    if (district->IsUserDistrict()) {
        return;  // the player's own formation dialog
    }

    EPerson persons[kShutsujinOfficerNum];
    const int32_t candidates = quorfunc::CalcShutsuzinKanouBushou(SHUTSUZIN_GEIGEKI, city, persons);
    if (candidates <= 0) {
        return;
    }
    int32_t units = std::min(candidates, SStrategyShutsujinCmdParam::kUnitNum);
    EHeika heika[SStrategyShutsujinCmdParam::kUnitNum];
    int32_t unitSoldiers[SStrategyShutsujinCmdParam::kUnitNum] = {};
    for (EHeika& arm : heika) {
        arm = static_cast<EHeika>(-1);
    }
    int32_t reserve = 0;
    EPerson strategist = static_cast<EPerson>(-1);
    EHisaku plan = static_cast<EHisaku>(-1);
    int32_t point = 0;
    // On return, entry i of persons, heika and unitSoldiers together describes unit i. The unit
    // count is limited again afterwards because the arrays hold no more than kUnitNum entries.
    CStrategyAlgoUtil::ExecuteHensei(home, home, persons, candidates, CStrategyAlgoUtil::SITUATION_GEIGEKI, units,
                                     home->nGetSoldier(), heika, unitSoldiers, reserve, strategist, plan, point, 0,
                                     enemyArmy, 0);
    units = std::min(units, SStrategyShutsujinCmdParam::kUnitNum);
    if (units <= 0) {
        return;
    }
    SStrategyShutsujinCmdParam param;
    for (int32_t i = 0; i < units; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(persons[i]);
        // An officer who cannot be found leaves his entry as the fresh record has it, and the
        // other units keep their positions.
        if (person != nullptr) {
            param.sUnit[i] = SShutsujinUnitParam{person, heika[i], unitSoldiers[i], 0};
        }
    }
    param.eCity = city;
    param.eTargetGunzei = enemy;
    // The record has room for one enemy reinforcement, so with a count of 3 only the first is
    // kept.
    param.eEnemyEngunGunzei =
        enemyReinforcements != nullptr && count > 0 ? enemyReinforcements[0] : static_cast<EGunzei>(-1);
    param.eTargetForce = enemyForce;
    param.nYobihei = reserve;
    param.bSpeech = 1;
    param.eType = SHUTSUZIN_GEIGEKI;
    param.eStrategist = strategist;
    // out is passed on as the army result, so it changes only if the builder gets as far as
    // choosing a leader.
    PostProcess(param, &out);
}

void CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun(ovra::IMemoryAllocator* /*allocator*/,
                                                      ovra::IMemoryAllocator* /*heap*/, EGunzei& out,
                                                      EForce /*force*/, ECity city, EGunzei enemy,
                                                      EGunzei interceptor, ECity target,
                                                      EGunzei* /*enemyReinforcements*/, int32_t /*count*/) {
    g_StandInJournal.Record("CStrategyShutsujinCmdCtrl::DoCommandGeigekiEngun", city, enemy, interceptor, target);
    TakeShutsujinScript(s_eScriptedGeigekiEngun, out);
}

namespace shutsujin_cmd_script {

void SetEngunResult(EGunzei army) { s_eScriptedEngun = army; }

// Passing -1 is the same as scripting nothing, because -1 marks an empty script.
void SetGeigekiEngunResult(EGunzei army) { s_eScriptedGeigekiEngun = army; }

// Drops scripts that were set but never used, so they cannot answer a call in a later test.
void Clear() {
    s_eScriptedEngun = static_cast<EGunzei>(-1);
    s_eScriptedGeigekiEngun = static_cast<EGunzei>(-1);
}

}  // namespace shutsujin_cmd_script
