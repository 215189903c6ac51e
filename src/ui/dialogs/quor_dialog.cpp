// The standard dialog frame: regions, fog, background, buttons, the modal run and the input handlers,
// and the manager of the three shared work surfaces.
#include "ui/dialogs/quor_dialog.h"

#include <algorithm>
#include <cstring>

#include "sound/sound_manager.h"
#include "startup/startup_base_dialog.h"
#include "text/help_ctrl.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/modal_state.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

// Builds a modal dialog in steps that depend on each other, runs it and takes it down. Initialize
// computes the regions, CreateBase starts the fog, paints the background and makes the window that
// shows it, and CreateButton adds the buttons at the places computed before. nRunModal opens the
// dialog, waits and closes it; the input handlers leave the outcome in m_nResult and signal
// through CInpEvent. A simple policy skips the frame parts and most of the painting. The
// background is borrowed from this shared manager and returned in Close, while the buttons are
// dropped separately by DeleteButton.
CQuorDialogManager g_QuorDialogManager;

// Gives null when no sprite screen is active, so callers test the result before they begin or end
// a fog.
CQuorScreenEffect* pActiveFog(uint32_t layer)
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect(layer) : nullptr;
}


namespace quor_dialog_cpp {

constexpr int32_t kFrameGroup = 78;
constexpr int32_t kButtonGroup = 82;
constexpr int32_t kBandGroup = 44;
constexpr int32_t kPlatePart = 995;
constexpr int32_t kHelpPart = 857;
constexpr int32_t kDecideMultiPart = 739;
constexpr int32_t kSimpleHelpPart = 826;
constexpr uint32_t kModalFlag = 0x20000;
constexpr uint32_t kStillColour = 0x40101010;



// The background group and part of a kind drawn from a UI part.
int32_t nBackgroundPart(CQuorDialog::E_BG kind)
{
    switch (kind) {
    case CQuorDialog::BG_PART_3045:
        return 3045;
    case CQuorDialog::BG_PART_3046:
        return 3046;
    // InitBackGround handles the two stills and BG_NONE itself, so BG_STARTUP and BG_NO_CAPTION
    // arrive here and are painted with part 3044.
    default:
        return 3044;
    }
}
// Parts and groups run in step: part 3045 is in group 154 and part 3046 in group 155.
int32_t nBackgroundGroup(int32_t part) { return 153 + (part - 3044); }


}  // namespace quor_dialog_cpp


// ======== tables ========

const char* CQuorDialog::pszDecideText(E_DECIDEBTN kind) { return strDecideButtonText(static_cast<int32_t>(kind)); }

int32_t CQuorDialog::nCancelPart(int32_t kind)
{
    static constexpr int32_t kParts[] = {844, 949, 913, 917, 902, 966, 966, 978, 970};
    // Kinds 0 to 8 have an entry; any other kind falls back to 844, the part of kind 0.
    return kind >= 0 && kind < static_cast<int32_t>(std::size(kParts)) ? kParts[kind] : 844;
}

int32_t CQuorDialog::nThirdPart(int32_t kind) { return kind == 0 ? 921 : (kind == 2 ? 974 : 829); }

// ======== regions ========

void CQuorDialog::UpdateBallon_Sub(CImageSprite& sprite, CNPOINT& point, CPerson* person,
                                   ovra::IMemoryAllocator* allocator, int32_t /*unused*/)
{
    sprite.SetAreaPos(point);
    if (person == nullptr || allocator == nullptr) {
        return;
    }
    if (CQuorSurface* surface = sprite.pGetOwnSurface(); surface != nullptr) {
        surface->DrawFill(CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 0xFF000000u,
                          static_cast<DRAW_TYPE>(0), 0);
        CTextArea area(surface);
        area.SetFontSize(CNPOINT(8, 16));
    }
    sprite.SetVisible(1);
}

void CQuorDialog::CalcQuorWinRegion(CREGION& region)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    if (screen.y < 720) {
        region = CREGION(0, 0, screen.x, screen.y);
        return;
    }
    // On a 1080 high screen the limits are 84 and 983, a height of 899, and the region is then
    // centred, so its y becomes 90 and not 84. On a 720 high screen both limits are held at the
    // screen edges and the window fills the screen.
    const int32_t top = std::max((screen.y - 720) / 2 - 96, 0);
    const int32_t bottom = std::min((screen.y - 720) / 2 + 803, screen.y);
    const int32_t height = bottom - top;
    region = CREGION(0, (screen.y - height) / 2, screen.x, height);
}

