// The pair rules of relationship combos over the combo table and the officers' records.
#include "battle/scene/combo_util.h"

#include <algorithm>
#include <iterator>

#include "gamedata/combo.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/record_table.h"
#include "strategy/ai/strategy_algo_util.h"

namespace ComboUtil {

namespace {

// Decides which relationship combo, if one holds, two officers form. A valid pair is first looked
// up among the combo table's named pairs, where a few ids must also pass a gate, a marriage or a
// past event; the officers' own records then answer for the generic relations. eGetCombo joins the
// two steps into one id, while isActiveCombo only says yes or no. Nothing is cached here, so the
// answers follow changes in the game data.
constexpr int32_t kPersonPairLimit = 1500;
// The event that opens the gate of unique combos 41 and 42.
constexpr int32_t kComboGateEvent = 58;

// The officer's handle bound to its record; null outside the table.
const CPerson* pcComboPerson(EPerson p) { return pcBound(cGetPersonElement()->pcGetPerson(p)); }

// a's record on b; false when a has no record.
template <class TTest>
bool bComboTest(EPerson a, EPerson b, TTest test) {
    if (!isCheckValidPersonPair(a, b)) {
        return false;
    }
    const CPerson* pa = pcComboPerson(a);
    // b needs a record too, although the test is handed only his number; the && keeps the test
    // from running on a null pa.
    return pa != nullptr && pcComboPerson(b) != nullptr && test(*pa, b);
}

// The combo-table entry n bound to its record; null past the loaded count.
const CCombo* pcComboEntry(int32_t n) { return pcBound(cGetComboElement()->pcGetCombo(static_cast<ECombo>(n))); }

bool bNamesPair(const CCombo& entry, EPerson a, EPerson b) {
    const SComboSaveData* r = entry.pGetRecord();
    const int32_t first = r->nGet<SComboSaveData::kPerson1>();
    const int32_t second = r->nGet<SComboSaveData::kPerson2>();
    return (first == a && second == b) || (first == b && second == a);
}

// Whether the unique combo id may take effect for the pair: some need a married pair, some a
// historical event that has happened.
bool bGateOpen(int32_t id, EPerson a, EPerson b) {
    // These labels are combo ids: 58 here is a combo that needs a marriage, unrelated to event 58,
    // which opens 41 and 42. Ids not listed have no condition.
    switch (id) {
    case 38:
    case 40:
    case 51:
    case 58:
        return isActiveComboHaiguusha(a, b);
    case 41:
    case 42:
        return isCheckDoneEvent(kComboGateEvent);
    default:
        return true;
    }
}

}  // namespace

bool isCheckValidPersonPair(EPerson a, EPerson b) {
    // The cast folds both bounds into one comparison: 1499 passes, 1500 fails, and -1 becomes
    // 4294967295 and fails.
    return static_cast<uint32_t>(a) < static_cast<uint32_t>(kPersonPairLimit) &&
           static_cast<uint32_t>(b) < static_cast<uint32_t>(kPersonPairLimit);
}

bool isActiveComboGikyoudai(EPerson a, EPerson b) {
    return bComboTest(a, b, [](const CPerson& p, EPerson o) { return p.IsGikyoudai(o); });
}

bool isActiveComboKyoudai(EPerson a, EPerson b) {
    return bComboTest(a, b, [](const CPerson& p, EPerson o) { return p.IsKyoudai(o); });
}

bool isActiveComboOyako(EPerson a, EPerson b) {
    return bComboTest(a, b, [](const CPerson& p, EPerson o) { return p.IsOyako(o); });
}

bool isActiveComboHaiguusha(EPerson a, EPerson b) {
    return bComboTest(a, b, [](const CPerson& p, EPerson o) { return p.IsHaiguusha(o); });
}

bool isActiveComboHate(EPerson a, EPerson b) {
    // One-sided hatred is not enough: when a hates b but b does not hate a, the second test, with
    // its arguments swapped, gives false.
    return bComboTest(a, b, [](const CPerson& p, EPerson o) { return p.IsHate(o); }) &&
           bComboTest(b, a, [](const CPerson& p, EPerson o) { return p.IsHate(o); });
}

bool isActiveComboShinai(EPerson a, EPerson b) {
    return bComboTest(a, b, [](const CPerson& p, EPerson o) { return p.IsFavorite(o); }) &&
           bComboTest(b, a, [](const CPerson& p, EPerson o) { return p.IsFavorite(o); });
}

bool isCheckDoneEvent(int32_t event) {
    return CStrategyAlgoUtil::bIsDoneEventCheckIF(static_cast<EEventIdentify>(event));
}

bool isActiveComboUnique(EPerson a, EPerson b) {
    if (!isCheckValidPersonPair(a, b)) {
        return false;
    }
    bool verdict = false;
    for (int32_t n = 0; n < kComboNum; ++n) {
        if (n > kComboShinai) {
            continue;
        }
        const CCombo* entry = pcComboEntry(n);
        if (entry != nullptr && bNamesPair(*entry, a, b)) {
            // The loop goes on after a match, so a later entry naming the same pair overwrites the
            // verdict: if entries 10 and 41 both matched, 41's gate would decide.
            verdict = bGateOpen(n, a, b);
        }
    }
    return verdict;
}

ECombo eGetComboUnique(EPerson a, EPerson b) {
    constexpr ECombo kNone = static_cast<ECombo>(-1);
    if (!isCheckValidPersonPair(a, b)) {
        return kNone;
    }
    for (int32_t n = 0; n < kComboShinai; ++n) {
        const CCombo* entry = pcComboEntry(n);
        if (entry == nullptr || !entry->pGetRecord()->isSet<SComboSaveData::kUnique>() || !bNamesPair(*entry, a, b)) {
            continue;
        }
        // The first match ends the search even when its gate is shut. A pair named by entry 41
        // gets -1 here until event 58 has happened, and eGetCombo then goes on to their generic
        // relations.
        return bGateOpen(n, a, b) ? static_cast<ECombo>(n) : kNone;
    }
    return kNone;
}

ECombo eGetCombo(EPerson a, EPerson b) {
    if (!isCheckValidPersonPair(a, b)) {
        return static_cast<ECombo>(-1);
    }
    if (const ECombo unique = eGetComboUnique(a, b); unique != -1) {
        return unique;
    }
    // The order of these tests is the priority: a pair who are both sworn brothers and close
    // friends gets 102, not 98.
    if (isActiveComboGikyoudai(a, b)) {
        return eGetComboGikyoudai();
    }
    if (isActiveComboKyoudai(a, b)) {
        return eGetComboKyoudai();
    }
    if (isActiveComboOyako(a, b)) {
        return eGetComboOyako();
    }
    if (isActiveComboHaiguusha(a, b)) {
        return eGetComboHaiguusha();
    }
    if (isActiveComboHate(a, b)) {
        return eGetComboHate();
    }
    if (isActiveComboShinai(a, b)) {
        return eGetComboShinai();
    }
    return static_cast<ECombo>(-1);
}

bool isActiveCombo(EPerson a, EPerson b) {
    return isCheckValidPersonPair(a, b) &&
           (isActiveComboUnique(a, b) || isActiveComboGikyoudai(a, b) || isActiveComboKyoudai(a, b) ||
            isActiveComboOyako(a, b) || isActiveComboHaiguusha(a, b) || isActiveComboHate(a, b) ||
            isActiveComboShinai(a, b));
}

bool isUniqueCombo(ECombo combo) { return static_cast<uint32_t>(combo) < static_cast<uint32_t>(kComboShinai); }

bool isSpecialUniqueCombo(ECombo combo)
{
    // Each id listed is below 98, so -1 and the generic relations are never found. The search is
    // linear, so the list need not stay sorted.
    static constexpr int32_t kSpecial[] = {0,  1,  2,  3,  4,  12, 19, 20, 23, 35, 36, 39, 48,
                                           54, 58, 59, 61, 62, 66, 69, 70, 71, 74, 75, 78};
    return std::find(std::begin(kSpecial), std::end(kSpecial), static_cast<int32_t>(combo)) != std::end(kSpecial);
}

}  // namespace ComboUtil
