// The sortie formation dialog's figures: the soldiers, arms and food the formation leaves behind, the
// soldiers it may still send, the sliders' limits and steps, the maximum soldiers, the automatic
// formation and the figure panel.
#include <algorithm>
#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"

#include "ui/dialogs/slider_dialog.h"
#include "strategy/commands/strategy_zetsudou.h"
#include "ui/dialogs/param_view2.h"

namespace shutsujin_cmd_dialog_figures_cpp {

// The kParam constants are indexes that this file passes to nAdjustParam, so they say where an
// amount is found and not how large it is. The constants from kYobiheiNoLimit on are plain amounts
// used as they stand.
constexpr int32_t kParamLeastSoldier = 31;
constexpr int32_t kParamArmyUnits = 53;
constexpr int32_t kParamUnitSoldier = 96;
constexpr int32_t kParamFoodRate = 290;
constexpr int32_t kParamEnemyRate = 431;
constexpr int32_t kParamZetsudouShiki = 490;
constexpr int32_t kParamZetsudouYobihei = 491;
// Upper bound of the reserve slider when soldiers, food and the zetsudou limit would all allow
// more.
constexpr int32_t kYobiheiNoLimit = 500000;
// Start value of the search for the smallest leadership in nGetIkkatsuSliderMax, so it also caps
// the number given to every unit at once.
constexpr int32_t kUnitSoldierMax = 30000;
// HeiryokuMax rounds its shares down to this step; a share of 3,333 becomes 3,300.
constexpr int32_t kSoldierStep = 50;
constexpr int32_t kWarnBelow = 1000;

const CHeika* pcHeika(EHeika arm) { return arm >= 0 ? cGetHeikaElement()->pcGetHeika(arm) : nullptr; }

// An arm without a record gives -1, which equals none of the arms 0 to 6, so such a unit adds
// nothing to their totals.
EHeisou eHeisouOf(EHeika arm) {
    const CHeika* heika = pcHeika(arm);
    return heika != nullptr ? heika->eGetHeisou() : static_cast<EHeisou>(-1);
}

int32_t nArmySoldiers(const CGunzei* army) { return army != nullptr ? army->nGetDepartureSoldier() : 0; }

// The sums and differences here are reckoned in 64 bits and brought back through this clamp, so an
// extreme value stops at the 32-bit limit and does not wrap round.
int32_t nClamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace shutsujin_cmd_dialog_figures_cpp

using namespace shutsujin_cmd_dialog_figures_cpp;

int32_t CShutsujinCmdDialog::nGetUnitTotalHeiryoku() const {
    int64_t total = 0;
    for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
        total += unit.nHeiryoku;
    }
    return nClamp32(total);
}

// Counts soldiers alone, without regard to food. The result may be negative: a city of 10,000 with
// 2,000 in reserve and 9,000 in units gives -1,000, which the panel shows as it is.
int32_t CShutsujinCmdDialog::nGetNokoriHeiryoku() const {
    if (m_pcCity == nullptr) {
        return 0;
    }
    return nClamp32(static_cast<int64_t>(m_pcCity->nGetSoldier()) - m_nYobihei - nGetUnitTotalHeiryoku());
}

// Gives the soldiers that can be added to those already formed: the smaller of the city's
// remaining soldiers and the number the remaining food feeds. Reserve and units are both deducted
// already, so a caller asking about one of them must add its present number back. The result is
// negative when the formation exceeds either limit.
int32_t CShutsujinCmdDialog::nGetShutsujinEnableNokoriHeiryoku() const {
    if (m_pcCity == nullptr || m_pcDistrict == nullptr) {
        return 0;
    }
    const int64_t formed = static_cast<int64_t>(m_nYobihei) + nGetUnitTotalHeiryoku();
    const int64_t left = static_cast<int64_t>(m_pcCity->nGetSoldier()) - formed;
    const int32_t interception = m_Record.eType == SHUTSUZIN_GEIGEKI || m_Record.eType == SHUTSUZIN_GEIGEKI_ENGUN;
    const int32_t rate = nGetEatFoodOneMonthPerHundred(m_pcCity->eGetForce(), interception, 0);
    // A rate of zero means that food sets no limit, and it must not reach the division below.
    if (rate == 0) {
        return nClamp32(left);
    }
    // The rate is food per hundred soldiers. With 5,000 food, 2,000 formed and a rate of 50, the
    // formed soldiers eat 1,000; the remaining 4,000 feeds 8,000 more, and that is the answer if
    // the city has at least as many left.
    const int64_t food = static_cast<int64_t>(m_pcDistrict->nGetFood()) - formed * rate / 100;
    return nClamp32(std::min<int64_t>(food * 100 / rate, left));
}

