// The link, project and balloon buttons and the flat state face the project button draws.
#include "ui/widgets/link_button.h"

#include <cstring>

#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace link_button_cpp {

// Copies a non-null text into field, cut to its size at a character boundary.
template <uint32_t N>
void CopyText(char (&field)[N], const char* text)
{
    // A null text leaves the field as it was, so a caller that wants it emptied has to do that
    // first, as CQuorProjectButton::MakeSurface does.
    if (text == nullptr) {
        return;
    }
    // strncpy writes no terminator when the text fills all N - 1 bytes, so the last byte is set by
    // hand. With N = 256 a 300-byte text keeps its first 255 bytes, and the cut after it drops a
    // character that was split there.
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
    CutAtCharacterBoundary(field);
}

// A surface of the region's size (format 9, a render target) from the allocator, with the text bit as
// asked; null when it cannot be made.
CQuorSurface* pMakeFace(const CREGION& region, ovra::IMemoryAllocator* allocator, bool textBit)
{
    CQuorSurface* surface = pNewWidgetSurface(allocator);
    if (surface != nullptr && !surface->bCreateEmptyImage(region.width, region.height, pWidgetAllocator(allocator),
                                                          ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        surface = nullptr;
    }
    // The flag is set only on a surface whose image was made. The link button asks for it on each
    // surface, the project button only when its alphaText is not 0.
    if (surface != nullptr && textBit) {
        surface->SetFlag(CQuorSurface::kFlagTextAlpha);
    }
    return surface;
}

// Shows surface through the view's base sprite over the whole region.
void ShowFace(CView& view, CQuorSurface* surface, const CREGION& region)
{
    view.SetBaseSpriteSurface(surface);
    // The region is in the surface's own coordinates, so it starts at (0, 0) whatever region.x and
    // region.y are.
    view.SetBaseSpriteSurfaceRegion(CREGION(0, 0, region.width, region.height));
}

}  // namespace link_button_cpp

uint32_t dwGetButtonColor(const uint32_t* colours, EButtonState state)
{
    // The whole && chain is the condition of the ?:, so the table is read only after the pointer
    // and both ends of the range have passed. A 0 result can also be a real table entry, so
    // callers cannot tell the two apart.
    return colours != nullptr && state >= 0 && state < BTN_STATE_COUNT ? colours[state] : 0;
}

void PutStateButton(CQuorSurface* surface, const uint32_t* faceColours, const uint32_t* textColours,
                    const char* text, EButtonState state, int32_t centred)
{
    if (surface == nullptr || state < 0 || state >= BTN_STATE_COUNT) {
        return;
    }
    // p moves the face and the caption together. For a 200 x 40 surface the face covers (0, 0,
    // 199, 39) at rest, leaving the last column and row dark; pushed it covers (1, 1, 199, 39),
    // leaving the first column and row dark instead. The dark fill must come first, since that
    // edge is just what the face does not cover.
    const int32_t p = state == BTN_STATE_PUSH || state == BTN_STATE_PUSH_FOCUS ? 1 : 0;
    const int32_t width = surface->nGetWidth();
    const int32_t height = surface->nGetHeight();
    surface->DrawFill(CREGION(0, 0, width, height), 0xFF000000u, static_cast<DRAW_TYPE>(0), 0);
    surface->DrawFill(CREGION(p, p, width - 1, height - 1), dwGetButtonColor(faceColours, state),
                      static_cast<DRAW_TYPE>(0), 0);
    if (text == nullptr) {
        return;
    }
    // The width is reckoned from the byte count, not measured. "OK" counts as 20 pixels, so on a
    // 200 x 40 face it is centred at x = 90, y = 10, and at (91, 11) while pushed.
    const int32_t textWidth = static_cast<int32_t>(std::strlen(text)) * 10;
    const int32_t y = (height - 20) / 2 + p;
    const int32_t x = centred != 0 ? (width - textWidth) / 2 + p : 10 + p;
    CTextArea area(surface);
    area.SetTextColor(dwGetButtonColor(textColours, state), 0);
    // x already holds the centring, so the text is placed as left-aligned in both cases.
    LayoutHelper::DrawTextAsFormat(area, TEXT_LOCATE_LEFT, x, y, text);
}

