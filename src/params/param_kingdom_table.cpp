// The kingdom columns' table and tab set, generated at build time from tables/kingdom.txt.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_kingdom.h"
#include "params/param_order.h"

#include "param_kingdom_table.inc"
