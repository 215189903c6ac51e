// The officer columns' table, generated at build time from tables/person.txt: the 240 rows and the
// end row, what each row's stem, comparators and state are, and the comparators of the shared orders.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_order.h"
#include "params/param_person.h"

#include "param_person_table.inc"
