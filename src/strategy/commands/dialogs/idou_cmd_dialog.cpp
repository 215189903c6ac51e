// The movement dialog: the candidates and destinations gathered and sorted, the views, the two image
// lists and their information lists, the governor who cannot leave his district (narrated once per
// dialog), the decision with its front-line question, and the movement command's run.
#include "strategy/commands/dialogs/idou_cmd_dialog.h"

#include <cstdio>

#include "gamedata/data_kind.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "params/param_city.h"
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
#include "text/narration.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace idou_cmd_dialog_cpp {

constexpr int32_t kDialogHeight = 456;
constexpr int32_t kDecideY = 396;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(12);
constexpr int32_t kCaption = 9;
constexpr uint32_t kDataKindCity = 28;
constexpr uint32_t kDataKindOfficers = 78;
// The officers' list opens on the command set with the movement's related tab first.
constexpr int32_t kRelatedTabOfficers = 17;
constexpr uint32_t kMsgNoOfficer = 5001;
constexpr uint32_t kMsgNoDestination = 5003;
constexpr uint32_t kMsgKeyGuide = 7119;
constexpr uint32_t kMsgGovernorStays = 10286;
constexpr uint32_t kMsgEmptyFront = 10290;
// Part group that Open loads and Close releases, with m_nGroupLoaded keeping the two calls paired.
constexpr int32_t kDialogGroup = 95;
// Added to the dialog's own priority when ShowInfoList opens an information list; the dialog's
// child widgets use only the dialog's priority + 2.
constexpr int32_t kListPriority = 4096;
constexpr int32_t kSeparatorY = 176;
// The destination pictures carry the city's name on a plate: caption column 0 (the name) in pair A,
// nothing in pair B. A list built with no caption column draws the bare picture.
constexpr int32_t kCityCaptionA[2] = {0, -1};
constexpr int32_t kCityCaptionB[2] = {-1, -1};
// Shift-JIS bytes written as escapes. The index is the view number SetViewValue takes: 0
// destination, 1 officers serving there, 2 turns, 3 officers chosen. Reordering the labels means
// reordering kRegions and those calls as well.
const char* const kLabels[CIdouCmdDialog::kViewNum] = {
    "\x96\xda\x95\x57\x93\x73\x8e\x73",  // 目標都市
    "\x95\x90\x8f\xab",                  // 武将
    "\x8e\xc0\x8d\x73\x8a\xfa\x8a\xd4",  // 実行期間
    "\x8e\xc0\x8d\x73\x95\x90\x8f\xab",  // 実行武将
};
// The first three views share the row at y 16 above the destinations' strip; the fourth sits at y
// 184, just under the separator at 176 and above the officers' strip, which starts at y 220.
constexpr CParamView2::SLayoutParamBase kRegions[CIdouCmdDialog::kViewNum] = {
    {24, 16, 330, 36}, {360, 16, 220, 36}, {586, 16, 220, 36}, {24, 184, 260, 32}};
// The destinations' list guide at the right of the views' row over their strip, as the other command
// dialogs have theirs; the select-all guide over the officers' strip.
constexpr CREGION kListGuide{892, 16, 108, 36};
constexpr CREGION kAllGuide{720, 184, 280, 32};

// Layout callback for CreateRows. The row number is ignored, so all four views get the same
// caption and value split, scaled only by their region.
CParamView2::SLayoutParam ViewLayout(int32_t /*row*/, const CParamView2::SLayoutParamBase& region) {
    return dialog_rows::CaptionValueLayout(region);
}

// The officers of city who can take orders under the research filter, sorted free first, then by the
// four abilities' sum, then by number; their number.
int32_t nGatherOrderable(CCity* city, EPerson* out, int32_t capacity, int32_t allowKenkyuu) {
    // Two passes: the first call has no output array and only counts, the second fills out. If the
    // count exceeds capacity the result is 0 rather than a cut list, so a caller sees nobody.
    // Nothing is sorted here; SetCity does that afterwards.
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(city, nullptr, count, allowKenkyuu, 0, 0);
    if (count > capacity) {
        return 0;
    }
    quorfunc::GetEnableOrderPersonArray(city, out, count, allowKenkyuu, 0, 0);
    return count;
}

}  // namespace idou_cmd_dialog_cpp

