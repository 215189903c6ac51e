// The match-history columns' table and tab set, generated at build time from tables/nethistory.txt: the 3 rows and
// the end row, what each row's stem, comparators and state are, the comparators of the shared orders
// and the one tab set.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_net_history.h"
#include "params/param_order.h"

#include "param_nethistory_table.inc"
