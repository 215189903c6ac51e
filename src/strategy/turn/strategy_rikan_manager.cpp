// The estrangement manager: its per-turn reset, the choice of the turn's targets with their points,
// and the loss of loyalty those points bring.
#include "strategy/turn/strategy_rikan_manager.h"

#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;

constexpr int32_t kRikanPlan = 1;
constexpr int32_t kRikanParamBase = 798;
// These are indices for nAdjustParam, while the bonus, the points per duty and the largest drop
// below are used as plain values.
constexpr int32_t kRikanParamBoost = 799;
constexpr int32_t kRikanParamPlanFactor = 65;  // the boost's factor, and the divisor of the points
constexpr int32_t kRikanBaseBonus = 20;
constexpr int32_t kRikanPointsPerDuty = 20;
constexpr int32_t kRikanDropMax = 10;
constexpr uint32_t kRikanMsgVictims = 10176;
constexpr uint32_t kRikanMsgLosses = 10177;

bool bRikanPersonInRange(EPerson person) {
    // As an unsigned value a negative number becomes very large, so a single comparison rejects
    // both -1 and numbers past the table.
    return static_cast<uint32_t>(person) < static_cast<uint32_t>(CStrategyRikanManager::kPersonNum);
}

}  // namespace

CStrategyRikanManager::CStrategyRikanManager()
    : m_eForce(static_cast<EForce>(kNoIndex)), m_nRikanActive(0), m_nKeiryakuDone(0), m_anPoint{}, m_nTotal(0) {}

// Must run before ExecuteRikan, which works for the force stored here, and again for each new
// force or turn, since AddData only adds to what is there.
void CStrategyRikanManager::Initialize(EForce force) {
    m_eForce = force;
    m_nRikanActive = 0;
    m_nKeiryakuDone = 0;
    for (int32_t& point : m_anPoint) {
        point = 0;
    }
    m_nTotal = 0;
}

// m_nTotal must remain the sum of m_anPoint, as Action uses it to decide whether there is work and
// when to stop. Change points only through this method and RemoveData.
void CStrategyRikanManager::AddData(EPerson person, int32_t points) {
    if (!bRikanPersonInRange(person)) {
        return;
    }
    m_anPoint[person] += points;
    m_nTotal += points;
}

void CStrategyRikanManager::RemoveData(EPerson person) {
    if (!bRikanPersonInRange(person)) {
        return;
    }
    m_nTotal -= m_anPoint[person];
    m_anPoint[person] = 0;
}

int32_t CStrategyRikanManager::nGetPoint(EPerson person) const {
    return bRikanPersonInRange(person) ? m_anPoint[person] : 0;
}

// Gathers recruitment candidates seen from the ruler's city, gives each one points, then takes the
// points back from the later part of the sorted list. Loyalty is untouched until Action.
void CStrategyRikanManager::ExecuteRikan() {
    CForce* force = pcValidForce(m_eForce);
    if (force == nullptr || force->eGetHisakuActive() != kRikanPlan) {
        return;
    }
    const CPerson* ruler = pcValidPerson(force->eGetSovereign());
    if (ruler == nullptr) {
        return;
    }
    EPerson list[quorfunc::kTouyouTargetMax];
    const int32_t found = quorfunc::nGetTouyouTargetArray(list, ruler->eGetLocationCity(), m_eForce, 0, 1, 0);
    int32_t count = 0;
    for (int32_t i = 0; i < std::min(found, quorfunc::kTouyouTargetMax); ++i) {
        const CPerson* person = pcValidPerson(list[i]);
        const int32_t owner = person != nullptr ? person->eGetForce() : kNoIndex;
        // Officers without a force are dropped. The list is compacted in place, so the loops below
        // can use its entries without a null check.
        if (owner >= 0 && owner < CForce::kForceNum) {
            list[count++] = list[i];
        }
    }
    if (count == 0) {
        return;
    }

    int32_t base = nAdjustParam(kRikanParamBase) + kRikanBaseBonus;
    if (force->IsHisakuBoost()) {
        // Action divides by the same factor, so the boost parameter counts roughly in points of
        // loyalty: a factor of 10 and a boost of 3 add 30 points, worth 3 loyalty before the
        // limits.
        base += nAdjustParam(kRikanParamPlanFactor) * nAdjustParam(kRikanParamBoost);
    }
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = pcValidPerson(list[i]);
        // With a base of 100 a duty of 3 leaves 40 points and a duty of 5 or more leaves none.
        // Such an officer still takes a place in the list and still sets the active mark.
        AddData(list[i], std::max(0, base - kRikanPointsPerDuty * person->nGetGiri()));
        m_nRikanActive = 1;
    }

    // Those least bound to their sovereign first; only the first half keep their points.
    const E_PERSONSORT keys[] = {PERSONSORT_SOVEREIGN_RELATION, PERSONSORT_NUMBER};
    // One entry for each sort key; the officer number as second key settles equal relations.
    const int32_t ascending[] = {0, 1};
    // The reference force is a variable of sort_func and not an argument, so it must be set before
    // the sort is called.
    sort_func::pcSortRefForce = force;
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), keys, ascending, 2, kNoPerson, nullptr, nullptr);
    // A single candidate is kept; of five, two keep their points and three lose them.
    for (int32_t i = std::max(1, count / 2); i < count; ++i) {
        RemoveData(list[i]);
    }
}

