// The standard button's creation and teardown, its state images, the overlay sprite, and its
// geometry, visibility and priority.
#include "ui/widgets/quor_button.h"

#include <algorithm>

#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The button's look is layered: the base sprite shows the image of the current state, three focus
// sprites carry copies of the focus images or the cursor frame, and an optional overlay sprite
// adds a picture per state. Create makes the base and focus sprites, the image setters fill the
// state images and refresh the highlight copies, and DrawButton picks the state that SetImageState
// puts on the base sprite. While isZeroNinUnseen() holds, focus sprites and their copies may only
// be noted as owed or pending; code that needs them has to settle those notes first, as
// pcGetFocusSprite does.
constexpr DRAW_TYPE kOverlayDrawType = static_cast<DRAW_TYPE>(2);
// Marks a state that has no cursor group; Create and Destroy both skip it, so loads and unloads
// stay paired.
constexpr EG1T kNoGroup = static_cast<EG1T>(-1);

// The cursor frame's part groups and parts of each state, by default.
constexpr int32_t kCursorGroups[BTN_STATE_COUNT] = {22, 23, 24, 295, 22, 26};
// SetCursorDefault reads the three tables by the same index. Entries 0 and 4 are equal (group 22,
// parts 351 to 359), so those two states start with the same frame.
constexpr int32_t kCursorFirst[BTN_STATE_COUNT] = {351, 360, 369, 5270, 351, 387};
constexpr int32_t kCursorLast[BTN_STATE_COUNT] = {359, 368, 377, 5278, 359, 395};

}  // namespace

// Not pushable outranks pushed: pushable 0, pushed 1, focused 1 gives BTN_STATE_OFF_FOCUS, not
// BTN_STATE_PUSH_FOCUS.
EButtonState eGetBtnState(int32_t pushable, int32_t pushed, int32_t focused)
{
    if (pushable == 0) {
        return focused != 0 ? BTN_STATE_OFF_FOCUS : BTN_STATE_OFF;
    }
    if (pushed != 0) {
        return focused != 0 ? BTN_STATE_PUSH_FOCUS : BTN_STATE_PUSH;
    }
    return focused != 0 ? BTN_STATE_FOCUS : BTN_STATE_NORMAL;
}

CQuorButton::CQuorButton()
{
    SetPushSE(kPushSE);
    SetRefuseSE(kRefuseSE);
    SetCursorDefault();
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        // kNoPart marks the state as not animated until SetImageID gives it more than one frame.
        m_aeAnimeFirst[s] = kNoPart;
        m_adwOverColour[s] = CQuorSurface::kNeutralColour;
    }
}

// Sets the same defaults as the default constructor without delegating to it, so a default changed
// in one has to be changed in the other.
CQuorButton::CQuorButton(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                         ovra::IMemoryAllocator* allocator)
    : CButton(id, priority, area, parent, allocator)
{
    SetPushSE(kPushSE);
    SetRefuseSE(kRefuseSE);
    SetCursorDefault();
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        m_aeAnimeFirst[s] = kNoPart;
        m_adwOverColour[s] = CQuorSurface::kNeutralColour;
    }
}

// Virtual dispatch in a destructor does not reach a derived override, so a derived class has to
// release its own parts itself.
CQuorButton::~CQuorButton() { CQuorButton::Destroy(); }

// A null surface gives an empty region, so callers can pass an image that was not found.
CREGION CQuorButton::rcWholeOf(const CQuorSurface* surface)
{
    return surface != nullptr ? CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()) : CREGION(0, 0, 0, 0);
}

// ---- creation and teardown ----

void CQuorButton::SetCursorButtonFlag(int32_t on, const CREGION* frame)
{
    // The mode has to be set before Create, which loads the cursor groups and draws the frame only
    // when it is already on. A null frame keeps the rectangle given earlier.
    m_nCursorMode = on;
    if (frame != nullptr) {
        m_rcCursorFrame = *frame;
    }
}

// Groups have to be settled before Create loads them, because Destroy unloads whatever groups the
// table holds at that time.
void CQuorButton::SetCursorFrame(EButtonState state, EG1T group, ESurfaceParts first, ESurfaceParts last)
{
    if (isState(state)) {
        m_aeCursorGroup[state] = group;
        m_aeCursorFirst[state] = first;
        m_aeCursorLast[state] = last;
    }
}

void CQuorButton::SetCursorDefault()
{
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        m_aeCursorGroup[s] = static_cast<EG1T>(kCursorGroups[s]);
        m_aeCursorFirst[s] = static_cast<ESurfaceParts>(kCursorFirst[s]);
        m_aeCursorLast[s] = static_cast<ESurfaceParts>(kCursorLast[s]);
    }
}

