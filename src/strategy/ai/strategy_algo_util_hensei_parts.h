// Small pieces shared by the army formation and the battle-plan choice: the officer lookup that
// treats an unknown or empty slot as missing, his tactic's destruction stat and skills, the officer
// sort over a short key list, and 64-bit arithmetic held to 32 bits.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/sort_func.h"

namespace hensei_parts {

// The officer of number p, null when the number names no officer or his slot is empty.
inline const CPerson* pcValidPerson(EPerson p) {
    const CPerson* person = cGetPersonElement()->pcGetPerson(p);
    return person != nullptr && person->pGetRecord() != nullptr && person->IsDataValid() ? person : nullptr;
}

// The destruction stat of the officer's tactic; 0 when the tactic is missing.
inline int32_t nTacticHakai(const CPerson& person) {
    const CTactics* tactic = cGetTacticsElement()->pcGetTactics(person.eGetTactics());
    return tactic != nullptr && tactic->pGetRecord() != nullptr ? tactic->nGetHakaiPower(nullptr, nullptr) : 0;
}

// The officer has skill s.
inline bool bHasSkill(const CPerson& person, int32_t s) { return person.IsGetSkills(static_cast<ESkill>(s)); }

// A target that calls for siege work: none, or one whose defence reaches tuning parameter 95.
inline bool bStrongTarget(const CCity* target) {
    constexpr int32_t kParamStrongDefense = 95;
    return target == nullptr || target->pGetRecord() == nullptr ||
           target->nCalcDefense() >= nAdjustParam(kParamStrongDefense);
}

// A 64-bit intermediate held to the 32-bit range.
inline int32_t nClamp32(int64_t value) {
    return static_cast<int32_t>(FuncMinMax<int64_t>(std::numeric_limits<int32_t>::min(), value,
                                                    std::numeric_limits<int32_t>::max()));
}

// One key of an officer sort: the key, ascending (non-zero) or descending, its argument.
struct SSortKey {
    E_PERSONSORT eKey;
    int32_t nAscending;
    uint32_t uiArg;
};

// Sorts list[0..count) by the keys in turn (stable; no reference officer). The caller sets every
// temporary value a key reads before calling.
inline void SortPersons(EPerson* list, int32_t count, std::initializer_list<SSortKey> keys) {
    constexpr uint32_t kMaxKeys = 4;
    E_PERSONSORT aKey[kMaxKeys] = {};
    int32_t aAscending[kMaxKeys] = {};
    uint32_t aArg[kMaxKeys] = {};
    uint32_t n = 0;
    for (const SSortKey& key : keys) {
        if (n == kMaxKeys) {
            break;
        }
        aKey[n] = key.eKey;
        aAscending[n] = key.nAscending;
        aArg[n] = key.uiArg;
        ++n;
    }
    if (count < 2) {
        return;
    }
    sort_func::bPersonSort(list, static_cast<uint32_t>(count), aKey, aAscending, n, static_cast<EPerson>(-1), aArg,
                           nullptr);
}

}  // namespace hensei_parts
