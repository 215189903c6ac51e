// The envoy dialogs' shared frame: the candidates gathered and sorted, the two officer image lists,
// the views, the choice read back from the lists, the information lists (the target rows turned into
// their own records for the list and back), the decide button's refusals and the front-line question.
#include "strategy/commands/dialogs/envoy_cmd_dialog.h"

#include <cstdio>

#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/dialog_rows.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/diplomacy/gaikou_seiji.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_manager.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace envoy_cmd_dialog_cpp {

// Lets the player pick an envoy from a city's officers and a target from the rows added with
// AddTargetLeader, and keeps the decide button closed until both are chosen. The ticks in
// m_aPersonRows and m_aTargetRows hold the choice: the lists are opened on them, and UpdateAll
// turns them into the envoy and the target, refills the views and sets the button. bSetCityBase
// comes first because it empties both row sets, then the targets are added, then Open builds the
// children from those rows. Close and bRemoveFromManager take the children down again.
constexpr uint32_t kMsgNoEnvoy = 5001;
constexpr uint32_t kMsgNoTarget = 5004;
constexpr uint32_t kMsgFrontLine = 10297;
constexpr uint32_t kListPriority = 4096;
constexpr uint32_t kDataKindCity = 28;
constexpr uint32_t kDataKindOfficers = 78;
// The candidates' list opens with the envoys' related tab first.
constexpr int32_t kRelatedTabCandidates = 19;
constexpr int32_t kDividerY = 214;
constexpr EFontColor kHighlight = static_cast<EFontColor>(2);
// The key guides over the image lists, each showing the list guide (the list-button symbol and the
// word for list): the one place that letters it.
constexpr CREGION kGuideArea[2] = {{892, 20, 108, 36}, {892, 224, 108, 36}};
// The three list buttons (the targets' detail list, the targets' list, the candidates' list): pointer
// targets over the guides, with no picture or lettering of their own.
constexpr CREGION kListButtonArea[3] = {{868, 35, 64, 36}, {936, 35, 64, 36}, {936, 236, 64, 36}};

CParamView2::SLayoutParam ViewLayout(int32_t /*row*/, const CParamView2::SLayoutParamBase& region) {
    return dialog_rows::CaptionValueLayout(region);
}

// The first selected row of rows[0..count); -1 when none is.
int32_t nFirstSelected(const CSelData* rows, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            return i;
        }
    }
    return -1;
}

}  // namespace envoy_cmd_dialog_cpp

using namespace envoy_cmd_dialog_cpp;

CEnvoyCmdDialog::CEnvoyCmdDialog(const SEnvoyLayout& layout) : m_Layout(layout) {
    // The limit holds for both CreateParam, which makes this many rows, and SetViewValue, which
    // refuses an index beyond it.
    m_Layout.nViewNum = m_Layout.nViewNum < kViewMax ? m_Layout.nViewNum : kViewMax;
    m_PersonLayout.height = layout.nPersonHeight;
}

// The lists may already have gone in Close, and the rest in bRemoveFromManager, so the Delete
// methods must bear being called more than once.
CEnvoyCmdDialog::~CEnvoyCmdDialog() {
    DeleteImageList();
    DeleteSprite();
    DeleteParam();
}

// ======== the candidates and targets ========