void CQuorButton::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                         ovra::IMemoryAllocator* allocator)
{
    // The size at creation is the base of the cursor rate: SetArea divides each later size by it.
    m_nBaseWidth = area.width;
    m_nBaseHeight = area.height;
    // The view comes first because the focus sprites take their priority and allocator from it.
    CView::Create(id, priority, area, parent, pWidgetAllocator(allocator));
    CreateBaseSprite(CREGION(0, 0, area.width, area.height));
    if (m_nCursorMode != 0 && (m_rcCursorFrame.width <= 0 || m_rcCursorFrame.height <= 0)) {
        m_rcCursorFrame = CREGION(0, 0, area.width, area.height);
    }
    // The focus surfaces must hold both the button and the cursor frame, so each side takes the
    // larger value: a 100 by 40 button with a 120 by 30 frame gets 120 by 40.
    MakeFocusSprites(CREGION(0, 0, std::max(area.width, m_rcCursorFrame.width),
                             std::max(area.height, m_rcCursorFrame.height)));
    if (m_nCursorMode == 0) {
        return;
    }
    // The flag limits the groups to one load even if Create runs again without a Destroy between,
    // matching the single unload in Destroy.
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && !m_bCursorGroupsLoaded) {
        for (const EG1T group : m_aeCursorGroup) {
            if (group != kNoGroup) {
                parts->Load(group, -1, nullptr);
            }
        }
        m_bCursorGroupsLoaded = true;
    }
    if (CImageSprite* frame = m_apcFocusSprite[BTN_FOCUS_NORMAL]; frame != nullptr) {
        const CREGION source(0, 0, m_rcCursorFrame.width, m_rcCursorFrame.height);
        // The frame's x and y place the sprite, while its picture starts at the surface's corner:
        // frame (-5, -5, 120, 50) is drawn from source (0, 0, 120, 50).
        frame->SetArea(m_rcCursorFrame);
        if (!(frame->rcGetSrcRegion() == source)) {
            frame->SetSrcRegion(source);
        }
        DrawCursor(frame->pGetOwnSurface(), source, BTN_STATE_NORMAL);
    }
}

void CQuorButton::MakeFocusSprites(const CREGION& region)
{
    // This also drops the pending copies, so new highlights have no picture until
    // MakeFocusAnimeSurface runs again.
    DestroyFocusSprites();
    const uint32_t priority = uiGetPriority() + m_nFocusPriorityOffset;
    // A region without area makes its surfaces at once (and may fail then), as a cursor frame draws
    // into its sprite at once: those are made now.
    if (isZeroNinUnseen() && m_nCursorMode == 0 && region.width > 0 && region.height > 0) {
        // Region, priority and listing are noted as they stand now. ChangePriority,
        // SetFocusAnimeRelativePrio, AddSprites and RemoveSprites keep the note current, so
        // sprites made later come out as if made here.
        m_bFocusSpritesOwed = true;
        m_bOwedFocusListed = true;
        m_rcOwedFocus = region;
        m_uiOwedFocusPriority = priority;
        return;
    }
    NewFocusSprites(region, priority, true);
}

void CQuorButton::NewFocusSprites(const CREGION& region, uint32_t priority, bool listed)
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    // With nobody watching, a highlight's surface is made when it is first shown or reached.
    const bool madeWhenReached = isZeroNinUnseen();
    const CNPOINT place(region.x, region.y);
    const CNPOINT size(region.width, region.height);
    for (CImageSprite*& sprite : m_apcFocusSprite) {
        sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite == nullptr) {
            // One failed sprite does not stop the others. The array can therefore hold null
            // entries, and its readers test each one.
            continue;
        }
        const bool made =
            madeWhenReached
                ? sprite->bInitializeMadeWhenReached(place, priority, size, this, allocator, 1)
                : sprite->bInitialize(place, priority, size, this, nullptr, nullptr, nullptr, 0, 0, allocator, 1);
        if (!made) {
            DeleteWidgetObject(sprite, allocator);
            continue;
        }
        // Hidden before it joins the manager, so that a new highlight does not appear on a button
        // without the focus.
        sprite->SetVisible(0);
        if (listed) {
            sprite->bAddToManager();
        }
    }
}

void CQuorButton::MakeOwedFocusSprites() const
{
    if (!m_bFocusSpritesOwed) {
        return;
    }
    // The sprites are the button's own state behind its const looks, as an own surface is a sprite's.
    CQuorButton& self = const_cast<CQuorButton&>(*this);
    // The debt is cleared before the attempt, so a sprite that cannot be made is not tried again
    // at every look.
    self.m_bFocusSpritesOwed = false;
    self.NewFocusSprites(m_rcOwedFocus, m_uiOwedFocusPriority, m_bOwedFocusListed);
}

