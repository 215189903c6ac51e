// The force kind's secret-plan table, built ahead of a force list (each force's plan states and costs
// and its plan-point recovery), and the columns that read it: the recovery and one column per plan.
#include <array>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "params/param_force.h"
#include "params/param_force_detail.h"
#include "params/param_text.h"

using param_force_detail::pcForceOf;

// Builds a record for a force by asking the force which plans its officers can carry out and at
// what cost, then answers the list columns from that record. The CreateForceHisakuData calls must
// therefore run before the columns are read, and run again when the forces' points or officers
// change, because a column read recomputes nothing. The two overloads clear before they fill, so a
// record holds the results of its latest build alone. Column values keep "no force" (-1) apart
// from "nothing recorded" (0).
SForceHisakuData SParamForce::ForceHisakuData[SParamForce::kForceNum] = {};

namespace {

// The numbers are the column values themselves, so they rank a plan nobody can carry out (0) below
// one short of points (1) and one that is ready (2).
constexpr int32_t kPlanStateNone = 0;
constexpr int32_t kPlanStateCostly = 1;
constexpr int32_t kPlanStateReady = 2;

// "△": an officer can carry the plan out, but the force's points do not suffice.
constexpr char kPlanCostlyMark[] = "\x81\xa2";

// The force's record of the table; null without a force or for a number outside the table.
const SForceHisakuData* pcPlanRecordOf(void* object)
{
    const CForce* force = pcForceOf(object);
    if (force == nullptr) {
        return nullptr;
    }
    // The unsigned cast folds both bounds into one test: a number of -1 becomes 4294967295 and
    // fails the comparison just as kForceNum does.
    const uint32_t n = static_cast<uint32_t>(force->eGetNumber());
    return n < static_cast<uint32_t>(SParamForce::kForceNum) ? &SParamForce::ForceHisakuData[n] : nullptr;
}

// The state of plan k for the force; -1 when no force is given.
int32_t nPlanState(void* object, int32_t k)
{
    // Tested apart from the record, because pcPlanRecordOf also returns null for a force numbered
    // outside the table, and that case answers 0 rather than -1.
    if (pcForceOf(object) == nullptr) {
        return -1;
    }
    const SForceHisakuData* record = pcPlanRecordOf(object);
    // k is not bound-tested here; the column macro passes the constants 0 to 59.
    return record != nullptr ? record->anState[k] : kPlanStateNone;
}

const char* strPlanState(void* object, int32_t k)
{
    // The default takes both 0 and -1, so a missing force and an impossible plan both show as
    // blank although their values differ.
    switch (nPlanState(object, k)) {
    case kPlanStateReady:
        return param_text::strCircle(1);
    case kPlanStateCostly:
        return kPlanCostlyMark;
    default:
        return kParamEmptyText;
    }
}

}  // namespace

void SParamForce::CreateForceHisakuData(int32_t bIgnorePoint)
{
    for (SForceHisakuData& record : ForceHisakuData) {
        record = SForceHisakuData{};
    }
    for (int32_t f = 0; f < kForceNum; ++f) {
        // The cast to EForce picks the overload that builds a single force.
        CreateForceHisakuData(static_cast<EForce>(f), bIgnorePoint);
    }
}

// Rebuilds one record and leaves those of the other forces as they were.
void SParamForce::CreateForceHisakuData(EForce force, int32_t bIgnorePoint)
{
    if (static_cast<uint32_t>(force) >= static_cast<uint32_t>(kForceNum)) {
        return;
    }
    SForceHisakuData& record = ForceHisakuData[force];
    // Cleared before the force is looked up, so that a force no longer valid does not keep the
    // plans of an earlier build.
    record = SForceHisakuData{};
    const CForce* handle = pcBound(cGetForceElement()->pcGetForce(force));
    if (handle == nullptr || !handle->IsDataValid()) {
        return;
    }
    record.nRecovery = CForce::nGetRecoveryHisakuPoint(handle->GetKeiryakufuLvSum());
    // Both arrays are indexed by plan number and filled by nCalcExecHisaku below.
    std::array<EPerson, SForceHisakuData::kPlanNum> officer{};
    std::array<int32_t, SForceHisakuData::kPlanNum> cost{};
    handle->nCalcExecHisaku(officer.data(), cost.data(), 1, 1, 1, 1, 1, nullptr, nullptr);
    for (int32_t k = 0; k < SForceHisakuData::kPlanNum; ++k) {
        // An officer of -1 means nobody can carry the plan out. The state stays at its cleared
        // value, and the cost shown is the plan's own, or 0 if the plan does not resolve.
        if (officer[k] == -1) {
            const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(k)));
            record.anCost[k] = plan != nullptr ? plan->nGetPoint() : 0;
            continue;
        }
        record.anCost[k] = cost[k];
        // Points equal to the cost suffice: with 300 points a cost of 300 is ready and 301 is
        // costly. A nonzero bIgnorePoint makes both ready.
        record.anState[k] = bIgnorePoint == 0 && cost[k] > handle->nGetHisakuPoint() ? kPlanStateCostly : kPlanStateReady;
    }
}

