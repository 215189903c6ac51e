// The start-up dialog frame: its window band, base view, buttons by flags and kinds, decorations with
// the caption, help plate, visibility, narration, input handlers and the modal run.
#include "startup/startup_base_dialog.h"

#include "sound/sound_manager.h"
#include "text/help_ctrl.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/modal_state.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_base_dialog {

// The decorations' parts (title, bottom), the help plate's and the help button's.
constexpr int32_t kTitleDecoPart = 995;
constexpr int32_t kBottomDecoPart = 994;
constexpr int32_t kHelpPlatePart = 857;
constexpr int32_t kHelpButtonPart = 826;
// The help plate: its size (opening item 24), its place from the screen's right edge and top, and the
// help button's offset on it.
constexpr CNPOINT kHelpPlateSize{80, 60};
// With the plate 80 wide, a 1280-wide screen puts it at (1200, 15) and the help button at (1212,
// 19).
constexpr int32_t kHelpPlateTop = 15;
constexpr CNPOINT kHelpButtonOffset{12, 4};
// The base view's flag (events passed on to the dialog) and the dialog's (the pointer kept).
constexpr uint32_t kBaseViewFlag = 0x10;
constexpr uint32_t kDialogFlag = 0x20000;
constexpr DRAW_TYPE kCaptionDraw = static_cast<DRAW_TYPE>(3);
constexpr DRAW_TYPE kDecoDraw = static_cast<DRAW_TYPE>(2);
// The sounds of the help key and of a cancel.
constexpr int32_t kHelpSound = 1;
constexpr int32_t kCancelSound = 3;

// The button slots, by base item: decide, third, cancel.
struct SSlots {
    // Each slot is an index for GetStartupMainButtonBaseParamRegion, whose regions count from the
    // bottom decoration's corner.
    int32_t nDecide;
    int32_t nThird;
    int32_t nCancel;
};

// Where the buttons stand by the frame flags: with the third all three; decide and cancel side by side;
// cancel alone; else decide alone.
SSlots SlotsOf(uint32_t flags)
{
    // Each case below overwrites only the slots of the buttons in use. The others keep their
    // three-button slot, which does not matter because CreateButtonYesNoThird then moves them off
    // the screen. Flags 0x3, for example, give 7, 10 and 8.
    SSlots slots{9, 10, 11};
    const bool decide = (flags & CStartupBaseDialog::kFlagDecide) != 0;
    const bool cancel = (flags & CStartupBaseDialog::kFlagCancel) != 0;
    // The third flag settles the layout alone: decide and cancel take 9 and 11 even when their own
    // flags are clear.
    if ((flags & CStartupBaseDialog::kFlagThird) != 0) {
        return slots;
    }
    if (decide && cancel) {
        slots.nDecide = 7;
        slots.nCancel = 8;
    } else if (cancel) {
        slots.nCancel = 6;
    } else {
        // No flags at all also ends here: decide gets slot 6 and is put away afterwards.
        slots.nDecide = 6;
    }
    return slots;
}

// A part's area in its loaded group; empty when it is not loaded.
CREGION rcPartArea(int32_t part)
{
    CREGION region;
    CPartsMgr* parts = pGetPartsMgr();
    // The failure path returns a fresh region, so nothing the lookup may have written to region
    // reaches the caller.
    if (parts == nullptr || parts->pGetParts(DialogPart(part), &region) == nullptr) {
        return CREGION();
    }
    return region;
}

// A sprite with its own surface of size at pos under parent, with the part drawn over all of it.
CImageSprite* pMakePartSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CNPOINT& pos,
                              const CNPOINT& size, uint32_t priority, int32_t part)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    // A sprite that cannot be initialized goes back to the allocator it came from, so a null
    // answer means that nothing is held.
    if (!sprite->bInitialize(pos, priority, size, parent, nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    // A part of -1 leaves the new surface undrawn; CreateSprite asks for this because the rooms
    // and the gate are painted in later.
    if (part >= 0) {
        LayoutHelper::CreateFromSingleParts(DialogPart(part), sprite->pGetOwnSurface(),
                                            CREGION(0, 0, size.x, size.y), kDecoDraw,
                                            static_cast<DRAW_ACCESS_MODE>(0));
    }
    return sprite;
}

// Terminate has to run while the object still exists. The pointer comes in by reference because
// the Create methods test these members for null to decide whether to make a sprite again.
void DropSprite(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
    }
    DeleteWidgetObject(sprite, allocator);
}

