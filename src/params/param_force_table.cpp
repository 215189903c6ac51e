// The force columns' table and tab sets, generated at build time from tables/force.txt: the 146 rows
// and the end row, what each row's stem, comparators and state are, the comparators of the shared
// orders, the three tab sets and the single tab record 4.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_force.h"
#include "params/param_order.h"

#include "param_force_table.inc"
