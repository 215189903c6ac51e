// The message window's life and parts: creation from the window group's parts, destruction, opening
// as the modal view and closing, the portrait, name plate, still and veil, and the parts kept in step
// with the view (priority, visibility, the sprite manager).
#include "text/mes_win.h"

#include "core/lowlib/census.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"
#include "text/mes_transcript.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/link_button.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace mes_win_cpp {

constexpr uint32_t kNeutral = 0x40404040u;
constexpr auto kFormat = static_cast<ovra::OVRA_PIXEL_FORMAT>(9);
constexpr auto kPlain = static_cast<DRAW_TYPE>(2);
constexpr auto kFont = static_cast<EFontType>(2);
// The veil: the black screen effect to level 128 within 300 ms, back within 500 ms.
constexpr int32_t kVeilLevel = 128;
constexpr uint32_t kVeilInMs = 300;
constexpr uint32_t kVeilOutMs = 500;
// The secret plan's picture and the frame an item still gets.
constexpr CNPOINT kHisakuSize{240, 324};
// Total over both sides: an item picture is drawn 3 pixels in from the left and top, and its area
// is 6 wider and higher. A 40 by 40 picture gets a 46 by 46 area with the picture at (3, 3).
constexpr int32_t kItemFrame = 6;
constexpr auto kItemStillSize = static_cast<enDiffSize>(4);
constexpr auto kFaceSize = static_cast<enDiffSize>(0);
// The balloon of the fast-forward button: "fast forward".
constexpr char kFastBalloon[] = "\x91\x81\x91\x97\x82\xe8";

// Gives null both when the surface object cannot be had and when its image cannot be created, so
// callers have one failure to test for. A surface without an image is cleared here and not handed
// out.
CQuorSurface* pMakeSurface(ovra::IMemoryAllocator* allocator, const CNPOINT& size)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface != nullptr && !surface->bCreateEmptyImage(size.x, size.y, allocator, kFormat, 1)) {
        surface->Clear();
        surface = nullptr;
    }
    return surface;
}

// Takes the pointer by reference and nulls it, so a second DestroyParts, as when the destructor
// follows Destroy, skips surfaces already given up.
void FreeSurface(CQuorSurface*& surface)
{
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

// A surface as large as the part, holding a copy of it (none when the part is not loaded).
CQuorSurface* pCopyPart(ovra::IMemoryAllocator* allocator, int32_t part, const CNPOINT* size)
{
    CPartsMgr* parts = pGetPartsMgr();
    CREGION source;
    CQuorSurface* picture = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), &source) : nullptr;
    if (picture == nullptr) {
        return nullptr;
    }
    // The size sets only the new surface's extent. The part is drawn at its own size from the top
    // left, so it is not stretched to fit a larger or smaller extent.
    const CNPOINT extent = size != nullptr ? *size : CNPOINT(source.width, source.height);
    CQuorSurface* surface = pMakeSurface(allocator, extent);
    LayoutHelper::DrawSurface(surface, picture, source, CREGION(0, 0, source.width, source.height), 255,
                              static_cast<DRAW_ACCESS_MODE>(0), kPlain);
    return surface;
}