using namespace idou_cmd_dialog_cpp;

// ======== the command's run ========

void CStrategyIdouCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                     ECity city) {
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(kCaption));
    CIdouCmdDialog dialog;
    dialog.SetListAllocator(allocator2);
    SStrategyIdouCmdParam record;
    // The lambda hands bRun the step that gathers the city's data. The record is used only when
    // the run reports a decision, since EnterDecideButton fills the dialog's copy only at that
    // point.
    const bool decided =
        cmd_dialog_frame::bRun(dialog, param, kHelpTopic, [city](CIdouCmdDialog& d) { d.SetCity(city); }, record);
    // SetCity made the source city the lists' middle map target. It is cleared here on decision
    // and cancel alike, before PostProcess, so the setting does not outlive the dialog.
    CListManager::SetMiddleMapTarget(nullptr, static_cast<EDataKind>(-1));
    if (decided) {
        PostProcess(record);
    }
}

// ======== the candidates ========

CIdouCmdDialog::CIdouCmdDialog() = default;

CIdouCmdDialog::~CIdouCmdDialog() {
    DeleteImageList();
    DeleteSprite();
    DeleteParam();
}

// Always succeeds. The record holds the player's choice only after EnterDecideButton has passed
// its checks; before that it is still in its initial state.
bool CIdouCmdDialog::GetParam(SStrategyIdouCmdParam& record) const {
    record = m_Record;
    return true;
}

// Must run before Open, because CreateImageList sizes both lists from the counts found here.
// Officers come first, then destinations, then the selectable rows for both.
void CIdouCmdDialog::SetCity(ECity number) {
    m_eSource = number;
    m_pcSource = realm_lookup::pcBoundCity(number);
    m_pcSourceDistrict = m_pcSource != nullptr ? realm_lookup::pcValidDistrict(m_pcSource->eGetDistrict()) : nullptr;
    // Both counts are zeroed before the early returns, so a missing city or a city with no
    // available officers leaves two empty lists, and the decide button stays disabled.
    m_nPerson = 0;
    m_nCandidate = 0;
    CListManager::SetMiddleMapTarget(m_pcSource, static_cast<EDataKind>(kDataKindCity));
    if (m_pcSource == nullptr) {
        return;
    }
    m_nPerson = nGatherOrderable(m_pcSource, m_aePerson, kPersonMax, 0);
    // With nobody to send, destinations are not gathered either, so m_nCandidate stays 0.
    if (m_nPerson == 0) {
        return;
    }
    // Keys apply in order, 1 meaning ascending and 0 descending. Two free officers with sums 300
    // and 250 come in that order, and both stand before a busy officer with 380; equal sums fall
    // back to the lower number.
    const E_PERSONSORT keys[3] = {PERSONSORT_IN_ACTION_UNIT, PERSONSORT_4PARAM_SUM_PLAIN, PERSONSORT_NUMBER};
    const int32_t ascending[3] = {1, 0, 1};
    sort_func::bPersonSort(m_aePerson, static_cast<uint32_t>(m_nPerson), keys, ascending, 3, kNoPerson, nullptr,
                           nullptr);
    const SCityCostData& costs = m_pcSource->GetCityCostData();
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* candidate = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        // A cost of 0 or less in the source city's table rules a city out as a destination, as
        // does a number with no bound city.
        if (costs.anCost[c] <= 0 || candidate == nullptr) {
            continue;
        }
        m_aeCandidate[m_nCandidate++] = static_cast<ECity>(c);
        // The turns go into the sort's per-city temporary data, which CITYSORT_TMP_DATA reads
        // below, so every candidate needs its value before the sort. City 7 at 2 turns, city 3 at
        // 2 and city 12 at 1 end up as 12, 3, 7.
        sort_func::SetCityTmpData(static_cast<ECity>(c), city_util::nGetIdouNeedTurn(m_pcSource, candidate));
    }
    if (m_nCandidate >= 2) {
        const E_CITYSORT keys2[2] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
        const int32_t ascending2[2] = {1, 1};
        sort_func::bCitySort(m_aeCandidate, static_cast<uint32_t>(m_nCandidate), keys2, ascending2, 2,
                             static_cast<ECity>(-1));
    }
    // Rows are built after sorting so that row i and m_aeCandidate[i] are the same city.
    // UpdateDestination turns a selected row back into a city by that index alone.
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        m_aCityRows[i] = CSelData(realm_lookup::pcBoundCity(m_aeCandidate[i]), 1, 0);
    }
    // The same pairing holds for officers: row i stands for m_aePerson[i], which UpdateDestination
    // and UpdatePerson both depend on. Sorting either array later without rebuilding its rows
    // would send the wrong people.
    for (int32_t i = 0; i < m_nPerson; ++i) {
        m_aPersonRows[i] = CSelData(realm_lookup::pcBoundPerson(m_aePerson[i]), 1, 0);
    }
}

