// The CStrategyKensakuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_kensaku_algo.h"

void CStrategyKensakuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
