// The CStrategyShutsujinAlgo decision's rules come later: for now it decides nothing.
#include "strategy/ai/strategy_shutsujin_algo.h"

void CStrategyShutsujinAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
