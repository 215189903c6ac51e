// The CStrategyHaikaShobatsuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_haika_shobatsu_algo.h"

void CStrategyHaikaShobatsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
