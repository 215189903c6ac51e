// The expedition's destination dialog and its province buttons: each button composed once (frame,
// province picture, two separator lines, caption) into its six state pictures, the buttons in a group
// over the dialog's picture sprite, the pad over a wrapping grid of three by two, a push asking the
// officer and a yes deciding with his and his sovereign's words.
#include "modes/promotion/batteki_expedition_dialog.h"

#include <cstdio>
#include <iterator>

#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_city_info.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_expedition_start.h"
#include "modes/promotion/batteki_util.h"
#include "rules/cmd_ctrl_util.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Lets the player choose one of six provinces as the expedition's destination. Open builds the
// dialog in a fixed order: parts loaded, sprite, group with its buttons, pad links, focus; Close
// takes it down again. A push reaches EventHandle as an event id, becomes a province number and
// goes to bPushDestination, which stores it in m_eDestination and asks the question. Yes leads on
// to EnterDecideButton, which reads the stored province for both speeches. The part groups have to
// be in place before the buttons are made, because Compose looks up the province's picture and
// gives up without it.
constexpr int32_t kDestSeSheetOpen = 2;
constexpr int32_t kDestSeSheetClose = 3;
constexpr int32_t kDestDialogHeight = 484;
// The part groups the dialog holds while open, in loading order.
constexpr int32_t kDestPartGroups[] = {65, 50, 69, 282, 245};
constexpr int32_t kDestFrameFirst = 4480;
constexpr int32_t kDestFrameLast = 4488;
// Province p takes part 1534 + p, so provinces 0 to 5 use 1534 to 1539.
constexpr int32_t kDestPictureFirst = 1534;
constexpr int32_t kDestLineFirst = 577;
constexpr int32_t kDestLineLast = 579;
constexpr CREGION kDestPictureArea{7, 6, 308, 140};
// Both lines fall inside the caption area, which spans y 141 to 207, so they are drawn before the
// text and the caption lies over them.
constexpr CREGION kDestLineAreas[2] = {{3, 158, 318, 10}, {3, 181, 318, 10}};
constexpr CREGION kDestCaptionArea{12, 141, 300, 66};
// Also gives the picture sprite its size. The height equals kDestDialogHeight, and the two have to
// change together.
constexpr CREGION kDestGroupArea{0, 0, 1024, 484};
// Places are relative to the group. Columns are 364 apart and rows 236; the outer columns overhang
// the 1024 wide group by 14 on each side (-14 on the left, 714 + 324 = 1038 on the right), while
// the lower row ends at 252 + 216 = 468, within the height of 484.
constexpr CNPOINT kDestButtonAt[CBattekiExpeditionStartStartCmdDialog::kProvinceNum] = {
    {714, 16}, {350, 16}, {-14, 16}, {714, 252}, {350, 252}, {-14, 252}};
// The states' modulation: the plain states 1..3 as state 0, the off states 4 and 5 dimmed.
constexpr uint32_t kDestPlainColour = 0x40404040;
// The three low bytes are half those of the plain colour; the top byte stays 0x40.
constexpr uint32_t kDestDimColour = 0x40202020;
constexpr auto kDestCaptionColour = static_cast<EFontColor>(10);
constexpr auto kDestCaptionFont = static_cast<EFontType>(0);
constexpr auto kDestDrawFrame = static_cast<DRAW_TYPE>(0);
constexpr auto kDestDrawOver = static_cast<DRAW_TYPE>(3);
constexpr uint32_t kDestMsgNarration = 11213;
constexpr uint32_t kDestMsgCaption = 11214;
constexpr uint32_t kDestMsgAsk = 11222;
constexpr uint32_t kDestMsgLeave = 11223;
constexpr uint32_t kDestMsgSendOff = 11224;
constexpr uint32_t kDestKeyGuide = 7164;
constexpr int32_t kDestVoiceLeave = 0;

const char* strDestProvince(int32_t province) { return str::strGetProvince(static_cast<EProvince>(province)); }

}  // namespace

// ======== the button ========

CExpeditionSelectButton::~CExpeditionSelectButton() { CExpeditionSelectButton::Destroy(); }

