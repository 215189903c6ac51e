// The transport dialog: the officers of the source and their limits, the goods table, the return or
// stay choice, all-minimum and all-maximum, the decision with its three questions; and the transport
// command's run, which goes back to the destination list when the dialog is cancelled.
#include "strategy/commands/dialogs/yusou_cmd_dialog.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "params/param_person.h"
#include "params/param_city.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/dialog_rows.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/commands/dialogs/yusou_busshi_cmd_dialog.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace yusou_cmd_dialog_cpp {

constexpr int32_t kDialogHeight = 542;
constexpr int32_t kDecideY = 479;
constexpr int32_t kCaption = 7;
// The officers' list opens with the transport's related tab first.
constexpr int32_t kRelatedTabOfficers = 15;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(529);
// The transport dialog's cancel button face.
constexpr int32_t kCancelKind = 3;
// Sizes the destination rows and bounds the walk over the cost table, so the table must have an
// entry for each index below this number.
constexpr int32_t kCityNum = 40;
constexpr uint32_t kDataKindCity = 28;
constexpr uint32_t kDataKindOfficers = 78;
constexpr uint32_t kListPriority = 4096;
constexpr uint32_t kMsgKeyGuide = 7119;
constexpr uint32_t kMsgNoOfficer = 5001;
constexpr uint32_t kMsgNoDestination = 5003;
constexpr uint32_t kMsgNothing = 10543;
constexpr uint32_t kMsgGovernorStays = 10286;
constexpr uint32_t kMsgFoodReserve = 10544;
constexpr uint32_t kMsgFewSoldiers = 10545;
constexpr uint32_t kMsgFewOfficers = 10546;
constexpr int32_t kParamCarryRate = 382;
constexpr int32_t kParamFoodReserve = 443;
// Soldiers that may stay at a front-line source without a question. The comparison is strict, so
// exactly 1000 left does not ask.
constexpr int32_t kFrontSoldiers = 1000;
// The offsets from the dialog's id keep the policy group and the bulk button apart. EventHandle
// recognises the bulk button by its id alone, and the rows are numbered from 0x100 upward, so a
// new widget needs an offset that none of them uses.
constexpr int32_t kPolicyIdOffset = 0x20;
constexpr int32_t kBulkIdOffset = 0x22;
constexpr int32_t kPolicyParts[2] = {315, 339};
constexpr int32_t kBulkParts = 303;
const char* const kPolicyLabels[2] = {"\x8b\x41\x8a\xd2", "\x93\xfc\x8f\xe9"};  // 帰還, 入城
const char kBulkLabel[] = "\x88\xea\x8a\x87\x93\xfc\x97\xcd";                  // 一括入力
const char kTurnsAfter[] = "\x83\x5e\x81\x5b\x83\x93\x8c\xe3";                 // ターン後