bool CEnvoyCmdDialog::bSetCityBase(ECity city) {
    m_eCity = city;
    m_pcCity = realm_lookup::pcBoundCity(city);
    m_pcForce = m_pcCity != nullptr ? realm_lookup::pcValidForce(m_pcCity->eGetForce()) : nullptr;
    m_nPerson = 0;
    m_nTarget = 0;
    if (m_pcCity == nullptr || m_pcForce == nullptr) {
        return false;
    }
    int32_t count = 0;
    // The first call passes no array and only learns the count; the officers are fetched by the
    // second call, once they are known to fit.
    quorfunc::GetEnableOrderPersonArray(m_pcCity, nullptr, count, 0, 0, 0);
    // More officers than m_aePerson can hold are refused outright instead of being cut short.
    if (count <= 0 || count > kPersonMax) {
        return false;
    }
    quorfunc::GetEnableOrderPersonArray(m_pcCity, m_aePerson, count, 0, 0, 0);
    const E_PERSONSORT keys[2] = {PERSONSORT_SEIJI, PERSONSORT_NUMBER};
    // Politics runs from high to low and the officer number from low to high, so equal politics
    // has a fixed order: officers 12 and 5 with 80 and officer 40 with 90 come out as 40, 5, 12.
    const int32_t ascending[2] = {0, 1};
    sort_func::bPersonSort(m_aePerson, static_cast<uint32_t>(count), keys, ascending, 2, kNoPerson, nullptr, nullptr);
    m_nPerson = facility_dialog_parts::nFillOfficerRows(m_aePerson, count, m_aPersonRows);
    // The numbers are read back from the rows so that index i means the same officer in both
    // arrays, even if fewer rows were filled than officers found.
    for (int32_t i = 0; i < m_nPerson; ++i) {
        m_aePerson[i] = static_cast<const CPerson*>(m_aPersonRows[i].pGetData())->eGetNumber();
    }
    CListManager::SetMiddleMapTarget(m_pcCity, static_cast<EDataKind>(kDataKindCity));
    return m_nPerson > 0;
}

// Appends an unticked row for a target's leader. An invalid leader or a full table adds nothing
// and gives no sign of it, so the row index follows the accepted leaders and not the calls.
// m_aeTargetLeader and m_aTargetRows are filled at the same index and must stay in step.
void CEnvoyCmdDialog::AddTargetLeader(EPerson leader) {
    CPerson* person = realm_lookup::pcValidPerson(leader);
    if (person == nullptr || m_nTarget >= kTargetMax) {
        return;
    }
    m_aeTargetLeader[m_nTarget] = leader;
    m_aTargetRows[m_nTarget] = CSelData(person, 1, 0);
    ++m_nTarget;
}

// ======== the choice and the views ========

void CEnvoyCmdDialog::UpdateAll(int32_t refresh) {
    // The index is -1 when no target is ticked, and ReadTarget has to take that as no choice.
    ReadTarget(nFirstSelected(m_aTargetRows, m_nTarget));
    const int32_t envoy = nFirstSelected(m_aPersonRows, m_nPerson);
    m_pcEnvoy = envoy >= 0 ? static_cast<CPerson*>(m_aPersonRows[envoy].pGetData()) : nullptr;
    if (refresh != 0) {
        for (CImageListCtrl* list : {m_pcTargetList, m_pcPersonList}) {
            if (list != nullptr) {
                list->RefreshBtn();
            }
        }
    }
    // This must follow the setting of m_pcEnvoy, which FillEnvoyViews reads.
    FillViews();
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        // The missing envoy is named before the missing target, so with neither chosen the player
        // is told about the envoy. A null reason is what opens the button.
        const char* why = m_pcEnvoy == nullptr ? strDialogMessage(kMsgNoEnvoy)
                                               : (!bHasTarget() ? strDialogMessage(kMsgNoTarget) : nullptr);
        decide->SetPushable(why == nullptr ? 1 : 0);
        decide->SetDisableMsg(why);
    }
}

void CEnvoyCmdDialog::SetViewValue(int32_t i, const char* text, bool highlight) {
    if (i < 0 || i >= m_Layout.nViewNum) {
        return;
    }
    if (m_apcView[i] != nullptr) {
        // The colour is set on each call, plain as well as highlighted, so that a highlight does
        // not linger when the next officer has none.
        m_apcView[i]->SetSlotColour(1, highlight ? kHighlight : static_cast<EFontColor>(0));
    }
    // Callers such as SetViewNumber pass text from their own stack, so the row has to show it from
    // m_aszValue and not from the pointer given here.
    facility_dialog_parts::KeepRowText(m_apcView[i], m_aszValue[i], kValueBytes, text, false);
}

void CEnvoyCmdDialog::SetViewNumber(int32_t i, int32_t value) {
    // The longest value, -2147483648, takes 11 characters and the terminator, so 16 bytes are
    // enough.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    SetViewValue(i, text);
}

