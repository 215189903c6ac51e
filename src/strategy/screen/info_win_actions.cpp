// The information window's 25 actions: each gathers its rows from the realm, pushes its caption and
// opens them through its button's own list control (or the middle-map commands, the battlefield
// preview and its sub-window), then removes the caption.
#include <algorithm>

#include "core/memory/memory_allocator.h"

#include "battle/ui/btl_field_confirm.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/tactics.h"
#include "params/param_city.h"
#include "params/param_city_tech.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "params/param_rank.h"
#include "params/param_result.h"
#include "params/param_tactics.h"
#include "rules/city_util.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "strategy/commands/strategy_middle_map_ctrl.h"
#include "strategy/screen/info_win.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Used for the maps that are opened directly, without a list control: diplomacy, disasters and the
// secret plans' situation.
constexpr uint32_t kMapPriority = 0x80000;
constexpr uint32_t kForeignPanePriority = 0x10000000;
// Officer numbers 0 to 1299 are scanned; with kRowMax at 1500 all of them would fit in the rows.
constexpr int32_t kOfficerLimit = 1300;
// The captions of the buttons (-1: none).
constexpr int32_t kCaption[CInfoWin::kButtonNum] = {27, 28, 30, 31, 32, 33, 74, 145, 36, 29, 30, 31, 32,
                                                    33, 28, 26, 31, 149, 145, -1, 36, 34, 35, 149, 25};

// The rows sorted stably by a catalogue column, ascending or descending.
void SortRows(CSelData* rows, uint32_t count, PFN_GET_LIST_PARAM provider, int32_t column, bool descending)
{
    // A column that is unknown or has no comparison leaves the rows in the order they were
    // gathered, as does a list of fewer than two rows.
    const LIST_PARAM* param = provider(column);
    if (param == nullptr || param->pfnCompare == nullptr || count < 2) {
        return;
    }
    const PFN_LIST_COMPARE ascending = param->pfnCompare;
    const PFN_LIST_COMPARE reverse = param->pfnCompareDesc;
    // Stability matters for ties: rows equal in the column keep their gathering order, which for
    // most callers is the order of the data table.
    std::stable_sort(rows, rows + count, [&](const CSelData& a, const CSelData& b) {
        if (!descending) {
            // The comparison returns a negative, zero or positive number, while the sort wants a
            // yes or no for "a comes first".
            return ascending(&a, &b) < 0;
        }
        // Without a descending comparison the ascending one is used with its arguments swapped.
        // For a = 9 and b = 5, ascending(5, 9) is negative, so 9 comes first. Swapping, unlike
        // negating the result, keeps equal rows equal.
        return reverse != nullptr ? reverse(&a, &b) < 0 : ascending(&b, &a) < 0;
    });
}

// Table slots can be empty or hold a force that is not in play, so both tests are needed before a
// force is listed.
bool isValidForce(const CForce* force) { return force != nullptr && force->IsDataValid(); }

// The kind's standard tab set: the list control's default for the kind; the secret plans their
// force-information set, the tactics and the city technologies their feature sets.
LIST_TAB_PARAM* pStandardTabs(EDataKind kind)
{
    switch (static_cast<int32_t>(kind)) {
    case static_cast<int32_t>(kListDataHisaku): return SParamHisaku::pGetTabSet(SParamHisaku::kTabSetInfo);
    case static_cast<int32_t>(kListDataTactics): return SParamTactics::pGetTabSet(SParamTactics::kTabSetFeature);
    case static_cast<int32_t>(kListDataCityTech): return SParamCityTech::pGetTabSet(SParamCityTech::kTabSetCityTech);
    default: {
        // Starts as null, so null is what the caller gets if the list control has no tabs to give
        // for the kind.
        LIST_TAB_PARAM* tabs = nullptr;
        CListCtrl::SetTabParam(kind, &tabs, kind);
        return tabs;
    }
    }
}

// The tab sets of the lists that do not open on their kind's standard set.
constexpr int32_t kItemTabSetAll = 2;

