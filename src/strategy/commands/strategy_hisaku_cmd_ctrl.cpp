// The secret-plan command of the strategy screen: whether the force can activate a plan, and the
// player's choice of the plan from a list and of its area or target on the middle map.
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

#include "core/system/cafe_system.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "params/param_hisaku.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/hisaku_cities.h"
#include "text/msg_args.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/nar_button.h"

namespace strategy_hisaku_cmd_ctrl_cpp {

// Decides whether a city's force can activate a secret plan and runs the player's choice of one.
// DoCommand asks the force for each plan's executor and cost, builds and sorts the rows, then
// alternates between the plan list and the middle map until the map is confirmed or the list is
// closed. Arrays indexed by plan number carry executor and cost from the first step to the commit,
// while the rows have their own order. Nothing is committed before the map's confirmation.
constexpr int32_t kPlanNum = 60;
constexpr int32_t kForceNum = 40;
constexpr int32_t kPersonNum = 1500;
constexpr int32_t kPlanFuuin = 8;
constexpr E_DLGCAPTION kCaption = static_cast<E_DLGCAPTION>(12);

// The force of city with the city's district; null when either does not exist.
CForce* pcCommandForce(ECity city) {
    const CCity* record = realm_lookup::pcBoundCity(city);
    if (record == nullptr || realm_lookup::pcValidDistrict(record->eGetDistrict()) == nullptr) {
        return nullptr;
    }
    return realm_lookup::pcValidForce(record->eGetForce());
}

// The map's city buttons: a city whose flag is set refuses plan 8.
void SealedCityButton(void* param, void* button, int32_t city) {
    const int32_t* sealed = static_cast<const int32_t*>(param);
    // The parameter is an untyped pointer to one flag per city, so it must point to kCityNum
    // entries; the city number is bounded before it is used as an index.
    if (sealed == nullptr || button == nullptr || city < 0 || city >= CCity::kCityNum || sealed[city] == 0) {
        return;
    }
    static_cast<CQuorNarButton*>(button)->SetDisableMsg(
        CreateMessage(CMsgArgs(CStrategyHisakuCmdCtrl::kMsgSealedCity)));
}

}  // namespace strategy_hisaku_cmd_ctrl_cpp

bool CStrategyHisakuCmdCtrl::IsDoCommand(ECity city) {
    const CCity* record = realm_lookup::pcBoundCity(city);
    const CForce* force = record != nullptr ? realm_lookup::pcValidForce(record->eGetForce()) : nullptr;
    if (force == nullptr) {
        return false;
    }
    EPerson executors[strategy_hisaku_cmd_ctrl_cpp::kPlanNum];
    int32_t costs[strategy_hisaku_cmd_ctrl_cpp::kPlanNum];
    // Only the number of plans matters here; the two arrays are scratch space. The third argument
    // is 0, which counts plans that can be paid for, while DoCommand passes 1 to get them whatever
    // they cost.
    if (force->nCalcExecHisaku(executors, costs, 0, 1, 1, 0, 0, nullptr, nullptr) <= 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoPlan)));
        return false;
    }
    // Tested after the count, so a force that is sealed and also has no payable plan is told
    // kMsgNoPlan.
    if (force->bFuuinKouka()) {
        SetDisableMsg(CreateMessage(CMsgArgs(kMsgSealed)));
        return false;
    }
    return true;
}

