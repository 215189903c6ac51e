// The war council's secret-plan rules: which plans the player's side holds and may use, whether he may
// choose at all, the plan the council opens with, the three plan lists (offline, campaign, online) and
// the display of the chosen plan with its cost.
#include <cstdio>
#include <new>

#include "battle/scene/campaign_config.h"
#include "battle/ui/council_scene_manager.h"
#include "core/file/err_log_file.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "modes/campaign/campaign_data.h"
#include "params/param_hisaku.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_select.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace council_hisaku_cpp {

// Plan numbers run from 0 to 59; anything outside is treated as no plan.
constexpr int32_t kPlanNum = 60;
constexpr EHisaku kNoPlan = static_cast<EHisaku>(-1);
// The campaign's own plan, its four configured plans and the tutorial types' plans.
constexpr EHisaku kCampaignPlan = static_cast<EHisaku>(17);
constexpr int32_t kCampaignPlanOrder[CCampaignConfig::kHisakuNum] = {3, 0, 1, 2};
// Indexed by the tutorial type, so type 1 opens with plan 12.
constexpr EHisaku kTutorialPlan[3] = {static_cast<EHisaku>(17), static_cast<EHisaku>(12), static_cast<EHisaku>(30)};
// A strategist's plans are read from this many slots, which also sets the size of the offline
// list.
constexpr int32_t kKnownPlans = 5;
constexpr int32_t kListCaption = 46;
constexpr int32_t kPlanDataKind = 58;
// Both list priorities are added to the dialog's own, which puts the list above the council.
constexpr uint32_t kListPriority = 0x1000;
constexpr uint32_t kOnlineListPriority = 0x100;
// The player may choose offline only when his army number is a multiple of this.
constexpr int32_t kStrategistArmyStep = 10;

// The unsigned cast settles both ends of the range in one comparison: -1 becomes 4294967295 and
// fails like 60 does.
bool bBelow60(int32_t plan) { return static_cast<uint32_t>(plan) < static_cast<uint32_t>(kPlanNum); }

// The plan record of a battle plan (kind 2); null for any other plan.
const CHisaku* pcBattlePlan(int32_t plan)
{
    // The range is checked before the lookup, so callers may pass -1 or a raw number without
    // testing it first.
    const CHisaku* record = bBelow60(plan) ? g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan))
                                           : nullptr;
    return record != nullptr && record->eGetType() == HISAKU_TYPE_BATTLE ? record : nullptr;
}

// The configured campaign plan k (in the order fourth, first, second, third) when it exists and is
// learned; -1 otherwise.
EHisaku eCampaignPlan(int32_t k)
{
    const CCampaignConfig* config = pcGetCampaignConfig();
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (config == nullptr || data == nullptr) {
        return kNoPlan;
    }
    // The caller keeps k below kHisakuNum, as it indexes the order table directly. With k = 0 this
    // reads the fourth configured plan.
    const int32_t plan = config->nGetHisaku(kCampaignPlanOrder[k]);
    // The order matters: the number is checked for range before it is used to look up the record
    // and the learned state.
    if (!bBelow60(plan) || g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)) == nullptr ||
        !data->IsGetHisaku(static_cast<EHisaku>(plan))) {
        return kNoPlan;
    }
    return static_cast<EHisaku>(plan);
}

// The online plan record's plan when the record is valid and names a battle plan; -1 otherwise.
EHisaku eOnlinePlan(const CNetUserHisaku* record)
{
    // The record's validity is checked before its plan is read, and the plan must then pass the
    // same battle-kind filter as the other lists.
    if (record == nullptr || !record->IsDataValid()) {
        return kNoPlan;
    }
    const EHisaku plan = record->eGetHisaku();
    return pcBattlePlan(plan) != nullptr ? plan : kNoPlan;
}

}  // namespace council_hisaku_cpp

using namespace council_hisaku_cpp;

// ======== who and what ========

int32_t CCouncilSceneManager::nPlayerSide() const
{
    // Any side other than 1, an unset one included, counts as side 0, so the result can index the
    // two-entry parameter arrays directly.
    const int32_t side = CBtlSceneManager::eGetPlayerSide();
    return side == 1 ? 1 : 0;
}

