// The city-technology entity columns' table and tab sets, generated at build time from
// tables/citytechentity.txt: the 15 rows and the end row, what each row's stem, comparators and state
// are, the comparators of the shared orders, the report set and the city-list set.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_city_tech_entity.h"
#include "params/param_order.h"

#include "param_citytechentity_table.inc"
