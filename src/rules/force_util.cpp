// Force utilities: rebuilding the tables of secret plans run against each force.
#include "rules/force_util.h"

#include "gamedata/game_data.h"
#include "rules/realm_lookup.h"

namespace {

constexpr EHisaku kHisakuFuuin = static_cast<EHisaku>(8);  // seals the target's own plan

CForce* pForce(int32_t f) { return cGetForceElement()->pcGetForce(static_cast<EForce>(f)); }

// Force f when it exists and both its records are bound (a game data not set up yet binds none).
CForce* pcExistingForce(int32_t f) {
    CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f));
    return force != nullptr && force->pGetRecord2() != nullptr ? force : nullptr;
}

}  // namespace

namespace force_util {

// The plans are read as stored: every table is empty while they are read, so no force's plan is
// hidden by a seal that this rebuild has not decided yet, whatever order the forces come in.
void MakeAllAttackHisakuData() {
    EHisaku active[CForce::kForceNum];
    int32_t target[CForce::kForceNum];
    bool sealed[CForce::kForceNum] = {};
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        CForce* force = pForce(f);
        force->ClearAttackHisaku();
        const bool exists = pcExistingForce(f) != nullptr;
        active[f] = exists ? force->eGetHisakuActiveRaw() : static_cast<EHisaku>(-1);
        target[f] = exists ? force->eGetHisakuTargetForce() : -1;
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (active[f] == kHisakuFuuin && static_cast<uint32_t>(target[f]) < static_cast<uint32_t>(CForce::kForceNum)) {
            sealed[target[f]] = true;
        }
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (active[f] == -1 || (active[f] != kHisakuFuuin && sealed[f])) {
            continue;
        }
        CForce* victim = pcExistingForce(target[f]);
        if (victim == nullptr) {
            continue;
        }
        if (active[f] == kHisakuFuuin && active[target[f]] == kHisakuFuuin) {
            continue;
        }
        victim->AddAttackHisaku(static_cast<EForce>(f));
    }
}

void MakeAttackHisakuData(EForce f) {
    CForce* force = cGetForceElement()->pcGetForce(f);
    if (force == nullptr || force->pGetRecord2() == nullptr) {
        return;
    }
    force->ClearAttackHisaku();
    for (int32_t other = 0; other < CForce::kForceNum; ++other) {
        force->AddAttackHisaku(static_cast<EForce>(other));
    }
}

}  // namespace force_util
