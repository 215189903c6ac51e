// The CStrategyHoryoShobatsuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_horyo_shobatsu_algo.h"

void CStrategyHoryoShobatsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