template <class TSprite>
void DropSprite(TSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

// Adds the sprite unless it is in the manager already. CreateBustupSprite, CreateStillSprite and
// bAddToManager can therefore each ask for the same sprite, in whatever order they run.
template <class TSprite>
void AddIfOut(TSprite* sprite)
{
    if (sprite != nullptr && !sprite->isInManager()) {
        sprite->bAddToManager();
    }
}

template <class TSprite>
void Show(TSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

// Whether showing the button and hiding it again leaves it as hiding it alone does: its sprites keep
// a flag, the overlay's own surface made already (or none to make).
bool isHiddenAlike(const CQuorButton* button)
{
    // A missing button or overlay counts as alike, since there is nothing left to make. Only an
    // overlay that has an own surface not yet made gives false, which sends SetVisible down its
    // slower path.
    const CImageSprite* over = button != nullptr ? button->pcGetOverSprite() : nullptr;
    return over == nullptr || !over->hasOwnSurface() || over->pcGetOwnSurfaceMade() != nullptr;
}

// Hides the button unless nothing of it shows already.
void HideButton(CQuorButton* button)
{
    if (button != nullptr && !button->isHiddenWhole()) {
        button->SetVisible(0);
    }
}

// Hides the button (unless nothing of it shows already) and disables it.
void HideAndDisable(CQuorButton* button)
{
    // Disabling does not depend on the visibility test: a button that is already hidden may still
    // be enabled.
    HideButton(button);
    if (button != nullptr) {
        button->SetEnable(0);
    }
}

// May be null when no such effect is active, so BeginVeil and InvalidateWin both test the result.
CQuorScreenEffect* pVeil() { return pActiveFog(0); }

// The officer with number person, or null (none, or a handle not bound to its record: no game loaded).
const CPerson* pcPerson(EPerson person)
{
    // The range is tested before the person table is asked for, so -1 (a narration, or no portrait
    // shown since InitGrp) ends as null without a lookup.
    const int32_t n = static_cast<int32_t>(person);
    CPersonElement* persons = n >= 0 && n < CMesWin::kPersonLimit ? cGetPersonElement() : nullptr;
    const CPerson* officer = persons != nullptr ? persons->pcGetPerson(person) : nullptr;
    return officer != nullptr && officer->pGetRecord() != nullptr ? officer : nullptr;
}

}  // namespace mes_win_cpp


// Names the base version outright: at this point there are no parts to pass a priority on to, only
// the view's own value to set.
CMesWin::CMesWin() { CView::ChangePriority(kPriorityFront); }

// Releases the parts alone. Closing the window and giving back the modal view, the focus and the
// cursor is left to Destroy, which has to be called while the window system still exists.
CMesWin::~CMesWin() { DestroyParts(); }

void CMesWin::Create(ovra::IMemoryAllocator* alloc, int32_t withPortraits)
{
    // Recorded before the created test, so a repeated call shows in the journal although it
    // changes nothing, not even when it asks for portraits that the first call left out.
    g_StandInJournal.Record("CMesWin::Create", withPortraits);
    if (m_nCreated != 0) {
        return;
    }
    m_pAllocator = pWidgetAllocator(alloc);
    // Closes through the base class, because this class's own Close would be journalled and
    // counted and would try to restore state that no Open has saved.
    CWindow::Close();
    CWindow::Create(0, kPriorityFront, CREGION(0, 0, 972, 212), nullptr, m_pAllocator);
    // Without an allocator m_nCreated stays 0. Open and Close then keep little more than the open
    // flag, and Setup returns before it touches a part.
    if (m_pAllocator == nullptr) {
        return;
    }
    // Says that the window exists, not that its parts do. Each sprite or surface made below may
    // still be null when memory runs out, which is why later methods test them before use.
    m_nCreated = 1;
    CPartsMgr* parts = pGetPartsMgr();
    const EG1T group = static_cast<EG1T>(kGroup);
    // The part group stays loaded until the end of Create, while the frame, the animation frames
    // and the fast-forward pictures are copied into surfaces of the window's own. Those copies are
    // what is drawn later, so the group can be let go again.
    const bool loaded = parts != nullptr && parts->Load(group, -1, nullptr);
    m_pcFrame = mes_win_cpp::pCopyPart(m_pAllocator, kFramePart, nullptr);
    // Made before the text, name and animation sprites, which are all given this sprite when they
    // are initialised. DestroyParts drops it after them for the same reason.
    m_pcBack = pNewWidgetObject<CImageSprite>(m_pAllocator);
    if (m_pcBack != nullptr) {
        // Draws from m_pcFrame without taking it over: the window keeps the surface and frees it
        // once the sprite is gone.
        m_pcBack->bCreate(m_pcFrame, kPriorityFront, nullptr, mes_win_cpp::kPlain);
        CREGION area;
        CalcMsgWinRegion(area);
        m_pcBack->SetArea(area);
        if (m_pcFrame != nullptr) {
            m_pcBack->SetSrcRegion(CREGION(0, 0, m_pcFrame->nGetWidth(), m_pcFrame->nGetHeight()));
        }
    }
    m_pcText = pNewWidgetObject<CFontSprite>(m_pAllocator);
    if (m_pcText != nullptr) {
        m_pcText->bInitialize(CNPOINT(kTextRegion.x, kTextRegion.y), kPriorityText,
                              CNPOINT(kTextRegion.width, kTextRegion.height), m_pcBack, m_pAllocator);
    }
    // Without portraits the bust, still and animation sprites and their surfaces stay null.
    // CreateStillSprite then does nothing, and CreateBustupSprite returns before it draws even the
    // name.
    if (withPortraits != 0) {
        m_pcBustup = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (m_pcBustup != nullptr) {
            // The position is a placeholder: CreateBustupSprite sets the real area from
            // CalcPersonRegion before it shows the sprite.
            m_pcBustup->bInitialize(CNPOINT(478, 90), kPriorityBustup, kBustupSize, nullptr, nullptr, nullptr, nullptr,
                                    0, 0, m_pAllocator, 0);
        }
        m_pcPortrait = mes_win_cpp::pMakeSurface(m_pAllocator, kPortraitSize);
        m_pcStill = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (m_pcStill != nullptr) {
            m_pcStill->bInitialize(CNPOINT(0, 0), kPriorityBustup, kStillSize, nullptr, nullptr, nullptr, nullptr, 0,
                                   0, m_pAllocator, 0);
        }
    }
    m_pcName = pNewWidgetObject<CFontSprite>(m_pAllocator);
    if (m_pcName != nullptr) {
        m_pcName->bInitialize(CNPOINT(kNameRegion.x, kNameRegion.y), kPriorityText,
                              CNPOINT(kNameRegion.width, kNameRegion.height), m_pcBack, m_pAllocator);
    }
    m_rgText = kTextRegion;
    if (withPortraits != 0) {
        m_pcAnime = pNewWidgetObject<CAnimeSprite>(m_pAllocator);
        // One surface holds the four animation frames side by side, so it is four frames wide and
        // one high.
        m_pcSheet = mes_win_cpp::pMakeSurface(m_pAllocator, CNPOINT(kAnimeSize.x * 4, kAnimeSize.y));
        if (m_pcAnime != nullptr) {
            m_pcAnime->Initialize(CREGION(CNPOINT(0, 0), kAnimeSize), uiGetPriority() + 1, nullptr, m_pcBack,
                                  m_pAllocator);
        }
        // Frame i comes from part kAnimePart + i and goes to x = i * kAnimeSize.x: frame 2 starts
        // two frame widths in. A part that cannot be had leaves its place undrawn while the other
        // frames keep theirs.
        for (int32_t i = 0; i < 4 && m_pcSheet != nullptr && parts != nullptr; ++i) {
            CREGION source;
            CQuorSurface* picture = parts->pGetParts(static_cast<ESurfaceParts>(kAnimePart + i), &source);
            if (picture != nullptr) {
                LayoutHelper::DrawSurface(m_pcSheet, picture, source,
                                          CREGION(i * kAnimeSize.x, 0, kAnimeSize.x, kAnimeSize.y), 255,
                                          static_cast<DRAW_ACCESS_MODE>(0), mes_win_cpp::kPlain);
            }
        }
        if (m_pcAnime != nullptr && m_pcSheet != nullptr) {
            m_pcAnime->SetSurface(m_pcSheet, kAnimeSize, 0, nullptr);
            // The picture and alpha tracks get the same halt and loop flags, so neither starts out
            // in a different state from the other.
            for (CAnimeSpriteData* track : {m_pcAnime->pGetImageTrack(), m_pcAnime->pGetAlphaTrack()}) {
                if (track != nullptr) {
                    track->byFlags |= CAnimeSpriteData::kFlagHalt | CAnimeSpriteData::kFlagLoop;
                }
            }
        }
    }
    // Both button makers derive ids and priorities from the view's own, so they have to run after
    // CWindow::Create. MakeFastButton also copies parts, so it has to run before the group is
    // unloaded.
    MakeChoiceButtons();
    MakeFastButton();
    m_nEventSkip = 0;
    // Pairs with the Load above: a load that failed, or was never tried for want of a parts
    // manager, is not undone.
    if (loaded) {
        parts->UnLoad(group, -1, nullptr);
    }
}

void CMesWin::MakeChoiceButtons()
{
    // The shared button parts are loaded for as long as both buttons are being set up. The call
    // with 0 at the end is the counterpart and must be reached on every path, so a failed button
    // continues the loop instead of returning.
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < 2; ++i) {
        CQuorStrButton* button = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
        m_apcChoice[i] = button;
        if (button == nullptr) {
            continue;
        }
        // Ids follow the window's own: the first choice gets id + 1, the second id + 2, and
        // MakeFastButton takes id + 3. A further button needs a number outside these.
        button->Create(uiGetId() + 1 + static_cast<uint32_t>(i), uiGetPriority() + 1, kChoiceRegion[i], this,
                       m_pAllocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kChoicePart));
        // Stays hidden until a question needs it. SetVisible keeps it so even when the whole
        // window is shown.
        button->SetVisible(0);
        AddView(button);
    }
    // Each button names the other as its neighbour in two pad directions and nothing in the other
    // two, so the pad moves back and forth between them. With one button missing there is nowhere
    // to move and no entry is made.
    if (m_apcChoice[0] != nullptr && m_apcChoice[1] != nullptr) {
        AddPadInfo(m_apcChoice[0], m_apcChoice[1], m_apcChoice[1], nullptr, nullptr, 0, 0, 0, 0, 0);
        AddPadInfo(m_apcChoice[1], m_apcChoice[0], m_apcChoice[0], nullptr, nullptr, 0, 0, 0, 0, 0);
    }
    LayoutHelper::LoadHanyouBtnParts(0);
}

