// The option and edit menus: their view (buttons, band with plates, backdrop, fade), their dialog
// (a push starts the fade-out, the dialog closes once it has ended) and the loops that run the chosen
// entry's screen and show the menu again.
#include "startup/startup_option_menu.h"

#include "edit/creation/item_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "edit/mode/tactics_edit_manager.h"
#include "startup/config/startup_configuration_dlg.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_extras.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_option_menu {

// One picture part per button, read by button index in CreateButton. The order must match the
// cases of RunOptionEntry, since the index of the pushed button becomes the entry that is run.
constexpr int32_t kOptionParts[3] = {1280, 5200, 1276};
// The one look shared by the four text buttons; CreateButton reads index 0 whatever the button.
constexpr int32_t kEditPart[1] = {1233};
// "新武将\n登録", "武将編集", "新名品\n登録", "戦法編集"
constexpr const char* kEditCaptions[4] = {
    "\x90\x56\x95\x90\x8f\xab\n\x93\x6f\x98\x5e",
    "\x95\x90\x8f\xab\x95\xd2\x8f\x57",
    "\x90\x56\x96\xbc\x95\x69\n\x93\x6f\x98\x5e",
    "\x90\xed\x96\x40\x95\xd2\x8f\x57",
};
// The view's groups: the resident start-up parts, the start-up pictures and the collaboration
// entries' own pictures (the collaboration room's button among them).
constexpr int32_t kOptionGroups[3] = {289, 290, 218};
constexpr int32_t kViewGroups[2] = {82, 86};
// Groups 82 and 86 are held by the view as well. Dialog and view each pair their own load with
// their own release, so neither may drop the other's.
constexpr int32_t kDialogGroups[3] = {82, 46, 86};
constexpr EFontColor kEditColours[6] = {static_cast<EFontColor>(58), static_cast<EFontColor>(60),
                                        static_cast<EFontColor>(61), static_cast<EFontColor>(59),
                                        static_cast<EFontColor>(59), static_cast<EFontColor>(61)};
constexpr CREGION kEditCaptionRegion{27, 39, 110, 44};
// The band's layout item and the backdrop's picture with its item (opening items 1 and 17).
constexpr int32_t kBandItem = 1;
constexpr int32_t kBackdropItem = 17;
constexpr uint32_t kBackdropPicture = 10;
constexpr uint32_t kBandPicture = 34;
constexpr uint32_t kFadeInRequestMs = 500;

// A 1280 x 720 layout item as a screen region (the standard region's corner added).
CREGION rgCentred(const CREGION& item)
{
    CREGION out;
    CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(&out, nullptr, nullptr, nullptr, &item, nullptr);
    return out;
}

// The allocator goes unused here; the parameter is there because RunMenuLoop calls both menus'
// entries through one function pointer type.
void RunOptionEntry(int32_t entry, ovra::IMemoryAllocator* /*allocator*/)
{
    switch (entry) {
    case 0:
        STARTUP_UTIL::AchievementMenu(nullptr, nullptr);
        break;
    case 1:
        STARTUP_UTIL::CollaboMenu(nullptr, nullptr);
        break;
    // Entry 2 lands here: the loop lets through 0 to 2 for this menu. A fourth button would need
    // its own case, or it would open the configuration too.
    default:
        ChangeConfig(STARTUP_STATUS_NONE, CONFIG_MODE_OPTION);
        break;
    }
}

// The cases follow the order of kEditCaptions, and entry 3 takes the default. The allocator has
// already been resolved by RunMenuLoop, so a null given to EditMenuDlg does not arrive here as
// null.
void RunEditEntry(int32_t entry, ovra::IMemoryAllocator* allocator)
{
    switch (entry) {
    case 0:
        PERSON_EDIT_UTIL::MakePersonMenu(allocator, nullptr);
        break;
    case 1:
        PERSON_EDIT_UTIL::HistoryPersonEditMenu(allocator);
        break;
    case 2:
        ITEM_EDIT_UTIL::MakeItemMenu(allocator, nullptr);
        break;
    default:
        TACTICS_EDIT_UTIL::TacticsMenu(allocator);
        break;
    }
}