int32_t CShutsujinCmdDialog::nGetHyouryouNokori(int32_t eat) const {
    if (m_pcCity == nullptr || m_pcDistrict == nullptr) {
        return 0;
    }
    return nClamp32(static_cast<int64_t>(m_pcDistrict->nGetFood()) - eat);
}

// Arms 3 and 4 are stocked by the piece: each unit using one takes a single piece, however many
// soldiers it has. Their stock lies under heisou 0 and 1, hence the arm - 3 below. Other arms give
// 0.
int32_t CShutsujinCmdDialog::nGetNokoriHeiki(EHeika arm) const {
    if (m_pcCity == nullptr || (arm != 3 && arm != 4)) {
        return 0;
    }
    int32_t used = 0;
    for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
        used += unit.eHeika == arm ? 1 : 0;
    }
    return m_pcCity->nGetHeisouNum(static_cast<EHeisou>(arm - 3)) - used;
}

// Arms 0 and 1 are counted in units and arms 2 to 6 in soldiers. Two units of 3,000 therefore use
// 2 of arm 1 but 6,000 of arm 4. An arm outside 0 to 6 gives 0.
int32_t CShutsujinCmdDialog::nGetUnitTotalHeisou(EHeisou arm) const {
    if (arm < 0 || arm > 6) {
        return 0;
    }
    int64_t total = 0;
    for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
        if (unit.pcPerson != nullptr && eHeisouOf(unit.eHeika) == arm) {
            total += arm <= 1 ? 1 : unit.nHeiryoku;
        }
    }
    return nClamp32(total);
}

// A negative result means the units use more of the arm than the city holds. HeiryokuMax looks for
// exactly this, so the value must not be raised to zero here.
int32_t CShutsujinCmdDialog::nGetNokoriHeisou(EHeisou arm) const {
    if (m_pcCity == nullptr) {
        return 0;
    }
    return nClamp32(static_cast<int64_t>(m_pcCity->nGetHeisouNum(arm)) - nGetUnitTotalHeisou(arm));
}

int32_t CShutsujinCmdDialog::nGetHeisouButaiNum(EHeisou arm) const {
    int32_t count = 0;
    for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
        count += unit.pcPerson != nullptr && eHeisouOf(unit.eHeika) == arm ? 1 : 0;
    }
    return count;
}

// Depends on both cities and the sortie's type, so the leadership and reserve limits that ask it
// can change when any of the three does.
bool CShutsujinCmdDialog::bZetsudou() const {
    return bZetsudouEnabled(m_pcCity, m_pcTargetCity, m_Record.eType);
}

// No person gives -1, not 0, so sums must test for a commander first, as
// nGetUnitTotalShikiHeiryoku does. Under zetsudou a commander's own figure is cut to the adjust
// parameter.
int32_t CShutsujinCmdDialog::nGetShikiHeiryoku(const CPerson* person) const {
    if (person == nullptr) {
        return -1;
    }
    const int32_t shiki = person->nGetShikiHeiryoku();
    return bZetsudou() ? std::min(shiki, nAdjustParam(kParamZetsudouShiki)) : shiki;
}