void CMesWin::MakeFastButton()
{
    // The copies get the size of the button, so the region named whole below covers each of them
    // exactly.
    const CNPOINT size(kFastRegion.width, kFastRegion.height);
    for (int32_t i = 0; i < 4; ++i) {
        m_apcFast[i] = mes_win_cpp::pCopyPart(m_pAllocator, kFastPart + i, &size);
    }
    m_pcFast = pNewWidgetObject<CQuorBalloonButton>(m_pAllocator);
    if (m_pcFast == nullptr) {
        return;
    }
    m_pcFast->Create(uiGetId() + 3, uiGetPriority() + 1, kFastRegion, this, m_pAllocator);
    const CREGION whole(0, 0, kFastRegion.width, kFastRegion.height);
    // Maps button states to the four pictures: states 0 to 3 use their own, states 4 and 5 fall
    // back to picture 0.
    const int32_t order[BTN_STATE_COUNT] = {0, 1, 2, 3, 0, 0};
    for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
        // A picture that could not be copied leaves its state without a surface of its own; the
        // other states are still set.
        if (m_apcFast[order[state]] != nullptr) {
            m_pcFast->SetImageSurface(static_cast<EButtonState>(state), m_apcFast[order[state]], &whole);
        }
    }
    m_pcFast->SetSwitchButton(true);
    m_pcFast->SetVisible(0);
    m_pcFast->SetViewFlag(kFlagPixelHit, true);
    m_pcFast->SetBalloonString(mes_win_cpp::kFastBalloon);
    AddView(m_pcFast);
    // Starts hidden and disabled, the same condition that Open puts it in each time.
    m_pcFast->SetEnable(0);
}

