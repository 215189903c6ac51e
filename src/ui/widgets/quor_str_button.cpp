// The text button: its state images composed on demand from UI parts or base surfaces, its caption on
// the overlay sprite, and the larger highlight of the framed families.
#include "ui/widgets/quor_str_button.h"

#include <cstring>

#include "text/mes_win.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// The framed families whose highlight reaches beyond the button, and the one of them that is
// narrower by 5 pixels on each side.
constexpr int32_t kFramedFamilies[] = {303, 315, 327, 339};
constexpr int32_t kInsetFamily = 303;
constexpr int32_t kHighlightMargin = 6;
constexpr int32_t kInset = 5;
// The button base frame (group 79) behind the strips and switch parts, and the switch parts.
constexpr EG1T kButtonBaseGroup = static_cast<EG1T>(79);
constexpr ESurfaceParts kBaseFrameFirst = static_cast<ESurfaceParts>(724);
constexpr ESurfaceParts kBaseFrameLast = static_cast<ESurfaceParts>(732);
// The colour behind a single part that is copied.
constexpr uint32_t kSinglePartBackground = 0xFF806040u;
constexpr DRAW_TYPE kCopyType = static_cast<DRAW_TYPE>(0);
constexpr DRAW_TYPE kOverType = static_cast<DRAW_TYPE>(3);
// The font colours after construction: normal, focus, push, push and focus, off, off and focus.
constexpr EFontColor kFontNormal = static_cast<EFontColor>(10);
constexpr EFontColor kFontFocus = static_cast<EFontColor>(11);
constexpr EFontColor kFontPush = static_cast<EFontColor>(12);
constexpr EFontColor kFontOff = static_cast<EFontColor>(13);

// Only the exact first part of a family matches: 315 is framed, 316 is not. Callers pass the part
// of the normal state.
bool isFramedFamily(int32_t part)
{
    for (const int32_t family : kFramedFamilies) {
        if (part == family) {
            return true;
        }
    }
    return false;
}

bool isInRange(int32_t part, int32_t first, int32_t last) { return part >= first && part <= last; }

// The families laid over whatever the image holds, with no base of their own.
bool isDrawnOverTheImage(ESurfaceParts part, int32_t count)
{
    // A single part never counts here: part 306 with count 1 is copied over a filled background
    // instead.
    return count > 1 && (isInRange(part, 306, 308) || isInRange(part, 4638, 4640) || isInRange(part, 4656, 4658));
}

// The families laid over the base frame.
bool isLaidOnTheFrame(ESurfaceParts part, int32_t count)
{
    // The ranges depend on the count: part 300 is laid on the frame with count 3 but not with
    // count 1, and part 880 the other way round. Parts 306 to 308 are cut out because they are
    // blended straight onto the image.
    return count > 1 ? isInRange(part, 291, 314) && !isInRange(part, 306, 308) : isInRange(part, 879, 882);
}

// The six values by the filling rule: focus, push and off take normal's when not given, push and
// focus takes push's, off and focus takes off's.
template <class T>
void FillStates(T (&out)[BTN_STATE_COUNT], T none, T normal, T push, T off, T focus, T pushFocus, T offFocus)
{
    // Push and off must be filled before their focus variants, which read the filled values. With
    // normal 10, push 12 and the rest not given, push and focus becomes 12, while off, focus, and
    // off and focus become 10.
    out[BTN_STATE_NORMAL] = normal;
    out[BTN_STATE_PUSH] = push == none ? normal : push;
    out[BTN_STATE_OFF] = off == none ? normal : off;
    out[BTN_STATE_FOCUS] = focus == none ? normal : focus;
    out[BTN_STATE_PUSH_FOCUS] = pushFocus == none ? out[BTN_STATE_PUSH] : pushFocus;
    out[BTN_STATE_OFF_FOCUS] = offFocus == none ? out[BTN_STATE_OFF] : offFocus;
}

}  // namespace

