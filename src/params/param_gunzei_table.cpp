// The army columns' table and tab sets, generated at build time from tables/gunzei.txt.
#include <array>

#include "params/param_catalogue.h"
#include "params/param_gunzei.h"
#include "params/param_order.h"

#include "param_gunzei_table.inc"
