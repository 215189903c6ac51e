// The list run: the state machine over the views (list, middle map, sovereigns' map, detail pane, edit
// pane) and the navigation levels that nOpen drives by the list command each view leaves, the kinds'
// lists, maps and panes it opens, their captions and tab sets, and the copy-back of the choice.
#include <new>

#include "core/memory/memory_allocator.h"
#include "core/memory/memory_allocator_if.h"
#include "edit/mode/edit_panes.h"
#include "edit/mode/tactics_edit_ctrl.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/net_user_card.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_ikusei_lists.h"
#include "params/param_city.h"
#include "params/param_city_tech_entity.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "params/param_rank.h"
#include "params/param_result.h"
#include "shell/game_system.h"
#include "startup/sovereign_map_select.h"
#include "strategy/commands/middle_map_select.h"
#include "ui/dialogs/modal_state.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/view.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/list_select.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace list_ctrl_open_cpp {

// The caption a city's technology shortcut pushes when it asks for a sub-list.
constexpr E_DLGCAPTION kCaptionCityTechShortcut = static_cast<E_DLGCAPTION>(149);
// The officer tab sets: the list control's default and the one for a foreign force's officers.
constexpr int32_t kPersonTabSet = 1;
constexpr int32_t kForeignPersonTabSet = 16;
// The standard tab set of the other kinds: the first set, except the city and district lists (their
// second set, after the command screens' one), the city-technology entities (their second, after the
// report's) and the force and item lists (their third).
constexpr int32_t kStandardTabSet = 1;
constexpr int32_t kCityTabSet = SParamCity::kTabSetCityList;
constexpr int32_t kDistrictTabSet = SParamDistrict::kTabSetDistrictList;
constexpr int32_t kCityTechEntityTabSet = SParamCityTechEntity::kTabSetCityList;
constexpr int32_t kForceTabSet = 3;
constexpr int32_t kItemTabSet = 3;
// The list mode and bounds of a one-shot single choice.
constexpr ELBMode kSingleOnceMode = LBMODE_VIEW;

// A run's rows of one level: the array (null none) and its count.
struct SLevelRows {
    // Owned by the level. The rows are built in place in one block from the run's list allocator,
    // so they are released through FreeRows and not with delete.
    CSelData* pRows = nullptr;
    // Zero whenever a row allocation failed, so that a view is not given a count without rows.
    uint32_t uiCount = 0;
};

// Destroys the rows one by one before giving the block back, since they were made with placement
// new and the allocator knows nothing of their destructors.
void FreeRows(SLevelRows& level, ovra::IMemoryAllocator* allocator)
{
    if (level.pRows != nullptr && allocator != nullptr) {
        for (uint32_t i = 0; i < level.uiCount; ++i) {
            level.pRows[i].~CSelData();
        }
        allocator->Free(level.pRows);
    }
    // Emptying the level makes a second call harmless. The end of the run passes over all levels,
    // including those already freed on the way back from a sub-list.
    level = SLevelRows{};
}

// A copy of the caller's rows from the allocator; null when none can be had.
CSelData* pCopyRows(const CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator)
{
    // The run works on this copy so that flags set or cleared by the views stay away from the
    // caller's rows until a choice is decided. Null covers missing rows, a zero count and a failed
    // allocation alike; nOpen then sets the level's count to 0.
    if (rows == nullptr || count == 0 || allocator == nullptr) {
        return nullptr;
    }
    void* block = allocator->Alloc(count * static_cast<uint32_t>(sizeof(CSelData)),
                                   ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return nullptr;
    }
    CSelData* copy = static_cast<CSelData*>(block);
    for (uint32_t i = 0; i < count; ++i) {
        new (&copy[i]) CSelData(rows[i]);
    }
    return copy;
}

// Views answer -1 for no row, so the sign is tested before the cast. With a count of 2, rows 0 and
// 1 pass while 2 and -1 fail; with a count of 0 nothing passes.
bool bIsRow(int32_t row, uint32_t count) { return row >= 0 && static_cast<uint32_t>(row) < count; }

// The exit choice of a closed pane: the whole run closes (1) or the pane does (8).
E_LISTCMD eClosed(int32_t closeAll) { return closeAll != 0 ? LISTCMD_CANCEL : LISTCMD_CLOSE_DETAIL; }

// Rows hold their record as an untyped pointer, so the data kind alone tells its class. TRecord
// must match that kind, as the cast checks nothing. The return type follows the record's own
// eGetNumber, giving ECity for a city and EForce for a force without a further cast.
template <class TRecord>
auto eIndexOf(void* record) -> decltype(static_cast<TRecord*>(record)->eGetNumber())
{
    return static_cast<TRecord*>(record)->eGetNumber();
}

// The loaded UI-part groups traced (a diagnostic).
void TraceLoadedTextures()
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->TraceAllLoadG1T();
    }
}

}  // namespace list_ctrl_open_cpp

// ======== captions and tabs ========

E_DLGCAPTION CListCtrl::eKindCaption(EDataKind kind)
{
    // A kind not listed gives DLGCAPTION_NONE, which AddRemoveCaption ignores, so nOpen can call
    // it for whatever kind a level holds. Kind 193 has the same caption, 149, as the city pane's
    // shortcut.
    switch (static_cast<int32_t>(kind)) {
    case 28: return static_cast<E_DLGCAPTION>(30);
    case 35: return static_cast<E_DLGCAPTION>(29);
    case 43: return static_cast<E_DLGCAPTION>(28);
    case 52: return static_cast<E_DLGCAPTION>(34);
    case 58: return static_cast<E_DLGCAPTION>(36);
    case 61: return static_cast<E_DLGCAPTION>(32);
    case 78: return static_cast<E_DLGCAPTION>(31);
    case 81: return static_cast<E_DLGCAPTION>(33);
    case 92: return static_cast<E_DLGCAPTION>(35);
    case 193: return static_cast<E_DLGCAPTION>(149);
    default: return DLGCAPTION_NONE;
    }
}

