// The CStrategyHoubiAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_houbi_algo.h"

void CStrategyHoubiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