// The menu loop of both menus over the dialog given.
int32_t RunMenuLoop(CStartupEntryMenuDialog& dialog, int32_t entryCount, int32_t firstEntry,
                    ovra::IMemoryAllocator* allocator, void (*run)(int32_t, ovra::IMemoryAllocator*))
{
    allocator = pWidgetAllocator(allocator);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, 16, CREGION(0, 0, screen.x, screen.y), 0x10000, -1);
    dialog.Initialize(param);
    STARTUP_UTIL::SetCancelOnly(dialog);
    // The dialog is set up once, before the loop; the same object is then shown again by every
    // DoModal below.
    dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagStripSprite;
    int32_t entry = firstEntry;
    // With -1 the menu is shown first. Any other value skips it: firstEntry 1 in the option menu
    // runs CollaboMenu at once and shows the menu only after that.
    if (entry == -1) {
        // The result is tested before the entry is read, because an entry may already be stored
        // when the dialog ends with 0.
        if (dialog.DoModal() == 0) {
            return -1;
        }
        entry = dialog.nGetEntry();
    }
    // The range test also covers the caller's firstEntry: a value such as 7 runs nothing, shows no
    // menu and gives -1.
    while (entry >= 0 && entry < entryCount) {
        run(entry, allocator);
        if (dialog.DoModal() == 0) {
            return -1;
        }
        // Reading the entry after the dialog has closed works because Close leaves m_nEntry alone;
        // the next Open resets it.
        entry = dialog.nGetEntry();
    }
    return -1;
}

}  // namespace startup_option_menu

using namespace startup_option_menu;

// Three picture buttons with the half step on. The slots are 180 apart, so the buttons start at
// 370, 550 and 730 and the row ends at 910, which centres it in the 1280 wide layout. The values
// are positional and must follow the field order of SStartupEntryMenuKind.
const SStartupEntryMenuKind CStartupOptionView::kKind = {
    3,           0, kOptionParts, nullptr, 1, kOptionGroups, 3, CREGION(280, 482, 180, 128), CREGION(460, 482, 180, 128),
    CREGION(305, 589, 140, 72), CREGION(485, 589, 140, 72),
};

// Four text buttons without the half step. The slots are 164 apart, so the buttons start at 316,
// 480, 644 and 808. The null group list is never read because its count is 0.
const SStartupEntryMenuKind CStartupEditView::kKind = {
    4,       1, kEditPart, kEditCaptions, 0, nullptr, 0, CREGION(316, 482, 180, 128), CREGION(480, 482, 180, 128),
    CREGION(334, 589, 140, 72), CREGION(498, 589, 140, 72),
};

// ======== the view ========

CStartupEntryMenuView::~CStartupEntryMenuView() { Destroy(); }

// Extra groups are loaded after the common ones and released before them, in reverse. The option
// view loads 289, 290, 218 and releases 218, 290, 289.
void CStartupEntryMenuView::LoadGroups(int32_t load) const
{
    if (load != 0) {
        newgame_parts::LoadGroups(kViewGroups, 1);
    }
    for (int32_t i = 0; i < m_Kind.nExtraGroups; ++i) {
        const int32_t k = load != 0 ? i : m_Kind.nExtraGroups - 1 - i;
        LoadDialogParts(m_Kind.pnExtraGroups[k], load);
    }
    if (load == 0) {
        newgame_parts::LoadGroups(kViewGroups, 0);
    }
}