void CQuorButton::DestroyFocusSprites()
{
    // Pending copies go first: they point at images the caller may be about to drop, and the
    // sprites they were meant for are going.
    ForgetPendingFocusAnime();
    m_bFocusSpritesOwed = false;
    for (CImageSprite*& sprite : m_apcFocusSprite) {
        if (sprite != nullptr) {
            // The sprite leaves the manager before it is deleted, so the manager is not left
            // holding a dead pointer.
            sprite->bRemoveFromManager();
            sprite->Terminate();
            DeleteWidgetObject(sprite, pGetAllocator());
        }
    }
}

void CQuorButton::Destroy()
{
    // Only own surfaces are cleared here; images that came from the parts manager or a caller are
    // left untouched and merely forgotten further down.
    if (isOwnSurfaces()) {
        for (CQuorSurface*& surface : m_apcStateSurface) {
            if (surface != nullptr) {
                surface->Clear();
                surface = nullptr;
            }
        }
    }
    DestroyFocusSprites();
    // Only the groups Create loaded are given back: a mode turned on after Create loaded none, and
    // unloading them would take another screen's references.
    if (m_bCursorGroupsLoaded) {
        if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
            for (const EG1T group : m_aeCursorGroup) {
                if (group != kNoGroup) {
                    parts->UnLoad(group, -1, nullptr);
                }
            }
        }
        m_bCursorGroupsLoaded = false;
    }
    if (m_nCursorMode != 0) {
        // The button becomes an ordinary one again, so a new Create needs the mode turned on anew.
        // The null keeps the frame rectangle.
        SetCursorButtonFlag(0, nullptr);
    }
    if (m_pcOverSprite != nullptr) {
        m_pcOverSprite->Terminate();
        DeleteWidgetObject(m_pcOverSprite, pGetAllocator());
    }
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        m_apcOverSurface[s] = nullptr;
        m_apcStateSurface[s] = nullptr;
        m_abStateFromParts[s] = false;
    }
    // This pointer is an alias of one of the state surfaces, so it must not outlast them.
    m_pcCurrentSurface = nullptr;
    // The base goes last because the deletions above still ask the view for its allocator.
    CView::Destroy();
}

// ---- images ----

void CQuorButton::SetImageID(ESurfaceParts p0, ESurfaceParts p1, ESurfaceParts p2, ESurfaceParts p3,
                             ESurfaceParts p4, ESurfaceParts p5)
{
    const ESurfaceParts six[BTN_STATE_COUNT] = {p0, p1, p2, p3, p4, p5};
    // The -1 is not read by the overload it reaches; it only fills the count parameter.
    MakeButtonSurface(six, -1);
}

void CQuorButton::SetImageID(const ESurfaceParts* six)
{
    if (six != nullptr) {
        MakeButtonSurface(six, -1);
    }
}

void CQuorButton::SetImageID(ESurfaceParts first)
{
    ESurfaceParts six[BTN_STATE_COUNT];
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        // The parts have to lie one after another in state order: first 100 gives 100 to 105 for
        // the six states.
        six[s] = static_cast<ESurfaceParts>(first + s);
    }
    MakeButtonSurface(six, -1);
}

void CQuorButton::SetImageID(EButtonState state, ESurfaceParts part, int32_t frames)
{
    MakeButtonSurface(state, part);
    if (isState(state)) {
        m_anAnimeFrames[state] = frames;
        // One frame is a still picture, so it leaves kNoPart; part 200 with 4 frames stores 200 as
        // the start of the animation.
        m_aeAnimeFirst[state] = frames > 1 ? part : kNoPart;
    }
}

void CQuorButton::MakeButtonSurface(EButtonState state, ESurfaceParts part)
{
    if (!isState(state)) {
        return;
    }
    bSetStatePart(state, part);
    // The highlights are refreshed only with the normal image, so a focus part set by itself
    // reaches its highlight at the next refresh.
    if (state == BTN_STATE_NORMAL) {
        MakeFocusAnimeSurface();
    }
}

