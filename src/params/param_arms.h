// The troop-arm and tactic lookups the unit and card kinds share: a troop arm's code and equipment
// category (with its text), a tactic's record and its command-point cost in whole points.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CHeika;
class CTactics;

namespace param_arms {

// The troop-arm record of a number; null when it has none.
const CHeika* pcHeika(EHeika heika);
// The troop arm's code (the record's first field, which the name rule also reads); -1 without a record.
int32_t nHeikaCode(EHeika heika);
// The troop arm's equipment category (0 spearmen, 1 cavalry, 2 archers, 3 siege weapons); -1 without a
// record. Its text: the catalogue's empty text without a record.
int32_t nHeikaType(EHeika heika);
const char* strHeikaType(EHeika heika);
// The tactic record of a number; null when it has none.
const CTactics* pcTactics(ETactics tactics);
// The tactic's number from its record; -1 without one.
int32_t nTacticsNumber(ETactics tactics);
// The tactic's stored command-point cost in tenths divided by 10, truncated toward zero; -1 without a
// record.
int32_t nSaihai(ETactics tactics);

}  // namespace param_arms
