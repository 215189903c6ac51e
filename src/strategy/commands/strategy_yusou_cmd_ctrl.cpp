// The transport command: whether a city can send a transport, the food a transport consumes, and the
// commit that makes the transport unit, takes its load from the source and tells the player.
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"

#include <cstdint>
#include <limits>

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/force.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

// Refusals: no officer can go, nothing to carry, no city to reach.
constexpr uint32_t kYusouMsgNoOfficer = 10540;
constexpr uint32_t kYusouMsgNoDestination = 10541;
constexpr uint32_t kYusouMsgNothing = 10542;
// The player's report: the sound, the officer's voice and his line.
constexpr uint32_t kYusouMsgLeaves = 10547;
constexpr int32_t kYusouSeLeaves = 27;
constexpr int32_t kYusouVoiceLeaves = 3;
// The active plan that, together with its boost, lets soldiers leave from a district without food.
constexpr int32_t kYusouPlanHaste = 4;

// What the source can give of what the record asks: each good at most what the city (soldiers, arms)
// or its district (food) holds, and never below 0.
SStrategyYusouCmdParam HeldPart(const SStrategyYusouCmdParam& param, const CCity& source, const CDistrict* district) {
    // Working on a copy leaves the caller's record as it was; officer, cities and turns carry over
    // unchanged.
    SStrategyYusouCmdParam held = param;
    // With 3200 soldiers in the city, a request for 5000 gives 3200 and a request for -10 gives 0.
    held.nSoldier = FuncMinMax(0, param.nSoldier, source.nGetSoldier());
    for (int32_t arm = 0; arm < SStrategyYusouCmdParam::kHeisouNum; ++arm) {
        held.anHeisou[arm] = FuncMinMax(0, param.anHeisou[arm], source.nGetHeisouNum(static_cast<EHeisou>(arm)));
    }
    // Without a valid district there is no food stock to draw on, so the food becomes 0.
    held.nFood = FuncMinMax(0, param.nFood, district != nullptr ? district->nGetFood() : 0);
    return held;
}

// The record's fields as numbers, in its order (officer and cities by number, -1 for none).
void JournalYusouParam(const SStrategyYusouCmdParam& param) {
    const CPerson* person = pcBound(param.pPerson);
    const CCity* source = pcBound(param.pSourceCity);
    const CCity* target = pcBound(param.pTargetCity);
    // Sized exactly for the officer, two cities and soldiers, the arms, then turns, food and
    // return; a new field needs a larger array.
    int32_t fields[4 + SStrategyYusouCmdParam::kHeisouNum + 3] = {};
    uint32_t n = 0;
    fields[n++] = person != nullptr ? person->eGetNumber() : -1;
    fields[n++] = source != nullptr ? source->eGetNumber() : -1;
    fields[n++] = target != nullptr ? target->eGetNumber() : -1;
    fields[n++] = param.nSoldier;
    for (const int32_t arm : param.anHeisou) {
        fields[n++] = arm;
    }
    fields[n++] = param.nTurn;
    fields[n++] = param.nFood;
    fields[n++] = param.nReturn;
    g_CommitJournal.Append("CStrategyYusouCmdCtrl::PostProcess", fields, n);
}

}  // namespace

// Multiplies one month's food by the turns of the trip; the force that sets the rate is the source
// city's.
int32_t CStrategyYusouCmdCtrl::nGetShouhiHyourou(ECity from, ECity to, int32_t soldiers) {
    const CCity* source = realm_lookup::pcBoundCity(from);
    const CCity* target = realm_lookup::pcBoundCity(to);
    if (source == nullptr || target == nullptr || soldiers <= 0) {
        return 0;
    }
    const int32_t turns = city_util::nGetYusouNeedTurn(source, target);
    if (turns <= 0) {
        return 0;
    }
    // The product is formed in 64 bits and then capped: 300,000,000 a month over 8 turns is
    // 2,400,000,000, which would overflow 32 bits, so 2,147,483,647 is returned.
    const int64_t food = static_cast<int64_t>(nGetEatFoodOneMonth(soldiers, source->eGetForce(), 1, 0)) * turns;
    return static_cast<int32_t>(FuncMin<int64_t>(food, std::numeric_limits<int32_t>::max()));
}