// Gives a state its image from a part, or from the state numbered same when that is not negative.
// True only if this call left the state with a picture, which is what lets MakeButtonSurface reuse
// it for a repeated part.
bool CQuorButton::bSetStatePart(EButtonState state, ESurfaceParts part, int32_t same)
{
    bool given = false;
    // With own surfaces, a state that already has one keeps it and the part is ignored.
    if (!(isOwnSurfaces() && m_apcStateSurface[state] != nullptr)) {
        if (same >= 0) {
            m_apcStateSurface[state] = m_apcStateSurface[same];
            m_arcStateRegion[state] = m_arcStateRegion[same];
        } else {
            CPartsMgr* parts = pGetPartsMgr();
            m_apcStateSurface[state] = parts != nullptr ? parts->pGetParts(part, &m_arcStateRegion[state]) : nullptr;
        }
        // Marks the image as a parts picture, which bFocusCopyMayWait takes as one whose copy can
        // be put off.
        m_abStateFromParts[state] = !isOwnSurfaces();
        given = m_apcStateSurface[state] != nullptr;
    }
    // The image behind the remembered cursor state may have changed, so the memory is dropped.
    if (state == m_eLastCursorState) {
        m_eLastCursorState = kNoState;
    }
    return given;
}

void CQuorButton::MakeButtonSurface(EButtonState state, CQuorSurface* surface, const CREGION* region)
{
    if (!isState(state)) {
        return;
    }
    if (!(isOwnSurfaces() && m_apcStateSurface[state] != nullptr)) {
        m_apcStateSurface[state] = surface;
        m_arcStateRegion[state] = region != nullptr ? *region : rcWholeOf(surface);
        // The caller may still draw into a surface it handed over, so its highlight copy is taken
        // at once and not put off. The pointer is stored without a copy, so the surface has to
        // live as long as the button uses it.
        m_abStateFromParts[state] = false;
    }
    MakeFocusAnimeSurfaceOf(state);
}

// Refreshes just the highlight that belongs to a focus state; a plain state has none of its own.
void CQuorButton::MakeFocusAnimeSurfaceOf(EButtonState state)
{
    switch (state) {
    case BTN_STATE_FOCUS:
        MakeFocusAnimeSurface(BTN_FOCUS_NORMAL);
        break;
    case BTN_STATE_PUSH_FOCUS:
        MakeFocusAnimeSurface(BTN_FOCUS_PUSH);
        break;
    case BTN_STATE_OFF_FOCUS:
        MakeFocusAnimeSurface(BTN_FOCUS_OFF);
        break;
    default:
        break;
    }
}

void CQuorButton::MakeButtonSurface(CQuorSurface* const* surfaces, const CREGION* const* regions)
{
    if (surfaces == nullptr) {
        return;
    }
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        MakeButtonSurface(static_cast<EButtonState>(s), surfaces[s], regions != nullptr ? regions[s] : nullptr);
    }
    // The loop refreshes one highlight per focus state, but the push and off highlights may be
    // showing the BTN_STATE_FOCUS image, so all three are made again once every image is in place.
    MakeFocusAnimeSurface();
}

void CQuorButton::MakeButtonSurface(const ESurfaceParts* six, int32_t /*count*/)
{
    if (six == nullptr) {
        return;
    }
    // A part named again for the next state or again for the plain image's (a button's six are
    // mostly runs of two or three parts) is not looked up again: the parts manager gives the same
    // picture for it each time.
    bool known[BTN_STATE_COUNT] = {};
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        int32_t same = -1;
        // Parts 10, 10, 11, 11, 10, 12 need three lookups: state 1 copies state 0, state 3 copies
        // state 2, and state 4 goes back to state 0. An entry that got no picture is not reused.
        if (s > 0 && known[s - 1] && six[s - 1] == six[s]) {
            same = s - 1;
        } else if (s > 1 && known[0] && six[0] == six[s]) {
            same = 0;
        }
        known[s] = bSetStatePart(static_cast<EButtonState>(s), six[s], same);
        // The plain image is set before the others: highlights made now would take the images they
        // show from before this call, and are made again below once all six are set. When each
        // would only note its copy for later, the making below notes it in full instead.
        if (s == BTN_STATE_NORMAL && !bFocusCopiesAllWait()) {
            MakeFocusAnimeSurface();
        }
    }
    // This has to precede the refresh below, because it decides what is copied. If the push and
    // push-focus parts are equal, the push highlight takes the BTN_STATE_FOCUS image; if they
    // differ, it takes the push-focus image. The off highlight follows the same rule.
    SetFocusImagesDiffer(six[BTN_STATE_PUSH] != six[BTN_STATE_PUSH_FOCUS], six[BTN_STATE_OFF] != six[BTN_STATE_OFF_FOCUS]);
    MakeFocusAnimeSurface();
}

void CQuorButton::SetImageSurface(CQuorSurface* const* surfaces, const CREGION* const* regions)
{
    MakeButtonSurface(surfaces, regions);
}

