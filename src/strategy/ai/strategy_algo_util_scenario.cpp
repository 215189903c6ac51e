// The strategy AI's reading of the scenario's course: whether the game has left the historical
// course, whether an event has happened, whether a date has passed, and the scripted surrender.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/event_save_data.h"
#include "gamedata/game_data.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "strategy/ai/strategy_algo_util.h"

// File-local helpers, named for the library's unity batches.
namespace ai_course {

// The historical-event setting under which the scripted history is off.
constexpr int32_t kHistoryEventOff = 1;

// Tuning parameters of the course test.
constexpr int32_t kParamFewForces = 128;      // this many valid forces or fewer: off course
constexpr int32_t kParamLeadCities = 129;     // the least cities of a player's force that count as a lead
constexpr int32_t kParamLeadMargin = 130;     // the lead over the largest computer force, levels other than 0, 1
constexpr int32_t kParamEarlyYear = 131;      // before event 11: off course from this year on
constexpr int32_t kParamLateYear = 132;       // off course from this year on in any case

// The fixed forces, officers and events of the historical course.
constexpr int32_t kEventOpening = 11;
constexpr int32_t kEventSecond = 13;
constexpr int32_t kEventRulerSwap = 14;
constexpr int32_t kEventLastRulers = 56;
constexpr int32_t kEventSurrender = 38;
constexpr int32_t kEventSurrenderEnd = 40;
constexpr int32_t kForceEarly = 28;
constexpr int32_t kForceImperial = 29;
constexpr int32_t kForceSecond = 30;
constexpr int32_t kForceThird = 5;
constexpr int32_t kPersonRuler = 64;
constexpr int32_t kPersonSecondRuler = 301;
constexpr int32_t kPersonImperialOfficer = 224;
constexpr int32_t kPersonSecondOfficer = 437;
constexpr int32_t kPersonThirdOfficer = 398;
constexpr int32_t kPersonLateRuler = 417;

// Events that must have happened by their date while the game keeps the historical course.
struct SEventDeadline {
    int32_t nEvent;
    int32_t nYear;
    int32_t nMonth;
};
constexpr SEventDeadline kaEventDeadline[] = {
    {14, 191, 1}, {23, 193, 1}, {24, 194, 1}, {30, 197, 1}, {38, 201, 1}, {47, 208, 10}, {57, 210, 1},
};

bool IsHistoryEventOff() {
    return g_GameData.pGetGameBlock()->nGet<SGameBlock::kHistoryEventMode>() == kHistoryEventOff;
}

bool IsDone(int32_t event) { return CStrategyAlgoUtil::bIsDoneEventCheckIF(static_cast<EEventIdentify>(event)); }

const CPerson* pcExistingPerson(int32_t number) {
    return pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(number)));
}

// The officer is missing or rules no force.
bool IsNotRuler(int32_t number) {
    const CPerson* person = pcExistingPerson(number);
    return person == nullptr || !person->IsSovereign();
}

// The officer is missing or serves another force.
bool IsNotInForce(int32_t number, int32_t force) {
    const CPerson* person = pcExistingPerson(number);
    return person == nullptr || person->eGetForce() != force;
}

// The force exists and is the player's.
bool IsPlayersForce(int32_t number) {
    const CForce* force = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(number)));
    return force != nullptr && force->IsPlayers();
}

// The emperor stands in a city that the given force does not hold.
bool IsEmperorOutside(int32_t force) {
    const CCity* city = pcBound(cGetCityElement()->pcGetCity(quorfunc::eGetEmperorShozokuCity()));
    return city != nullptr && city->eGetForce() != force;
}

