// The stipend dialog: its candidates and rows, the selection and its raise per corps, the corps'
// gold table, the automatic-raise options and the decision with the speaker's line.
#include "strategy/commands/dialogs/kazou_cmd_dialog.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house_design.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "sound/sound_manager.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/msg_args.h"
#include "text/person_mes.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace kazou_cmd_dialog_cpp {

constexpr uint32_t kMsgKeyGuide = 7119;
constexpr uint32_t kMsgNothing = 5005;
constexpr uint32_t kMsgShortOfGold = 10605;
constexpr uint32_t kMsgRaised = 10602;
constexpr uint32_t kMsgSettingOn = 10603;   // said when the setting was clear
constexpr uint32_t kMsgSettingOff = 10604;  // said when the setting was set
constexpr int32_t kParamHouroku = 295;
constexpr int32_t kGroupCaption = 17;
constexpr int32_t kSeRaised = 22;
constexpr int32_t kSeSetting = 21;
constexpr int32_t kSeCancelType = 3;
constexpr int32_t kVoiceRaised = 7;
constexpr int32_t kBalloonType = 4;
constexpr int32_t kFontSize = 20;
constexpr int32_t kListPriority = 4096;
constexpr int32_t kOptionPart[2] = {315, 339};
constexpr CREGION kOptionArea{124, 180, 210, 36};
constexpr int32_t kOptionLeft = 5;
constexpr int32_t kOptionWidth = 100;
// The dividers across the dialog, from its top left.
constexpr int32_t kDividerLeft = -41;
constexpr int32_t kDividerY[2] = {166, 404};
// The officer list's first tab: with the wanted raise for the turn's prompt, without for the command.
constexpr int32_t kPromptTab = 20;
constexpr int32_t kCommandTab = 21;
// Starts where kOptionArea ends, 124 + 210 = 334, with the same top and height, so the sentence
// continues the line of the two options. Moving one of the two regions means moving the other.
constexpr CParamView2::SLayoutParamBase kSettingRegion{334, 180, 420, 36};
constexpr CREGION kListRegion{24, 263, 976, 136};
constexpr CREGION kKeyGuideRegion{802, 229, 198, 36};
constexpr CREGION kTableRegion{291, 10, 462, 152};
constexpr int32_t kTableGroup = 69;
constexpr int32_t kTableFirst = 676;
constexpr int32_t kTableLast = 684;
constexpr int32_t kGridGroup = 71;
constexpr int32_t kGridFirst = 688;
constexpr int32_t kGridLast = 690;
// The two table columns add up to 180 + 280 = 460, which with a border of 1 on each side fills
// kTableRegion's width of 462. The captions in kRowRegions repeat these widths at x 292 (291 + 1)
// and 472 (292 + 180), so a change here has to be made there too.
constexpr int32_t kNameWidth = 180;
constexpr int32_t kBalanceWidth = 280;
// "対象武将", "加増俸禄", "軍団", "金収支", "自動加増".
constexpr CParamView2::SLayoutParamBase kRowRegions[CKazouCmdDialog::kRowNum] = {
    {24, 227, 170, 36}, {194, 227, 200, 36}, {292, 11, 180, 30}, {472, 11, 280, 30}, {24, 180, 100, 36}};
// Indexed like kRowRegions: CreateParam uses the same r for the label and for its region, so both
// arrays must keep one order.
const char* const kRowLabels[CKazouCmdDialog::kRowNum] = {
    "\x91\xce\x8f\xdb\x95\x90\x8f\xab", "\x89\xc1\x91\x9d\x95\xee\x98\x5c", "\x8c\x52\x92\x63",
    "\x8b\xe0\x8e\xfb\x8e\x78", "\x8e\xa9\x93\xae\x89\xc1\x91\x9d"};
// "許可", "不可".
const char* const kOptionLabels[2] = {"\x8b\x96\x89\xc2", "\x95\x73\x89\xc2"};
// "加増を希望する武将には自動的に加増する" / "...加増しない".
constexpr char kSettingOn[] =
    "\x89\xc1\x91\x9d\x82\xf0\x8a\xf3\x96\x5d\x82\xb7\x82\xe9\x95\x90\x8f\xab\x82\xc9\x82\xcd\x8e\xa9\x93\xae\x93\x49"
    "\x82\xc9\x89\xc1\x91\x9d\x82\xb7\x82\xe9";
