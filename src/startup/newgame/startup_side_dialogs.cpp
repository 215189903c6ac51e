// The force selection on the start-up country map and the plain scenario list: two command dialogs
// no screen opens, built as they would run.
#include "startup/newgame/startup_side_dialogs.h"

#include <cstdio>

#include "gamedata/game_block.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/realm_lookup.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_side_dialogs {

using newgame_parts::pszMessage;

// The summary's labels: force, cities, active officers, gold, rations, total troops.
constexpr const char* kLabels[CStartupForceSelectDialog::kRowNum] = {
    "\x90\xa8\x97\xcd", "\x93\x73\x8e\x73", "\x8c\xbb\x96\xf0", "\x8b\xe0", "\x95\xba\x97\xc6",
    "\x91\x8d\x95\xba\x97\xcd"};
// Rows are 36 high but only 30 apart, so each one reaches 6 into the next: row 0 covers 100 to 136
// and row 1 starts at 130.
constexpr CNPOINT kRowSize{280, 36};
constexpr int32_t kRowTop = 100;
constexpr int32_t kRowStep = 30;
constexpr CParamView2::SLayoutParam kRowLayout{30, 80, 0, 110, 100, 0, 0};
constexpr int32_t kRowFont = 20;
// Measured from the middle of the dialog's width, not from its left edge: in a dialog 800 wide the
// map's corner lands at x = 400 - 380 = 20.
constexpr CNPOINT kMapOffset{-380, 40};
// "シナリオを選択してください."
constexpr char kNoScenarioMessage[] =
    "\x83\x56\x83\x69\x83\x8a\x83\x49\x82\xf0\x91\x49\x91\xf0\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x2e";

}  // namespace startup_side_dialogs

using namespace startup_side_dialogs;

// ======== the force selection ========

CStartupForceSelectDialog::~CStartupForceSelectDialog() { DeleteMap(); }

// Must run before Open: the allocator kept here is the one the rows and the map are made with, and
// the one the rows are given back to in bRemoveFromManager.
void CStartupForceSelectDialog::Initialize(SQuorDialogParam& param)
{
    CStrategyBaseCmdDialog2::Initialize(param);
    m_pAllocator = pGetParamAllocator();
}

// The order matters: CreateParam needs the dialog view from CreateBase, and UpdateAll writes into
// the decide button and the rows, so both must exist by then. The map is only created here; it
// joins the dialog view in bAddToManager.
void CStartupForceSelectDialog::Open()
{
    CreateBase();
    CreateButton();
    CreateParam();
    CreateMap();
    UpdateAll();
    CStrategyBaseCmdDialog2::Open();
    DrawKeyGuide(pszMessage(kKeyGuideMessage));
}

void CStartupForceSelectDialog::CreateButton()
{
    CStrategyBaseCmdDialog2::CreateButton();
    // The message belongs to the unpushable state that UpdateButton gives the button while no
    // valid force is chosen.
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        decide->SetDisableMsg(pszMessage(kNoForceMessage));
    }
}

void CStartupForceSelectDialog::CreateParam()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    // The rows begin at the dialog's middle, the line the map's offset is also counted from.
    const int32_t half = rcGetDialogRegion().width / 2;
    for (int32_t i = 0; i < kRowNum; ++i) {
        CParamView2* row = pNewWidgetObject<CParamView2>(m_pAllocator);
        // A row that cannot be allocated leaves its slot null; UpdateForce and bRemoveFromManager
        // both test for that, so the other rows still work.
        if (row == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParamBase at{half, kRowTop + kRowStep * i, kRowSize.x, kRowSize.y};
        // Row ids follow the dialog's own id, from id + 1 for the force name to id + 6 for the
        // troops, so other children of the dialog have to keep out of that range.
        row->Create(rGetParam().uiDialogId + 1 + static_cast<uint32_t>(i), rGetParam().uiPriority + 2, &at,
                    &kRowLayout, base, m_pAllocator, kRowFont);
        row->set_left(kLabels[i]);
        base->AddView(row);
        m_apcRow[i] = row;
    }
}

void CStartupForceSelectDialog::CreateMap()
{
    SStartupMapParam param;
    // The dialog itself is the owner, which is what brings the map's pushes and focus changes to
    // EventHandle below.
    param.pcOwner = this;
    param.uiPriority = kMapPriority;
    param.x = rcGetDialogRegion().width / 2 + kMapOffset.x;
    param.y = kMapOffset.y;
    // The result is not kept: after a failed Create, isCreated stays false and the map is neither
    // attached nor detached later.
    m_Map.Create(param, m_pAllocator, 0);
}