// Journals the request first, then works with the part the source really holds. The unit has to be
// made before stocks are touched, so that a failed creation costs the source nothing.
void CStrategyYusouCmdCtrl::PostProcess(SStrategyYusouCmdParam& param) {
    JournalYusouParam(param);
    CCity* source = pcBound(param.pSourceCity);
    if (source == nullptr) {
        return;
    }
    CDistrict* district = realm_lookup::pcValidDistrict(source->eGetDistrict());
    SStrategyYusouCmdParam held = HeldPart(param, *source, district);
    if (CStraegyYusouCmdAction::ExecuteCommand(held) == nullptr || district == nullptr) {
        return;
    }
    CPerson* officer = pcBound(param.pPerson);
    // The report depends on the player's district and a valid officer, but the stocks below are
    // reduced either way.
    if (district->IsUserDistrict() && officer != nullptr) {
        CPerson* sovereign = realm_lookup::pcValidPerson(officer->eGetSovereign());
        turn_realm::PlaySE(kYusouSeLeaves);
        sndmgrPlaySenryakuVoice(officer, sovereign, static_cast<E_SENRYAKU_VOICE>(kYusouVoiceLeaves));
        CMsgArgs args = turn_realm::MakeSpeechArgs(kYusouMsgLeaves, officer, sovereign);
        args.SetBase(0, pcBound(param.pTargetCity));
        turn_realm::Speak(officer, args);
    }
    // HeldPart has already limited the amounts to the stocks, which is why these subtractions have
    // no floor of their own.
    district->SetFood(district->nGetFood() - held.nFood);
    source->SetSoldier(source->nGetSoldier() - held.nSoldier);
    // What leaves the city's stock is added to its in-transport count by the same amount, here for
    // soldiers and below for each arm.
    source->AddYusouSoldier(held.nSoldier);
    for (int32_t arm = 0; arm < SStrategyYusouCmdParam::kHeisouNum; ++arm) {
        const EHeisou heisou = static_cast<EHeisou>(arm);
        source->SubHeisouNum(heisou, held.anHeisou[arm]);
        source->AddYusouHeisouNum(heisou, held.anHeisou[arm]);
    }
}

// Tests officers, load and destination in that order, and the first one that fails decides the
// message shown.
bool CStrategyYusouCmdCtrl::IsDoCommand(ECity city) {
    CCity* record = realm_lookup::pcBoundCity(city);
    if (record == nullptr) {
        return false;
    }
    int32_t officers = 0;
    // The null array asks for the number of officers only.
    quorfunc::GetEnableOrderPersonArray(record, nullptr, officers, 0, 0, 0);
    if (officers <= 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(kYusouMsgNoOfficer)));
        return false;
    }
    const CDistrict* district = realm_lookup::pcValidDistrict(record->eGetDistrict());
    const CForce* force = realm_lookup::pcValidForce(record->eGetForce());
    if (district == nullptr || force == nullptr) {
        return false;
    }
    const bool boosted = force->eGetHisakuActive() == kYusouPlanHaste && force->IsHisakuBoost();
    // With 500 soldiers, no food and no boost this is false, yet a single arm in stock still lets
    // the transport go.
    const bool soldiers = record->nGetSoldier() >= 1 && (district->nGetFood() >= 1 || boosted);
    bool arms = false;
    for (int32_t arm = 0; arm < SStrategyYusouCmdParam::kHeisouNum; ++arm) {
        arms = arms || record->nGetHeisouNum(static_cast<EHeisou>(arm)) > 0;
    }
    if (!soldiers && !arms) {
        SetDisableMsg(CreateMessage(CMsgArgs(kYusouMsgNothing)));
        return false;
    }
    SCityCostData costs{};
    // Only the returned value matters here; the cost table is a local the call needs and is then
    // dropped.
    if (city_util::nGetEnableYusouCost(city, costs) <= 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(kYusouMsgNoDestination)));
        return false;
    }
    return true;
}

// For a limit of 250 the bounds 10 and 100 are passed and 1000 is not, giving 100. A limit of 10
// gives 1, and 11 gives 10. The step stops at 1,000,000, so bound never grows past 10,000,000 and
// cannot overflow.
int32_t nGetSliderBaseValue(int32_t limit) {
    int32_t step = 1;
    for (int32_t bound = 10; step < 1000000 && limit > bound; bound *= 10) {
        step *= 10;
    }
    return step;
}