// The rows: 0-3 the destination, turns, food consumed and food left; 4 the policy's caption; 5-6 the
// officer and his capacity; 7 the goods' caption; 8-13 the column captions; 14-21 the goods.
enum ERow : int32_t { ROW_TARGET = 0, ROW_TURN, ROW_FOOD, ROW_FOOD_LEFT, ROW_POLICY, ROW_PERSON, ROW_CAPACITY };
// The index is the goods number used throughout: 0 is the soldiers, and goods 1 to 7 stand for the
// arms 0 to 6. Limits, carried amounts, table rows and number sprites share this order, so an
// entry cannot be moved alone.
const char* const kGoods[CYusouCmdDialog::kGoodsNum] = {
    "\x95\xba\x97\xcd",  // 兵力
    "\x8f\xd5\x8e\xd4",  // 衝車
    "\x93\x8a\x90\xce",  // 投石
    "\x8f\x64\x91\x95",  // 重装
    "\x91\xe5\x8f\x82",  // 大盾
    "\x8c\xd5\x8a\x5a",  // 虎鎧
    "\x90\xed\x8e\xd4",  // 戦車
    "\x98\x41\x9c\x57",  // 連弩
};
const char kSource[] = "\x97\x41\x91\x97\x8c\xb3";  // 輸送元
const char kCarry[] = "\x97\x41\x91\x97\x97\xca";   // 輸送量
const char kTarget[] = "\x97\x41\x91\x97\x90\xe6";  // 輸送先
// One row of the dialog: where it lies, its caption, and whether it also shows a value. Without a
// value the caption is centred over the whole width.
struct SRowSpec {
    CParamView2::SLayoutParamBase region;
    const char* pszCaption;
    bool bValue;
};
// The index is the row number, so the first seven entries must stay in the order of ERow. The
// goods' captions lie at the lines that NumberRegion computes: goods 4 has its caption at y 349
// and its numbers at y 354.
const SRowSpec kRows[CYusouCmdDialog::kRowNum] = {
    {{24, 9, 160, 36}, "\x96\xda\x95\x57\x93\x73\x8e\x73", true},                   // 目標都市
    {{184, 9, 230, 36}, "\x8e\xc0\x8d\x73\x8a\xfa\x8a\xd4", true},                  // 実行期間
    {{414, 9, 210, 36}, "\x8f\xc1\x94\xef\x95\xba\x97\xc6", true},                  // 消費兵糧
    {{624, 9, 210, 36}, "\x95\xba\x97\xc6\x8e\x63\x82\xe8", true},                  // 兵糧残り
    {{24, 61, 100, 36}, "\x95\x90\x8f\xab\x95\xfb\x90\x6a", false},                 // 武将方針
    {{24, 104, 210, 36}, "\x8e\xc0\x8d\x73\x95\x90\x8f\xab", true},                 // 実行武将
    {{234, 104, 250, 36}, "\x97\x41\x91\x97\x89\xc2\x94\x5c\x95\xba\x97\xcd", true},  // 輸送可能兵力
    {{24, 282, 100, 36}, "\x97\x41\x91\x97\x95\xa8\x8e\x91", false},                // 輸送物資
    {{191, 319, 100, 30}, kSource, false},
    {{291, 319, 100, 30}, kCarry, false},
    {{391, 319, 100, 30}, kTarget, false},
    {{634, 319, 100, 30}, kSource, false},
    {{734, 319, 100, 30}, kCarry, false},
    {{834, 319, 100, 30}, kTarget, false},
    {{91, 349, 100, 30}, kGoods[0], false},
    {{91, 379, 100, 30}, kGoods[1], false},
    {{91, 409, 100, 30}, kGoods[2], false},
    {{91, 439, 100, 30}, kGoods[3], false},
    {{534, 349, 100, 30}, kGoods[4], false},
    {{534, 379, 100, 30}, kGoods[5], false},
    {{534, 409, 100, 30}, kGoods[6], false},
    {{534, 439, 100, 30}, kGoods[7], false},
};
constexpr int32_t kFirstGoodsRow = 14;
// The key guides: the list, all-minimum and all-maximum.
constexpr CREGION kGuideArea[3] = {{892, 106, 108, 36}, {250, 282, 128, 36}, {366, 282, 128, 36}};
const char* const kGuideText[3] = {
    "\x87\x60\x88\xea\x97\x97",          // 一覧
    "\x87\x60\x91\x53\x8d\xc5\x8f\xac",  // 全最小
    "\x87\x63\x91\x53\x8d\xc5\x91\xe5",  // 全最大
};
constexpr int32_t kDividerY = 276;
// The two goods panels under the goods' rows (left goods 0-3, right goods 4-7).
constexpr int32_t kPanelFirst = 676;
constexpr int32_t kPanelLast = 684;
// A panel is its table plus one pixel on each side: 4 columns of 100 and 2 make 402, 5 lines of 30
// and 2 make 152. A change of the cell size has to be carried over here, into kRows and into
// NumberRegion.
constexpr CREGION kGoodsPanels[2] = {{90, 318, 402, 152}, {533, 318, 402, 152}};
// Each panel is a table of four columns (the goods' names, then at the source, carried and at the
// destination), 100 wide from the panel's x + 1, and five lines (the column captions, then four goods),
// 30 high from its y + 1: the value cells of a goods line lie on a plate (parts 685-687), a grid line
// (parts 688-690) runs under each of the first four lines, and a rule (parts 691-693) down each border
// between two columns.
constexpr int32_t kTableColumn = 100;
constexpr int32_t kTableLine = 30;
constexpr int32_t kTableLines = 5;
constexpr int32_t kTableColumns = 4;
constexpr int32_t kLineThickness = 4;
constexpr int32_t kPlateFirst = 685;
constexpr int32_t kPlateLast = 687;
constexpr int32_t kGridFirst = 688;
constexpr int32_t kGridLast = 690;
constexpr int32_t kRuleFirst = 691;
constexpr int32_t kRuleLast = 693;
// The goods dialog: its size, inner view, caption and priority above the transport dialog.
constexpr int32_t kGoodsWidth = 1080;
constexpr int32_t kGoodsHeight = 464;
constexpr uint32_t kGoodsInnerId = 4096;
constexpr int32_t kGoodsCaption = 150;
constexpr uint32_t kGoodsPriority = 0x10000;

// Splits a row's width between caption and value. From 230 wide upward the caption part is 120,
// below that 96, and 8 stays free at both ends. The capacity row, 250 wide, gets a caption of 112
// from x 8 and a value of 122 from x 120; the 210 wide rows get 88 and 106.
CParamView2::SLayoutParam RowLayout(int32_t row, const CParamView2::SLayoutParamBase& region) {
    const int32_t w = region.w;
    if (!kRows[row].bValue) {
        return CParamView2::SLayoutParam{0, w, TEXT_LOCATE_CENTER, w, 0, TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68};
    }
    const int32_t caption = w >= 230 ? 120 : 96;
    return CParamView2::SLayoutParam{8, caption - 8, TEXT_LOCATE_LEFT, caption, w - caption - 8, TEXT_LOCATE_RIGHT,
                                     CParamView2::kStylePlate68};
}

// The number sprite of goods g in column c (0 the source after the transport, 1 carried, 2 the
// destination): its index and its region.
int32_t nNumberIndex(int32_t g, int32_t c) { return g * 3 + c; }
// Centres a 70 by 20 number in its 100 by 30 cell, 15 in from the side and 5 from the top. Goods 5
// in column 1 gives x 649 + 100 = 749 and y 354 + 30 * (5 % 4) = 384.
CREGION NumberRegion(int32_t g, int32_t c) {
    const int32_t x = (g < 4 ? 206 : 649) + 100 * c;
    return CREGION(x, 354 + 30 * (g % 4), 70, 20);
}

// The amount of goods g a city holds; 0 without a city.
int32_t nHeld(const CCity* city, int32_t g) {
    if (city == nullptr) {
        return 0;
    }
    // Goods 0 is the soldiers, so the arms are shifted by one: goods 3 reads arm 2.
    return g == 0 ? city->nGetSoldier() : city->nGetHeisouNum(static_cast<EHeisou>(g - 1));
}

// The destination chosen in the list of the cities the source can send to; -1 when the list was closed
// or nothing was chosen.
// The city list's transport-time column.
constexpr int32_t kColumnYusouTerm = 45;

