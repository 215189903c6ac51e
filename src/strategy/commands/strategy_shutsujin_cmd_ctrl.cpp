// The sortie's commit step and the army builder it shares with the subjugation: the formation held to
// what the source city holds, the leader chosen before anything is written, then the army record, the
// officers' units, the food and the city's soldiers and arms, and the leader's report.
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/file/err_log_file.h"
#include "gamedata/action_unit.h"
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
#include "sound/sound_manager.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/turn/turn_realm_report.h"

namespace {

constexpr int32_t kShutsujinHeisouNum = 7;
constexpr int32_t kShutsujinMachineArms = 2;  // arms 0 and 1: one machine per unit
constexpr int32_t kShutsujinMissionRefused = 2;
constexpr int32_t kShutsujinVoiceReport = 1;
constexpr int32_t kShutsujinSeReport = 29;

// The leader's report by sortie type.
constexpr uint32_t kShutsujinMsgSortie = 10684;
constexpr uint32_t kShutsujinMsgEngun = 10687;
constexpr uint32_t kShutsujinMsgGeigeki = 10688;
constexpr uint32_t kShutsujinMsgGeigekiEngun = 10691;
constexpr uint32_t kShutsujinMsgType4 = 10692;

// One unit the city can give: its officer, arm, troop arm (-1 none) and soldiers.
struct SShutsujinRow {
    CPerson* pPerson;
    EHeika eHeika;
    EHeisou eHeisou;
    int32_t nSoldier;
};

// The formation as the city can give it, worked out before anything is written.
struct SShutsujinPlan {
    SShutsujinRow aRow[SStrategyShutsujinCmdParam::kUnitNum];
    int32_t nRowNum = 0;
    int32_t nReserve = 0;
    int32_t nTotal = 0;
    int32_t anHeisou[kShutsujinHeisouNum] = {};
    std::string strCuts;  // what the city could not give, for the error log
};

// The record's fields as numbers, in its order (officers by number, -1 for none).
void JournalShutsujinParam(const SStrategyShutsujinCmdParam& param) {
    CCommitFields fields;
    AddShutsujinRecordFields(fields, param);
    fields.Add(param.bYouseiAccepted)
        .Add(param.eStrategist)
        .Add(param.bAdvised)
        .Add(param.nLast);
    fields.Append("CStrategyShutsujinCmdCtrl::PostProcess");
}

// The army the record names, taken only while it is free; the first free army for -1.
CGunzei* pcShutsujinTakeArmy(EGunzei wanted) {
    if (wanted == -1) {
        return pcBound(pcGetEmptyGunzei());
    }
    CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(wanted));
    return army != nullptr && !army->IsUsed() ? army : nullptr;
}

// The action unit the officer's location names: kept in `unit` (null when his location names none).
// False when it names an action unit that does not exist (a slot without a command).
bool bShutsujinFindActionUnit(const CPerson& person, CActionUnit*& unit) {
    unit = nullptr;
    const int32_t where = person.eGetLocation();
    if (where < CPerson::kLocationActionUnitFirst ||
        where >= CPerson::kLocationActionUnitFirst + CPerson::kLocationActionUnitNum) {
        return true;
    }
    unit = pcBound(person.pGetLocationActionUnit());
    if (unit != nullptr && unit->eGetCommand() == -1) {
        unit = nullptr;
    }
    return unit != nullptr;
}

// An officer out on an action unit: the stopping type calls him back (the unit stops quietly); the
// other types leave the unit and flag it, so that it is settled when the army is done.
void ShutsujinLeaveActionUnit(const CPerson& person, ETypeShutsuzin type, const SShutsujinArmyRules& rules) {
    CActionUnit* unit = nullptr;
    if (!bShutsujinFindActionUnit(person, unit) || unit == nullptr) {
        return;
    }
    if (type == rules.eStopType) {
        quorfunc::StopBushouUnit(static_cast<EActionUnit>(unit->nGetNumber()), 1);
    } else {
        unit->pGetRecord()->Set<SActionUnitSaveData::kFlagB>(1);
    }
}

