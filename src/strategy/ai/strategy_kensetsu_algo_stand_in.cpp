// The CStrategyKensetsuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_kensetsu_algo.h"

void CStrategyKensetsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
