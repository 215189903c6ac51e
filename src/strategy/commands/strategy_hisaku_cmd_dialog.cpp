// The secret-plan selection dialog: the plans' state pictures, the plan buttons in their group, the
// pad links and focus, the decision and the modal run.
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"

#include "core/system/cafe_system.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace strategy_hisaku_cmd_dialog_cpp {

// Offers a force's secret plans as a radio group of picture buttons and hands back the chosen one.
// SetForce or SetHisakuList fills the slots; Open then composes the pictures, makes the buttons
// from them, selects the default and links the pad. Plans, pictures, buttons and layouts are
// arrays sharing one slot index, and a null entry means the slot is passed over. EnterDecideButton
// writes the choice to m_Result, which DoModal resets before a run and GetParam reads after it.
// The dialog type m_eType decides whether a push decides at once or only selects, and whether a
// focus list is used.
constexpr EHisaku kNoPlan = static_cast<EHisaku>(-1);
// The plan buttons' event group.
constexpr uint32_t kPlanButtonGroup = 0x30;
constexpr int32_t kPictureGroup = 304;
constexpr int32_t kBackgroundGroup = 65;
constexpr int32_t kBackgroundFirst = 640;
constexpr int32_t kBackgroundLast = 648;
constexpr CREGION kGroupArea{0, 0, 1024, 390};
constexpr CREGION kBackgroundArea{24, 20, 976, 350};
// Added to both the buttons' and the background's y, so the two move down together in the
// HISAKU_DLG_GAIKOU dialog.
constexpr int32_t kNegotiationDrop = 32;
constexpr int32_t kPlanY = 29;
// Distance between the left edges of neighbouring buttons. Three buttons stand at x 132, 392 and
// 652, so the middle one shares the place of a single button.
constexpr int32_t kPlanPitch = 260;
constexpr int32_t kSingleX = 392;
constexpr int32_t kTripleX = 132;
constexpr int32_t kPairOffset = 250;
constexpr uint8_t kDimAlpha = 128;
constexpr uint32_t kDimColour = 0x404040;
constexpr uint32_t kKeyGuide = 7116;
// The plans whose activation asks first.
constexpr int32_t kWarnedPlans[] = {1, 2, 6, 8};

// The plan's record when it exists (a name in its record), else null.
const CHisaku* pcPlan(EHisaku plan) {
    // The range is tested before the lookup, so the empty-slot value -1 gives null as well and
    // callers need no separate test for it.
    if (plan < 0 || plan >= CHisakuCmdDialog::kPlanNum) {
        return nullptr;
    }
    const CHisaku* record = pcBound(cGetHisakuElement()->pcGetHisaku(plan));
    return record != nullptr && record->IsDataValid() ? record : nullptr;
}

// A plan without a record counts as not a battle plan, so the answer false does not prove that the
// plan exists.
bool isBattlePlan(EHisaku plan) {
    const CHisaku* record = pcPlan(plan);
    return record != nullptr && record->eGetType() == HISAKU_TYPE_BATTLE;
}

bool isWarned(EHisaku plan) {
    for (const int32_t warned : kWarnedPlans) {
        if (plan == warned) {
            return true;
        }
    }
    return false;
}

// An empty picture of the plan size, null without memory.
CQuorSurface* pNewPicture(ovra::IMemoryAllocator* allocator) {
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    // A surface whose image cannot be created is given up at once, so callers get either a surface
    // with an image or null.
    if (surface != nullptr &&
        !surface->bCreateEmptyImage(CHisakuCmdDialog::kPictureWidth, CHisakuCmdDialog::kPictureHeight, allocator,
                                    ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
        surface->Clear();
        surface = nullptr;
    }
    return surface;
}

}  // namespace strategy_hisaku_cmd_dialog_cpp

