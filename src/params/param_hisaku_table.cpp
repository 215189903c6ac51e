// The secret-plan columns' table, tab sets and spare tab, generated at build time from
// tables/hisaku.txt: the 21 rows and the end row, what each row's stem, comparators and state are,
// the comparators of the shared orders, the ten tab sets and the spare tab.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_hisaku.h"
#include "params/param_order.h"

#include "param_hisaku_table.inc"
