// Force and foreign-force sort values: player flags, fame, soldiers, the caller's temporary values,
// the temporary officer's regard for the ruler, the diplomat's travel time, the force rating and the
// active secret plan's remaining months.
#include <cstdint>

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "rules/quorfunc.h"
#include "rules/sort_func_value.h"

namespace sort_func {

namespace {

// What the affinity key gives when the ruler or the temporary officer is missing: past the largest
// distance two affinities can have.
constexpr int32_t kNoAishou = 149;

bool IsTmpPersonSet() { return pcSortTmpPerson != nullptr && pcSortTmpPerson->pGetRecord() != nullptr; }

}  // namespace

int32_t nForceValue(const CForce* force, E_FORCESORT key) {
    if (force == nullptr || force->pGetRecord() == nullptr) {
        // A missing force has no ruler record.
        return key == FORCESORT_AISHOU ? kNoAishou : 0;
    }
    const EForce number = force->eGetNumber();
    switch (key) {
    case FORCESORT_NUMBER:
        return number;
    case FORCESORT_PLAYERS:
        return force->IsPlayers() ? 1 : 0;
    case FORCESORT_PLAYERS_BY_SETTING:
        if (g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>() == 0) {
            return 0;
        }
        return force->IsPlayers() ? 1 : 0;
    case FORCESORT_MEISEI:
        return force->CalcMeisei();
    case FORCESORT_TOTAL_SOLDIER:
        return force->CalcTotalAllSoldier();
    case FORCESORT_TMP_DATA:
        return nGetForceTmpData(number);
    case FORCESORT_TMP_DATA2:
        return nGetForceTmpData2(number);
    case FORCESORT_FAVORITE:
        return IsTmpPersonSet() && pcSortTmpPerson->IsFavorite(force->eGetSovereign()) ? 1 : 0;
    case FORCESORT_AISHOU: {
        const CPerson* ruler = cGetPersonElement()->pcGetPerson(force->eGetSovereign());
        if (ruler == nullptr || !IsTmpPersonSet()) {
            return kNoAishou;
        }
        return pcSortTmpPerson->GetAishou(ruler);
    }
    case FORCESORT_GAIKOU_TERM:
        return SParamForce::i_gaikou_cmd_term(const_cast<CForce*>(force));
    case FORCESORT_KAKUDSUKE:
        return quorfunc::HanteiSeiryokuKakudsuke(number);
    case FORCESORT_HISAKU_MONTHS:
        return force->pGetRecord()->nGet<SForceSaveData::kHisakuCounter>();
    default:
        return 0;
    }
}

int32_t nForeignerForceValue(const CForeignerForce* force, E_FOREIGNERFORCESORT key) {
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return 0;
    }
    switch (key) {
    case FOREIGNERFORCESORT_NUMBER:
        return force->eGetNumber();
    case FOREIGNERFORCESORT_GAIKOU_TERM:
        return SParamForeignerForce::i_gaikou_cmd_term(const_cast<CForeignerForce*>(force));
    case FOREIGNERFORCESORT_TMP_DATA:
        return nGetForeignerForceTmpData(force->eGetNumber());
    case FOREIGNERFORCESORT_TMP_DATA2:
        return nGetForeignerForceTmpData2(force->eGetNumber());
    default:
        return 0;
    }
}

}  // namespace sort_func
