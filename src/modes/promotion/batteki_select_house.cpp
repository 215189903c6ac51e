// The selection dialogs' shared frame (the buttons' group, separator, frame sprite, pad ring and the
// locked decide button) and the house-kind choice over it: a picture button per offered kind, locked
// with the reason when the force has no such house or no free face of its kind, the decide after a
// black fade and the cancel after a question.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "modes/promotion/batteki_bg.h"
#include "modes/promotion/batteki_city_info.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_select.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Both ends count, so groups 22 to 26 make five loads. They stay loaded while the state surfaces
// exist, unlike the picture, line and frame groups, which are held just long enough to draw from.
constexpr int32_t kHsCardGroupFirst = 22;
constexpr int32_t kHsCardGroupLast = 26;
constexpr int32_t kHsHousePictureGroups[2] = {95, 247};
constexpr int32_t kHsHousePictureFirst = 4495;
constexpr int32_t kHsLineGroup = 50;
constexpr int32_t kHsLineFirst = 577;
constexpr int32_t kHsLineLast = 579;
constexpr int32_t kHsFrameGroup = 65;
constexpr int32_t kHsFrameFirst = 640;
constexpr int32_t kHsFrameLast = 648;
constexpr uint32_t kHsDisabledTint = 0x20404040;
constexpr uint32_t kHsKeyGuide = 7121;
constexpr uint32_t kHsMsgNoDecide = 11100;
constexpr uint32_t kHsMsgNoHouse = 11101;
constexpr uint32_t kHsMsgCancel = 11102;
constexpr uint32_t kHsMsgNoFace = 11103;
constexpr int32_t kHsFadeMs = 1000;
constexpr int32_t kHsHouseX = 104;
constexpr int32_t kHsHouseY = 12;
constexpr int32_t kHsHousePitch = 188;

// The base keeps a reference to this record, not a copy, so it has to outlive the dialog; a
// namespace constant does.
constexpr CBattekiSelectDialogBase::SLayout kHsHouseLayout{
    312, {442, 249}, 61, 183, {-42, 29, 1108, 184}, {-42, 249, 1108, 56}, {-42, 240, 1104, 10}, {22, 18, 980, 209},
    11097, false};

// load is 1 to take a group and 0 to give it back. Each take in this file is paired with a
// give-back, and a new one needs its pair too.
void PartsHs(int32_t group, int32_t load) { LoadDialogParts(group, load); }

// A sprite of its own surface at region, drawn from the parts first..last of group; null when it
// cannot be made.
CImageSprite* pNewPartsSprite(const CREGION& region, uint32_t priority, CView* parent, int32_t group, int32_t first,
                              int32_t last, ovra::IMemoryAllocator* allocator) {
    auto* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    if (!sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                             nullptr, nullptr, nullptr, 0, 0, allocator, 0)) {
        // The half-made sprite goes back to the allocator it came from, so callers have only null
        // or a usable sprite to deal with.
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    // The group is held only around the drawing, which goes into the sprite's own surface; hence
    // the target region starts at 0,0 and not at region's window position.
    PartsHs(group, 1);
    CQuorSurface* surface = sprite->pGetOwnSurface();
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                   CREGION(0, 0, region.width, region.height), 1, allocator,
                                   static_cast<DRAW_TYPE>(2), 0);
    PartsHs(group, 0);
    return sprite;
}

}  // namespace

// ======== the shared frame ========

CBattekiSelectDialogBase::~CBattekiSelectDialogBase() {
    // A virtual DestroyButtons called from here would reach only this class's version, as the
    // derived part is already gone. A derived class with resources of its own must therefore free
    // them in its own destructor.
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    batteki::DropSprite(m_pcLine, allocator);
    batteki::DropSprite(m_pcFrame, allocator);
    DropGroupButtons(m_apcButton, m_pcGroup, allocator);
}

// Geometry, caption and help all come from the layout record. This has to run before DoModal,
// which gives up with 0 when the parameters hold no allocator.
void CBattekiSelectDialogBase::Setup(ovra::IMemoryAllocator* allocator) {
    SQuorDialogParam param = batteki::DialogParam(allocator, m_rLayout.nHeight, m_rLayout.nCaption);
    param.ptDecideOffset = m_rLayout.ptDecide;
    Initialize(param);
    m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    m_eHelpId = static_cast<EHelpId>(m_rLayout.nHelp);
}