// Applies the gathered points as lost loyalty and tells the player the numbers. The points are not
// cleared here, so a second call without Initialize would lower loyalty again.
void CStrategyRikanManager::Action() {
    if (m_nTotal <= 0) {
        return;
    }
    const CForce* force = pcValidForce(m_eForce);
    const EHisaku planNumber = force != nullptr ? force->eGetHisakuActive() : static_cast<EHisaku>(kNoIndex);
    const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(planNumber));
    if (force == nullptr || plan == nullptr) {
        return;
    }
    const CForce* user = quorfunc::pGetUserForce();
    const bool mine = user != nullptr && user->eGetNumber() == m_eForce;
    // Held to at least 1 so that a parameter of 0 cannot cause a division by zero.
    const int32_t divisor = std::max(1, nAdjustParam(kRikanParamPlanFactor));

    int32_t victims = 0;
    int32_t losses = 0;
    int32_t sum = 0;
    // Stops as soon as the points seen reach the total, which saves walking the rest of the table.
    for (int32_t p = 0; p < kPersonNum && sum < m_nTotal; ++p) {
        const int32_t points = m_anPoint[p];
        if (points <= 0) {
            continue;
        }
        // Added before the officer is looked up, so points of an invalid entry still count towards
        // the stop.
        sum += points;
        CPerson* person = pcValidPerson(static_cast<EPerson>(p));
        if (person == nullptr) {
            continue;
        }
        const int32_t loyalty = person->nGetChuuseiBase();
        // With a divisor of 10, 45 points cost 4 loyalty, 5 points are raised to 1 and 250 are
        // held to 10. The drop is also limited to the loyalty left, so an officer with 2 loses 2
        // and ends at 0.
        const int32_t drop = std::min(std::clamp(points / divisor, 1, kRikanDropMax), std::max(0, loyalty));
        person->SetChuusei(loyalty - drop);
        // The loyalty has already changed by now; this only leaves the officer out of the numbers
        // reported.
        if (user == nullptr || pcValidDistrict(person->eGetDistrict()) == nullptr) {
            continue;
        }
        // Victims count only when the plan is the player's own; losses count officers of the
        // player's force, whoever runs the plan.
        victims += mine ? 1 : 0;
        losses += person->eGetForce() == user->eGetNumber() ? 1 : 0;
    }

    if (victims > 0) {
        const CForce* target = pcValidForce(force->eGetHisakuTargetForce());
        CMsgArgs args(kRikanMsgVictims);
        args.SetBase(0, target != nullptr ? pcValidPerson(target->eGetSovereign()) : nullptr);
        args.SetBase(0, plan);
        args.SetNum(0, victims);
        turn_realm::Narrate(args);
    }
    if (losses > 0) {
        CMsgArgs args(kRikanMsgLosses);
        args.SetBase(0, force);
        args.SetBase(1, user);
        args.SetBase(0, plan);
        args.SetNum(0, losses);
        turn_realm::Narrate(args);
    }
}
