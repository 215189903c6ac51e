// The CStrategyToubatsuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_toubatsu_algo.h"

void CStrategyToubatsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
