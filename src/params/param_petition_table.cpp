// The petition columns' table and tab set, generated at build time from tables/petition.txt.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_order.h"
#include "params/param_petition.h"

#include "param_petition_table.inc"