CREGION CQuorDialog::rgGetCaptionBase(const CREGION& region, E_CAPTION_TYPE type)
{
    static constexpr int32_t kAdjust[] = {5, -16, -66, -5};
    const int32_t t = static_cast<int32_t>(type);
    // Types outside 0 to 3 get no adjustment. A region at y 200 gives 115 for type 0 and 44 for
    // type 2; one at y 90 with type 0 would give 5 and is held at 12.
    const int32_t y = std::max(region.y - 90 + (t >= 0 && t < 4 ? kAdjust[t] : 0), 12);
    return CREGION((g_WindowSystem.ptGetScreenSize().x - 360) / 2, y, 360, 88);
}

CREGION CQuorDialog::rgGetButtonBase(const CREGION& region, E_CAPTION_TYPE type)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // A region at y 200 with height 400 puts the buttons at 614 on a 1080 high screen, or at 608
    // for type 2. A screen lower than 720 leaves a gap of 2 instead of 14.
    const int32_t y = region.y + region.height + (screen.y < 720 ? 2 : 14) - (static_cast<int32_t>(type) == 2 ? 6 : 0);
    return CREGION((screen.x - 360) / 2, y, 360, 88);
}

CREGION CQuorDialog::rgGetTopDecoration(const CREGION& region)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t top = screen.y < 720 ? -96 : (screen.y - 720) / 2 - 96;
    int32_t y = top - region.y;
    // The result is relative to the region. On a 1080 high screen top is 84, so a region at y 90
    // would give -6 and is raised to 0. A region at y 0 keeps a negative value: on a 720 high
    // screen y stays -96 and the picture starts above the region.
    if (y < 0 && region.y > 0) {
        y = 0;
    }
    return CREGION((screen.x - 1920) / 2, y, 1920, 180);
}

CREGION CQuorDialog::rgGetBtmDecoration(const CREGION& region)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Worked out in screen rows first, then made relative to the region: a 1080 high screen gives
    // 811, which is 721 for a region at y 90.
    const int32_t y = screen.y < 720 ? screen.y - 79 : (screen.y - 720) / 2 + 631;
    return CREGION((screen.x - 1920) / 2, y - region.y, 1920, 172);
}

CREGION CQuorDialog::rgGetDecideButtonBase() const { return m_rgDecide; }
CREGION CQuorDialog::rgGetCancelButtonBase() const { return m_rgCancel; }
CREGION CQuorDialog::rgGetThirdButtonBase() const { return m_rgThird; }

void CQuorDialog::PlaceButtons(bool withOffset)
{
    const CREGION& o = m_rgButtonOrigin;
    // Slots are 70 apart around 142: a lone decide or cancel button stands at 142, decide and
    // cancel together at 107 and 177, and all three buttons at 72, 142 and 212. A button whose
    // flag is off keeps its old region.
    auto at = [&](int32_t x, int32_t y) { return CREGION(o.x + x, o.y + y, kButtonWidth, kButtonHeight); };
    const bool third = (m_dwButtonFlags & kThird) != 0;
    const bool decide = (m_dwButtonFlags & kDecide) != 0;
    const bool cancel = (m_dwButtonFlags & kCancel) != 0;
    if (third) {
        m_rgThird = at(72, 7);
    }
    if (decide) {
        const CNPOINT& offset = m_Param.ptDecideOffset;
        // The offset counts from the base region, not from the button origin, and (0, 0) means
        // that none was given. ReCreateButton passes false, so a remade decide button goes to its
        // standard slot.
        if (withOffset && (offset.x != 0 || offset.y != 0)) {
            m_rgDecide = CREGION(m_rgBase.x + offset.x, m_rgBase.y + offset.y, kButtonWidth, kButtonHeight);
        } else {
            m_rgDecide = at(!third && cancel ? 107 : 142, 7);
        }
    }
    if (cancel) {
        m_rgCancel = at(third ? 212 : (decide ? 177 : 142), 7);
    }
}

// ======== creation ========

CQuorDialog::CQuorDialog() = default;

CQuorDialog::CQuorDialog(const SFramePolicy& policy) : m_Policy(policy) {}

CQuorScreenEffect* CQuorDialog::pcGetFog() const { return pActiveFog(m_Policy.uiFogLayer); }