constexpr char kSettingOff[] =
    "\x89\xc1\x91\x9d\x82\xf0\x8a\xf3\x96\x5d\x82\xb7\x82\xe9\x95\x90\x8f\xab\x82\xc9\x82\xcd\x8e\xa9\x93\xae\x93\x49"
    "\x82\xc9\x89\xc1\x91\x9d\x82\xb5\x82\xc8\x82\xa2";
// "%d名", "%d→".
constexpr char kCountFormat[] = "%d\x96\xbc";
constexpr char kBalanceFormat[] = "%d\x81\xa8";

void PlaySE(int32_t id) {
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

// The steps that CalcTaiguu reports are dropped; only its result 2 counts, the same state
// BuildRows sorts to the front. A null officer gives false, so a row's data can be passed in
// unchecked.
bool isUnderpaid(const CPerson* person) {
    int32_t steps = 0;
    return person != nullptr && person->CalcTaiguu(steps) == 2;
}

// Income less expenditure, so it can be negative. The gold in store is not part of it;
// UpdateButton adds that itself.
int32_t nBalance(const CDistrict& district) {
    return district.CalcDistrictIncome(PRODUCTION_TYPE_GOLD) - district.CalcDistrictExpenditure(PRODUCTION_TYPE_GOLD);
}

}  // namespace kazou_cmd_dialog_cpp

using namespace kazou_cmd_dialog_cpp;

CKazouCmdDialog::~CKazouCmdDialog() {
    DeleteParts();
    facility_dialog_parts::DropTabGroup(m_pcGroup, m_apcOption, pAllocator());
}

// ======== candidates ========

void CKazouCmdDialog::SetCorps(CDistrict* district) {
    // The given district is only remembered; the corps in the table are those managed by the
    // user's force. Null entries are skipped and the count stops at kDistrictMax, so
    // m_apDistrict[0] to m_apDistrict[m_nDistrict - 1] are never null, and the loops below
    // dereference them without a test.
    m_pDistrict = district;
    m_nDistrict = 0;
    std::fill(std::begin(m_apDistrict), std::end(m_apDistrict), nullptr);
    const CForce* force = pcBound(quorfunc::pGetUserForce());
    int32_t count = 0;
    CDistrict* const* districts = force != nullptr ? force->pGetManagingDistrictsArray(&count) : nullptr;
    for (int32_t d = 0; districts != nullptr && d < count && m_nDistrict < kDistrictMax; ++d) {
        if (districts[d] != nullptr) {
            m_apDistrict[m_nDistrict++] = districts[d];
        }
    }
}

// Gathers for the user's whole force, not for the given district alone. The static buffer is just
// a stopover: SetCandidates copies it into the dialog's own array.
void CKazouCmdDialog::SetDistrict(CDistrict* district) {
    static EPerson s_aeGathered[kPersonMax];
    const int32_t count = CStrategyKazouCmdCtrl::nGatherKazouPerson(quorfunc::pGetUserForce(), s_aeGathered);
    SetCandidates(s_aeGathered, count, district);
}

void CKazouCmdDialog::SetCandidates(const EPerson* candidates, int32_t count, CDistrict* district) {
    SetCorps(district);
    // A null array or a negative count becomes 0, which makes the copy below an empty range, and a
    // count above kPersonMax is cut to the array's size. The dialog keeps its own copy, so the
    // caller's array may go away afterwards.
    m_nCandidate = candidates != nullptr ? std::clamp(count, 0, kPersonMax) : 0;
    std::copy(candidates, candidates + m_nCandidate, m_aeCandidate);
    m_nPrompt = 0;
}

// The prompt's way in, with officers as pointers. A null pointer keeps its place as number -1, and
// BuildRows sorts out who is valid. Setting m_nPrompt makes ShowInfoList open on kPromptTab in
// place of kCommandTab.
void CKazouCmdDialog::SetMember(const CPerson** officers, int32_t count, CDistrict* district) {
    SetCorps(district);
    m_nCandidate = officers != nullptr ? std::clamp(count, 0, kPersonMax) : 0;
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        m_aeCandidate[i] = officers[i] != nullptr ? officers[i]->eGetNumber() : static_cast<EPerson>(-1);
    }
    m_nPrompt = 1;
}

// Hands out what EnterDecideButton last stored. Open clears the record, so before a decision the
// result is true all the same but the record is an empty one.
bool CKazouCmdDialog::GetParam(SStrategyKazouCmdParam& out) const {
    out = m_Param;
    return true;
}