CQuorStrButton::CQuorStrButton()
{
    // These arrays have no initialisers in the class, so each constructor has to fill them before
    // another method reads them.
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        m_adwTextColour[s] = kDefaultTextColour;
        m_aeStatePart[s] = kNoPart;
        m_aeComposedPart[s] = kNoPart;
    }
    // This also selects the font colours, so the plain text colours set above stay unused until
    // SetStrColor is called.
    SetDefaultFontColor();
}

CQuorStrButton::CQuorStrButton(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                               ovra::IMemoryAllocator* allocator)
    : CQuorButton(id, priority, area, parent, allocator)
{
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        m_adwTextColour[s] = kDefaultTextColour;
        m_aeStatePart[s] = kNoPart;
        m_aeComposedPart[s] = kNoPart;
    }
    SetDefaultFontColor();
}

// Destroy may have run before. The composed pointers are null by then, so no image is cleared a
// second time here. An override in a derived class is not reached from this destructor.
CQuorStrButton::~CQuorStrButton() { CQuorStrButton::Destroy(); }

void CQuorStrButton::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                            ovra::IMemoryAllocator* allocator)
{
    CQuorButton::Create(id, priority, area, parent, allocator);
    // DrawButtonString does nothing without the overlay sprite, so a caption can only appear once
    // this has been made.
    CreateOverSprite();
    // From here on SetImageSurface keeps the first base surface a state was given and ignores
    // later ones.
    SetOwnSurfaces(true);
}

void CQuorStrButton::Destroy()
{
    // A surface handed in for several states is given back once.
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        CQuorSurface* image = m_apcComposed[s];
        if (image == nullptr) {
            continue;
        }
        // Starting at s itself empties this slot along with its duplicates. With one surface in
        // states 0, 2 and 3, the pass for 0 nulls all three and clears the surface once, and the
        // later passes skip them.
        for (int32_t later = s; later < BTN_STATE_COUNT; ++later) {
            if (m_apcComposed[later] == image) {
                m_apcComposed[later] = nullptr;
            }
        }
        image->Clear();
    }
    // Base pointers are only forgotten here: those that had become a state's image were cleared
    // above, the others are still their owner's to give back. Pending work is dropped so that
    // nothing draws into a released image.
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        m_apcBase[s] = nullptr;
        m_aeComposedPart[s] = kNoPart;
        m_aPendingImage[s] = SPendingImage{};
    }
    m_eLastCaptionState = kNoState;
    CQuorButton::Destroy();
}

void CQuorStrButton::DropIfStateImage(CQuorSurface*& surface) const
{
    // A base surface enters this array only when SetImageStateSub builds its state, so one handed
    // in for a state that was never built leaves the owner's pointer as it is. Destroy empties the
    // array, which is why this has to come first.
    for (const CQuorSurface* image : m_apcComposed) {
        if (surface != nullptr && image == surface) {
            surface = nullptr;
        }
    }
}

// ---- caption and colours ----

void CQuorStrButton::SetString(const char* text, const CREGION* region, ETextLocate locate)
{
    if (text != nullptr) {
        std::strncpy(m_szCaption, text, kCaptionMax - 1);
        // strncpy writes no terminator when the text fills the space it is given, so the last byte
        // is set by hand.
        m_szCaption[kCaptionMax - 1] = '\0';
        m_rcText = region != nullptr ? *region : CREGION(0, 0, 0, 0);
        m_eLocate = locate;
    }
    // Forgetting the drawn state forces a redraw although the button's state is unchanged. It
    // happens for null text too, so that call simply redraws the old caption.
    m_eLastCaptionState = kNoState;
    DrawButtonString();
}

void CQuorStrButton::SetFontColor(EFontColor normal, EFontColor push, EFontColor off, EFontColor focus,
                                  EFontColor pushFocus, EFontColor offFocus)
{
    // Nothing is redrawn here. The new colours show when DrawButtonString next draws, after a
    // change of state, SetString or ForgetCaptionState.
    FillStates(m_aeFontColour, kSameFontColor, normal, push, off, focus, pushFocus, offFocus);
    m_nUseFontColour = 1;
}

void CQuorStrButton::SetDefaultFontColor()
{
    SetFontColor(kFontNormal, kFontPush, kFontOff, kFontFocus, kFontPush, kFontOff);
}

