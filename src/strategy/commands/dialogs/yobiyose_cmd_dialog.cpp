// The summons dialog: the candidates gathered from the reaching cities and sorted by travel turns, the
// views, the officer image list with its information list, tick-all, the decision with its front-line
// question, and the summons command's run.
#include "strategy/commands/dialogs/yobiyose_cmd_dialog.h"

#include <cstdio>

#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "params/param_person.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/dialog_rows.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace yobiyose_cmd_dialog_cpp {

// Lets the player tick officers to be called to one city and hands the ticked numbers to the
// summons command. SetCity gathers, sorts and filters the candidates into m_aeCandidate and the
// matching rows m_aRows; the image list and the information list both work on those rows, and
// UpdatePerson turns their ticks into m_aeChosen, the count view and the state of the decide
// button. EnterDecideButton writes the choice to the record, after a question when a front-line
// city would be emptied. SetCity has to run before Open, because the views and the image list are
// built from its results.
constexpr int32_t kDialogHeight = 348;
constexpr int32_t kDecideY = 285;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(543);
constexpr int32_t kCaption = 10;
constexpr uint32_t kMsgNoOfficer = 5001;
constexpr uint32_t kMsgKeyGuide = 7119;
constexpr uint32_t kMsgEmptyFront = 10293;
constexpr uint32_t kListPriority = 4096;
// The candidates' list opens with the summons' related tab first.
constexpr int32_t kRelatedTabCandidates = 18;
// Size of the per-city tally in EnterDecideButton, which is indexed by city number.
constexpr int32_t kCityNum = 40;
// The name plates' divider, at dialog y + 81 and + 276 (the upper one drawn with the background).
constexpr int32_t kDividerY = 81;
// The order matches kRegions and the view numbers given to SetViewValue: 0 the city, 1 its
// officers, 2 the number ticked.
const char* const kLabels[CYobiyoseCmdDialog::kViewNum] = {
    "\x88\xda\x93\xae\x90\xe6",          // 移動先
    "\x95\x90\x8f\xab",                  // 武将
    "\x8e\xc0\x8d\x73\x95\x90\x8f\xab",  // 実行武将
};
// The third view lies between the divider at y 81 and the image list: it spans 92 to 124, and the
// list starts at 132.
constexpr CParamView2::SLayoutParamBase kRegions[CYobiyoseCmdDialog::kViewNum] = {
    {24, 16, 330, 36}, {360, 16, 220, 36}, {24, 92, 260, 32}};
constexpr CREGION kGuideArea{802, 96, 198, 36};

// The row number is unused because the three views share one caption and value split, worked out
// from the region.
CParamView2::SLayoutParam ViewLayout(int32_t /*row*/, const CParamView2::SLayoutParamBase& region) {
    return dialog_rows::CaptionValueLayout(region);
}

}  // namespace yobiyose_cmd_dialog_cpp

using namespace yobiyose_cmd_dialog_cpp;

// ======== the command's run ========

void CStrategyYobiyoseCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                         ECity city) {
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(kCaption));
    CYobiyoseCmdDialog dialog;
    // The second allocator serves the information list; the dialog and its widgets use the first.
    dialog.SetListAllocator(allocator2);
    SStrategyYobiyoseCmdParam record;
    // The city is set through the callback, and the record is acted on only when bRun reports a
    // decision, so a cancelled dialog summons nobody.
    const bool decided = cmd_dialog_frame::bRun(dialog, param, kHelpTopic,
                                                [city](CYobiyoseCmdDialog& d) { d.SetCity(city); }, record);
    if (decided) {
        PostProcess(record);
    }
}

// ======== the candidates ========

CYobiyoseCmdDialog::CYobiyoseCmdDialog() = default;

// Repeats the cleanup of bRemoveFromManager for a dialog destroyed without it. The body runs
// before the members are destroyed, so the image list goes while the rows it was given still
// exist.
CYobiyoseCmdDialog::~CYobiyoseCmdDialog() {
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_PersonListCtrl, pAllocator());
    DeleteSprite();
    DeleteParam();
}

// Before a decision this gives back what SetParam stored, or the default record.
bool CYobiyoseCmdDialog::GetParam(SStrategyYobiyoseCmdParam& record) const {
    record = m_Record;
    return true;
}