// Adding and removing have to be paired by the caller. nOpen does so around each view with the
// same kind, and separately for the shortcut caption, which stays up while a sub-list is open.
void CListCtrl::AddRemoveCaption(E_DLGCAPTION caption, int32_t add)
{
    if (caption == DLGCAPTION_NONE) {
        return;
    }
    if (add != 0) {
        CListManager::AddCaption(caption);
    } else {
        CListManager::RemoveCaption(caption);
    }
}

void CListCtrl::AddRemoveCaption(EDataKind kind, int32_t add) { AddRemoveCaption(eKindCaption(kind), add); }

// The tab pointer is both input and output: it is replaced only when the kind has a set and that
// set is found, and otherwise keeps what the caller put there. Going back in nOpen relies on this
// by loading the caller's tabs first. The kind the rows came from matters for officers alone.
void CListCtrl::SetTabParam(EDataKind kind, LIST_TAB_PARAM** tabs, EDataKind from)
{
    using namespace list_ctrl_open_cpp;
    if (tabs == nullptr) {
        return;
    }
    LIST_TAB_PARAM* set = nullptr;
    switch (static_cast<int32_t>(kind)) {
    case 28: set = SParamCity::pGetTabSet(kCityTabSet); break;
    case 35: set = SParamDistrict::pGetTabSet(kDistrictTabSet); break;
    case 43: set = SParamForce::pGetTabSet(kForceTabSet); break;
    case 61: set = SParamItem::pGetTabSet(kItemTabSet); break;
    case 78:
        set = SParamPerson::pGetTabSet(from == kListDataForeignerForce ? kForeignPersonTabSet : kPersonTabSet);
        break;
    case 81: set = SParamRank::pGetTabSet(kStandardTabSet); break;
    case 82: set = SParamResult::pGetTabSet(kStandardTabSet); break;
    case 186: set = SParamForeignerForce::pGetTabSet(kStandardTabSet); break;
    case 193: set = SParamCityTechEntity::pGetTabSet(kCityTechEntityTabSet); break;
    default: return;
    }
    if (set != nullptr) {
        *tabs = set;
    }
}

// ======== the views ========

