// The district columns' table and tab sets, generated at build time from tables/district.txt: the 50
// rows and the end row, what each row's stem, comparators and state are, the comparators of the
// shared orders, the two tab sets and the single tab record 3.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_district.h"
#include "params/param_order.h"

#include "param_district_table.inc"