int32_t CBattekiSelectDialogBase::DoModal(CView* parent) {
    // Without a player (the headless reader answers the waits, no input script plays) or without
    // memory nobody can choose.
    if (mes_win_reader::isPlayerless() || pGetParamAllocator() == nullptr) {
        return 0;
    }
    input_script::ReachPoint(input_script::kPointChoice);
    return CStrategyBaseCmdDialog2::DoModal(parent);
}

int32_t CBattekiSelectDialogBase::nGetButtonNum() const {
    int32_t n = 0;
    for (const CButton* button : m_apcButton) {
        // Slots can be empty in the middle as well as at the end, since a button that could not be
        // made or added leaves its slot null.
        n += button != nullptr ? 1 : 0;
    }
    return n;
}

int32_t CBattekiSelectDialogBase::nGetFocusedButton() const {
    for (int32_t i = 0; i < kButtonNum; ++i) {
        if (m_apcButton[i] != nullptr && g_WindowSystem.pGetFocusView() == m_apcButton[i]) {
            return i;
        }
    }
    return -1;
}

// The answer -1 means the id belongs to none of the choice buttons, which lets an event handler
// pass the event on to the base dialog.
int32_t CBattekiSelectDialogBase::nButtonOf(uint32_t id) const {
    for (int32_t i = 0; i < kButtonNum; ++i) {
        if (m_apcButton[i] != nullptr && m_apcButton[i]->uiGetId() == id) {
            return i;
        }
    }
    return -1;
}

// Null also comes back when a group already exists, so a caller that fills the group only on a
// non-null answer cannot fill it twice.
CGroupButton* CBattekiSelectDialogBase::pcCreateGroup(int32_t count) {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr || m_pcGroup != nullptr) {
        return nullptr;
    }
    m_pcGroup = pNewWidgetObject<CGroupButton>(allocator);
    if (m_pcGroup != nullptr) {
        m_pcGroup->Create(rGetParam().uiPriority + 1, m_rLayout.rcGroup, count, GBMODE_RADIO, view, allocator);
        // With a minimum of 0 the radio group may stand with no button pushed, the state the
        // dialog opens in while the decide button is locked.
        m_pcGroup->SetMinPush(0);
        view->AddView(m_pcGroup);
    }
    return m_pcGroup;
}

// Takes over the button: one the group refuses is destroyed and freed here, so the caller must not
// touch its pointer after the call.
void CBattekiSelectDialogBase::AddButton(int32_t i, CButton* button) {
    if (i < 0 || i >= kButtonNum || button == nullptr || m_pcGroup == nullptr) {
        return;
    }
    if (!m_pcGroup->AddButton(button)) {
        button->Destroy();
        DeleteWidgetObject(button, pGetParamAllocator());
        return;
    }
    m_apcButton[i] = button;
    const CREGION& g = m_rLayout.rcGroup;
    // Every choice button gets the whole group's region as its focus area, not its own rectangle.
    // The record sits in a member array because its address is handed on and must stay valid after
    // this call.
    m_aFocus[i] = LayoutHelper::SLayout{g.x, g.y, g.width, g.height};
    AddFocusList(button, &m_aFocus[i]);
}

void CBattekiSelectDialogBase::CreateBaseButtons(uint32_t message) {
    // The qualified call is needed: a plain CreateButton would dispatch to the derived override,
    // which itself calls this method, and recurse without end.
    CQuorDialog::CreateButton();
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        decide->SetPushable(0);
        decide->SetDisableMsg(CreateMessage(CMsgArgs(message)));
        const CREGION& d = m_rLayout.rcDecideFocus;
        // m_aFocus has kButtonNum + 1 entries; 0 to 4 belong to the choice buttons and the last,
        // 5, to the decide button.
        m_aFocus[kButtonNum] = LayoutHelper::SLayout{d.x, d.y, d.width, d.height};
        AddFocusList(decide, &m_aFocus[kButtonNum]);
    }
}

// pcGetButton does the range check, so a bad index or an empty slot changes nothing. Choosing
// again moves the selection and leaves the decide button free.
void CBattekiSelectDialogBase::Choose(int32_t i) {
    CButton* button = pcGetButton(i);
    if (button == nullptr) {
        return;
    }
    if (m_pcGroup != nullptr) {
        m_pcGroup->SetSelect(button, 0);
    }
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        decide->SetPushable(1);
    }
}