int32_t CShutsujinCmdDialog::nGetUnitTotalShikiHeiryoku() const {
    int64_t total = 0;
    for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
        total += unit.pcPerson != nullptr ? nGetShikiHeiryoku(unit.pcPerson) : 0;
    }
    return nClamp32(total);
}

// For a sortie or reinforcements the dialog's own city decides the limit; for the other types it
// is the city of army 1, and the first argument to the rule changes from 1 to 0. The deciding city
// goes back through the optional pointer and is null when that army or its city cannot be found.
int32_t CShutsujinCmdDialog::nGetMaxYobihei(CCity** city) const {
    const CCity* decides = nullptr;
    int32_t limit = kYobiheiNoLimit;
    if (m_Record.eType == SHUTSUZIN_SHUTSUJIN || m_Record.eType == SHUTSUZIN_ENGUN) {
        decides = m_pcCity;
        limit = quorfunc::nCalcYobiheiMax(1, m_pcCity, m_pcTargetCity);
    } else {
        const CGunzei* army = pcArmy(1);
        decides = army != nullptr ? realm_lookup::pcBoundCity(army->eGetCity()) : nullptr;
        limit = quorfunc::nCalcYobiheiMax(0, decides, m_pcTargetCity);
    }
    if (city != nullptr) {
        *city = const_cast<CCity*>(decides);
    }
    return limit;
}

void CShutsujinCmdDialog::CalcSliderSteps(int32_t maximum, int32_t& large, int32_t& small) {
    CSliderDialog::CalcSteps(maximum, large, small);
}

// The soldiers in the row are already deducted from what may still be sent and from the arm's
// stock, so they are added back to both. A commander who leads 8,000, with 3,000 in the unit and
// 1,500 still to send, gets 4,500; if only 500 of the arm remain, 3,500.
int32_t CShutsujinCmdDialog::nGetUnitSliderMax(int32_t row) const {
    if (!bRow(row) || m_Record.sUnit[row].pcPerson == nullptr) {
        return 0;
    }
    const SShutsujinUnitParam& unit = m_Record.sUnit[row];
    int64_t maximum = std::min<int64_t>(nGetShikiHeiryoku(unit.pcPerson),
                                        static_cast<int64_t>(nGetShutsujinEnableNokoriHeiryoku()) + unit.nHeiryoku);
    const EHeisou heisou = eHeisouOf(unit.eHeika);
    // Arms 0 and 1 are left out because their stock counts units, and cannot be compared with a
    // number of soldiers.
    if (heisou >= 2 && heisou <= 6) {
        maximum = std::min<int64_t>(maximum, static_cast<int64_t>(nGetNokoriHeisou(heisou)) + unit.nHeiryoku);
    }
    return nClamp32(maximum);
}

// The present reserve is added back for the same reason as in a unit's slider: what may still be
// sent has it deducted.
int32_t CShutsujinCmdDialog::nGetYobiheiSliderMax() const {
    int64_t maximum = std::min<int64_t>(kYobiheiNoLimit, static_cast<int64_t>(nGetShutsujinEnableNokoriHeiryoku()) +
                                                             m_nYobihei);
    if (bZetsudou()) {
        maximum = std::min<int64_t>(maximum, nAdjustParam(kParamZetsudouYobihei));
    }
    return nClamp32(maximum);
}

// One number is given to every unit, so it must suit the weakest commander and fit the pool when
// multiplied. With leaderships of 5,000, 7,000 and 9,000 and a pool of 12,000, the limit is 12,000
// / 3 = 4,000.
int32_t CShutsujinCmdDialog::nGetIkkatsuSliderMax() const {
    int32_t commanders = 0;
    int32_t smallest = kUnitSoldierMax;
    for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
        if (unit.pcPerson != nullptr) {
            ++commanders;
            smallest = std::min(smallest, nGetShikiHeiryoku(unit.pcPerson));
        }
    }
    if (commanders == 0) {
        return 0;
    }
    // The units' soldiers return to the pool because the slider replaces them all; the reserve
    // stays deducted.
    const int64_t pool = static_cast<int64_t>(nGetShutsujinEnableNokoriHeiryoku()) + nGetUnitTotalHeiryoku();
    return nClamp32(std::min<int64_t>(smallest, pool / commanders));
}