void CQuorStrButton::SetStrColor(uint32_t normal, uint32_t push, uint32_t off, uint32_t focus, uint32_t pushFocus,
                                 uint32_t offFocus)
{
    // Opaque white has the same value as kSameTextColour, so for any state but normal it means
    // taking over another state's colour.
    FillStates(m_adwTextColour, kSameTextColour, normal, push, off, focus, pushFocus, offFocus);
    m_nUseFontColour = 0;
}

void CQuorStrButton::SetFontType(EFontType type)
{
    if (type >= FONT_TYPE_20 && type <= FONT_TYPE_64) {
        m_eFontType = type;
    }
}

void CQuorStrButton::DrawButtonString()
{
    const EButtonState state = eGetState();
    CImageSprite* over = pcGetOverSprite();
    if (state == m_eLastCaptionState || over == nullptr || over->pGetOwnSurface() == nullptr) {
        return;
    }
    // The state is recorded only once there is a surface to draw on, so a call made too early
    // leaves the caption still due.
    m_eLastCaptionState = state;
    CQuorSurface* surface = over->pGetOwnSurface();
    // Clearing comes before the test for an empty caption, so that setting an empty string wipes
    // the old text.
    surface->DrawFillClear(0);
    CTextArea area;
    area.SetTextSurface(surface);
    area.SetFontType(m_eFontType);
    const CREGION& own = rcGetArea();
    // Only the size decides: a region of (10, 5, 0, 0) also means the whole button, and its
    // position is ignored.
    area.SetArea(m_rcText.width == 0 && m_rcText.height == 0 ? CREGION(0, 0, own.width, own.height) : m_rcText);
    area.SetPitch(m_nCharSpacing, m_nLineSpacing);
    if (m_szCaption[0] == '\0') {
        return;
    }
    // Whichever of SetFontColor and SetStrColor was called last decides the branch.
    if (m_nUseFontColour != 0) {
        area.SetFontColor(m_aeFontColour[state]);
        area.SetDefaultFontColor(m_aeFontColour[state]);
    } else {
        area.SetTextColor(m_adwTextColour[state], 0);
    }
    area.strDrawTextXY(m_eLocate, m_szCaption, &m_ptTextOffset);
}

// ---- images ----

void CQuorStrButton::SetImageID(ESurfaceParts p0, ESurfaceParts p1, ESurfaceParts p2, ESurfaceParts p3,
                                ESurfaceParts p4, ESurfaceParts p5, int32_t count)
{
    // The parts are stored by the numeric value of EButtonState: p0 belongs to state 0, p5 to
    // state 5.
    const ESurfaceParts six[BTN_STATE_COUNT] = {p0, p1, p2, p3, p4, p5};
    MakeButtonSurface(six, count);
}

void CQuorStrButton::SetImageID(const ESurfaceParts* six, int32_t count)
{
    if (six != nullptr) {
        MakeButtonSurface(six, count);
    }
}

void CQuorStrButton::SetImageID(EButtonState state, ESurfaceParts part, int32_t count)
{
    if (isState(state)) {
        m_aeStatePart[state] = part;
    }
    // All states share one count, and it is stored even when the state is invalid. Changing it
    // makes the images composed with the old count out of date, see isComposedCurrent. Unlike the
    // calls that take six parts, this one leaves the highlight sprites alone.
    m_nPartCount = count;
}

void CQuorStrButton::MakeButtonSurface(const ESurfaceParts* six, int32_t count)
{
    if (six == nullptr) {
        return;
    }
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        m_aeStatePart[s] = six[s];
    }
    m_nPartCount = count;
    // The highlight depends on the normal state's part, so it follows the loop. The images
    // themselves are not drawn until SetImageState builds them.
    ReCreateFocusSprite();
}

void CQuorStrButton::SetImageSurface(CQuorSurface* const* surfaces, const CREGION* const* regions)
{
    if (surfaces == nullptr) {
        return;
    }
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        SetImageSurface(static_cast<EButtonState>(s), surfaces[s], regions != nullptr ? regions[s] : nullptr);
    }
}