void CQuorButton::SetImageSurface(EButtonState state, CQuorSurface* surface, const CREGION* region)
{
    MakeButtonSurface(state, surface, region);
}

// For an invalid state the answer is null and region is left unwritten.
CQuorSurface* CQuorButton::pcGetSurfaceState(EButtonState state, CREGION* region) const
{
    if (!isState(state)) {
        return nullptr;
    }
    // State images still waiting to be drawn are drawn now, so the caller does not receive an
    // unfinished surface.
    DrawPendingStateImages();
    if (region != nullptr) {
        *region = m_arcStateRegion[state];
    }
    return m_apcStateSurface[state];
}

// Works out what a highlight should show without drawing it. False means there is no surface to
// fill, or that cursor mode uses the sprites for its frame; true with a null image means the
// highlight is to be left clear.
bool CQuorButton::bFocusCopyOf(E_BTN_FOCUS kind, EButtonState* shown, CQuorSurface** image) const
{
    if (m_nCursorMode != 0 || kind < 0 || kind >= BTN_FOCUS_COUNT) {
        return false;
    }
    // A sprite left to be made has its own surface, also left to be made.
    if (!m_bFocusSpritesOwed && (m_apcFocusSprite[kind] == nullptr || !m_apcFocusSprite[kind]->hasOwnSurface())) {
        return false;
    }
    *shown = BTN_STATE_FOCUS;
    if (kind == BTN_FOCUS_PUSH && m_nPushFocusDiffers != 0) {
        *shown = BTN_STATE_PUSH_FOCUS;
    } else if (kind == BTN_FOCUS_OFF && m_nOffFocusDiffers != 0) {
        *shown = BTN_STATE_OFF_FOCUS;
    }
    *image = m_apcStateSurface[*shown];
    // With nobody watching, a copy of an image known to be transparent black (a picture made and not
    // yet drawn) leaves the highlight clear, whatever is drawn into the image later: the highlight is
    // cleared when first shown or handed out.
    if (isZeroNinUnseen() && *image != nullptr && (*image)->isKnownTransparentBlack()) {
        *image = nullptr;
    }
    return true;
}

// A highlight that bFocusCopyOf turns down has nothing to copy and does not count against the
// answer.
bool CQuorButton::bFocusCopiesAllWait() const
{
    for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
        EButtonState shown = BTN_STATE_FOCUS;
        CQuorSurface* image = nullptr;
        if (bFocusCopyOf(static_cast<E_BTN_FOCUS>(kind), &shown, &image) && !bFocusCopyMayWait(shown, image)) {
            return false;
        }
    }
    return true;
}

void CQuorButton::MakeFocusAnimeSurface(E_BTN_FOCUS kind)
{
    EButtonState shown = BTN_STATE_FOCUS;
    CQuorSurface* image = nullptr;
    if (!bFocusCopyOf(kind, &shown, &image)) {
        return;
    }
    // Each highlight has one note, so a newer request replaces one not yet drawn and the older
    // image is never copied.
    SPendingFocus& pending = m_aPendingFocus[kind];
    pending.pcImage = image;
    pending.rcImage = m_arcStateRegion[shown];
    pending.bPending = true;
    // With nobody watching, an image that stays as it is (or is drawn first) is copied when the
    // highlight is first shown or handed out; any other image may be drawn over before then, so it
    // is copied now, as is everything while someone watches.
    if (!bFocusCopyMayWait(shown, pending.pcImage)) {
        DrawPendingFocusAnime(kind);
    }
}

// Own surfaces rule out waiting even for a null image. Otherwise a null image may wait, since it
// leads only to a clear.
bool CQuorButton::bFocusCopyMayWait(EButtonState shown, const CQuorSurface* image) const
{
    return isZeroNinUnseen() && !isOwnSurfaces() && (image == nullptr || m_abStateFromParts[shown]);
}

void CQuorButton::DrawPendingFocusAnime(E_BTN_FOCUS kind) const
{
    SPendingFocus& pending = m_aPendingFocus[kind];
    if (!pending.bPending) {
        return;
    }
    // The source may itself be waiting to be drawn; copying before this would put an unfinished
    // picture into the highlight.
    DrawPendingStateImages();
    // The note is settled even if no surface turns up below, so a highlight that could not be made
    // is not tried again.
    pending.bPending = false;
    MakeOwedFocusSprites();
    CQuorSurface* surface = m_apcFocusSprite[kind] != nullptr ? m_apcFocusSprite[kind]->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // The surface can be larger than the image, so without the clear old pixels would stay around
    // the copy.
    surface->DrawFillClear(0);
    if (pending.pcImage != nullptr) {
        surface->DrawSurfaceCopy(pending.pcImage, pending.rcImage, CNPOINT(0, 0), 0);
    }
}