// The six surfaces are made first, then the base button, then the pictures are composed and handed
// over. The surfaces use the allocator that pWidgetAllocator returns, while the base gets the one
// passed in.
void CExpeditionSelectButton::Create(int32_t province, uint32_t id, uint32_t priority, const CNPOINT& position,
                                     int32_t visible, CView* parent, ovra::IMemoryAllocator* allocator) {
    m_eProvince = province;
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    for (CQuorSurface*& state : m_apcState) {
        // A surface may come back null here; Compose tests all six before it draws.
        state = batteki::pNewSurface(kWidth, kHeight, heap);
    }
    CQuorStrNarButton::Create(id, priority, CREGION(position.x, position.y, kWidth, kHeight), parent, allocator);
    Compose(heap);
    // A button that could not be composed stops here: it gets no state images, and the visible,
    // pushable and enable calls below are not made for it.
    if (!m_bPictured) {
        return;
    }
    const CREGION whole(0, 0, kWidth, kHeight);
    for (int32_t s = 0; s < kStateNum; ++s) {
        // The index serves both as the button state and as the place in m_apcState, so the two
        // orders must stay the same.
        SetImageSurface(static_cast<EButtonState>(s), m_apcState[s], &whole);
    }
    m_nVisible = visible;
    SetVisible(visible);
    SetPushable(1);
    SetEnable(1);
}

// Draws everything once into state 0, copies that to the other five and then finishes each state.
// m_bPictured is set as the last step, so an early return leaves it false and Create hands over no
// images.
void CExpeditionSelectButton::Compose(ovra::IMemoryAllocator* allocator) {
    CQuorSurface* base = m_apcState[0];
    // One missing surface stops the whole composition, since the loops below use all six without
    // testing them again.
    for (const CQuorSurface* state : m_apcState) {
        if (state == nullptr) {
            return;
        }
    }
    const CREGION whole(0, 0, kWidth, kHeight);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kDestFrameFirst), static_cast<ESurfaceParts>(kDestFrameLast), base,
                                   whole, 1, allocator, kDestDrawFrame, 0);
    // Province -1 skips the picture but still gets the frame, lines and caption.
    if (m_eProvince != -1) {
        const auto picture = static_cast<ESurfaceParts>(kDestPictureFirst + m_eProvince);
        // Without the province's picture the button is left without pictures.
        if (pGetPartsMgr() == nullptr || pGetPartsMgr()->pGetParts(picture, nullptr) == nullptr) {
            return;
        }
        LayoutHelper::CreateFromSingleParts(picture, base, kDestPictureArea, kDestDrawOver, static_cast<DRAW_ACCESS_MODE>(0));
    }
    for (const CREGION& line : kDestLineAreas) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kDestLineFirst), static_cast<ESurfaceParts>(kDestLineLast),
                                       base, line, 1, allocator, kDestDrawOver, 0);
    }
    CMsgArgs caption(kDestMsgCaption);
    caption.SetNum(0, m_eProvince);
    // The text is copied into the button, so strGetCaption does not depend on the message's own
    // buffer. It holds at most 127 bytes and the terminator.
    std::snprintf(m_szCaption, sizeof(m_szCaption), "%s", CreateMessage(caption));
    LayoutHelper::DrawTextInRegion(base, kDestCaptionArea, m_szCaption, TEXT_LOCATE_LEFT, kDestCaptionColour, kDestCaptionFont);
    // States 1 to 3 get the plain colour, 4 and 5 the dimmed one. The caption is already in the
    // base picture, so it is dimmed with the rest.
    for (int32_t s = 1; s < kStateNum; ++s) {
        LayoutHelper::DrawSurface(m_apcState[s], base, whole, whole, s < 4 ? kDestPlainColour : kDestDimColour, 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
    }
    // This needs a loop of its own after the copying: done earlier, what is added to state 0 would
    // be copied into the other five as well.
    for (int32_t s = 0; s < kStateNum; ++s) {
        LayoutHelper::AddCursorAndAlphaTest(m_apcState[s], whole, allocator, s, 1);
    }
    m_bPictured = true;
}