// Whether the officer already leads a unit of the plan (a record listing him twice gets one unit).
bool bShutsujinPlanned(const SShutsujinPlan& plan, const CPerson& person) {
    for (int32_t i = 0; i < plan.nRowNum; ++i) {
        if (plan.aRow[i].pPerson == &person) {
            return true;
        }
    }
    return false;
}

// Notes for the error log what row i (officer person; null for the reserve) could not take.
void NoteShutsujinCut(SShutsujinPlan& plan, int32_t i, const CPerson* person, const std::string& what) {
    plan.strCuts += plan.strCuts.empty() ? " " : "; ";
    plan.strCuts += person != nullptr ? "row " + std::to_string(i) + " (officer " +
                                            std::to_string(person->eGetNumber()) + ") " + what
                                      : what;
}

// The units and the reserve, in row order, as far as the city's soldiers and arms go; officers who do
// not serve the district's force, or who stand in an army already, are left out.
void PlanShutsujin(const SStrategyShutsujinCmdParam& param, const CCity& city, const CDistrict& district,
                   SShutsujinPlan& plan) {
    int32_t soldiers = city.nGetSoldier();
    int32_t stock[kShutsujinHeisouNum];
    for (int32_t arm = 0; arm < kShutsujinHeisouNum; ++arm) {
        stock[arm] = std::max(0, city.nGetHeisouNum(static_cast<EHeisou>(arm)));
    }
    for (int32_t i = 0; i < SStrategyShutsujinCmdParam::kUnitNum; ++i) {
        const SShutsujinUnitParam& unit = param.sUnit[i];
        CPerson* person = pcBound(unit.pcPerson);
        CActionUnit* away = nullptr;
        if (person == nullptr || !bShutsujinFindActionUnit(*person, away) || bShutsujinPlanned(plan, *person)) {
            continue;
        }
        if (person->eGetForce() != district.eGetForce()) {
            NoteShutsujinCut(plan, i, person, "left out: he does not serve the city's force");
            continue;
        }
        if (person->pGetLocationGunzei() != nullptr) {
            NoteShutsujinCut(plan, i, person, "left out: he stands in an army already");
            continue;
        }
        const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(unit.eHeika));
        const EHeisou arm = heika != nullptr ? heika->eGetHeisou() : static_cast<EHeisou>(-1);
        const bool machine = arm >= 0 && arm < kShutsujinMachineArms;
        const bool pieces = arm >= kShutsujinMachineArms && arm < kShutsujinHeisouNum;
        const int32_t asked = std::clamp(unit.nHeiryoku, 0, CButai::kMaxSoldier);
        int32_t given = std::min(asked, soldiers);
        if (pieces) {
            given = std::min(given, stock[arm]);
        }
        if ((machine && stock[arm] < 1) || (asked > 0 && given == 0)) {
            NoteShutsujinCut(plan, i, person,
                             std::string("left out: the city has no ") + (machine ? "machine" : "soldier or arm") +
                                 " left for it");
            continue;
        }
        if (given < asked) {
            NoteShutsujinCut(plan, i, person, "cut from " + std::to_string(asked) + " to " + std::to_string(given));
        }
        soldiers -= given;
        if (machine) {
            stock[arm] -= 1;
            plan.anHeisou[arm] += 1;
        } else if (pieces) {
            stock[arm] -= given;
            plan.anHeisou[arm] += given;
        }
        plan.aRow[plan.nRowNum++] = SShutsujinRow{person, unit.eHeika, arm, given};
        plan.nTotal += given;
    }
    const int32_t asked = std::clamp(param.nYobihei, 0, CGunzei::kMaxSoldier);
    plan.nReserve = std::min({asked, soldiers, CGunzei::kMaxSoldier - plan.nTotal});
    if (plan.nReserve < asked) {
        NoteShutsujinCut(plan, 0, nullptr,
                         "reserve cut from " + std::to_string(asked) + " to " + std::to_string(plan.nReserve));
    }
    plan.nTotal += plan.nReserve;
}

// The force's mission ends when the record accepted its request to attack the target.
void EndShutsujinMission(const SStrategyShutsujinCmdParam& param, const CDistrict& district) {
    CForce* force = param.bYouseiAccepted != 0 ? realm_lookup::pcValidForce(district.eGetForce()) : nullptr;
    if (force == nullptr || realm_lookup::pcValidForce(force->eGetMissionClient()) == nullptr ||
        realm_lookup::pcBoundCity(force->eGetMissionCity()) == nullptr) {
        return;
    }
    force->CancelMission(kShutsujinMissionRefused, force->IsPlayers() ? 1 : 0);
}