const CPerson* CCouncilSceneManager::pcCommander() const
{
    return m_pParam != nullptr ? realm_lookup::pcPerson(m_pParam->aeCommander[nPlayerSide()]) : nullptr;
}

// Follows the player's commander to his force and gives null when the parameters or the commander
// are missing, so callers need just one test.
const CForce* CCouncilSceneManager::pcCommanderForce() const
{
    const CPerson* commander = pcCommander();
    return commander != nullptr ? g_GameData.cGetForceElement()->pcGetForce(commander->eGetForce()) : nullptr;
}

// The side is checked as well as the parameters, since it comes from the caller and indexes a
// two-entry array.
const CPerson* CCouncilSceneManager::pcStrategist(int32_t side) const
{
    return m_pParam != nullptr && (side == 0 || side == 1) ? realm_lookup::pcPerson(m_pParam->aeStrategist[side])
                                                           : nullptr;
}

bool CCouncilSceneManager::isCampaignBattle() const
{
    return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isCampaign() != 0;
}

bool CCouncilSceneManager::isOnlineBattle() const
{
    return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isOnline(0);
}

bool CCouncilSceneManager::isPvP() const { return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isOnlinePvP(0); }

// A tutorial played against another player does not count here, so it follows the PvP rules. A
// true answer also means that the battle manager exists, which ePresetHisaku relies on.
bool CCouncilSceneManager::isTutorialOffline() const
{
    return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetTutorial() != 0 && !isPvP();
}

// ======== the rules ========

void CCouncilSceneManager::CalcHisaku()
{
    // The list is emptied first, so each early return below leaves it with no plan from an earlier
    // battle.
    for (EHisaku& plan : m_aeCandidate) {
        plan = kNoPlan;
    }
    if (isCampaignBattle()) {
        m_aeCandidate[0] = kCampaignPlan;
        return;
    }
    const CForce* force = pcCommanderForce();
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < CForce::kHisakuSlots; ++i) {
        const EHisaku plan = force->eGetHisaku(static_cast<uint32_t>(i));
        if (plan != kNoPlan && pcBattlePlan(plan) != nullptr) {
            // Plans are packed to the front: slots holding 12, -1 and 30 become 12, 30 and then
            // -1. The write is not bounded here, so m_aeCandidate needs at least kHisakuSlots
            // entries.
            m_aeCandidate[count++] = plan;
        }
    }
}

// Compares the cost of the plan for this officer with the points of the force. The cost depends on
// the officer, so the same plan can be usable with one strategist and not with another. A missing
// force, plan or officer means not usable.
bool CCouncilSceneManager::IsUsableHisaku(EForce force, EHisaku plan, const CPerson* officer) const
{
    const CForce* record = g_GameData.cGetForceElement()->pcGetForce(force);
    const CHisaku* hisaku = pcBattlePlan(plan);
    if (record == nullptr || record->pGetRecord() == nullptr || hisaku == nullptr || officer == nullptr) {
        return false;
    }
    // A cost equal to the points is allowed: 30 points pay for a plan costing 30.
    return officer->nCalcHisakuPoint(hisaku->eGetIndex()) <= record->nGetHisakuPoint();
}

// Tells whether the player may open a plan list. The cases run from special to general: an offline
// tutorial refuses, an online battle allows, a campaign depends on its learned plans, and an
// ordinary battle has the rules of force, army and strategist.
bool CCouncilSceneManager::bSelectableHisaku() const
{
    if (isTutorialOffline()) {
        return false;
    }
    if (isOnlineBattle()) {
        return true;
    }
    if (isCampaignBattle()) {
        int32_t learned = 0;
        for (int32_t k = 0; k < CCampaignConfig::kHisakuNum; ++k) {
            learned += eCampaignPlan(k) != kNoPlan ? 1 : 0;
        }
        // A single learned plan leaves nothing to choose between.
        return learned > 1;
    }
    const CForce* force = pcCommanderForce();
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    const int32_t army = battle != nullptr ? battle->nGetUserArmy(0) : -1;
    const CForce* user = quorfunc::pGetUserForce();
    const CPerson* strategist = pcStrategist(nPlayerSide());
    // A missing user force is accepted; the choice is refused only if there is one and it is not
    // the commander's. Army numbers 0, 10 and 20 pass the last test while 13 fails.
    if (force == nullptr || army < 0 || (user != nullptr && user != force) || strategist == nullptr ||
        army % kStrategistArmyStep != 0) {
        return false;
    }
    // One usable plan is enough, so the search stops at the first.
    for (int32_t i = 0; i < kKnownPlans; ++i) {
        if (IsUsableHisaku(force->eGetNumber(), strategist->eGetHisaku(static_cast<uint32_t>(i)), strategist)) {
            return true;
        }
    }
    return false;
}

