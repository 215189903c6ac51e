// The tactic columns' table and tab sets, generated at build time from tables/tactics.txt: the 25 rows
// and the end row, what each row's stem, comparators and state are, the comparators of the shared
// orders and the three tab sets.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_order.h"
#include "params/param_tactics.h"

#include "param_tactics_table.inc"