CQuorDialog::~CQuorDialog() = default;

void CQuorDialog::Initialize(SQuorDialogParam& param)
{
    if (m_Policy.nSimple != 0) {
        m_nResult = 0;
    }
    m_Param = param;
    CalcQuorWinRegion(m_rgWindow);
    // The region is relative to the window, so the window's own origin is left out. In a 1920 by
    // 899 window a request of 800 by 500 lands at (560, 199).
    m_rgDialog = CREGION((m_rgWindow.width - param.rgRequest.width) / 2,
                         (m_rgWindow.height - param.rgRequest.height) / 2, param.rgRequest.width,
                         param.rgRequest.height);
    m_rgBase = param.nUseBase != 0 ? param.rgBase : m_rgDialog;
}

void CQuorDialog::CreateBase()
{
    BeginFog(m_Policy.nSimple != 0 ? m_uiFogTime : kFogInMs);
    if (m_Policy.nSimple == 0) {
        LoadDialogParts(quor_dialog_cpp::kFrameGroup, 1);
        m_nBaseMade = 1;
    }
    // The background must be made before the window, because CreateWindowAndView hands its surface
    // to the base sprite.
    InitBackGround();
    CreateWindowAndView();
}

void CQuorDialog::BeginFog(uint32_t fadeIn)
{
    if ((m_dwButtonFlags & kNoFog) == 0) {
        if (CQuorScreenEffect* fog = pcGetFog(); fog != nullptr) {
            fog->bBeginEffect(m_Param.uiPriority - 1, kFogLevel, EFFECT_TYPE_BLACK, 1, fadeIn, 0);
            // Close ends the fog only when this mark is set, so a dialog that began none does not
            // end one begun elsewhere.
            m_nFogBegun = 1;
        }
    }
}

