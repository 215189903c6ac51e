// The names of an officer's abilities and values, as lists and messages show them.
#pragma once

#include <cstdint>

// Ability selector: 0 leadership, 1 war, 2 intelligence, 3 politics, 4 loyalty, 5 charm, 6 troop
// arm, 7 tactic.
enum EParamPerson : int32_t;

namespace str {

// The name of value k (0..7); the empty text for any other value.
const char* strGetParamPerson(EParamPerson k);

}  // namespace str
