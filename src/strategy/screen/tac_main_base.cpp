// The strategy main screen's base: the map operations the rules call.
#include "strategy/screen/tac_main_base.h"