// ======== the selection ========

void CIdouCmdDialog::UpdateDestination() {
    // Scans every row, so if several were selected the last would win; -1 means no destination.
    int32_t chosen = -1;
    for (int32_t i = 0; i < m_nCandidate; ++i) {
        chosen = m_aCityRows[i].isSelected() ? i : chosen;
    }
    m_eTarget = chosen >= 0 ? m_aeCandidate[chosen] : static_cast<ECity>(-1);
    m_pcTarget = chosen >= 0 ? realm_lookup::pcBoundCity(m_eTarget) : nullptr;
    m_pcTargetDistrict = m_pcTarget != nullptr ? realm_lookup::pcBoundDistrict(m_pcTarget->eGetDistrict()) : nullptr;
    // Also covers a selected row whose city is not bound. The three destination views are blanked
    // and every officer becomes selectable again, since a governor is barred only relative to a
    // particular destination.
    if (m_pcTarget == nullptr) {
        m_eTarget = static_cast<ECity>(-1);
        m_nTerm = 0;
        SetViewValue(0, "");
        SetViewValue(1, "");
        SetViewValue(2, "");
        for (int32_t i = 0; i < m_nPerson; ++i) {
            m_aPersonRows[i].SetSelectable(true);
        }
        return;
    }
    // The same calculation that ordered the candidates, so the turns shown agree with the list's
    // order. EnterDecideButton later copies m_nTerm into the record.
    m_nTerm = city_util::nGetIdouNeedTurn(m_pcSource, m_pcTarget);
    SetViewValue(0, m_pcTarget->strGetName());
    SetViewValue(1, str::strGetNumPerson(m_pcTarget->nGetStayerNum(CCity::STAYERS_GENEKI)));
    char turns[16];
    std::snprintf(turns, sizeof(turns), "%d", m_nTerm);
    SetViewValue(2, turns);
    const EDistrict source = m_pcSource != nullptr ? m_pcSource->eGetDistrict() : static_cast<EDistrict>(-1);
    bool barred = false;
    for (int32_t i = 0; i < m_nPerson; ++i) {
        CSelData& row = m_aPersonRows[i];
        // Each pass starts by allowing everyone, so a governor barred by an earlier destination
        // becomes selectable again once a city in his own district is picked. His dropped
        // selection is not restored.
        row.SetSelectable(true);
        const CPerson* person = realm_lookup::pcBoundPerson(m_aePerson[i]);
        // Only a move across districts bars the governor. From district 2 to a city of district 5
        // his row is deselected and locked; to another city of district 2 he may go.
        if (m_pcTarget->eGetDistrict() != source && person != nullptr && person->IsDistrictRuler()) {
            row.SetSelectable(false);
            row.SetSelected(false);
            barred = true;
        }
    }
    // The flag is raised before the narration, so an update that runs while the message is up
    // cannot start it again. It is never lowered, which limits the message to once per dialog
    // object.
    if (barred && !m_bNarrated) {
        m_bNarrated = true;
        Narration(CreateMessage(CMsgArgs(kMsgGovernorStays)), nullptr, 1, 0);
    }
}