void CQuorButton::DrawPendingFocusAnime() const
{
    for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
        DrawPendingFocusAnime(static_cast<E_BTN_FOCUS>(kind));
    }
}

// While this is true, changing the image would also change what the highlight later shows. A
// waiting clear is noted with a null image and so matches null.
bool CQuorButton::isFocusCopyPendingFrom(const CQuorSurface* image) const
{
    for (const SPendingFocus& pending : m_aPendingFocus) {
        if (pending.bPending && pending.pcImage == image) {
            return true;
        }
    }
    return false;
}

// Drops the notes without drawing them; the surfaces keep whatever they hold.
void CQuorButton::ForgetPendingFocusAnime()
{
    for (SPendingFocus& pending : m_aPendingFocus) {
        pending = SPendingFocus{};
    }
}

void CQuorButton::MakeFocusAnimeSurface()
{
    MakeFocusAnimeSurface(BTN_FOCUS_NORMAL);
    MakeFocusAnimeSurface(BTN_FOCUS_PUSH);
    MakeFocusAnimeSurface(BTN_FOCUS_OFF);
}

// ---- state ----

void CQuorButton::SetImageState(EButtonState state)
{
    if (!isState(state)) {
        return;
    }
    EButtonState shown = state;
    // Outside cursor mode the focus look comes from the highlight sprite, so the base sprite gets
    // the plain image. The subtraction relies on each focus state directly following its plain
    // state in the enum.
    if (m_nCursorMode == 0 && (state == BTN_STATE_FOCUS || state == BTN_STATE_PUSH_FOCUS || state == BTN_STATE_OFF_FOCUS)) {
        shown = static_cast<EButtonState>(state - 1);
    }
    m_pcCurrentSurface = m_apcStateSurface[shown];
    // The overlay is cleared here and not left to DrawOverSurface, which returns before its own
    // clear when the state has no overlay image; the previous state's overlay would otherwise
    // remain.
    if (m_nOverMode != 0 && m_pcOverSprite != nullptr) {
        if (CQuorSurface* over = m_pcOverSprite->pGetOwnSurface(); over != nullptr) {
            over->DrawFillClear(0);
        }
        // The overlay takes the real state, focus included, not the plain one chosen for the base
        // sprite.
        DrawOverSurface(state, 0);
    }
    m_rcCurrentRegion = m_arcStateRegion[shown];
    // A state without an image leaves the base sprite on its previous picture, although
    // m_pcCurrentSurface is now null.
    if (m_pcCurrentSurface != nullptr) {
        SetBaseSpriteSurface(m_pcCurrentSurface);
        SetBaseSpriteSurfaceRegion(m_rcCurrentRegion);
    }
}

EButtonState CQuorButton::eGetBtnStateForCursor() { return eGetState(); }

void CQuorButton::DrawButton(int32_t pushed)
{
    SetImageState(eGetBtnState(isPushable(), pushed, isFocused()));
}

// ---- overlay ----

void CQuorButton::CreateOverSprite()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    // A repeated call replaces the overlay, so the old sprite has to go before its pointer is
    // overwritten.
    if (m_pcOverSprite != nullptr) {
        m_pcOverSprite->Terminate();
        DeleteWidgetObject(m_pcOverSprite, allocator);
    }
    m_pcOverSprite = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcOverSprite == nullptr) {
        return;
    }
    const CREGION& area = rcGetArea();
    if (!m_pcOverSprite->bInitialize(CNPOINT(0, 0), uiGetPriority() + m_nOverPriorityOffset,
                                     CNPOINT(area.width, area.height), this, nullptr, nullptr, nullptr, 0, 0,
                                     allocator, 1)) {
        DeleteWidgetObject(m_pcOverSprite, allocator);
        return;
    }
    m_pcOverSprite->rGetDrawParameter().eDrawType = kOverlayDrawType;
    m_pcOverSprite->bAddToManager();
    CQuorSurface* surface = m_pcOverSprite->pGetOwnSurface();
    surface->SetFlag(CQuorSurface::kFlagTextAlpha);
    // A new overlay shows nothing until a state change or DrawOverSurface draws into it.
    surface->DrawFillClear(0);
}

// kNoState stands for all states here; other values outside the range are ignored. The surface is
// kept by pointer, not copied, and a null region takes all of it.
void CQuorButton::SetOverSurface(EButtonState state, CQuorSurface* surface, const CREGION* region)
{
    const CREGION rc = region != nullptr ? *region : rcWholeOf(surface);
    if (state == kNoState) {
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            m_apcOverSurface[s] = surface;
            m_arcOverRegion[s] = rc;
        }
    } else if (isState(state)) {
        m_apcOverSurface[state] = surface;
        m_arcOverRegion[state] = rc;
    }
}