// A template because it serves buttons as well as sprites. Null is ignored, so callers can pass
// members that were not created.
template <class TSprite>
void SetSpriteVisible(TSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

// A button taken out of use: disabled, hidden and moved off the screen (right of it, above it).
void PutAway(CQuorNarButton* button)
{
    if (button == nullptr) {
        return;
    }
    // Hiding alone would leave the button pushable, so it is disabled too. The object is kept: a
    // later ChangeButton gives it its place back and enables it. On a 1280 x 720 screen it waits
    // at (1280, -720).
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    button->SetEnable(0);
    button->SetVisible(0);
    button->SetAreaPos(CNPOINT(screen.x, -screen.y));
}

}  // namespace startup_base_dialog

// ======== tables ========

int32_t CStartupBaseDialog::nDecidePart(int32_t kind)
{
    // Kinds 0 to 3 index the table directly; anything else, -1 included, takes the last entry,
    // 905.
    static constexpr int32_t kParts[] = {829, 909, 929, 905};
    return kind >= 0 && kind < 4 ? kParts[kind] : kParts[3];
}

int32_t CStartupBaseDialog::nCancelPart(int32_t kind)
{
    static constexpr int32_t kParts[] = {844, 949, 917, 902};
    return kind >= 0 && kind < 4 ? kParts[kind] : kParts[3];
}

// Kind 1 borrows the decide button's look of kind 0; every other value gives 921.
int32_t CStartupBaseDialog::nThirdPart(int32_t kind) { return kind == 1 ? 829 : 921; }

CStartupBaseDialog::SCaptionPart CStartupBaseDialog::GetCaptionPart(E_DLGCAPTION caption)
{
    // As an unsigned number a caption of -1 becomes the largest value, so it misses every range
    // below and ends at the empty answer.
    const uint32_t c = static_cast<uint32_t>(caption);
    // Captions 0 to 78 are parts 1012 to 1090 in one group; the -1 marks the unused second group.
    if (c <= 78) {
        return SCaptionPart{static_cast<int32_t>(c) + 1012, {83, -1}};
    }
    // Captions 79 to 121 are parts 1335 to 1377.
    if (c >= 79 && c <= 121) {
        return SCaptionPart{static_cast<int32_t>(c) + 1256, {88, -1}};
    }
    // Captions 140 to 166 are parts 5109 to 5135 and need two groups loaded. Captions 122 to 139
    // fall through to the empty answer.
    if (c >= 140 && c <= 166) {
        return SCaptionPart{static_cast<int32_t>(c) + 4969, {288, 287}};
    }
    // Captions 167 to 171 are parts 5181 to 5185.
    if (c >= 167 && c <= 171) {
        return SCaptionPart{static_cast<int32_t>(c) + 5014, {341, -1}};
    }
    return SCaptionPart{-1, {-1, -1}};
}

// ======== the run ========

CStartupBaseDialog::~CStartupBaseDialog()
{
    // A dialog destroyed without its run's close still gives back what it made.
    DeleteButton();
    // Virtual calls made from a destructor reach this class's own versions, so DeleteButton above
    // and DestroyBackGround below run the frame's code even if a derived dialog overrides them.
    // What such an override holds must be released by the derived destructor.
    DeleteStripSprite();
    DeleteSprite();
    DeleteDecoSprite();
    if (m_pcBaseView != nullptr) {
        // Usually bRemoveFromManager has already taken the base view away and this block is
        // skipped. The child test keeps DelView from being called for a view that is not attached.
        if (isChildView(*this, m_pcBaseView)) {
            DelView(m_pcBaseView);
        }
        m_pcBaseView->Destroy();
        DeleteWidgetObject(m_pcBaseView, m_Param.pAllocator);
    }
    DestroyBackGround();
}

