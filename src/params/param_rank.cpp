// The rank columns' context force.
#include "params/param_rank.h"

CForce* SParamRank::pcForce = nullptr;