void CEnvoyCmdDialog::FillEnvoyViews(int32_t nameView, int32_t politicsView) {
    if (m_pcEnvoy == nullptr) {
        SetViewValue(nameView, "");
        SetViewValue(politicsView, "");
        return;
    }
    SetViewValue(nameView, m_pcEnvoy->strGetFullName());
    char text[16];
    std::snprintf(text, sizeof(text), "%d", nGetGaikouSeiji(m_pcEnvoy));
    // The value shown is the diplomatic politics and not the plain ability; it is highlighted when
    // the envoy's force has the boost.
    SetViewValue(politicsView, text, bIsGaikouSeijiBoost(realm_lookup::pcValidForce(m_pcEnvoy->eGetForce())));
}

// ======== input ========

void CEnvoyCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        // Child ids count from the dialog's own id, as CreateButton gives them out.
        const uint32_t id = record.uiId - rGetParam().uiDialogId;
        if (id == kTargetMapId) {
            OpenTargetList(LISTTYPE_MIDDLEMAP);
        } else if (id == kTargetListId) {
            OpenTargetList(LISTTYPE_NORMAL);
        } else if (id == kPersonListId) {
            OpenCandidateList();
        }
    }
    // The base handles the record even after a list was opened here. The update comes last because
    // both the list and the base may have changed the ticks.
    CQuorDialog::EventHandle(record);
    UpdateAll(1);
}

void CEnvoyCmdDialog::OpenTargetList(E_LISTTYPE type) {
    if (m_nTarget <= 0) {
        return;
    }
    LIST_TAB_PARAM* tabs = pPrepareTargetTabs();
    TellListColumns(true);
    // The list shows the targets' own records, while m_aTargetRows holds their leaders, so it
    // works on a temporary set with the ticks copied over. Index i must stand for the same target
    // in both sets.
    CSelData rows[kTargetMax];
    for (int32_t i = 0; i < m_nTarget; ++i) {
        rows[i] = CSelData(pTargetRecord(i), 1, m_aTargetRows[i].isSelected() ? 1 : 0);
    }
    m_TargetListCtrl.nOpen(type, static_cast<EDataKind>(m_Layout.nTargetKind), rows, static_cast<uint32_t>(m_nTarget),
                           1, 1, LBMODE_SINGLE_DECIDE, this, tabs, rGetParam().uiPriority + kListPriority,
                           static_cast<ECancel>(2), pListAllocator(), nullptr, 0, 0, nullptr, 0);
    // The ticks go back by index: if target 2 was ticked and the player picks row 0, row 0 is now
    // ticked and row 2 is not. The callers run UpdateAll afterwards to act on it.
    for (int32_t i = 0; i < m_nTarget; ++i) {
        m_aTargetRows[i].SetSelected(rows[i].isSelected());
    }
}

// Opens the list that belongs to the focused image list. The targets come up in the form last
// used, detail or normal, and nothing opens while the focus is elsewhere, though the views are
// still updated.
void CEnvoyCmdDialog::ShowInfoList() {
    if (facility_dialog_parts::isListFocused(m_pcTargetList) && m_nTarget > 0) {
        PlayDialogSE(1);
        CListManager::SetMiddleMapTarget(m_pcCity, static_cast<EDataKind>(kDataKindCity));
        OpenTargetList(m_TargetListCtrl.eGetLastListType() == LISTTYPE_MIDDLEMAP ? LISTTYPE_MIDDLEMAP
                                                                                : LISTTYPE_NORMAL);
    } else if (facility_dialog_parts::isListFocused(m_pcPersonList)) {
        OpenCandidateList();
    }
    UpdateAll(1);
}

void CEnvoyCmdDialog::OpenCandidateList() {
    // The politics column (18) orders the envoys by their diplomatic politics while this list is open.
    SParamPerson::bGaikouSeiji = 1;
    facility_dialog_parts::OpenOfficerList(m_PersonListCtrl, m_aPersonRows, m_nPerson, this,
                                           rGetParam().uiPriority + kListPriority, pListAllocator(), false,
                                           SParamPerson::pUseRelatedTab(kRelatedTabCandidates));
    // The flag is static and shared with other users of SParamPerson, so it must be put back as
    // soon as the list returns.
    SParamPerson::bGaikouSeiji = 0;
}

int32_t CEnvoyCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    ShowInfoList();
    return 0;
}