void CQuorButton::DrawOverSurface(EButtonState state, int32_t clear)
{
    // Without an overlay image for the state nothing is touched, so clear alone cannot be used to
    // empty the overlay.
    if (!isState(state) || m_pcOverSprite == nullptr || m_pcOverSprite->pGetOwnSurface() == nullptr ||
        m_apcOverSurface[state] == nullptr) {
        return;
    }
    CQuorSurface* target = m_pcOverSprite->pGetOwnSurface();
    if (clear != 0) {
        target->DrawFillClear(0);
    }
    const CREGION& source = m_arcOverRegion[state];
    CQuorSurface::SDrawParameter param;
    param.pSource = m_apcOverSurface[state];
    param.rcSource = source;
    // The picture is drawn at its own size, moved by the offset: source (32, 0, 16, 16) with
    // offset (4, 6) lands on (4, 6, 16, 16).
    param.rcDestination = CREGION(m_ptOverOffset.x, m_ptOverOffset.y, source.width, source.height);
    param.byAlpha = 255;
    param.dwColour = m_adwOverColour[state];
    param.eDrawType = kOverlayDrawType;
    target->DrawSurface(param);
}

void CQuorButton::SetOverColor(EButtonState state, uint32_t colour)
{
    if (isState(state)) {
        m_adwOverColour[state] = colour;
    }
}

uint32_t CQuorButton::dwGetOverColor(EButtonState state) const
{
    // An invalid state gets the same neutral colour that the constructors give every state.
    return isState(state) ? m_adwOverColour[state] : CQuorSurface::kNeutralColour;
}

// ---- geometry, visibility, priority ----

void CQuorButton::SetArea(const CREGION& area)
{
    CView::SetArea(area);
    // A button created at 100 by 40 and set to 150 by 40 gets rates 1.5 and 1.0. Zero base sizes
    // would divide by zero, and a zero new size would shrink the frame to nothing, so both leave
    // the rate as it was.
    if (m_nCursorMode != 0 && area.width != 0 && area.height != 0 && m_nBaseWidth != 0 && m_nBaseHeight != 0) {
        SetCursorRate(static_cast<float>(area.width) / static_cast<float>(m_nBaseWidth),
                      static_cast<float>(area.height) / static_cast<float>(m_nBaseHeight));
    }
}

void CQuorButton::SetCursorRate(float rx, float ry)
{
    m_fCursorRateX = rx;
    m_fCursorRateY = ry;
    if (m_nCursorMode != 0) {
        // In cursor mode the frame's sprite has to exist before it can be resized, so owed sprites
        // are made first.
        MakeOwedFocusSprites();
    }
    if (m_nCursorMode == 0 || m_apcFocusSprite[BTN_FOCUS_NORMAL] == nullptr) {
        return;
    }
    const CREGION& f = m_rcCursorFrame;
    // The sizes come from the unscaled frame each time, so repeated calls do not add up. The casts
    // cut towards zero: at rate 1.5 an x of -5 becomes -7 and a width of 25 becomes 37.
    m_apcFocusSprite[BTN_FOCUS_NORMAL]->SetArea(
        CREGION(static_cast<int32_t>(static_cast<float>(f.x) * rx), static_cast<int32_t>(static_cast<float>(f.y) * ry),
                static_cast<int32_t>(static_cast<float>(f.width) * rx),
                static_cast<int32_t>(static_cast<float>(f.height) * ry)));
}

void CQuorButton::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // This runs when the button is shown as well as when it is hidden, so showing it does not
    // restore a highlight by itself.
    HideFocusSprites();
    if (m_pcOverSprite != nullptr) {
        m_pcOverSprite->SetVisible(visible);
    }
}

void CQuorButton::SetEnable(int32_t enable)
{
    const bool before = isEnable();
    CButton::SetEnable(enable);
    // The state before and after is compared, not the argument, so a call that changes nothing
    // causes no update.
    if (isEnable() != before) {
        Update(0.0f);
    }
}

void CQuorButton::SetAlpha(uint8_t alpha)
{
    if (CQuorSprite* base = pcGetBaseSprite(); base != nullptr) {
        base->SetAlpha(alpha);
    }
    if (m_pcOverSprite != nullptr) {
        m_pcOverSprite->SetAlpha(alpha);
    }
    Update(0.0f);
}