// ======== link button ========

CQuorLinkButton::CQuorLinkButton()
{
    // The colour arrays have no initialiser in the class, so each constructor has to fill them
    // before anything is drawn. The font colours are set last and leave m_nUseFontColour at 1; the
    // colour words stay unused until SetStrColor is called.
    SetStateTable(m_adwTextColour, kDefaultTextColour, -1, -1, -1, -1, -1);
    SetDefaultFontColor();
}

CQuorLinkButton::CQuorLinkButton(uint32_t id, uint32_t priority, const CREGION& region, const char* text,
                                 CField* parent, ovra::IMemoryAllocator* allocator)
    : CButton(id, priority, region, parent, allocator)
{
    SetStateTable(m_adwTextColour, kDefaultTextColour, -1, -1, -1, -1, -1);
    SetDefaultFontColor();
    MakeSurface(region);
    SetString(text, nullptr, TEXT_LOCATE_LEFT);
}

CQuorLinkButton::~CQuorLinkButton() { ReleaseShownSurface(pcGetBaseSprite(), m_pSurface); }

// Builds a default-constructed button. The base sprite has to exist before MakeSurface, which
// hands the new surface to it; the caption may be set on either side of that, because neither step
// draws.
void CQuorLinkButton::Create(uint32_t id, uint32_t priority, const CREGION& region, const char* text, CField* parent,
                             ovra::IMemoryAllocator* allocator)
{
    CView::Create(id, priority, region, parent, pWidgetAllocator(allocator));
    CreateBaseSprite(CREGION(0, 0, region.width, region.height));
    SetString(text, nullptr, TEXT_LOCATE_LEFT);
    MakeSurface(region);
}

void CQuorLinkButton::MakeSurface(const CREGION& region)
{
    // The old surface is let go before the member is overwritten, so a second Create does not lose
    // it. On the first call m_pSurface is still null.
    ReleaseShownSurface(pcGetBaseSprite(), m_pSurface);
    m_pSurface = link_button_cpp::pMakeFace(region, pGetAllocator(), true);
    link_button_cpp::ShowFace(*this, m_pSurface, region);
}

void CQuorLinkButton::SetString(const char* text, const CREGION* region, ETextLocate locate)
{
    if (text == nullptr) {
        return;
    }
    link_button_cpp::CopyText(m_szCaption, text);
    // An all-zero region stands for the whole button; DrawButtonString tests for exactly that and
    // takes the button's current size when it draws.
    m_rgText = region != nullptr ? *region : CREGION();
    m_eLocate = locate;
}

void CQuorLinkButton::SetFontColor(EFontColor normal, EFontColor push, EFontColor off, EFontColor focus,
                                   EFontColor pushFocus, EFontColor offFocus)
{
    SetStateTable(m_aeFontColour, normal, push, off, focus, pushFocus, offFocus);
    // The two colour tables exist side by side and this switch picks the one that is drawn, so the
    // last call of SetFontColor or SetStrColor wins.
    m_nUseFontColour = 1;
}

void CQuorLinkButton::SetDefaultFontColor()
{
    // Push gives 64 with or without focus, focus alone gives 63, and the off states look like the
    // normal one with 62.
    SetFontColor(static_cast<EFontColor>(62), static_cast<EFontColor>(64), static_cast<EFontColor>(62),
                 static_cast<EFontColor>(63), static_cast<EFontColor>(64), static_cast<EFontColor>(62));
}

