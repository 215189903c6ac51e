// The CStrategyDoumeiAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_doumei_algo.h"

void CStrategyDoumeiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