// May run twice, once by an explicit call and again from the destructor; the second run finds
// every surface pointer null and has nothing left to clear.
void CExpeditionSelectButton::Destroy() {
    OnKillFocus();
    // A state picture the button has made a state's image is given back by the button's Destroy;
    // only the others are given back here.
    for (CQuorSurface*& state : m_apcState) {
        // Must come before the base Destroy. Afterwards the pointer would name a surface already
        // given back, and the loop below would clear it a second time.
        DropIfStateImage(state);
    }
    CQuorStrNarButton::Destroy();
    for (CQuorSurface*& state : m_apcState) {
        // What is left here was never made a state's image, as when Compose returned early and
        // Create stopped before SetImageSurface.
        if (state != nullptr) {
            state->Clear();
            state = nullptr;
        }
    }
    m_bPictured = false;
}

// ======== the dialog ========

CBattekiExpeditionStartStartCmdDialog::~CBattekiExpeditionStartStartCmdDialog() {
    // Covers a dialog that is destroyed without Close having removed its buttons and sprite.
    DestroyExpeditionSelectButton();
    DestroyPart();
}

// A province outside 0 to 5 gives (0, 0), which is no button's place.
CNPOINT CBattekiExpeditionStartStartCmdDialog::ptButton(int32_t province) {
    return province >= 0 && province < kProvinceNum ? kDestButtonAt[province] : CNPOINT(0, 0);
}

void CBattekiExpeditionStartStartCmdDialog::Setup(ovra::IMemoryAllocator* allocator, const CForce* force) {
    SQuorDialogParam param = batteki::DialogParam(allocator, kDestDialogHeight, static_cast<int32_t>(kCaption));
    Initialize(param);
    // The flag is added to those already set. The decide button therefore belongs to the dialog
    // even though Open hides it and makes it unpushable.
    m_dwButtonFlags |= CQuorDialog::kDecide;
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
    m_pcForce = force;
}

int32_t CBattekiExpeditionStartStartCmdDialog::DoModal(CView* parent) {
    // Without a player (the headless reader answers the waits, no input script plays) or without
    // memory nobody can choose.
    int32_t result = 0;
    if (!mes_win_reader::isPlayerless() && pGetParamAllocator() != nullptr) {
        input_script::ReachPoint(input_script::kPointChoice);
        result = CStrategyBaseCmdDialog2::DoModal(parent);
    }
    // Recorded whether or not the dialog ran. A run that was skipped gives result 0 with the
    // destination as it stood, -1 if no button was ever pushed.
    g_StandInJournal.Record("CBattekiExpeditionStartStartCmdDialog::DoModal",
                            m_pcForce != nullptr ? m_pcForce->eGetNumber() : -1, result, m_eDestination);
    return result;
}

// Does nothing when the sprite already exists, so a repeated call does not lose the first one.
void CBattekiExpeditionStartStartCmdDialog::CreatePart() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr || m_pcSprite != nullptr) {
        return;
    }
    m_pcSprite = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcSprite != nullptr &&
        !m_pcSprite->bInitialize(CNPOINT(0, 0), rGetParam().uiPriority + 1, CNPOINT(kDestGroupArea.width, kDestGroupArea.height),
                                 view, nullptr, nullptr, nullptr, 0, 0, allocator, 0)) {
        // A sprite that fails to initialize is deleted and the pointer cleared. The dialog goes on
        // without it, which is why the later uses test for null.
        DeleteWidgetObject(m_pcSprite, allocator);
        m_pcSprite = nullptr;
    }
}

void CBattekiExpeditionStartStartCmdDialog::DestroyPart() { batteki::DropSprite(m_pcSprite, pGetParamAllocator()); }

// An existing group makes this return at once. A button that cannot be made or added leaves its
// place in m_apcButton null, and the others are still created.
void CBattekiExpeditionStartStartCmdDialog::CreateExpeditionSelectButton() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr || m_pcGroup != nullptr) {
        return;
    }
    m_pcGroup = pNewWidgetObject<CGroupButton>(allocator);
    if (m_pcGroup == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority;
    m_pcGroup->Create(priority + 1, kDestGroupArea, kProvinceNum, GBMODE_RADIO, view, allocator);
    view->AddView(m_pcGroup);
    for (int32_t i = 0; i < kProvinceNum; ++i) {
        auto* button = pNewWidgetObject<CExpeditionSelectButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        button->SetCursorButtonFlag(1, nullptr);
        // The event id is built from the caption and the province number. EventHandle works back
        // from the id of button 0, so the six ids have to be consecutive.
        button->Create(i, cmdctrl_util::GetButtonEventID(kCaption, i), priority + 1, kDestButtonAt[i], 1, m_pcGroup,
                       allocator);
        // A refused button is not held by the group, so it is destroyed and deleted here.
        if (!m_pcGroup->AddButton(button)) {
            button->Destroy();
            DeleteWidgetObject(button, allocator);
            continue;
        }
        button->SetSwitchButton(false);
        m_apcButton[i] = button;
    }
}