int32_t CListCtrl::nOpenList(EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice, int32_t maxChoice,
                             ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                             ovra::IMemoryAllocator* allocator, int32_t /*unused*/, int32_t exchange)
{
    // The exchange value travels through the list manager instead of the list calls. It must be
    // set before the list opens, and nOpen reads it back afterwards and keeps it per level, so a
    // level shown again starts from its last value.
    CListManager::SetListExchange(exchange);
    const int32_t a = minChoice;
    const int32_t b = maxChoice;
    // A kind without a list answers -1 and leaves no list command, which nOpen takes as the end of
    // the run. The control's flags choose between several lists of one kind.
    switch (static_cast<int32_t>(kind)) {
    case 24: return nSelectButaiList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 28: return nSelectCityList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 35: return nSelectDistrictList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 43: return nSelectForceList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 52: return nSelectHeikaList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 54: return nSelectHouseList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 58:
        // The flags are tried in this order and the first one set wins: with both
        // FLAG_HISAKU_HATSUDOU and FLAG_JISSEKI set, the first list opens. The plain list is the
        // fallback.
        if (IsFlag(FLAG_HISAKU_HATSUDOU) != 0) {
            return nSelectHisakuHatsudouList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
        }
        if (IsFlag(FLAG_JISSEKI) != 0) {
            return nSelectHisakuJissekiList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
        }
        if (IsFlag(FLAG_PERSON_EDIT_HISAKU) != 0) {
            return nSelectPersonEditHisakuList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
        }
        return nSelectHisakuList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 61: return nSelectItemList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 66: return nSelectKingdomList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 74: return nSelectNetHistoryList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 76: return nSelectNetUserCardList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 78:
        if (IsFlag(FLAG_JISSEKI) != 0) {
            return nSelectPersonJissekiList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
        }
        if (IsFlag(FLAG_CAMPAIGN_PERSON) != 0) {
            return nSelectPersonCampaignList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
        }
        return nSelectPersonList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator, nullptr);
    case 81:
        // The rank list is not opened in jump mode: LBMODE_JUMP becomes LBMODE_VIEW here, and
        // other modes pass unchanged.
        return nSelectRankList(rows, count, a, b, mode == LBMODE_JUMP ? LBMODE_VIEW : mode, parent, tabs, priority,
                               cancel, allocator);
    case 82: return nSelectResultList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 91: return nSelectSkillList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 92: return nSelectTacticsList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 98: return nSelectTechnologyList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 107: return nSelectPetitionList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 120:
        if (IsFlag(FLAG_CITY_EDIT_CITY_TECH) != 0) {
            return nSelectCityEditCityTechList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
        }
        return nSelectCityTechList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 186: return nSelectForeignerForceList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 193: return nSelectCityTechEntityList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 257: return nSelectCampaignIkuseiSkill(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 258: return nSelectCampaignIkuseiHisaku(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 259: return nSelectCampaignIkuseiTactics(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    case 260:
        if (IsFlag(FLAG_CAMPAIGN_IKUSEI) != 0) {
            return nSelectCampaignIkuseiKizuna(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
        }
        return nSelectKizunaList(rows, count, a, b, mode, parent, tabs, priority, cancel, allocator);
    default: return -1;
    }
}

int32_t CListCtrl::nOpenMiddleMap(EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice,
                                  int32_t maxChoice, ELBMode mode, CView* parent, uint32_t priority, ECancel cancel,
                                  ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* paneAllocator)
{
    const int32_t a = minChoice;
    const int32_t b = maxChoice;
    // Only these kinds have a middle map. Another kind answers -1 without a command, so asking for
    // a map of, say, officers ends the run.
    switch (static_cast<int32_t>(kind)) {
    case 28:
        return nSelectCityMiddleMapBase(rows, count, a, b, mode, parent, priority, cancel, allocator, paneAllocator);
    case 35:
        return nSelectDistrictMiddleMapBase(rows, count, a, b, mode, parent, priority, cancel, allocator,
                                            paneAllocator);
    case 43:
        return nSelectForceMiddleMapBase(rows, count, a, b, mode, parent, priority, cancel, allocator, paneAllocator);
    case 120:
        // This map is given the row count but not the rows themselves.
        return nSelectCityTechMiddleMapBase(count, a, b, mode, parent, priority, cancel, allocator, paneAllocator);
    case 186:
        return nSelectForeignerForceMiddleMapBase(rows, count, a, b, mode, parent, priority, cancel, allocator,
                                                  paneAllocator);
    default:
        return -1;
    }
}

int32_t CListCtrl::nOpenDetail(int32_t row, EDataKind kind, CSelData* rows, uint32_t count, CView* parent,
                               ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* paneAllocator,
                               int32_t paneMode)
{
    using namespace list_ctrl_open_cpp;
    // Without a valid row no command is set, so nOpen ends the run with -1 and does not go back to
    // the list.
    if (!bIsRow(row, rows != nullptr ? count : 0)) {
        return -1;
    }
    void* record = rows[row].pGetData();
    // These start values describe a pane that closed at once. A row with a null record therefore
    // opens nothing but still leaves a closing command, and the run goes on from there instead of
    // stopping for want of one.
    int32_t exit = kDetailPaneClosed;
    int32_t closeAll = 0;
    int32_t shown = -1;
    const int32_t word = m_nPaneModeWord;
    const bool pane = record != nullptr;
    // A sub-list of the next kind, asked for by the pane.
    auto subList = [](EDataKind next) {
        // Given no kind, only the command is set and the next kind stays as it was.
        if (next != kListDataNone) {
            CListManager::bSetListCtrlNextKind(next);
        }
        CListManager::bSetListCtrlCmd(LISTCMD_SUB_LIST);
    };
    switch (static_cast<int32_t>(kind)) {
    case 28: {
        if (pane) {
            const ECity city = eIndexOf<CCity>(record);
            // Pane mode 1 is what nOpen gives the level it pushes for the city-technology command;
            // mode 2 opens the second shortcut, and other modes open the ordinary pane.
            shown = paneMode == 1   ? CDetailsInfoCityCtrl::DoCommandCityTechShortcut(allocator, rows, count, parent,
                                                                                        city, exit, closeAll, word)
                    : paneMode == 2 ? CDetailsInfoCityCtrl::DoCommandCityTechShortcut2(allocator, rows, count, parent,
                                                                                         city, exit, closeAll, word)
                                    : CDetailsInfoCityCtrl::DoCommand(allocator, rows, count, parent, city, exit,
                                                                      closeAll, word);
        }
        if (exit == kDetailPaneClosed) {
            // In mode 1 the pane stands on a level of its own, so closing it must pop that level:
            // the command is to go back to the list, whatever closeAll says. In the other modes
            // the pane lies over its level's list or map and the ordinary closing choice applies.
            CListManager::bSetListCtrlCmd(paneMode == 1 ? LISTCMD_BACK_TO_LIST : eClosed(closeAll));
            break;
        }
        // The caption stays up while the sub-list is open. The counter only passes the news to
        // nOpen, which marks the level and removes the caption on the return to it or at the end
        // of the run.
        if (paneMode == 1) {
            AddRemoveCaption(kCaptionCityTechShortcut, 1);
            m_nShortcutCaptions += 1;
        }
        // Exit 1 leads to the city's technology entities and makes that next list a one-shot
        // choice of at most one row; the flag is used up when the list opens. Exit 2 leads to the
        // officers.
        if (exit == 1) {
            SetFlag(FLAG_SINGLE_SELECT_ONCE, 1);
            subList(kListDataCityTechEntity);
        } else {
            subList(exit == 2 ? kListDataPerson : kListDataNone);
        }
        break;
    }
    case 35:
        if (pane) {
            shown = CDetailsInfoDistrictCtrl::DoCommand(allocator, rows, count, parent, eIndexOf<CDistrict>(record),
                                                        exit, closeAll, word);
        }
        if (exit == kDetailPaneClosed) {
            CListManager::bSetListCtrlCmd(eClosed(closeAll));
        } else {
            subList(exit == 1 ? kListDataCity : exit == 2 ? kListDataPerson : kListDataNone);
        }
        break;
    case 43: {
        if (pane) {
            const EForce force = eIndexOf<CForce>(record);
            shown = paneMode == 1 ? CDetailsInfoForceCtrl::DoCommandTechShortcut(allocator, rows, count, parent, force,
                                                                                 exit, closeAll, word)
                                  : CDetailsInfoForceCtrl::DoCommand(allocator, rows, count, parent, force, exit,
                                                                     closeAll, word);
        }
        // Indexed by the pane's exit choice, so the order is fixed by the pane: 0 gives districts
        // and 3 gives ranks. The closed value is tested before the table is used, and a choice
        // outside 0 to 4 sets no kind.
        static constexpr EDataKind kNext[5] = {kListDataDistrict, kListDataCity, kListDataPerson, kListDataRank,
                                               kListDataItem};
        if (exit == kDetailPaneClosed) {
            // In pane mode 1 closing the pane cancels the whole run, as if closeAll had been set;
            // otherwise the run returns to the list or map beneath.
            CListManager::bSetListCtrlCmd(closeAll != 0 || paneMode == 1 ? LISTCMD_CANCEL : LISTCMD_CLOSE_DETAIL);
        } else {
            subList(exit >= 0 && exit < 5 ? kNext[exit] : kListDataNone);
        }
        break;
    }
    case 61:
        if (pane) {
            shown = CDetailsInfoItemCtrl::DoCommand(allocator, rows, count, parent, eIndexOf<CItem>(record), closeAll,
                                                    word);
        }
        // This pane has no related lists to ask for, so the command depends on closeAll alone.
        CListManager::bSetListCtrlCmd(eClosed(closeAll));
        break;
    case 76:
        if (pane) {
            // Cards are named to their pane by slot and not through eIndexOf. The pane reports
            // neither an exit choice nor closeAll here, so it can only lead back to the list.
            shown = CDetailsInfoNetUserCardCtrl::DoCommand(
                allocator, paneAllocator, rows, count, parent,
                static_cast<ENetUserCard>(static_cast<CNetUserCard*>(record)->nGetSlot()), 1, 0, 125);
        }
        CListManager::bSetListCtrlCmd(LISTCMD_CLOSE_DETAIL);
        break;
    case 78:
        if (pane) {
            const EPerson person = eIndexOf<CPerson>(record);
            // With this flag the dictionary replaces the officer pane. Its last argument is 1 only
            // when a game exists and its scenario is 0. Since shown stays -1, the row returned is
            // the one the dictionary was opened on.
            if (IsFlag(FLAG_JISSEKI) != 0) {
                const CGame* game = pGetGame();
                // The dictionary answers the row last chosen, not an exit choice: it is closed.
                OpenPersonDictionary(allocator, rows, count, person, closeAll, parent,
                                     game != nullptr && game->byGetScenario() == 0 ? 1 : 0);
                exit = kDetailPaneClosed;
            } else {
                shown = CDetailsInfoPersonCtrl::DoCommand(allocator, rows, count, parent, person, exit, closeAll, word);
            }
        }
        if (exit == kDetailPaneClosed) {
            CListManager::bSetListCtrlCmd(eClosed(closeAll));
        } else {
            subList(exit == 4 ? kListDataItem : kListDataNone);
        }
        break;
    case 82:
        if (pane) {
            // The result pane answers its city, not a row: the list stays on the row it opened.
            static_cast<void>(CDetailsInfoResultCtrl::DoCommand(
                parent, allocator, static_cast<ECity>(*static_cast<int32_t*>(record)), 0));
        }
        CListManager::bSetListCtrlCmd(LISTCMD_CLOSE_DETAIL);
        break;
    case 186:
        if (pane) {
            // The pane mode is handed to the pane itself here, unlike the city and force cases,
            // where it picks another command.
            shown = CDetailsInfoForeignerForceCtrl::DoCommand(allocator, rows, count, parent,
                                                              eIndexOf<CForeignerForce>(record), exit, closeAll,
                                                              paneMode, word);
        }
        if (exit == kDetailPaneClosed) {
            CListManager::bSetListCtrlCmd(closeAll != 0 || paneMode == 1 ? LISTCMD_CANCEL : LISTCMD_CLOSE_DETAIL);
        } else {
            subList(exit == 2 ? kListDataPerson : exit == 4 ? kListDataItem : kListDataNone);
        }
        break;
    default:
        return -1;
    }
    // The row the pane showed last: its cursor may have moved to another record, whose related list
    // the pane asked for and on which the list or the map is shown again.
    return bIsRow(shown, count) ? shown : row;
}

int32_t CListCtrl::nOpenEdit(int32_t row, EDataKind kind, CSelData* rows, uint32_t count, CView* parent,
                             ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* paneAllocator)
{
    using namespace list_ctrl_open_cpp;
    // As with the detail pane, an invalid row leaves no command and so ends the run.
    if (!bIsRow(row, rows != nullptr ? count : 0)) {
        return -1;
    }
    void* record = rows[row].pGetData();
    const int32_t word = m_nPaneModeWord;
    int32_t answer = -1;
    // Most editors here report no row, so the answer stays -1 and nOpen finds no row to deselect
    // after them. A kind without an editor returns before the closing command is set, which ends
    // the run.
    switch (static_cast<int32_t>(kind)) {
    case 28:
        if (record != nullptr) {
            CCityEditCtrl::DoCommand(allocator, paneAllocator, eIndexOf<CCity>(record), word);
        }
        break;
    case 35:
        if (record != nullptr) {
            CDistrictEditCtrl::DoCommand(allocator, paneAllocator, eIndexOf<CDistrict>(record), word);
        }
        break;
    case 43:
        if (record != nullptr) {
            CForceEditCtrl::DoCommand(allocator, paneAllocator, eIndexOf<CForce>(record), word);
        }
        break;
    case 61:
        if (record != nullptr) {
            CItemEditCtrl::DoCommand(allocator, paneAllocator, eIndexOf<CItem>(record), word);
        }
        break;
    case 78:
        if (record != nullptr) {
            CPersonEditCtrl::DoCommand(allocator, paneAllocator, eIndexOf<CPerson>(record), IsFlag(FLAG_SHOKI),
                                       IsFlag(FLAG_SHOKI));
        }
        break;
    case 92:
        if (record != nullptr) {
            int32_t decided = 0;
            const auto tactic = static_cast<ETactics>(
                static_cast<CTactics*>(record)->pGetRecord()->nGet<STacticsSaveData::kNumber>());
            // The tactics editor alone is given the rows and answers a row, which nOpen then
            // deselects when the editor closes. The tactic's number is read from its saved record.
            answer = CTacticsEditCtrl::DoCommand(allocator, paneAllocator, rows, count, parent, tactic, decided, word);
        }
        break;
    default:
        return -1;
    }
    // Set even when the record was null and no editor opened, so the run returns to the list or
    // map it came from.
    CListManager::bSetListCtrlCmd(LISTCMD_CLOSE_EDIT);
    return answer;
}

// ======== the run ========

int32_t CListCtrl::nOpen(E_LISTTYPE type, EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice,
                         int32_t maxChoice, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority,
                         ECancel cancel, ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* workAllocator,
                         int32_t startRow, int32_t startPaneMode, int32_t* result, int32_t startExchange)
{
    using namespace list_ctrl_open_cpp;
    // Null rows are treated as an empty list whatever count says. The copy-back at the end is
    // bounded by count, so it then never touches the null pointer.
    if (rows == nullptr) {
        count = 0;
    }
    // The stack of levels: entry 0 holds the copy of the caller's rows, and higher entries hold
    // related records or the one city of the city-technology command.
    SLevelRows level[kLevelMax];
    bool shortcutCaption[kLevelMax] = {};
    for (int32_t i = 0; i < kLevelMax; ++i) {
        m_anOpenedAsList[i] = 0;
        m_anSelectIndex[i] = -1;
        // With the flag set, scroll and cursor positions survive from the control's previous run;
        // the selection index and the opened-as-list mark are reset regardless.
        if (IsFlag(FLAG_KEEP_POSITIONS) == 0) {
            m_anScrollH[i] = 0;
            m_anCursorPos[i] = 0;
        }
    }
    ovra::IMemoryAllocator* listAllocator = pWidgetAllocator(allocator);
    ovra::IMemoryAllocator* paneAllocator =
        pWidgetAllocator(workAllocator != nullptr ? static_cast<ovra::IMemoryAllocator*>(workAllocator) : nullptr);
    // The sub-list builders take their rows from this member while FreeRows is given
    // listAllocator, so both must name the same allocator for the whole run.
    m_pRunAllocator = listAllocator;

    // The screen state the run disturbs.
    CModalState screen;
    // From here on shared screen and list state is changed and put back only after the loop. The
    // function therefore leaves the loop by a flag and has a single return at its end; an early
    // return would skip the restoring and leak the levels.
    screen.Save();
    // The diagnostics around the run: the raw memory in use and the loaded textures (both traces are
    // empty in this build).
    const int32_t rawMemory = LayoutHelper::nGetBeforeRawMem();
    TraceLoadedTextures();
    const uint8_t noStick = CView::bNoStickEmulate;
    CView::bNoStickEmulate = 0;

    Initialize();
    // The panes leave their commands through static calls on the list manager, so this control has
    // to be the active one before the first view opens.
    CListManager::SetActiveListCtrl(this);
    // The level is a count starting at 1, so the current level's arrays are indexed with one less.
    // At level 2 the rows are in entry 1, and the record they belong to is in entry 0 of the
    // parents.
    m_nLevel = 1;
    m_aeLevelKind[0] = kind;
    m_apParent[0] = nullptr;
    // Only the count is set here; the rows are copied on the first pass of the loop.
    level[0].uiCount = count;
    // A negative start value means the caller has no wish, and the member keeps its value. The
    // same holds for the pane mode and the exchange.
    if (startRow >= 0) {
        m_anShownRow[0] = startRow;
    }
    if (startPaneMode >= 0) {
        m_anPaneMode[0] = startPaneMode;
    }
    if (startExchange >= 0) {
        m_anExchange[0] = startExchange;
    }
    m_nPaneModeWord = 0;
    m_nShortcutCaptions = 0;
    m_ePaneType = type;
    int32_t answer = -1;
    int32_t firstSelected = -1;
    LIST_TAB_PARAM* shownTabs = tabs;
    bool decided = false;

    // Each pass prepares the level asked for by the previous command, shows one view, and turns
    // the command that view left into the next level and view. The command is cleared before the
    // view opens, so a view that leaves none ends the run.
    for (;;) {
        CListManager::SetPressedListWin(nullptr);
        // The level the last command asked for.
        switch (m_eListCmd) {
        case LISTCMD_CITY_TECH:
        case LISTCMD_SUB_LIST: {
            // The end of the previous pass has stored the parent record and the new level's kind,
            // and has refused a level beyond the stack. From level 1, rows are built into entry 1
            // out of parent 0 before the level becomes 2. No related records still gives a level,
            // just an empty one.
            const int32_t from = m_nLevel - 1;
            SLevelRows& next = level[m_nLevel];
            next.uiCount = m_eListCmd == LISTCMD_CITY_TECH
                               ? unCreateLimitDataCityTech(next.pRows, nullptr)
                               : unCreateLimitData(next.pRows, m_apParent[from], m_aeLevelKind[from],
                                                   m_aeLevelKind[m_nLevel]);
            ++m_nLevel;
            // A new level starts at the left edge even when the flag kept the positions of an
            // earlier run.
            m_anScrollH[m_nLevel - 1] = 0;
            SetTabParam(m_aeLevelKind[m_nLevel - 1], &shownTabs, m_aeLevelKind[from]);
            if (m_eListCmd == LISTCMD_CITY_TECH) {
                // Mode 1 makes the city pane open as the shortcut, whose closing pops this level
                // again.
                m_anPaneMode[m_nLevel - 1] = 1;
            }
            break;
        }
        case LISTCMD_BACK:
        case LISTCMD_BACK_TO_LIST:
            // The level below shows its own tabs again (the caller's at level 1), not those of the
            // records it came back from.
            shownTabs = tabs;
            if (m_nLevel > 1) {
                SetTabParam(m_aeLevelKind[m_nLevel - 1], &shownTabs, m_aeLevelKind[m_nLevel - 2]);
            }
            break;
        // Moving between a list and its pane stays on the same level, so rows and tabs are left as
        // they are.
        case LISTCMD_OPEN_DETAIL:
        case LISTCMD_CLOSE_DETAIL:
        case LISTCMD_OPEN_EDIT:
        case LISTCMD_CLOSE_EDIT:
            break;
        default:
            // The first pass arrives here and makes the copy; later passes find it in place and
            // keep the selection made so far. When the copy fails the count is set to 0, and the
            // view shows an empty list.
            if (m_nLevel == 1 && level[0].pRows == nullptr && count > 0) {
                level[0].pRows = pCopyRows(rows, count, listAllocator);
                level[0].uiCount = level[0].pRows != nullptr ? count : 0;
            }
            break;
        }
        m_eListCmd = LISTCMD_NONE;
        // Remembers the last list or map, not a pane, as the view to fall back on when a related
        // list is refused.
        if (m_ePaneType < LISTTYPE_DETAIL) {
            m_eLastListType = m_ePaneType;
        }

        const int32_t at = m_nLevel - 1;
        const EDataKind now = m_aeLevelKind[at];
        CSelData* shownRows = level[at].pRows;
        const uint32_t shownCount = level[at].uiCount;
        if (IsFlag(FLAG_CAPTION_BY_KIND) != 0) {
            AddRemoveCaption(now, 1);
        }
        int32_t view = -1;
        // A map's or a pane's call in the answer seam: the run's own choice bounds and mode.
        const auto runCall = [&] {
            // Built at the moment of the call, after the kind's caption has been added, so the top
            // caption recorded is the one in force for the view.
            return list_run_log::SListCall{type,   now,    shownRows, shownCount, minChoice, maxChoice,
                                           mode,   parent, shownTabs, cancel,     allocator != nullptr,
                                           workAllocator != nullptr, CListManager::eGetTopCaption(), priority};
        };
        switch (m_ePaneType) {
        case LISTTYPE_NORMAL:
        case LISTTYPE_LIST_SOVEREIGN: {
            m_anOpenedAsList[at] = 1;
            // A one-shot list ignores the run's bounds and mode: it allows 0 to 1 rows in view
            // mode. The flag is cleared before the list opens, so the next list has the run's own
            // bounds again. The city of the technology button is set aside meanwhile and restored
            // afterwards.
            const bool once = IsFlag(FLAG_SINGLE_SELECT_ONCE) != 0;
            const int32_t low = once ? 0 : minChoice;
            const int32_t high = once ? 1 : maxChoice;
            const ELBMode shownMode = once ? kSingleOnceMode : mode;
            const ECity button = m_eCityTechButton;
            if (once) {
                m_eCityTechButton = static_cast<ECity>(-1);
                SetFlag(FLAG_SINGLE_SELECT_ONCE, 0);
            }
            const list_run_log::PFN_LIST_ANSWER answerer = list_run_log::pfnGetListAnswer();
            const list_run_log::SListCall call{type,      now,    shownRows, shownCount, low, high,
                                               shownMode, parent, shownTabs, cancel,     allocator != nullptr,
                                               workAllocator != nullptr, CListManager::eGetTopCaption(), priority};
            // An installed answerer may supply the result in place of the real list. Without one,
            // or when it returns false, the list opens as usual.
            if (answerer == nullptr || !answerer(call, &view)) {
                view = nOpenList(now, shownRows, shownCount, low, high, shownMode, parent, shownTabs, priority, cancel,
                                 listAllocator, 0, m_anExchange[at]);
            }
            if (once) {
                m_eCityTechButton = button;
            }
            m_anExchange[at] = CListManager::nGetListExchange();
            // In a run that began with a sovereign view, the list's request for a map means the
            // sovereigns' map. Other runs keep the command and get the middle map.
            if (m_eListCmd == LISTCMD_SHOW_MAP && (type == LISTTYPE_SOVEREIGN_MAP || type == LISTTYPE_LIST_SOVEREIGN)) {
                m_eListCmd = LISTCMD_SHOW_SOVEREIGN_MAP;
            }
            break;
        }
        case LISTTYPE_MIDDLEMAP: {
            m_anOpenedAsList[at] = 0;
            // The map's target is shared static state. If a row is selected by index on this
            // level, the map is aimed at that row's record and the former target and kind are put
            // back afterwards. The index starts each run at -1, which leaves the target alone.
            void* target = CListManager::pGetMiddleMapTarget();
            const EDataKind targetKind = CListManager::eGetMiddleMapTargetKind();
            const bool aimed = bIsRow(m_anSelectIndex[at], shownCount) && shownRows != nullptr;
            if (aimed) {
                CListManager::SetMiddleMapTarget(shownRows[m_anSelectIndex[at]].pGetData(), kListDataCity);
            }
            const list_run_log::PFN_LIST_ANSWER answerer = list_run_log::pfnGetMiddleMapAnswer();
            // The map shows no tabs; the call names those the run would list the rows with.
            const list_run_log::SListCall call = runCall();
            if (answerer == nullptr || !answerer(call, &view)) {
                view = nOpenMiddleMap(now, shownRows, shownCount, minChoice, maxChoice, mode, parent, priority, cancel,
                                      listAllocator, paneAllocator);
            }
            if (aimed) {
                CListManager::SetMiddleMapTarget(target, targetKind);
            }
            break;
        }
        case LISTTYPE_SOVEREIGN_MAP:
            m_anOpenedAsList[at] = 0;
            view = nSelectSovereignMiddleMapBase(shownRows, shownCount, minChoice, maxChoice, mode, parent, priority,
                                                 cancel, listAllocator, paneAllocator);
            break;
        case LISTTYPE_DETAIL: {
            const list_run_log::PFN_LIST_ANSWER answerer = list_run_log::pfnGetDetailAnswer();
            const list_run_log::SListCall call = runCall();
            if (answerer == nullptr || !answerer(call, &view)) {
                view = nOpenDetail(m_anShownRow[at], now, shownRows, shownCount, parent, listAllocator, paneAllocator,
                                   m_anPaneMode[at]);
            }
            // The caption is noted on the level whose pane added it. If the pane is on level 2,
            // entry 1 is marked; when level 3 is popped, the level is 2 again and entry 1 tells
            // that the caption must go.
            if (m_nShortcutCaptions > 0) {
                shortcutCaption[at] = true;
                m_nShortcutCaptions = 0;
            }
            break;
        }
        case LISTTYPE_EDIT:
            view = nOpenEdit(m_anShownRow[at], now, shownRows, shownCount, parent, listAllocator, paneAllocator);
            break;
        default:
            break;
        }
        answer = view;
        // Logged before the command is acted on, so level, kind, view and command all belong to
        // the view just closed.
        list_run_log::SEntry entry;
        entry.nLevel = m_nLevel;
        entry.eKind = now;
        entry.eView = m_ePaneType;
        entry.eCommand = m_eListCmd;
        entry.nResult = view;
        list_run_log::Add(entry);
        if (IsFlag(FLAG_CAPTION_BY_KIND) != 0) {
            AddRemoveCaption(now, 0);
        }

        // The next view by the command the view left.
        const bool row = bIsRow(answer, shownCount) && shownRows != nullptr;
        // A break inside the switch leaves only the switch, so the wish to end the loop is carried
        // out by this flag.
        bool leave = false;
        switch (m_eListCmd) {
        case LISTCMD_SUB_LIST:
        case LISTCMD_CITY_TECH:
            // A level beyond the stack, or related records of a level without rows, are refused: the
            // level shows again as it was last shown.
            if (m_nLevel >= kLevelMax || (m_eListCmd == LISTCMD_SUB_LIST && (shownRows == nullptr || shownCount == 0))) {
                // Clearing the command keeps the next pass from building a level that was refused.
                m_eListCmd = LISTCMD_NONE;
                m_ePaneType = m_eLastListType;
                m_eNextKind = kListDataNone;
                break;
            }
            if (m_eListCmd == LISTCMD_SUB_LIST) {
                // Without a valid answer the related records are those of row 0, which exists
                // because an empty level was refused above.
                const int32_t r = row ? answer : 0;
                m_aeLevelKind[m_nLevel] = m_eNextKind;
                // Kept so that going back reopens the pane on the record whose related list was
                // shown, even if the pane had moved on from the row it started with.
                m_anShownRow[at] = r;
                m_apParent[at] = shownRows[r].pGetData();
            } else {
                m_aeLevelKind[m_nLevel] = kListDataCity;
                m_anShownRow[at] = 0;
                // May be null: the city level is built from the technology button's city and does
                // not use the parent.
                m_apParent[at] = row ? shownRows[answer].pGetData() : nullptr;
            }
            m_eNextKind = kListDataNone;
            // Related records open as a list, while the single city goes straight to its detail
            // pane.
            m_ePaneType = m_eListCmd == LISTCMD_SUB_LIST ? LISTTYPE_NORMAL : LISTTYPE_DETAIL;
            break;
        case LISTCMD_BACK:
        case LISTCMD_BACK_TO_LIST:
            if (m_nLevel <= 1) {
                // Back from the caller's own level: the run is cancelled.
                answer = -1;
                leave = true;
                break;
            }
            // The rows are freed while the index still points at the level being left; only then
            // does the level count drop.
            FreeRows(level[at], listAllocator);
            m_aeLevelKind[at] = kListDataNone;
            --m_nLevel;
            if (shortcutCaption[m_nLevel - 1]) {
                AddRemoveCaption(kCaptionCityTechShortcut, 0);
                shortcutCaption[m_nLevel - 1] = false;
            }
            // A plain back returns to the pane that asked for the list, while back-to-list skips
            // the pane and shows the lower level's list.
            m_ePaneType = m_eListCmd == LISTCMD_BACK ? LISTTYPE_DETAIL : LISTTYPE_NORMAL;
            break;
        case LISTCMD_SHOW_LIST:
            m_ePaneType = LISTTYPE_NORMAL;
            break;
        case LISTCMD_SHOW_MAP:
            m_ePaneType = type == LISTTYPE_SOVEREIGN_MAP ? LISTTYPE_SOVEREIGN_MAP : LISTTYPE_MIDDLEMAP;
            break;
        case LISTCMD_SHOW_SOVEREIGN_MAP:
            m_ePaneType = LISTTYPE_SOVEREIGN_MAP;
            break;
        case LISTCMD_OPEN_DETAIL:
        case LISTCMD_CLOSE_DETAIL:
            // A row picked to open a pane is not a choice, so its selection is undone. The
            // dictionary names no row on closing, so with this flag closing it clears all rows of
            // the level, and opening it clears none.
            if (IsFlag(FLAG_JISSEKI) != 0) {
                for (uint32_t i = 0; m_eListCmd == LISTCMD_CLOSE_DETAIL && shownRows != nullptr && i < shownCount;
                     ++i) {
                    shownRows[i].SetSelected(false);
                }
            } else if (row) {
                shownRows[answer].SetSelected(false);
            }
            if (m_eListCmd == LISTCMD_OPEN_DETAIL) {
                m_anShownRow[at] = answer;
                m_ePaneType = LISTTYPE_DETAIL;
            } else {
                // The pane closes onto whichever of list or map last showed this level.
                m_ePaneType = m_anOpenedAsList[at] != 0 ? LISTTYPE_NORMAL : LISTTYPE_MIDDLEMAP;
            }
            break;
        case LISTCMD_OPEN_EDIT:
        case LISTCMD_CLOSE_EDIT:
            if (row) {
                shownRows[answer].SetSelected(false);
            }
            // Opening remembers the row for the editor; closing returns to the list or map as
            // after a detail pane.
            if (m_eListCmd == LISTCMD_OPEN_EDIT) {
                m_anShownRow[at] = answer;
                m_ePaneType = LISTTYPE_EDIT;
            } else {
                m_ePaneType = m_anOpenedAsList[at] != 0 ? LISTTYPE_NORMAL : LISTTYPE_MIDDLEMAP;
            }
            break;
        case LISTCMD_DECIDE:
        case LISTCMD_DECIDE_REPORT:
            // The only way to the copy-back. Both deciding commands act alike except that the
            // report one also sets the caller's result.
            decided = true;
            leave = true;
            break;
        default:
            // Cancelling, or a view that left no command, answers -1 and leaves the caller's rows
            // untouched.
            answer = -1;
            leave = true;
            break;
        }
        if (leave) {
            break;
        }
    }

    // The choice copied back to the caller's rows.
    if (decided) {
        const int32_t at = m_nLevel - 1;
        const SLevelRows& shown = level[at];
        // The decision can fall on a deeper level with more or fewer rows than the caller gave, so
        // the smaller count keeps the writes inside the caller's array.
        const uint32_t n = shown.uiCount < count ? shown.uiCount : count;
        for (uint32_t i = 0; shown.pRows != nullptr && i < n; ++i) {
            if (IsFlag(FLAG_POSITIONAL_COPY_BACK) != 0) {
                // With this flag row i takes over record and flags of shown row i, so the caller
                // also receives the shown order and records.
                rows[i] = CSelData(shown.pRows[i].pGetData(), shown.pRows[i].isSelectable() ? 1 : 0,
                                   shown.pRows[i].isSelected() ? 1 : 0);
            } else {
                // Otherwise only the flags come back, matched by record pointer because the shown
                // order may differ. If the caller has A, B, C and the list shows C, A, B with A
                // selected, row 0 is marked. A record not found keeps its old flags.
                for (uint32_t k = 0; k < shown.uiCount; ++k) {
                    if (shown.pRows[k].pGetData() == rows[i].pGetData()) {
                        rows[i].SetSelectable(shown.pRows[k].isSelectable());
                        rows[i].SetSelected(shown.pRows[k].isSelected());
                        break;
                    }
                }
            }
            // The answer ends as the last selected row while the first is kept apart for the image
            // list. With rows 1 and 3 selected the answer is 3 and the first is 1. If nothing is
            // selected the answer stays what the view returned.
            if (rows[i].isSelected()) {
                answer = static_cast<int32_t>(i);
                if (firstSelected < 0) {
                    firstSelected = static_cast<int32_t>(i);
                }
            }
        }
        // With nothing selected the first selected row is row 0.
        if (firstSelected < 0) {
            firstSelected = 0;
        }
        // Written only for a report decision; otherwise the caller's value stands, so it should be
        // set before the call.
        if (m_eListCmd == LISTCMD_DECIDE_REPORT && result != nullptr) {
            *result = 1;
        }
    }

    // The run's end.
    for (int32_t i = 0; i < kLevelMax; ++i) {
        // A run can end several levels deep, so whatever levels and shortcut captions remain are
        // released here.
        FreeRows(level[i], listAllocator);
        if (shortcutCaption[i]) {
            AddRemoveCaption(kCaptionCityTechShortcut, 0);
        }
    }
    m_eListCmd = LISTCMD_NONE;
    // For a cost-limited run the shared filter words are set from this control's own limit
    // entries; other runs leave them alone.
    if (IsCostLimit() != 0) {
        CListManager::SetCardFilterWords(m_anLimitIndex);
    }
    CListManager::SetActiveListCtrl(nullptr);
    // Puts back the static flag that was cleared for the length of the run.
    CView::bNoStickEmulate = noStick != 0 ? 1 : 0;
    TraceLoadedTextures();
    LayoutHelper::CheckAfterRawMem(rawMemory);
    screen.Restore();
    // The first selected row is still -1 after a cancelled run, so the image list scrolls only
    // after a decision, and to row 0 when nothing was selected.
    if (m_pImageList != nullptr && firstSelected >= 0) {
        m_pImageList->SetDisplayTopIndex(firstSelected, 1, 0);
    }
    CListManager::SetPressedListWin(nullptr);
    // The run's allocator may not outlive the run (a static control is opened by many windows).
    m_pRunAllocator = nullptr;
    return answer;
}