void CQuorLinkButton::SetStrColor(int64_t normal, int64_t push, int64_t off, int64_t focus, int64_t pushFocus,
                                  int64_t offFocus)
{
    // The 64-bit parameters keep the colour 0xFFFFFFFF (4294967295) distinct from -1, the mark for
    // a value that is not given.
    SetStateTable(m_adwTextColour, normal, push, off, focus, pushFocus, offFocus);
    m_nUseFontColour = 0;
}

void CQuorLinkButton::SetFontType(EFontType type)
{
    if (type >= FONT_TYPE_20 && type <= FONT_TYPE_64) {
        m_eFontType = type;
    }
}

void CQuorLinkButton::Destroy()
{
    // This needs the base sprite, so it runs before the view itself is destroyed.
    ReleaseShownSurface(pcGetBaseSprite(), m_pSurface);
    CView::Destroy();
}

void CQuorLinkButton::OnSetFocus()
{
    // DrawButton picks the state from the focus flag, so the base handler runs before the redraw.
    // Gaining focus redraws only an enabled button, losing it redraws in any case.
    CButton::OnSetFocus();
    if (isEnable()) {
        DrawView();
    }
}

void CQuorLinkButton::OnKillFocus()
{
    CButton::OnKillFocus();
    DrawView();
}

void CQuorLinkButton::DrawButton(int32_t pushed)
{
    DrawButtonString(eGetBtnState(isPushable() ? 1 : 0, pushed, (dwGetFlag() & kFlagFocus) != 0 ? 1 : 0), pushed);
}

void CQuorLinkButton::DrawButtonString(EButtonState state, int32_t /*pushed*/)
{
    if (m_pSurface == nullptr) {
        return;
    }
    // Clearing comes before the checks, so an empty caption or a state out of range leaves a blank
    // surface and not the previous caption.
    m_pSurface->DrawFillClear(0);
    if (m_szCaption[0] == '\0' || state < 0 || state >= BTN_STATE_COUNT) {
        return;
    }
    const bool whole = m_rgText.width == 0 && m_rgText.height == 0 && m_rgText.x == 0 && m_rgText.y == 0;
    CREGION box = whole ? CREGION(0, 0, m_rgArea.width, m_rgArea.height) : m_rgText;
    if (state == BTN_STATE_PUSH || state == BTN_STATE_PUSH_FOCUS) {
        // Only the origin moves, not the size. A whole 120 x 30 button with an offset of (2, 1)
        // draws its pushed caption in (2, 1, 120, 30).
        box.x += m_ptPushedOffset.x;
        box.y += m_ptPushedOffset.y;
    }
    CTextArea area(m_pSurface);
    area.SetFontType(m_eFontType);
    if (m_nUseFontColour != 0) {
        area.SetFontColor(m_aeFontColour[state]);
    } else {
        area.SetTextColor(m_adwTextColour[state], 0);
    }
    area.SetArea(box);
    area.SetPos(CNPOINT(box.x, box.y));
    // x is counted from the box's left edge: for a box 120 wide it is 120 right-aligned, 60
    // centred and 0 otherwise. The line stays at the top of the box for each placement.
    const int32_t x = m_eLocate == TEXT_LOCATE_RIGHT ? box.width : (m_eLocate == TEXT_LOCATE_CENTER ? box.width / 2 : 0);
    LayoutHelper::DrawTextAsFormat(area, m_eLocate, x, 0, m_szCaption);
}

// ======== project button ========

CQuorProjectButton::CQuorProjectButton()
{
    SetBtnColor(kDefaultFaceColour, -1, -1, -1, -1, -1);
    SetStrColor(kDefaultTextColour, -1, -1, -1, -1, -1);
}

CQuorProjectButton::CQuorProjectButton(uint32_t id, uint32_t priority, const CREGION& region, const char* text,
                                       int32_t centred, int32_t alphaText, CField* parent,
                                       ovra::IMemoryAllocator* allocator)
    : CButton(id, priority, region, parent, allocator)
{
    SetBtnColor(kDefaultFaceColour, -1, -1, -1, -1, -1);
    SetStrColor(kDefaultTextColour, -1, -1, -1, -1, -1);
    MakeSurface(region, text, centred, alphaText);
}