// The all-ranks set, its first record replaced by the feature tab with the force column.
LIST_TAB_PARAM* pAllRanksTabs()
{
    // The set is changed in place through this pointer, not copied. Running it again writes the
    // same record, so repeated openings give the same result. If the set is null the loop is
    // skipped and null is returned, and OpenList then falls back to the kind's standard tabs.
    LIST_TAB_PARAM* set = SParamRank::pGetTabSet(SParamRank::kTabSetInfo);
    const SParamKindInfo& kind = SParamRank::kKindInfo;
    for (uint32_t i = 0; set != nullptr && i < kind.uiRelatedTabNum; ++i) {
        // Records are matched by tab number, not by position, so reordering the related tabs does
        // no harm.
        if (kind.pcRelatedTabs[i].nNumber == SParamRank::kTabFeatureForce && kind.pcRelatedTabs[i].pcTab != nullptr) {
            *set = *kind.pcRelatedTabs[i].pcTab;
        }
    }
    return set;
}

}  // namespace

// The secret plans' temporary rows as force sees them: each plan's executing officer and points, and
// each guard plan's guarding officer and guard points.
void FillInfoPlanRows(const CForce* force)
{
    // Done before the force is checked, so that a missing force leaves cleared rows and not those
    // of the force shown before.
    SParamHisaku::CreateInfoTmpData();
    if (!isValidForce(force)) {
        return;
    }
    EPerson who[SParamHisaku::kPlanNum];
    int32_t cost[SParamHisaku::kPlanNum];
    // The calculation may leave plans without an officer. Prefilling with -1 marks them, and the
    // loop after it skips them.
    for (int32_t h = 0; h < SParamHisaku::kPlanNum; ++h) {
        who[h] = static_cast<EPerson>(-1);
        cost[h] = 0;
    }
    force->nCalcExecHisaku(who, cost, 1, 1, 1, 1, 1, nullptr, nullptr);
    for (int32_t h = 0; h < SParamHisaku::kPlanNum; ++h) {
        if (who[h] != -1) {
            SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(h), who[h], cost[h]);
        }
    }
    // Second pass, for defence. The result goes to the row of the plan that guards against h, not
    // to h itself. If plan 3 were guarded by plan 40, row 40 would get the officer and points. It
    // follows the first pass, so where both apply the guard's entry is written last.
    for (int32_t h = 0; h < SParamHisaku::kPlanNum; ++h) {
        const CHisaku* plan = g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        const EPerson guard = plan != nullptr ? force->eCalcGuardHisaku(static_cast<EHisaku>(h)) : static_cast<EPerson>(-1);
        // guard can differ from -1 only when plan is not null, so plan needs no second test here.
        if (guard != -1) {
            SParamHisaku::SetInfoTmpData(plan->eGetGuardHisaku(), guard, plan->nCalcGuardHisakuPoint());
        }
    }
}

E_LISTTYPE CInfoWin::eMapOrList(int32_t button) const
{
    // Any last type other than the map counts as a normal list. Buttons 1, 2, 9, 10 and 23 ask
    // here and so reopen in the view last recorded; Initialize records the map for them.
    return rGetListCtrl(button).eGetLastListType() == LISTTYPE_MIDDLEMAP ? LISTTYPE_MIDDLEMAP : LISTTYPE_NORMAL;
}

int32_t CInfoWin::OpenList(int32_t button, E_LISTTYPE type, EDataKind kind, uint32_t count, ELBMode mode,
                           int32_t startRow, int32_t paneMode, CView* parent, uint32_t priority, LIST_TAB_PARAM* tabs)
{
    // Zero and null mean "use the default": priority 0 becomes the window's own plus 0x1000,
    // 0x59000 for the default window, and null tabs become the kind's standard set. The rows are
    // always the first count entries of m_aRows, so they must be gathered before this call.
    return rGetListCtrl(button).nOpen(type, kind, m_aRows, count, 0, 1, mode, parent,
                                      tabs != nullptr ? tabs : pStandardTabs(kind),
                                      priority != 0 ? priority : m_Param.uiPriority + 0x1000, CANCEL_CLOSE,
                                      m_Param.pAllocator, m_Param.pAllocator2, startRow, paneMode, nullptr, 0);
}