// Fills one list row for each city with a positive transport cost, sorts the rows, lets the player
// choose, and reads the choice back from the selected row. DoCommand turns a result of -1 into the
// end of the command.
ECity ePickDestination(ovra::IMemoryAllocator* allocator, ECity city) {
    SCityCostData costs{};
    if (city_util::nGetEnableYusouCost(city, costs) <= 0) {
        return static_cast<ECity>(-1);
    }
    CSelData rows[kCityNum];
    int32_t count = 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        // A cost of 0 or less marks a city that cannot be sent to. A city adds at most one row, so
        // rows cannot overflow.
        CCity* destination = costs.anCost[c] > 0 ? realm_lookup::pcBoundCity(static_cast<ECity>(c)) : nullptr;
        if (destination != nullptr) {
            rows[count++] = CSelData(destination, 1, 0);
        }
    }
    // The nearest destination first: the rows in order of the list's transport-time column (its
    // origin the source city), cities of equal time in city order.
    SParamCity::pcBaseCity = realm_lookup::pcBoundCity(city);
    sort_func::bParamSort(rows, static_cast<uint32_t>(count), &SParamCity::GetListParam, kColumnYusouTerm, 1);
    // The caption is added only around the list and removed before the result is looked at, so the
    // early returns below cannot leave it behind.
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kCaption));
    CListCtrl list;
    const int32_t result =
        list.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kDataKindCity), rows, static_cast<uint32_t>(count), 1, 1,
                   LBMODE_NORMAL, nullptr, SParamCity::pUseTemplateTab(SParamCity::kTemplateYusou), 0x51000,
                   static_cast<ECancel>(2), allocator, static_cast<ovra::CMemoryAllocator*>(nullptr), 0, 0, nullptr, 0);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kCaption));
    // A negative result is a list left without a choice. When no row was filled, count is 0 and
    // any result is refused here.
    if (result < 0 || result >= count) {
        return static_cast<ECity>(-1);
    }
    // The result only tells that something was chosen. Which city it was comes from the selected
    // row, whose data pointer was stored as a CCity above and is cast back to one.
    const CSelData* chosen = CListManager::pGetSelectedData(rows, static_cast<uint32_t>(count));
    const CCity* target = chosen != nullptr ? static_cast<const CCity*>(chosen->pGetData()) : nullptr;
    return target != nullptr ? target->eGetNumber() : static_cast<ECity>(-1);
}

}  // namespace yusou_cmd_dialog_cpp

using namespace yusou_cmd_dialog_cpp;

// ======== the command's run ========

void CStrategyYusouCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                     ECity city) {
    SStrategyYusouCmdParam record{};
    record.pSourceCity = realm_lookup::pcBoundCity(city);
    if (record.pSourceCity == nullptr) {
        return;
    }
    // Cancelling the dialog starts the next pass with the destination list, and leaving that list
    // ends the command. The way out relies on the lookup giving null for city -1, so that
    // pTargetCity is null.
    for (;;) {
        const ECity destination = ePickDestination(allocator, city);
        record.pTargetCity = realm_lookup::pcBoundCity(destination);
        if (record.pTargetCity == nullptr) {
            return;
        }
        SQuorDialogParam param =
            cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(kCaption));
        // A new dialog for each pass: the officer and the amounts chosen for the previous
        // destination live in the dialog's members and go with it.
        CYusouCmdDialog dialog;
        dialog.m_nCancelKind = kCancelKind;
        dialog.SetListAllocator(allocator2);
        // The record goes in through SetParam and comes back filled after a decision. The command
        // is processed only when the run reports true.
        if (cmd_dialog_frame::bRun(dialog, param, kHelpTopic, [&record](CYusouCmdDialog& d) { d.SetParam(record); },
                                   record)) {
            PostProcess(record);
            return;
        }
    }
}

// ======== the record and the officers ========

CYusouCmdDialog::CYusouCmdDialog() = default;

// Close and bRemoveFromManager drop some of the same children earlier, so these drops have to be
// harmless when there is nothing left. The list goes first, while m_aRows, on which it was built,
// still exists.
CYusouCmdDialog::~CYusouCmdDialog() {
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_PersonListCtrl, pAllocator());
    DeleteSprite();
    DeleteParam();
}

// Binds the cities and gathers the officers who may take the order. It has to run before Open,
// because CreateImageList builds the officers' list from m_aRows and m_nPerson.
void CYusouCmdDialog::SetParam(const SStrategyYusouCmdParam& record) {
    m_Record = record;
    m_pcSource = pcBound(record.pSourceCity);
    m_pcTarget = pcBound(record.pTargetCity);
    m_pcDistrict = m_pcSource != nullptr ? realm_lookup::pcValidDistrict(m_pcSource->eGetDistrict()) : nullptr;
    // Cleared before the early returns, so a missing source or a source without able officers
    // leaves an empty list and not the previous officers.
    m_nPerson = 0;
    CListManager::SetMiddleMapTarget(m_pcSource, static_cast<EDataKind>(kDataKindCity));
    if (m_pcSource == nullptr) {
        return;
    }
    // The first officers the rows hold (only edited data has more).
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(m_pcSource, m_aePerson, kPersonMax, count, 0, 0, 0);
    if (count <= 0) {
        return;
    }
    // The two arrays run in parallel: the first and third keys ascend, the second descends. The
    // officer's number comes last and settles the order of officers who are equal in the first
    // two.
    if (count >= 2) {
        const E_PERSONSORT keys[3] = {static_cast<E_PERSONSORT>(40), static_cast<E_PERSONSORT>(31), PERSONSORT_NUMBER};
        const int32_t ascending[3] = {1, 0, 1};
        sort_func::bPersonSort(m_aePerson, static_cast<uint32_t>(count), keys, ascending, 3, kNoPerson, nullptr,
                               nullptr);
    }
    // The number of rows really filled counts from here on, not the number found. The officer
    // numbers are then written again from the rows, so that m_aePerson[i] and m_aRows[i] name the
    // same officer.
    m_nPerson = facility_dialog_parts::nFillOfficerRows(m_aePerson, count, m_aRows);
    for (int32_t i = 0; i < m_nPerson; ++i) {
        m_aePerson[i] = static_cast<const CPerson*>(m_aRows[i].pGetData())->eGetNumber();
    }
}