CHisakuCmdDialog::CHisakuCmdDialog(const CREGION& area, ovra::IMemoryAllocator* allocator) {
    SQuorDialogParam param;
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    // Falls back to the system's allocator. When there is none either, the allocator stays null
    // and DoModal refuses to run.
    param.pAllocator = allocator != nullptr ? allocator : (system != nullptr ? system->pGetAllocator() : nullptr);
    // Only the size of the area is used; its position is dropped.
    param.rgRequest = CREGION(0, 0, area.width, area.height);
    Initialize(param);
    m_dwButtonFlags = kDecide | kCancel;
}

CHisakuCmdDialog::~CHisakuCmdDialog() {
    // The buttons go before the pictures they were given in CreateButton; bRemoveFromManager keeps
    // the same order.
    DeleteButton();
    FreeSurface();
}

// ======== what is offered ========

void CHisakuCmdDialog::SetForce(const CForce* force, int32_t battleOnly, int32_t noBattle) {
    using namespace strategy_hisaku_cmd_dialog_cpp;
    // A null force changes nothing: the earlier force and its list stay in place.
    if (force == nullptr) {
        return;
    }
    m_pcForce = force;
    int32_t n = 0;
    for (EHisaku& slot : m_aeHisaku) {
        slot = kNoPlan;
    }
    // Plans that pass the filters are packed to the front: a force holding 5, none, 7 gives slots
    // 5, 7, none. With both battleOnly and noBattle set no plan can pass, and the list stays
    // empty.
    for (uint32_t i = 0; i < static_cast<uint32_t>(kSlotNum); ++i) {
        const EHisaku plan = force->eGetHisaku(i);
        if (pcPlan(plan) == nullptr || (battleOnly != 0 && !isBattlePlan(plan)) ||
            (noBattle != 0 && isBattlePlan(plan))) {
            continue;
        }
        m_aeHisaku[n++] = plan;
    }
}

void CHisakuCmdDialog::SetHisakuList(EHisaku* plans) {
    // Without a force, a push in the activation dialog decides nothing and the result's force is
    // -1.
    m_pcForce = nullptr;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        EHisaku plan = plans != nullptr ? plans[i] : strategy_hisaku_cmd_dialog_cpp::kNoPlan;
        // Unlike SetForce, plans keep their positions here. A number out of range is also
        // overwritten with -1 in the caller's array. The test against -1 guards that write: a null
        // array reads as -1 in every slot and never reaches it.
        if (plan != -1 && (plan < 0 || plan >= kPlanNum)) {
            plan = strategy_hisaku_cmd_dialog_cpp::kNoPlan;
            plans[i] = plan;
        }
        m_aeHisaku[i] = plan;
    }
}

EHisaku CHisakuCmdDialog::eGetSelected() const {
    // No group gives -1 directly, while a group without a selection is looked up as id 0, so no
    // plan button may have the id 0.
    const int32_t slot = m_pcGroup != nullptr ? nSlotOfId(m_pcGroup->pcGetSelected() != nullptr
                                                              ? m_pcGroup->pcGetSelected()->uiGetId()
                                                              : 0)
                                              : -1;
    return slot >= 0 ? m_aeHisaku[slot] : strategy_hisaku_cmd_dialog_cpp::kNoPlan;
}

int32_t CHisakuCmdDialog::nSlotOfId(uint32_t id) const {
    // Ids of other controls, such as the decide button, give -1; EventHandle relies on this to
    // tell plan buttons from the rest.
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (m_apcButton[i] != nullptr && m_apcButton[i]->uiGetId() == id) {
            return i;
        }
    }
    return -1;
}

int32_t CHisakuCmdDialog::nPlanY() const {
    return strategy_hisaku_cmd_dialog_cpp::kPlanY +
           (m_eType == HISAKU_DLG_GAIKOU ? strategy_hisaku_cmd_dialog_cpp::kNegotiationDrop : 0);
}

// ======== the run ========

