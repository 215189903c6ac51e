// The district commands with larger work of their own, each declared in its own header: production
// (code 3), plot (4), secret-plan development (5), research (6), search (7) and recruitment (8).
#pragma once

#include "strategy/turn/cmd_action_kaihatsu.h"
#include "strategy/turn/cmd_action_keiryaku.h"
#include "strategy/turn/cmd_action_kenkyuu.h"
#include "strategy/turn/cmd_action_seizou.h"
#include "strategy/turn/cmd_action_tansaku.h"
#include "strategy/turn/cmd_action_touyou.h"
