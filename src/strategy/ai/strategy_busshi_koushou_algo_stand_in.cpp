// The CStrategyBusshiKoushouAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_busshi_koushou_algo.h"

void CStrategyBusshiKoushouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