int32_t CHisakuCmdDialog::DoModal(CView* parent) {
    // Cleared before each run, so a run that is cancelled or never starts cannot show the choice
    // of an earlier one.
    m_Result = SStrategyHisakuCmdParam{strategy_hisaku_cmd_dialog_cpp::kNoPlan, static_cast<EForce>(-1),
                                       static_cast<EForce>(-1), static_cast<EPerson>(-1), 0};
    // Without a player (the headless reader answers the waits and no player's script plays) or without
    // memory nobody can choose; a player's script chooses as the player would.
    int32_t result = 0;
    if (!mes_win_reader::isPlayerless() && pAllocator() != nullptr) {
        result = CStrategyBaseCmdDialog2::DoModal(parent);
    }
    // A zero result withdraws the plan even if a decision had been written. Only the plan is
    // cleared, so callers must judge by eHisaku and not by eForce.
    if (result == 0) {
        m_Result.eHisaku = strategy_hisaku_cmd_dialog_cpp::kNoPlan;
    }
    return result;
}

// Returns true even when nothing was chosen; the caller has to test eHisaku.
bool CHisakuCmdDialog::GetParam(SStrategyHisakuCmdParam& param) const {
    param = m_Result;
    return true;
}

bool CHisakuCmdDialog::GetParam(EHisaku& plan) const {
    // Without a choice the caller's variable is left as it was.
    if (m_Result.eHisaku < 0 || m_Result.eHisaku >= kPlanNum) {
        return false;
    }
    plan = m_Result.eHisaku;
    return true;
}

// ======== pictures ========

void CHisakuCmdDialog::CreateSurface() {
    using namespace strategy_hisaku_cmd_dialog_cpp;
    // Set to zero before the early return, so that CreateButton makes no group when no pictures
    // could be made.
    m_nPictured = 0;
    ovra::IMemoryAllocator* allocator = pAllocator();
    const CForce* player = quorfunc::pGetUserForce();
    if (allocator == nullptr || player == nullptr) {
        return;
    }
    const CREGION whole(0, 0, kPictureWidth, kPictureHeight);
    // This call and the one with 0 at the end bracket the drawing. The early return stands before
    // the first, so the pair stays balanced.
    LoadDialogParts(kPictureGroup, 1);
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (pcPlan(m_aeHisaku[i]) == nullptr) {
            continue;
        }
        // Each plan is composed once on a scratch surface, and every button state is derived from
        // that.
        CQuorSurface* composed = pNewPicture(allocator);
        if (composed == nullptr) {
            continue;
        }
        CreateHisakuSurface(composed, whole, m_aeHisaku[i]);
        for (int32_t s = 0; s < kStateNum; ++s) {
            CQuorSurface* picture = pNewPicture(allocator);
            if (picture == nullptr) {
                // The remaining states of this slot get no picture. The slot is still counted;
                // CreateButton passes over it only when the picture of state 0 is missing.
                break;
            }
            // States 0 to 3 share the plain picture; those from 4 on get the dimmed one.
            if (s < 4) {
                picture->DrawSurfaceCopy(composed, whole, CNPOINT(0, 0), 0);
            } else {
                picture->DrawSurface(composed, whole, whole, kDimAlpha, kDimColour, 0, 0, 0, 0,
                                     static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2), 0);
            }
            LayoutHelper::AddCursorAndAlphaTest(picture, whole, allocator, 0, 1);
            m_apcPicture[i][s] = picture;
        }
        composed->Clear();
        ++m_nPictured;
    }
    LoadDialogParts(kPictureGroup, 0);
}

void CHisakuCmdDialog::FreeSurface() {
    for (auto& slot : m_apcPicture) {
        for (CQuorSurface*& picture : slot) {
            if (picture != nullptr) {
                picture->Clear();
                // Nulling the pointer lets this run again without harm, as happens when removal
                // from the manager is followed by the destructor.
                picture = nullptr;
            }
        }
    }
    m_nPictured = 0;
}

