// The item columns' table and tab sets, generated at build time from tables/item.txt.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_item.h"
#include "params/param_order.h"

#include "param_item_table.inc"