int32_t CEnvoyCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    PlayDialogSE(2);
    // The state is kept as 0 or 1 and handed to both lists, so their balloons switch together.
    m_nBalloons = m_nBalloons != 0 ? 0 : 1;
    for (CImageListCtrl* list : {m_pcTargetList, m_pcPersonList}) {
        if (list != nullptr) {
            list->SetBtnBalloonVisible(m_nBalloons);
            list->UpdateCursorBalloon();
        }
    }
    return 0;
}

// Returns true when the commit may go on, which includes the cases where no question is asked: no
// envoy, a district the player does not rule directly, or no city.
bool CEnvoyCmdDialog::bConfirmFrontLine() const {
    const CDistrict* district =
        m_pcEnvoy != nullptr ? realm_lookup::pcValidDistrict(m_pcEnvoy->eGetDistrict()) : nullptr;
    if (district == nullptr || !district->IsUserDistrict() || m_pcCity == nullptr) {
        return true;
    }
    int32_t enemyNear = 0;
    int32_t exposed = 0;
    m_pcCity->IsFrontLine(enemyNear, exposed);
    int32_t able = 0;
    quorfunc::GetEnableOrderPersonArray(m_pcCity, nullptr, able, 0, 0, 0);
    // The order of the tests keeps the question for last: an enemy near and one able officer
    // brings it up, while two able officers or no enemy pass without it.
    return enemyNear == 0 || able >= 2 || bYesNoNarration(CreateMessage(CMsgArgs(kMsgFrontLine)), nullptr);
}

void CEnvoyCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }

// ======== open and close ========

void CEnvoyCmdDialog::Open() {
    CreateBase();
    CreateButton();
    CreateSprite();
    CreateParam();
    CreateImageList();
    RenderBackGround();
    CQuorDialog::Open();
    UpdateAll(1);
    AfterOpen();
    DrawKeyGuide(strDialogMessage(m_Layout.uiKeyGuide));
    CView* decide = pcGetDecide();
    // A list that could not be made is replaced by the decide button, so the pad links below have
    // no gap.
    CView* first = m_pcTargetList != nullptr ? static_cast<CView*>(m_pcTargetList) : decide;
    CView* second = m_pcPersonList != nullptr ? static_cast<CView*>(m_pcPersonList) : decide;
    if (m_pcTargetList != nullptr) {
        // The pad links form a ring of targets, candidates and the decide button. Without a target
        // list, both neighbours of the candidates are the decide button.
        AddPadInfo(m_pcTargetList, decide, second, nullptr, nullptr, 0, 0, 0, 0, 0);
        AddFocusList(m_pcTargetList, &m_TargetLayout);
    }
    if (m_pcPersonList != nullptr) {
        AddPadInfo(m_pcPersonList, first, decide, nullptr, nullptr, 0, 0, 0, 0, 0);
        AddFocusList(m_pcPersonList, &m_PersonLayout);
    }
    AddPadInfo(decide, second, first, nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    g_WindowSystem.SetFocusView(first, 0);
    UpdateFocus(1);
}

void CEnvoyCmdDialog::Close() {
    TellListColumns(false);
    pGetBalloonInfo()->SetVisible(0);
    CListManager::SetMiddleMapTarget(nullptr, static_cast<EDataKind>(-1));
    // The focus is let go before the lists are deleted, since Open entered them among the focus
    // targets.
    ReleaseFocus();
    DeleteImageList();
    CQuorDialog::Close();
}

void CEnvoyCmdDialog::CreateButton() {
    // The button parts are held before the base makes its buttons, and DeleteButton gives them up
    // only after the last button is gone.
    facility_dialog_parts::HoldButtonParts(m_nGroupLoaded, 1);
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 3; ++i) {
        // Buttons that exist are kept, so a repeated call makes just the missing ones.
        if (m_apcListButton[i] != nullptr) {
            continue;
        }
        CQuorStrNarButton* button = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        button->Create(rGetParam().uiDialogId + kTargetMapId + static_cast<uint32_t>(i), rGetParam().uiPriority + 1,
                       kListButtonArea[i], view, allocator);
        view->AddView(button);
        m_apcListButton[i] = button;
    }
}

