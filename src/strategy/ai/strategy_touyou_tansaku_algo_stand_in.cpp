// The CStrategyTouyouTansakuAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_touyou_tansaku_algo.h"

void CStrategyTouyouTansakuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