// The army record's fields from the record: cities, district, reserve, request city, the free values
// of the fields a sortie does not use, the state.
void WriteShutsujinArmy(CGunzei& army, const SStrategyShutsujinCmdParam& param, const CDistrict& district,
                        const SShutsujinPlan& plan, const SShutsujinArmyRules& rules) {
    army.SetCity(param.eCity);
    army.SetTargetCity(param.eTargetCity == -1 ? param.eTargetCity
                                               : static_cast<ECity>(std::clamp<int32_t>(param.eTargetCity, 0, 39)));
    army.SetDistrict(district.eGetNumber());
    army.SetYobihei(plan.nReserve);
    army.SetSecondCity(param.eYouseiCity);
    army.SetWounded(0);
    army.pGetRecord()->Set<SGunzeiSaveData::kForeignerDistrict>(-1);
    if (rules.nState != SShutsujinArmyRules::kKeepState) {
        army.SetState(rules.nState);
    }
    army.SetBattleResult(-1);
}

// The message of the leader's report for the sortie type; 0 for none.
uint32_t uiShutsujinReportMsg(ETypeShutsuzin type) {
    switch (type) {
    case SHUTSUZIN_SHUTSUJIN:
        return kShutsujinMsgSortie;
    case SHUTSUZIN_ENGUN:
        return kShutsujinMsgEngun;
    case SHUTSUZIN_GEIGEKI:
        return kShutsujinMsgGeigeki;
    case SHUTSUZIN_GEIGEKI_ENGUN:
        return kShutsujinMsgGeigekiEngun;
    case SHUTSUZIN_ALL_CITIES:
        return kShutsujinMsgType4;
    default:
        return 0;
    }
}

}  // namespace

void AddShutsujinUnitFields(CCommitFields& fields,
                            const SShutsujinUnitParam (&units)[SStrategyShutsujinCmdParam::kUnitNum]) {
    for (const SShutsujinUnitParam& unit : units) {
        const CPerson* person = pcBound(unit.pcPerson);
        fields.Add(person != nullptr ? person->eGetNumber() : -1).Add(unit.eHeika).Add(unit.nHeiryoku).Add(unit.nWord);
    }
}

