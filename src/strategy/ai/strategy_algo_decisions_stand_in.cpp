// The decisions whose rules come later: each decides nothing yet.
#include "strategy/ai/strategy_horyo_shobatsu_algo.h"
#include "strategy/ai/strategy_haika_shobatsu_algo.h"
#include "strategy/ai/strategy_kanshaku_algo.h"
#include "strategy/ai/strategy_houbi_algo.h"
#include "strategy/ai/strategy_kazou_algo.h"
#include "strategy/ai/strategy_kankoku_algo.h"
#include "strategy/ai/strategy_shutsujin_algo.h"
#include "strategy/ai/strategy_hisaku_hatsudou_algo.h"
#include "strategy/ai/strategy_kensaku_algo.h"
#include "strategy/ai/strategy_gihou_kenkyuu_algo.h"
#include "strategy/ai/strategy_busshi_koushou_algo.h"
#include "strategy/ai/strategy_doumei_algo.h"
#include "strategy/ai/strategy_doumei_enchou_algo.h"
#include "strategy/ai/strategy_idou_algo.h"
#include "strategy/ai/strategy_yusou_algo.h"
#include "strategy/ai/strategy_touyou_tansaku_algo.h"
#include "strategy/ai/strategy_haizoku_algo.h"
#include "strategy/ai/strategy_kensetsu_algo.h"
#include "strategy/ai/strategy_tettai_yousei_algo.h"
#include "strategy/ai/strategy_shuugeki_yousei_algo.h"
#include "strategy/ai/strategy_busshi_kounyuu_algo.h"
#include "strategy/ai/strategy_toubatsu_algo.h"

// Gives a group of strategy decisions an Update that takes the screen and returns without reading
// it or changing any state, so running one of them has no effect. The bodies are independent of
// each other and may be called in any order. Each is an ordinary out-of-line definition, so a
// decision that gets its rules in another source file must lose its body here, or the program
// defines the same method twice and fails to link.
void CStrategyHoryoShobatsuAlgo::Update(CTacMainBase* screen) {
    // The cast marks the parameter as used, which keeps compilers from warning about it. The
    // pointer is not followed, so null does no harm in these bodies.
    static_cast<void>(screen);
}

void CStrategyHaikaShobatsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyKanshakuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyHoubiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyKazouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyKankokuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyShutsujinAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyHisakuHatsudouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyKensakuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyGihouKenkyuuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyBusshiKoushouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyDoumeiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyDoumeiEnchouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyIdouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyYusouAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyTouyouTansakuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

// The bodies follow the slot order of CStrategyAlgoDecisions, but not without gaps: the one before
// this is slot 15 and this one is slot 18.
void CStrategyKensetsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

// This is slot 20, and the bodies from here on run through to slot 23.
void CStrategyTettaiYouseiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyShuugekiYouseiAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyBusshiKounyuuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}

void CStrategyToubatsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
}
