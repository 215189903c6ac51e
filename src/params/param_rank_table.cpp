// The rank columns' table, tab sets and feature tabs, generated at build time from tables/rank.txt:
// the 15 rows and the end row, what each row's stem, comparators and state are, the comparators of the
// shared orders, the two tab sets and the two feature tabs.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_order.h"
#include "params/param_rank.h"

#include "param_rank_table.inc"
