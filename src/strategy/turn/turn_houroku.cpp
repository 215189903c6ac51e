// The month's stipends: raises for underpaid officers (the player's through the stipend dialog) and
// the payment out of the districts' gold, with its effect on loyalty.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_income.h"
#include "strategy/turn/turn_officer_step_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "strategy/turn/turn_scratch_heap.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;
using turn_officer_step::AddChuusei;
using turn_officer_step::SetHourokuToWish;

constexpr int32_t kHourokuParamLoyaltyGain = 296;  // loyalty multiplier of a raise
constexpr int32_t kHourokuParamStep = 295;         // stipend difference per point of loyalty
constexpr int32_t kHourokuCandidateNum = CPerson::kSearchPersonNum;
constexpr int32_t kHourokuSeAsk = 21;
constexpr int32_t kHourokuSeShortage = 25;
constexpr int32_t kHourokuBlinkKind = 3;
constexpr uint32_t kHourokuMsgAsk = 10011;
constexpr uint32_t kHourokuMsgThanks = 10012;
constexpr uint32_t kHourokuMsgShortage = 10049;
// A loyalty drop for a shortage: 6 - duty, scaled by the paid share.
constexpr int32_t kHourokuDropBase = 6;

// The officer's wish for his own force, counted as paid.
int32_t nHourokuWish(const CPerson& person) {
    int32_t wish = 0;
    person.CalcKibouHouroku(wish, static_cast<EForce>(-1), 1);
    return wish;
}

// What he draws now; 0 when he is not paid.
int32_t nHourokuPaid(const CPerson& person) {
    int32_t salary = 0;
    return person.bCalcHouroku(salary, 0) ? salary : 0;
}

// The raise to the wish: stipend := wish (0..5,000), loyalty moved by (wish - before) x A / B, the
// difference taken as it is or, for an automatic raise, not below 0.
void RaiseToWish(CPerson& person, int32_t a, int32_t b, bool keepNegative) {
    const int32_t before = nHourokuPaid(person);
    const int32_t wish = nHourokuWish(person);
    SetHourokuToWish(person, wish);
    const int64_t difference = keepNegative ? int64_t{wish} - before : std::max<int64_t>(0, int64_t{wish} - before);
    AddChuusei(person, difference * a / b);
}

bool IsHourokuFamily(const CPerson& person, EPerson sovereign) {
    return person.eGetNumber() == sovereign || person.IsOyako(sovereign) || person.IsHaiguusha(sovereign) ||
           person.IsGikyoudai(sovereign);
}

// The player's choice of raises among the underpaid officers.
void RaiseChosenByPlayer(const CForce* force, const CPerson** underpaid, int32_t count, int32_t a, int32_t b) {
    turn_realm::PlaySE(kHourokuSeAsk);
    turn_realm::Narrate(CMsgArgs(kHourokuMsgAsk));
    static SStrategyKazouCmdParam s_Param;  // 5 KiB: kept off the stack
    s_Param.Clear();
    TurnHourokuKazou_sub(s_Param, force, underpaid, count);
    const int32_t chosen = std::clamp(s_Param.nCount, 0, SStrategyKazouCmdParam::kPersonMax);
    for (int32_t i = 0; i < chosen; ++i) {
        CPerson* person = pcValidPerson(s_Param.aePerson[i]);
        if (person == nullptr) {
            continue;
        }
        if (const CPerson* sovereign = pcValidPerson(person->eGetSovereign())) {
            CMsgArgs args(kHourokuMsgThanks);
            args.SetBase(0, person);
            args.SetBase(1, sovereign);
            turn_realm::Speak(person, args);
        }
        RaiseToWish(*person, a, b, true);
    }
}

// The serving officers of the district's cities, in loyalty order (descending, those without a force
// first), then by number; returns their count.
int32_t nGatherPayees(const CDistrict& district, EPerson (&out)[CPerson::kPersonNum]) {
    int32_t n = 0;
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = district.pcGetManagingCity(i);
        for (int32_t k = 0; city != nullptr && k < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
            const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, k);
            if (person != nullptr && n < CPerson::kPersonNum) {
                out[n++] = person->eGetNumber();
            }
        }
    }
    const E_PERSONSORT keys[] = {PERSONSORT_CHUUSEI, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 1};
    sort_func::bPersonSort(out, static_cast<uint32_t>(n), keys, ascending, 2, static_cast<EPerson>(-1), nullptr,
                           nullptr);
    return n;
}

// Pays one officer out of the district's gold; true when the gold fell short.
bool bPayOne(CDistrict& district, CPerson& person) {
    const int32_t salary = nHourokuPaid(person);
    const int32_t gold = district.nGetGold();
    if (salary <= gold) {
        district.SetGold(gold - salary);
        return false;
    }
    district.SetGold(0);
    // Duty is a 4-bit field: from duty 7 on the base is negative, and an unpaid officer must not
    // gain loyalty from it.
    const int32_t base = kHourokuDropBase - person.nGetGiri();
    const int64_t drop = gold == 0 ? base : int64_t{base} * gold / salary;
    AddChuusei(person, -std::max<int64_t>(0, drop));
    return true;
}

