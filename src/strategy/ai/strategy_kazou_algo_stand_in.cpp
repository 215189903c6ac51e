// The CStrategyKazouAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_kazou_algo.h"

void CStrategyKazouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
