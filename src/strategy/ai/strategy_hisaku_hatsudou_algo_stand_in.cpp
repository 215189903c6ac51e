// The CStrategyHisakuHatsudouAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_hisaku_hatsudou_algo.h"

void CStrategyHisakuHatsudouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