// Takes things down from users to used: the buttons leave the view before they are destroyed, then
// the pad links go, then the sprites, and last the surfaces the sprites and the fast-forward
// button draw from. Freeing a surface earlier would leave a sprite pointing at it.
void CMesWin::DestroyParts()
{
    ovra::IMemoryAllocator* allocator = m_pAllocator;
    for (CQuorStrButton*& button : m_apcChoice) {
        if (button != nullptr) {
            DelView(button);
            button->Destroy();
            DeleteWidgetObject(button, allocator);
        }
    }
    if (m_pcFast != nullptr) {
        DelView(m_pcFast);
        m_pcFast->Destroy();
        DeleteWidgetObject(m_pcFast, allocator);
    }
    // The pad entries name the choice buttons, which are gone by now, so none may be left behind.
    AllDeletePadNode();
    mes_win_cpp::DropSprite(m_pcAnime, allocator);
    mes_win_cpp::DropSprite(m_pcText, allocator);
    mes_win_cpp::DropSprite(m_pcName, allocator);
    // Dropped after the animation, text and name sprites, which were initialised with it.
    mes_win_cpp::DropSprite(m_pcBack, allocator);
    mes_win_cpp::DropSprite(m_pcBustup, allocator);
    mes_win_cpp::DropSprite(m_pcStill, allocator);
    mes_win_cpp::FreeSurface(m_pcFrame);
    mes_win_cpp::FreeSurface(m_pcPortrait);
    mes_win_cpp::FreeSurface(m_pcSheet);
    for (CQuorSurface*& surface : m_apcFast) {
        mes_win_cpp::FreeSurface(surface);
    }
}

void CMesWin::Destroy()
{
    g_StandInJournal.Record("CMesWin::Destroy");
    // Closing comes first because Close still works on the parts (it stops the animation and shows
    // the view) and has to hand back the modal view, the focus, the cursor and the narration bar.
    if (m_nOpen != 0) {
        Close();
    }
    DestroyParts();
    if (m_nCreated != 0) {
        CWindow::Close();
        CView::Destroy();
    }
    m_nCreated = 0;
    m_nEventSkip = 0;
    m_nOpen = 0;
}

// ======== opening and closing ========

bool CMesWin::Open(uint32_t priority, CView* owner)
{
    census::Updated("CMesWin");
    // OpenForMessage sets m_nQuiet around its call, so openings the window makes for itself are
    // neither journalled nor counted.
    if (m_nQuiet == 0) {
        g_StandInJournal.Record("CMesWin::Open", static_cast<int32_t>(priority));
        ++m_uiOpenCount;
    }
    // A second opening must not run the saving steps below: they would store this window's own
    // modal view and focus over the ones Close has to bring back. The priority and owner passed
    // are ignored too.
    if (m_nOpen != 0) {
        COnlineError::BeginIgnoreError();
        return true;
    }
    // Stick emulation is forced to 0 while the window is open. Close puts the saved value back,
    // also for a window without parts, so it is saved before that case returns.
    m_bySavedStick = CView::bNoStickEmulate;
    CView::bNoStickEmulate = 0;
    m_pcOwner = owner;
    m_nOpen = 1;
    if (m_nCreated == 0) {
        // A window without parts only keeps its open flag.
        return true;
    }
    // Saved whether or not there is an owner, because Close sets the saved view again in both
    // cases. With an owner the modal view is left alone here, and Close then sets the view found
    // at opening.
    m_pcSavedModal = g_WindowSystem.pGetModalView();
    if (owner == nullptr) {
        g_WindowSystem.SetModalView(this);
    }
    // The text and name surfaces are wiped while hidden. Otherwise Setup, which shows the text
    // sprite before anything new is drawn, would bring up the previous message.
    mes_win_cpp::Show(m_pcText, 0);
    if (m_pcText != nullptr && m_pcText->pGetOwnSurface() != nullptr) {
        m_pcText->pGetOwnSurface()->DrawFillClear(0);
    }
    mes_win_cpp::Show(m_pcBack, 0);
    if (m_pcName != nullptr && m_pcName->pGetOwnSurface() != nullptr) {
        m_pcName->pGetOwnSurface()->DrawFillClear(0);
    }
    mes_win_cpp::Show(m_pcBustup, 0);
    mes_win_cpp::Show(m_pcName, 0);
    mes_win_cpp::Show(m_pcStill, 0);
    mes_win_cpp::HideAndDisable(m_pcFast);
    // Unless m_nFastEnabled is set, an earlier fast forward ends here: the button goes back to
    // normal and the event skip is cleared. When it is set, both carry over from one opening to
    // the next.
    if (m_nFastEnabled == 0 && m_pcFast != nullptr) {
        m_pcFast->SetNormal();
        m_nEventSkip = 0;
    }
    for (CQuorStrButton* button : m_apcChoice) {
        mes_win_cpp::HideAndDisable(button);
    }
    CWindow::Open();
    // Goes through this class's ChangePriority, so the sprites and choice buttons follow. When the
    // priority is unchanged they keep the separate priorities given in Create.
    if (priority != uiGetPriority()) {
        ChangePriority(priority);
    }
    // Takes no input yet: Setup enables the window once it is placed and shown.
    SetEnable(0);
    m_nDrag = 0;
    m_nWait = 1;
    // The position, range and focus check are read before the cursor is released, since Close
    // starts the cursor again from them. A cursor that was not shown is left as it is, at both
    // ends.
    if (CMouseCursorManager* cursor = pGetMouseCursorManager(); cursor != nullptr) {
        m_nCursorShown = cursor->isShown() ? 1 : 0;
        m_nCursorFocusCheck = cursor->IsFocusCheck();
        m_ptCursor = cursor->ptGetCursorPos();
        m_rgCursor = cursor->rgGetCursorRange();
        if (m_nCursorShown != 0) {
            cursor->SetFocusCheck(0);
            cursor->ReleaseMouseCursor();
        }
    }
    // Clears the focus and keeps the view that had it. Setup gives the focus to this window, and
    // Close hands it back to the saved view.
    m_pcSavedFocus = g_WindowSystem.SetFocusView(nullptr, 0);
    if (m_nKeepBar == 0) {
        COneNarrationViewManager* bar = pGetOneNarrationViewManager();
        if (bar != nullptr && bar->isInManager()) {
            // The priority has to be read before the bar is removed, because Close adds it again
            // with this value. m_nBarHidden notes that the removal happened here, so a bar that
            // was already out is not added by Close.
            m_uiBarPriority = bar->GetPriority();
            bar->bRemoveFromManager();
            m_nBarHidden = 1;
        }
    }
    COnlineError::BeginIgnoreError();
    RenderFrame();
    return true;
}