void CQuorStrButton::SetImageSurface(EButtonState state, CQuorSurface* surface, const CREGION* region)
{
    if (!isState(state)) {
        return;
    }
    // While the button owns its surfaces, a second surface for the same state is ignored along
    // with its region, but the highlight image is still remade below.
    if (!(isOwnSurfaces() && m_apcBase[state] != nullptr)) {
        m_apcBase[state] = surface;
        m_arcBase[state] = region != nullptr ? *region : rcWholeOf(surface);
    }
    MakeFocusAnimeSurfaceOf(state);
}

void CQuorStrButton::ReleaseImages(EButtonState state)
{
    // What was left to draw into the images given back is dropped with them, but a highlight still
    // due to copy one copies it first.
    if (rStateSurface(state) != nullptr && isFocusCopyPendingFrom(rStateSurface(state))) {
        DrawPendingImages();
    }
    m_aPendingImage[state] = SPendingImage{};
    // The reference lets this null the slot itself, so the next SetImageStateSub for the state
    // makes a new surface.
    if (CQuorSurface*& surface = rStateSurface(state); surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
    // With a base surface set, the composed slot may be that very surface, possibly shared with
    // other states, so it is left for Destroy.
    if (m_apcComposed[state] != nullptr && m_apcBase[state] == nullptr) {
        m_apcComposed[state]->Clear();
        m_apcComposed[state] = nullptr;
        // The next image made for this state starts out empty. Without this reset
        // isComposedCurrent would take it for finished and it would stay blank.
        m_aeComposedPart[state] = kNoPart;
    }
}

bool CQuorStrButton::isComposedCurrent(EButtonState state) const
{
    // Both part and count must match: an image composed from part 315 with count 3 is out of date
    // once the count becomes 9. A state whose image would change when composed again holds kNoPart
    // and is never current.
    return m_aeComposedPart[state] != kNoPart && m_aeComposedPart[state] == m_aeStatePart[state] &&
           m_anComposedCount[state] == m_nPartCount;
}

void CQuorStrButton::SetImageState(EButtonState state)
{
    if (!isState(state)) {
        return;
    }
    // The plain partner of a focus state.
    const EButtonState partner =
        state == BTN_STATE_PUSH_FOCUS ? BTN_STATE_PUSH : state == BTN_STATE_OFF_FOCUS ? BTN_STATE_OFF : state;
    // For push and focus this keeps normal, focus, push, and push and focus, and releases the two
    // off states. For push it releases push and focus as well as both off states.
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        if (s != state && s != BTN_STATE_NORMAL && s != BTN_STATE_FOCUS && s != partner) {
            ReleaseImages(static_cast<EButtonState>(s));
        }
    }
    // The requested state is built last in every case, because each SetImageStateSub call moves
    // the overlay sprite to the offset of the state it builds. In another order the caption would
    // stand where a partner state wants it.
    switch (state) {
    case BTN_STATE_PUSH_FOCUS:
    case BTN_STATE_OFF_FOCUS:
        SetImageStateSub(partner);
        SetImageStateSub(BTN_STATE_FOCUS);
        SetImageStateSub(state);
        break;
    case BTN_STATE_FOCUS:
        SetImageStateSub(BTN_STATE_NORMAL);
        SetImageStateSub(BTN_STATE_FOCUS);
        break;
    default:
        SetImageStateSub(BTN_STATE_FOCUS);
        SetImageStateSub(state);
        break;
    }
    CQuorButton::SetImageState(state);
}

