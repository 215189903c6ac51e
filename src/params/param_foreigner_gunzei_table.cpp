// The foreign-army columns' table and tab sets, generated at build time from tables/foreignergunzei.txt.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_foreigner_gunzei.h"
#include "params/param_order.h"

#include "param_foreignergunzei_table.inc"