CQuorProjectButton::~CQuorProjectButton() { ReleaseShownSurface(pcGetBaseSprite(), m_pSurface); }

void CQuorProjectButton::Create(uint32_t id, uint32_t priority, const CREGION& region, const char* text,
                                int32_t centred, int32_t alphaText, CField* parent, ovra::IMemoryAllocator* allocator)
{
    CView::Create(id, priority, region, parent, pWidgetAllocator(allocator));
    CreateBaseSprite(CREGION(0, 0, region.width, region.height));
    MakeSurface(region, text, centred, alphaText);
}

void CQuorProjectButton::MakeSurface(const CREGION& region, const char* text, int32_t centred, int32_t alphaText)
{
    ReleaseShownSurface(pcGetBaseSprite(), m_pSurface);
    m_pSurface = link_button_cpp::pMakeFace(region, pGetAllocator(), alphaText != 0);
    link_button_cpp::ShowFace(*this, m_pSurface, region);
    // CopyText ignores a null text, so without this a rebuild with null would keep the old
    // caption.
    m_szCaption[0] = '\0';
    link_button_cpp::CopyText(m_szCaption, text);
    // The centring is kept as a bit in the view's flags, and DrawButton reads it back at each
    // draw.
    SetFlagBits(kFlagCentred, centred != 0);
}

void CQuorProjectButton::SetBtnColor(int64_t normal, int64_t push, int64_t off, int64_t focus, int64_t pushFocus,
                                     int64_t offFocus)
{
    SetStateTable(m_adwFace, normal, push, off, focus, pushFocus, offFocus);
}

void CQuorProjectButton::SetStrColor(int64_t normal, int64_t push, int64_t off, int64_t focus, int64_t pushFocus,
                                     int64_t offFocus)
{
    SetStateTable(m_adwText, normal, push, off, focus, pushFocus, offFocus);
}

void CQuorProjectButton::DrawButton(int32_t pushed)
{
    if (m_pSurface == nullptr) {
        return;
    }
    const EButtonState state = eGetBtnState(isPushable() ? 1 : 0, pushed, (dwGetFlag() & kFlagFocus) != 0 ? 1 : 0);
    // PutStateButton fills the whole surface first, so no clearing is needed before it.
    PutStateButton(m_pSurface, m_adwFace, m_adwText, m_szCaption, state, (dwGetFlag() & kFlagCentred) != 0 ? 1 : 0);
}

// ======== balloon button ========

CQuorBalloonButton::~CQuorBalloonButton() { CQuorButton::Destroy(); }

void CQuorBalloonButton::SetBalloonString(const char* text) { link_button_cpp::CopyText(m_szText, text); }

void CQuorBalloonButton::OnMouseMove(EVENT_DATA* event)
{
    CBalloonInfo* balloon = pGetBalloonInfo();
    if (isEnable() && isVisible() && balloon != nullptr) {
        // The text is emptied first and set again only after the target, offset and option, so the
        // new text is never paired with the placement of another button.
        balloon->SetString("");
        // The balloon is shared and not part of this button, so the target is given by the
        // button's absolute position.
        balloon->SetTargetRegion(CREGION(ptGetAreaPosAbs(), CNPOINT(m_rgArea.width, m_rgArea.height)));
        balloon->SetOffset(m_ptOffset);
        balloon->SetOption(m_nOption);
        balloon->SetString(m_szText);
        balloon->SetVisible(1);
    }
    // The base class gets the event even when the button is disabled or hidden and no balloon was
    // shown.
    CButton::OnMouseMove(event);
}

void CQuorBalloonButton::OnKillFocus()
{
    if (CBalloonInfo* balloon = pGetBalloonInfo(); balloon != nullptr) {
        balloon->Hide();
    }
    CQuorButton::OnKillFocus();
}