void CStartupBaseDialog::Initialize(SQuorDialogParam& param)
{
    // This copy comes first because the regions below read it, and later every Create and Delete
    // method takes its allocator, ids and priorities from it.
    m_Param = param;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    if (screen.y >= kBandHeight) {
        // A 1000-high screen gives top 140 and bottom 860. The halving rounds down, so at 1001 the
        // spare row falls below the band.
        const int32_t top = (screen.y - kBandHeight) / 2;
        const int32_t bottom = screen.y < top + kBandHeight ? screen.y : top + kBandHeight;
        m_rgWindowBand = CREGION(0, top, screen.x, bottom - top);
    } else {
        m_rgWindowBand = CREGION(0, 0, screen.x, screen.y);
    }
    // Only the requested size counts, not its corner. The result is relative to the window band,
    // not to the screen: a 1024 x 600 request in a 1280 x 720 band stands at (128, 60), and a
    // request larger than the band gets a negative corner.
    const CREGION& region = m_Param.rgRequest;
    m_rgViewRegion = CREGION((m_rgWindowBand.width - region.width) / 2, (m_rgWindowBand.height - region.height) / 2,
                             region.width, region.height);
}

void CStartupBaseDialog::CreateBase()
{
    using namespace startup_base_dialog;
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    // Without an allocator, or when the image cannot be made, m_pcBaseSurface stays null. The
    // window is still created then, only without a base sprite.
    if (m_pcBaseSurface == nullptr && allocator != nullptr) {
        m_pcBaseSurface = CQuorSurface::pNewFromAllocator(allocator);
        if (m_pcBaseSurface != nullptr &&
            !m_pcBaseSurface->bCreateEmptyImage(m_rgWindowBand.width, m_rgWindowBand.height, allocator,
                                                ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            m_pcBaseSurface->Clear();
            m_pcBaseSurface = nullptr;
        }
    }
    CWindow::Create(m_Param.uiWindowId, m_Param.uiPriority, m_rgWindowBand, nullptr, allocator);
    if (m_pcBaseSurface != nullptr) {
        // These are surface coordinates starting at (0, 0), not the band's place on the screen.
        const CREGION whole(0, 0, m_pcBaseSurface->nGetWidth(), m_pcBaseSurface->nGetHeight());
        CreateBaseSprite(whole);
        SetBaseSpriteSurface(m_pcBaseSurface);
        SetBaseSpriteSurfaceRegion(whole);
    }
    if (m_pcBaseView == nullptr) {
        m_pcBaseView = pNewWidgetObject<CStartupBaseView>(allocator);
        if (m_pcBaseView != nullptr) {
            m_pcBaseView->Create(m_Param.uiDialogId, m_Param.uiPriority, m_rgViewRegion, this, allocator);
            m_pcBaseView->SetVisible(1);
            m_pcBaseView->SetViewFlag(kBaseViewFlag, true);
        }
    }
    // The background is drawn once the base surface and its sprite exist and before the dialog is
    // shown, so the dialog does not come up with an unfilled surface.
    InitBackGround();
    SetVisible(1);
    // The view that was modal before is remembered here and put back by Close, so nested dialogs
    // unwind in order.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(kDialogFlag, true);
}

int32_t CStartupBaseDialog::DoModal(CWindow* parent)
{
    // The state is saved before anything changes, and the end of the method undoes the steps in
    // reverse: the dialog closed, the parent shown, the run's group released, the state restored.
    // Keep the two halves paired when adding a step.
    CModalState state;
    state.Save();
    LoadDialogParts(kRunGroup, 1);
    if (parent != nullptr) {
        parent->SetVisible(0);
    }
    Open();
    // Ends at once when the program is asked to end; the dialog is still closed and all given back.
    g_InpEvent.dwInpEvent(1);
    // The button handlers do not close the dialog themselves; they set m_nResult and signal the
    // wait above, and the closing happens here.
    Close();
    if (parent != nullptr) {
        parent->SetVisible(1);
    }
    LoadDialogParts(kRunGroup, 0);
    state.Restore();
    // The value is 1 after decide and 0 after cancel. A run that ends without either returns what
    // the field already held, which is 0 in a new dialog.
    return m_nResult;
}

void CStartupBaseDialog::Open()
{
    // The group is loaded before the window opens and released as the last step of Close, so it is
    // held for as long as the dialog is open.
    LoadDialogParts(kOpenGroup, 1);
    CListManager::AddCaption(m_Param.eCaption);
    CWindow::Open();
}

void CStartupBaseDialog::Close()
{
    // This guard makes a second Close harmless: the caption, the modal view and the parts group
    // are each given up once for each Open.
    if (!isOpen()) {
        return;
    }
    CListManager::RemoveCaption(m_Param.eCaption);
    g_WindowSystem.SetModalView(m_pcPrevModal);
    m_pcPrevModal = nullptr;
    // The optional sprites were filled in by a derived dialog but are deleted here, so that dialog
    // must not delete them again. They come from the dialog's allocator.
    if (m_pcExtraSprite != nullptr) {
        m_pcExtraSprite->bRemoveFromManager();
        m_pcExtraSprite->Destroy();
        DeleteWidgetObject(m_pcExtraSprite, m_Param.pAllocator);
    }
    if (m_pcFontSprite != nullptr) {
        m_pcFontSprite->Terminate();
        DeleteWidgetObject(m_pcFontSprite, m_Param.pAllocator);
    }
    CWindow::Close();
    // The base sprite shows m_pcBaseSurface, so it goes before the background is taken down.
    DestroyBaseSprite();
    DestroyBackGround();
    LoadDialogParts(kOpenGroup, 0);
}

// ======== buttons ========

void CStartupBaseDialog::CreateButton()
{
    using namespace startup_base_dialog;
    CreateSprite();
    // This must run before ChangeButton: it fills m_rgDeco, and the button slots are placed from
    // the bottom decoration's corner.
    CreateDecoSprite();
    // Turns a flag and a kind into ChangeButton's form: the kind when the flag is set, -1 when it
    // is not.
    const auto kindIf = [this](uint32_t flag, int32_t kind) { return (m_dwFrameFlags & flag) != 0 ? kind : -1; };
    ChangeButton(static_cast<E_DECIDEBTN>(kindIf(kFlagDecide, m_eDecideKind)),
                 static_cast<E_CANCELBTN>(kindIf(kFlagCancel, m_eCancelKind)),
                 static_cast<E_THIRDBTN>(kindIf(kFlagThird, m_eThirdKind)));
    // An existing help button ends the method here, so calling CreateButton again neither makes a
    // second one nor changes its state.
    if ((m_dwFrameFlags & kFlagHelp) == 0 || m_pcHelp != nullptr || m_Param.pAllocator == nullptr) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CREGION part = rcPartArea(kHelpButtonPart);
    const CREGION at(screen.x - kHelpPlateSize.x + kHelpButtonOffset.x, kHelpPlateTop + kHelpButtonOffset.y,
                     part.width, part.height);
    m_pcHelp = pMakeChildButton<CQuorButton>(*this, m_Param.pAllocator, m_Param.uiDialogId + kHelpIdOffset,
                                             m_Param.uiPriority + kButtonPriority, at);
    if (m_pcHelp != nullptr) {
        LayoutHelper::SetButtonSingleParts(m_pcHelp, DialogPart(kHelpButtonPart));
    }
    // The button's picture is also drawn onto the plate, in plate coordinates, at the spot the
    // button itself covers. The plate therefore shows it even while the button is hidden.
    if (m_pcHelpPlate != nullptr) {
        LayoutHelper::CreateFromSingleParts(DialogPart(kHelpButtonPart), m_pcHelpPlate->pGetOwnSurface(),
                                            CREGION(kHelpButtonOffset.x, kHelpButtonOffset.y, part.width, part.height),
                                            kDecoDraw, static_cast<DRAW_ACCESS_MODE>(0));
    }
    SetVisibleBaseHelp(0);
}

void CStartupBaseDialog::ChangeButton(E_DECIDEBTN decide, E_CANCELBTN cancel, E_THIRDBTN third)
{
    // Only the three button flags are replaced; help and the background choices survive. The
    // arguments decide just which buttons are in use, while the looks are read from the kind
    // members when the parts are set.
    m_dwFrameFlags &= ~(kFlagDecide | kFlagCancel | kFlagThird);
    m_dwFrameFlags |= (decide != -1 ? kFlagDecide : 0u) | (cancel != -1 ? kFlagCancel : 0u) |
                      (third != -1 ? kFlagThird : 0u);
    CreateButtonYesNoThird();
}

void CStartupBaseDialog::CreateButtonYesNoThird()
{
    using namespace startup_base_dialog;
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    const SSlots slots = SlotsOf(m_dwFrameFlags);
    const CREGION& deco = m_rgDeco[STARTUP_BASE_DECO_BOTTOM];
    // Slot regions are relative to the bottom decoration, so its corner is added to get the
    // button's place in the dialog.
    const auto at = [&deco](int32_t slot) {
        const CREGION s = GetStartupMainButtonBaseParamRegion(slot);
        return CREGION(deco.x + s.x, deco.y + s.y, s.width, s.height);
    };
    struct SButton {
        // A reference to the member itself, so that a button made in the loop lands in m_pcDecide,
        // m_pcCancel or m_pcThird.
        CQuorNarButton*& rButton;
        int32_t nSlot;
        uint32_t uiIdOffset;
        int32_t nPart;
        bool bSilent;
    };
    SButton buttons[] = {
        {m_pcDecide, slots.nDecide, kDecideIdOffset, nDecidePart(m_eDecideKind), false},
        {m_pcCancel, slots.nCancel, kCancelIdOffset, nCancelPart(m_eCancelKind), true},
        {m_pcThird, slots.nThird, kThirdIdOffset, nThirdPart(m_eThirdKind), false},
    };
    // All three buttons are made whatever the flags say, and the unused ones are put away
    // afterwards. A later ChangeButton then only has to move and enable them.
    for (SButton& b : buttons) {
        const CREGION place = at(b.nSlot);
        // This undoes an earlier PutAway and clears any pressed look. The button keeps its id and
        // priority.
        if (b.rButton != nullptr) {
            b.rButton->SetArea(place);
            b.rButton->SetEnable(1);
            b.rButton->SetVisible(0);
            b.rButton->SetNormal();
        } else if (allocator != nullptr) {
            b.rButton = pMakeChildButton<CQuorNarButton>(*this, allocator, m_Param.uiDialogId + b.uiIdOffset,
                                                         m_Param.uiPriority + kButtonPriority, place);
            if (b.rButton != nullptr && b.bSilent) {
                // The cancel plays its own sound (EnterCancelButton).
                b.rButton->SetPushSE(-1);
            }
        }
        // The parts are set again for existing buttons too, because the kind members may have
        // changed since the last call.
        if (b.rButton != nullptr) {
            LayoutHelper::SetButtonSingleParts(b.rButton, DialogPart(b.nPart));
        }
    }
    SetVisibleBaseDecoBtm(1);
    const bool decide = (m_dwFrameFlags & kFlagDecide) != 0;
    const bool cancel = (m_dwFrameFlags & kFlagCancel) != 0;
    // With the third button the row is complete and nothing is put away, so decide and cancel stay
    // enabled even when their flags are clear.
    if ((m_dwFrameFlags & kFlagThird) != 0) {
        return;
    }
    PutAway(m_pcThird);
    if (!decide) {
        PutAway(m_pcDecide);
    }
    if (!cancel) {
        PutAway(m_pcCancel);
    }
    if (!decide && !cancel) {
        SetVisibleBaseDecoBtm(0);
    }
}

void CStartupBaseDialog::DeleteButton()
{
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    DropChildButton(*this, m_pcDecide, allocator);
    DropChildButton(*this, m_pcCancel, allocator);
    DropChildButton(*this, m_pcThird, allocator);
    DropChildButton(*this, m_pcHelp, allocator);
}

// ======== sprites, caption, visibility ========

void CStartupBaseDialog::CreateSprite()
{
    using namespace startup_base_dialog;
    if (m_pcBackgroundSprite != nullptr || m_Param.pAllocator == nullptr) {
        return;
    }
    // The sprite covers the standard region, which can be larger than the screen, so its corner
    // may be negative.
    CREGION standard;
    GetStandardRegionAndCenterAtOpening(standard);
    m_pcBackgroundSprite = pMakePartSprite(this, m_Param.pAllocator, CNPOINT(standard.x, standard.y),
                                           CNPOINT(standard.width, standard.height),
                                           m_Param.uiPriority + kBackgroundPriority, -1);
}

void CStartupBaseDialog::CreateDecoSprite()
{
    using namespace startup_base_dialog;
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    if (allocator == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 2; ++i) {
        // Each decoration is tested by itself, so a repeated call fills only the gaps. Its region
        // is written before the sprite is made and stays usable for placing buttons even if the
        // sprite fails.
        if (m_apcDeco[i] != nullptr) {
            continue;
        }
        CREGION local;
        GetWindowDecorationRegionAtOpening(m_rgDeco[i], local, static_cast<E_STARTUP_BASE_DECO>(i), nullptr, nullptr);
        m_apcDeco[i] = pMakePartSprite(this, allocator, CNPOINT(m_rgDeco[i].x, m_rgDeco[i].y),
                                       CNPOINT(m_rgDeco[i].width, m_rgDeco[i].height),
                                       m_Param.uiPriority + kDecoPriority,
                                       i == STARTUP_BASE_DECO_TITLE ? kTitleDecoPart : kBottomDecoPart);
    }
    if (m_pcHelpPlate == nullptr) {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        m_pcHelpPlate = pMakePartSprite(this, allocator, CNPOINT(screen.x - kHelpPlateSize.x, kHelpPlateTop),
                                        kHelpPlateSize, m_Param.uiPriority + kHelpPlatePriority, kHelpPlatePart);
        SetSpriteVisible(m_pcHelpPlate, 0);
    }
}

void CStartupBaseDialog::DeleteSprite() { startup_base_dialog::DropSprite(m_pcBackgroundSprite, m_Param.pAllocator); }

void CStartupBaseDialog::DeleteDecoSprite()
{
    for (CImageSprite*& deco : m_apcDeco) {
        startup_base_dialog::DropSprite(deco, m_Param.pAllocator);
    }
    startup_base_dialog::DropSprite(m_pcHelpPlate, m_Param.pAllocator);
}

void CStartupBaseDialog::DeleteStripSprite() { startup_base_dialog::DropSprite(m_pcStripSprite, m_Param.pAllocator); }

void CStartupBaseDialog::SetTitle(E_DLGCAPTION caption, int32_t /*unused*/)
{
    using namespace startup_base_dialog;
    CImageSprite* deco = m_apcDeco[STARTUP_BASE_DECO_TITLE];
    // A caption of -1 leaves the title as it stands; it does not wipe an earlier one.
    if (static_cast<int32_t>(caption) == -1 || deco == nullptr || deco->pGetOwnSurface() == nullptr) {
        return;
    }
    CQuorSurface* surface = deco->pGetOwnSurface();
    // The surface is cleared and the plate drawn anew, otherwise the old caption would show
    // through. This comes before the part test below, so a caption without a part leaves the bare
    // plate.
    surface->DrawFillClear(0);
    LayoutHelper::CreateFromSingleParts(DialogPart(kTitleDecoPart), surface,
                                        CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), kDecoDraw,
                                        static_cast<DRAW_ACCESS_MODE>(0));
    const SCaptionPart part = GetCaptionPart(caption);
    if (part.nPart < 0) {
        return;
    }
    // Both regions share one origin, so their difference is the text's place on the decoration's
    // own surface. A base at (0, 40) and a text at (300, 60) would give (300, 20).
    const CREGION base = rgGetTitleBaseRgn();
    const CREGION text = rgGetTitleRgn();
    // The groups are held just for the drawing, since the pixels stay in the surface. The loop
    // after it uses the same test, so each load has its release.
    for (int32_t group : part.anGroup) {
        if (group >= 0) {
            LoadDialogParts(group, 1);
        }
    }
    LayoutHelper::bCreateFromParts(DialogPart(part.nPart), DialogPart(part.nPart), surface,
                                   CREGION(text.x - base.x, text.y - base.y, text.width, text.height), 1,
                                   m_Param.pAllocator, kCaptionDraw, 0);
    for (int32_t group : part.anGroup) {
        if (group >= 0) {
            LoadDialogParts(group, 0);
        }
    }
}