// ---- the recovery (column 73) ----

const char* SParamForce::str_hisaku_point_up(void* object)
{
    return SParam::ParamStr(i_hisaku_point_up(object), 0);
}
int32_t SParamForce::i_hisaku_point_up(void* object)
{
    // Without a force the answer is -1; a force outside the table gets 0 further down.
    if (pcForceOf(object) == nullptr) {
        return -1;
    }
    const SForceHisakuData* record = pcPlanRecordOf(object);
    return record != nullptr ? record->nRecovery : 0;
}

// ---- one column per plan (columns 86 + k) ----

#define QUOR_FORCE_PLAN_COLUMN(k)                          \
    const char* SParamForce::str_hisaku_##k(void* object)  \
    {                                                      \
        return strPlanState(object, k);                    \
    }                                                      \
    int32_t SParamForce::i_hisaku_##k(void* object)        \
    {                                                      \
        return nPlanState(object, k);                      \
    }

// The argument is both pasted into the method names and used as the index into anState, so it must
// be a plain number below kPlanNum.
QUOR_FORCE_PLAN_COLUMN(0)
QUOR_FORCE_PLAN_COLUMN(1)
QUOR_FORCE_PLAN_COLUMN(2)
QUOR_FORCE_PLAN_COLUMN(3)
QUOR_FORCE_PLAN_COLUMN(4)
QUOR_FORCE_PLAN_COLUMN(5)
QUOR_FORCE_PLAN_COLUMN(6)
QUOR_FORCE_PLAN_COLUMN(7)
QUOR_FORCE_PLAN_COLUMN(8)
QUOR_FORCE_PLAN_COLUMN(9)
QUOR_FORCE_PLAN_COLUMN(10)
QUOR_FORCE_PLAN_COLUMN(11)
QUOR_FORCE_PLAN_COLUMN(12)
QUOR_FORCE_PLAN_COLUMN(13)
QUOR_FORCE_PLAN_COLUMN(14)
QUOR_FORCE_PLAN_COLUMN(15)
QUOR_FORCE_PLAN_COLUMN(16)
QUOR_FORCE_PLAN_COLUMN(17)
QUOR_FORCE_PLAN_COLUMN(18)
QUOR_FORCE_PLAN_COLUMN(19)
QUOR_FORCE_PLAN_COLUMN(20)
QUOR_FORCE_PLAN_COLUMN(21)
QUOR_FORCE_PLAN_COLUMN(22)
QUOR_FORCE_PLAN_COLUMN(23)
QUOR_FORCE_PLAN_COLUMN(24)
QUOR_FORCE_PLAN_COLUMN(25)
QUOR_FORCE_PLAN_COLUMN(26)
QUOR_FORCE_PLAN_COLUMN(27)
QUOR_FORCE_PLAN_COLUMN(28)
QUOR_FORCE_PLAN_COLUMN(29)
QUOR_FORCE_PLAN_COLUMN(30)
QUOR_FORCE_PLAN_COLUMN(31)
QUOR_FORCE_PLAN_COLUMN(32)
QUOR_FORCE_PLAN_COLUMN(33)
QUOR_FORCE_PLAN_COLUMN(34)
QUOR_FORCE_PLAN_COLUMN(35)
QUOR_FORCE_PLAN_COLUMN(36)
QUOR_FORCE_PLAN_COLUMN(37)
QUOR_FORCE_PLAN_COLUMN(38)
QUOR_FORCE_PLAN_COLUMN(39)
QUOR_FORCE_PLAN_COLUMN(40)
QUOR_FORCE_PLAN_COLUMN(41)
QUOR_FORCE_PLAN_COLUMN(42)
QUOR_FORCE_PLAN_COLUMN(43)
QUOR_FORCE_PLAN_COLUMN(44)
QUOR_FORCE_PLAN_COLUMN(45)
QUOR_FORCE_PLAN_COLUMN(46)
QUOR_FORCE_PLAN_COLUMN(47)
QUOR_FORCE_PLAN_COLUMN(48)
QUOR_FORCE_PLAN_COLUMN(49)
QUOR_FORCE_PLAN_COLUMN(50)
QUOR_FORCE_PLAN_COLUMN(51)
QUOR_FORCE_PLAN_COLUMN(52)
QUOR_FORCE_PLAN_COLUMN(53)
QUOR_FORCE_PLAN_COLUMN(54)
QUOR_FORCE_PLAN_COLUMN(55)
QUOR_FORCE_PLAN_COLUMN(56)
QUOR_FORCE_PLAN_COLUMN(57)
QUOR_FORCE_PLAN_COLUMN(58)
QUOR_FORCE_PLAN_COLUMN(59)

#undef QUOR_FORCE_PLAN_COLUMN
