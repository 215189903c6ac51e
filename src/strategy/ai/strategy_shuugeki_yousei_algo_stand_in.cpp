// The CStrategyShuugekiYouseiAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_shuugeki_yousei_algo.h"

void CStrategyShuugekiYouseiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
