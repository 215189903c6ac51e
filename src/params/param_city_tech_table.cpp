// The city-technology columns' table and tab set, generated at build time from tables/citytech.txt:
// the 16 rows and the end row, what each row's stem, comparators and state are, the comparators of
// the shared orders and the one tab set.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_city_tech.h"
#include "params/param_order.h"

#include "param_citytech_table.inc"