// His treatment moves loyalty: paid above his wish raises it (not once the district has run short),
// paid below lowers it, by the salary steps between.
void ApplyTaiguu(CPerson& person, bool shortage) {
    if (!person.IsGeneki() || pcValidForce(person.eGetForce()) == nullptr) {
        return;
    }
    int32_t steps = 0;
    const int32_t treatment = person.CalcTaiguu(steps);
    if (treatment == 0 && !shortage) {
        AddChuusei(person, steps);
    } else if (treatment == 2) {
        AddChuusei(person, -int64_t{steps});
    }
}

void ReportShortage(const CDistrict& district) {
    if (!district.IsPlayers()) {
        return;
    }
    int32_t flags[CCity::kCityNum] = {};
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = district.pcGetManagingCity(i);
        const int32_t c = city != nullptr ? city->eGetNumber() : -1;
        if (c >= 0 && c < CCity::kCityNum) {
            flags[c] = 1;
        }
    }
    turn_realm::BlinkCities(flags, kHourokuBlinkKind);
    turn_realm::PlaySE(kHourokuSeShortage);
    CMsgArgs args(kHourokuMsgShortage);
    args.SetBase(0, &district);
    turn_realm::Narrate(args);
}

}  // namespace

void TurnHourokuKazou() {
    const int32_t a = nAdjustParam(kHourokuParamLoyaltyGain);
    const int32_t b = std::max(1, nAdjustParam(kHourokuParamStep));
    const bool automatic = g_GameData.pGetGameBlock()->nGet<SGameBlock::kAutoKazou>() != 0;
    static bool s_abDone[kHourokuCandidateNum];
    static const CPerson* s_apUnderpaid[kHourokuCandidateNum];
    std::fill(std::begin(s_abDone), std::end(s_abDone), false);
    for (int32_t f = 0; f < static_cast<int32_t>(CForceElement::kCapacity); ++f) {
        const CForce* force = pcValidForce(static_cast<EForce>(f));
        const EPerson sovereign = force != nullptr ? force->eGetSovereign() : static_cast<EPerson>(-1);
        if (pcValidPerson(sovereign) == nullptr) {
            continue;
        }
        int32_t underpaid = 0;
        for (int32_t p = 0; p < kHourokuCandidateNum; ++p) {
            CPerson* person = pcValidPerson(static_cast<EPerson>(p));
            if (person == nullptr || !person->IsGeneki() || person->eGetForce() != f || s_abDone[p]) {
                continue;
            }
            s_abDone[p] = true;
            const int32_t wish = nHourokuWish(*person);
            // The sovereign's family takes its wish outright, without a change of loyalty.
            if (IsHourokuFamily(*person, sovereign)) {
                SetHourokuToWish(*person, wish);
            }
            int32_t salary = 0;
            if (person->bCalcHouroku(salary, 0) && salary < wish && salary < turn_officer_step::kHourokuMax) {
                s_apUnderpaid[underpaid++] = person;
            }
        }
        if (underpaid == 0) {
            continue;
        }
        if (force->IsPlayers() && !automatic) {
            RaiseChosenByPlayer(force, s_apUnderpaid, underpaid, a, b);
            continue;
        }
        for (int32_t i = 0; i < underpaid; ++i) {
            RaiseToWish(*pcValidPerson(s_apUnderpaid[i]->eGetNumber()), a, b, false);
        }
    }
}

void TurnHourokuKazou_sub(SStrategyKazouCmdParam& param, const CForce* /*force*/, const CPerson** officers,
                          int32_t count) {
    CTurnScratchHeap heap;
    // Without its own heap the dialog is not opened: as if closed without a decision.
    if (!heap.bCreate("the stipend dialog")) {
        return;
    }
    CStrategyKazouCmdCtrl::DoTurnPrompt(heap.pGetAllocator(), officers, count, quorfunc::pGetUserDistrict(), param);
}

void TurnHouroku() {
    static EPerson s_aePayee[CPerson::kPersonNum];
    for (int32_t d = 0; d < static_cast<int32_t>(CDistrictElement::kCapacity); ++d) {
        CDistrict* district = pcValidDistrict(static_cast<EDistrict>(d));
        if (district == nullptr || pcValidForce(district->eGetForce()) == nullptr) {
            continue;
        }
        const int32_t n = nGatherPayees(*district, s_aePayee);
        bool shortage = false;
        for (int32_t i = 0; i < n; ++i) {
            CPerson* person = pcValidPerson(s_aePayee[i]);
            if (person == nullptr) {
                continue;
            }
            shortage = bPayOne(*district, *person) || shortage;
            ApplyTaiguu(*person, shortage);
        }
        if (shortage) {
            ReportShortage(*district);
        }
    }
}