// The steps depend on their order: gather the numbers, tag each officer with his travel turns,
// sort on that tag, build the rows, then bring the number array into line with the rows.
void CYobiyoseCmdDialog::SetCity(ECity number) {
    m_eCity = number;
    m_pcCity = realm_lookup::pcBoundCity(number);
    // The summon period column (103) measures the way to this city; it keeps it after the dialog.
    SParamPerson::pYobiyoseCity = m_pcCity;
    m_nCityPerson = m_pcCity != nullptr ? m_pcCity->nGetStayerNum(CCity::STAYERS_GENEKI) : 0;
    m_nCandidate = CStrategyYobiyoseCmdCtrl::nGatherCandidates(number, m_aeCandidate, kCandidateMax);
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        // The sort's first key reads this stored value, so it must be set for each candidate
        // beforehand. An officer without a bound city gets 0 turns and therefore sorts to the
        // front.
        const CPerson* person = realm_lookup::pcBoundPerson(m_aeCandidate[i]);
        const CCity* from = person != nullptr ? realm_lookup::pcBoundCity(person->eGetLocationCity()) : nullptr;
        sort_func::SetPersonTmpData(m_aeCandidate[i],
                                    from != nullptr ? city_util::nGetIdouNeedTurn(from, m_pcCity) : 0);
    }
    if (m_nCandidate >= 2) {
        // Each key breaks ties of the one before, and a 0 in the second array means descending.
        // Two officers 2 turns away in the same city with ability sums 310 and 280 come out 310
        // first; with equal sums the lower officer number leads, which makes the order unique.
        const E_PERSONSORT keys[4] = {PERSONSORT_TMP_DATA, PERSONSORT_LOCATION_CITY, PERSONSORT_4PARAM_SUM_PLAIN,
                                      PERSONSORT_NUMBER};
        const int32_t ascending[4] = {1, 1, 0, 1};
        sort_func::bPersonSort(m_aeCandidate, static_cast<uint32_t>(m_nCandidate), keys, ascending, 4, kNoPerson,
                               nullptr, nullptr);
    }
    // The number of rows filled replaces the gathered count, and later loops use it as their
    // bound.
    m_nCandidate = facility_dialog_parts::nFillOfficerRows(m_aeCandidate, m_nCandidate, m_aRows);
    // Rewritten from the rows so that index i means the same officer in both arrays, which
    // eGetCandidate relies on. The cast needs a CPerson behind each of these rows.
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        m_aeCandidate[i] = static_cast<const CPerson*>(m_aRows[i].pGetData())->eGetNumber();
    }
}

// ======== the selection ========

void CYobiyoseCmdDialog::UpdatePerson() {
    // Counted afresh from the row ticks rather than kept step by step, so it doesn't matter
    // whether the image list, the information list or tick-all changed them.
    m_nChosen = facility_dialog_parts::nChosenOfficers(m_aRows, m_nCandidate, m_aeChosen);
    char count[16] = {};
    std::snprintf(count, sizeof(count), "%s", str::strGetNumPerson(m_nChosen));
    SetViewValue(2, count);
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        decide->SetPushable(m_nChosen > 0 ? 1 : 0);
        decide->SetDisableMsg(m_nChosen > 0 ? nullptr : strDialogMessage(kMsgNoOfficer));
    }
    // Without the first test an empty candidate list would count as fully ticked, since 0 equals
    // 0.
    cmd_dialog_key_guide::pszShowSelectAll(m_pcGuide, m_nCandidate > 0 && m_nChosen == m_nCandidate);
}

void CYobiyoseCmdDialog::UpdateAll() {
    UpdatePerson();
    // The buttons are redrawn for ticks that were changed outside the image list, by tick-all or
    // the information list.
    if (m_pcPersonList != nullptr) {
        m_pcPersonList->RefreshBtn();
    }
}

void CYobiyoseCmdDialog::SetViewValue(int32_t i, const char* text) {
    if (i >= 0 && i < kViewNum) {
        // The text goes through the 64-byte buffer that strGetViewValue reads. An index outside 0
        // to 2 is ignored.
        facility_dialog_parts::KeepRowText(m_apcView[i], m_aszValue[i], kValueBytes, text, false);
    }
}

// ======== input ========

void CYobiyoseCmdDialog::EventHandle(SEventRecord& record) {
    // A push may have changed a tick, so the count and the decide button are brought up to date
    // before the base class handles the same event.
    if (record.nType == SEventRecord::kTypePush) {
        UpdatePerson();
    }
    CQuorDialog::EventHandle(record);
}

