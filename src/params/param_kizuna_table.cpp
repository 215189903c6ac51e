// The bond columns' table and tab set, generated at build time from tables/kizuna.txt.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_kizuna.h"
#include "params/param_order.h"

#include "param_kizuna_table.inc"
