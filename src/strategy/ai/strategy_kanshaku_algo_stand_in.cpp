// The CStrategyKanshakuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_kanshaku_algo.h"

void CStrategyKanshakuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
