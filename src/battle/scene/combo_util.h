// The pair rules of relationship combos: which combo two officers form, from the combo table's unique
// pairs and from their family and personal ties.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ComboUtil {

// The six generic relations; ids below them are the unique combos of the combo table.
inline constexpr int32_t kComboShinai = 98;      // close friends
inline constexpr int32_t kComboHaiguusha = 99;   // spouses
inline constexpr int32_t kComboOyako = 100;      // parent and child
inline constexpr int32_t kComboKyoudai = 101;    // brothers
inline constexpr int32_t kComboGikyoudai = 102;  // sworn brothers
inline constexpr int32_t kComboHate = 103;       // mutual hatred
inline constexpr int32_t kComboNum = 104;

inline ECombo eGetComboShinai() { return static_cast<ECombo>(kComboShinai); }
inline ECombo eGetComboHaiguusha() { return static_cast<ECombo>(kComboHaiguusha); }
inline ECombo eGetComboOyako() { return static_cast<ECombo>(kComboOyako); }
inline ECombo eGetComboKyoudai() { return static_cast<ECombo>(kComboKyoudai); }
inline ECombo eGetComboGikyoudai() { return static_cast<ECombo>(kComboGikyoudai); }
inline ECombo eGetComboHate() { return static_cast<ECombo>(kComboHate); }

// Both officer numbers are below 1,500 (taken unsigned, so -1 fails). Every rule below is false (or
// -1) for a pair that is not valid.
bool isCheckValidPersonPair(EPerson a, EPerson b);

// The relation tests: a's record on b (sworn brothers, brothers, parent and child, spouses), or both
// ways (mutual hatred, close friends).
bool isActiveComboGikyoudai(EPerson a, EPerson b);
bool isActiveComboKyoudai(EPerson a, EPerson b);
bool isActiveComboOyako(EPerson a, EPerson b);
bool isActiveComboHaiguusha(EPerson a, EPerson b);
bool isActiveComboHate(EPerson a, EPerson b);
bool isActiveComboShinai(EPerson a, EPerson b);

// Whether the game's event record marks event as happened; false for events of 200 and above and
// without an event record.
bool isCheckDoneEvent(int32_t event);

// The verdict of the last combo-table entry 0..103 (entries 99..103 skipped, the enabled bit not
// looked at) that names a and b in either order: its gate; false when none names them.
bool isActiveComboUnique(EPerson a, EPerson b);
// The first enabled entry 0..97 that names a and b in either order: its id when its gate is open,
// -1 when closed; -1 when none names them.
ECombo eGetComboUnique(EPerson a, EPerson b);
// The pair's combo: the unique combo when there is one, else the first relation that holds in the
// order sworn brothers, brothers, parent and child, spouses, mutual hatred, close friends; else -1.
ECombo eGetCombo(EPerson a, EPerson b);
// A valid pair with a unique combo or any of the six relations.
bool isActiveCombo(EPerson a, EPerson b);
// Ids 0..97 (the unique combos).
bool isUniqueCombo(ECombo combo);
// The unique combos whose banner has a second, rarer text.
bool isSpecialUniqueCombo(ECombo combo);

}  // namespace ComboUtil
