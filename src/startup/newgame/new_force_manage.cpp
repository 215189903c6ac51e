// The new-force registry and its colour dialog: the slot buttons with their states and disabled
// reasons, the pressed index that tells the visit which step to run, the right-stick dissolving, the
// question before a cancel that undoes changes, and the registry visit over a snapshot of the realm.
#include "startup/newgame/new_force_manage.h"

#include "gamedata/game_data.h"
#include "sound/sound_manager.h"
#include "startup/newgame/new_bushou.h"
#include "startup/newgame/new_force.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace new_force_manage_cpp {

constexpr const char* kCityText = "\x93s\x8Es";
constexpr const char* kColorText = "\x90\xA8\x97\xCD\x90\x46";
// The registry's design box and the colour dialog's, and the columns' step.
constexpr CNPOINT kRegistryBox{1024, 400};
constexpr CNPOINT kColorBox{420, 196};
// Four columns fit the 1024 wide box: the last face starts at 11 + 3 * 254 = 773 and ends at 1013.
// A step of 254 leaves 14 between faces that are 240 wide.
constexpr int32_t kColumnStep = 254;
constexpr CREGION kFaceRegion{11, 31, 240, 242};
constexpr CREGION kCityRegion{14, 296, 150, 36};
constexpr CREGION kColorRegion{14, 342, 150, 36};
constexpr int32_t kTextButtonPart = 303;
constexpr uint32_t kTitleCaption = 85;
constexpr uint32_t kKeyGuide = 7173;
constexpr uint32_t kColorKeyGuide = 7116;
constexpr uint32_t kMsgUnchanged = 5009;
constexpr uint32_t kMsgCancelChanges = 5019;
constexpr uint32_t kMsgNoCity = 5233;
constexpr uint32_t kMsgNoSovereign = 5234;
constexpr uint32_t kMsgNotFounded = 5244;
constexpr uint32_t kSeDecide = 1;
constexpr uint32_t kSeCancel = 3;
constexpr uint32_t kSeRefuse = 5;
constexpr int32_t kCityNum = 40;
constexpr int32_t kForceNum = 40;
constexpr int32_t kColorMax = 65;

void PlaySE(uint32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

// The offset that centres a design box on the screen.
CNPOINT ptBoxOffset(const CNPOINT& box)
{
    // On a 1280 by 720 screen the registry box gets the offset (128, 160). A screen smaller than
    // the box gives negative offsets.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    return CNPOINT((screen.x - box.x) / 2, (screen.y - box.y) / 2);
}

CREGION rgAt(const CREGION& region, const CNPOINT& offset, int32_t column)
{
    // Only x depends on the column. With the offset (128, 160), the face of column 2 lies at x =
    // 11 + 128 + 508 = 647 and y = 31 + 160 = 191.
    return CREGION(region.x + offset.x + kColumnStep * column, region.y + offset.y, region.width, region.height);
}

bool isValidForce(const CForce* force)
{
    return force != nullptr && force->pGetRecord() != nullptr && force->IsDataValid();
}

// The valid cities the force owns.
int32_t nCitiesOf(const CForce* force)
{
    // The force must not be null, since its number is read for every valid city. UpdateUI calls
    // this only after isValidForce has passed.
    int32_t count = 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        count += city != nullptr && city->pGetRecord() != nullptr && city->IsDataValid() &&
                         city->eGetForce() == force->eGetNumber()
                     ? 1
                     : 0;
    }
    return count;
}

// Keeps the button and its recorded reason in step. The reason is written even when the button is
// null, and 0 means that nothing stands in the way. A pushable button gets an empty message, so an
// earlier reason does not linger.
template <class TButton>
void SetState(TButton* button, bool pushable, uint32_t message, uint32_t& reason)
{
    reason = pushable ? 0 : message;
    if (button != nullptr) {
        button->SetPushable(pushable ? 1 : 0);
        button->SetDisableMsg(pushable ? "" : CreateMessage(CMsgArgs(message)));
    }
}

}  // namespace new_force_manage_cpp