void CYobiyoseCmdDialog::ShowInfoList() {
    // Works only while the image list has the focus; with the focus on a button the key does
    // nothing.
    if (m_pcPersonList == nullptr || !facility_dialog_parts::isListFocused(m_pcPersonList)) {
        return;
    }
    ovra::IMemoryAllocator* allocator = m_pListAllocator != nullptr ? m_pListAllocator : pAllocator();
    // This list is given the same m_aRows as the image list, so its ticks need no copying back;
    // the UpdateAll below recounts and redraws them.
    facility_dialog_parts::OpenOfficerList(m_PersonListCtrl, m_aRows, m_nCandidate, this,
                                           rGetParam().uiPriority + kListPriority, allocator, true,
                                           SParamPerson::pUseRelatedTab(kRelatedTabCandidates));
    UpdateAll();
}

void CYobiyoseCmdDialog::SwitchAllSelect() {
    if (m_pcPersonList == nullptr || !facility_dialog_parts::isListFocused(m_pcPersonList)) {
        return;
    }
    // Takes the count from the last UpdatePerson; the rows change here, so UpdateAll has to
    // recount afterwards.
    facility_dialog_parts::SwitchAllRows(m_aRows, m_nCandidate, m_nChosen);
    UpdateAll();
}

int32_t CYobiyoseCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    ShowInfoList();
    return 0;
}

int32_t CYobiyoseCmdDialog::on_r3_up(EVENT_DATA* /*event*/) {
    SwitchAllSelect();
    return 0;
}

int32_t CYobiyoseCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    facility_dialog_parts::ToggleBalloons(m_pcPersonList, m_nBalloons);
    return 0;
}

// Recounts first and refuses an empty choice itself, whatever state the button was in.
void CYobiyoseCmdDialog::EnterDecideButton() {
    UpdatePerson();
    if (m_nChosen == 0) {
        return;
    }
    const CDistrict* district =
        m_pcCity != nullptr ? realm_lookup::pcValidDistrict(m_pcCity->eGetDistrict()) : nullptr;
    // The front-line question is limited to the player's own district; for a city of another
    // district the choice goes straight to the record.
    if (district != nullptr && district->IsUserDistrict()) {
        // Tallies how many of the chosen officers each city would lose. Three chosen in city 5
        // give leaving[5] = 3.
        int32_t leaving[kCityNum] = {};
        for (int32_t i = 0; i < m_nChosen; ++i) {
            const CPerson* person = realm_lookup::pcBoundPerson(m_aeChosen[i]);
            const int32_t city = person != nullptr ? person->eGetLocationCity() : -1;
            if (city >= 0 && city < kCityNum) {
                ++leaving[city];
            }
        }
        int32_t emptied = 0;
        CCity* first = nullptr;
        for (int32_t c = 0; c < kCityNum; ++c) {
            CCity* city = leaving[c] > 0 ? realm_lookup::pcBoundCity(static_cast<ECity>(c)) : nullptr;
            if (city == nullptr) {
                continue;
            }
            int32_t enemyNear = 0;
            int32_t exposed = 0;
            // The call needs both outputs, but just the enemy flag decides below.
            city->IsFrontLine(enemyNear, exposed);
            int32_t able = 0;
            // The null array asks for the count alone.
            quorfunc::GetEnableOrderPersonArray(city, nullptr, able, 1, 0, 0);
            // With 3 officers able to take orders, sending 3 leaves 0 and counts the city as
            // emptied, while sending 2 leaves 1 and raises no question.
            if (enemyNear != 0 && able - leaving[c] < 1) {
                // Keeps the lowest-numbered emptied city, the one the question names beside the
                // total.
                first = first != nullptr ? first : city;
                ++emptied;
            }
        }
        if (emptied > 0) {
            CMsgArgs args(kMsgEmptyFront);
            args.SetBase(0, first);
            args.SetNum(0, emptied);
            // A "no" returns before the record is touched, and the dialog stays open with its
            // ticks.
            if (!bYesNoNarration(CreateMessage(args), nullptr)) {
                return;
            }
        }
    }
    // Written last, so a refused or cancelled decision leaves the record as it was.
    for (int32_t i = 0; i < m_nChosen; ++i) {
        m_Record.aePerson[i] = m_aeChosen[i];
    }
    m_Record.nPersonNum = m_nChosen;
    m_Record.eCity = m_eCity;
    CQuorDialog::EnterDecideButton();
}

void CYobiyoseCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }

// ======== open and close ========