void CHisakuCmdDialog::DrawBackground() {
    using namespace strategy_hisaku_cmd_dialog_cpp;
    CQuorSurface* background = pcGetBackground();
    if (background == nullptr) {
        return;
    }
    const CREGION& base = rcGetBaseRegion();
    // The same drop as in nPlanY; changing one alone would shift the buttons against their
    // background.
    const int32_t drop = m_eType == HISAKU_DLG_GAIKOU ? kNegotiationDrop : 0;
    LoadDialogParts(kBackgroundGroup, 1);
    LayoutHelper::bCreateFromParts(DialogPart(kBackgroundFirst), DialogPart(kBackgroundLast), background,
                                   CREGION(base.x + kBackgroundArea.x, base.y + kBackgroundArea.y + drop,
                                           kBackgroundArea.width, kBackgroundArea.height),
                                   1, pAllocator(), static_cast<DRAW_TYPE>(2), 0);
    LoadDialogParts(kBackgroundGroup, 0);
}

// ======== buttons ========

void CHisakuCmdDialog::CreateButton() {
    using namespace strategy_hisaku_cmd_dialog_cpp;
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    // Without pictures no group is made, and the methods that use the group test for null. An
    // existing group also ends the call here, so a repeated call cannot make a second one.
    if (m_nPictured == 0 || view == nullptr || allocator == nullptr || m_pcGroup != nullptr) {
        return;
    }
    m_pcGroup = pNewWidgetObject<CGroupButton>(allocator);
    if (m_pcGroup == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 1;
    m_pcGroup->Create(priority, kGroupArea, kSlotNum, GBMODE_RADIO, view, allocator);
    // No button has to be pushed, so the group can stand without a choice; UpdateAll checks for
    // that in the give-up dialog.
    m_pcGroup->SetMinPush(0);
    view->AddView(m_pcGroup);
    int32_t made = 0;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (m_apcPicture[i][0] == nullptr) {
            continue;
        }
        CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        // The event id is built from the slot number, not from the count of buttons made, so gaps
        // in the slots do not shift the ids.
        button->Create(cmdctrl_util::GetButtonEventID(kPlanButtonGroup, i), priority + 1,
                       CREGION(0, 0, kPictureWidth, kPictureHeight), m_pcGroup, allocator);
        for (int32_t s = 0; s < kStateNum; ++s) {
            button->SetImageSurface(static_cast<EButtonState>(s), m_apcPicture[i][s], nullptr);
        }
        if (!m_pcGroup->AddButton(button)) {
            // A button the group did not take is destroyed here. Its slot stays null, so layout,
            // pad links and lookup pass over it.
            button->Destroy();
            DeleteWidgetObject(button, allocator);
            continue;
        }
        // When activating, battle plans are still shown but cannot be pushed, and a message is set
        // for the disabled button.
        if (m_eType == HISAKU_DLG_ACTIVATE && isBattlePlan(m_aeHisaku[i])) {
            button->SetPushable(0);
            button->SetDisableMsg(CreateMessage(CMsgArgs(kMsgBattlePlan)));
        }
        m_apcButton[i] = button;
        ++made;
    }
    // Left to right in slot order: one in the middle, a pair centred, three from the left.
    const int32_t width = rcGetDialogRegion().width;
    // The start depends on how many buttons were really made, so placing waits until the loop
    // above is done. In a dialog 1024 wide a pair starts at 512 - 250 = 262 and 522. x advances
    // only for existing buttons, so an empty slot leaves no hole.
    int32_t x = made == 1 ? kSingleX : made == 2 ? width / 2 - kPairOffset : kTripleX;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (m_apcButton[i] != nullptr) {
            const CREGION at(x, nPlanY(), kPictureWidth, kPictureHeight);
            m_apcButton[i]->SetArea(at);
            // Kept in a member because LinkPad passes its address to the focus list.
            m_aPlanLayout[i] = LayoutHelper::SLayout{at.x, at.y, at.width, at.height};
            x += kPlanPitch;
        }
    }
}