void CStartupEntryMenuView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                   ovra::IMemoryAllocator* allocator)
{
    // A non-null m_pAllocator also marks the view as created: Destroy does nothing without it.
    m_pAllocator = pWidgetAllocator(allocator);
    // The groups come first because the buttons and sprites made below are built from their parts.
    LoadGroups(1);
    // The base must be created before the buttons and sprites, which derive their ids and
    // priorities from uiGetId and uiGetPriority.
    CView::Create(id, priority, region, parent, m_pAllocator);
    CreateButton();
    CreateSprite();
    // Comes last, since it sets the alpha of the buttons and band that now exist.
    SetAnime(kFadeInRequestMs);
}

void CStartupEntryMenuView::Destroy()
{
    // Makes a second call harmless, such as the destructor's after an explicit Destroy, so the
    // groups are not released twice.
    if (m_pAllocator == nullptr) {
        return;
    }
    LoadGroups(0);
    DeleteButton();
    DeleteSprite();
    // Cleared last, because DeleteButton and DeleteSprite still need the allocator to free what
    // they drop.
    m_pAllocator = nullptr;
}

// The distance between the first two slots gives the step for the whole row; y and size come from
// slot 0. Option button 2 stands at 280 + 2 * 180 + 90 = 730, edit button 3 at 316 + 3 * 164 =
// 808, before the screen offset is added.
CREGION CStartupEntryMenuView::rgGetButtonRegion(int32_t i) const
{
    const int32_t step = m_Kind.rgButton1.x - m_Kind.rgButton0.x;
    CREGION region = m_Kind.rgButton0;
    region.x += i * step + (m_Kind.nHalfStep != 0 ? step / 2 : 0);
    return rgCentred(region);
}

void CStartupEntryMenuView::CreateButton()
{
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < m_Kind.nButtons && i < kMaxButtons; ++i) {
        // The dialog creates this view with its child id base + 1, so button i gets base + 4100 +
        // i. That is the dialog's own kButtonIdOffset of 4100; changing either offset or the
        // view's id alone breaks the match in EventHandle.
        const uint32_t id = uiGetId() + kButtonIdOffset + static_cast<uint32_t>(i);
        const CREGION region = rgGetButtonRegion(i);
        CQuorButton* made = nullptr;
        if (m_Kind.nTextButtons != 0) {
            auto* button = pNewWidgetObject<CQuorStrNarButton>(m_pAllocator);
            if (button != nullptr) {
                button->Create(id, uiGetPriority() + kButtonPriority, region, this, m_pAllocator);
                LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(m_Kind.pnButtonParts[0]));
                button->SetFontColor(kEditColours[0], kEditColours[1], kEditColours[2], kEditColours[3],
                                     kEditColours[4], kEditColours[5]);
                // The caption keeps its place when the button is pushed or focused.
                button->SetSpacing(0, 2);
                button->SetPushedOffset(CNPOINT(0, 0));
                button->SetFocusOffset(CNPOINT(0, 0));
                button->SetString(m_Kind.ppszCaptions[i], &kEditCaptionRegion, TEXT_LOCATE_CENTER);
                made = button;
            }
        } else {
            auto* button = pNewWidgetObject<CQuorNarButton>(m_pAllocator);
            if (button != nullptr) {
                button->Create(id, uiGetPriority() + kButtonPriority, region, this, m_pAllocator);
                LayoutHelper::SetButtonSingleParts(button, static_cast<ESurfaceParts>(m_Kind.pnButtonParts[i]));
                made = button;
            }
        }
        if (made != nullptr) {
            // The edit buttons are 180 wide but 164 apart, so neighbouring regions overlap by 16
            // and a rectangle alone cannot tell which button a point there belongs to.
            made->SetViewFlag(kFlagPixelHit, true);
            AddView(made);
        }
        // Null is stored when the allocation failed, which is why the other methods test each
        // slot.
        m_apcButton[i] = made;
    }
    // A second pass, because the pad links take the whole array and the neighbours must already be
    // in it.
    for (int32_t i = 0; i < m_Kind.nButtons; ++i) {
        if (m_apcButton[i] != nullptr) {
            AddPadInfoLoopArray(m_apcButton[i], i, reinterpret_cast<CView**>(m_apcButton), m_Kind.nButtons, 0);
        }
    }
    if (m_apcButton[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[0], 0);
    }
}