// Picks the plan the council opens with. Each kind of battle has its own source, and start is the
// answer when that source yields nothing.
EHisaku CCouncilSceneManager::ePresetHisaku(EHisaku start) const
{
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    if (isTutorialOffline()) {
        // The manager needs no null test here, because isTutorialOffline is false without one.
        const int32_t type = battle->nGetTutorialType();
        return type >= 0 && type < 3 ? kTutorialPlan[type] : start;
    }
    // Tested ahead of the wider online case, which would take the lowest candidate and ignore the
    // online plan data.
    if (isPvP()) {
        return eGetDefaultHisaku_Online();
    }
    if (isOnlineBattle()) {
        EHisaku plan = start;
        for (const EHisaku candidate : m_aeCandidate) {
            // Finds the lowest valid number among start and the candidates: start 30 with
            // candidates 17 and 12 gives 12. If start is no plan, the first candidate replaces it,
            // and an empty candidate is in turn replaced by the next one.
            if (!bBelow60(plan) || (bBelow60(candidate) && candidate < plan)) {
                plan = candidate;
            }
        }
        return plan;
    }
    if (isCampaignBattle()) {
        return kCampaignPlan;
    }
    const CPerson* strategist = pcStrategist(nPlayerSide());
    const CForce* force = pcCommanderForce();
    // The null tests sit in the loop condition, so a missing strategist or force skips the loop
    // and ends at start. The slots are tried in order and the first affordable plan wins, not the
    // cheapest.
    for (int32_t i = 0; strategist != nullptr && force != nullptr && i < kKnownPlans; ++i) {
        const EHisaku plan = strategist->eGetHisaku(static_cast<uint32_t>(i));
        if (IsUsableHisaku(force->eGetNumber(), plan, strategist)) {
            return plan;
        }
    }
    return start;
}

// Prefers the last plan kept in the online data and otherwise takes the first record that
// qualifies. It gives -1 outside online battles or when no record qualifies; Open_Online stores
// the result as the chosen plan.
EHisaku CCouncilSceneManager::eGetDefaultHisaku_Online() const
{
    if (!isOnlineBattle()) {
        return kNoPlan;
    }
    const CNetUserHisakuElement* plans = g_GameData.cGetNetUserHisakuElement();
    // The last plan is accepted on its range alone; the validity and battle-kind checks apply to
    // the records searched below.
    if (bBelow60(plans->nGetLast())) {
        return static_cast<EHisaku>(plans->nGetLast());
    }
    for (int32_t i = 0; i < plans->nGetCount(); ++i) {
        const EHisaku plan = eOnlinePlan(plans->pcGetNetUserHisaku(static_cast<ENetUserHisaku>(i)));
        if (plan != kNoPlan) {
            return plan;
        }
    }
    return kNoPlan;
}

// Fills rows with the qualifying online plans in record order and returns how many were written,
// at most capacity. Records that do not qualify take no row, so a row index is not a record index.
int32_t CCouncilSceneManager::nMakeOnlineHisakuRows(CSelData* rows, int32_t capacity)
{
    const CNetUserHisakuElement* plans = g_GameData.cGetNetUserHisakuElement();
    int32_t count = 0;
    for (int32_t i = 0; i < plans->nGetCount() && count < capacity; ++i) {
        const EHisaku plan = eOnlinePlan(plans->pcGetNetUserHisaku(static_cast<ENetUserHisaku>(i)));
        if (plan != kNoPlan) {
            // The row points at the shared plan record and not at the online one, which is why the
            // pickers can read the plan number back from it. The pointer cannot be null, since
            // eOnlinePlan has passed the same check.
            rows[count++] = CSelData(const_cast<CHisaku*>(pcBattlePlan(plan)), 1, 0);
        }
    }
    return count;
}