// Reckons 1,000 soldiers for each unit, the number ApplyBulkPersons starts a new one with. A pool
// of 12,500 allows 12 units before m_nMaxUnit cuts it; a negative pool allows none.
int32_t CShutsujinCmdDialog::nGetBulkSelectMax() const {
    const int64_t pool = static_cast<int64_t>(nGetShutsujinEnableNokoriHeiryoku()) + nGetUnitTotalHeiryoku();
    return nClamp32(std::max<int64_t>(0, std::min<int64_t>(m_nMaxUnit, pool / 1000)));
}

// Works in two passes. The first fills units by leadership and the common pool, the second cuts
// back arms whose stock the first has overdrawn. The reserve is left untouched.
void CShutsujinCmdDialog::HeiryokuMax() {
    int64_t pool = static_cast<int64_t>(nGetShutsujinEnableNokoriHeiryoku()) + nGetUnitTotalHeiryoku();
    if (pool >= nGetUnitTotalShikiHeiryoku()) {
        for (SShutsujinUnitParam& unit : m_Record.sUnit) {
            if (unit.pcPerson != nullptr) {
                unit.nHeiryoku = nGetShikiHeiryoku(unit.pcPerson);
            }
        }
    } else {
        // Only this local list is sorted. The rows of the record keep their order, and
        // nGetChoiceIndex finds each commander's row again.
        EPerson commanders[kUnitNum];
        int32_t count = 0;
        for (const SShutsujinUnitParam& unit : m_Record.sUnit) {
            if (unit.pcPerson != nullptr) {
                commanders[count++] = unit.pcPerson->eGetNumber();
            }
        }
        static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SHIKI_HEIRYOKU, PERSONSORT_NUMBER};
        static constexpr int32_t kAscending[] = {0, 1};
        sort_func::bPersonSort(commanders, static_cast<uint32_t>(count), kKeys, kAscending, 2, kNoPerson, nullptr,
                               nullptr);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t row = nGetChoiceIndex(commanders[i]);
            if (row < 0) {
                continue;
            }
            SShutsujinUnitParam& unit = m_Record.sUnit[row];
            // Dividing by the commanders still waiting passes on what earlier ones could not take
            // or lost to rounding. A pool of 10,000 for three able commanders gives 3,300, then
            // 6,700 / 2 = 3,350, then 3,350.
            const int64_t share = std::min<int64_t>(pool / (count - i), nGetShikiHeiryoku(unit.pcPerson));
            // The pool can be negative when food is short; the unit then gets 0, not a negative
            // number.
            unit.nHeiryoku = nClamp32(std::max<int64_t>(0, share) / kSoldierStep * kSoldierStep);
            pool -= unit.nHeiryoku;
        }
    }
    for (int32_t s = 2; s <= 6; ++s) {
        const EHeisou arm = static_cast<EHeisou>(s);
        const int32_t left = nGetNokoriHeisou(arm);
        // Used plus left gives back the city's whole stock. It is taken once, before any unit
        // changes, so the shares do not shift during the loop. With a stock of 5,000 and two units
        // of 4,000, left is -3,000 and each unit gets 2,500 if its commander can lead them.
        const int64_t stock = static_cast<int64_t>(nGetUnitTotalHeisou(arm)) + left;
        const int32_t units = nGetHeisouButaiNum(arm);
        if (left >= 0 || stock <= 0 || units <= 0) {
            continue;
        }
        for (SShutsujinUnitParam& unit : m_Record.sUnit) {
            if (unit.pcPerson != nullptr && eHeisouOf(unit.eHeika) == arm) {
                const int64_t share = std::min<int64_t>(stock / units, nGetShikiHeiryoku(unit.pcPerson));
                unit.nHeiryoku = nClamp32(share / kSoldierStep * kSoldierStep);
            }
        }
    }
    UpdateAll();
}