void CStartupBaseDialog::MoveTitle(int32_t dy)
{
    if (CImageSprite* deco = m_apcDeco[STARTUP_BASE_DECO_TITLE]; deco != nullptr) {
        // The offset counts from base item 1, not from the present place, so calls do not add up:
        // MoveTitle(10) twice moves the title by 10, and MoveTitle(0) puts it back.
        const CREGION item = GetStartupMainButtonBaseParamRegion(1);
        deco->SetAreaPos(CNPOINT(item.x, item.y + dy));
    }
}

void CStartupBaseDialog::SetVisible(int32_t visible)
{
    using namespace startup_base_dialog;
    CView::SetVisible(visible);
    for (CQuorNarButton* button : {m_pcDecide, m_pcCancel, m_pcThird}) {
        SetSpriteVisible(button, 0);
    }
    SetSpriteVisible(m_pcHelp, 0);
    SetSpriteVisible(m_pcStripSprite, visible);
    SetSpriteVisible(m_pcHelpPlate, 0);
    SetSpriteVisible(m_pcBackgroundSprite, visible);
    SetSpriteVisible(m_apcDeco[STARTUP_BASE_DECO_TITLE], visible);
    SetSpriteVisible(m_apcDeco[STARTUP_BASE_DECO_BOTTOM], 0);
    // The extra and font sprites come back only when they were shown before they were hidden.
    const auto follow = [visible](CQuorSprite* sprite, int32_t& shown) {
        // The memory starts at 0 and is rewritten by each hide, so a show brings back exactly what
        // the latest hide saw.
        if (sprite == nullptr) {
            return;
        }
        if (visible != 0) {
            sprite->SetVisible(shown);
        } else {
            shown = sprite->isVisible() ? 1 : 0;
            sprite->SetVisible(0);
        }
    };
    follow(m_pcExtraSprite, m_nExtraShown);
    follow(m_pcFontSprite, m_nFontShown);
}