// Sorts a copy, leaving m_aeCandidate in its given order for the next call. Officers in the TAIGUU
// 2 state come first, then the lower PERSONSORT_CHUUSEI, and the officer number settles ties so
// that the order is the same each time. For example, an officer with 60 in that state stands
// before one with 40 who is not in it.
void CKazouCmdDialog::BuildRows() {
    static EPerson s_aeSorted[kPersonMax];
    std::copy(m_aeCandidate, m_aeCandidate + m_nCandidate, s_aeSorted);
    const E_PERSONSORT keys[] = {PERSONSORT_TAIGUU_IS_2, PERSONSORT_CHUUSEI, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 1, 1};
    sort_func::bPersonSort(s_aeSorted, static_cast<uint32_t>(m_nCandidate), keys, ascending, 3,
                           static_cast<EPerson>(-1), nullptr, nullptr);
    m_nRows = 0;
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        // The rows end at the first number without a valid officer, so m_aRows has no gaps and
        // each row up to m_nRows was built from a non-null person.
        CPerson* person = realm_lookup::pcValidPerson(s_aeSorted[i]);
        if (person == nullptr) {
            break;
        }
        // An officer already at kHourokuMax keeps a row in the list but gets 0 in place of 1, as
        // there is no room left for a raise.
        m_aRows[m_nRows++] = CSelData(person, person->nGetHouroku() < CStrategyKazouCmdCtrl::kHourokuMax ? 1 : 0, 0);
    }
    m_nSelected = 0;
}

// ======== parts ========

void CKazouCmdDialog::CreateButton() {
    CQuorDialog::CreateButton();
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 1);
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    // Starts from the stored setting, so a freshly opened dialog counts as unchanged in
    // UpdateButton. The group is then set directly and not through PushOption, which would also
    // select every underpaid officer whenever the setting is already on.
    m_nOption = isSettingOn() ? kOptionAllow : kOptionRefuse;
    if (allocator != nullptr && view != nullptr && m_pcGroup == nullptr) {
        m_pcSwitchBase =
            facility_dialog_parts::pNewSurfaceSprite(kOptionArea, rGetParam().uiPriority + 1, view, allocator);
        if (m_pcSwitchBase != nullptr) {
            LayoutHelper::RenderSwitchBtnBase(m_pcSwitchBase->pGetOwnSurface(),
                                              CREGION(0, 0, kOptionArea.width, kOptionArea.height), 1);
        }
        // The event id passed here is that of the first option. EventHandle subtracts the same id
        // to get the option's index, so both places must use the same kGroupCaption.
        m_pcGroup = facility_dialog_parts::pNewTabGroup(
            rGetParam().uiPriority + 1, kOptionArea, cmdctrl_util::GetButtonEventID(kGroupCaption, 0), kOptionPart,
            kOptionLabels, m_apcOption, view, allocator, kOptionLeft, kOptionWidth);
        if (m_pcGroup != nullptr && m_apcOption[m_nOption] != nullptr) {
            m_pcGroup->SetSelect(m_apcOption[m_nOption], 0);
        }
        m_pcSetting = pNewWidgetObject<CParamView2>(allocator);
        if (m_pcSetting != nullptr) {
            const CParamView2::SLayoutParam layout{8, kSettingRegion.w - 16, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT,
                                                   CParamView2::kStylePlate68};
            m_pcSetting->Create(rGetParam().uiDialogId + 0x110, rGetParam().uiPriority + 2, &kSettingRegion, &layout,
                                view, allocator, kFontSize);
        }
    }
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNothing)));
    }
}

// The reverse of CreateButton: the dialog's own widgets go before the base class's buttons, and
// the hold on the button parts is given up last, when nothing made from them is left.
void CKazouCmdDialog::DeleteButton() {
    facility_dialog_parts::DropTabGroup(m_pcGroup, m_apcOption, pAllocator());
    DropDialogChild(m_pcSetting, pAllocator());
    facility_dialog_parts::DropSprite(m_pcSwitchBase, pAllocator());
    CQuorDialog::DeleteButton();
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 0);
}