// Gives the record as it stands. Until EnterDecideButton has written the choices into it, that is
// what SetParam received.
bool CYusouCmdDialog::GetParam(SStrategyYusouCmdParam& record) const {
    record = m_Record;
    return true;
}

// Returning is the default: only a selected second button means staying. A missing group, a
// missing button or no selection at all counts as returning.
bool CYusouCmdDialog::isReturning() const {
    return m_pcPolicyGroup == nullptr || m_apcPolicy[1] == nullptr ||
           m_pcPolicyGroup->pcGetSelected() != static_cast<CButton*>(m_apcPolicy[1]);
}

// ======== the limits, the table and the buttons ========

void CYusouCmdDialog::UpdateAll() {
    // The officer comes first because his limits are what UpdateParam clamps the amounts against.
    // In the other order the amounts would follow the limits of the officer chosen before.
    UpdatePerson();
    UpdateParam();
}

// Takes the officer from the selection marks in m_aRows, which the small list and the full list
// share, and renews the limits for him. If several rows were marked, the last would win.
void CYusouCmdDialog::UpdatePerson() {
    m_pcPerson = nullptr;
    for (int32_t i = 0; i < m_nPerson; ++i) {
        if (m_aRows[i].isSelected()) {
            m_pcPerson = static_cast<CPerson*>(m_aRows[i].pGetData());
        }
    }
    // The zeros stand when a city is missing, which makes each limit 0, and UpdateParam then
    // brings the carried amounts down to 0 as well.
    int32_t soldiers = 0;
    int32_t arms[SStrategyYusouCmdParam::kHeisouNum] = {};
    if (m_pcSource != nullptr && m_pcTarget != nullptr) {
        m_pcSource->bGetPossibleYusouValue(m_pcTarget->eGetNumber(),
                                           m_pcPerson != nullptr ? m_pcPerson->eGetNumber() : kNoPerson, soldiers,
                                           arms);
    }
    m_anLimit[0] = soldiers;
    for (int32_t a = 0; a < SStrategyYusouCmdParam::kHeisouNum; ++a) {
        m_anLimit[a + 1] = arms[a];
    }
    // Without an officer, goods 1 and 2 cannot be carried, whatever the city returned for them.
    if (m_pcPerson == nullptr) {
        m_anLimit[1] = 0;
        m_anLimit[2] = 0;
    }
}

// Each row has its own buffer of kValueBytes. UpdateParam formats several rows through one local
// buffer, so a row cannot count on the passed pointer keeping its text after the call.
void CYusouCmdDialog::SetRow(int32_t row, const char* text) {
    if (row >= 0 && row < kRowNum) {
        facility_dialog_parts::KeepRowText(m_apcRow[row], m_aszValue[row], kValueBytes, text, false);
    }
}