void CStartupEntryMenuView::DeleteButton()
{
    bool any = false;
    for (CQuorButton*& button : m_apcButton) {
        // Noted before the drop, while the slot still shows whether a button was made. It decides
        // whether the common button parts loaded by CreateButton are released.
        any = any || button != nullptr;
        newgame_parts::DropView(button, m_pAllocator);
    }
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

void CStartupEntryMenuView::CreateSprite()
{
    const CREGION band = CStartupBaseDialog::rgGetOpeningItem(kBandItem, 1);
    m_pcBand = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(band.x, band.y), CNPOINT(band.width, band.height),
                                         uiGetPriority() + kBandPriority);
    if (m_pcBand != nullptr) {
        CQuorSurface* surface = m_pcBand->pGetOwnSurface();
        STARTUP_UTIL::DrawPicture(surface, kBandPicture, CREGION(0, 0, band.width, band.height), 1, m_pAllocator);
        const CREGION plate0 = rgCentred(m_Kind.rgPlate0);
        const int32_t step = m_Kind.rgPlate1.x - m_Kind.rgPlate0.x;
        for (int32_t i = 0; i < m_Kind.nButtons && surface != nullptr; ++i) {
            // The plate's screen position is turned into one on the band's surface by subtracting
            // the band's corner. Step and half step work as for the buttons, so option plates are
            // shifted by 90, 270 and 450 from the first slot.
            const int32_t x = plate0.x - band.x + i * step + (m_Kind.nHalfStep != 0 ? step / 2 : 0);
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPlatePart), surface,
                                                CREGION(x, plate0.y - band.y, plate0.width, plate0.height),
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        }
        if (surface != nullptr) {
            surface->SetFlag(CQuorSurface::kFlagUpdate);
        }
    }
    CREGION standard;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
    // The backdrop takes the lowest priority offset of the view's parts: 48, against 288 for the
    // band and 0x10110 for the buttons.
    m_pcBackdrop = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(standard.x, standard.y),
                                             CNPOINT(standard.width, standard.height),
                                             uiGetPriority() + kBackdropPriority);
    if (m_pcBackdrop != nullptr) {
        CQuorSurface* surface = m_pcBackdrop->pGetOwnSurface();
        STARTUP_UTIL::DrawPicture(surface, kBackdropPicture, CStartupBaseDialog::rgGetOpeningItem(kBackdropItem, 0), 1,
                                  m_pAllocator);
        // The ten gate pieces at their rest places.
        const CParamView2::SLayoutParamBase* gates[CStartupBaseDialog::kModeCount];
        // Indexed by mode first, then by piece. The call below reads modes 0, 1 and 2, so
        // kModeCount must not fall below 3.
        for (int32_t t = 0; t < CStartupBaseDialog::kModeCount; ++t) {
            gates[t] = CStartupBaseDialog::pcGetGateItems(t);
        }
        for (int32_t i = 0; i < STARTUP_UTIL::kGateCount; ++i) {
            CREGION at;
            CStartupBaseDialog::GetDrawStandardRegionAtOpening(&at, nullptr, &gates[0][i], &gates[1][i], &gates[2][i],
                                                               nullptr, 0);
            STARTUP_UTIL::DrawPicture(surface, STARTUP_UTIL::kGatePictures[i], at, 1, m_pAllocator);
        }
    }
}

void CStartupEntryMenuView::DeleteSprite()
{
    newgame_parts::Drop(m_pcBand, m_pAllocator);
    newgame_parts::Drop(m_pcBackdrop, m_pAllocator);
}