// The argument reaches only the title decoration, through SetVisibleBaseDeco; the buttons are
// hidden for either value.
void CStartupBaseDialog::SetVisibleBaseButton(int32_t visible)
{
    for (CQuorNarButton* button : {m_pcDecide, m_pcCancel, m_pcThird}) {
        startup_base_dialog::SetSpriteVisible(button, 0);
    }
    SetVisibleBaseDeco(visible);
}

void CStartupBaseDialog::SetVisibleBaseDeco(int32_t visible)
{
    startup_base_dialog::SetSpriteVisible(m_apcDeco[STARTUP_BASE_DECO_TITLE], visible);
    SetVisibleBaseDecoBtm(visible);
}

void CStartupBaseDialog::SetVisibleBaseDecoBtm(int32_t /*visible*/)
{
    startup_base_dialog::SetSpriteVisible(m_apcDeco[STARTUP_BASE_DECO_BOTTOM], 0);
}

void CStartupBaseDialog::SetVisibleBaseHelp(int32_t /*visible*/)
{
    // Unlike the other visibility methods this one also disables the button, so hidden help is
    // taken out of use as well.
    if (m_pcHelp != nullptr) {
        m_pcHelp->SetVisible(0);
        m_pcHelp->SetEnable(0);
    }
    startup_base_dialog::SetSpriteVisible(m_pcHelpPlate, 0);
}