// Without an allocator or a view no row is made, and a single failed row is skipped. The later
// updates therefore test each pointer before use.
void CKazouCmdDialog::CreateParam() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        m_apcRow[r] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[r] == nullptr) {
            continue;
        }
        // In the two value rows the caption takes x 4 to 94 and the value the rest, less 4 at the
        // right edge. For the first row, 170 wide, the value is 170 - 98 = 72 wide and ends at
        // 166; for the second, 200 wide, it is 102 wide and ends at 196.
        const CParamView2::SLayoutParamBase& region = kRowRegions[r];
        // The two values below the options; the others are captions alone.
        const CParamView2::SLayoutParam layout =
            r < 2 ? CParamView2::SLayoutParam{4, 90, TEXT_LOCATE_LEFT, 94, region.w - 98, TEXT_LOCATE_RIGHT,
                                              CParamView2::kStylePlate68}
                  : CParamView2::SLayoutParam{0, region.w, TEXT_LOCATE_CENTER, 0, 0, TEXT_LOCATE_LEFT,
                                              CParamView2::kStylePlate70};
        m_apcRow[r]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(r), rGetParam().uiPriority + 2,
                            &region, &layout, view, allocator, kFontSize);
        m_apcRow[r]->set_left(kRowLabels[r]);
    }
    // The corps and gold captions lie inside this region but are widgets of their own. UpdateTable
    // can thus clear and redraw the whole surface without having to draw them again.
    m_pcTable = facility_dialog_parts::pNewSurfaceSprite(kTableRegion, rGetParam().uiPriority + 1, view, allocator);
}

void CKazouCmdDialog::RenderBackGround() {
    const CREGION& base = rcGetBaseRegion();
    for (const int32_t y : kDividerY) {
        facility_dialog_parts::DrawDivider(pcGetBackground(), base.x + kDividerLeft, base.y + y, pAllocator());
    }
}

void CKazouCmdDialog::CreateImageList() {
    // The old list goes first because it was built on m_aRows, which BuildRows is about to
    // overwrite. The new list gets the same array, so a selection made in either place is seen by
    // both.
    facility_dialog_parts::DropCandidateList(m_pcImageList, m_ListCtrl, pAllocator());
    BuildRows();
    m_pcImageList = facility_dialog_parts::pNewOfficerImageList(rGetParam().uiPriority + 2, kListRegion, m_nRows,
                                                                static_cast<uint32_t>(kPersonMax), m_aRows,
                                                                kBalloonType, pcGetDialogView(), pAllocator(),
                                                                m_ListCtrl);
    m_nBalloons = 0;
}

void CKazouCmdDialog::CreateSprite() {
    if (pAllocator() != nullptr && pcGetDialogView() != nullptr) {
        m_pcKeyGuide = cmd_dialog_key_guide::pcCreate(kKeyGuideRegion, rGetParam().uiPriority + 2, pcGetDialogView(),
                                                      pAllocator());
    }
}

// Runs from bRemoveFromManager and again from the destructor, so each pointer has to be null after
// its part is gone. The key guide is cleared by hand for that reason, and the rows are passed by
// reference.
void CKazouCmdDialog::DeleteParts() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    facility_dialog_parts::DropCandidateList(m_pcImageList, m_ListCtrl, allocator);
    DeleteWidgetObject(m_pcKeyGuide, allocator);
    m_pcKeyGuide = nullptr;
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, allocator);
    }
    facility_dialog_parts::DropSprite(m_pcTable, allocator);
}

// ======== selection, table, decide button ========

bool CKazouCmdDialog::isSettingOn() const {
    return g_GameData.pGetGameBlock()->nGet<SGameBlock::kAutoKazou>() != 0;
}

void CKazouCmdDialog::SelectRow(int32_t i, bool selected) {
    if (i >= 0 && i < m_nRows && m_aRows[i].isSelectable()) {
        m_aRows[i].SetSelected(selected);
    }
    UpdateAll();
}

// Other values are turned away because m_nOption is used as an index into m_apcOption. Going back
// to refusal does not take back the selection: if allowing selected three officers, all three stay
// selected until they are cleared in the list.
void CKazouCmdDialog::PushOption(int32_t option) {
    if (option != kOptionAllow && option != kOptionRefuse) {
        return;
    }
    m_nOption = option;
    // When the push came from the group itself the button is already selected, and it is not
    // selected a second time.
    if (m_pcGroup != nullptr && m_apcOption[option] != nullptr &&
        m_pcGroup->pcGetSelected() != m_apcOption[option]) {
        m_pcGroup->SetSelect(m_apcOption[option], 0);
    }
    // Allowing the automatic raise also raises now every officer who wants one.
    if (option == kOptionAllow) {
        for (int32_t i = 0; i < m_nRows; ++i) {
            if (m_aRows[i].isSelectable() && isUnderpaid(static_cast<const CPerson*>(m_aRows[i].pGetData()))) {
                m_aRows[i].SetSelected(true);
            }
        }
    }
    // The pad links of the list and the decide button name the current option, so they have to be
    // set again once m_nOption has changed.
    LinkPads();
    UpdateAll();
}