void CHisakuCmdDialog::DeleteButton() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    // The group and its buttons go before the base's own, the reverse of CreateButton.
    DropGroupButtons(m_apcButton, m_pcGroup, allocator);
    CQuorDialog::DeleteButton();
}

// ======== open and close ========

void CHisakuCmdDialog::Open() {
    // The order matters: buttons are made only from finished pictures, the default needs the
    // buttons, and UpdateAll must follow the default so that the decide button starts in the right
    // state. LinkPad comes last, when buttons and layouts exist.
    CreateBase();
    CreateSurface();
    CreateButton();
    SelectDefault();
    DrawBackground();
    UpdateAll();
    CQuorDialog::Open();
    DrawKeyGuide(CreateMessage(CMsgArgs(strategy_hisaku_cmd_dialog_cpp::kKeyGuide)));
    LinkPad();
}

void CHisakuCmdDialog::SelectDefault() {
    // A negative default means none. A default that is not among the offered plans selects
    // nothing.
    if (m_pcGroup == nullptr || m_eDefault < 0) {
        return;
    }
    for (int32_t i = 0; i < kSlotNum; ++i) {
        if (m_apcButton[i] != nullptr && m_aeHisaku[i] == m_eDefault) {
            m_pcGroup->SetSelect(m_apcButton[i], 0);
        }
    }
}

// Left and right link the plan buttons that exist, wrapping over empty slots; in the council and the
// give-up dialog the decide button lies under them and they are in the focus list.
void CHisakuCmdDialog::LinkPad() {
    // Gathers the existing buttons without gaps, so that neighbours can be found by index; made[0]
    // stays null when there are none.
    CQuorNarButton* made[kSlotNum] = {};
    int32_t n = 0;
    for (CQuorNarButton* button : m_apcButton) {
        if (button != nullptr) {
            made[n++] = button;
        }
    }
    const bool listed = m_eType == HISAKU_DLG_COUNCIL || m_eType == HISAKU_DLG_HAIKI;
    CView* decide = listed ? pcGetDecide() : nullptr;
    // Adding n before taking the remainder keeps the left index from going negative: with three
    // buttons the first links left to (0 + 3 - 1) % 3 = 2 and right to 1. A single button links to
    // itself. With n at 0 the loop does not run, so nothing is divided by zero.
    for (int32_t i = 0; i < n; ++i) {
        AddPadInfo(made[i], nullptr, decide, made[(i + n - 1) % n], made[(i + 1) % n], 0, 0, 0, 0, 0);
    }
    if (decide != nullptr) {
        AddPadInfo(decide, made[0], nullptr, nullptr, pcGetCancel(), 0, 0, 0, 0, 1);
    }
    // Without a plan the focus rests on the decide button (or the cancel button), so that the pad still
    // reaches the dialog.
    CView* focus = m_nFocused >= 0 && m_apcButton[m_nFocused] != nullptr ? m_apcButton[m_nFocused] : made[0];
    if (focus == nullptr) {
        focus = decide != nullptr ? decide : static_cast<CView*>(pcGetCancel());
    }
    if (listed) {
        // The council adds its entries only the first time, marked by m_nFocusListBuilt; the
        // give-up dialog adds them at every call.
        if (m_eType == HISAKU_DLG_HAIKI || m_nFocusListBuilt == 0) {
            for (int32_t i = 0; i < kSlotNum; ++i) {
                if (m_apcButton[i] != nullptr) {
                    AddFocusList(m_apcButton[i], &m_aPlanLayout[i]);
                }
            }
            if (decide != nullptr) {
                const CREGION area = rgGetDecideButtonBase();
                m_DecideLayout = LayoutHelper::SLayout{area.x, area.y, area.width, area.height};
                AddFocusList(decide, &m_DecideLayout);
            }
            m_nFocusListBuilt = 1;
        }
        InitializeFocus(pcGetDialogView(), nullptr, 1);
    }
    g_WindowSystem.SetFocusView(focus, 0);
    if (listed) {
        UpdateFocus(1);
    }
}

