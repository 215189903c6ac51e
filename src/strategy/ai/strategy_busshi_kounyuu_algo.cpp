// The goods-purchase decision: a computer-run district with gold to spare beyond what its pending
// requests will cost buys food, else soldiers, from the nearest and friendliest foreign force whose
// asking price it can meet, sending the best envoy for that force.
#include "strategy/ai/strategy_busshi_kounyuu_algo.h"

#include <algorithm>
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc_wish.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_busshi_kounyuu {

// Passed both to the price calculation and to the command record, so the gold checked and the
// goods requested refer to the same purpose.
constexpr EGaikouPurpose kPurposeSoldier = 10;
constexpr EGaikouPurpose kPurposeFood = 11;
// Tuning parameters.
constexpr int32_t kParamWakeTurn = 124;
// An index for nAdjustParam, not an amount of gold; the reserve itself is looked up at each use.
constexpr int32_t kParamFoodReserve = 846;
constexpr int32_t kParamSoldierReserve = 847;

}  // namespace ai_busshi_kounyuu

// Runs the gates in order of dependence: bCheckExecute fills both lists, the need checks confirm
// that at least one kind of goods is wanted and within reach, and only then does LoopForce reorder
// the lists and post a command.
void CStrategyBusshiKounyuuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr) {
        return;
    }
    CForce* force = pGetForce();
    EForeignerForce foreigners[kGaikouForeignerMax];
    // Slots the force search leaves unwritten hold kNoIndex instead of stack garbage.
    std::fill(std::begin(foreigners), std::end(foreigners), static_cast<EForeignerForce>(kNoIndex));
    int32_t foreignerCount = 0;
    EPerson envoys[kGaikouPersonMax];
    int32_t envoyCount = 0;
    if (!bCheckExecute(force, foreigners, foreignerCount, envoys, envoyCount)) {
        return;
    }
    if (!bCheckNeedFood(force) && !bCheckNeedSoldier(force)) {
        return;
    }
    LoopForce(force, foreigners, foreignerCount, envoys, envoyCount);
}

bool CStrategyBusshiKounyuuAlgo::bCheckExecute(CForce* force, EForeignerForce* foreigners, int32_t& foreignerCount,
                                               EPerson* envoys, int32_t& envoyCount) {
    using namespace ai_busshi_kounyuu;
    // Zeroed before the first gate, so an early false leaves the caller with two empty lists.
    foreignerCount = 0;
    envoyCount = 0;
    if (force == nullptr || m_pDistrict == nullptr || m_pManager == nullptr || m_pDistrict->IsPlayers()) {
        return false;
    }
    if (!bCheckWakeTurn(nAdjustParam(kParamWakeTurn)) || !bCheckDifficulty() || !bCheckNaturalRank()) {
        return false;
    }
    // The lower reserve is used because either purchase may still follow: with reserves of 500 and
    // 300 and 200 promised, 500 gold passes here, and the need checks then apply each reserve
    // separately. The 64-bit type keeps the sum below from overflowing 32 bits.
    const int64_t reserve = FuncMin(nAdjustParam(kParamFoodReserve), nAdjustParam(kParamSoldierReserve));
    if (m_pDistrict->nGetGold() < reserve + m_pManager->m_nYoukyuuGoldSum) {
        return false;
    }
    // The count is clamped to the array's room, so later loops over it stay within bounds.
    foreignerCount = FuncMinMax<int32_t>(0, force->nCalcForeignerGaikouTarget(foreigners), kGaikouForeignerMax);
    if (foreignerCount < 1) {
        return false;
    }
    GetGaikouPerson(envoys, envoyCount, force);
    return envoyCount > 0;
}

// Gold is compared before the wish is asked, and gold exactly equal to reserve plus promised sum
// is enough.
bool CStrategyBusshiKounyuuAlgo::bCheckNeedFood(CForce* force) const {
    using namespace ai_busshi_kounyuu;
    return force != nullptr && m_pManager != nullptr && m_pDistrict != nullptr &&
           m_pDistrict->nGetGold() >= static_cast<int64_t>(nAdjustParam(kParamFoodReserve)) + m_pManager->m_nYoukyuuGoldSum &&
           quorfunc::IsHyourouKibou(force) != 0;
}

bool CStrategyBusshiKounyuuAlgo::bCheckNeedSoldier(CForce* force) const {
    using namespace ai_busshi_kounyuu;
    return force != nullptr && m_pManager != nullptr && m_pDistrict != nullptr &&
           m_pDistrict->nGetGold() >= static_cast<int64_t>(nAdjustParam(kParamSoldierReserve)) + m_pManager->m_nYoukyuuGoldSum &&
           quorfunc::IsHeiryokuKibou(force, 1) != 0;
}

void CStrategyBusshiKounyuuAlgo::LoopForce(CForce* force, EForeignerForce* foreigners, int32_t foreignerCount,
                                           EPerson* envoys, int32_t envoyCount) {
    using namespace ai_busshi_kounyuu;
    if (force == nullptr || m_pDistrict == nullptr || m_pManager == nullptr) {
        return;
    }
    // The wish alone picks the goods, food before soldiers, and the reserve follows that pick.
    const bool food = quorfunc::IsHyourouKibou(force) != 0;
    const EGaikouPurpose purpose = food ? kPurposeFood : kPurposeSoldier;
    const int32_t reserve = nAdjustParam(food ? kParamFoodReserve : kParamSoldierReserve);
    int32_t term[kGaikouForeignerMax][kGaikouForceMax] = {};
    // Sorted before the loop because the first force that passes every test gets the purchase.
    SortFForceFGaikou(force, foreigners, foreignerCount, term);
    for (int32_t i = 0; i < foreignerCount; ++i) {
        const EForeignerForce number = foreigners[i];
        CForeignerForce* foreign = pcValid(cGetForeignerForceElement()->pcGetForeignerForce(number));
        if (foreign == nullptr) {
            continue;
        }
        // The envoy list is sorted again for each foreign force, so envoys[0] is the best choice
        // for this one and any order left by the previous pass is lost.
        SortPersonFGaikou(foreign, envoys, envoyCount, term);
        CPerson* envoy = envoyCount > 0 ? pcValid(cGetPersonElement()->pcGetPerson(envoys[0])) : nullptr;
        if (envoy == nullptr) {
            continue;
        }
        const int64_t cost = foreigner_util::nCalcRequestGold(purpose, number, envoy->eGetNumber(), nullptr);
        // The reserve and the promised gold must remain after paying: with a cost of 500, a
        // reserve of 300 and 200 promised, 1000 gold is enough and 999 is not.
        const bool affordable = m_pDistrict->nGetGold() >= cost + reserve + m_pManager->m_nYoukyuuGoldSum;
        CCity* city = pcBound(envoy->pGetLocationCity());
        if (city == nullptr) {
            return;
        }
        // A force further down the order may ask less, so the search goes on.
        if (!affordable) {
            continue;
        }
        SStrategyIminzokuCmdParam param;
        param.pPerson = envoy;
        param.pCity = city;
        param.pForeignerForce = foreign;
        param.nTurn = term[number][city->eGetNumber()];
        param.ePurpose = purpose;
        param.nTarget = kNoIndex;
        CStrategyIminzokuCmdCtrl::PostProcess(param);
        // Stops after one command, since the gold test above takes no account of a purchase just
        // posted.
        return;
    }
}