// Selects everyone unless everyone selectable is selected already, in which case it clears. With
// four selectable rows of five and three of them selected, the first call selects all four and the
// next clears them. The fifth row is set to unselected both times.
void CKazouCmdDialog::SwitchAllSelect() {
    int32_t selectable = 0;
    int32_t selected = 0;
    for (int32_t i = 0; i < m_nRows; ++i) {
        selectable += m_aRows[i].isSelectable() ? 1 : 0;
        selected += m_aRows[i].isSelectable() && m_aRows[i].isSelected() ? 1 : 0;
    }
    const bool all = selectable > 0 && selected == selectable;
    for (int32_t i = 0; i < m_nRows; ++i) {
        m_aRows[i].SetSelected(m_aRows[i].isSelectable() && !all);
    }
    UpdateAll();
}

// Rebuilds the count and the raise per corps from the rows each time, so no running total can
// drift from the selection. Each selected officer adds one fixed step to the corps he belongs to:
// with a step of 100, two officers in the first corps and one in the second give 200 and 100. An
// officer whose district is not in m_apDistrict is counted but adds to no corps.
void CKazouCmdDialog::UpdateHouroku() {
    std::fill(std::begin(m_anRaise), std::end(m_anRaise), 0);
    m_nSelected = 0;
    int32_t selectable = 0;
    const int32_t step = nAdjustParam(kParamHouroku);
    for (int32_t i = 0; i < m_nRows; ++i) {
        selectable += m_aRows[i].isSelectable() ? 1 : 0;
        if (!m_aRows[i].isSelected()) {
            continue;
        }
        const CPerson* person = static_cast<const CPerson*>(m_aRows[i].pGetData());
        if (person == nullptr) {
            break;
        }
        ++m_nSelected;
        for (int32_t k = 0; k < m_nDistrict; ++k) {
            if (m_apDistrict[k]->eGetNumber() == person->eGetDistrict()) {
                m_anRaise[k] += step;
            }
        }
    }
    m_pszKeyGuide = cmd_dialog_key_guide::pszShowSelectAll(m_pcKeyGuide, selectable > 0 && m_nSelected == selectable);
}

void CKazouCmdDialog::UpdateParam() {
    int32_t sum = 0;
    for (int32_t k = 0; k < m_nDistrict; ++k) {
        sum += m_anRaise[k];
    }
    // Both texts are formatted every time, but a zero is shown as an empty field.
    std::snprintf(m_aszRow[0], sizeof(m_aszRow[0]), kCountFormat, m_nSelected);
    std::snprintf(m_aszRow[1], sizeof(m_aszRow[1]), "%d", sum);
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_right(m_nSelected > 0 ? m_aszRow[0] : "");
    }
    if (m_apcRow[1] != nullptr) {
        m_apcRow[1]->set_right(sum != 0 ? m_aszRow[1] : "");
    }
    if (m_pcImageList != nullptr) {
        m_pcImageList->RefreshBtn();
    }
    if (m_pcSetting != nullptr) {
        m_pcSetting->set_left(m_nOption == kOptionAllow ? kSettingOn : kSettingOff);
    }
}

// The decision needs at least one selected officer or a changed setting. After that each corps
// must pay its own raises; a surplus in one does not help another. The loop stops at the first
// refusal, which is the one the button explains.
void CKazouCmdDialog::UpdateButton() {
    const bool changed = (m_nOption == kOptionAllow) != isSettingOn();
    m_uiRefusal = 0;
    if (m_nSelected == 0 && !changed) {
        m_uiRefusal = kMsgNothing;
    }
    for (int32_t k = 0; m_uiRefusal == 0 && k < m_nDistrict; ++k) {
        // Store plus balance less raise, added in 64 bits so that large sums do not overflow. With
        // 500 gold, a balance of -200 and a raise of 300 the rest is 0 and passes; a raise of 400
        // leaves -100 and is refused. A corps without a raise is not tested, so one already in
        // deficit does not block the others.
        const int64_t left = int64_t{m_apDistrict[k]->nGetGold()} + nBalance(*m_apDistrict[k]) - m_anRaise[k];
        if (m_anRaise[k] > 0 && left < 0) {
            m_uiRefusal = kMsgShortOfGold;
        }
    }
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        if (m_uiRefusal != 0) {
            decide->SetDisableMsg(CreateMessage(CMsgArgs(m_uiRefusal)));
        }
        decide->SetPushable(m_uiRefusal == 0 ? 1 : 0);
    }
}