void CHisakuCmdDialog::Close() {
    // Undoes the focus set-up for the same two types that LinkPad made it for. The pad nodes are
    // removed for every type, since LinkPad adds them without regard to type.
    if (m_eType == HISAKU_DLG_COUNCIL || m_eType == HISAKU_DLG_HAIKI) {
        ReleaseFocus();
    }
    AllDeletePadNode();
    CQuorDialog::Close();
}

bool CHisakuCmdDialog::bAddToManager() { return CQuorDialog::bAddToManager(); }

bool CHisakuCmdDialog::bRemoveFromManager() {
    DeleteButton();
    FreeSurface();
    return CQuorDialog::bRemoveFromManager();
}

// ======== refresh and input ========

void CHisakuCmdDialog::UpdateAll() {
    using namespace strategy_hisaku_cmd_dialog_cpp;
    // Only the give-up dialog has a state to refresh; for the other types this does nothing.
    if (m_eType != HISAKU_DLG_HAIKI) {
        return;
    }
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        // Run on opening and after each push of a plan button, so the decide button can be pushed
        // only while a plan is selected. The message for the disabled state is set before the
        // button is disabled.
        const bool chosen = eGetSelected() != kNoPlan;
        if (!chosen) {
            decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoChoice)));
        }
        decide->SetPushable(chosen ? 1 : 0);
    }
    if (m_nNarrated == 0) {
        // Raised before the narration and even when narration is turned off, so later refreshes
        // after a push do not tell it again.
        m_nNarrated = 1;
        if (m_nNoNarration == 0) {
            CMsgArgs args(m_pcGaining != nullptr ? kMsgGiveUpFor : kMsgGiveUp);
            if (m_pcGaining != nullptr) {
                args.SetBase(0, m_pcGaining);
            }
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
    }
}

void CHisakuCmdDialog::EventHandle(SEventRecord& record) {
    using namespace strategy_hisaku_cmd_dialog_cpp;
    // Handles pushes and focus of the plan buttons, then passes every event on to the base class,
    // including those already acted on here.
    const int32_t slot = nSlotOfId(record.uiId);
    if (record.nType == SEventRecord::kTypePush && slot >= 0) {
        if (m_eType == HISAKU_DLG_ACTIVATE) {
            const EHisaku plan = m_aeHisaku[slot];
            // A list set without a force can be looked at but not activated.
            bool go = m_pcForce != nullptr;
            if (go && isWarned(plan)) {
                CMsgArgs ask(kMsgWarning);
                ask.SetBase(0, pcPlan(plan));
                go = bYesNoNarration(CreateMessage(ask), nullptr);
                if (!go && m_pcGroup != nullptr) {
                    // After a refusal both the button and the group are put back to normal, so the
                    // plan no longer stands as pushed. The button cannot be null, because its id
                    // has just been matched.
                    m_apcButton[slot]->SetNormal();
                    m_pcGroup->SetNormalButtons();
                }
            }
            if (go) {
                // In the activation dialog the push itself is the decision; in the give-up dialog
                // it only selects, and the decide button confirms.
                EnterDecideButton();
            }
        } else if (m_eType == HISAKU_DLG_HAIKI) {
            UpdateAll();
        }
    } else if (record.nType == SEventRecord::kTypeFocus && slot >= 0) {
        // Remembered so that LinkPad can put the focus back on this button if it still exists.
        m_nFocused = slot;
    }
    CQuorDialog::EventHandle(record);
}

void CHisakuCmdDialog::EnterDecideButton() {
    // The result is filled before the base class handles the decision, so it is complete by the
    // time the base acts on it. Target force, officer and points keep the values DoModal set.
    m_Result.eHisaku = eGetSelected();
    m_Result.eForce = m_pcForce != nullptr ? m_pcForce->eGetNumber() : static_cast<EForce>(-1);
    CQuorDialog::EnterDecideButton();
}

void CHisakuCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }
