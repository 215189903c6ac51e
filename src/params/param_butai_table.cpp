// The battle-unit columns' table and tab sets, generated at build time from tables/butai.txt: the 48
// rows and the end row, what each row's stem, comparators and state are, the comparators of the shared
// orders and the three tab sets.
#include <array>

#include "params/param_butai.h"
#include "params/param_catalogue.h"
#include "params/param_order.h"

#include "param_butai_table.inc"