// Runs from bRemoveFromManager and again from the destructor, so it has to cope with a map that is
// already destroyed or was never created. The parent must let go of the map before Destroy, since
// the map is a member and not a heap object the view could own.
void CStartupForceSelectDialog::DeleteMap()
{
    if (CView* parent = m_Map.pcGetParentView(); parent != nullptr && m_Map.isCreated()) {
        parent->DelView(&m_Map);
    }
    m_Map.Destroy();
}

void CStartupForceSelectDialog::UpdateAll()
{
    UpdateButton();
    UpdateForce();
}

void CStartupForceSelectDialog::UpdateButton()
{
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        // The force number is looked up again on each refresh, so a press out on the map (-1) or a
        // number without a valid force leaves the decide button unpushable.
        decide->SetPushable(realm_lookup::pcValidForce(static_cast<EForce>(m_nChosenForce)) != nullptr ? 1 : 0);
    }
}

void CStartupForceSelectDialog::UpdateForce()
{
    // A focused force would take precedence over the chosen one, but this class only ever sets the
    // focus to -1, so the summary falls back to the chosen force.
    const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(m_nFocusForce));
    if (force == nullptr) {
        force = realm_lookup::pcValidForce(static_cast<EForce>(m_nChosenForce));
    }
    // Holds the numeric rows only; row 0 is the name, hence the shift by one below: row 3, gold,
    // shows values[2].
    const int32_t values[kRowNum - 1] = {
        force != nullptr ? force->CalcTotalCityNum() : 0, force != nullptr ? force->CalcTotalPersonNum() : 0,
        force != nullptr ? force->nGetGoldTotal() : 0, force != nullptr ? force->nGetFoodTotal() : 0,
        force != nullptr ? force->CalcTotalAllSoldier() : 0};
    for (int32_t i = 0; i < kRowNum; ++i) {
        // The text is built in the member buffer, which outlives this call and is also what
        // pszGetValue hands out. Without a force every row is blanked rather than showing the
        // zeros above.
        char* text = m_aszValue[i];
        if (force == nullptr) {
            text[0] = '\0';
        } else if (i == 0) {
            std::snprintf(text, sizeof(m_aszValue[i]), "%s", force->strGetName());
        } else {
            std::snprintf(text, sizeof(m_aszValue[i]), "%d", values[i - 1]);
        }
        if (m_apcRow[i] != nullptr) {
            m_apcRow[i]->set_right(text);
        }
    }
}

// The dialog's own state is brought up to date before the base sees the record, so whatever the
// base does with a push finds the current force. Any push is taken, not just the map's: the map
// keeps its selection, so rereading it after another button's push gives the same force.
void CStartupForceSelectDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        m_nChosenForce = m_Map.eGetSelectedForce();
        UpdateAll();
    } else if (record.nType == SEventRecord::kTypeFocus) {
        // The map keeps no second force word: the focus shows no force of its own.
        m_nFocusForce = -1;
        UpdateAll();
    }
    CStrategyBaseCmdDialog2::EventHandle(record);
}

// This and the three handlers after it offer the event to the map first and drop its answer; the
// base always gets the event too, and its return value is the one passed on.
int32_t CStartupForceSelectDialog::on_lu_rdown(EVENT_DATA* event)
{
    m_Map.on_lu_rdown(event);
    return CStrategyBaseCmdDialog2::on_lu_rdown(event);
}

int32_t CStartupForceSelectDialog::on_ld_rdown(EVENT_DATA* event)
{
    m_Map.on_ld_rdown(event);
    return CStrategyBaseCmdDialog2::on_ld_rdown(event);
}

int32_t CStartupForceSelectDialog::on_ll_rdown(EVENT_DATA* event)
{
    m_Map.on_ll_rdown(event);
    return CStrategyBaseCmdDialog2::on_ll_rdown(event);
}

int32_t CStartupForceSelectDialog::on_lr_rdown(EVENT_DATA* event)
{
    m_Map.on_lr_rdown(event);
    return CStrategyBaseCmdDialog2::on_lr_rdown(event);
}

