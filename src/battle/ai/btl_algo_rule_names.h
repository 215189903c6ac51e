// The battle AI's shared helper names, brought to file scope for the rule sources that use them
// unqualified. Included only by the battle AI's own .cpp files, never by another header.
#pragma once

#include "battle/ai/btl_algo_units.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;
using Algo = CUnitFormation::SAlgoBlock;
using btl_algo::bHomeThreatened;
using btl_algo::pcHome;
using btl_algo::pMap;
using btl_algo::uiAlgoOf;
using btl_algo::kDamageDivisorParam;
using btl_algo::kReachFactor;
using btl_algo::kRetreatFactor;
using btl_algo::kStrongFortParam;
using btl_algo::kWaitAlgo;
using btl_algo::kWeakGateParam;
