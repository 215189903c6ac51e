// The CStrategyKankokuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_kankoku_algo.h"

void CStrategyKankokuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
