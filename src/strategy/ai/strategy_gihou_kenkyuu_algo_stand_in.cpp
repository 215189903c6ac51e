// The CStrategyGihouKenkyuuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_gihou_kenkyuu_algo.h"

void CStrategyGihouKenkyuuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
