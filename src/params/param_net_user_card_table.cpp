// The player's card columns' table, tab sets and replacement first tabs, generated at build time from
// tables/netusercard.txt: the 26 rows and the end row, what each row's stem, comparators and state are,
// the comparators of the shared orders, the two tab sets and the four replacement tabs.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_net_user_card.h"
#include "params/param_order.h"

#include "param_netusercard_table.inc"