void CQuorDialog::CreateWindowAndView()
{
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    CWindow::Create(m_Param.uiWindowId, m_Param.uiPriority, m_rgWindow, nullptr, allocator);
    if (m_pcBackground != nullptr) {
        const CREGION whole(0, 0, m_pcBackground->nGetWidth(), m_pcBackground->nGetHeight());
        CreateBaseSprite(whole);
        SetBaseSpriteSurface(m_pcBackground);
        SetBaseSpriteSurfaceRegion(whole);
    }
    m_pcDialogView = pNewWidgetObject<CQuorDialogView>(allocator);
    if (m_pcDialogView != nullptr) {
        m_pcDialogView->Create(m_Param.uiDialogId, m_Param.uiPriority, m_rgDialog, this, allocator);
        AddView(m_pcDialogView);
        m_pcDialogView->SetVisible(1);
        m_pcDialogView->SetViewFlag(kFlagPassEvent, true);
    }
    if (m_Policy.nSimple != 0 && allocator != nullptr && m_pcCaptionSprite == nullptr) {
        // The title plate the simple frame's subclasses may show, hidden.
        LoadDialogParts(quor_dialog_cpp::kButtonGroup, 1);
        CImageSprite* plate = pNewWidgetObject<CImageSprite>(allocator);
        if (plate != nullptr &&
            plate->bInitialize(CNPOINT(m_rgTitle.x, m_rgTitle.y), m_Param.uiPriority + 1, CNPOINT(484, 40), this,
                               nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
            LayoutHelper::CreateFromSingleParts(DialogPart((m_dwButtonFlags & kThird) != 0 ? 961 : 858),
                                                plate->pGetOwnSurface(), CREGION(0, 0, 484, 40),
                                                static_cast<DRAW_TYPE>(3), static_cast<DRAW_ACCESS_MODE>(0));
            plate->SetVisible(0);
            m_pcCaptionSprite = plate;
        } else {
            DeleteWidgetObject(plate, allocator);
        }
        LoadDialogParts(quor_dialog_cpp::kButtonGroup, 0);
    }
    SetVisible(1);
    // The previous modal view is kept so that Close can give modality back to it; nested dialogs
    // therefore have to close in the reverse order of opening.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(quor_dialog_cpp::kModalFlag, true);
}

void CQuorDialog::TakeBackground()
{
    // The result is null, with the index at -1, when all three surfaces are in use. A borrowed
    // surface may still hold the last user's picture, hence the clear.
    m_pcBackground = g_QuorDialogManager.pcGetMainSurface(m_nSurfaceIndex, m_Param.nPreferSecond);
    if (m_pcBackground != nullptr) {
        m_pcBackground->DrawFillClear(0);
    }
}

void CQuorDialog::InitSimpleBackGround()
{
    TakeBackground();
    // The group follows the kind as in nBackgroundGroup, but the part is looked up as the first
    // one of that group. BG_STILL_1463 paints no part and leaves the surface cleared.
    if (m_eBackground != BG_STILL_1463) {
        const int32_t group = m_eBackground == BG_PART_3045 ? 154 : (m_eBackground == BG_PART_3046 ? 155 : 153);
        LoadDialogParts(group, 1);
        CPartsMgr* parts = pGetPartsMgr();
        const ESurfaceParts first = parts != nullptr ? static_cast<ESurfaceParts>(parts->GetGroup(static_cast<EG1T>(group)).uiFirstPart)
                                                     : static_cast<ESurfaceParts>(0);
        LayoutHelper::CreateFromSingleParts(first, m_pcBackground, CREGION(0, 0, m_rgWindow.width, m_rgWindow.height),
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        LoadDialogParts(group, 0);
    }
    LoadDialogParts(quor_dialog_cpp::kButtonGroup, 1);
    LoadDialogParts(quor_dialog_cpp::kButtonGroup, 0);
    SetTitle(m_Param.eCaption, 17);
}

void CQuorDialog::InitBackGround()
{
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    if (allocator == nullptr) {
        return;
    }
    if (m_Policy.nSimple != 0) {
        InitSimpleBackGround();
        return;
    }
    TakeBackground();
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CREGION window(0, 0, m_rgWindow.width, m_rgWindow.height);
    switch (m_eBackground) {
    case BG_STILL_1463:
    case BG_STILL_1464: {
        const CREGION full(0, 0, screen.x, screen.y);
        CQuorSurface* still = CBgLoader::pLoadBin(m_eBackground == BG_STILL_1463 ? 1463 : 1464, screen,
                                                  CBgLoader::STILL_TYPE_0);
        // When the loader hands back the same surface that was borrowed as the background, the
        // draw is left out, since source and target would be one.
        if (still != nullptr && still != m_pcBackground) {
            LayoutHelper::DrawSurface(m_pcBackground, still, full, full, quor_dialog_cpp::kStillColour, 255,
                                      static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
        }
        break;
    }
    case BG_NONE:
        break;
    default: {
        const int32_t part = quor_dialog_cpp::nBackgroundPart(m_eBackground);
        const int32_t group = quor_dialog_cpp::nBackgroundGroup(part);
        LoadDialogParts(group, 1);
        LayoutHelper::CreateFromSingleParts(DialogPart(part), m_pcBackground, window, static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(0));
        LoadDialogParts(group, 0);
        break;
    }
    }
    // The caption plate.
    LoadDialogParts(quor_dialog_cpp::kButtonGroup, 1);
    if (m_eBackground == BG_STARTUP) {
        CREGION local;
        CStartupBaseDialog::GetWindowDecorationRegionAtOpening(m_rgCaptionPlate, local, STARTUP_BASE_DECO_TITLE,
                                                               nullptr, nullptr);
        // The startup region is in screen rows while the background is painted in window rows: a
        // plate at 100 with the window at 90 goes to 10.
        m_rgCaptionPlate.y -= m_rgWindow.y;
    } else {
        m_rgCaptionPlate = rgGetCaptionBase(m_rgBase, static_cast<E_CAPTION_TYPE>(0));
    }
    if (m_eBackground != BG_NO_CAPTION) {
        LayoutHelper::CreateFromSingleParts(DialogPart(quor_dialog_cpp::kPlatePart), m_pcBackground, m_rgCaptionPlate,
                                            static_cast<DRAW_TYPE>(3), static_cast<DRAW_ACCESS_MODE>(0));
    }
    m_rgTitle = CREGION(242, 15, 484, 40);
    m_rgButtonOrigin = CREGION(0, 0, 0, 0);
    PlaceButtons(true);
    // The wide band.
    LoadDialogParts(quor_dialog_cpp::kBandGroup, 1);
    CQuorSurface* band = nullptr;
    LayoutHelper::bCreateFromParts(DialogPart(537), DialogPart(545), band, CREGION(0, 0, kBandWidth, m_rgBase.height), 1,
                                   allocator, static_cast<DRAW_TYPE>(2), 0);
    LoadDialogParts(quor_dialog_cpp::kBandGroup, 0);
    // When the window is narrower than the band, the middle of the band is cut out to the window's
    // width; otherwise the whole band is centred. bandAt is needed even with the band switched
    // off, because the help button is placed from its right end.
    const bool narrow = m_rgWindow.width < kBandWidth;
    const CREGION bandAt = narrow ? CREGION(m_rgWindow.x, m_rgBase.y, m_rgWindow.width, m_rgBase.height)
                                  : CREGION((m_rgWindow.width - kBandWidth) / 2, m_rgBase.y, kBandWidth,
                                            m_rgBase.height);
    if (band != nullptr) {
        if (m_nBandOff == 0) {
            const CREGION from = narrow ? CREGION((kBandWidth - m_rgWindow.width) / 2, 0, m_rgWindow.width,
                                                  m_rgBase.height)
                                        : CREGION(0, 0, kBandWidth, m_rgBase.height);
            LayoutHelper::DrawSurface(m_pcBackground, band, from, bandAt, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                      static_cast<DRAW_TYPE>(2));
        }
        // The band is only a source for the background, so it is released whether or not it was
        // drawn.
        band->Clear();
    }
    // The help button's place.
    if (static_cast<int32_t>(m_eHelpId) != -1) {
        if (m_eBackground == BG_STARTUP) {
            // For a window at y 0 to 15 the place lies 15 rows below the top of the screen: y 10
            // gives 5. A window at y 90 gives 0, its own top edge.
            const int32_t y = m_rgWindow.y < 0 ? m_rgWindow.y + 15 : std::max(15 - m_rgWindow.y, 0);
            m_rgHelp = CREGION(screen.x - 80, y, 80, 60);
        } else {
            // The place starts 176 left of the band's right end, or 136 in a narrow window, and 52
            // above the dialog region.
            m_rgHelp = CREGION(bandAt.x + bandAt.width - 176 + (narrow ? 40 : 0), m_rgDialog.y - 52, 80, 60);
        }
    }
    LoadDialogParts(quor_dialog_cpp::kButtonGroup, 0);
    // The title is drawn last, 17 rows into the caption plate, so it comes on top of the plate and
    // the band.
    SetTitle(m_Param.eCaption, m_rgCaptionPlate.y + 17);
}

void CQuorDialog::DestroyBackGround()
{
    // The pointer is dropped together with the loan, because another dialog may take the surface
    // and repaint it. The index becomes -1, so a second call frees nothing.
    g_QuorDialogManager.TurnMainSurface(m_nSurfaceIndex);
    m_pcBackground = nullptr;
}

void CQuorDialog::SetTitle(E_DLGCAPTION caption, int32_t y)
{
    // Each frame type has one background kind that goes without a title, and caption -1 means none
    // as well. The x below centres a width of 232: 844 on a 1920 wide screen.
    const E_BG skipped = m_Policy.nSimple != 0 ? BG_STILL_1464 : BG_NO_CAPTION;
    if (static_cast<int32_t>(caption) == -1 || m_eBackground == skipped || m_pcBackground == nullptr) {
        return;
    }
    LayoutHelper::DrawCaption(caption, m_pcBackground,
                              CNPOINT((g_WindowSystem.ptGetScreenSize().x - 232) / 2, y), m_Param.pAllocator,
                              static_cast<DRAW_TYPE>(3));
}

// ======== buttons ========

void CQuorDialog::CreateButton()
{
    
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    if (allocator == nullptr) {
        return;
    }
    // This load stays open when the function returns; DeleteButton makes the matching release
    // under the same allocator test.
    LoadDialogParts(quor_dialog_cpp::kButtonGroup, 1);
    const uint32_t id = m_Param.uiDialogId;
    const uint32_t priority = m_Param.uiPriority;
    // Here and below, a button is made only when it is wanted and does not exist yet, so a further
    // call leaves the present ones alone. Its region must have been set before.
    if ((m_dwButtonFlags & kDecide) != 0 && m_pcDecide == nullptr) {
        // The green parts stay loaded as long as the decide button exists: a failed creation
        // releases them below, otherwise DeleteButton does.
        LayoutHelper::LoadGreenBtnParts(1);
        m_pcDecide = pMakeChildButton<CQuorStrNarButton>(*this, allocator, id + kDecideIdOffset, priority + 1, m_rgDecide);
        if (m_pcDecide != nullptr) {
            LayoutHelper::SetButtonMultiParts(m_pcDecide, DialogPart(quor_dialog_cpp::kDecideMultiPart));
            SetDecideButton(m_eDecideKind);
        } else {
            LayoutHelper::LoadGreenBtnParts(0);
        }
    }
    if ((m_dwButtonFlags & kCancel) != 0 && m_pcCancel == nullptr) {
        m_pcCancel = pMakeChildButton<CQuorNarButton>(*this, allocator, id + kCancelIdOffset, priority, m_rgCancel);
        if (m_pcCancel != nullptr) {
            m_pcCancel->SetPushSE(m_nCancelKind == 8 ? 1 : 3);
            LayoutHelper::SetButtonSingleParts(m_pcCancel, DialogPart(nCancelPart(m_nCancelKind)));
        }
    }
    if ((m_dwButtonFlags & kThird) != 0 && m_pcThird == nullptr) {
        m_pcThird = pMakeChildButton<CQuorNarButton>(*this, allocator, id + kThirdIdOffset, priority, m_rgThird);
        if (m_pcThird != nullptr) {
            LayoutHelper::SetButtonSingleParts(m_pcThird, DialogPart(nThirdPart(m_nThirdKind)));
        }
    }
    if (static_cast<int32_t>(m_eHelpId) != -1 && m_pcHelp == nullptr) {
        // The 48 by 48 button sits inside the 80 by 60 help place: a place at x 1840 gives a
        // button at x 1852.
        m_pcHelp = pMakeChildButton<CQuorNarButton>(*this, allocator, id + kHelpIdOffset, priority,
                                               CREGION(m_rgHelp.x + 12, m_rgHelp.y + 4, 48, 48));
        if (m_pcHelp != nullptr && m_Policy.nSimple != 0) {
            LayoutHelper::SetButtonSingleParts(m_pcHelp, DialogPart(quor_dialog_cpp::kSimpleHelpPart));
        }
    }
}

void CQuorDialog::DeleteButton()
{
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    // The green parts are released only if there was a decide button, which keeps their loads and
    // releases equal in number.
    if (m_pcDecide != nullptr) {
        DropChildButton(*this, m_pcDecide, allocator);
        LayoutHelper::LoadGreenBtnParts(0);
    }
    DropChildButton(*this, m_pcCancel, allocator);
    DropChildButton(*this, m_pcThird, allocator);
    DropChildButton(*this, m_pcHelp, allocator);
    if (allocator != nullptr) {
        LoadDialogParts(quor_dialog_cpp::kButtonGroup, 0);
    }
}

void CQuorDialog::ReCreateButton()
{
    // The calls for this group balance: a load here, a release in DeleteButton, a load in
    // CreateButton and a release at the end. The load left open by the earlier CreateButton call
    // is thus still matched by a later DeleteButton.
    LoadDialogParts(quor_dialog_cpp::kButtonGroup, 1);
    DeleteButton();
    PlaceButtons(false);
    CreateButton();
    // The base versions are called directly, because this class's own bRemoveFromManager would
    // delete the dialog view, and nothing here makes it again.
    CView::bRemoveFromManager();
    CView::bAddToManager();
    LoadDialogParts(quor_dialog_cpp::kButtonGroup, 0);
}

void CQuorDialog::SetDecideButton(E_DECIDEBTN kind)
{
    // The kind is stored even without a button, and CreateButton applies it once the button
    // exists. A kind without a text leaves the caption as it was.
    m_eDecideKind = kind;
    if (m_pcDecide == nullptr) {
        return;
    }
    if (const char* text = pszDecideText(kind); text != nullptr) {
        m_pcDecide->SetString(text, nullptr, TEXT_LOCATE_CENTER);
    }
    const int32_t k = static_cast<int32_t>(kind);
    m_pcDecide->SetPushSE(k == 10 || k == 12 ? 3 : 1);
}

void CQuorDialog::SetVisibleDecideButton(int32_t visible)
{
    if (m_pcDecide != nullptr) {
        m_pcDecide->SetVisible(visible);
    }
}

bool CQuorDialog::bAddToManager()
{
    for (CView* button : {static_cast<CView*>(m_pcDecide), static_cast<CView*>(m_pcCancel),
                          static_cast<CView*>(m_pcThird), static_cast<CView*>(m_pcHelp)}) {
        // Buttons that are already children are skipped, so adding the dialog again does not
        // attach them twice.
        if (button != nullptr && !isChildView(*this, button)) {
            AddView(button);
        }
    }
    if (m_pcCaptionSprite != nullptr) {
        m_pcCaptionSprite->bAddToManager();
    }
    if (m_pcTitleSprite != nullptr) {
        m_pcTitleSprite->bAddToManager();
    }
    return CView::bAddToManager();
}

bool CQuorDialog::bRemoveFromManager()
{
    // The view is detached before it is deleted. Removal is therefore more than hiding: the view
    // is gone until CreateWindowAndView makes a new one.
    if (m_pcDialogView != nullptr) {
        DelView(m_pcDialogView);
        DeleteWidgetObject(m_pcDialogView, m_Param.pAllocator);
    }
    return CView::bRemoveFromManager();
}

// ======== open, close, run ========

void CQuorDialog::Open()
{
    if (m_Policy.nSimple == 0) {
        CCafeSurfaceUtil::Present();
    }
    // Close removes the caption by the same m_Param value, so eCaption must not change while the
    // dialog is open.
    CListManager::AddCaption(m_Param.eCaption);
    pGetBalloonInfo()->Hide();
    CWindow::Open();
}

void CQuorDialog::Close()
{
    // A dialog that is not open leaves at once, so a second Close does not hand back the modal
    // view or the surface again.
    if (!isOpen()) {
        return;
    }
    CListManager::RemoveCaption(m_Param.eCaption);
    if (m_nFogBegun != 0) {
        if (CQuorScreenEffect* fog = pcGetFog(); fog != nullptr) {
            fog->bEndEffect(kFogOutMs, 0, 0);
        }
        m_nFogBegun = 0;
    }
    g_WindowSystem.SetModalView(m_pcPrevModal);
    m_pcPrevModal = nullptr;
    if (m_pcCaptionSprite != nullptr) {
        m_pcCaptionSprite->bRemoveFromManager();
        DeleteWidgetObject(m_pcCaptionSprite, m_Param.pAllocator);
    }
    if (m_pcTitleSprite != nullptr) {
        m_pcTitleSprite->Terminate();
        DeleteWidgetObject(m_pcTitleSprite, m_Param.pAllocator);
    }
    CWindow::Close();
    bRemoveFromManager();
    // The base sprite shows the background surface, so it is destroyed before that surface goes
    // back to the pool for others to paint.
    DestroyBaseSprite();
    DestroyBackGround();
    if (m_nBaseMade != 0) {
        LoadDialogParts(quor_dialog_cpp::kFrameGroup, 0);
        m_nBaseMade = 0;
    }
    pGetBalloonInfo()->Hide();
}

int32_t CQuorDialog::DoModal() { return nRunModal(nullptr); }

int32_t CQuorDialog::nRunModal(CView* parent)
{
    CModalState state;
    state.Save();
    if (parent != nullptr) {
        parent->SetVisible(0);
    }
    Open();
    if (const char* point = pszOpenedPoint(); point != nullptr) {
        input_script::ReachPoint(point);
    }
    // The returned value is not used here, since the handlers leave the outcome in m_nResult. The
    // parent is shown again only after Close has run.
    g_InpEvent.dwInpEvent(1);
    Close();
    if (parent != nullptr) {
        parent->SetVisible(1);
    }
    state.Restore();
    return m_nResult;
}

// ======== input ========

void CQuorDialog::EnterDecideButton()
{
    m_nResult = 1;
    CInpEvent::s_dwValue = 0;
}

void CQuorDialog::EnterCancelButton()
{
    m_nResult = 0;
    CInpEvent::s_bCancel = 1;
}

void CQuorDialog::EnterHelpButton()
{
    // Neither m_nResult nor the CInpEvent fields are set here, unlike in the decide and cancel
    // handlers.
    CHelpCtrl::DoCommand(m_Param.pAllocator, m_eHelpId, this, static_cast<int32_t>(m_eBackground));
}

bool CQuorDialog::isUsable(const CView* button) const
{
    // Only the pushable flag is tested, not visibility, so a button hidden by SetVisible can still
    // count as usable.
    return button != nullptr && (button->dwGetFlag() & CButton::kFlagPushable) != 0;
}

void CQuorDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        if (isUsable(m_pcDecide) && m_pcDecide->uiGetId() == record.uiId) {
            EnterDecideButton();
        } else if (isUsable(m_pcCancel) && m_pcCancel->uiGetId() == record.uiId) {
            EnterCancelButton();
        } else if (isUsable(m_pcThird) && m_pcThird->uiGetId() == record.uiId) {
            EnterThirdButton();
        } else if (isUsable(m_pcHelp) && m_pcHelp->uiGetId() == record.uiId) {
            EnterHelpButton();
        }
    } else if (record.nType == SEventRecord::kTypeRightUp && isUsable(m_pcCancel)) {
        PlayDialogSE(3);
        // With more than one kind of list control this record decides instead of cancelling,
        // although the cancel button must be usable and sound 3 is played either way. on_rd_up has
        // no such rule and cancels.
        if (CListManager::nGetListCtrlKindNum() > 1) {
            EnterDecideButton();
        } else {
            EnterCancelButton();
        }
    }
}

int32_t CQuorDialog::on_ru_up(EVENT_DATA* /*event*/)
{
    if (isUsable(m_pcDecide)) {
        PlayDialogSE(1);
        EnterDecideButton();
    } else {
        // An unusable decide button is answered with sound 5, while on_rd_up and on_se_up do
        // nothing at all for theirs.
        PlayDialogSE(5);
    }
    return 0;
}

int32_t CQuorDialog::on_rd_up(EVENT_DATA* /*event*/)
{
    if (isUsable(m_pcCancel)) {
        PlayDialogSE(3);
        EnterCancelButton();
    }
    return 0;
}

int32_t CQuorDialog::on_se_up(EVENT_DATA* /*event*/)
{
    if (isUsable(m_pcHelp)) {
        PlayDialogSE(1);
        EnterHelpButton();
    }
    return 0;
}

void CQuorDialog::DrawKeyGuide(const char* text)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (!bar->isInManager()) {
        bar->bAddToManager(COneNarrationViewManager::kDefaultPriority, 0);
    }
    // A null or empty text leaves the present key guide alone, but the bar has been added to the
    // manager by then.
    if (text != nullptr && text[0] != '\0') {
        bar->SetKeyGuide(text);
    }
}