void CMesWin::Close()
{
    // Counted even when the window is not open, so m_uiCloseCount can run ahead of m_uiOpenCount.
    if (m_nQuiet == 0) {
        g_StandInJournal.Record("CMesWin::Close");
        ++m_uiCloseCount;
    }
    if (m_nOpen == 0) {
        return;
    }
    // Without parts, Open changed only the stick setting, the owner and the flag, so there is no
    // modal view, focus or cursor to restore.
    if (m_nCreated == 0) {
        m_nOpen = 0;
        CView::bNoStickEmulate = m_bySavedStick != 0 ? 1 : 0;
        return;
    }
    COnlineError::EndIgnoreError();
    StopAnime();
    // Undoes the disabling done by Open, and any hiding since, before the base class closes the
    // view. The choice and fast-forward buttons stay hidden through this call.
    SetVisible(1);
    SetEnable(1);
    CWindow::Close();
    g_WindowSystem.SetModalView(m_pcSavedModal);
    m_pcSavedModal = nullptr;
    m_pcOwner = nullptr;
    if (m_nCursorShown != 0) {
        if (CMouseCursorManager* cursor = pGetMouseCursorManager(); cursor != nullptr) {
            cursor->InitializeMouseCursor(&m_ptCursor, &m_rgCursor);
            cursor->SetFocusCheck(m_nCursorFocusCheck);
        }
    }
    g_WindowSystem.SetFocusView(m_pcSavedFocus, 0);
    // Adds the bar only if Open took it out and m_nKeepBar is still 0. The mark is then cleared,
    // so it is not added twice.
    if (m_nKeepBar == 0 && m_nBarHidden != 0) {
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
            bar->bAddToManager(m_uiBarPriority, 1);
        }
        m_nBarHidden = 0;
    }
    m_nOpen = 0;
    RenderFrame();
    CView::bNoStickEmulate = m_bySavedStick != 0 ? 1 : 0;
}

void CMesWin::OpenForMessage()
{
    // The quiet mark covers just this one call. It must be back at 0 before anyone else opens the
    // window, or that opening would go unrecorded.
    m_nQuiet = 1;
    Open(kPriorityFront, nullptr);
    m_nQuiet = 0;
}

void CMesWin::CloseForMessage()
{
    m_nQuiet = 1;
    Close();
    m_nQuiet = 0;
}

void CMesWin::Setup(const CREGION& region, EPerson /*person*/)
{
    // An open window whose text sprite is not in the active sprite manager is closed and opened
    // again: CloseForMessage brings m_nOpen to 0, so the next test opens it afresh. A closed
    // window just opens, and one already on screen skips both.
    const bool onScreen = m_pcText != nullptr && m_pcText->isActiveSpriteManager();
    if (!onScreen && m_nOpen != 0 && m_nCreated != 0) {
        CloseForMessage();
    }
    if (m_nOpen == 0) {
        OpenForMessage();
    }
    if (m_nCreated == 0) {
        return;
    }
    // Must follow the opening, which disables the window and clears the focus. Only the region's
    // position is used below; its width and height are ignored.
    SetEnable(1);
    g_WindowSystem.SetFocusView(this, 0);
    SetAreaPos(CNPOINT(region.x, region.y));
    mes_win_cpp::Show(m_pcText, 1);
    mes_win_cpp::Show(m_pcBack, 1);
    if (m_pcBack != nullptr) {
        m_pcBack->SetAreaPos(CNPOINT(region.x, region.y));
    }
    mes_win_cpp::Show(m_pcAnime, 0);
    mes_win_cpp::HideButton(m_pcFast);
}

// ======== the pieces of the picture ========

