// The result columns' table and tab set, generated at build time from tables/result.txt: the 18 rows
// and the end row, what each row's stem, comparators and state are, the comparators of the shared
// orders and the one tab set.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_order.h"
#include "params/param_result.h"

#include "param_result_table.inc"