void CStartupForceSelectDialog::EnterDecideButton()
{
    CInpEvent::s_dwValue = 0;
    CStrategyBaseCmdDialog2::EnterDecideButton();
    // Set after the base call, so 1 stands even if the base sets a result of its own; cancelling
    // leaves 0 the same way.
    SetResult(1);
}

void CStartupForceSelectDialog::EnterCancelButton()
{
    CInpEvent::s_dwValue = 0;
    CStrategyBaseCmdDialog2::EnterCancelButton();
    SetResult(0);
}

// The map is attached here and not in CreateMap, and DeleteMap undoes it through the map's parent
// view.
bool CStartupForceSelectDialog::bAddToManager()
{
    if (CView* base = pcGetDialogView(); base != nullptr && m_Map.isCreated()) {
        base->AddView(&m_Map);
    }
    return CStrategyBaseCmdDialog2::bAddToManager();
}

// Children go before the base: the map leaves the manager and is destroyed, then each row is
// detached from its parent before being destroyed and freed, then the buttons. A row freed while
// still attached would leave the view with a dangling pointer.
bool CStartupForceSelectDialog::bRemoveFromManager()
{
    m_Map.bRemoveFromManager();
    DeleteMap();
    // Taken by reference, so that DeleteWidgetObject is handed the array slot itself and not a
    // copy.
    for (CParamView2*& row : m_apcRow) {
        if (row != nullptr) {
            if (CView* parent = row->pcGetParentView()) {
                parent->DelView(row);
            }
            row->Destroy();
            DeleteWidgetObject(row, m_pAllocator);
        }
    }
    DeleteButton();
    return CStrategyBaseCmdDialog2::bRemoveFromManager();
}

// ======== the plain scenario list ========

CStartupScenarioSelectDialog::~CStartupScenarioSelectDialog() { DeleteButton(); }

void CStartupScenarioSelectDialog::Initialize(SQuorDialogParam& param)
{
    CStrategyBaseCmdDialog2::Initialize(param);
    m_pAllocator = pGetParamAllocator();
}

// ReadScenario comes first because CreateButton sizes the group and makes the rows from the count
// and the headers.
void CStartupScenarioSelectDialog::Open()
{
    ReadScenario();
    CreateBase();
    CreateButton();
    UpdateAll();
    CStrategyBaseCmdDialog2::Open();
}

void CStartupScenarioSelectDialog::Close()
{
    // The initial count of -1 passes the first test, so it is the null header pointer that stops
    // the free when nothing was read. Headers must come from the dialog's allocator, as they are
    // returned to it here.
    if (m_nCount != 0 && m_pHeaders != nullptr && m_pAllocator != nullptr) {
        m_pAllocator->Free(m_pHeaders);
        m_pHeaders = nullptr;
    }
    CStrategyBaseCmdDialog2::Close();
}

void CStartupScenarioSelectDialog::CreateButton()
{
    CView* base = pcGetDialogView();
    if (base != nullptr) {
        // A count below 1 makes no rows (the count stays -1 while nothing is read).
        const int32_t rows = m_nCount > 0 ? m_nCount : 0;
        // The height leaves one step more than the rows need: 3 scenarios give 4 * 48 = 192, and
        // the last row spans 126 to 166. With the count at -1 it is 0.
        m_Group.Create(rGetParam().uiPriority + 1,
                       CREGION((rcGetDialogRegion().width - kRowWidth) / 2, 0, kRowWidth, (m_nCount + 1) * kRowStep),
                       rows, GBMODE_RADIO, base, m_pAllocator);
        base->AddView(&m_Group);
        m_bGroupMade = true;
        LayoutHelper::LoadHanyouBtnParts(1);
        if (rows > 0 && m_pHeaders != nullptr && m_pAllocator != nullptr) {
            // One raw block holds all rows, each built in place, so DeleteButton has to run the
            // destructors by hand before freeing it. It walks m_nCount rows, so the count must not
            // change while the rows exist.
            void* block = m_pAllocator->Alloc(sizeof(CQuorStrButton) * static_cast<uint32_t>(rows),
                                              ovra::MakeAllocInfo(ovra::kAllocTagGame));
            m_pcRows = static_cast<CQuorStrButton*>(block);
            for (int32_t i = 0; m_pcRows != nullptr && i < rows; ++i) {
                CQuorStrButton* row = new (&m_pcRows[i]) CQuorStrButton();
                // The id is derived from the index, and EnterDecideButton finds the header again
                // by deriving the same id.
                row->Create(cmdctrl_util::GetButtonEventID(rGetParam().uiDialogId, i), rGetParam().uiPriority + 1,
                            CREGION(0, 30 + kRowStep * i, kRowWidth, 40), &m_Group, m_pAllocator);
                const ESurfaceParts part = static_cast<ESurfaceParts>(kRowPart);
                row->SetImageID(part, part, part, part, part, part, 1);
                const char* title = reinterpret_cast<const char*>(m_pHeaders[i].pbyGet<SScenarioHeader::kTitle>());
                // The first header and those without a title still get a button, which keeps row
                // and header indices equal, but it stays disabled and outside the group and so
                // cannot be selected.
                if (i == 0 || title[0] == '\0') {
                    row->SetEnable(0);
                    row->SetPushable(0);
                } else {
                    row->SetString(title, nullptr, static_cast<ETextLocate>(2));
                    m_Group.AddButton(row);
                }
            }
        }
    }
    CStrategyBaseCmdDialog2::CreateButton();
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        decide->SetDisableMsg(kNoScenarioMessage);
    }
}

