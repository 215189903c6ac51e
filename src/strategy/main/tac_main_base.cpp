// The strategy main screen's base: the map operations the rules call.
#include "strategy/main/tac_main_base.h"
