// The CStrategyDoumeiEnchouAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_doumei_enchou_algo.h"

void CStrategyDoumeiEnchouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