// ======== the player's pick ========

void CCouncilSceneManager::SelectHisaku()
{
    if (isOnlineBattle()) {
        SelectHisakuOnline();
    } else if (isCampaignBattle()) {
        SelectHisakuCampaign();
    } else {
        SelectHisakuOffline();
    }
    UpdateHisaku();
}

// Shared by the offline and campaign lists. It opens the list over the council, puts back the
// caption and the focus, and takes the plan from the picked row.
void CCouncilSceneManager::OpenHisakuList(CSelData* rows, int32_t count, int32_t tabSet)
{
    // Remembered because the list takes the focus; it is given back whether or not a plan was
    // picked.
    CView* focus = g_WindowSystem.pGetFocusView();
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kListCaption));
    CListCtrl list;
    const int32_t picked = list.nOpen(static_cast<E_LISTTYPE>(0), static_cast<EDataKind>(kPlanDataKind), rows,
                                      static_cast<uint32_t>(count), 1, 1, LBMODE_NORMAL, this,
                                      SParamHisaku::pGetTabSet(tabSet), rGetParam().uiPriority + kListPriority,
                                      CANCEL_CLOSE, pAlloc(), nullptr, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kListCaption));
    g_WindowSystem.SetFocusView(focus, 0);
    // A cancelled list, or an index outside the rows, changes nothing.
    if (picked >= 0 && picked < count && rows[picked].pGetData() != nullptr) {
        m_eHisaku = static_cast<const CHisaku*>(rows[picked].pGetData())->eGetIndex();
    }
}

void CCouncilSceneManager::SelectHisakuOffline()
{
    const CPerson* strategist = pcStrategist(nPlayerSide());
    const CForce* force = pcCommanderForce();
    if (strategist == nullptr) {
        return;
    }
    // There is one row for each plan slot read, so the count cannot run past the array.
    CSelData rows[kKnownPlans];
    int32_t count = 0;
    for (int32_t i = 0; i < kKnownPlans; ++i) {
        const EHisaku plan = strategist->eGetHisaku(static_cast<uint32_t>(i));
        const CHisaku* record = pcBattlePlan(plan);
        // Unusable plans are left out of the list. Without a force no plan qualifies and the list
        // opens empty.
        if (record == nullptr || force == nullptr || !IsUsableHisaku(force->eGetNumber(), plan, strategist)) {
            continue;
        }
        // The last argument marks the plan chosen at present, so the list opens with it selected.
        rows[count++] = CSelData(const_cast<CHisaku*>(record), 1, plan == m_eHisaku ? 1 : 0);
        // The cost depends on the strategist and is not part of the plan record the row points at,
        // so it is handed to the list separately.
        SParamHisaku::SetInfoTmpData(plan, strategist->eGetNumber(), strategist->nCalcHisakuPoint(plan));
    }
    OpenHisakuList(rows, count, SParamHisaku::kTabSetCouncil);
}

void CCouncilSceneManager::SelectHisakuCampaign()
{
    if (CCampaignDataManager::pcGetCampaignData(0) == nullptr) {
        return;
    }
    CSelData rows[CCampaignConfig::kHisakuNum];
    int32_t count = 0;
    // The rows follow eCampaignPlan's order, fourth, first, second, third, with the plans not yet
    // learned skipped.
    for (int32_t k = 0; k < CCampaignConfig::kHisakuNum; ++k) {
        const EHisaku plan = eCampaignPlan(k);
        if (plan != kNoPlan) {
            rows[count++] = CSelData(const_cast<CHisaku*>(g_GameData.cGetHisakuElement()->pcGetHisaku(plan)), 1,
                                     plan == m_eHisaku ? 1 : 0);
        }
    }
    OpenHisakuList(rows, count, SParamHisaku::kTabSetCampaignCouncil);
}