void CInfoWin::RunAction(int32_t button)
{
    CGameData& data = g_GameData;
    // Each action fills m_aRows from the start, overwriting the rows of the one before. Those rows
    // stay readable through rGetRow until the next action.
    uint32_t count = 0;
    const auto add = [&](void* record) {
        // Records past kRowMax are dropped without notice, which keeps writes inside m_aRows.
        if (count < static_cast<uint32_t>(kRowMax)) {
            m_aRows[count++] = CSelData(record, true);
        }
    };
    const auto forces = [&]() {
        for (int32_t f = 0; f < 40; ++f) {
            CForce* force = data.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
            if (isValidForce(force)) {
                add(force);
            }
        }
        // Column 46, descending. After this a row's position no longer equals the force's number.
        SortRows(m_aRows, count, SParamForce::GetListParam, 46, true);
    };
    // take is a plain function pointer, so a lambda passed here cannot capture anything.
    const auto officers = [&](bool (*take)(const CPerson&)) {
        for (int32_t p = 0; p < kOfficerLimit; ++p) {
            CPerson* person = data.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
            if (person != nullptr && person->IsDataValid() && take(*person)) {
                add(person);
            }
        }
        SortRows(m_aRows, count, SParamPerson::GetListParam, 1, false);
    };
    const auto items = [&](const CForce* owner) {
        // One slot per possible item, so n cannot pass the end. Numbers are collected first, not
        // rows, because bItemSort works on item numbers.
        EItem found[CItemElement::kCapacity];
        uint32_t n = 0;
        for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
            CItem* item = data.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
            // The same conditions as anyItem in isButtonUsable. A null owner lets items of any
            // force through.
            if (item != nullptr && item->IsDataValid() && item->eGetStatus() == 1 &&
                (owner == nullptr || item->IsInForceItem(owner->eGetNumber()))) {
                found[n++] = static_cast<EItem>(i);
            }
        }
        // Sorted by kind first, then by number within a kind.
        static constexpr E_ITEMSORT kKeys[] = {ITEMSORT_KIND, ITEMSORT_NUMBER};
        static constexpr int32_t kAscending[] = {1, 1};
        sort_func::bItemSort(found, n, kKeys, kAscending, 2, static_cast<EItem>(-1));
        for (uint32_t i = 0; i < n; ++i) {
            add(data.cGetItemElement()->pcGetItem(found[i]));
        }
    };
    const auto plans = [&](const CForce* force) {
        for (int32_t h = 0; h < 60; ++h) {
            CHisaku* plan = data.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
            if (plan != nullptr) {
                add(plan);
            }
        }
        // The temporary rows are shared static data, so they are filled anew for this force before
        // the sort and before the list shows them. A null force leaves them cleared.
        FillInfoPlanRows(force);
        SortRows(m_aRows, count, SParamHisaku::GetListParam, 0, false);
    };
    const int32_t caption = kCaption[button];
    // Button 19 has -1 and pushes no caption. For the others the caption is removed at the end of
    // the function, so a case must leave by break: a return would leave its caption behind.
    if (caption >= 0) {
        CListManager::AddCaption(static_cast<E_DLGCAPTION>(caption));
    }
    switch (button) {
    case 0: {
        const CForce* player = quorfunc::pGetUserForce();
        // All 40 numbers get a row, with the first flag 0 for a force not in play, so row i stays
        // force i. Going through add after a validity check, as the other lists do, would shift
        // the rows.
        for (int32_t f = 0; f < 40; ++f) {
            CForce* force = data.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
            // The test of player against null matters when there is no player force: an empty slot
            // would otherwise equal it, null to null, and be marked as the player's.
            m_aRows[count++] = CSelData(force, isValidForce(force) ? 1 : 0, force == player && player != nullptr ? 1 : 0);
        }
        nShowDiplomacyMiddleMapBase(m_aRows, count, 1, 1, LBMODE_JUMP, this, kMapPriority, CANCEL_CLOSE, m_Param.pAllocator,
                                    m_Param.pAllocator2);
        break;
    }
    case 1:
        forces();
        OpenList(button, eMapOrList(button), kListDataForce, count, LBMODE_JUMP);
        break;
    case 2:
        for (int32_t c = 0; c < 40; ++c) {
            CCity* city = data.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            if (city != nullptr && city->IsDataValid()) {
                add(city);
            }
        }
        OpenList(button, eMapOrList(button), kListDataCity, count, LBMODE_JUMP);
        break;
    case 3:
        officers([](const CPerson& p) { return p.IsZaiya() || p.IsGeneki() || p.eGetMibun() == kMibunHoryo; });
        OpenList(button, LISTTYPE_NORMAL, kListDataPerson, count, LBMODE_JUMP);
        break;
    case 4:
        items(nullptr);
        OpenList(button, LISTTYPE_NORMAL, kListDataItem, count, LBMODE_JUMP, -1, 0, nullptr, 0,
                 SParamItem::pGetTabSet(kItemTabSetAll));
        break;
    case 5:
        for (uint32_t r = 0; r < CRankElement::kCapacity; ++r) {
            CRank* rank = data.cGetRankElement()->pcGetRank(static_cast<ERank>(r));
            if (rank != nullptr && rank->IsDataValid()) {
                add(rank);
            }
        }
        OpenList(button, LISTTYPE_NORMAL, kListDataRank, count, LBMODE_VIEW, -1, 0, nullptr, 0, pAllRanksTabs());
        break;
    case 6:
    case 24: {
        // The map receives 40 rows without records, as many as there are cities.
        for (int32_t c = 0; c < 40; ++c) {
            m_aRows[count++] = CSelData(nullptr, true);
        }
        SStrategyMiddleMapParam param;
        param.nPriority = static_cast<int32_t>(kMapPriority);
        param.eMode = button == 6 ? MIDDLEMAP_DISASTER : MIDDLEMAP_HISAKU_SITUATION;
        param.pRows = m_aRows;
        param.nRowNum = static_cast<int32_t>(count);
        param.eSelMode = LBMODE_JUMP;
        // -1 when there is no home city. The disaster map starts on the home city, the situation
        // map on city 14 whatever the home is.
        const int32_t home = m_pcHomeCity != nullptr ? m_pcHomeCity->eGetNumber() : -1;
        param.eStartCity = static_cast<ECity>(button == 6 ? home : 14);
        CStrategyMiddleMapCtrl::DoCommand(m_Param.pAllocator, m_Param.pAllocator2, this, param);
        break;
    }
    case 7: {
        EForeignerForce foreign[6] = {};
        const int32_t n = foreigner_util::nCalcForeignerForceForDetailInfo(foreign);
        // Bounded by the array as well as by the count returned, so a larger count cannot read
        // past foreign.
        for (int32_t i = 0; i < n && i < 6; ++i) {
            add(data.cGetForeignerForceElement()->pcGetForeignerForce(foreign[i]));
        }
        // A static the foreigner columns depend on. It is set before the sort and the opening,
        // because button 18 points it at the player's force and that value would otherwise remain.
        SParamForeignerForce::pcForce = m_pcHomeForce;
        SortRows(m_aRows, count, SParamForeignerForce::GetListParam, 1, false);
        OpenList(button, LISTTYPE_MIDDLEMAP, kListDataForeignerForce, count, LBMODE_JUMP);
        break;
    }
    case 8:
        plans(quorfunc::pGetUserForce());
        OpenList(button, LISTTYPE_NORMAL, kListDataHisaku, count, LBMODE_VIEW);
        break;
    // Without a home force no rows are added and the list opens empty.
    case 9:
        if (m_pcHomeForce != nullptr) {
            int32_t n = 0;
            CDistrict* const* districts = m_pcHomeForce->pGetManagingDistrictsArray(&n);
            for (int32_t i = 0; districts != nullptr && i < n; ++i) {
                add(districts[i]);
            }
        }
        OpenList(button, eMapOrList(button), kListDataDistrict, count, LBMODE_JUMP);
        break;
    case 10:
        for (int32_t c = 0; c < 40; ++c) {
            CCity* city = data.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            if (city != nullptr && m_pcHomeForce != nullptr && city->eGetForce() == m_pcHomeForce->eGetNumber()) {
                add(city);
            }
        }
        // Button 2 keeps the cities in table order; here they are sorted by column 111, ascending.
        SortRows(m_aRows, count, SParamCity::GetListParam, 111, false);
        OpenList(button, eMapOrList(button), kListDataCity, count, LBMODE_JUMP);
        break;
    case 11: {
        const EForce home = m_pcHomeForce != nullptr ? m_pcHomeForce->eGetNumber() : static_cast<EForce>(-1);
        // The loop must not run when home is -1: cities without an owner also carry -1 and would
        // match as the home force's own.
        for (int32_t c = 0; c < 40 && home != -1; ++c) {
            CCity* city = data.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            // The null and owner tests sit in the condition, so a city that fails either
            // contributes no officers.
            for (int32_t i = 0; city != nullptr && city->eGetForce() == home && i < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++i) {
                add(city->pcGetStayer(CCity::STAYERS_GENEKI, i));
            }
        }
        SortRows(m_aRows, count, SParamPerson::GetListParam, 1, false);
        OpenList(button, LISTTYPE_NORMAL, kListDataPerson, count, LBMODE_JUMP);
        break;
    }
    case 12:
        // A null owner would list the items of all forces. isButtonUsable demands a home force for
        // this button, so DoAction does not come here without one.
        items(m_pcHomeForce);
        OpenList(button, LISTTYPE_NORMAL, kListDataItem, count, LBMODE_JUMP);
        break;
    case 13:
    case 16: {
        CSelData* rows = nullptr;
        // The force-to-rank builder makes the home force the rank columns' context force.
        const EDataKind to = button == 13 ? kListDataRank : kListDataPerson;
        // The record whose children are listed: the home force for its ranks, the target city for
        // its officers. If it is null, nothing is built and n is 0.
        void* parent = button == 13 ? static_cast<void*>(m_pcHomeForce) : static_cast<void*>(m_pcTargetCity);
        // The rows come from this window's allocator (the city's officers from its second one), not
        // from whatever an earlier run of the window's static control left behind.
        rGetListCtrl(button).SetRunAllocator(
            pWidgetAllocator(button == 16 && m_Param.pAllocator2 != nullptr ? m_Param.pAllocator2 : m_Param.pAllocator));
        const uint32_t n = parent != nullptr ? rGetListCtrl(button).unCreateLimitData(
                                                   rows, parent, button == 13 ? kListDataForce : kListDataCity, to)
                                             : 0;
        // OpenList reads m_aRows, so the records are copied over and the builder's array can be
        // freed before the list opens.
        for (uint32_t i = 0; i < n; ++i) {
            add(rows[i].pGetData());
        }
        if (rows != nullptr && rGetListCtrl(button).pGetRunAllocator() != nullptr) {
            // Must be the allocator set on the control above, since the array came from it.
            rGetListCtrl(button).pGetRunAllocator()->Free(rows);
        }
        OpenList(button, LISTTYPE_NORMAL, to, count, button == 13 ? LBMODE_VIEW : LBMODE_JUMP, -1, 0, nullptr, 0,
                 button == 16 ? SParamPerson::pUseRelatedTab(SParamPerson::kRelatedTabCityOfficers) : nullptr);
        break;
    }
    case 14: {
        forces();
        // The player's force has to be searched for, as forces() sorted the rows. If it is force 7
        // but sorted to row 2, the pane starts at 2; if it is not found, at row 0.
        int32_t start = 0;
        for (uint32_t i = 0; i < count; ++i) {
            start = m_aRows[i].pGetData() == quorfunc::pGetUserForce() ? static_cast<int32_t>(i) : start;
        }
        OpenList(button, LISTTYPE_DETAIL, kListDataForce, count, LBMODE_JUMP, start, 1);
        break;
    }
    case 15: {
        // -1 stands for no home district and is handed on as it is, both to the builder and to the
        // list control.
        const EDistrict district = m_pcHomeDistrict != nullptr ? m_pcHomeDistrict->eGetNumber() : static_cast<EDistrict>(-1);
        const int32_t n = SParamResult::nCreateResultCityTmpData(district);
        for (int32_t i = 0; i < n; ++i) {
            add(&SParamResult::ResultCityTmpData[i]);
        }
        // Given to the control before it opens the list.
        rGetListCtrl(button).SetDistrict(district);
        OpenList(button, LISTTYPE_NORMAL, kListDataResult, count, LBMODE_JUMP);
        break;
    }
    case 17:
        if (m_pcTargetCity != nullptr) {
            add(m_pcTargetCity);
            // One row, so the pane starts at 0. The last argument picks pane 2, where buttons 14
            // and 18 use 1.
            OpenList(button, LISTTYPE_DETAIL, kListDataCity, count, LBMODE_VIEW, 0, 2);
        }
        break;
    case 18: {
        CForeignerForce* foreign = m_pcTargetCity != nullptr ? m_pcTargetCity->pcGetStayForeignerForce() : nullptr;
        // Needed even for a usable button: isButtonUsable asks a different question, whether
        // foreign troops exist for the city, and does not look at this pointer.
        if (foreign != nullptr) {
            SParamForeignerForce::pcForce = quorfunc::pGetUserForce();
            add(foreign);
            OpenList(button, LISTTYPE_DETAIL, kListDataForeignerForce, count, LBMODE_JUMP, 0, 1, nullptr,
                     kForeignPanePriority);
        }
        break;
    }
    case 19:
        // -1 means the city has no second battlefield, so the preview opens directly. Otherwise
        // the sub-window lets the player choose between the two.
        if (m_pcTargetCity != nullptr && m_pcTargetCity->nGetStage2() == -1) {
            // The second argument is 0 for a city of the player's and 1 for another's.
            bDoBtlFieldConfirm(m_pcTargetCity->nGetStage(), m_pcTargetCity->IsPlayers() ? 0 : 1, m_Param.pAllocator,
                               city_util::bIsRecievedHeihoujinKanpa(m_pcTargetCity) ? 1 : 0);
        } else if (m_pcTargetCity != nullptr) {
            // A local object is enough, as DoModal returns before it goes out of scope.
            CInfoSubWin_BtlFieldConfirm sub;
            sub.Initialize(m_Param, m_pcTargetCity);
            sub.SetScreen(m_pScreen);
            sub.DoModal();
        }
        break;
    case 20: {
        const EForce owner = m_pcTargetCity != nullptr ? m_pcTargetCity->eGetForce() : static_cast<EForce>(-1);
        if (owner != -1) {
            // The plans are worked out for the target city's owner, which need not be the player;
            // button 8 shows the same list for the player's force.
            plans(data.cGetForceElement()->pcGetForce(owner));
            OpenList(button, LISTTYPE_NORMAL, kListDataHisaku, count, LBMODE_VIEW);
        }
        break;
    }
    case 21:
        for (uint32_t h = 0; h < CHeikaElement::kCapacity; ++h) {
            CHeika* arm = data.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(h));
            if (arm != nullptr && arm->IsDataValid()) {
                add(arm);
            }
        }
        SortRows(m_aRows, count, SParamHeika::GetListParam, 11, false);
        OpenList(button, LISTTYPE_NORMAL, kListDataHeika, count, LBMODE_VIEW, -1, 0, nullptr, 0,
                 SParamHeika::pGetTabSet(SParamHeika::kTabSetFeature));
        break;
    case 22:
        for (uint32_t t = 0; t < CTacticsElement::kCapacity; ++t) {
            CTactics* tactics = data.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t));
            // Tactics with a cost of zero or less are left out. The rest keep their table order.
            if (tactics != nullptr && tactics->IsDataValid() && tactics->nGetCost() > 0) {
                add(tactics);
            }
        }
        OpenList(button, LISTTYPE_NORMAL, kListDataTactics, count, LBMODE_VIEW);
        break;
    case 23:
        for (uint32_t t = 0; t < CCityTechElement::kCapacity; ++t) {
            CCityTech* tech = data.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(t));
            if (tech != nullptr && tech->IsDataValid()) {
                add(tech);
            }
        }
        OpenList(button, eMapOrList(button), kListDataCityTech, count, LBMODE_VIEW);
        break;
    default:
        break;
    }
    // Same condition as at the start, so each caption pushed is removed once.
    if (caption >= 0) {
        CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(caption));
    }
}