// The figure after the raise leaves out the gold in store, so it may be negative while the
// decision is still allowed. With 500 gold, a balance of 100 and a raise of 300 the line reads 100
// and -200, yet UpdateButton finds 300 left. An index out of range gives a null district, which
// callers have to keep away from.
CKazouCmdDialog::STableLine CKazouCmdDialog::GetTableLine(int32_t k) const {
    if (k < 0 || k >= m_nDistrict) {
        return STableLine{nullptr, 0, 0};
    }
    const int32_t balance = nBalance(*m_apDistrict[k]);
    return STableLine{m_apDistrict[k], balance, balance - m_anRaise[k]};
}

void CKazouCmdDialog::UpdateTable() {
    CQuorSurface* surface = m_pcTable != nullptr ? m_pcTable->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(0);
    // Both part groups are loaded only for the drawing and released at the end in reverse order.
    // The return for a missing surface comes before the loading, so the loads and releases stay
    // paired.
    LoadDialogParts(kTableGroup, 1);
    LoadDialogParts(kGridGroup, 1);
    facility_dialog_parts::DrawPanel(surface, kTableFirst, kTableLast,
                                     CREGION(0, 0, kTableRegion.width, kTableRegion.height), pAllocator());
    for (int32_t k = 1; k <= m_nDistrict; ++k) {
        const STableLine line = GetTableLine(k - 1);
        // Counting from 1 leaves the top 30 pixels to the captions: the lines start at y 34, 64,
        // 94 and 124. The fourth ends at 144, within the table's height of 152, and for that
        // reason is the last one that fits.
        const int32_t y = 30 * k + 4;
        // The second colour marks a corps whose balance the present selection changes; the name
        // keeps the first colour.
        const EFontColor colour = static_cast<EFontColor>(line.nAfter != line.nBalance ? 1 : 0);
        // Large enough for any 32-bit value: at most 11 characters, the two bytes of the arrow and
        // the closing zero make 14, and the figure after it needs 12.
        char before[24];
        char after[16];
        std::snprintf(before, sizeof(before), kBalanceFormat, line.nBalance);
        std::snprintf(after, sizeof(after), "%d", line.nAfter);
        LayoutHelper::DrawTextInRegion(surface, CREGION(0, y, kNameWidth, 20), line.pDistrict->strGetName(),
                                       TEXT_LOCATE_CENTER, static_cast<EFontColor>(0), static_cast<EFontType>(0));
        LayoutHelper::DrawTextInRegion(surface, CREGION(kNameWidth, y, kBalanceWidth / 2, 20), before,
                                       TEXT_LOCATE_RIGHT, colour, static_cast<EFontType>(0));
        LayoutHelper::DrawTextInRegion(surface, CREGION(kNameWidth + kBalanceWidth / 2, y, kBalanceWidth / 2, 20),
                                       after, TEXT_LOCATE_LEFT, colour, static_cast<EFontType>(0));
        if (k <= 3) {
            // The grid line under the line, across both columns.
            facility_dialog_parts::DrawPanel(surface, kGridFirst, kGridLast,
                                             CREGION(1, y + 22, kNameWidth + kBalanceWidth, 4), pAllocator());
        }
    }
    LoadDialogParts(kGridGroup, 0);
    LoadDialogParts(kTableGroup, 0);
}

// The order matters: UpdateHouroku works out m_nSelected and m_anRaise, and the other three only
// read them. Call this after any change to the rows or the option.
void CKazouCmdDialog::UpdateAll() {
    UpdateHouroku();
    UpdateParam();
    UpdateButton();
    UpdateTable();
}

// ======== decision ========