void CMesWin::CreateBustupSprite(EPerson person, E_BUSTUP_POS pos, const char* name, int32_t faceId)
{
    // An unknown officer, or a window made without portraits, leaves portrait and name as they
    // were. With BUSTUP_POS_NONE only the name plate is drawn, and a portrait already up stays.
    const CPerson* officer = mes_win_cpp::pcPerson(person);
    if (officer == nullptr || m_pcBustup == nullptr) {
        return;
    }
    if (pos != BUSTUP_POS_NONE) {
        CQuorSurface* face = nullptr;
        tagRECT rect{0, 0, 0, 0};
        int32_t texture = 0;
        if (quorframebuffer* cache = GetQuorFrameBuffer(); cache != nullptr) {
            // A face id of -1 means the officer's own face; another id shows that face under the
            // same officer. The cache hands back a surface and the rectangle of it that holds the
            // face.
            cache->create(faceId == -1 ? officer->nGetFace() : faceId, mes_win_cpp::kFaceSize, face, texture, rect);
        }
        CREGION to;
        CalcPersonRegion(to, pos);
        if (m_pcPortrait != nullptr) {
            // Wiped even when no face was found, so the portrait comes out empty instead of
            // showing the previous speaker.
            m_pcPortrait->DrawFillClear(0);
            if (face != nullptr) {
                m_pcPortrait->DrawSurface(face, CREGION(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                          CREGION(0, 0, to.width, to.height), 255, mes_win_cpp::kNeutral, 0, 0, 0, 0,
                                          static_cast<DRAW_ACCESS_MODE>(1), mes_win_cpp::kPlain, 0);
            }
        }
        m_pcBustup->SetSurface(m_pcPortrait);
        // The portrait surface has a fixed size while the position decides how large the face is
        // drawn, so the sprite shows just the part filled above.
        m_pcBustup->SetSrcRegion(CREGION(0, 0, to.width, to.height));
        m_pcBustup->SetArea(to);
        m_pcBustup->SetVisible(1);
        // Remembered for RefreshName. A name drawn without a portrait does not change it.
        m_eShown = person;
    }
    // A name passed in takes the place of the officer's full name, for this drawing only:
    // RefreshName goes back to the full name.
    const char* shownName = name != nullptr ? name : officer->strGetFullName();
    if (shownName != nullptr) {
        DrawName(shownName);
    }
    if (pos != BUSTUP_POS_NONE) {
        mes_win_cpp::Show(m_pcBustup, 1);
        mes_win_cpp::AddIfOut(m_pcBustup);
    }
    mes_win_cpp::Show(m_pcName, 1);
    mes_win_cpp::AddIfOut(m_pcName);
}

void CMesWin::DrawName(const char* name)
{
    CQuorSurface* surface = m_pcName != nullptr ? m_pcName->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // The old name has to be wiped first, as a shorter new one would not cover it.
    surface->DrawFillClear(0);
    CTextArea area(surface);
    area.SetFontType(mes_win_cpp::kFont);
    area.SetFontColor(m_eNameColor);
    area.SetLocate(static_cast<ETextLocate>(2));
    // The text is centred on x, so x is the middle of the plate: on a plate 200 wide it is 100.
    area.SetPos(CNPOINT(kNameRegion.width / 2, 2));
    area.strDrawHCenter(name);
    m_pcName->SetUpdateSurface(1);
}

void CMesWin::RefreshName()
{
    // After InitGrp m_eShown is -1, pcPerson gives null and the plate is left alone.
    if (const CPerson* officer = mes_win_cpp::pcPerson(m_eShown); officer != nullptr) {
        DrawName(officer->strGetFullName());
    }
}

void CMesWin::CreateStillSprite(ESTL_TYPE type, int32_t id)
{
    if (m_pcStill == nullptr) {
        return;
    }
    CREGION window;
    CalcMsgWinRegion(window);
    const int32_t screenWidth = g_WindowSystem.ptGetScreenSize().x;
    CQuorSurface* surface = m_pcStill->pGetOwnSurface();
    switch (type) {
    case STL_STILL: {
        const CNPOINT size = LayoutHelper::ptGetStillSize(static_cast<EStill>(id));
        // Centred across the screen and placed in the space above the message window, shifted down
        // by half of 94. For a window at y = 500 and a still 324 high, y is (500 - 324 + 94) / 2 =
        // 135.
        m_pcStill->SetArea(CREGION((screenWidth - size.x) / 2, (window.y - size.y + 94) / 2, size.x, size.y));
        m_pcStill->SetSrcRegion(CREGION(0, 0, size.x, size.y));
        if (surface != nullptr) {
            LayoutHelper::bLoadStillSurface(static_cast<EStill>(id), surface, m_pAllocator, m_pAllocator);
        }
        break;
    }
    case STL_HISAKU:
        m_pcStill->SetArea(CREGION((screenWidth - mes_win_cpp::kHisakuSize.x) / 2, (window.y - mes_win_cpp::kHisakuSize.y + 94) / 2,
                                   mes_win_cpp::kHisakuSize.x, mes_win_cpp::kHisakuSize.y));
        m_pcStill->SetSrcRegion(CREGION(CNPOINT(0, 0), mes_win_cpp::kHisakuSize));
        if (surface != nullptr) {
            const CREGION picture(CNPOINT(0, 0), mes_win_cpp::kHisakuSize);
            surface->DrawFillClear(0);
            // The picture comes from a painter registered with SetHisakuPicture. With none
            // registered the surface stays as cleared, so no earlier still shows through.
            if (const mes_win_still::PFN_HISAKU_PICTURE painter = mes_win_still::pfnGetHisakuPicture()) {
                painter(surface, picture, static_cast<EHisaku>(id));
            }
            LayoutHelper::AddCursorAndAlphaTest(surface, picture, m_pAllocator, 0, 1);
        }
        break;
    case STL_ITEM: {
        CQuorSurface* picture = nullptr;
        tagRECT rect{0, 0, 0, 0};
        int32_t texture = 0;
        if (quorframebuffer* cache = GetQuorFrameBuffer(); cache != nullptr) {
            // Without a cache the rectangle stays all zero: w and h are 0 and the area shrinks to
            // the 6 by 6 frame.
            cache->create(id, mes_win_cpp::kItemStillSize, picture, texture, rect);
        }
        const int32_t w = rect.right - rect.left;
        const int32_t h = rect.bottom - rect.top;
        m_pcStill->SetArea(CREGION((screenWidth - w + mes_win_cpp::kItemFrame) / 2, (window.y - h + 100) / 2, w + mes_win_cpp::kItemFrame,
                                   h + mes_win_cpp::kItemFrame));
        m_pcStill->SetSrcRegion(CREGION(0, 0, w + mes_win_cpp::kItemFrame, h + mes_win_cpp::kItemFrame));
        if (surface != nullptr) {
            surface->DrawFillClear(0);
            if (picture != nullptr) {
                LayoutHelper::DrawSurface(surface, picture, CREGION(rect.left, rect.top, w, h),
                                          CREGION(mes_win_cpp::kItemFrame / 2, mes_win_cpp::kItemFrame / 2, w, h), 255,
                                          static_cast<DRAW_ACCESS_MODE>(0), mes_win_cpp::kPlain);
            }
            LayoutHelper::AddCursorAndAlphaTest(surface, CREGION(0, 0, w + mes_win_cpp::kItemFrame, h + mes_win_cpp::kItemFrame), m_pAllocator,
                                                0, 1);
        }
        break;
    }
    default:
        // An unknown type keeps the area and picture of the last still, and the sprite is shown
        // all the same.
        break;
    }
    m_pcStill->SetUpdateSurface(1);
    mes_win_cpp::Show(m_pcStill, 1);
    mes_win_cpp::AddIfOut(m_pcStill);
}

void CMesWin::LoadMesWinBack()
{
    CREGION region;
    CalcMsgWinRegion(region);
    // Set only when the region differs from the current one, so calling this for each message
    // costs nothing while the window stays put.
    if (m_pcBack != nullptr && m_pcBack->rcGetArea() != region) {
        m_pcBack->SetArea(region);
    }
}

void CMesWin::InitGrp()
{
    // Forgets whose portrait is up, so RefreshName draws nothing until CreateBustupSprite shows
    // the next one.
    m_eShown = static_cast<EPerson>(-1);
    LoadBackGrp();
}

// The counterpart is InvalidateWin, which should get the same veil value: with 0 neither does
// anything, and a veil begun here stays up until that call ends it.
void CMesWin::BeginVeil(int32_t veil)
{
    if (veil == 0 || m_nCreated == 0) {
        return;
    }
    if (CQuorScreenEffect* effect = mes_win_cpp::pVeil(); effect != nullptr) {
        effect->bBeginEffect(kPriorityVeil, mes_win_cpp::kVeilLevel, EFFECT_TYPE_BLACK, 1, mes_win_cpp::kVeilInMs, 0);
    }
}

void CMesWin::InvalidateWin(int32_t veil)
{
    if (veil == 0 || m_nCreated == 0) {
        return;
    }
    // Ends the veil and nothing else: the window, its sprites and its open state are untouched.
    if (CQuorScreenEffect* effect = mes_win_cpp::pVeil(); effect != nullptr) {
        effect->bEndEffect(mes_win_cpp::kVeilOutMs, 0, 0);
    }
}

// ======== the parts in step with the view ========

void CMesWin::ChangePriority(uint32_t priority)
{
    // Puts the back, text, name, portrait, still and animation sprites all at the view's priority,
    // replacing the different ones they were created with.
    CView::ChangePriority(priority);
    if (m_pcStill != nullptr) {
        m_pcStill->ChangePriority(priority);
    }
    if (m_pcBustup != nullptr) {
        m_pcBustup->ChangePriority(priority);
    }
    if (m_pcBack != nullptr) {
        m_pcBack->ChangePriority(priority);
    }
    if (m_pcName != nullptr) {
        m_pcName->ChangePriority(priority);
    }
    if (m_pcText != nullptr) {
        m_pcText->ChangePriority(priority);
    }
    if (m_pcAnime != nullptr) {
        m_pcAnime->ChangePriority(priority);
    }
    for (CQuorStrButton* button : m_apcChoice) {
        if (button != nullptr) {
            // One above the sprites, as in MakeChoiceButtons, so the answers are not covered by
            // the window's back: at priority 100 the sprites get 100 and the buttons 101.
            button->ChangePriority(priority + 1);
        }
    }
}

void CMesWin::SetVisible(int32_t visible)
{
    // The window shows and hides with its parts as any view does, but its buttons stay hidden (a
    // question shows its own). Shown first and hidden again, a button keeps nothing of it but when
    // its overlay's surface is still to be made (showing makes it): then it is shown first here too.
    const bool showButtonsFirst = visible != 0 && !(mes_win_cpp::isHiddenAlike(m_apcChoice[0]) &&
                                                    mes_win_cpp::isHiddenAlike(m_apcChoice[1]) &&
                                                    mes_win_cpp::isHiddenAlike(m_pcFast));
    // The base class shows the buttons along with everything else, which makes the missing overlay
    // surface; the three calls after it hide them again.
    if (showButtonsFirst) {
        CView::SetVisible(visible);
        mes_win_cpp::Show(static_cast<CView*>(m_apcChoice[0]), 0);
        mes_win_cpp::Show(static_cast<CView*>(m_apcChoice[1]), 0);
        mes_win_cpp::Show(static_cast<CView*>(m_pcFast), 0);
        return;
    }
    // From here the flag, the base sprite and the children are set one by one in place of the base
    // call, so that the three buttons can be passed over.
    SetFlagBits(kFlagVisible, visible != 0);
    if (CQuorSprite* sprite = pcGetBaseSprite(); sprite != nullptr) {
        sprite->SetVisible(visible);
    }
    for (CView* child = pcGetFirstChild(); child != nullptr; child = child->pcGetNextView()) {
        // The children are never null here, so a button that could not be made matches none of
        // them. The cast below holds because only these three buttons pass the test.
        if (child == m_apcChoice[0] || child == m_apcChoice[1] || child == m_pcFast) {
            mes_win_cpp::HideButton(static_cast<CQuorButton*>(child));
        } else {
            child->SetVisible(visible);
        }
    }
}

void CMesWin::SetEventVisible(int32_t visible)
{
    // Has to come first: it may show the buttons as children of the view, and the lines after it
    // set them right. The choices come back only while m_nSelect says a question is up, and the
    // fast-forward button not at all. Portrait, still and name are not set here.
    CView::SetVisible(visible);
    for (CQuorStrButton* button : m_apcChoice) {
        mes_win_cpp::Show(static_cast<CView*>(button), visible != 0 && m_nSelect != 0 ? 1 : 0);
    }
    mes_win_cpp::Show(static_cast<CView*>(m_pcFast), 0);
    mes_win_cpp::Show(m_pcBack, visible);
    mes_win_cpp::Show(m_pcText, visible);
    mes_win_cpp::Show(m_pcAnime, visible);
}

bool CMesWin::bAddToManager()
{
    // The result tells of the view alone; a sprite that could not be added does not change it.
    const bool result = CView::bAddToManager();
    mes_win_cpp::AddIfOut(m_pcStill);
    mes_win_cpp::AddIfOut(m_pcBustup);
    mes_win_cpp::AddIfOut(m_pcBack);
    mes_win_cpp::AddIfOut(m_pcName);
    mes_win_cpp::AddIfOut(m_pcText);
    if (m_pcAnime != nullptr) {
        m_pcAnime->bAddToManager(0);
        // Hidden after adding, so the animation does not appear just because the window joined the
        // manager.
        m_pcAnime->SetVisible(0);
    }
    return result;
}

bool CMesWin::bRemoveFromManager()
{
    // The sprites are members and not child views, so they are taken out by hand before the view
    // itself. The surfaces and sprites stay allocated, and bAddToManager can put them back.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcText), static_cast<CQuorSprite*>(m_pcBack),
                                static_cast<CQuorSprite*>(m_pcBustup), static_cast<CQuorSprite*>(m_pcStill),
                                static_cast<CQuorSprite*>(m_pcName)}) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    if (m_pcAnime != nullptr) {
        m_pcAnime->bRemoveFromManager();
    }
    return CView::bRemoveFromManager();
}