using namespace new_force_manage_cpp;

// ======== the registry ========

CNewForceManageDlg::CNewForceManageDlg()
{
    m_dwFrameFlags |= kFlagDecide | kFlagCancel;
    m_eDecideKind = static_cast<E_DECIDEBTN>(0);
    m_eCancelKind = static_cast<E_CANCELBTN>(0);
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
}

CNewForceManageDlg::~CNewForceManageDlg()
{
    DeleteFontSprite();
    DeleteCancelButton();
    DeleteButtons();
    DeleteSprite();
    DeleteParam();
}

void CNewForceManageDlg::CreateButtons()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    const CNPOINT offset = ptBoxOffset(kRegistryBox);
    // The text buttons belong to the base view when there is one and to the dialog otherwise,
    // while the face buttons further down always belong to the dialog.
    CView* base = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    LayoutHelper::LoadHanyouBtnParts(1);
    // One array holds both kinds: the first kSlotNum entries are the city buttons, the rest the
    // colour buttons. With four slots, k = 6 is the colour button of column 2.
    for (int32_t k = 0; k < kSlotNum * 2; ++k) {
        auto* button = pNewWidgetObject<CQuorStrNarButton>(allocator);
        // A button that cannot be allocated is skipped and the others are still made. That is why
        // UpdateUI, SetVisible and EventHandle test each pointer before using it.
        if (button == nullptr) {
            continue;
        }
        const int32_t column = k % kSlotNum;
        button->Create(uiGetChildIdBase() + kTextButtonIdOffset + static_cast<uint32_t>(k), uiGetPriority() + 2,
                       rgAt(k < kSlotNum ? kCityRegion : kColorRegion, offset, column), base, allocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kTextButtonPart));
        button->SetString(k < kSlotNum ? kCityText : kColorText, nullptr, TEXT_LOCATE_CENTER);
        base->AddView(button);
        m_apcText[k] = button;
    }
    for (int32_t k = 0; k < kSlotNum; ++k) {
        auto* button = pNewWidgetObject<CQuorNarButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        button->SetCursorButtonFlag(1, nullptr);
        button->Create(uiGetId() + kFaceButtonIdOffset + static_cast<uint32_t>(k), uiGetPriority() + 2,
                       rgAt(kFaceRegion, offset, k), this, allocator);
        AddView(button);
        m_apcFace[k] = button;
    }
    // Within a column: face, city, colour and round again; across: the same kind in the next column.
    for (int32_t k = 0; k < kSlotNum; ++k) {
        CView* column[3] = {m_apcFace[k], m_apcText[k], m_apcText[kSlotNum + k]};
        // Adding kSlotNum before the remainder keeps the index from going negative: with four
        // slots, column 0 gives (0 + 4 - 1) % 4 = 3, the last column.
        const int32_t left = (k + kSlotNum - 1) % kSlotNum;
        const int32_t right = (k + 1) % kSlotNum;
        CView* lefts[3] = {m_apcFace[left], m_apcText[left], m_apcText[kSlotNum + left]};
        CView* rights[3] = {m_apcFace[right], m_apcText[right], m_apcText[kSlotNum + right]};
        for (int32_t row = 0; row < 3; ++row) {
            // The neighbours are passed as up, down, left, right. For the face, row 0, up is row
            // 2, the colour button, and down is row 1, the city button.
            AddPadInfo(column[row], column[(row + 2) % 3], column[(row + 1) % 3], lefts[row], rights[row], 1, 1, 1, 1,
                       0);
        }
    }
}