bool CKazouCmdDialog::bSpeakDecision(int32_t count) {
    // With officers chosen the result is true even when no speaker is found, so a missing line
    // does not hold up the raise. It is false only when just the setting changes and the force has
    // no valid sovereign; EnterDecideButton then stops.
    if (count > 0) {
        static EPerson s_aeChosen[kPersonMax];
        // A copy is sorted so that m_Param keeps the officers in list order. The first after
        // sorting speaks: the highest PERSONSORT_HOUROKU, then the highest PERSONSORT_CHUUSEI,
        // then the lowest number.
        std::copy(m_Param.aePerson, m_Param.aePerson + count, s_aeChosen);
        const E_PERSONSORT keys[] = {PERSONSORT_HOUROKU, PERSONSORT_CHUUSEI, PERSONSORT_NUMBER};
        const int32_t ascending[] = {0, 0, 1};
        sort_func::bPersonSort(s_aeChosen, static_cast<uint32_t>(count), keys, ascending, 3, static_cast<EPerson>(-1),
                               nullptr, nullptr);
        CPerson* speaker = realm_lookup::pcValidPerson(s_aeChosen[0]);
        CPerson* sovereign = speaker != nullptr ? realm_lookup::pcValidPerson(speaker->eGetSovereign()) : nullptr;
        if (speaker != nullptr && sovereign != nullptr) {
            PlaySE(kSeRaised);
            sndmgrPlaySenryakuVoice(speaker, nullptr, static_cast<E_SENRYAKU_VOICE>(kVoiceRaised));
            CMsgArgs args(kMsgRaised);
            args.SetBase(0, speaker);
            args.SetBase(1, sovereign);
            PersonMes(speaker, CreateMessage(args), 1, 0);
        }
        return true;
    }
    // Only the setting changes: the sovereign speaks of it.
    const CForce* force = realm_lookup::pcValidForce(m_pDistrict->eGetForce());
    CPerson* sovereign = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    if (sovereign == nullptr) {
        return false;
    }
    PlaySE(kSeSetting);
    // The setting is read before EnterDecideButton stores the new one, so a setting that is on now
    // is the one being switched off. Storing first would swap the two lines.
    CMsgArgs args(isSettingOn() ? kMsgSettingOff : kMsgSettingOn);
    args.SetBase(0, sovereign);
    PersonMes(sovereign, CreateMessage(args), 1, 0);
    return true;
}

// Fills the record, lets the speaker have his line, stores the setting and only then passes the
// decision to the base class. Each early return skips that last step and leaves the stored setting
// as it was. The array cannot overflow, since the selected rows number at most m_nRows, which is
// never above kPersonMax.
void CKazouCmdDialog::EnterDecideButton() {
    m_Param.nCount = m_nSelected;
    if (m_pDistrict == nullptr) {
        return;
    }
    m_Param.nDistrict = m_pDistrict->eGetNumber();
    // The officers come from the selection whichever district the dialog serves.
    int32_t n = 0;
    for (int32_t i = 0; i < m_nRows && n < m_nSelected; ++i) {
        if (!m_aRows[i].isSelected()) {
            continue;
        }
        const CPerson* person = static_cast<const CPerson*>(m_aRows[i].pGetData());
        if (person == nullptr || person->eGetNumber() < 0) {
            return;
        }
        m_Param.aePerson[n++] = person->eGetNumber();
    }
    const CDistrict* user = quorfunc::pGetUserDistrict();
    // The line is spoken only for the user's own district. For another one the test ends before
    // bSpeakDecision is called, and the decision goes through in silence.
    if (user != nullptr && user == m_pDistrict && !bSpeakDecision(n)) {
        return;
    }
    g_GameData.pGetGameBlock()->Set<SGameBlock::kAutoKazou>(m_nOption == kOptionAllow ? 1 : 0);
    CQuorDialog::EnterDecideButton();
}

// ======== open, input ========

