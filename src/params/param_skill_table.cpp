// The skill columns' table and tab sets, generated at build time from tables/skill.txt: the 7 rows and
// the end row, what each row's stem, comparators and state are, the comparators of the shared orders
// and the two tab sets.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_order.h"
#include "params/param_skill.h"

#include "param_skill_table.inc"