// Rebuilds the chosen officers from the rows, keeping the sorted order. It has to follow
// UpdateDestination, which may just have deselected a governor.
void CIdouCmdDialog::UpdatePerson() {
    m_nChosen = 0;
    bool all = true;
    for (int32_t i = 0; i < m_nPerson; ++i) {
        const CSelData& row = m_aPersonRows[i];
        if (row.isSelected()) {
            m_aeChosen[m_nChosen++] = m_aePerson[i];
        } else if (row.isSelectable()) {
            // Only a selectable row left unselected breaks "all". With five officers, four
            // selected and the governor barred, the guide still counts everyone as selected.
            all = false;
        }
    }
    SetViewValue(3, m_nChosen > 0 ? str::strGetNumPerson(m_nChosen) : "");
    // Without the count check, an empty officers' list would pass as fully selected, because the
    // loop never clears the flag.
    cmd_dialog_key_guide::pszShowSelectAll(m_pcAllGuide, all && m_nPerson > 0);
}

void CIdouCmdDialog::UpdateDecideButton() {
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    // A missing officer is reported before a missing destination when both are lacking. A null
    // reason means the button can be pushed.
    const char* why = m_nChosen == 0 ? strDialogMessage(kMsgNoOfficer)
                                     : (m_pcTarget == nullptr ? strDialogMessage(kMsgNoDestination) : nullptr);
    decide->SetPushable(why == nullptr ? 1 : 0);
    decide->SetDisableMsg(why);
}

// The order matters: the destination decides who may be selected, the officers' count follows from
// that, and the button depends on both. The officers' buttons are redrawn last because their rows
// may have been locked or freed.
void CIdouCmdDialog::UpdateAll() {
    UpdateDestination();
    UpdatePerson();
    UpdateDecideButton();
    if (m_pcPersonList != nullptr) {
        m_pcPersonList->RefreshBtn();
    }
}

void CIdouCmdDialog::SetViewValue(int32_t i, const char* text) {
    if (i < 0 || i >= kViewNum) {
        return;
    }
    // The text is copied into the dialog's own buffer, cut to 63 bytes plus the terminator, and
    // the view is given that buffer. Callers may therefore pass short-lived text, such as the
    // local turns string in UpdateDestination. Null shows as blank.
    std::snprintf(m_aszValue[i], kValueBytes, "%s", text != nullptr ? text : "");
    if (m_apcView[i] != nullptr) {
        m_apcView[i]->set_right(m_aszValue[i]);
    }
}

// ======== input ========

void CIdouCmdDialog::EventHandle(SEventRecord& record) {
    // A push may have changed a row, so the derived state is brought up to date before the base
    // class handles the event.
    if (record.nType == SEventRecord::kTypePush) {
        UpdateDestination();
        UpdatePerson();
        UpdateDecideButton();
    }
    CQuorDialog::EventHandle(record);
}