// Recomputes what the dialog shows and what may be pushed from the cities, the officer and the
// carried amounts. It changes the amounts only by clamping them, so it can run after any input.
void CYusouCmdDialog::UpdateParam() {
    char text[kValueBytes];
    m_nTurn = m_pcSource != nullptr && m_pcTarget != nullptr ? city_util::nGetYusouNeedTurn(m_pcSource, m_pcTarget) : 0;
    SetRow(ROW_TARGET, m_pcTarget != nullptr ? m_pcTarget->strGetName() : "");
    std::snprintf(text, sizeof(text), "%d%s", m_nTurn, kTurnsAfter);
    SetRow(ROW_TURN, m_pcTarget != nullptr ? text : "");
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        // Cuts an amount that a change of officer has made too large: 5000 carried against a limit
        // of 3000 becomes 3000. A negative limit is raised to 0 first, since std::clamp is
        // undefined when the upper bound lies below the lower.
        m_anCarry[g] = std::clamp(m_anCarry[g], 0, std::max(m_anLimit[g], 0));
        m_anSource[g] = nHeld(m_pcSource, g);
        m_anTarget[g] = nHeld(m_pcTarget, g);
    }
    // The food depends on the soldiers carried, so it must be computed after the clamping above.
    m_nFood = m_pcSource != nullptr && m_pcTarget != nullptr
                  ? CStrategyYusouCmdCtrl::nGetShouhiHyourou(m_pcSource->eGetNumber(), m_pcTarget->eGetNumber(),
                                                             m_anCarry[0])
                  : 0;
    SetRow(ROW_PERSON, m_pcPerson != nullptr ? m_pcPerson->strGetFullName() : "");
    // This product is for display. The limit that binds the soldiers is the one UpdatePerson got
    // from the city.
    std::snprintf(text, sizeof(text), "%d",
                  m_pcPerson != nullptr ? m_pcPerson->nGetShikiHeiryoku() * nAdjustParam(kParamCarryRate) : 0);
    SetRow(ROW_CAPACITY, m_pcPerson != nullptr ? text : "");
    std::snprintf(text, sizeof(text), "%d", m_nFood);
    SetRow(ROW_FOOD, text);
    // A missing district counts as 0 food. With 9000 in the district and 1200 consumed the row
    // shows 7800.
    std::snprintf(text, sizeof(text), "%d", (m_pcDistrict != nullptr ? m_pcDistrict->nGetFood() : 0) - m_nFood);
    SetRow(ROW_FOOD_LEFT, text);
    bool any = false;
    for (const int32_t amount : m_anCarry) {
        any = any || amount > 0;
    }
    // The first reason that applies gives the message: with neither an officer nor any goods, the
    // missing officer is reported. 0 means that nothing stands against the decision.
    const uint32_t why = m_pcPerson == nullptr ? kMsgNoOfficer
                         : m_pcTarget == nullptr ? kMsgNoDestination
                         : !any                  ? kMsgNothing
                                                 : 0;
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        decide->SetPushable(why == 0 ? 1 : 0);
        decide->SetDisableMsg(why == 0 ? nullptr : strDialogMessage(why));
    }
    if (m_pcBulk != nullptr) {
        m_pcBulk->SetPushable(m_pcPerson != nullptr ? 1 : 0);
        m_pcBulk->SetDisableMsg(m_pcPerson != nullptr ? nullptr : strDialogMessage(kMsgNoOfficer));
    }
    // True when the chosen officer rules the source's district and the destination belongs to
    // another one. He may then carry the goods but not stay there; within his own district both
    // choices remain open.
    const bool governor = m_pcPerson != nullptr && m_pcTarget != nullptr && m_pcSource != nullptr &&
                          m_pcTarget->eGetDistrict() != m_pcSource->eGetDistrict() && m_pcDistrict != nullptr &&
                          m_pcDistrict->eGetRuler() == m_pcPerson->eGetNumber();
    if (m_apcPolicy[1] != nullptr) {
        // Moves the choice back to returning before the button is disabled, since a disabled
        // button left selected would still be read as staying. The group needs no check of its
        // own: isReturning gives true without one, so this branch is not entered.
        if (governor && !isReturning() && m_apcPolicy[0] != nullptr) {
            m_pcPolicyGroup->SetSelect(m_apcPolicy[0], 0);
        }
        m_apcPolicy[1]->SetPushable(governor ? 0 : 1);
        m_apcPolicy[1]->SetDisableMsg(governor ? strDialogMessage(kMsgGovernorStays) : nullptr);
    }
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        // With 12000 held and 3000 carried, the source shows 9000 and the middle column 3000. The
        // destination shows what it holds now, without the 3000.
        const int32_t values[3] = {m_anSource[g] - m_anCarry[g], m_anCarry[g], m_anTarget[g]};
        for (int32_t c = 0; c < 3; ++c) {
            // CreateSprite can leave a number missing, in which case its cell stays empty.
            if (CFontSprite* number = m_apcNumber[nNumberIndex(g, c)]; number != nullptr) {
                LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0), 0};
                LayoutHelper::SetTextSpriteInfo(number, info, values[c], FONT_TYPE_20);
            }
        }
    }
}

// Hides this dialog, runs the goods dialog on a copy of the amounts, and takes the copy back only
// when it was decided. SetVisible(1) stands after the branch, so the dialog returns after a cancel
// too.
void CYusouCmdDialog::EnterIkkatsuNyuuryokuButton() {
    SetVisible(0);
    // The goods dialog lives on the system's default allocator (the dialog's own without a system).
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(nullptr);
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator != nullptr ? allocator : pAllocator(), kGoodsHeight, 0,
                                    static_cast<E_DLGCAPTION>(kGoodsCaption), kGoodsInnerId);
    // MakeParam's request region and decide offset belong to the frame of this dialog, so both are
    // replaced for the goods dialog before it runs.
    param.rgRequest = CREGION(0, 0, kGoodsWidth, kGoodsHeight);
    param.uiPriority = rGetParam().uiPriority + kGoodsPriority;
    param.ptDecideOffset = CNPOINT(0, 0);
    SStrategyYusouBusshiCmdParam record;
    record.eSourceCity = m_pcSource != nullptr ? m_pcSource->eGetNumber() : static_cast<ECity>(-1);
    record.eTargetCity = m_pcTarget != nullptr ? m_pcTarget->eGetNumber() : static_cast<ECity>(-1);
    // This is the district's whole food, before the transport's consumption is taken off. The
    // source amounts below are likewise the full stock and not what would remain.
    record.nFood = m_pcDistrict != nullptr ? m_pcDistrict->nGetFood() : 0;
    std::copy(std::begin(m_anSource), std::end(m_anSource), std::begin(record.anSource));
    std::copy(std::begin(m_anCarry), std::end(m_anCarry), std::begin(record.anCarry));
    std::copy(std::begin(m_anLimit), std::end(m_anLimit), std::begin(record.anLimit));
    CYusouBusshiCmdDialog goods;
    // The goods dialog has neither caption plate nor title.
    const auto set = [&record](CYusouBusshiCmdDialog& d) {
        d.m_eBackground = CQuorDialog::BG_NO_CAPTION;
        d.SetParam(record);
    };
    // After a cancel the old amounts stand. After a decision UpdateAll clamps the new ones again
    // and reads the source's stock anew from the city.
    if (cmd_dialog_frame::bRun(goods, param, kHelpTopic, set, record)) {
        std::copy(std::begin(record.anSource), std::end(record.anSource), std::begin(m_anSource));
        std::copy(std::begin(record.anCarry), std::end(record.anCarry), std::begin(m_anCarry));
        UpdateAll();
    }
    SetVisible(1);
}