// The budget is the smallest of several upper limits but at least the least-soldier parameter,
// even when the city or the food allows less. The situation goes to ExecuteHensei, and opposed
// stays null except when intercepting.
void CShutsujinCmdDialog::CalcAutoBudget(int32_t& budget, CStrategyAlgoUtil::ESituation& situation,
                                         const CGunzei*& opposed) const {
    const int64_t m = nAdjustParam(kParamLeastSoldier);
    const int64_t a = nGetShutsujinEnableNokoriHeiryoku();
    // Soldiers the district's food can keep at the adjust parameter's rate: 30,000 food at a rate
    // of 5 gives 6,000. The lower bound of 1 prevents a division by zero.
    const int64_t f = static_cast<int64_t>(m_pcDistrict != nullptr ? m_pcDistrict->nGetFood() : 0) * 100 /
                      std::max<int64_t>(1, static_cast<int64_t>(nAdjustParam(kParamFoodRate)) * 100);
    const int64_t t = m_pcTargetCity != nullptr ? m_pcTargetCity->nGetSoldier() : 0;
    const int64_t q = nAdjustParam(kParamEnemyRate) != 0 ? nAdjustParam(kParamEnemyRate) : 1;
    int64_t b = m;
    opposed = nullptr;
    switch (m_Record.eType) {
        case SHUTSUZIN_SHUTSUJIN: {
            CCity* guard = nullptr;
            const int64_t k = m_pcCity != nullptr ? m_pcCity->nGetKeikaiCityMaxJissitsuHeiryoku(
                                                        guard, m_pcTargetCity != nullptr ? m_pcTargetCity->eGetNumber()
                                                                                         : static_cast<ECity>(-1))
                                                  : 0;
            // The goal is one and a half times the target's soldiers, or more if the city can
            // spare it after keeping back half of k. With m 1,000, a 20,000, t 8,000, k 6,000 and
            // f 15,000, the goal is the larger of 12,000 and 17,000, and food cuts it to 15,000.
            b = std::max(m, std::min(std::max<int64_t>(0, a - m), std::min(f, std::max(t * 3 / 2, a - k / 2))));
            situation = CStrategyAlgoUtil::SITUATION_SHUTSUJIN;
            break;
        }
        case SHUTSUZIN_ENGUN:
            // Reinforcements stop at one and a half times the target's soldiers; unlike a sortie,
            // they do not grow with what the city could spare.
            b = std::max(m, std::min({a - m, t * 3 / 2, f}));
            situation = CStrategyAlgoUtil::SITUATION_ENGUN;
            break;
        case SHUTSUZIN_GEIGEKI:
            // Two armies of 6,000 and 3,000 with q at 75 call for 9,000 * 100 / 75 = 12,000
            // soldiers. Here the city keeps no least number back, as a is used whole.
            b = std::max(m, std::min({a, (static_cast<int64_t>(nArmySoldiers(pcArmy(1))) + nArmySoldiers(pcArmy(3))) *
                                             100 / q,
                                      f}));
            situation = CStrategyAlgoUtil::SITUATION_GEIGEKI;
            opposed = pcArmy(1);
            break;
        default:
            b = std::max(m, std::min({a - m,
                                      (static_cast<int64_t>(nArmySoldiers(pcArmy(2))) + nArmySoldiers(pcArmy(3))) *
                                          100 / q,
                                      f}));
            situation = CStrategyAlgoUtil::SITUATION_GEIGEKI_ENGUN;
            break;
    }
    budget = nClamp32(b);
}