void CBattekiSelectDialogBase::CreateDecoration() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority;
    if (m_pcLine == nullptr) {
        m_pcLine =
            pNewPartsSprite(m_rLayout.rcLine, priority + 1, view, kHsLineGroup, kHsLineFirst, kHsLineLast, allocator);
    }
    if (m_pcFrame == nullptr) {
        m_pcFrame =
            pNewPartsSprite(m_rLayout.rcFrame, priority + 2, view, kHsFrameGroup, kHsFrameFirst, kHsFrameLast,
                            allocator);
    }
}

// From each button up and down reach the decide button and left and right the neighbours in a ring;
// from the decide button up and down reach the first button.
void CBattekiSelectDialogBase::SetPadInfo() {
    // Empty slots are squeezed out first so the ring has no gaps. With three buttons, button 0 has
    // (0 + 3 - 1) % 3 = 2 on its left and button 2 has (2 + 1) % 3 = 0 on its right; a lone button
    // is its own neighbour.
    CView* decide = pcGetDecide();
    CButton* ring[kButtonNum] = {};
    int32_t n = 0;
    for (CButton* button : m_apcButton) {
        if (button != nullptr) {
            ring[n++] = button;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        AddPadInfo(ring[i], decide, decide, ring[(i + n - 1) % n], ring[(i + 1) % n], 0, 0, 0, 0, 0);
    }
    if (decide != nullptr && n > 0) {
        AddPadInfo(decide, ring[0], ring[0], nullptr, nullptr, 0, 0, 0, 0, 0);
    }
}

// The order matters: the decoration needs the dialog view, and the pad ring needs the choice and
// decide buttons that the virtual CreateButton makes. The focus goes last to the first existing
// button, which may be a locked one.
void CBattekiSelectDialogBase::Open() {
    g_WindowSystem.SetFocusView(this, 0);
    CreateBase();
    CreateButton();
    CreateDecoration();
    SetPadInfo();
    CQuorDialog::Open();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    for (CButton* button : m_apcButton) {
        if (button != nullptr) {
            g_WindowSystem.SetFocusView(button, 0);
            break;
        }
    }
    UpdateFocus(1);
    DrawKeyGuide(CreateMessage(CMsgArgs(kHsKeyGuide)));
}

void CBattekiSelectDialogBase::DestroyButtons() {
    DropGroupButtons(m_apcButton, m_pcGroup, pGetParamAllocator());
}

void CBattekiSelectDialogBase::Close() {
    // Dispatches to the derived version, so the house dialog's state surfaces and held parts go
    // together with its buttons.
    DestroyButtons();
    AllDeletePadNode();
    CQuorDialog::Close();
}

int32_t CBattekiSelectDialogBase::on_l2_up(EVENT_DATA* /*event*/) {
    batteki::ShowSovereignCityInfo(pGetParamAllocator());
    return 0;
}

bool CBattekiSelectDialogBase::bAddToManager() {
    if (pcGetDialogView() == nullptr) {
        return false;
    }
    for (CImageSprite* sprite : {m_pcLine, m_pcFrame}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CQuorDialog::bAddToManager();
}

bool CBattekiSelectDialogBase::bRemoveFromManager() {
    // The focus may rest on one of the buttons about to be destroyed, so it is released before
    // anything is dropped.
    ReleaseFocus();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    batteki::DropSprite(m_pcFrame, allocator);
    batteki::DropSprite(m_pcLine, allocator);
    DestroyButtons();
    CQuorDialog::DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

// A button's own text wins. For null or empty text the layout's standing narration is drawn, but
// while the dialog is hidden only if the layout allows it; otherwise nothing is drawn.
void CBattekiSelectDialogBase::DrawNarration(const char* text) {
    if (text != nullptr && text[0] != '\0') {
        CQuorDialog::DrawNarration(text);
    } else if (isVisible() || m_rLayout.bNarrationHidden) {
        CQuorDialog::DrawNarration(CreateMessage(CMsgArgs(m_rLayout.uiNarration)));
    }
}

// ======== the house choice ========

EHouseDesignKind CBattekiSelectHouseCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator*,
                                                    EForce force) {
    SBattekiSelectHouseParam param;
    param.eForce = force;
    param.eResult = -1;
    CBattekiSelectHouseDialog dialog;
    // Setup copies param into the dialog, so the choice has to be read back through GetParam; the
    // local record keeps its -1.
    dialog.Setup(allocator, param);
    const int32_t decided = dialog.DoModal(nullptr);
    // The modal answer is checked first because a kind may already have been pushed when the
    // dialog ends without a decide.
    return static_cast<EHouseDesignKind>(decided != 0 ? dialog.GetParam().eResult : -1);
}

CBattekiSelectHouseDialog::CBattekiSelectHouseDialog() : CBattekiSelectDialogBase(kHsHouseLayout) {}

CBattekiSelectHouseDialog::~CBattekiSelectHouseDialog() {
    DestroyButtons();
    FreeStateSurfaces();
}

void CBattekiSelectHouseDialog::Setup(ovra::IMemoryAllocator* allocator, const SBattekiSelectHouseParam& param) {
    CBattekiSelectDialogBase::Setup(allocator);
    m_Param = param;
}

bool CBattekiSelectHouseDialog::IsForceHasHouseKind(EForce force, int32_t kind) {
    ECity cities[40];
    const int32_t n = quorfunc::GatherForceManagingCity(force, cities);
    for (int32_t i = 0; i < n; ++i) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(cities[i]));
        if (city != nullptr &&
            city->nGetHouseDesignKindNum(static_cast<EHouseDesignKind>(kind), 0, 0, nullptr) > 0) {
            // One city with a house of the kind is enough. A force that manages no city falls
            // through to false.
            return true;
        }
    }
    return false;
}