void CNewForceManageDlg::DeleteButtons()
{
    bool any = false;
    for (CQuorStrNarButton*& button : m_apcText) {
        // Noted before the drop, which takes the pointer by reference. The parts are switched back
        // to 0 only if a text button existed, as the counterpart of the 1 loaded in CreateButtons.
        any = any || button != nullptr;
        newgame_parts::DropView(button, pGetAllocator());
    }
    for (int32_t k = 0; k < kSlotNum; ++k) {
        newgame_parts::DropView(m_apcFace[k], pGetAllocator());
        newgame_parts::DropStateSurfaces(m_apcFaceSurface[k]);
    }
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

void CNewForceManageDlg::Open()
{
    CreateBase();
    CreateButton();
    CreateParam();
    CreateSprite();
    CreateButtons();
    CreateCancelButton();
    CreateFontSprite();
    SetTitle(static_cast<E_DLGCAPTION>(kTitleCaption), 16);
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
    CStartupBaseDialog::Open();
    // Cleared at each opening. If the dialog is decided without a slot button, -1 remains, and
    // ManageNewForce takes that as the end of the visit.
    m_nPressed = -1;
    UpdateUI();
    CreateFocus();
    // The first face takes the focus, so DeleteFocusForce has a slot to work on from the start.
    if (m_apcFace[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcFace[0], 0);
        UpdateFocus(m_apcFace[0], 1);
    }
    DrawKeyGuide(newgame_parts::pszMessage(static_cast<int32_t>(kKeyGuide)));
}

void CNewForceManageDlg::Close()
{
    CStartupBaseDialog::Close();
    ReleaseFocus();
    // The pad links are dropped here; CreateButtons adds them again at the next Open.
    AllDeletePadNode();
    AllDeleteFocusList();
}

void CNewForceManageDlg::UpdateUI()
{
    // A hidden dialog keeps what it shows until it is shown again (SetVisible refreshes it then).
    if (!isVisible()) {
        return;
    }
    // Only valid cities whose owner is exactly -1 count as free. The total is the same for all
    // slots, so it is taken once before the loop.
    int32_t freeCities = 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        freeCities += city != nullptr && city->pGetRecord() != nullptr && city->IsDataValid() && city->eGetForce() == -1
                          ? 1
                          : 0;
    }
    const uint32_t candidates = STARTUP_UTIL::unGetSovereignCandidate();
    for (int32_t k = 0; k < kSlotNum; ++k) {
        const CForce* force = STARTUP_UTIL::pcGetNewForce(static_cast<uint32_t>(k));
        const bool valid = isValidForce(force);
        m_anCities[k] = valid ? nCitiesOf(force) : 0;
        // The reasons share the numbering of m_nPressed: the slot itself for a face, then
        // kPressedCity + k and kPressedColor + k.
        uint32_t* reason = m_auiReason;
        if (!valid) {
            SetState(m_apcText[k], false, kMsgNotFounded, reason[kPressedCity + k]);
        } else {
            // The home city is not offered in SelectNewForceCity. With no free city, a force with
            // one city would face an empty list, while one with two cities still has a city it can
            // give up.
            SetState(m_apcText[k], freeCities > 0 || m_anCities[k] >= 2, kMsgNoCity, reason[kPressedCity + k]);
        }
        SetState(m_apcText[kSlotNum + k], valid, kMsgNotFounded, reason[kPressedColor + k]);
        const CPerson* sovereign =
            force != nullptr ? g_GameData.cGetPersonElement()->pcGetPerson(force->eGetSovereign()) : nullptr;
        // A slot without a sovereign record gets -1 in place of a face number.
        m_anFace[k] = sovereign != nullptr && sovereign->pGetRecord() != nullptr ? sovereign->nGetFace() : -1;
        // A founded force can always be opened, because MakeNewForce also offers the cities it
        // already owns. An unfounded slot needs both a free city and a candidate; when both are
        // lacking, the city message is the one given.
        if (valid) {
            SetState(m_apcFace[k], true, 0, reason[k]);
        } else if (freeCities == 0) {
            SetState(m_apcFace[k], false, kMsgNoCity, reason[k]);
        } else {
            SetState(m_apcFace[k], candidates > 0, kMsgNoSovereign, reason[k]);
        }
        m_auiSwatch[k] = force != nullptr ? dwPaneForceColour(force->nGetColor()) : 0;
        DrawSlot(k, force);
    }
    // Deciding becomes possible once something has changed. Until then the button carries the
    // message for an unchanged registry.
    SetState(pcGetDecide(), !m_bUnchanged, kMsgUnchanged, m_auiReason[kDecideReason]);
}