// Few forces remain, or a player's force holds a lead in cities (kind 0 of the course test).
bool IsRealmDecided() {
    int32_t valid = 0;
    int32_t playerMost = 0;
    int32_t computerMost = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
        if (force == nullptr) {
            continue;
        }
        ++valid;
        int32_t& most = force->IsPlayers() ? playerMost : computerMost;
        most = FuncMax(most, force->CalcTotalCityNum());
    }
    if (valid <= nAdjustParam(kParamFewForces)) {
        return true;
    }
    switch (g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>()) {
        case 0:
            return false;
        case 1:
            return playerMost >= FuncMax(nAdjustParam(kParamLeadCities), computerMost);
        default:
            return playerMost >= FuncMax(nAdjustParam(kParamLeadCities), computerMost + nAdjustParam(kParamLeadMargin));
    }
}

// Before event 11: the early years of the historical course.
bool IsOffCourseBeforeOpening() {
    return CStrategyAlgoUtil::bIsPassDate(nAdjustParam(kParamEarlyYear), 1) || IsPlayersForce(kForceEarly) ||
           IsEmperorOutside(kForceImperial) || IsNotRuler(kPersonRuler);
}

// After event 11 and before event 13.
bool IsOffCourseBeforeSecond() {
    return CStrategyAlgoUtil::bIsPassDate(190, 9) || IsPlayersForce(kForceImperial) || IsPlayersForce(kForceSecond) ||
           IsEmperorOutside(kForceImperial) || IsNotRuler(kPersonRuler) || IsNotRuler(kPersonSecondRuler) ||
           IsNotInForce(kPersonImperialOfficer, kForceImperial) || IsNotInForce(kPersonSecondOfficer, kForceSecond) ||
           IsNotInForce(kPersonThirdOfficer, kForceThird);
}

// The rules of the course test in their order; the first that holds answers true, else the year.
bool IsOffCourse(int32_t kind) {
    if (IsHistoryEventOff()) {
        return true;
    }
    if (kind == 0 && IsRealmDecided()) {
        return true;
    }
    const bool opened = IsDone(kEventOpening);
    if (!opened && IsOffCourseBeforeOpening()) {
        return true;
    }
    if (opened && !IsDone(kEventSecond) && IsOffCourseBeforeSecond()) {
        return true;
    }
    for (const SEventDeadline& deadline : kaEventDeadline) {
        if (!IsDone(deadline.nEvent) && CStrategyAlgoUtil::bIsPassDate(deadline.nYear, deadline.nMonth)) {
            return true;
        }
    }
    const bool lastRulers = IsDone(kEventLastRulers);
    if (IsDone(kEventRulerSwap) && !lastRulers && IsNotRuler(kPersonImperialOfficer)) {
        return true;
    }
    if (opened && !lastRulers && IsNotRuler(kPersonLateRuler)) {
        return true;
    }
    return g_GameData.nGetCurrentYear() >= nAdjustParam(kParamLateYear);
}

bool IsSurrenderPeriod() {
    if (IsHistoryEventOff() || !IsDone(kEventSurrender) || IsDone(kEventSurrenderEnd)) {
        return false;
    }
    return !CStrategyAlgoUtil::bIsPassDate(201, 6);
}

}  // namespace ai_course

bool CStrategyAlgoUtil::bCheckIF(int32_t kind) { return ai_course::IsOffCourse(kind); }

bool CStrategyAlgoUtil::bIsDoneEventCheckIF(EEventIdentify event) {
    if (static_cast<uint32_t>(event) >= CEventSaveData::kIdentifyNum) {
        return false;
    }
    const CEventSaveData* record =
        pcBound(cGetEventSaveDataElement()->pcGetEventSaveData(static_cast<EEventSaveData>(0)));
    return record != nullptr && record->IsGetIdentify(static_cast<uint32_t>(event)) != 0;
}

bool CStrategyAlgoUtil::bIsPassDate(int32_t year, int32_t month) {
    const int32_t current = g_GameData.nGetCurrentYear();
    return current > year || (current == year && g_GameData.eGetCurrentMonth() + 1 >= month);
}

bool CStrategyAlgoUtil::bIsTolvuKoufukuchuu() { return ai_course::IsSurrenderPeriod(); }