// Opens the information list for whichever strip has the focus. It works on the same row array as
// the image list, so a selection made there needs no copying back, only a redraw and UpdateAll. An
// empty strip opens nothing.
void CIdouCmdDialog::ShowInfoList() {
    PlayDialogSE(1);
    ovra::IMemoryAllocator* allocator = m_pListAllocator != nullptr ? m_pListAllocator : pAllocator();
    // Indexes follow the order of the AddFocusList calls in Open: 0 for destinations, 1 for
    // officers.
    const int32_t focus = nGetCursorFocusIndex();
    if (focus == 0 && m_nCandidate > 0) {
        // The move term column is seen from the city the officers leave.
        SParamCity::pcBaseCity = m_pcSource;
        m_CityListCtrl.nOpen(static_cast<E_LISTTYPE>(m_nListType), static_cast<EDataKind>(kDataKindCity), m_aCityRows,
                             static_cast<uint32_t>(m_nCandidate), 0, 1, LBMODE_MULTI, this,
                             SParamCity::pUseTemplateTab(SParamCity::kTemplateIdou),
                             rGetParam().uiPriority + kListPriority, CANCEL_CLOSE, allocator, nullptr, -1, -1, nullptr,
                             -1);
        if (m_pcCityList != nullptr) {
            m_pcCityList->RefreshBtn();
        }
        if (m_pcListGuide != nullptr) {
            m_pcListGuide->SetText(static_cast<E_LISTTYPE>(m_nListType));
        }
    } else if (focus == 1 && m_nPerson > 0) {
        // Unlike the destinations, where 1 is passed, officers are opened with m_nPerson, so the
        // whole group can be sent at once.
        m_PersonListCtrl.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kDataKindOfficers), m_aPersonRows,
                               static_cast<uint32_t>(m_nPerson), 0, m_nPerson, LBMODE_MULTI, this,
                               SParamPerson::pUseRelatedTab(kRelatedTabOfficers),
                               rGetParam().uiPriority + kListPriority, CANCEL_CLOSE, allocator, nullptr, -1, -1,
                               nullptr, -1);
        if (m_pcPersonList != nullptr) {
            m_pcPersonList->RefreshBtn();
        }
    }
    UpdateAll();
}

void CIdouCmdDialog::SwitchAllSelect() {
    // Works only while the officers' strip has the focus, because only one destination can be
    // chosen.
    if (m_pcPersonList == nullptr || nGetCursorFocusIndex() != 1) {
        return;
    }
    m_pcPersonList->SwitchAllSelect();
    m_pcPersonList->RefreshBtn();
    UpdateAll();
}

int32_t CIdouCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    ShowInfoList();
    return 0;
}

int32_t CIdouCmdDialog::on_r3_up(EVENT_DATA* /*event*/) {
    SwitchAllSelect();
    return 0;
}

int32_t CIdouCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    PlayDialogSE(2);
    // Flips between 0 and 1. CreateImageList hides the balloons on both lists, which matches the
    // initial 0, so the first press shows them.
    m_nBalloons = m_nBalloons != 0 ? 0 : 1;
    for (CImageListCtrl* list : {m_pcCityList, m_pcPersonList}) {
        if (list != nullptr) {
            list->SetBtnBalloonVisible(m_nBalloons);
            list->UpdateCursorBalloon();
        }
    }
    return 0;
}

// Returning early leaves the dialog undecided, since only the base call at the end completes the
// decision. The selection is derived again first, so the checks and the record use the rows as
// they stand now.
void CIdouCmdDialog::EnterDecideButton() {
    UpdateDestination();
    UpdatePerson();
    if (m_nChosen == 0 || m_pcTarget == nullptr) {
        return;
    }
    int32_t enemyNear = 0;
    int32_t exposed = 0;
    if (m_pcSource != nullptr) {
        // Fills both arguments; only enemyNear is used for the question below.
        m_pcSource->IsFrontLine(enemyNear, exposed);
    }
    // The question concerns only the player's own district and a city with an enemy near;
    // elsewhere officers leave without asking.
    if (m_pcSourceDistrict != nullptr && m_pcSourceDistrict->IsUserDistrict() && enemyNear != 0) {
        EPerson all[kPersonMax];
        // Counts with the research filter at 1, whereas the dialog's list was gathered with 0, so
        // officers admitted only by the wider filter count as staying behind. If all 5 listed are
        // chosen and the wider count is 6, nothing is asked; if it is also 5, the player must
        // confirm.
        const int32_t count = nGatherOrderable(m_pcSource, all, kPersonMax, 1);
        if (count == m_nChosen && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgEmptyFront)), nullptr)) {
            return;
        }
    }
    // The record is written only after every check and the player's consent, so a refusal leaves
    // it untouched.
    for (int32_t i = 0; i < m_nChosen; ++i) {
        m_Record.aePerson[i] = m_aeChosen[i];
    }
    m_Record.nPersonNum = m_nChosen;
    m_Record.nTerm = m_nTerm;
    m_Record.eTargetCity = m_eTarget;
    m_Record.bNoMsg = 0;
    CQuorDialog::EnterDecideButton();
}

void CIdouCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }

// ======== open and close ========

void CIdouCmdDialog::Open() {
    // Widgets are made before UpdateAll, which fills the views, sets the decide button and redraws
    // the officers. Focus is set up last, as it needs the lists and buttons to exist.
    CreateBase();
    LoadDialogParts(kDialogGroup, 1);
    m_nGroupLoaded = 1;
    CreateButton();
    CreateParam();
    CreateSprite();
    facility_dialog_parts::DrawBackground(pcGetBackground(), rcGetBaseRegion(), kSeparatorY, nullptr, 0, pAllocator());
    CreateImageList();
    CQuorDialog::Open();
    UpdateAll();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    CView* decide = pcGetDecide();
    // If there is no destinations' list, the decide button takes the initial focus.
    CView* first = m_pcCityList != nullptr ? static_cast<CView*>(m_pcCityList) : decide;
    if (m_pcCityList != nullptr) {
        // The two neighbours given to each widget form a ring: destinations, officers, decide
        // button, and back to destinations. When a list is missing, the decide button stands in
        // for it.
        AddPadInfo(m_pcCityList, decide, m_pcPersonList != nullptr ? static_cast<CView*>(m_pcPersonList) : decide,
                   nullptr, nullptr, 0, 0, 0, 0, 0);
        // Registered before the officers' list, which gives destinations focus index 0 and
        // officers 1. ShowInfoList and SwitchAllSelect test those numbers.
        AddFocusList(m_pcCityList, &m_CityLayout);
    }
    if (m_pcPersonList != nullptr) {
        AddPadInfo(m_pcPersonList, m_pcCityList, decide, nullptr, nullptr, 0, 0, 0, 0, 0);
        AddFocusList(m_pcPersonList, &m_PersonLayout);
    }
    AddPadInfo(decide, m_pcPersonList != nullptr ? static_cast<CView*>(m_pcPersonList) : first, first, nullptr,
               pcGetCancel(), 0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    g_WindowSystem.SetFocusView(first, 0);
    UpdateFocus(1);
}

void CIdouCmdDialog::Close() {
    // Focus is released first because the lists deleted next are registered in it.
    ReleaseFocus();
    DeleteImageList();
    if (m_nGroupLoaded != 0) {
        LoadDialogParts(kDialogGroup, 0);
        m_nGroupLoaded = 0;
    }
    CQuorDialog::Close();
}

void CIdouCmdDialog::CreateButton() { CQuorDialog::CreateButton(); }

void CIdouCmdDialog::DeleteButton() { CQuorDialog::DeleteButton(); }

void CIdouCmdDialog::CreateParam() {
    // View ids start at the dialog's id + 0x100. The labels and regions are read in step, one per
    // view, and the created views land in m_apcView.
    dialog_rows::CreateRows(m_apcView, kViewNum, rGetParam().uiDialogId + 0x100, rGetParam().uiPriority + 2, kRegions,
                            ViewLayout, kLabels, pcGetDialogView(), pAllocator());
}

void CIdouCmdDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const auto make = [&](const CREGION& area) {
        return cmd_dialog_key_guide::pcCreate(area, rGetParam().uiPriority + 2, view, allocator);
    };
    // Each guide is made only if it does not exist yet, so a repeated call creates no duplicates.
    // This one shows the list type; the select-all guide gets its text from UpdatePerson.
    if (m_pcListGuide == nullptr) {
        m_pcListGuide = make(kListGuide);
        if (m_pcListGuide != nullptr) {
            m_pcListGuide->SetText(static_cast<E_LISTTYPE>(m_nListType));
        }
    }
    if (m_pcAllGuide == nullptr) {
        m_pcAllGuide = make(kAllGuide);
    }
}

