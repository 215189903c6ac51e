// The foreign-district columns' table and tab sets, generated at build time from tables/foreignerdistrict.txt.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_foreigner_district.h"
#include "params/param_order.h"

#include "param_foreignerdistrict_table.inc"