void CCouncilSceneManager::SelectHisakuOnline()
{
    // The online data may hold up to 256 plans while the list shows 60 rows: the first 60 that
    // qualify, in record order, are listed.
    CSelData rows[kOnlineRowMax];
    const int32_t count = nMakeOnlineHisakuRows(rows, kOnlineRowMax);
    CView* focus = g_WindowSystem.pGetFocusView();
    // The focus is taken off the council before the online list opens and given back at the end,
    // on a cancel as well.
    g_WindowSystem.SetFocusView(nullptr, 0);
    // Sorting moves the rows, so from here on their order no longer matches the record order.
    sort_func::bParamSort(rows, static_cast<uint32_t>(count), &SParamHisaku::GetListParam, 0, 1);
    const int32_t picked = nSelectOnlineHisakuList(rows, static_cast<uint32_t>(count), 1, 1, LBMODE_NORMAL, this,
                                                   SParamHisaku::pGetTabSet(SParamHisaku::kTabSetOnline),
                                                   rGetParam().uiPriority + kOnlineListPriority, CANCEL_CLOSE,
                                                   pAlloc(), 0);
    // The result serves only to tell a pick from a cancel. The chosen plan is found through the
    // selected mark on the rows and not through an index; if several were marked, the last would
    // be kept.
    if (picked >= 0) {
        for (int32_t i = 0; i < count; ++i) {
            if (rows[i].isSelected() && rows[i].pGetData() != nullptr) {
                m_eHisaku = static_cast<const CHisaku*>(rows[i].pGetData())->eGetIndex();
            }
        }
    }
    g_WindowSystem.SetFocusView(focus, 0);
}

// ======== display ========

void CCouncilSceneManager::UpdateHisaku()
{
    CParamView2* name = m_apParam[kRowHisaku];
    if (name == nullptr) {
        return;
    }
    // This looks the plan up by range alone, without the battle-kind filter, so the name of any
    // plan that has a record is shown.
    const CHisaku* record = bBelow60(m_eHisaku) ? g_GameData.cGetHisakuElement()->pcGetHisaku(m_eHisaku) : nullptr;
    if (record != nullptr) {
        name->set_right(SParamHisaku::str_name(const_cast<CHisaku*>(record)));
    } else if (!isOnlineBattle()) {
        name->set_right("");
    }
    CParamView2* points = m_apParam[kRowHisakuPoint];
    // Points are neither shown nor spent by this display in online and campaign battles.
    if (isOnlineBattle() || isCampaignBattle() || points == nullptr) {
        return;
    }
    const CForce* force = pcCommanderForce();
    const CPerson* strategist = pcStrategist(nPlayerSide());
    if (bBelow60(m_eHisaku) && force != nullptr && strategist != nullptr) {
        char text[32];
        const int32_t have = force->nGetHisakuPoint();
        // Shows the points before and after paying: 120 points and a cost of 30 give 120 and 90
        // around a two-byte character. The percent sign must follow the last hex escape directly,
        // since a hex digit there would be read as part of it.
        std::snprintf(text, sizeof(text), "%d\x81\xa8%d", static_cast<int>(have),
                      static_cast<int>(have - strategist->nCalcHisakuPoint(m_eHisaku)));
        points->set_right(text);
    } else {
        points->set_right("");
    }
}

// ======== the other player's word ========

namespace council {

// Accepts -1 for no plan and the ranges 10 to 19 and 30 to 34; 20 and 35, for example, are
// refused.
bool bIsBattlePlanWord(int32_t word) { return word == -1 || (word >= 10 && word <= 19) || (word >= 30 && word <= 34); }

// Checks a plan word and stores it for the opposing side. It returns true only when something was
// stored; on false the parameters are unchanged.
bool bWriteEnemyPlan(CBtlSceneManager::SInitParam& param, int32_t playerSide, int32_t word)
{
    // No plan is an ordinary answer and is left out of the error log; what fails the next test is
    // logged.
    if (word == -1) {
        return false;
    }
    if (!bIsBattlePlanWord(word)) {
        char line[96];
        std::snprintf(line, sizeof(line), "council: the other player's plan word %d is not a battle plan\n",
                      static_cast<int>(word));
        g_ErrLogFile.Write(line);
        return false;
    }
    // The plan goes to the side the player is not on: for player side 0 the word 17 lands in entry
    // 1.
    param.aeHisaku[playerSide == 0 ? 1 : 0] = static_cast<EHisaku>(word);
    return true;
}

}  // namespace council
