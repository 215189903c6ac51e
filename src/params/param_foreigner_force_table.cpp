// The foreign-force columns' table and tab sets, generated at build time from tables/foreignerforce.txt.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_foreigner_force.h"
#include "params/param_order.h"

#include "param_foreignerforce_table.inc"