void CBattekiExpeditionStartStartCmdDialog::DestroyExpeditionSelectButton() {
    DropGroupButtons(m_apcButton, m_pcGroup, pGetParamAllocator());
}

// Provinces 0..2 stand right to left in the upper row, 3..5 in the lower.
void CBattekiExpeditionStartStartCmdDialog::SetPadInfo() {
    CView* cells[kProvinceNum];
    for (int32_t i = 0; i < kProvinceNum; ++i) {
        // Turns screen order, left to right and top to bottom, into province numbers: cells 0, 1,
        // 2 take provinces 2, 1, 0 and cells 3, 4, 5 take 5, 4, 3.
        cells[i] = m_apcButton[(i / 3) * 3 + 2 - i % 3];
    }
    batteki::LinkGridPads(*this, cells);
}

// The narration is made before anything else, because DrawNarration falls back on m_szNarration
// whenever it is asked for an empty text.
void CBattekiExpeditionStartStartCmdDialog::Open() {
    std::snprintf(m_szNarration, sizeof(m_szNarration), "%s", CreateMessage(CMsgArgs(kDestMsgNarration)));
    CreateBase();
    CreateButton();
    SetVisibleDecideButton(0);
    // Has to precede CreateExpeditionSelectButton, otherwise Compose would not find the province
    // pictures from these groups.
    for (const int32_t group : kDestPartGroups) {
        LoadDialogParts(group, 1);
    }
    m_bPartsLoaded = true;
    CreatePart();
    CreateExpeditionSelectButton();
    CQuorDialog::Open();
    // The links point at the buttons themselves, so they are set once the buttons exist.
    SetPadInfo();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    // Province 2 stands at the upper left, the first cell of the pad grid. Its place is null if
    // the button could not be made.
    if (m_apcButton[2] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[2], 0);
    }
    UpdateFocus(1);
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        decide->SetPushable(0);
    }
    // The empty text selects the stored narration.
    DrawNarration("");
    DrawKeyGuide(CreateMessage(CMsgArgs(kDestKeyGuide)));
}

void CBattekiExpeditionStartStartCmdDialog::Close() {
    DestroyExpeditionSelectButton();
    DestroyPart();
    if (m_bPartsLoaded) {
        // Unloads in the reverse of the loading order, 245 first and 65 last. The flag keeps a
        // second Close from giving the groups back again.
        for (int32_t k = static_cast<int32_t>(std::size(kDestPartGroups)) - 1; k >= 0; --k) {
            LoadDialogParts(kDestPartGroups[k], 0);
        }
        m_bPartsLoaded = false;
    }
    CQuorDialog::DeleteButton();
    AllDeletePadNode();
    CQuorDialog::Close();
    // Leaves no focus on a view of the closed dialog.
    g_WindowSystem.SetFocusView(nullptr, 0);
}

bool CBattekiExpeditionStartStartCmdDialog::bAddToManager() {
    // A sprite that cannot be added stops the dialog from being added too; a missing sprite does
    // not.
    if (m_pcSprite != nullptr && !m_pcSprite->bAddToManager()) {
        return false;
    }
    return CQuorDialog::bAddToManager();
}

bool CBattekiExpeditionStartStartCmdDialog::bRemoveFromManager() {
    // The focus is released first because the buttons deleted next may include the focused one.
    // The sprite is merely taken out of the manager here and stays alive until DestroyPart.
    ReleaseFocus();
    DestroyExpeditionSelectButton();
    if (m_pcSprite != nullptr) {
        m_pcSprite->bRemoveFromManager();
    }
    return CQuorDialog::bRemoveFromManager();
}

void CBattekiExpeditionStartStartCmdDialog::SetVisible(int32_t visible) {
    if (m_pcSprite != nullptr) {
        m_pcSprite->SetVisible(visible);
    }
    for (CExpeditionSelectButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetVisible(visible);
        }
    }
    CQuorDialog::SetVisible(visible);
    // Repeated after the base call, so that showing the dialog does not bring the decide button
    // back with it.
    SetVisibleDecideButton(0);
}