void CYusouCmdDialog::MinimizeAllBusshi() {
    std::fill(std::begin(m_anCarry), std::end(m_anCarry), 0);
    UpdateAll();
}

// Asks for the whole stock and leaves the cutting to UpdateAll: 20000 soldiers held against a
// limit of 8000 end as 8000.
void CYusouCmdDialog::MaximizeAllBusshi() {
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        m_anCarry[g] = nHeld(m_pcSource, g);
    }
    UpdateAll();
}

// ======== input ========

bool CYusouCmdDialog::isBulkFocused() const {
    return m_pcBulk != nullptr && g_WindowSystem.pGetFocusView() == m_pcBulk;
}

// Any push may have changed the officer or the policy, so everything is renewed, and this happens
// before the base class handles the event. The bulk button is the one push with an action of its
// own here.
void CYusouCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        if (m_pcBulk != nullptr && record.uiId == m_pcBulk->uiGetId()) {
            EnterIkkatsuNyuuryokuButton();
        }
        UpdateAll();
    }
    CQuorDialog::EventHandle(record);
}

// Opens the full list over the same rows as the officers' list in the dialog. A choice made there
// is therefore picked up by UpdateAll, and RefreshBtn brings the small list into line with it.
void CYusouCmdDialog::ShowInfoList() {
    if (m_nPerson <= 0) {
        return;
    }
    PlayDialogSE(1);
    m_PersonListCtrl.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kDataKindOfficers), m_aRows,
                           static_cast<uint32_t>(m_nPerson), 1, 1, LBMODE_SINGLE_DECIDE, this,
                           SParamPerson::pUseRelatedTab(kRelatedTabOfficers),
                           rGetParam().uiPriority + kListPriority, static_cast<ECancel>(2),
                           m_pListAllocator != nullptr ? m_pListAllocator : pAllocator(), nullptr, 0, 0, nullptr, 0);
    UpdateAll();
    if (m_pcPersonList != nullptr) {
        m_pcPersonList->RefreshBtn();
    }
}

// One button with two meanings, decided by the focus: on the officers it opens the list, on the
// bulk button it sets the amounts to 0. Clearing needs no officer, because 0 lies within any
// limit.
int32_t CYusouCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    if (facility_dialog_parts::isListFocused(m_pcPersonList)) {
        ShowInfoList();
    } else if (isBulkFocused()) {
        PlayDialogSE(1);
        MinimizeAllBusshi();
    }
    return 0;
}

// Needs an officer, the same condition under which UpdateParam makes the bulk button pushable.
int32_t CYusouCmdDialog::on_r2_up(EVENT_DATA* /*event*/) {
    if (m_pcPerson != nullptr && isBulkFocused()) {
        PlayDialogSE(1);
        MaximizeAllBusshi();
    }
    return 0;
}

int32_t CYusouCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    if (m_pcPersonList != nullptr) {
        facility_dialog_parts::ToggleBalloons(m_pcPersonList, m_nBalloons);
    }
    return 0;
}

void CYusouCmdDialog::EnterDecideButton() {
    // Brings the button's state, the turns and the food up to date, since the checks and the
    // record below are taken from them.
    UpdateAll();
    const CQuorStrNarButton* decide = pcGetDecide();
    if (decide != nullptr && !decide->isPushable()) {
        return;
    }
    const int32_t food = m_pcDistrict != nullptr ? m_pcDistrict->nGetFood() : 0;
    // Asks when less than the reserve would remain. With a reserve of 1000, food of 5000 and 4500
    // consumed leave 500 and the question comes; exactly 1000 left passes. A no leaves the dialog
    // open and the record unwritten.
    if (food - m_nFood < nAdjustParam(kParamFoodReserve)) {
        CMsgArgs args(kMsgFoodReserve);
        args.SetNum(0, nAdjustParam(kParamFoodReserve));
        if (!bYesNoNarration(CreateMessage(args), nullptr)) {
            return;
        }
    }
    int32_t enemyNear = 0;
    int32_t exposed = 0;
    if (m_pcSource != nullptr) {
        m_pcSource->IsFrontLine(enemyNear, exposed);
    }
    // The questions about a weakened front concern the player's own districts only. Without a
    // source enemyNear stays 0, so front also guarantees that m_pcSource can be used below.
    const bool front = enemyNear != 0 && m_pcDistrict != nullptr && m_pcDistrict->IsUserDistrict();
    // The question is reached only when both conditions before it hold: 5000 held and 4200 carried
    // leave 800, which asks. Reordering the terms would show it when it does not apply.
    if (front && m_pcSource->nGetSoldier() - m_anCarry[0] < kFrontSoldiers &&
        !bYesNoNarration(CreateMessage(CMsgArgs(kMsgFewSoldiers)), nullptr)) {
        return;
    }
    if (front) {
        int32_t able = 0;
        // No array is passed because only the number of officers is wanted. With two or more,
        // someone besides the chosen officer can still take orders there.
        quorfunc::GetEnableOrderPersonArray(m_pcSource, nullptr, able, 1, 0, 0);
        if (able < 2 && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgFewOfficers)), nullptr)) {
            return;
        }
    }
    // The record is written after the last question, so a no leaves it untouched, and before the
    // base class decides, so that GetParam hands out the finished choices.
    m_Record.pPerson = m_pcPerson;
    m_Record.nSoldier = m_anCarry[0];
    for (int32_t a = 0; a < SStrategyYusouCmdParam::kHeisouNum; ++a) {
        m_Record.anHeisou[a] = m_anCarry[a + 1];
    }
    m_Record.nTurn = m_nTurn;
    m_Record.nFood = m_nFood;
    m_Record.nReturn = isReturning() ? 1 : 0;
    CQuorDialog::EnterDecideButton();
}

void CYusouCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }

// ======== open and close ========

void CYusouCmdDialog::Open() {
    // The base comes first because the children are placed in its dialog view. UpdateAll runs once
    // rows, buttons and numbers exist, as it writes into them.
    CreateBase();
    CreateButton();
    CreateParam();
    CreateSprite();
    CreateImageList();
    RenderBackGround();
    CQuorDialog::Open();
    UpdateAll();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    CView* decide = pcGetDecide();
    CView* list = m_pcPersonList;
    // The policy button that the pad reaches from the list and from the decide button. It is
    // settled once here and does not follow a later change; CreateButton has selected returning,
    // so at opening it is normally the first button.
    CView* policy = isReturning() ? m_apcPolicy[0] : m_apcPolicy[1];
    AddPadInfo(m_apcPolicy[0], nullptr, list, nullptr, m_apcPolicy[1], 0, 0, 0, 0, 0);
    AddPadInfo(m_apcPolicy[1], nullptr, list, m_apcPolicy[0], nullptr, 0, 0, 0, 0, 0);
    // The officers' list may not have been made. It then gets neither pad links nor a place among
    // the focus lists.
    if (list != nullptr) {
        AddPadInfo(list, policy, m_pcBulk, nullptr, nullptr, 0, 0, 0, 0, 0);
    }
    AddPadInfo(m_pcBulk, list, decide, nullptr, nullptr, 0, 0, 0, 0, 0);
    AddPadInfo(decide, m_pcBulk, policy, nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
    AddFocusList(m_pcPolicyGroup, &m_PolicyLayout);
    if (list != nullptr) {
        AddFocusList(list, &m_PersonLayout);
    }
    AddFocusList(m_pcBulk, &m_BulkLayout);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    g_WindowSystem.SetFocusView(policy != nullptr ? policy : decide, 0);
    UpdateFocus(1);
}

void CYusouCmdDialog::Close() {
    // The focus is released before the officers' list is dropped, so that it does not rest on a
    // view about to go. The map target cleared below is the one SetParam set.
    ReleaseFocus();
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_PersonListCtrl, pAllocator());
    CListManager::SetMiddleMapTarget(nullptr, static_cast<EDataKind>(-1));
    CQuorDialog::Close();
}