uint32_t CBattekiSelectHouseDialog::uiLockMessage(EForce force, int32_t kind) {
    // The missing house is tested first, so a kind lacking both a house and a free face is
    // reported as having no house.
    if (!IsForceHasHouseKind(force, kind)) {
        return kHsMsgNoHouse;
    }
    // Only the count matters here; the faces gathered are thrown away.
    int32_t faces[batteki::kFaceNum];
    return nSelectBattekiFaceStill(faces, static_cast<EHouseDesignKind>(kind)) > 0 ? 0 : kHsMsgNoFace;
}

void CBattekiSelectHouseDialog::CreateStateSurfaces() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (const int32_t group : kHsHousePictureGroups) {
        PartsHs(group, 1);
    }
    // The flag keeps the card groups at one load per release, however often the surfaces are made
    // or freed.
    if (!m_bPartsHeld) {
        for (int32_t g = kHsCardGroupFirst; g <= kHsCardGroupLast; ++g) {
            PartsHs(g, 1);
        }
        m_bPartsHeld = true;
    }
    const CREGION whole(0, 0, kWidth, kHeight);
    for (int32_t i = 0; i < kButtonNum; ++i) {
        for (int32_t s = 0; s < kStateNum; ++s) {
            CQuorSurface* state = batteki::pNewSurface(kWidth, kHeight, allocator);
            if (state == nullptr) {
                continue;
            }
            // Button i shows part 4495 + i and stands for batteki::kOfferedKinds[i], so button 2
            // shows part 4497. The pictures and that table must keep the same order.
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kHsHousePictureFirst + i), state, whole,
                                                static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(0));
            // The tint is laid over the finished picture, so it must follow the drawing; states
            // below BTN_STATE_OFF keep the plain picture.
            if (s >= BTN_STATE_OFF) {
                state->DrawFill(whole, kHsDisabledTint, static_cast<DRAW_TYPE>(2), 0);
            }
            m_apcState[i][s] = state;
        }
    }
    for (int32_t k = 1; k >= 0; --k) {
        PartsHs(kHsHousePictureGroups[k], 0);
    }
}

void CBattekiSelectHouseDialog::FreeStateSurfaces() {
    for (auto& states : m_apcState) {
        for (CQuorSurface*& state : states) {
            if (state != nullptr) {
                state->Clear();
                // Clearing the entries and the held flag makes a second call harmless, as happens
                // in the destructor, where DestroyButtons has already come through here.
                state = nullptr;
            }
        }
    }
    if (m_bPartsHeld) {
        for (int32_t g = kHsCardGroupLast; g >= kHsCardGroupFirst; --g) {
            PartsHs(g, 0);
        }
        m_bPartsHeld = false;
    }
}