void CStartupBaseDialog::DrawNarration(const char* text) { pGetOneNarrationViewManager()->SetOneNarration(text); }

void CStartupBaseDialog::DrawKeyGuide(const char* text) { ShowKeyGuide(text); }

void CStartupBaseDialog::ShowKeyGuide(const char* text)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    // A bar already registered keeps its priority, so one raised by DrawKeyGuideOverFrame is not
    // lowered by a later guide text.
    if (!bar->isInManager()) {
        bar->bAddToManager(kKeyGuidePriority, 0);
    }
    if (text != nullptr && text[0] != '\0') {
        bar->SetKeyGuide(text);
    }
}

void CStartupBaseDialog::DrawKeyGuideOverFrame(const char* text)
{
    DrawKeyGuide(text);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    // The bar is only ever raised. For a dialog at priority 0x1000 the target 0x21000 lies below
    // the key guide's 0xFFFFE and nothing changes; at 0x100000 the target is 0x120000 and the bar
    // moves up.
    const uint32_t over = m_Param.uiPriority + kGuideOverFramePriority;
    if (bar->isInManager() && bar->GetPriority() < over) {
        bar->ChangePriority(over);
    }
}

// ======== input ========

bool CStartupBaseDialog::isPushable(const CView* button)
{
    // Visibility plays no part here, so a hidden button still answers to its id.
    return button != nullptr && (button->dwGetFlag() & CButton::kFlagPushable) != 0;
}

void CStartupBaseDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        // A push counts only when the button exists, is pushable and has the event's id. The ids
        // differ by their offsets from the dialog's id, so at most one branch fits.
        if (isPushable(m_pcDecide) && m_pcDecide->uiGetId() == record.uiId) {
            EnterDecideButton();
        } else if (isPushable(m_pcCancel) && m_pcCancel->uiGetId() == record.uiId) {
            EnterCancelButton();
        } else if (isPushable(m_pcThird) && m_pcThird->uiGetId() == record.uiId) {
            EnterThirdButton();
        } else if (isPushable(m_pcHelp) && m_pcHelp->uiGetId() == record.uiId) {
            EnterHelpButton();
        }
    } else if (record.nType == SEventRecord::kTypeRightUp && isPushable(m_pcCancel)) {
        // A right release cancels without comparing an id; it needs only a pushable cancel button.
        EnterCancelButton();
    }
}

int32_t CStartupBaseDialog::on_rd_up(EVENT_DATA* /*event*/)
{
    if (isPushable(m_pcCancel)) {
        EnterCancelButton();
    }
    return 0;
}

int32_t CStartupBaseDialog::on_se_up(EVENT_DATA* /*event*/)
{
    if ((m_dwFrameFlags & kFlagHelp) != 0 && isPushable(m_pcHelp)) {
        // The sound is tied to a help topic, but EnterHelpButton is called either way, so a
        // derived dialog can override it and act without a topic.
        if (static_cast<int32_t>(m_eHelpId) != -1) {
            PlayDialogSE(startup_base_dialog::kHelpSound);
        }
        EnterHelpButton();
    }
    return 0;
}

