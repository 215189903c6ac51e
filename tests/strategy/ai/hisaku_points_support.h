// Test support for the secret-plan and search points and their commits: plan records written by
// number, the supply cut run against a force, and a bare decision that only holds a district, so that
// the shared members can be called for any district without running a real decision.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/strategy_base_algo.h"

namespace hisaku_points_support {

// The base cost of a plan's own-kind search, kept in the plan record beside its points.
inline constexpr SRawField kKensakuCost0Field = RawSignedBits(112, 23, 8);

// Plan h named and in use: its type, points, term in months, search skill (-1 none) and own-kind
// search cost.
inline void PutPlan(int32_t h, EHisakuType type, int32_t point, int32_t term = 6, int32_t skill = -1,
                    int32_t cost0 = 20) {
    SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
    r->Set<SHisakuSaveData::kNumber>(h);
    r->pbyGet<SHisakuSaveData::kName>()[0] = 'H';
    r->Set<SHisakuSaveData::kType>(type);
    r->Set<SHisakuSaveData::kPoint>(point);
    r->Set<SHisakuSaveData::kTerm>(term);
    r->Set<SHisakuSaveData::kKensakuSkill>(skill);
    r->Set<kKensakuCost0Field>(cost0);
}

// Force f stands under the supply cut (secret plan 6, recorded as a plan) that force `by` runs
// against it for 3 months.
inline void CutOffSupply(int32_t f, int32_t by) {
    PutPlan(6, HISAKU_TYPE_OTHER, 10);
    SAttackHisaku attack{};
    attack.aeForce[0] = static_cast<EForce>(by);
    attack.nCount = 1;
    attack.nMonths = 3;
    g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f))->SetAttackHisaku(static_cast<EHisaku>(6), attack);
}

// Force f's three plan slots: the plans given in order, the rest empty.
inline void SetForcePlans(int32_t f, std::initializer_list<int32_t> plans) {
    CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
    uint32_t i = 0;
    for (const int32_t h : plans) {
        force->SetHisaku(i++, static_cast<EHisaku>(h));
    }
    for (; i < static_cast<uint32_t>(CForce::kHisakuSlots); ++i) {
        force->SetHisaku(i, static_cast<EHisaku>(-1));
    }
}

inline const CHisaku* pcPlan(int32_t h) {
    return g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
}

// A decision that decides nothing: Update(district, screen, 0) only makes the district current.
class CPointsProbe : public CStrategyBaseAlgo {
public:
    void Update(CTacMainBase* /*screen*/) override {}
    using CStrategyBaseAlgo::Update;
};

}  // namespace hisaku_points_support