// Clears the formation, has ExecuteHensei choose commanders, arms and soldiers within the budget,
// and copies the result into the record. Without a candidate or a city the formation stays empty.
void CShutsujinCmdDialog::AutoSet() {
    for (int32_t row = 0; row < kUnitNum; ++row) {
        m_Record.sUnit[row] = SShutsujinUnitParam{nullptr, static_cast<EHeika>(0), 0, 0};
    }
    // Units and reserve must be emptied before CalcAutoBudget, because the soldiers it may spend
    // are reckoned without those already formed.
    m_nYobihei = 0;
    UpdateAll();
    if (m_nCandidate <= 0 || m_pcCity == nullptr) {
        return;
    }
    // ExecuteHensei gets a working copy, and the chosen commanders are read from its front
    // afterwards; the dialog's own candidate list keeps its order.
    EPerson persons[kCandidateMax];
    std::copy(m_aeCandidate, m_aeCandidate + m_nCandidate, persons);
    int32_t budget = 0;
    CStrategyAlgoUtil::ESituation situation = CStrategyAlgoUtil::SITUATION_SHUTSUJIN;
    const CGunzei* opposed = nullptr;
    CalcAutoBudget(budget, situation, opposed);
    // A budget of 15,000 at 4,000 a unit asks for 3 units. The parameter for an army's units may
    // lower that, at least one is tried, and m_nMaxUnit has the last word.
    int32_t units = budget / std::max(1, nAdjustParam(kParamUnitSoldier));
    units = std::min(units, nAdjustParam(kParamArmyUnits));
    units = std::min(std::max(units, 1), m_nMaxUnit);
    EHeika heika[kUnitNum];
    std::fill(std::begin(heika), std::end(heika), static_cast<EHeika>(-1));
    int32_t soldiers[kUnitNum] = {};
    int32_t reserve = 0;
    EPerson strategist = m_eStrategist;
    EHisaku plan = static_cast<EHisaku>(-1);
    int32_t points = 0;
    CStrategyAlgoUtil::ExecuteHensei(m_pcCity, m_pcTargetCity, persons, m_nCandidate, situation, units, budget, heika,
                                     soldiers, reserve, strategist, plan, points, bSubjugation() ? 1 : 0, opposed, 0);
    // Bounded again after the call, so that the loop fills at most m_nMaxUnit rows.
    units = std::clamp(units, 0, m_nMaxUnit);
    for (int32_t row = 0; row < units; ++row) {
        m_Record.sUnit[row] =
            SShutsujinUnitParam{realm_lookup::pcValidPerson(persons[row]), heika[row], std::max(0, soldiers[row]), 0};
        // A row without a valid commander is emptied entirely, since its soldiers would otherwise
        // still count in the totals.
        if (m_Record.sUnit[row].pcPerson == nullptr) {
            m_Record.sUnit[row] = SShutsujinUnitParam{nullptr, static_cast<EHeika>(0), 0, 0};
        }
    }
    m_nYobihei = std::max(0, reserve);
    // The proposed strategist is taken only for types that allow one, and only if IsChoicePerson
    // does not already report the person as in use.
    if (IsAbleToSangun(m_Record.eType) && !IsChoicePerson(strategist)) {
        m_eStrategist = strategist;
    }
    UpdateAll();
}

// ---- the figure panel ----