void CIdouCmdDialog::CreateImageList() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    if (m_pcCityList == nullptr) {
        // The list works directly on m_aCityRows, the array the information list also opens on, so
        // both show one selection. The rows live in the dialog, which must outlast the list.
        m_pcCityList = pNewWidgetObject<CCityImageListCtrl>(
            allocator, priority, CREGION(m_CityLayout.x, m_CityLayout.y, m_CityLayout.width, m_CityLayout.height),
            static_cast<uint32_t>(m_nCandidate), static_cast<uint32_t>(kCityNum), m_aCityRows, 1U, kCityCaptionA,
            kCityCaptionB, 9, view, allocator, 0U);
        if (m_pcCityList != nullptr) {
            m_pcCityList->SetBalloonType(7);
            m_pcCityList->SetBalloonPos(1);
            m_pcCityList->SetBtnBalloonVisible(0);
            // Ties the image list to the control that opens its information list; DeleteImageList
            // hands both back together.
            m_CityListCtrl.SetImageList(m_pcCityList);
        }
    }
    if (m_pcPersonList == nullptr) {
        m_pcPersonList = pNewWidgetObject<CPersonImageListCtrl>(
            allocator, priority,
            CREGION(m_PersonLayout.x, m_PersonLayout.y, m_PersonLayout.width, m_PersonLayout.height),
            static_cast<uint32_t>(m_nPerson), static_cast<uint32_t>(SStrategyIdouCmdParam::kPersonNum),
            m_aPersonRows, static_cast<uint32_t>(m_nPerson > 0 ? m_nPerson : 1), nullptr, nullptr, 9,
            CImageListPersonBtn::MARKER_WORKPLACE, view, allocator, 0U);
        if (m_pcPersonList != nullptr) {
            m_pcPersonList->SetBalloonType(0);
            m_pcPersonList->SetBalloonPos(1);
            m_pcPersonList->SetBtnBalloonVisible(0);
            m_PersonListCtrl.SetImageList(m_pcPersonList);
        }
    }
}

void CIdouCmdDialog::DeleteImageList() {
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_PersonListCtrl, pAllocator());
    // The helper receives a local copy of the pointer, so the field is cleared by hand below.
    // Otherwise the null checks in SetVisible and on_st_up would still reach the dropped list.
    CImageListCtrl* city = m_pcCityList;
    facility_dialog_parts::DropCandidateList(city, m_CityListCtrl, pAllocator());
    m_pcCityList = nullptr;
}

void CIdouCmdDialog::DeleteParam() {
    // Iterates by reference so that the helper acts on the array slot itself rather than on a
    // copy.
    for (CParamView2*& view : m_apcView) {
        DropDialogChild(view, pAllocator());
    }
}

void CIdouCmdDialog::DeleteSprite() {
    DeleteWidgetObject(m_pcListGuide, pAllocator());
    DeleteWidgetObject(m_pcAllGuide, pAllocator());
}

// ======== showing and the sprite manager ========

void CIdouCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcView, show);
    for (CKeyGuideHelper* guide : {m_pcListGuide, m_pcAllGuide}) {
        if (guide != nullptr) {
            guide->SetVisible(visible);
        }
    }
    for (CImageListCtrl* list : {m_pcCityList, m_pcPersonList}) {
        if (list != nullptr) {
            list->SetVisible(visible);
            // Lists are disabled along with being hidden, so an unseen strip does not stay
            // enabled.
            list->SetEnable(visible);
        }
    }
    CQuorDialog::SetVisible(visible);
}

bool CIdouCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcView, enter);
    for (CKeyGuideHelper* guide : {m_pcListGuide, m_pcAllGuide}) {
        if (guide != nullptr) {
            guide->bAddToManager();
        }
    }
    AdoptDialogChild(m_pcCityList);
    AdoptDialogChild(m_pcPersonList);
    return CQuorDialog::bAddToManager();
}

bool CIdouCmdDialog::bRemoveFromManager() {
    // The dialog's own children are dropped before the base class leaves the manager. The
    // destructor calls three of these again, so each must cope with a child that is already gone.
    DeleteImageList();
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}