void CEnvoyCmdDialog::DeleteButton() {
    for (CQuorStrNarButton*& button : m_apcListButton) {
        DropDialogChild(button, pAllocator());
    }
    CQuorDialog::DeleteButton();
    facility_dialog_parts::HoldButtonParts(m_nGroupLoaded, 0);
}

void CEnvoyCmdDialog::RenderBackGround() {
    facility_dialog_parts::DrawBackground(pcGetBackground(), rcGetBaseRegion(), kDividerY, nullptr, 0, pAllocator());
}

void CEnvoyCmdDialog::CreateParam() {
    // With a dialog id of 1024 the rows start at 1280, and row 3 gets 1283.
    dialog_rows::CreateRows(m_apcView, m_Layout.nViewNum, rGetParam().uiDialogId + 0x100, rGetParam().uiPriority + 2,
                            m_Layout.pRegion, ViewLayout, m_Layout.ppLabel, pcGetDialogView(), pAllocator());
}

void CEnvoyCmdDialog::DeleteParam() {
    for (CParamView2*& view : m_apcView) {
        DropDialogChild(view, pAllocator());
    }
}

void CEnvoyCmdDialog::CreateSprite() {
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apcGuide[i] == nullptr) {
            m_apcGuide[i] = cmd_dialog_key_guide::pcCreate(kGuideArea[i], rGetParam().uiPriority + 2,
                                                           pcGetDialogView(), pAllocator());
            // A guide that could not be had stays null, and the other methods test for that before
            // using it.
            if (m_apcGuide[i] != nullptr) {
                m_apcGuide[i]->SetText(LISTTYPE_NORMAL);
            }
        }
    }
}

void CEnvoyCmdDialog::DeleteSprite() {
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        DeleteWidgetObject(guide, pAllocator());
    }
}

// The lists are built on the member row arrays and their counts, so the candidates and targets
// must be in place before Open.
void CEnvoyCmdDialog::CreateImageList() {
    const uint32_t priority = rGetParam().uiPriority + 2;
    if (m_pcTargetList == nullptr) {
        m_pcTargetList = facility_dialog_parts::pNewCandidateList(priority, m_TargetLayout, m_nTarget, kTargetMax,
                                                                  facility_dialog_parts::kCandidateCardsAcross,
                                                                  m_aTargetRows, nullptr, nullptr, pcGetDialogView(),
                                                                  pAllocator(), m_TargetListCtrl);
    }
    if (m_pcPersonList == nullptr) {
        m_pcPersonList = facility_dialog_parts::pNewCandidateList(priority, m_PersonLayout, m_nPerson, kPersonMax,
                                                                  facility_dialog_parts::kCandidateCardsAcross,
                                                                  m_aPersonRows, nullptr, nullptr, pcGetDialogView(),
                                                                  pAllocator(), m_PersonListCtrl);
    }
}

void CEnvoyCmdDialog::DeleteImageList() {
    facility_dialog_parts::DropCandidateList(m_pcTargetList, m_TargetListCtrl, pAllocator());
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_PersonListCtrl, pAllocator());
}

// ======== showing and the sprite manager ========

void CEnvoyCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcView, show);
    for (CKeyGuideHelper* guide : m_apcGuide) {
        if (guide != nullptr) {
            guide->SetVisible(visible);
        }
    }
    for (CImageListCtrl* list : {m_pcTargetList, m_pcPersonList}) {
        if (list != nullptr) {
            list->SetVisible(visible);
            // A hidden list is disabled as well, so that it does not go on taking input while out
            // of sight.
            list->SetEnable(visible);
        }
    }
    CQuorDialog::SetVisible(visible);
}

bool CEnvoyCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcView, enter);
    for (CKeyGuideHelper* guide : m_apcGuide) {
        if (guide != nullptr) {
            guide->bAddToManager();
        }
    }
    AdoptDialogChild(m_pcTargetList);
    AdoptDialogChild(m_pcPersonList);
    return CQuorDialog::bAddToManager();
}

// The children are deleted here and not just taken out, so they have to be made again before the
// dialog can be shown once more. The base goes last, after what was built over its view.
bool CEnvoyCmdDialog::bRemoveFromManager() {
    DeleteImageList();
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}