// Alpha 0 is set at once rather than left to the first Update, so the parts cannot show at full
// strength before the fade begins. The backdrop is left as it is.
void CStartupEntryMenuView::SetAnime(uint32_t ms)
{
    for (CQuorButton* button : m_apcButton) {
        newgame_parts::Alpha(button, 0);
    }
    newgame_parts::Alpha(m_pcBand, 0);
    m_Fade.StartFadeIn(static_cast<int32_t>(ms));
    m_nFadingOut = 0;
}

void CStartupEntryMenuView::SetFadeOutAnime()
{
    m_Fade.StartFadeOut();
    // From here SetAnimeAlpha includes the backdrop, so the whole picture goes, not just the
    // buttons and band.
    m_nFadingOut = 1;
}

void CStartupEntryMenuView::SetAnimeAlpha(int32_t alpha)
{
    for (CQuorButton* button : m_apcButton) {
        newgame_parts::Alpha(button, alpha);
    }
    newgame_parts::Alpha(m_pcBand, alpha);
    if (m_nFadingOut != 0) {
        newgame_parts::Alpha(m_pcBackdrop, alpha);
    }
}

void CStartupEntryMenuView::UpdateAnime()
{
    // The parts are touched only when the fade reports a change; otherwise they keep their last
    // alpha.
    if (m_Fade.Update() != 0) {
        SetAnimeAlpha(m_Fade.m_nValue);
    }
}

void CStartupEntryMenuView::Update(float seconds)
{
    UpdateAnime();
    CView::Update(seconds);
}

void CStartupEntryMenuView::SetVisible(int32_t visible)
{
    for (CQuorButton* button : m_apcButton) {
        if (button != nullptr) {
            // Done for hiding as well as showing, so a button does not come back in its pushed or
            // focused look.
            button->SetNormal();
            button->SetVisible(visible);
        }
    }
    newgame_parts::Show(m_pcBand, visible);
    newgame_parts::Show(m_pcBackdrop, visible);
    CView::SetVisible(visible);
}

bool CStartupEntryMenuView::bAddToManager()
{
    for (CQuorButton* button : m_apcButton) {
        // CreateButton has already added the buttons, so only those no longer among the children
        // are added again.
        if (button != nullptr && !isChildView(*this, button)) {
            AddView(button);
        }
    }
    if (m_pcBand != nullptr) {
        m_pcBand->bAddToManager();
    }
    if (m_pcBackdrop != nullptr) {
        m_pcBackdrop->bAddToManager();
    }
    return CView::bAddToManager();
}

// ======== the dialog ========

CStartupEntryMenuDialog::~CStartupEntryMenuDialog() { DeleteContentView(m_pcView); }

void CStartupEntryMenuDialog::Open()
{
    newgame_parts::LoadGroups(kDialogGroups, 1);
    // Besides clearing the last choice, -1 is what lets EventHandle accept a push.
    m_nEntry = -1;
    // A run ended from outside (the program's end) leaves no earlier decide behind.
    m_nResult = 0;
    // The base comes before the view, which takes pcGetBaseView as its parent.
    CreateBase();
    CreateButton();
    // An existing view is kept; a new one is built only when the pointer is null, and a failed
    // allocation leaves the dialog without one.
    if (m_pcView == nullptr) {
        m_pcView = pcMakeView();
        if (m_pcView != nullptr) {
            const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
            m_pcView->Create(uiGetChildIdBase() + 1, uiGetPriority() + 1, CREGION(0, 0, screen.x, screen.y),
                             pcGetBaseView(), pGetAllocator());
        }
    }
    SetTitle(static_cast<E_DLGCAPTION>(m_nCaption), 0);
    CStartupBaseDialog::Open();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
    // Opened: the entries' fade-in and the focused entry's pulse run from the next frame on.
    input_script::ReachPoint(input_script::kPointEntries);
}

void CStartupEntryMenuDialog::Close()
{
    // Keeps a repeated Close from releasing the dialog's groups a second time.
    if (!isOpen()) {
        return;
    }
    CStartupBaseDialog::Close();
    newgame_parts::LoadGroups(kDialogGroups, 0);
}