void CQuorDialog::DrawNarration(const char* text) { pGetOneNarrationViewManager()->SetOneNarration(text); }

void CQuorDialog::SetVisible(int32_t visible)
{
    CQuorSprite* sprites[] = {m_pcCaptionSprite, m_pcTitleSprite};
    for (CQuorSprite* sprite : sprites) {
        if (sprite != nullptr) {
            sprite->SetVisibleBackup(visible != 0 ? 1 : 0);
        }
    }
    if (visible == 0) {
        pGetBalloonInfo()->Hide();
    }
    CView::SetVisible(visible);
    // Cancel and help are hidden whichever value is passed, and a simple frame hides decide as
    // well, so showing the frame does not bring them back.
    if (m_pcCancel != nullptr) {
        m_pcCancel->SetVisible(0);
    }
    if (m_pcHelp != nullptr) {
        m_pcHelp->SetVisible(0);
    }
    if (m_pcDecide != nullptr && m_Policy.nSimple != 0) {
        m_pcDecide->SetVisible(0);
    }
}

// ======== work surfaces ========

CQuorSurface* CQuorDialogManager::pcGetMainSurface(int32_t& index, int32_t preferSecond)
{
    index = -1;
    // Surfaces 1 and 2 are taken first, and 0 only when both are in use. With all three in use the
    // index stays -1 and the caller gets null.
    if (m_abInUse[1] == 0 || m_abInUse[2] == 0) {
        const int32_t first = preferSecond != 0 ? 2 : 1;
        // 3 - first is the other one of the pair: with surface 1 in use and no preference, first
        // is 1 and the index becomes 2. The test above has made sure that one of them is free.
        index = m_abInUse[first] == 0 ? first : 3 - first;
    } else if (m_abInUse[0] == 0) {
        index = 0;
    }
    if (index < 0) {
        return nullptr;
    }
    m_abInUse[index] = 1;
    // The index doubles as the still type, so the in-use table and the still surfaces must keep
    // the same numbering.
    return CBgLoader::pGetStillSurface(static_cast<CBgLoader::E_STILL_TYPE>(index));
}

void CQuorDialogManager::TurnMainSurface(int32_t& index)
{
    if (index >= 0 && index < kSurfaceCount) {
        m_abInUse[index] = 0;
    }
    // Clearing the owner's index keeps a second return from freeing a surface that another dialog
    // has taken since.
    index = -1;
}