void CYusouCmdDialog::CreateButton() {
    // Takes hold of the button images before any button is made. DeleteButton gives them back with
    // 0, and m_nGroupLoaded keeps track between the two.
    facility_dialog_parts::HoldButtonParts(m_nGroupLoaded, 1);
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    // An existing policy group means that the buttons were already made, so a second call adds
    // nothing.
    if (allocator == nullptr || view == nullptr || m_pcPolicyGroup != nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    m_pcPolicyGroup = facility_dialog_parts::pNewTabGroup(
        priority, CREGION(m_PolicyLayout.x, m_PolicyLayout.y, m_PolicyLayout.width, m_PolicyLayout.height),
        rGetParam().uiDialogId + kPolicyIdOffset, kPolicyParts, kPolicyLabels, m_apcPolicy, view, allocator);
    // Returning is selected from the start, which matches what isReturning assumes when there is
    // no group.
    if (m_pcPolicyGroup != nullptr && m_apcPolicy[0] != nullptr) {
        m_pcPolicyGroup->SetSelect(m_apcPolicy[0], 0);
    }
    m_pcBulk = pNewWidgetObject<CQuorStrNarButton>(allocator);
    if (m_pcBulk != nullptr) {
        m_pcBulk->Create(rGetParam().uiDialogId + kBulkIdOffset, priority,
                         CREGION(m_BulkLayout.x, m_BulkLayout.y, m_BulkLayout.width, m_BulkLayout.height), view,
                         allocator);
        facility_dialog_parts::SetThreePartImages(*m_pcBulk, kBulkParts);
        m_pcBulk->SetString(kBulkLabel, nullptr, TEXT_LOCATE_CENTER);
        view->AddView(m_pcBulk);
    }
}

void CYusouCmdDialog::DeleteButton() {
    facility_dialog_parts::DropTabGroup(m_pcPolicyGroup, m_apcPolicy, pAllocator());
    // The window system must let go of the button before it is deleted, or it would keep a pointer
    // to a destroyed view.
    if (m_pcBulk != nullptr && g_WindowSystem.pGetFocusView() == m_pcBulk) {
        g_WindowSystem.SetFocusView(nullptr, 0);
    }
    DropDialogChild(m_pcBulk, pAllocator());
    CQuorDialog::DeleteButton();
    // Comes last, when neither the own buttons nor those of the base class need the images any
    // more.
    facility_dialog_parts::HoldButtonParts(m_nGroupLoaded, 0);
}

void CYusouCmdDialog::RenderBackGround() {
    facility_dialog_parts::DrawBackground(pcGetBackground(), rcGetBaseRegion(), kDividerY, nullptr, 0, pAllocator());
    CQuorSurface* background = pcGetBackground();
    const CREGION base = rcGetBaseRegion();
    ovra::IMemoryAllocator* allocator = pAllocator();
    // Draws from the bottom up: panel, plates, grid lines, rules. The lines are centred on the
    // cell borders and overlap the plates, so they have to come after them.
    for (const CREGION& panel : kGoodsPanels) {
        facility_dialog_parts::DrawPartsPanel(background, base, kPanelFirst, kPanelLast, panel, allocator);
        const int32_t left = panel.x + 1;
        const int32_t top = panel.y + 1;
        const int32_t width = kTableColumns * kTableColumn;
        for (int32_t line = 1; line < kTableLines; ++line) {
            facility_dialog_parts::DrawPartsPanel(
                background, base, kPlateFirst, kPlateLast,
                CREGION(left + kTableColumn, top + line * kTableLine, width - kTableColumn, kTableLine), allocator);
        }
        // The line above the first goods runs from y 347 to 351, half of its thickness on each
        // side of the border at 349.
        for (int32_t line = 1; line < kTableLines; ++line) {
            facility_dialog_parts::DrawPartsPanel(
                background, base, kGridFirst, kGridLast,
                CREGION(left, top + line * kTableLine - kLineThickness / 2, width, kLineThickness), allocator);
        }
        for (int32_t column = 1; column < kTableColumns; ++column) {
            facility_dialog_parts::DrawPartsPanel(
                background, base, kRuleFirst, kRuleLast,
                CREGION(left + column * kTableColumn - kLineThickness / 2, top, kLineThickness,
                        kTableLines * kTableLine),
                allocator);
        }
    }
}

void CYusouCmdDialog::CreateParam() {
    CParamView2::SLayoutParamBase regions[kRowNum];
    const char* labels[kRowNum];
    for (int32_t i = 0; i < kRowNum; ++i) {
        regions[i] = kRows[i].region;
        labels[i] = kRows[i].pszCaption;
    }
    // Hands RowLayout over as a function, which takes the row's index and region and decides from
    // kRows how caption and value share the width. The labels point into static text and may
    // outlive this call.
    dialog_rows::CreateRows(m_apcRow, kRowNum, rGetParam().uiDialogId + 0x100, rGetParam().uiPriority + 2, regions,
                            RowLayout, labels, pcGetDialogView(), pAllocator());
}

void CYusouCmdDialog::DeleteParam() {
    // Goes through the rows by reference, so the helper gets the member itself and not a copy of
    // the pointer.
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

void CYusouCmdDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 3; ++i) {
        // Makes only what is missing, so a repeated call keeps the guides and numbers that exist.
        if (m_apcGuide[i] == nullptr) {
            m_apcGuide[i] = cmd_dialog_key_guide::pcCreate(kGuideArea[i], rGetParam().uiPriority + 2, view, allocator);
            if (m_apcGuide[i] != nullptr) {
                m_apcGuide[i]->SetText(kGuideText[i], kGuideArea[i].width, nullptr, 0, 0);
            }
        }
    }
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        for (int32_t c = 0; c < 3; ++c) {
            CFontSprite*& number = m_apcNumber[nNumberIndex(g, c)];
            if (number != nullptr) {
                continue;
            }
            const CREGION area = NumberRegion(g, c);
            number = pNewWidgetObject<CFontSprite>(allocator);
            // A sprite that cannot be initialized is deleted at once, and the dialog goes on
            // without it. number refers to the member itself, which UpdateParam tests before
            // writing a value.
            if (number != nullptr && !number->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 3,
                                                          CNPOINT(area.width, area.height), view, allocator)) {
                DeleteWidgetObject(number, allocator);
            }
        }
    }
}

void CYusouCmdDialog::DeleteSprite() {
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        DeleteWidgetObject(guide, pAllocator());
    }
    for (CFontSprite*& number : m_apcNumber) {
        // Terminate undoes bInitialize and must come before the object is freed.
        if (number != nullptr) {
            number->Terminate();
        }
        DeleteWidgetObject(number, pAllocator());
    }
}

void CYusouCmdDialog::CreateImageList() {
    if (m_pcPersonList != nullptr) {
        return;
    }
    // The list works directly on m_aRows and is given m_nPerson filled rows, with kPersonMax as
    // the upper bound. SetParam must therefore have run before.
    m_pcPersonList = facility_dialog_parts::pNewCandidateList(rGetParam().uiPriority + 2, m_PersonLayout, m_nPerson,
                                                              kPersonMax, facility_dialog_parts::kCandidateCardsAcross,
                                                              m_aRows, nullptr, nullptr, pcGetDialogView(),
                                                              pAllocator(), m_PersonListCtrl);
    if (m_pcPersonList != nullptr) {
        m_pcPersonList->SetBalloonType(6);
    }
}

// ======== showing and the sprite manager ========

void CYusouCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcRow, show);
    ForEachMade(m_apcGuide, show);
    ForEachMade(m_apcNumber, show);
    if (m_pcPersonList != nullptr) {
        // The list is disabled as well as hidden, so that it does not react while the goods dialog
        // is open above it.
        m_pcPersonList->SetVisible(visible);
        m_pcPersonList->SetEnable(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CYusouCmdDialog::bAddToManager() {
    // The rows, guides and numbers enter the manager before the base class does. Children that
    // were never made are passed over by ForEachMade.
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcRow, enter);
    ForEachMade(m_apcGuide, enter);
    ForEachMade(m_apcNumber, enter);
    AdoptDialogChild(m_pcPersonList);
    return CQuorDialog::bAddToManager();
}

bool CYusouCmdDialog::bRemoveFromManager() {
    // Leaving the manager also destroys the children, so the dialog cannot simply be added again
    // without making them anew. The buttons go through DeleteButton, which clears the focus and
    // gives back the images, and the base class leaves last.
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_PersonListCtrl, pAllocator());
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}
