// The CStrategyTettaiYouseiAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_tettai_yousei_algo.h"

void CStrategyTettaiYouseiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