bool CQuorStrButton::bMakeImage(CQuorSurface*& slot, int32_t width, int32_t height)
{
    // An existing image is kept whatever its size; width and height count only for a new one.
    if (slot != nullptr) {
        return true;
    }
    slot = pNewWidgetSurface(pGetAllocator());
    if (slot == nullptr) {
        return false;
    }
    if (!slot->bCreateEmptyImage(width, height, slot->pGetAllocator(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // The slot goes back to null, so a later call tries again instead of using a surface
        // without an image.
        slot->Clear();
        slot = nullptr;
        return false;
    }
    return true;
}

void CQuorStrButton::SetImageStateSub(EButtonState state)
{
    if (!isState(state)) {
        return;
    }
    const CREGION& own = rcGetArea();
    int32_t width = own.width;
    int32_t height = own.height;
    if (state == BTN_STATE_FOCUS || state == BTN_STATE_PUSH_FOCUS || state == BTN_STATE_OFF_FOCUS) {
        // The normal state's part decides for all three focus states. A button of 100 by 40 gets
        // focus images of 102 by 52 in the inset family and 112 by 52 in the other framed ones,
        // the same sizes ReCreateFocusSprite gives the highlight.
        if (m_aeStatePart[BTN_STATE_NORMAL] == kInsetFamily) {
            width += 2 * (kHighlightMargin - kInset);
            height += 2 * kHighlightMargin;
        } else if (isFramedFamily(m_aeStatePart[BTN_STATE_NORMAL])) {
            width += 2 * kHighlightMargin;
            height += 2 * kHighlightMargin;
        }
    }
    CQuorSurface*& target = rStateSurface(state);
    if (target == nullptr) {
        SetOwnSurfaces(true);
        if (!bMakeImage(target, width, height)) {
            return;
        }
    }
    CQuorSurface*& composed = m_apcComposed[state];
    // With nobody watching, the compositions and the copy are left until the image is first read; a
    // surface handed in is copied at once (its owner may draw over it), after what was left.
    const bool deferred = m_apcBase[state] == nullptr && isDrawingDeferred();
    if (!deferred) {
        DrawPendingImages();
    }
    if (m_apcBase[state] != nullptr) {
        // Nothing is copied: the surface handed in becomes the composed image itself, and from now
        // on Destroy clears it.
        composed = m_apcBase[state];
        rStateRegion(state) = m_arcBase[state];
    } else {
        if (composed == nullptr) {
            if (!bMakeImage(composed, width, height)) {
                return;
            }
            // Some part families are blended onto what the image holds, so a new image must start
            // from a known, empty state.
            composed->DrawFillClear(0);
        }
        const ESurfaceParts part = m_aeStatePart[state];
        if (part != kNoPart && !isComposedCurrent(state)) {
            if (!deferred) {
                ComposeState(state, part, m_nPartCount, 1);
            } else {
                SPendingImage& pending = m_aPendingImage[state];
                // Only one part and count can be left per state. A different request first draws
                // the earlier ones, which also resets this entry, so its counter starts again from
                // zero. Repeating the same request just raises the counter: part 306 with count 3
                // asked for twice is later blended twice.
                if (pending.nComposes > 0 && (pending.ePart != part || pending.nCount != m_nPartCount)) {
                    DrawPendingImages();
                }
                pending.ePart = part;
                pending.nCount = m_nPartCount;
                ++pending.nComposes;
                // Whether composing again gives the same picture is known once composed.
                m_aeComposedPart[state] = kNoPart;
            }
        }
        // The size is read from the image because an older one keeps the size it was made with,
        // even if the button's area has changed since.
        rStateRegion(state) = CREGION(0, 0, composed->nGetWidth(), composed->nGetHeight());
    }
    // This goes by the button's current state, not the one being built, so the calls for the
    // partner images return early once the caption is drawn.
    DrawButtonString();
    if (deferred) {
        m_aPendingImage[state].bCopy = true;
    } else {
        CopyComposed(state);
    }
    // Moving the sprite shifts the caption without drawing the text again.
    if (CImageSprite* over = pcGetOverSprite(); over != nullptr) {
        if (state == BTN_STATE_PUSH || state == BTN_STATE_PUSH_FOCUS) {
            over->SetAreaPos(m_ptPushedOffset);
        } else if (state == BTN_STATE_FOCUS) {
            over->SetAreaPos(m_ptFocusOffset);
        } else {
            over->SetAreaPos(CNPOINT(0, 0));
        }
    }
    // Parts are compared, not surfaces: states that only have base surfaces both hold kNoPart and
    // count as equal.
    SetFocusImagesDiffer(m_aeStatePart[BTN_STATE_PUSH] != m_aeStatePart[BTN_STATE_PUSH_FOCUS],
                         m_aeStatePart[BTN_STATE_OFF] != m_aeStatePart[BTN_STATE_OFF_FOCUS]);
    MakeFocusAnimeSurface();
}

// Const because reading an image through a const getter can start the drawing. It changes only
// pixels and the mutable records of what was composed.
void CQuorStrButton::ComposeState(EButtonState state, ESurfaceParts part, int32_t count, int32_t times) const
{
    CQuorSurface* composed = m_apcComposed[state];
    CPartsMgr* parts = pGetPartsMgr();
    const EG1T group = parts != nullptr ? parts->GetG1TID(part) : EG1T_COUNT;
    LayoutHelper::LoadParts(kButtonBaseGroup, 1);
    LayoutHelper::LoadParts(group, 1);
    // Composed again, the image would come out the same, unless the parts are blended onto what it
    // holds: those without a base, and those whose base frame was missing.
    const bool frame = parts != nullptr && parts->nGetRefCount(kButtonBaseGroup) > 0;
    const bool same = !isDrawnOverTheImage(part, count) && (frame || !isLaidOnTheFrame(part, count));
    // Repeats matter only when the result builds up: part 306 with count 3 left twice is blended
    // twice, while part 315 with count 3 overwrites the image and is drawn once.
    for (int32_t n = 0; n < (same ? 1 : times); ++n) {
        MakeButtonSurfaceSub(composed, part, count);
    }
    // Recording kNoPart for a picture that builds up makes the next SetImageStateSub compose it
    // again rather than reuse it.
    m_aeComposedPart[state] = same ? part : kNoPart;
    m_anComposedCount[state] = count;
    // The groups are let go only after the drawing, which takes its pixels from them.
    LayoutHelper::LoadParts(group, 0);
    LayoutHelper::LoadParts(kButtonBaseGroup, 0);
}

void CQuorStrButton::CopyComposed(EButtonState state) const
{
    CQuorSurface* target = rStateSurface(state);
    CQuorSurface* composed = m_apcComposed[state];
    // Either image may be absent, for instance after ReleaseImages; then there is nothing to copy.
    if (target != nullptr && composed != nullptr) {
        target->DrawSurfaceCopy(composed, CREGION(0, 0, composed->nGetWidth(), composed->nGetHeight()), CNPOINT(0, 0), 0);
    }
}

bool CQuorStrButton::isDrawingDeferred() const
{
    return (m_dwFlags & kFlagPixelHit) == 0 && mes_win_watch::isUnseen();
}

bool CQuorStrButton::isStateImagePending() const
{
    for (const SPendingImage& pending : m_aPendingImage) {
        if (pending.nComposes > 0 || pending.bCopy) {
            return true;
        }
    }
    return false;
}

void CQuorStrButton::DrawPendingStateImages() const
{
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        // The entry is taken out and reset before any drawing, so a read that came back here
        // meanwhile would find nothing left and not draw it twice.
        const SPendingImage owed = m_aPendingImage[s];
        m_aPendingImage[s] = SPendingImage{};
        const EButtonState state = static_cast<EButtonState>(s);
        if (owed.nComposes > 0) {
            // Composing comes before the copy, which would otherwise carry the old picture into
            // the state surface.
            ComposeState(state, owed.ePart, owed.nCount, owed.nComposes);
        }
        if (owed.bCopy) {
            CopyComposed(state);
        }
    }
}

void CQuorStrButton::DrawPendingImages() const
{
    // The highlights copy from the state images, so these have to be finished first.
    DrawPendingStateImages();
    DrawPendingFocusAnime();
}

bool CQuorStrButton::bFocusCopyMayWait(EButtonState /*shown*/, const CQuorSurface* /*image*/) const
{
    return isDrawingDeferred();
}

void CQuorStrButton::Update(float seconds)
{
    // While nobody watches, the work stays pending across any number of frames. The first frame
    // that may be seen draws it before the base class updates.
    if (!isDrawingDeferred() && isStateImagePending()) {
        DrawPendingImages();
    }
    CQuorButton::Update(seconds);
}

void CQuorStrButton::MakeButtonSurfaceSub(CQuorSurface* target, ESurfaceParts part, int32_t count)
{
    if (target == nullptr) {
        return;
    }
    const int32_t w = target->nGetWidth();
    const int32_t h = target->nGetHeight();
    const CREGION whole(0, 0, w, h);
    if (count > 1) {
        // The range includes both ends: part 315 with count 3 runs from 315 to 317.
        const ESurfaceParts last = static_cast<ESurfaceParts>(part + count - 1);
        if (isLaidOnTheFrame(part, count)) {
            // The frame is copied over the whole image first, wiping what was there, and the parts
            // are then blended on top, 5 pixels in from the left and right: in an image 100 wide
            // they start at 5 and are 90 wide.
            LayoutHelper::bCreateFromParts(kBaseFrameFirst, kBaseFrameLast, target, whole, 1, nullptr, kCopyType, 0);
            LayoutHelper::bCreateFromParts(part, last, target, CREGION(kInset, 0, w - 2 * kInset, h), 1, nullptr,
                                           kOverType, 0);
        } else if (isDrawnOverTheImage(part, count)) {
            LayoutHelper::bCreateFromParts(part, last, target, whole, 1, nullptr, kOverType, 0);
        } else {
            // Copying replaces the old content, so ComposeState can treat a second composition as
            // having the same result.
            LayoutHelper::bCreateFromParts(part, last, target, whole, 1, nullptr, kCopyType, 0);
        }
        return;
    }
    CPartsMgr* parts = pGetPartsMgr();
    CREGION source;
    CQuorSurface* single = parts != nullptr ? parts->pGetParts(part, &source) : nullptr;
    if (isLaidOnTheFrame(part, count)) {
        LayoutHelper::bCreateFromParts(kBaseFrameFirst, kBaseFrameLast, target, whole, 1, nullptr, kCopyType, 0);
        if (single != nullptr) {
            // The target region takes the part's own size, so the part is not stretched to the
            // button.
            LayoutHelper::DrawSurface(target, single, source, CREGION(kInset, 0, source.width, source.height), 255,
                                      static_cast<DRAW_ACCESS_MODE>(0), kOverType);
        }
        return;
    }
    // The part is copied at its own size, so the fill covers what it does not reach: a part of 60
    // by 30 in an image of 100 by 40 leaves the rest in the background colour. Without a part the
    // fill is all that is drawn.
    target->DrawFill(whole, kSinglePartBackground, kCopyType, 0);
    if (single != nullptr) {
        target->DrawSurfaceCopy(single, source, CNPOINT(0, 0), 0);
    }
}

void CQuorStrButton::ReCreateFocusSprite()
{
    const int32_t family = m_aeStatePart[BTN_STATE_NORMAL];
    // Leaving here changes nothing, so highlight sprites made earlier for a framed family stay.
    if (isCursorButton() || !isFramedFamily(family)) {
        return;
    }
    const CREGION& own = rcGetArea();
    CREGION region(0, 0, own.width, own.height);
    if (family == kInsetFamily) {
        region.x += kInset;
        region.width -= 2 * kInset;
    }
    // For a button of 100 by 40, family 315 gives (-6, -6, 112, 52). The inset family starts from
    // (5, 0, 90, 40) and ends at (-1, -6, 102, 52).
    region.x -= kHighlightMargin;
    region.y -= kHighlightMargin;
    region.width += 2 * kHighlightMargin;
    region.height += 2 * kHighlightMargin;
    MakeFocusSprites(region);
}

void CQuorStrButton::OnMouseMove(EVENT_DATA* event)
{
    // The parent sees the move before the button does, and both get the same event object.
    if (m_nPassMoveToParent != 0) {
        if (CView* parent = pcGetParentView(); parent != nullptr) {
            parent->OnMouseMove(event);
        }
    }
    CButton::OnMouseMove(event);
}