void CNewForceManageDlg::SetVisible(int32_t visible)
{
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetEnable(visible);
        }
    }
    for (CImageSprite* sprite : m_apcSprite) {
        newgame_parts::Show(sprite, visible);
    }
    for (CFontSprite* text : m_apcLabel) {
        newgame_parts::Show(text, visible);
    }
    for (CQuorStrNarButton* button : m_apcText) {
        if (button != nullptr) {
            button->SetEnable(visible);
        }
    }
    for (CQuorNarButton* button : m_apcFace) {
        if (button != nullptr) {
            button->SetEnable(visible);
        }
    }
    // The base class is told first because UpdateUI asks isVisible; called earlier, it would still
    // see the old state and skip the refresh on showing.
    CStartupBaseDialog::SetVisible(visible);
    UpdateUI();
}

void CNewForceManageDlg::EventHandle(SEventRecord& record)
{
    // Events of type 9 stop here and are not passed on to the base class.
    if (record.nType == 9) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t k = 0; k < kSlotNum * 2; ++k) {
            CQuorStrNarButton* button = m_apcText[k];
            // A button that is not pushable does not match, so its push goes on to the base class
            // instead of starting a step.
            if (button != nullptr && button->isPushable() && button->uiGetId() == record.uiId) {
                // City and colour buttons share this one formula, which holds only while
                // kPressedColor equals kPressedCity + kSlotNum. The index is stored before the
                // dialog is decided, because ManageNewForce reads it once DoModal has returned.
                m_nPressed = kPressedCity + k;
                EnterDecideButton();
                return;
            }
        }
        for (int32_t k = 0; k < kSlotNum; ++k) {
            CQuorNarButton* button = m_apcFace[k];
            if (button != nullptr && button->isPushable() && button->uiGetId() == record.uiId) {
                m_nPressed = k;
                EnterDecideButton();
                return;
            }
        }
    }
    if (record.nType == 3) {
        PlaySE(kSeCancel);
    }
    CStartupBaseDialog::EventHandle(record);
}

void CNewForceManageDlg::EnterCancelButton()
{
    PlaySE(kSeCancel);
    // The question appears only after a change. Answering no returns without cancelling and the
    // dialog stays open; answering yes lets ManageNewForce restore its snapshot.
    if (!m_bUnchanged && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgCancelChanges)), nullptr)) {
        return;
    }
    CStartupBaseDialog::EnterCancelButton();
}

int32_t CNewForceManageDlg::on_ru_up(EVENT_DATA* /*event*/)
{
    PlaySE(kSeDecide);
    // m_nPressed is not touched, so it still holds the -1 from Open and the visit ends with the
    // changes kept.
    EnterDecideButton();
    return 1;
}

int32_t CNewForceManageDlg::on_r3_up(EVENT_DATA* /*event*/)
{
    DeleteFocusForce();
    return 1;
}

void CNewForceManageDlg::DeleteFocusForce()
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    int32_t slot = -1;
    // Any of a column's three buttons selects its slot, and the search stops at the first match.
    // Testing the focus for null keeps a missing focus from matching a button that was never
    // allocated.
    for (int32_t k = 0; k < kSlotNum && slot < 0 && focus != nullptr; ++k) {
        if (focus == m_apcFace[k] || focus == m_apcText[k] || focus == m_apcText[kSlotNum + k]) {
            slot = k;
        }
    }
    CForce* force = slot >= 0 ? STARTUP_UTIL::pcGetNewForce(static_cast<uint32_t>(slot)) : nullptr;
    // A slot without a sovereign has nothing to dissolve and is refused with a sound.
    if (force == nullptr || force->eGetSovereign() == -1) {
        PlaySE(kSeRefuse);
        return;
    }
    PlaySE(kSeDecide);
    // Dissolving happens inside the open dialog, without a round through ManageNewForce, so the
    // lists, the changed flag and the display are all brought up to date here. The snapshot taken
    // before the dialog opened still covers it.
    STARTUP_UTIL::DeleteNewForce(force);
    STARTUP_UTIL::ResetLists();
    m_bUnchanged = false;
    UpdateUI();
}