void CBattekiSelectHouseDialog::CreateButton() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // Nothing at all without the window or the force: not even decide and cancel.
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(m_Param.eForce));
    if (pcGetDialogView() == nullptr || allocator == nullptr || force == nullptr || m_pcGroup != nullptr) {
        return;
    }
    CreateStateSurfaces();
    // If the group cannot be made, the base buttons still follow: decide stays locked, but the
    // player can cancel.
    if (pcCreateGroup(kButtonNum) != nullptr) {
        const uint32_t priority = rGetParam().uiPriority + 2;
        for (int32_t i = 0; i < kButtonNum; ++i) {
            auto* button = pNewWidgetObject<CQuorNarButton>(allocator);
            if (button == nullptr) {
                continue;
            }
            // The cursor-frame mode is read by Create, which sizes and draws the frame from it.
            button->SetCursorButtonFlag(1, nullptr);
            // Positions count from the group's corner. Button 4 starts at 104 + 188 * 4 = 856 and
            // ends at 1004, leaving the same 104 on the right of the 1108 wide group as on the
            // left.
            button->Create(kButtonIdFirst + static_cast<uint32_t>(i), priority,
                           CREGION(kHsHouseX + kHsHousePitch * i, kHsHouseY, kWidth, kHeight), m_pcGroup, allocator);
            if (m_apcState[i][0] != nullptr) {
                button->SetImageSurface(m_apcState[i], nullptr);
            }
            // A locked kind still gets its button and its place in the ring, so the player can
            // move to it and learn the reason. The lock is set before AddButton, which may free
            // the button.
            const uint32_t lock = uiLockMessage(m_Param.eForce, batteki::kOfferedKinds[i]);
            if (lock != 0) {
                button->SetPushable(0);
                button->SetDisableMsg(CreateMessage(CMsgArgs(lock)));
            }
            AddButton(i, button);
        }
    }
    CreateBaseButtons(kHsMsgNoDecide);
}

void CBattekiSelectHouseDialog::DestroyButtons() {
    // The buttons go first because they were given the state surfaces as their images.
    CBattekiSelectDialogBase::DestroyButtons();
    FreeStateSurfaces();
}

void CBattekiSelectHouseDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        const int32_t i = nButtonOf(record.uiId);
        if (i >= 0) {
            const CButton* button = pcGetButton(i);
            // A locked button's push reaches nobody.
            if (button != nullptr && (button->dwGetFlag() & CButton::kFlagPushable) != 0) {
                m_Param.eResult = batteki::kOfferedKinds[i];
                Choose(i);
            }
            // A push on a choice button ends here whether or not it was locked; every other event
            // goes on to the base dialog.
            return;
        }
    }
    CQuorDialog::EventHandle(record);
}

void CBattekiSelectHouseDialog::EnterDecideButton() {
    // Without a kind there is nothing to decide, so this returns before the focus or the screen is
    // touched.
    if (m_Param.eResult == -1) {
        return;
    }
    ReleaseFocus();
    g_WindowSystem.SetFocusView(this, 0);
    batteki::FadeToBlack(kHsFadeMs);
    CQuorDialog::EnterDecideButton();
}

bool CBattekiSelectDialogBase::bAskCancel(uint32_t message) {
    // The focus leaves first: its button's leaving redraws the narration, which must not come between
    // the question's making and its asking.
    CView* focus = g_WindowSystem.SetFocusView(nullptr, 0);
    const bool yes = bYesNoNarration(CreateMessage(CMsgArgs(message)), nullptr);
    if (!yes) {
        // SetFocusView handed back the view that had the focus, so a no puts the player where he
        // was. After a yes the focus stays empty, as the dialog is about to end.
        g_WindowSystem.SetFocusView(focus, 0);
    }
    return yes;
}

void CBattekiSelectHouseDialog::EnterCancelButton() {
    if (!bAskCancel(kHsMsgCancel)) {
        return;
    }
    // Wipes a kind pushed before the cancel; after a no the method has already returned and that
    // choice still stands.
    m_Param.eResult = -1;
    CQuorDialog::EnterCancelButton();
}