// Also called from the destructor; the null pointer and the cleared flag make a second pass skip
// what is already gone. The rows go while the group, their parent, still exists.
void CStartupScenarioSelectDialog::DeleteButton()
{
    if (m_pcRows != nullptr) {
        for (int32_t i = 0; i < m_nCount; ++i) {
            m_pcRows[i].Destroy();
            m_pcRows[i].~CQuorStrButton();
        }
        m_pAllocator->Free(m_pcRows);
        m_pcRows = nullptr;
    }
    CStrategyBaseCmdDialog2::DeleteButton();
    if (m_bGroupMade) {
        if (CView* parent = m_Group.pcGetParentView()) {
            parent->DelView(&m_Group);
        }
        m_Group.Destroy();
        // Gives back the parts CreateButton loaded; the flag keeps load and release paired.
        LayoutHelper::LoadHanyouBtnParts(0);
        m_bGroupMade = false;
    }
}

void CStartupScenarioSelectDialog::UpdateButton()
{
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        // The flag is tested first, so the group is not asked before it is created or after it is
        // destroyed. Exactly one pushed row is required.
        decide->SetPushable(m_bGroupMade && m_Group.pcGetSelected() != nullptr && m_Group.nGetPushCount() == 1 ? 1 : 0);
    }
}

void CStartupScenarioSelectDialog::EventHandle(SEventRecord& record)
{
    // The base handles the record first here, and the decide button is then set from the group's
    // resulting state.
    CStrategyBaseCmdDialog2::EventHandle(record);
    if (record.nType == SEventRecord::kTypePush) {
        UpdateAll();
    }
}

void CStartupScenarioSelectDialog::EnterDecideButton()
{
    // The choice is the scenario number stored in the header, not the row index, and stays -1 when
    // no row matches. It has to be read before Close frees the headers.
    const CButton* selected = m_bGroupMade ? m_Group.pcGetSelected() : nullptr;
    for (int32_t i = 0; selected != nullptr && m_pcRows != nullptr && i < m_nCount; ++i) {
        if (cmdctrl_util::GetButtonEventID(rGetParam().uiDialogId, i) == selected->uiGetId() && m_pHeaders != nullptr) {
            m_nChosen = m_pHeaders[i].nGet<SScenarioHeader::kScenario>();
        }
    }
    CInpEvent::s_dwValue = 0;
    SetResult(1);
    CStrategyBaseCmdDialog2::EnterDecideButton();
}

void CStartupScenarioSelectDialog::EnterCancelButton()
{
    CInpEvent::s_dwValue = 0;
    SetResult(0);
    CStrategyBaseCmdDialog2::EnterCancelButton();
}

bool CStartupScenarioSelectDialog::bAddToManager()
{
    // The child test keeps a repeated call from adding the dialog view twice.
    if (CView* base = pcGetDialogView(); base != nullptr && !isChildView(*this, base)) {
        AddView(base);
    }
    return CStrategyBaseCmdDialog2::bAddToManager();
}

bool CStartupScenarioSelectDialog::bRemoveFromManager()
{
    // Rows and group are detached and destroyed before the base removes the dialog they sit in.
    DeleteButton();
    return CStrategyBaseCmdDialog2::bRemoveFromManager();
}
