// The CStrategyIdouAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_idou_algo.h"

void CStrategyIdouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