bool CNewForceManageDlg::bRemoveFromManager()
{
    // The parts are released in the reverse of the order in which Open creates them, and before
    // the base class takes the dialog out of the manager.
    ReleaseFocus();
    DeleteFontSprite();
    DeleteCancelButton();
    DeleteButtons();
    DeleteSprite();
    DeleteParam();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

// ======== the colour dialog ========

CNewForceColorDlg::CNewForceColorDlg() { m_eHelpId = static_cast<EHelpId>(CNewForceManageDlg::kHelpTopic); }

CNewForceColorDlg::~CNewForceColorDlg() { DeleteColorButton(); }

// A colour is taken if any valid force has it, the force being edited included. Slots that are not
// valid do not block the colour stored in their record.
bool CNewForceColorDlg::bIsReservedOrInvalid(int32_t c)
{
    if (c == -1) {
        return true;
    }
    for (int32_t f = 0; f < kForceNum; ++f) {
        const CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        if (isValidForce(force) && force->nGetColor() == c) {
            return true;
        }
    }
    return false;
}

void CNewForceColorDlg::Open()
{
    CreateBase();
    CreateButton();
    CreateParam();
    CreateSprite();
    CreateColorButton();
    // Two rows of five: left and right wrap within a row, up and down go to the other row.
    for (int32_t k = 0; k < kColorNum; ++k) {
        const int32_t row = k / 5;
        const int32_t col = k % 5;
        // 1 - row switches between the two rows. Button 7 is row 1, column 2: up and down both
        // lead to button 2, left to 6 and right to 8. Button 5 wraps left to 9 through (0 + 4) %
        // 5.
        CView* other = m_apcButton[(1 - row) * 5 + col];
        AddPadInfo(m_apcButton[k], other, other, m_apcButton[row * 5 + (col + 4) % 5], m_apcButton[row * 5 + (col + 1) % 5],
                   0, 0, 1, 1, 0);
    }
    SetTitle(static_cast<E_DLGCAPTION>(kTitleCaption), 16);
    CStartupBaseDialog::Open();
    // The focus starts on the force's present colour. If that colour is not among those offered,
    // it stays on the first button.
    int32_t focus = 0;
    for (int32_t k = 0; k < kColorNum; ++k) {
        if (m_anColor[k] == m_nCurrentColor) {
            focus = k;
            break;
        }
    }
    if (m_apcButton[focus] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[focus], 0);
    }
    DrawKeyGuide(newgame_parts::pszMessage(static_cast<int32_t>(kColorKeyGuide)));
}

void CNewForceColorDlg::SetVisible(int32_t visible)
{
    if (m_pcCaption != nullptr) {
        m_pcCaption->SetEnable(visible);
    }
    newgame_parts::Show(m_pcBackdrop, visible);
    for (CQuorButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetEnable(visible);
        }
    }
    CStartupBaseDialog::SetVisible(visible);
}

void CNewForceColorDlg::EventHandle(SEventRecord& record)
{
    if (record.nType == 9) {
        return;
    }
    if (record.nType == 3) {
        PlaySE(kSeCancel);
        CStartupBaseDialog::EnterCancelButton();
    } else if (record.nType == SEventRecord::kTypePush) {
        for (int32_t k = 0; k < kColorNum; ++k) {
            CQuorButton* button = m_apcButton[k];
            if (button != nullptr && button->isPushable() && button->uiGetId() == record.uiId) {
                // Stored before the dialog is decided, since SelectNewForceColor fetches it after
                // DoModal has returned.
                m_nChosenColor = m_anColor[k];
                EnterDecideButton();
                return;
            }
        }
    }
    CStartupBaseDialog::EventHandle(record);
}