void CMesWin::AddToManagerSelectButtonSprite()
{
    for (CQuorStrButton* button : m_apcChoice) {
        if (button != nullptr) {
            button->AddSprites();
        }
    }
}

void CMesWin::RemoveFromManagerSelectButtonSprite()
{
    for (CQuorStrButton* button : m_apcChoice) {
        if (button != nullptr) {
            button->RemoveSprites();
        }
    }
}

// ======== the journal ========

void CMesWin::Shown(EPerson person, E_BUSTUP_POS pos, const char* text)
{
    // A negative number means a narration: person 12 is entered as speech with speaker 12, person
    // -1 as a narration with speaker -1. The transcript finds the numbered message behind the text
    // by comparing texts, so the text must be passed as it was built.
    const bool spoken = static_cast<int32_t>(person) >= 0;
    mes_transcript::pAdd(spoken ? MES_KIND_PERSON : MES_KIND_NARRATION, spoken ? static_cast<int32_t>(person) : -1,
                         text);
    ++m_uiShownCount;
    m_LastShown.ePerson = person;
    m_LastShown.ePosition = pos;
    m_LastShown.szText[0] = '\0';
    // A null text is kept as an empty one, so a reader of the record always finds a string.
    szStrNCpy(m_LastShown.szText, text != nullptr ? text : "", SShown::kTextMax);
}

void CMesWin::ResetRecord()
{
    m_uiOpenCount = 0;
    m_uiCloseCount = 0;
    m_uiShownCount = 0;
    m_LastShown = SShown{};
    // Without parts, being open is little more than a flag and can be dropped here. A created
    // window keeps its state, because only Close restores what Open saved.
    if (m_nCreated == 0) {
        m_nOpen = 0;
    }
}

// The window may not be created yet when this returns it: Create is a separate call, and until
// then the window has no parts to show.
CMesWin* pGetMesWin()
{
    // Made on first use, once the window system it registers with exists, and kept for the life of
    // the program: no destructor runs at exit, after the window system and the heaps are gone.
    static CMesWin* const s_pMesWin = new CMesWin();
    return s_pMesWin;
}

namespace mes_win_still {

namespace {
PFN_HISAKU_PICTURE s_pfnHisakuPicture = nullptr;
}  // namespace

// Replaces the painter used for later secret plan stills; null takes it away. A still already
// painted is not drawn again.
void SetHisakuPicture(PFN_HISAKU_PICTURE painter) { s_pfnHisakuPicture = painter; }

PFN_HISAKU_PICTURE pfnGetHisakuPicture() { return s_pfnHisakuPicture; }

}  // namespace mes_win_still