void CShutsujinCmdDialog::UpdateCommonParam() {
    char text[kTextBytes];
    // The text is kept in the dialog's own buffer for that row, so the local text can be reused
    // for the next figure.
    const auto put = [this](int32_t i, const char* value, bool warn) {
        facility_dialog_parts::KeepRowText(m_apcSummary[i], m_aszSummary[i], kTextBytes, value, false);
        if (m_apcSummary[i] != nullptr) {
            m_apcSummary[i]->SetSlotColour(1, warn ? static_cast<EFontColor>(22) : static_cast<EFontColor>(21));
        }
    };
    put(0, "", false);
    const int32_t left = nGetNokoriHeiryoku();
    std::snprintf(text, sizeof(text), "%d", left);
    put(1, text, left < kWarnBelow);
    const int32_t interception = m_Record.eType == SHUTSUZIN_GEIGEKI || m_Record.eType == SHUTSUZIN_GEIGEKI_ENGUN;
    // The reserve eats as well, so it is added to the units' soldiers before the month's food is
    // reckoned.
    const int32_t food = nGetHyouryouNokori(
        nGetEatFoodOneMonth(nGetUnitTotalHeiryoku() + m_nYobihei, m_pcCity != nullptr ? m_pcCity->eGetForce() : static_cast<EForce>(-1),
                            0, interception));
    std::snprintf(text, sizeof(text), "%d", food);
    put(2, text, food < kWarnBelow);
    for (int32_t arm = 3; arm <= 4; ++arm) {
        const int32_t value = nGetNokoriHeiki(static_cast<EHeika>(arm));
        std::snprintf(text, sizeof(text), "%d", value);
        // The two arms counted by the piece warn at zero, when no further unit can be given one.
        put(arm, text, value <= 0);
    }
    for (int32_t s = 2; s <= 6; ++s) {
        const int32_t value = nGetNokoriHeisou(static_cast<EHeisou>(s));
        std::snprintf(text, sizeof(text), "%d", value);
        // Arms 2 to 6 fill rows 5 to 9. They warn only below zero, since zero means the stock is
        // used up exactly.
        put(3 + s, text, value < 0);
    }
    // The armies' rows: the target's and the main army's headings are labels only (the header names
    // them), then the reserve soldiers and units of the main army and of the enemy.
    const auto army = [this](int32_t i, const char* value) {
        // A negative place means the row is not shown for this type of sortie, so its text is left
        // alone.
        if (nArmyRowPlace(i, m_Record.eType) >= 0) {
            facility_dialog_parts::KeepRowText(m_apcArmyRow[i], m_aszArmyRow[i], kTextBytes, value, false);
        }
    };
    const auto figures = [&](const SArmyFigures& of, int32_t reserveRow, int32_t unitsRow) {
        std::snprintf(text, sizeof(text), "%d", of.nReserve);
        army(reserveRow, text);
        // A negative nMoreUnits stands for no second army. Otherwise both numbers are shown, so 5
        // units and 3 more read "5+3".
        if (of.nMoreUnits >= 0) {
            std::snprintf(text, sizeof(text), "%d+%d", of.nUnits, of.nMoreUnits);
        } else {
            std::snprintf(text, sizeof(text), "%d", of.nUnits);
        }
        army(unitsRow, text);
    };
    army(kRowTarget, "");
    army(kRowMain, "");
    if (nArmyRowPlace(kRowMainReserve, m_Record.eType) >= 0) {
        figures(sMainArmyFigures(), kRowMainReserve, kRowMainUnits);
    }
    if (nArmyRowPlace(kRowEnemyReserve, m_Record.eType) >= 0) {
        figures(sEnemyFigures(), kRowEnemyReserve, kRowEnemyUnits);
    }
}

// The army to be supported is number 2 when reinforcing an interception and number 1 otherwise.
CShutsujinCmdDialog::SArmyFigures CShutsujinCmdDialog::sMainArmyFigures() const {
    return sFiguresOf(pcArmy(m_Record.eType == SHUTSUZIN_GEIGEKI_ENGUN ? 2 : 1));
}

// Army 3 adds its units beside those of army 1, but the reserve shown remains that of army 1.
CShutsujinCmdDialog::SArmyFigures CShutsujinCmdDialog::sEnemyFigures() const {
    SArmyFigures out = sFiguresOf(pcArmy(1));
    if (const CGunzei* more = pcArmy(3); more != nullptr) {
        out.nMoreUnits = more->CalcButaiNum();
    }
    return out;
}

// Soldiers already in units count as available, so filling the units does not by itself turn the
// answer to no. With 300 still to send and 900 in units, a least number of 1,000 is met. The
// reserve does not count.
bool CShutsujinCmdDialog::bCanFormUnit() const {
    return m_nCandidate > 0 &&
           static_cast<int64_t>(nGetShutsujinEnableNokoriHeiryoku()) + nGetUnitTotalHeiryoku() >=
               nAdjustParam(kParamLeastSoldier);
}