CGunzei* CStrategyShutsujinCmdCtrl::MakeGunzei(SStrategyShutsujinCmdParam& param, EGunzei* army,
                                                const SShutsujinArmyRules& rules) {
    CGunzei* gunzei = pcShutsujinTakeArmy(param.eGunzei);
    CCity* city = realm_lookup::pcBoundCity(param.eCity);
    CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (gunzei == nullptr || district == nullptr) {
        return nullptr;
    }
    SShutsujinPlan plan;
    PlanShutsujin(param, *city, *district, plan);
    if (!plan.strCuts.empty()) {
        g_ErrLogFile.Write(("the army formed in city " + std::to_string(param.eCity) +
                            " takes less than its record asked:" + plan.strCuts + "\n")
                               .c_str());
    }
    EPerson candidates[SStrategyShutsujinCmdParam::kUnitNum] = {};
    for (int32_t i = 0; i < plan.nRowNum; ++i) {
        candidates[i] = plan.aRow[i].pPerson->eGetNumber();
    }
    const int32_t leader = quorfunc::SelectLeader(candidates, plan.nRowNum, 1);
    if (realm_lookup::pcBoundPerson(static_cast<EPerson>(leader)) == nullptr) {
        return nullptr;
    }

    EndShutsujinMission(param, *district);
    WriteShutsujinArmy(*gunzei, param, *district, plan, rules);
    const ETypeShutsuzin type = param.eType;
    const bool done = type == SHUTSUZIN_ENGUN || type == SHUTSUZIN_GEIGEKI_ENGUN || type == SHUTSUZIN_ALL_CITIES;
    for (int32_t i = 0; i < plan.nRowNum; ++i) {
        const SShutsujinRow& row = plan.aRow[i];
        ShutsujinLeaveActionUnit(*row.pPerson, type, rules);
        row.pPerson->MakeButai(param.eCity, row.eHeika, row.nSoldier, row.eHeisou, 0);
        gunzei->AddButai(static_cast<EButai>(row.pPerson->eGetNumber()));
        if (done) {
            row.pPerson->pGetRecord()->Set<SPersonSaveData::kDoneFlag>(1);
        }
    }
    CPerson* strategist = param.eStrategist != -1 ? realm_lookup::pcBoundPerson(param.eStrategist) : nullptr;
    if (strategist != nullptr && strategist->eGetForce() == district->eGetForce() &&
        strategist->pGetLocationGunzei() == nullptr) {
        ShutsujinLeaveActionUnit(*strategist, type, rules);
        strategist->SetLocationGunzei(gunzei->eGetNumber());
        gunzei->SetStrategist(strategist->eGetNumber());
    } else {
        gunzei->SetStrategist(static_cast<EPerson>(-1));
    }
    gunzei->SetDepartureSoldier(plan.nTotal);
    gunzei->SetLeader(static_cast<EPerson>(leader));

    const int32_t food = nGetEatFoodOneMonth(plan.nTotal, district->eGetForce(), 0, rules.bInterceptionFood ? 1 : 0);
    district->SetFood(std::max(0, district->nGetFood() - food));
    city->SetSoldier(std::max(0, city->nGetSoldier() - plan.nTotal));
    for (int32_t arm = 0; arm < kShutsujinHeisouNum; ++arm) {
        if (plan.anHeisou[arm] > 0) {
            city->SubHeisouNum(static_cast<EHeisou>(arm), plan.anHeisou[arm]);
        }
    }
    if (army != nullptr) {
        *army = gunzei->eGetNumber();
    }
    return gunzei;
}

void CStrategyShutsujinCmdCtrl::PlayLeaderReport(const CGunzei& army, CPerson*& leader, CPerson*& sovereign) {
    leader = realm_lookup::pcBoundPerson(army.eGetLeader());
    const CForce* force = leader != nullptr ? realm_lookup::pcValidForce(leader->eGetForce()) : nullptr;
    sovereign = force != nullptr ? realm_lookup::pcBoundPerson(force->eGetSovereign()) : nullptr;
    sndmgrPlaySenryakuVoice(leader, sovereign, static_cast<E_SENRYAKU_VOICE>(kShutsujinVoiceReport));
    turn_realm::PlaySE(kShutsujinSeReport);
}

void CStrategyShutsujinCmdCtrl::PostProcess(SStrategyShutsujinCmdParam& param, EGunzei* army) {
    JournalShutsujinParam(param);
    const ETypeShutsuzin type = param.eType;
    const bool interception = type == SHUTSUZIN_GEIGEKI || type == SHUTSUZIN_GEIGEKI_ENGUN;
    const SShutsujinArmyRules rules{std::clamp(nGetGunzeiStateFromSortie(type), 0, 3), SHUTSUZIN_SHUTSUJIN,
                                    interception};
    const CGunzei* gunzei = MakeGunzei(param, army, rules);
    const CDistrict* district = gunzei != nullptr ? realm_lookup::pcValidDistrict(gunzei->eGetDistrict()) : nullptr;
    if (param.bSpeech == 0 || district == nullptr || !district->IsUserDistrict()) {
        return;
    }
    CPerson* leader = nullptr;
    CPerson* sovereign = nullptr;
    PlayLeaderReport(*gunzei, leader, sovereign);
    const uint32_t message = uiShutsujinReportMsg(type);
    if (message == 0) {
        return;
    }
    CMsgArgs args = turn_realm::MakeSpeechArgs(message, leader, sovereign);
    if (interception) {
        args.SetBase(0, realm_lookup::pcBoundForce(param.eTargetForce));
    } else {
        args.SetBase(0, realm_lookup::pcBoundCity(param.eTargetCity));
    }
    if (type == SHUTSUZIN_GEIGEKI_ENGUN) {
        args.SetBase(0, pcBound(cGetGunzeiElement()->pcGetGunzei(param.eMainGunzei)));
    }
    turn_realm::Speak(leader, args);
}