void CKazouCmdDialog::LinkPads() {
    CView* decide = pcGetDecide();
    CView* list = m_pcImageList;
    CView* option = m_apcOption[m_nOption];
    for (int32_t i = 0; i < 2; ++i) {
        AddPadInfo(m_apcOption[i], decide, list != nullptr ? list : decide, m_apcOption[1 - i], m_apcOption[1 - i], 0,
                   0, 0, 0, 0);
    }
    if (list != nullptr) {
        AddPadInfo(list, option, decide, nullptr, nullptr, 0, 0, 0, 0, 0);
    }
    AddPadInfo(decide, list != nullptr ? list : option, option, nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
}

// The parts have to exist before UpdateAll fills them, and CreateButton must have set m_nOption
// before the texts and links that depend on it. The links come before the focus is placed.
void CKazouCmdDialog::Open() {
    m_Param.Clear();
    CreateBase();
    CreateButton();
    CreateParam();
    CreateImageList();
    CreateSprite();
    RenderBackGround();
    if (CBalloonInfo* balloon = pGetBalloonInfo(); balloon != nullptr) {
        balloon->SetData_Person(static_cast<EPerson>(-1));
    }
    UpdateAll();
    CQuorDialog::Open();
    if (m_pDistrict != nullptr) {
        DoHourokuTutorialJogen(m_pDistrict->eGetForce());
    }
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    LinkPads();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    // The first time the focus goes to the current option, on later openings to the officers'
    // list, as m_nFirstFocus stays 1 from then on. Without a list the option is taken again.
    CView* first = m_nFirstFocus == 0 || m_pcImageList == nullptr ? static_cast<CView*>(m_apcOption[m_nOption])
                                                                   : static_cast<CView*>(m_pcImageList);
    m_nFirstFocus = 1;
    if (first != nullptr) {
        g_WindowSystem.SetFocusView(first, 0);
    }
    UpdateFocus(1);
}

void CKazouCmdDialog::Close() {
    ReleaseFocus();
    CQuorDialog::Close();
}

// The large list is given m_aRows itself and not a copy, so the totals, the table and the decide
// button are worked out again afterwards.
void CKazouCmdDialog::ShowInfoList() {
    facility_dialog_parts::OpenOfficerList(m_ListCtrl, m_aRows, m_nRows, this, rGetParam().uiPriority + kListPriority,
                                           pAllocator(), true,
                                           SParamPerson::pUseRelatedTab(m_nPrompt != 0 ? kPromptTab : kCommandTab));
    UpdateAll();
}

int32_t CKazouCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    facility_dialog_parts::ToggleBalloons(m_pcImageList, m_nBalloons);
    return 1;
}

int32_t CKazouCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    return facility_dialog_parts::nListKey(m_pcImageList, [this] { ShowInfoList(); });
}

int32_t CKazouCmdDialog::on_r3_up(EVENT_DATA* /*event*/) {
    return facility_dialog_parts::nListKey(m_pcImageList, [this] { SwitchAllSelect(); });
}

void CKazouCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t first = cmdctrl_util::GetButtonEventID(kGroupCaption, 0);
        // The two ids follow each other, so first gives option 0 and first + 1 gives option 1. Any
        // other push may have changed a row's selection, hence the full update, which is done
        // before the base class sees the record.
        if (record.uiId == first || record.uiId == first + 1) {
            PushOption(static_cast<int32_t>(record.uiId - first));
        } else {
            UpdateAll();
        }
    }
    CQuorDialog::EventHandle(record);
}

// The parts have different types, so the action must be a generic lambda, compiled once for each
// type. Missing parts are skipped. The officers' list is not among them, as both callers treat it
// in their own way.
template <class F>
void CKazouCmdDialog::ForEachPart(F&& act) {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            act(*row);
        }
    }
    if (m_pcSetting != nullptr) {
        act(*m_pcSetting);
    }
    if (m_pcSwitchBase != nullptr) {
        act(*m_pcSwitchBase);
    }
    if (m_pcTable != nullptr) {
        act(*m_pcTable);
    }
    if (m_pcKeyGuide != nullptr) {
        act(*m_pcKeyGuide);
    }
}

void CKazouCmdDialog::SetVisible(int32_t visible) {
    ForEachPart([visible](auto& part) { part.SetVisible(visible); });
    if (m_pcImageList != nullptr) {
        m_pcImageList->SetVisible(visible);
        m_pcImageList->SetEnable(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CKazouCmdDialog::bAddToManager() {
    ForEachPart([](auto& part) { part.bAddToManager(); });
    // The officers' list is the dialog view's child: the dialog's own adding reaches it.
    AdoptDialogChild(m_pcImageList);
    return CQuorDialog::bAddToManager();
}

// The dialog's own parts go before the base class does its removal, while the dialog view they
// were created on is still in place. Open builds all of them anew.
bool CKazouCmdDialog::bRemoveFromManager() {
    DeleteParts();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}