void CYobiyoseCmdDialog::Open() {
    // The base comes first because the widgets are attached to its view. UpdateAll follows once
    // they exist, and the focus is set up last because it refers to the list and the decide
    // button.
    CreateBase();
    CreateButton();
    CreateSprite();
    CreateParam();
    CreateImageList();
    RenderBackGround();
    CQuorDialog::Open();
    UpdateAll();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    CView* decide = pcGetDecide();
    if (m_pcPersonList != nullptr) {
        // Up and down both lead from the list to the decide button, and the entry for that button
        // leads back, so the two form a loop. Right from the decide button reaches cancel.
        AddPadInfo(m_pcPersonList, decide, decide, nullptr, nullptr, 0, 0, 0, 0, 0);
        AddFocusList(m_pcPersonList, &m_PersonLayout);
    }
    AddPadInfo(decide, m_pcPersonList, m_pcPersonList, nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    // Without an image list the focus starts on the decide button.
    g_WindowSystem.SetFocusView(m_pcPersonList != nullptr ? static_cast<CView*>(m_pcPersonList) : decide, 0);
    UpdateFocus(1);
}

void CYobiyoseCmdDialog::Close() {
    // The focus entries refer to the image list, so they are released before it is dropped.
    ReleaseFocus();
    // bRemoveFromManager and the destructor make the same call, so it has to accept a list that is
    // already gone.
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_PersonListCtrl, pAllocator());
    CQuorDialog::Close();
}

void CYobiyoseCmdDialog::CreateButton() {
    // The button graphics must be held before the base class creates its buttons and let go after
    // it has deleted them; DeleteButton mirrors this order. m_nGroupLoaded carries the state
    // between the two.
    facility_dialog_parts::HoldButtonParts(m_nGroupLoaded, 1);
    CQuorDialog::CreateButton();
}

void CYobiyoseCmdDialog::DeleteButton() {
    CQuorDialog::DeleteButton();
    facility_dialog_parts::HoldButtonParts(m_nGroupLoaded, 0);
}

void CYobiyoseCmdDialog::RenderBackGround() {
    facility_dialog_parts::DrawBackground(pcGetBackground(), rcGetBaseRegion(), kDividerY, nullptr, 0, pAllocator());
}

void CYobiyoseCmdDialog::CreateParam() {
    dialog_rows::CreateRows(m_apcView, kViewNum, rGetParam().uiDialogId + 0x100, rGetParam().uiPriority + 2, kRegions,
                            ViewLayout, kLabels, pcGetDialogView(), pAllocator());
    // Views 0 and 1 are filled once, as the city stays the same while the dialog is open. View 2
    // follows the ticks and is left to UpdatePerson.
    SetViewValue(0, m_pcCity != nullptr ? m_pcCity->strGetName() : "");
    SetViewValue(1, str::strGetNumPerson(m_nCityPerson));
}

void CYobiyoseCmdDialog::CreateSprite() {
    if (m_pcGuide == nullptr) {
        m_pcGuide = cmd_dialog_key_guide::pcCreate(kGuideArea, rGetParam().uiPriority + 2, pcGetDialogView(),
                                                   pAllocator());
    }
}

void CYobiyoseCmdDialog::DeleteSprite() { DeleteWidgetObject(m_pcGuide, pAllocator()); }

void CYobiyoseCmdDialog::CreateImageList() {
    if (m_pcPersonList != nullptr) {
        return;
    }
    // The list works directly on m_aRows: m_nCandidate rows are in use out of a capacity of
    // kCandidateMax.
    m_pcPersonList = facility_dialog_parts::pNewOfficerImageList(
        rGetParam().uiPriority + 2,
        CREGION(m_PersonLayout.x, m_PersonLayout.y, m_PersonLayout.width, m_PersonLayout.height), m_nCandidate,
        static_cast<uint32_t>(kCandidateMax), m_aRows, 0, pcGetDialogView(), pAllocator(), m_PersonListCtrl);
    if (m_pcPersonList != nullptr) {
        m_pcPersonList->SetCity(m_pcCity);
    }
}

void CYobiyoseCmdDialog::DeleteParam() {
    // Taken by reference so that the helper gets the member pointer itself, not a copy.
    for (CParamView2*& view : m_apcView) {
        DropDialogChild(view, pAllocator());
    }
}

// ======== showing and the sprite manager ========

void CYobiyoseCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcView, show);
    if (m_pcGuide != nullptr) {
        m_pcGuide->SetVisible(visible);
    }
    // The list is also enabled or disabled with its visibility, unlike the views and the guide.
    if (m_pcPersonList != nullptr) {
        m_pcPersonList->SetVisible(visible);
        m_pcPersonList->SetEnable(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CYobiyoseCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcView, enter);
    if (m_pcGuide != nullptr) {
        m_pcGuide->bAddToManager();
    }
    AdoptDialogChild(m_pcPersonList);
    return CQuorDialog::bAddToManager();
}

bool CYobiyoseCmdDialog::bRemoveFromManager() {
    // The widgets are deleted here, not just taken out, so showing the dialog again means creating
    // them anew.
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_PersonListCtrl, pAllocator());
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}