void CStartupBaseDialog::TimerEventHandle(uint32_t /*id*/, uint32_t /*count*/) { ++m_uiTicks; }

void CStartupBaseDialog::EnterDecideButton()
{
    m_nResult = 1;
    // This is the wait's value, not the dialog's answer, so the 0 does not mean cancel; DoModal
    // returns m_nResult.
    CInpEvent::s_dwValue = 0;
}

void CStartupBaseDialog::EnterCancelButton()
{
    // The cancel button's own push sound is turned off, so the sound is played here and is the
    // same for a push and for a right release.
    PlayDialogSE(startup_base_dialog::kCancelSound);
    m_nResult = 0;
    CInpEvent::s_bCancel = 1;
}

void CStartupBaseDialog::EnterHelpButton()
{
    if (static_cast<int32_t>(m_eHelpId) != -1) {
        CHelpCtrl::DoCommand(m_Param.pAllocator, m_eHelpId, this, 0);
    }
}

// ======== registration ========

bool CStartupBaseDialog::bAddToManager()
{
    for (CView* button : {static_cast<CView*>(m_pcDecide), static_cast<CView*>(m_pcCancel),
                          static_cast<CView*>(m_pcThird), static_cast<CView*>(m_pcHelp)}) {
        // The child test lets this method run repeatedly without adding a button twice. The casts
        // give the list one element type.
        if (button != nullptr && !isChildView(*this, button)) {
            AddView(button);
        }
    }
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcStripSprite), static_cast<CQuorSprite*>(m_pcHelpPlate),
                                static_cast<CQuorSprite*>(m_apcDeco[0]), static_cast<CQuorSprite*>(m_apcDeco[1]),
                                static_cast<CQuorSprite*>(m_pcBackgroundSprite), m_pcExtraSprite,
                                static_cast<CQuorSprite*>(m_pcFontSprite)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

void CStartupBaseDialog::AddContentView(CView* view)
{
    if (m_pcBaseView == nullptr) {
        return;
    }
    // The base view is attached on first need, so it can be called again for each content view. A
    // null view attaches only the base view.
    if (!isChildView(*this, m_pcBaseView)) {
        AddView(m_pcBaseView);
    }
    if (view != nullptr && !isChildView(*m_pcBaseView, view)) {
        m_pcBaseView->AddView(view);
    }
}

void CStartupBaseDialog::ReleaseContentView(CView* view)
{
    // The focus is given up first, so that the window system does not keep pointing at a view
    // about to be deleted. The view must not be null; DeleteContentView checks that and frees the
    // object afterwards.
    if (g_WindowSystem.pGetFocusView() == view) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    view->Destroy();
    // The parent is read from the view, so content views have to be released while the base view
    // still exists, that is before bRemoveFromManager deletes it.
    if (CView* parent = view->pcGetParentView(); parent != nullptr && isChildView(*parent, view)) {
        parent->DelView(view);
    }
}

bool CStartupBaseDialog::bRemoveFromManager()
{
    // This does more than unregister: the base view and the frame's own sprites are deleted and
    // must be created again before another use. The buttons stay until DeleteButton or the
    // destructor.
    if (m_pcBaseView != nullptr) {
        if (isChildView(*this, m_pcBaseView)) {
            DelView(m_pcBaseView);
        }
        m_pcBaseView->Destroy();
        DeleteWidgetObject(m_pcBaseView, m_Param.pAllocator);
    }
    DeleteStripSprite();
    DeleteSprite();
    DeleteDecoSprite();
    return CView::bRemoveFromManager();
}
