// The technology columns' table and tab sets, generated at build time from tables/technology.txt: the
// 15 rows and the end row, what each row's stem, comparators and state are, the comparators of the
// shared orders and the three tab sets.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_order.h"
#include "params/param_technology.h"

#include "param_technology_table.inc"