bool CNewForceColorDlg::bRemoveFromManager()
{
    DeleteColorButton();
    newgame_parts::Drop(m_pcBackdrop, pGetAllocator());
    newgame_parts::DropRow(m_pcCaption, pGetAllocator());
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

// ======== the visit ========

namespace STARTUP_UTIL {

SQuorDialogParam RegistryDialogParam(ovra::IMemoryAllocator* heap)
{
    // Both dialogs start from these settings. The requested region follows the screen size, while
    // the base region stays at 1024 by 576.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param;
    param.pAllocator = heap;
    param.uiPriority = 0x50000;
    param.rgRequest = CREGION(0, 0, screen.x, screen.y);
    param.uiDialogId = 0x1000;
    param.eCaption = static_cast<E_DLGCAPTION>(-1);
    param.rgBase = CREGION(0, 0, 1024, 576);
    return param;
}

void SelectNewForceColor(CForce* force, ovra::IMemoryAllocator* allocator, CWindow* parent)
{
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    SQuorDialogParam param = RegistryDialogParam(heap);
    CNewForceColorDlg dialog;
    dialog.Initialize(param);
    // Has to be set before DoModal, because Open compares the offered colours with it to place the
    // focus.
    dialog.m_nCurrentColor = force->nGetColor();
    // Any result other than 1 leaves the record's colour as it was.
    if (dialog.DoModal(parent) == 1) {
        force->pGetRecord()->SetMinMax<SForceSaveData::kColor, 0, kColorMax>(dialog.nGetChosenColor());
    }
}

void ManageNewForce(ovra::IMemoryAllocator* allocator, CWindow* parent)
{
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    CNBManageBackup backup;
    backup.CreateData(heap);
    // Taken once before the first dialog, so a cancel undoes every step of the visit and not just
    // the last one.
    backup.Backup();
    SQuorDialogParam param = RegistryDialogParam(heap);
    CNewForceManageDlg dialog;
    dialog.Initialize(param);
    // Each pass shows the dialog, lets it close with a pressed index, runs that step while it is
    // closed and shows it again. The same dialog object serves all passes, so its changed flag
    // carries over from one to the next.
    for (;;) {
        if (dialog.DoModal(parent) != 1) {
            // The records come back first and the lists are rebuilt from them afterwards; the
            // other way round, the lists would still describe the cancelled state.
            backup.Restore();
            ResetLists();
            dialog.SetUnchanged(false);
            break;
        }
        const int32_t pressed = dialog.nGetPressed();
        if (pressed >= 0 && pressed < CNewForceManageDlg::kPressedCity) {
            MakeNewForce(pcGetNewForce(static_cast<uint32_t>(pressed)), heap, parent);
            // Founding and city changes alter who owns a city, so the soldiers are set again. A
            // colour change does not affect them.
            InitNewForceCitySoldier();
        } else if (pressed >= CNewForceManageDlg::kPressedCity && pressed < CNewForceManageDlg::kPressedColor) {
            // Subtracting the group's base turns the index back into a slot: kPressedCity + 2
            // opens the cities of new force 2.
            SelectNewForceCity(pcGetNewForce(static_cast<uint32_t>(pressed - CNewForceManageDlg::kPressedCity)), heap,
                               parent);
            InitNewForceCitySoldier();
        } else if (pressed >= CNewForceManageDlg::kPressedColor && pressed < CNewForceManageDlg::kPressedColor + 4) {
            SelectNewForceColor(pcGetNewForce(static_cast<uint32_t>(pressed - CNewForceManageDlg::kPressedColor)), heap,
                                parent);
        } else {
            // Reached with -1, when the dialog was decided without a slot button. The snapshot is
            // not restored, so the changes stay.
            ResetLists();
            dialog.SetUnchanged(false);
            break;
        }
        ResetLists();
        dialog.SetUnchanged(false);
    }
    backup.DeleteData(heap);
    // Gold and food depend on the number of cities, so they are set once after the loop, when
    // ownership is final. This also runs after a cancel, then for the restored forces.
    InitNewForceMoneyFood();
}

}  // namespace STARTUP_UTIL
