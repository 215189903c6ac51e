// The CStrategyYusouAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_yusou_algo.h"

void CStrategyYusouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
