// The strategy AI's 24 decisions, held together in slot order by the manager.
#pragma once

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
#include "strategy/ai/strategy_seizou_algo.h"
#include "strategy/ai/strategy_haizoku_algo.h"
#include "strategy/ai/strategy_kensetsu_algo.h"
#include "strategy/ai/strategy_zouchiku_algo.h"
#include "strategy/ai/strategy_tettai_yousei_algo.h"
#include "strategy/ai/strategy_shuugeki_yousei_algo.h"
#include "strategy/ai/strategy_busshi_kounyuu_algo.h"
#include "strategy/ai/strategy_toubatsu_algo.h"

// Holds one object for each strategy decision and turns a slot number into a pointer to the
// matching one, so a caller can treat them all through their common base class. The objects are
// members held by value: they are built and destroyed with this struct, and a pointer obtained
// from it is valid only as long as the struct lives. The caller does not own what it gets and must
// not delete it.
struct CStrategyAlgoDecisions {
    // The decision of slot algo; null outside 0..23.
    CStrategyBaseAlgo* pGetDecision(ECommandAlgo algo) {
        // The position in this table decides the slot, not the order of the members below: slot 13
        // is the second entry of the fourth row, m_Idou. Entries must stay in step with the values
        // of ECommandAlgo.
        CStrategyBaseAlgo* const decisions[COMMAND_ALGO_NUM] = {
            &m_HoryoShobatsu, &m_HaikaShobatsu,  &m_Kanshaku,       &m_Houbi,
            &m_Kazou,         &m_Kankoku,        &m_Shutsujin,      &m_HisakuHatsudou,
            &m_Kensaku,       &m_GihouKenkyuu,   &m_BusshiKoushou,  &m_Doumei,
            &m_DoumeiEnchou,  &m_Idou,           &m_Yusou,          &m_TouyouTansaku,
            &m_Seizou,        &m_Haizoku,        &m_Kensetsu,       &m_Zouchiku,
            &m_TettaiYousei,  &m_ShuugekiYousei, &m_BusshiKounyuu,  &m_Toubatsu,
        };
        // The unsigned cast covers both ends with one comparison: -1 becomes 4294967295 and gives
        // null, just as 24 does.
        return static_cast<uint32_t>(algo) < static_cast<uint32_t>(COMMAND_ALGO_NUM) ? decisions[algo] : nullptr;
    }

    // Members are constructed in the order they are declared here and destroyed in reverse.
    CStrategyHoryoShobatsuAlgo m_HoryoShobatsu;
    CStrategyHaikaShobatsuAlgo m_HaikaShobatsu;
    CStrategyKanshakuAlgo m_Kanshaku;
    CStrategyHoubiAlgo m_Houbi;
    CStrategyKazouAlgo m_Kazou;
    CStrategyKankokuAlgo m_Kankoku;
    CStrategyShutsujinAlgo m_Shutsujin;
    CStrategyHisakuHatsudouAlgo m_HisakuHatsudou;
    CStrategyKensakuAlgo m_Kensaku;
    CStrategyGihouKenkyuuAlgo m_GihouKenkyuu;
    CStrategyBusshiKoushouAlgo m_BusshiKoushou;
    CStrategyDoumeiAlgo m_Doumei;
    CStrategyDoumeiEnchouAlgo m_DoumeiEnchou;
    CStrategyIdouAlgo m_Idou;
    CStrategyYusouAlgo m_Yusou;
    CStrategyTouyouTansakuAlgo m_TouyouTansaku;
    CStrategySeizouAlgo m_Seizou;
    CStrategyHaizokuAlgo m_Haizoku;
    CStrategyKensetsuAlgo m_Kensetsu;
    CStrategyZouchikuAlgo m_Zouchiku;
    CStrategyTettaiYouseiAlgo m_TettaiYousei;
    CStrategyShuugekiYouseiAlgo m_ShuugekiYousei;
    CStrategyBusshiKounyuuAlgo m_BusshiKounyuu;
    CStrategyToubatsuAlgo m_Toubatsu;
};
