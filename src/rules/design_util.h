// House-design utilities (design_util): the officer value a house design relies on.
#pragma once

#include <cstdint>

class CHouseDesign;
class CPerson;

namespace design_util {

// The officer value the design's related-ability field names: 0 leadership, 1 war ability,
// 2 intelligence, 3 politics (the effective values), 4 loyalty, 6 troop arm, 7 tactic; 0 for any
// other field value and when the design or the officer is missing.
int32_t nGetKanrenValue(const CHouseDesign* design, const CPerson* officer);
// The same for the design of the house the officer works at; 0 when that house or its design does
// not exist.
int32_t nGetKanrenValue(const CPerson* officer);

}  // namespace design_util
