// The CStrategyBusshiKounyuuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_busshi_kounyuu_algo.h"

void CStrategyBusshiKounyuuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