void CQuorButton::ChangePriority(uint32_t priority)
{
    // Highlights not made yet have no sprite to change, so their noted priority is moved instead:
    // priority 500 with offset 2 notes 502.
    m_uiOwedFocusPriority = priority + m_nFocusPriorityOffset;
    ForEachOwnSprite(false, [&](CImageSprite* sprite) { sprite->ChangePriority(priority + m_nFocusPriorityOffset); });
    if (m_pcOverSprite != nullptr) {
        m_pcOverSprite->ChangePriority(priority + m_nOverPriorityOffset);
    }
    // The sprites above are set from the argument because uiGetPriority() is not updated until
    // this call.
    CView::ChangePriority(priority);
}

void CQuorButton::SetFocusAnimeRelativePrio(int32_t offset)
{
    m_nFocusPriorityOffset = offset;
    // The button's own priority stays, so the noted value is rebuilt from it and the new offset.
    m_uiOwedFocusPriority = uiGetPriority() + offset;
    ForEachOwnSprite(false, [&](CImageSprite* sprite) { sprite->ChangePriority(uiGetPriority() + offset); });
}

void CQuorButton::SetOverRelativePrio(int32_t offset)
{
    m_nOverPriorityOffset = offset;
    if (m_pcOverSprite != nullptr) {
        m_pcOverSprite->ChangePriority(uiGetPriority() + offset);
    }
}

void CQuorButton::AddSprites()
{
    // Highlights made later join the manager only if the button was last added, not removed.
    m_bOwedFocusListed = true;
    ForEachOwnSprite(true, [](CImageSprite* sprite) { sprite->bAddToManager(); });
}

void CQuorButton::RemoveSprites()
{
    m_bOwedFocusListed = false;
    ForEachOwnSprite(true, [](CImageSprite* sprite) { sprite->bRemoveFromManager(); });
}

bool CQuorButton::isShowThenHideQuiet() const
{
    // Enabling a shown button updates it: that steps an animated state, takes up a highlight left for
    // the focus frame, pulses the focus highlight or draws a cursor frame, and updates the children.
    // Showing it makes an overlay surface left to be made and shows the children.
    if (isFocused() || m_nSkipFocusUpdate != 0 || m_nCursorMode != 0 || pcGetFirstChild() != nullptr) {
        return false;
    }
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        // Both tests are needed: a state set with one frame stores a count of 1 but kNoPart, and
        // does not count as animated.
        if (m_aeAnimeFirst[s] != kNoPart && m_anAnimeFrames[s] >= 1) {
            return false;
        }
    }
    return m_pcOverSprite == nullptr || !m_pcOverSprite->hasOwnSurface() ||
           m_pcOverSprite->pcGetOwnSurfaceMade() != nullptr;
}

bool CQuorButton::isHiddenWhole() const
{
    const auto hidden = [](const CQuorSprite* sprite) { return sprite == nullptr || !sprite->isVisible(); };
    if (isVisible() || pcGetFirstChild() != nullptr || !hidden(pcGetBaseSprite()) || !hidden(m_pcOverSprite)) {
        return false;
    }
    // Owed highlights are still null here and count as hidden, which agrees with how
    // NewFocusSprites makes them.
    return std::all_of(std::begin(m_apcFocusSprite), std::end(m_apcFocusSprite), hidden);
}

bool CQuorButton::isDisableQuiet() const
{
    // CButton::SetEnable(0) gives the capture back and puts a normal button out of its held state.
    const bool normal = !isCheck() && !isSwitch();
    // Check and switch buttons pass whatever their pushed and toggled flags are; a normal button
    // with either flag set does not.
    return !isEnable() && g_WindowSystem.pcGetCaptureView() != this &&
           (!normal || (m_dwFlags & (kFlagPushed | kFlagToggled)) == 0);
}

CImageSprite* CQuorButton::pcGetFocusSprite(E_BTN_FOCUS kind) const
{
    if (kind < 0 || kind >= BTN_FOCUS_COUNT) {
        return nullptr;
    }
    // Whoever takes the sprite sees it, its surface and its picture as they were made.
    MakeOwedFocusSprites();
    if (m_apcFocusSprite[kind] != nullptr) {
        // Called for its effect: asking for the surface makes one that was left to be made.
        m_apcFocusSprite[kind]->pGetOwnSurface();
    }
    DrawPendingFocusAnime(kind);
    return m_apcFocusSprite[kind];
}

// ---- sound ----

void PlayButtonSE(int32_t id)
{
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

// Going through PlayButtonSE gives both ways of playing a sound the same cancel type.
void CQuorButton::PlaySE(int32_t id) { PlayButtonSE(id); }