int32_t CStrategyHisakuCmdCtrl::DoCommand(ovra::IMemoryAllocator* work, ovra::IMemoryAllocator* dialog, ECity city,
                                          CView* parent) {
    using namespace strategy_hisaku_cmd_ctrl_cpp;
    if (work == nullptr) {
        ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
        work = system != nullptr ? system->pGetAllocator() : nullptr;
    }
    CForce* force = pcCommandForce(city);
    if (force == nullptr) {
        return 0;
    }
    // Clears the advice flags once per command, outside the loop, so going back from the map to
    // the list does not clear them again.
    ResetFinishedJogen();
    // Plan, target force and officer start at -1. The plan, officer and cost are filled in after
    // each choice from the list; the target is not set by this function.
    SStrategyHisakuCmdParam param{static_cast<EHisaku>(-1), force->eGetNumber(), static_cast<EForce>(-1),
                                  static_cast<EPerson>(-1), 0};

    // The plans its officers can run, whatever they cost, and who runs each.
    EPerson executors[kPlanNum];
    int32_t costs[kPlanNum];
    force->nCalcExecHisaku(executors, costs, 1, 1, 1, 0, 0, nullptr, nullptr);
    SParamHisaku::CreateInfoTmpData();
    CSelData rows[kPlanNum];
    uint32_t count = 0;
    for (int32_t h = 0; h < kPlanNum; ++h) {
        CHisaku* plan = cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        // An executor outside 0 to 1499 means that no officer can run the plan, and it gets no
        // row. Each plan adds at most one row, so count cannot pass kPlanNum.
        if (plan == nullptr || executors[h] < 0 || executors[h] >= kPersonNum) {
            continue;
        }
        // The second argument says whether the row can be chosen. With 300 points a plan costing
        // 300 can be, and one costing 301 is listed but cannot.
        rows[count++] = CSelData(plan, force->nGetHisakuPoint() >= costs[h]);
        SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(h), executors[h], costs[h]);
    }
    // From here a row's position is no longer related to its plan number.
    sort_func::bParamSort(rows, count, SParamHisaku::GetListParam, 0, 1);

    ovra::CMemoryAllocator* listWork =
        work != nullptr ? const_cast<ovra::CMemoryAllocator*>(work->AsCMemoryAllocator()) : nullptr;
    CListCtrl list;
    list.SetForce(force->eGetNumber());
    list.SetFlag(CListCtrl::FLAG_HISAKU_HATSUDOU, 1);
    for (bool again = false;; again = true) {
        // Off for the first opening and on for each return from the map, so the list comes back
        // with its positions kept.
        list.SetFlag(CListCtrl::FLAG_KEEP_POSITIONS, again ? 1 : 0);
        CListManager::AddCaption(kCaption);
        const int32_t chosen = list.nOpen(LISTTYPE_NORMAL, kListDataHisaku, rows, count, 0, 1, LBMODE_NORMAL, parent,
                                          SParamHisaku::pUseCommandTabs(), 0, CANCEL_CLOSE, dialog, listWork, -1, -1,
                                          nullptr, -1);
        CListManager::RemoveCaption(kCaption);
        // A negative result is a closed list; the upper bound protects the row access below.
        if (chosen < 0 || static_cast<uint32_t>(chosen) >= count) {
            return 0;
        }
        // chosen is a position among the sorted rows, so the plan number is taken from the row's
        // own record. Using chosen to index executors or costs would pick another plan's officer
        // and price.
        const auto* plan = static_cast<const CHisaku*>(rows[chosen].pGetData());
        param.eHisaku = plan->eGetIndex();
        param.ePerson = executors[param.eHisaku];
        param.nHisakuPoint = costs[param.eHisaku];

        // The target candidates; for plan 8 the cities of candidates already running plan 8 refuse.
        int32_t candidate[kForceNum] = {};
        force->nCalcTargetHisaku(candidate);
        int32_t sealed[CCity::kCityNum] = {};
        // The plan test is part of the loop condition, so for any plan but 8 the loop never starts
        // and all flags stay 0. For plan 8, a city owned by candidate force 5 is flagged only if
        // force 5's active plan is 8; a city without a valid force stays 0.
        for (int32_t c = 0; param.eHisaku == kPlanFuuin && c < CCity::kCityNum; ++c) {
            const CCity* target = realm_lookup::pcBoundCity(static_cast<ECity>(c));
            const CForce* owner = target != nullptr ? realm_lookup::pcValidForce(target->eGetForce()) : nullptr;
            sealed[c] = owner != nullptr && candidate[owner->eGetNumber()] != 0 &&
                                owner->eGetHisakuActiveRaw() == kPlanFuuin
                            ? 1
                            : 0;
        }
        CListCtrl mapList;
        mapList.SetMapButtonCreateFunc(SealedCityButton, sealed);
        // mapList and sealed live only for this pass of the loop, so the active list control is
        // set back to null as soon as the map returns. Left in place, it would point to a
        // destroyed object.
        CListManager::SetActiveListCtrl(&mapList);
        const int32_t confirmed = bSelectAndShowMiddleMap(param, city, parent, work, dialog);
        CListManager::SetActiveListCtrl(nullptr);
        // Only a positive answer commits. The null screen marks the command as the player's.
        if (confirmed > 0) {
            PostProcess(param, nullptr);
            return 1;
        }
        // The map was cancelled, so the selection marks are cleared before the same rows are shown
        // again.
        for (uint32_t r = 0; r < count; ++r) {
            rows[r].SetSelected(false);
        }
    }
}