bool CStartupEntryMenuDialog::bAddToManager()
{
    AddContentView(m_pcView);
    return CStartupBaseDialog::bAddToManager();
}

bool CStartupEntryMenuDialog::bRemoveFromManager()
{
    // The view goes when the dialog leaves the manager, and the destructor makes the same call for
    // one that is still there.
    DeleteContentView(m_pcView);
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

void CStartupEntryMenuDialog::EventHandle(SEventRecord& record)
{
    // Events of this type end here and do not reach the base class.
    if (record.nType == 9) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush && m_pcView != nullptr) {
        // The subtraction is unsigned, so one comparison checks both ends. With a child id base of
        // 1000, ids 5100 to 5102 give options 0 to 2, while 5099 wraps to 4294967295 and is
        // refused.
        const uint32_t offset = record.uiId - (uiGetChildIdBase() + kButtonIdOffset);
        // A push during the fade-in is ignored. The test on m_nEntry also refuses a second push in
        // the time between the end of the fade-out and the closing.
        if (offset < static_cast<uint32_t>(m_pcView->nGetButtonCount()) && !m_pcView->IsAnime() && m_nEntry == -1) {
            m_pcView->SetFadeOutAnime();
            if (pcGetStripSprite() != nullptr) {
                pcGetStripSprite()->SetVisible(0);
            }
            // Only the choice is stored here; Update closes the dialog later, when the fade is
            // over.
            m_nEntry = static_cast<int32_t>(offset);
        }
    }
    CStartupBaseDialog::EventHandle(record);
}

void CStartupEntryMenuDialog::Update(float seconds)
{
    // An entry is stored only after the fade-out has started, so a stored entry with no running
    // fade means that the fade-out has ended. The isOpen test stops a further decide once the
    // dialog is closed.
    if (m_nEntry != -1 && m_pcView != nullptr && !m_pcView->IsAnime() && isOpen()) {
        EnterDecideButton();
    }
    CStartupBaseDialog::Update(seconds);
}

void CStartupEntryMenuDialog::SetVisible(int32_t visible)
{
    // The view may be missing, as it exists only once Open has made it.
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

CStartupEntryMenuView* CStartupOptionDialog::pcMakeView() { return pNewWidgetObject<CStartupOptionView>(pGetAllocator()); }

CStartupEntryMenuView* CStartupEditDialog::pcMakeView() { return pNewWidgetObject<CStartupEditView>(pGetAllocator()); }

// ======== the loops ========

int32_t OptionMenuDlg(int32_t firstEntry, ovra::IMemoryAllocator* allocator)
{
    CStartupOptionDialog dialog;
    // The button count is also the loop's upper bound, so a button added to kKind reaches
    // RunOptionEntry without any change here.
    return RunMenuLoop(dialog, CStartupOptionView::kKind.nButtons, firstEntry, allocator, &RunOptionEntry);
}

int32_t EditMenuDlg(int32_t firstEntry, ovra::IMemoryAllocator* allocator)
{
    CStartupEditDialog dialog;
    return RunMenuLoop(dialog, CStartupEditView::kKind.nButtons, firstEntry, allocator, &RunEditEntry);
}

int32_t OptionMenu(ovra::IMemoryAllocator* allocator)
{
    // An answer other than -1 would be run as the first entry of the next round. RunMenuLoop gives
    // -1 on all its paths, which ends this loop.
    for (int32_t entry = OptionMenuDlg(-1, allocator); entry != -1; entry = OptionMenuDlg(entry, allocator)) {
    }
    return 10;
}

int32_t EditMenu(ovra::IMemoryAllocator* allocator)
{
    // The allocator is handed on as given, null included; RunMenuLoop resolves it.
    for (int32_t entry = EditMenuDlg(-1, allocator); entry != -1; entry = EditMenuDlg(entry, allocator)) {
    }
    return 10;
}