// Null and empty text are treated alike: both ask for the stored narration, and nothing is drawn
// while the dialog is hidden or before Open has filled it.
void CBattekiExpeditionStartStartCmdDialog::DrawNarration(const char* text) {
    if (text != nullptr && text[0] != '\0') {
        CQuorDialog::DrawNarration(text);
        return;
    }
    // Made once at the opening: the focus moves of the questions and speeches ask for it again, and
    // making it anew each time would push their own texts out of the made messages.
    if (isVisible() && m_szNarration[0] != '\0') {
        CQuorDialog::DrawNarration(m_szNarration);
    }
}

int32_t CBattekiExpeditionStartStartCmdDialog::on_rl_up(EVENT_DATA* /*event*/) {
    sndmgrPlaySE(static_cast<eSE_ID>(kDestSeSheetOpen), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    ShowBattekiPersonInfo(batteki::eValid());
    sndmgrPlaySE(static_cast<eSE_ID>(kDestSeSheetClose), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    return 0;
}

int32_t CBattekiExpeditionStartStartCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    batteki::ShowSovereignCityInfo(pGetParamAllocator());
    return 0;
}

int32_t CBattekiExpeditionStartStartCmdDialog::nGetFocusedProvince() const {
    for (int32_t i = 0; i < kProvinceNum; ++i) {
        // The null test matters: with no focused view, a place without a button would otherwise
        // compare equal and be reported as focused.
        if (m_apcButton[i] != nullptr && g_WindowSystem.pGetFocusView() == m_apcButton[i]) {
            return i;
        }
    }
    return -1;
}

void CBattekiExpeditionStartStartCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t first = cmdctrl_util::GetButtonEventID(kCaption, 0);
        const uint32_t i = record.uiId - first;
        // The subtraction is unsigned, so one comparison rejects ids on both sides. With a first
        // id of 100, 103 gives province 3, while 99 wraps to 4294967295 and fails.
        if (i < static_cast<uint32_t>(kProvinceNum)) {
            bPushDestination(static_cast<int32_t>(i));
        }
    }
    // The base sees every record, including a push that was just handled as a destination.
    CQuorDialog::EventHandle(record);
}

bool CBattekiExpeditionStartStartCmdDialog::bPushDestination(int32_t province) {
    // The cast rejects negative numbers along with those of 6 and above.
    if (static_cast<uint32_t>(province) >= static_cast<uint32_t>(kProvinceNum)) {
        return false;
    }
    // Stored before the question because EnterDecideButton reads it. It stays set after a no or
    // when the officer is missing, until the next push replaces it.
    m_eDestination = province;
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (officer == nullptr) {
        return false;
    }
    CMsgArgs args(kDestMsgAsk);
    args.SetBase(0, officer);
    args.SetStr(0, strDestProvince(province));
    if (bYesNoNarration(CreateMessage(args), nullptr)) {
        EnterDecideButton();
        return true;
    }
    return false;
}

// Both speeches are given before the base decide, so they are told while the dialog is still
// undecided. Without an officer the sovereign is null as well.
void CBattekiExpeditionStartStartCmdDialog::EnterDecideButton() {
    CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    CPerson* sovereign = officer != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(officer->eGetSovereign()))
                                            : nullptr;
    sndmgrPlaySenryakuVoice(officer, sovereign, static_cast<E_SENRYAKU_VOICE>(kDestVoiceLeave));
    CMsgArgs leave = batteki::Args(kDestMsgLeave, officer, sovereign);
    leave.SetStr(0, strDestProvince(m_eDestination));
    batteki::Say(officer, leave);
    // The speaker comes first in the arguments of either message, so the two persons change places
    // here.
    CMsgArgs sendOff = batteki::Args(kDestMsgSendOff, sovereign, officer);
    sendOff.SetStr(0, strDestProvince(m_eDestination));
    batteki::Say(sovereign, sendOff);
    CQuorDialog::EnterDecideButton();
}

// Returns true in every case, so it does not show that a decision was made: the province is -1
// before the first push and may be one that was answered with no.
bool CBattekiExpeditionStartStartCmdDialog::bGetParam(SBattekiExpeditionStartStartCmdParam& out) const {
    out.eProvince = m_eDestination;
    return true;
}
