// The parameter row view: its slots, the plates composed from UI parts, the separators of the append
// columns, the text setters and the rendering onto another surface.
#include "ui/dialogs/param_view2.h"

#include <algorithm>

#include "params/list_param.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace param_view2_cpp {

// Composes a parameter row from slots, each with its own surface and sprite: a plate at the
// bottom, then caption, value and append columns one priority above. Create copies the layout,
// makes the slots and draws the plate, whose length depends on the slot widths. The text setters
// end in DrawSlotText, which repaints a single slot and leaves the plate alone. CreateAppend only
// notes which columns want a separator; DrawKugiri has to follow it to paint them onto the plate.
// Parts groups are loaded just for the time of a composition.
constexpr DRAW_TYPE kSlotDrawType = static_cast<DRAW_TYPE>(2);
constexpr int32_t kSeparatorGroup = 82;
constexpr int32_t kSeparatorPart = 890;
constexpr int32_t kAltSeparatorPart = 891;
// Separators stand this many pixels to the left of their column's x.
constexpr int32_t kSeparatorShift = 20;
// The plain plates: group and first part without the alternative style, with it and a value, with it
// and no value.
constexpr int32_t kPlainGroup = 46;
// A plate's parts are consecutive from its first: left end, caption fill, head, value body and
// tail, so 555 to 559 here. A row without a value uses only the first three.
constexpr int32_t kPlainFirst = 555;
constexpr int32_t kAltValueGroup = 48;
constexpr int32_t kAltValueFirst = 569;
constexpr int32_t kAltGroup = 49;
constexpr int32_t kAltFirst = 574;
// The width of one fill step.
constexpr int32_t kFillStep = 10;


// The part's sheet and its place in it; null when it is not loaded.
CQuorSurface* pPart(int32_t part, CREGION& region)
{
    CPartsMgr* parts = pGetPartsMgr();
    // Reset first, so a part that cannot be found leaves an empty region, not the caller's old
    // one.
    region = CREGION();
    return parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), &region) : nullptr;
}

// Copies width x height of the part from column srcX of it to (x, 0) of dst, a row rowHeight high. A
// row lower than the part shows the part's upper rows down to the row's middle and its lower rows from
// there to its foot, the rows between left out: the plate stays closed by its rim at the row's foot as
// at its top, where a copy at the part's own height would lose its foot.
void CopyPart(CQuorSurface* dst, int32_t rowHeight, int32_t part, int32_t srcX, int32_t x, int32_t width,
              int32_t height)
{
    CREGION region;
    CQuorSurface* sheet = pPart(part, region);
    // Widths of zero or less are expected: DrawPlate passes 0 for the left end when the row has no
    // caption.
    if (sheet == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const auto copy = [&](int32_t srcY, int32_t y, int32_t rows) {
        LayoutHelper::DrawSurface(dst, sheet, CREGION(region.x + srcX, region.y + srcY, width, rows),
                                  CREGION(x, y, width, rows), 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(0));
    };
    // A part that fits is copied in one piece, as is any part when the row height is not positive.
    if (height <= rowHeight || rowHeight <= 0) {
        copy(0, 0, height);
        return;
    }
    const int32_t upper = rowHeight / 2;
    copy(0, 0, upper);
    // The lower piece takes the odd row. For a part 40 high in a row of 31, rows 0 to 14 go to the
    // top and rows 24 to 39 follow from y 15, leaving out rows 15 to 23.
    copy(height - (rowHeight - upper), upper, rowHeight - upper);
}

// Gives 0 x 0 for a part that is not loaded, which the fill loop in DrawPlate checks before
// stepping by the width.
CNPOINT ptPartSize(int32_t part)
{
    CREGION region;
    return pPart(part, region) != nullptr ? CNPOINT(region.width, region.height) : CNPOINT(0, 0);
}

// A number as the rows show it ("%d").
const char* pszNumber(int32_t value) { return SParam::ParamStr(value, 0); }

}  // namespace param_view2_cpp



CParamView2::~CParamView2() { Destroy(); }

// Any size but 24 is drawn with the 20 font, though the given size still sets the arrow's width
// and the text offset.
EFontType CParamView2::eGetFontType() const { return m_nFontSize == 24 ? FONT_TYPE_24 : FONT_TYPE_20; }

void CParamView2::Create(uint32_t id, uint32_t priority, const SLayoutParamBase* region, const SLayoutParam* layout,
                         CField* parent, ovra::IMemoryAllocator* allocator, int32_t fontSize)
{
    // Kept for the slots made later, and also the sign by which CreateAppend knows that Create has
    // run.
    m_pAllocator = pWidgetAllocator(allocator);
    m_Layout = layout != nullptr ? *layout : SLayoutParam{};
    m_nFontSize = fontSize;
    m_uiPriority = priority;
    const bool plate70 = (m_Layout.nStyle & kStylePlate70) != 0;
    // Larger fonts move up by half their extra height: size 24 starts at 6 instead of 8, or at 3
    // instead of 5 on plate 70.
    m_nTextOffsetY = (plate70 ? 5 : 8) - (fontSize - 20) / 2;
    const CREGION area = region != nullptr ? CREGION(region->x, region->y, region->w, region->h) : CREGION();
    // A text line that would run past the row's foot (a row lower than its plate, or a font size the
    // drawn font does not have) would cut the letters' lower half: there the text stands in the middle
    // of the row.
    const int32_t textHeight = eGetFontType() == FONT_TYPE_24 ? 24 : 20;
    if (m_nTextOffsetY + textHeight > area.height) {
        // With the 20 font in a row 26 high, 8 + 20 exceeds 26, so the offset becomes 3. A row
        // lower than the font gives 0, never a negative offset.
        m_nTextOffsetY = std::max(0, (area.height - textHeight) / 2);
    }
    CView::Create(id, priority, area, parent, m_pAllocator);
    for (SSlot& slot : m_aSlot) {
        slot.eColour = static_cast<EFontColor>(0);
        slot.eLocate = TEXT_LOCATE_LEFT;
        slot.x = 0;
        slot.nWidth = 0;
    }
    std::fill(std::begin(m_anSeparator), std::end(m_anSeparator), 0);
    // Render places the row by this region, so it is kept apart from the view's own area.
    m_rgCreate = area;
    MakeSlot(SPRITE_BASE, 0, area.width, CNPOINT(area.width, area.height));
    if (hasCaption()) {
        const int32_t w = m_Layout.nCaptionWidth;
        // The text surface has a fixed height; MakeSlot limits the sprite to the row's height.
        MakeSlot(SPRITE_LEFT, m_Layout.nCaptionX, w, CNPOINT(w, kTextHeight));
        m_aSlot[SPRITE_LEFT].eColour = static_cast<EFontColor>(plate70 ? 7 : 6);
        m_aSlot[SPRITE_LEFT].eLocate = static_cast<ETextLocate>(m_Layout.nCaptionLocate);
    }
    if (hasValue()) {
        const int32_t w = m_Layout.nValueWidth;
        const int32_t x = m_Layout.nValueX;
        if ((m_Layout.nStyle & kStyleSplit) != 0) {
            // The arrow takes one font size in the middle and the values share the rest: width 200
            // with size 20 gives 90, 20 and 90. An odd remainder leaves one pixel unused at the
            // right.
            const int32_t half = (w - fontSize) / 2;
            MakeSlot(SPRITE_RIGHT, x, half, CNPOINT(half, kTextHeight));
            MakeSlot(SPRITE_ARROW, x + half, fontSize, CNPOINT(fontSize, kTextHeight));
            // Drawn once here, since the text setters do not address the arrow slot.
            DrawSlotText(SPRITE_ARROW, strDialogText(DIALOG_TEXT_ARROW));
            MakeSlot(SPRITE_RIGHT2, x + half + fontSize, half, CNPOINT(half, kTextHeight));
            // The layout's alignment applies to the second value; the first keeps the left
            // alignment set above.
            m_aSlot[SPRITE_RIGHT2].eLocate = static_cast<ETextLocate>(m_Layout.nValueLocate);
        } else {
            MakeSlot(SPRITE_RIGHT, x, w, CNPOINT(w, kTextHeight));
            m_aSlot[SPRITE_RIGHT].eLocate = static_cast<ETextLocate>(m_Layout.nValueLocate);
        }
    }
    // Comes last because the plate's length is taken from the widths of the value slots.
    DrawPlate();
}

// Overwrites the slot's pointers without releasing what they held, so a slot may be made again
// only after Destroy.
void CParamView2::MakeSlot(int32_t slot, int32_t x, int32_t width, const CNPOINT& surfaceSize)
{
    SSlot& s = m_aSlot[slot];
    s.x = x;
    s.nWidth = width;
    s.pSurface = pNewWidgetSurface(m_pAllocator);
    // A slot that fails here stays without surface and sprite; drawing, rendering and Destroy all
    // skip such a slot.
    if (s.pSurface == nullptr ||
        !s.pSurface->bCreateEmptyImage(surfaceSize.x, surfaceSize.y, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        if (s.pSurface != nullptr) {
            s.pSurface->Clear();
            s.pSurface = nullptr;
        }
        return;
    }
    if (slot != SPRITE_BASE) {
        s.pSurface->SetFlag(CQuorSurface::kFlagTextAlpha);
    }
    s.pSprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
    if (s.pSprite == nullptr) {
        return;
    }
    // Texts lie one step above the plate, so that it cannot cover them.
    const uint32_t priority = slot == SPRITE_BASE ? m_uiPriority : m_uiPriority + 1;
    s.pSprite->bCreate(s.pSurface, priority, this, param_view2_cpp::kSlotDrawType);
    // The row's height, not the surface's, sets how much is shown.
    const int32_t height = m_rgArea.height;
    if (s.pSprite->rcGetSrcRegion() != CREGION(0, 0, width, height)) {
        s.pSprite->SetSrcRegion(CREGION(0, 0, width, height));
    }
    if (s.pSprite->rcGetArea() != CREGION(x, 0, width, height)) {
        s.pSprite->SetArea(CREGION(x, 0, width, height));
    }
    s.pSprite->SetVisible(1);
    s.pSprite->bAddToManager();
}

void CParamView2::CreateAppend(const SAppendLayoutParam* table, int32_t count, int32_t first)
{
    // The whole range has to fit, otherwise no column is made at all. Create must have run first,
    // as it provides the allocator.
    if (table == nullptr || count <= 0 || first < 0 || first + count > kAppendMax || m_pAllocator == nullptr) {
        return;
    }
    for (int32_t n = first; n < first + count; ++n) {
        // The table is read from its start whatever first is: with first 3 and count 2, entries 0
        // and 1 fill columns 3 and 4.
        const SAppendLayoutParam& e = table[n - first];
        const int32_t slot = SPRITE_APPEND + n;
        // A column narrower than 10 gets a 1 x 1 surface with no room for text, but its slot still
        // gives DrawKugiri a place for the separator.
        const CNPOINT size = e.nWidth >= 10 ? CNPOINT(e.nWidth, kTextHeight) : CNPOINT(1, 1);
        MakeSlot(slot, e.x, e.nWidth, size);
        if (m_aSlot[slot].pSurface != nullptr) {
            m_aSlot[slot].pSurface->SetFlag(CQuorSurface::kFlagTextAlpha);
        }
        m_aSlot[slot].eLocate = static_cast<ETextLocate>(e.nLocate);
        m_anSeparator[n] = e.nSeparator;
    }
}

void CParamView2::DrawSlotText(int32_t slot, const char* text)
{
    // Slots the layout did not ask for have no sprite, so setters may be called on any row without
    // checking its style first.
    if (!isSlot(slot) || m_aSlot[slot].pSprite == nullptr || m_aSlot[slot].pSurface == nullptr) {
        return;
    }
    const SSlot& s = m_aSlot[slot];
    // Cleared before the null test, so a null text empties the slot.
    s.pSurface->DrawFillClear(0);
    if (text == nullptr) {
        return;
    }
    EFontColor colour = s.eColour;
    // The sign decides the colour for this drawing alone and only when the style asks for it; the
    // slot's own colour is not changed.
    if ((m_Layout.nStyle & kStylePlusColour) != 0 && text[0] == '+') {
        colour = static_cast<EFontColor>(2);
    } else if ((m_Layout.nStyle & kStyleMinusColour) != 0 && text[0] == '-') {
        colour = static_cast<EFontColor>(1);
    }
    CTextArea area(s.pSurface);
    area.SetFontColor(colour);
    area.SetFontType(eGetFontType());
    // The x is the point the text is aligned to: in a slot 90 wide it is 90 for right, 45 for
    // centre and 0 for left.
    const int32_t x = s.eLocate == TEXT_LOCATE_RIGHT ? s.nWidth : (s.eLocate == TEXT_LOCATE_CENTER ? s.nWidth / 2 : 0);
    LayoutHelper::DrawTextAsFormat(area, s.eLocate, x, m_nTextOffsetY, text);
}

void CParamView2::DrawPlate()
{
    using namespace param_view2_cpp;
    CQuorSurface* base = m_aSlot[SPRITE_BASE].pSurface;
    if (base == nullptr) {
        return;
    }
    base->DrawFillClear(0);
    const CREGION whole(0, 0, m_rgArea.width, m_rgArea.height);
    if ((m_Layout.nStyle & (kStylePlate68 | kStylePlate70)) != 0) {
        // Plate 68 wins if both style bits are set.
        const bool plate68 = (m_Layout.nStyle & kStylePlate68) != 0;
        const int32_t group = plate68 ? 68 : 70;
        LoadDialogParts(group, 1);
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(plate68 ? 667 : 685),
                                       static_cast<ESurfaceParts>(plate68 ? 675 : 687), base, whole, 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(0), 0);
        LoadDialogParts(group, 0);
        return;
    }
    const bool alt = (m_Layout.nStyle & kStyleAltPlate) != 0;
    const int32_t group = !alt ? kPlainGroup : (hasValue() ? kAltValueGroup : kAltGroup);
    const int32_t b = !alt ? kPlainFirst : (hasValue() ? kAltValueFirst : kAltFirst);
    LoadDialogParts(group, 1);
    // The caption's right edge, where the head part begins. It is 0 without a caption, and then
    // neither the left end nor the fill is drawn.
    const int32_t end = hasCaption() ? m_Layout.nCaptionX + m_Layout.nCaptionWidth : 0;
    const int32_t rows = m_rgArea.height;
    const CNPOINT left = ptPartSize(b);
    CopyPart(base, rows, b, 0, 0, std::min(left.x, end), left.y);
    // The caption's length filled with whole copies of the middle part and a remainder.
    const CNPOINT fill = ptPartSize(b + 1);
    // With a left end of 16, a fill of 32 and an edge at 100, pieces go to 16, 48 and 80, the last
    // cut to 20. The width test keeps a missing part from looping forever.
    for (int32_t x = left.x; x < end && fill.x > 0; x += fill.x) {
        CopyPart(base, rows, b + 1, 0, x, std::min(fill.x, end - x), fill.y);
    }
    const CNPOINT head = ptPartSize(b + 2);
    // Without a value the plate closes right after the caption with a strip of the head part, and
    // the group is released on this way out too.
    if (!hasValue()) {
        CopyPart(base, rows, b + 2, 0, end, std::min(kPlateEndWidth, head.x), left.y);
        LoadDialogParts(group, 0);
        return;
    }
    int32_t need = m_aSlot[SPRITE_RIGHT].nWidth;
    if ((m_Layout.nStyle & kStyleSplit) != 0) {
        need += m_aSlot[SPRITE_ARROW].nWidth + m_aSlot[SPRITE_RIGHT2].nWidth;
    }
    const CNPOINT tail = ptPartSize(b + 4);
    // Stretches the body so the tail lands near the row's right edge even for a narrow value. In a
    // row of 400 with the caption edge at 100, a head of 30 and a tail of 20, need is at least
    // 260; the body is then 250 long from 130 to 380, and the tail ends at 400.
    need = std::max(need, m_rgArea.width + 10 - (end + tail.x + head.x));
    CopyPart(base, rows, b + 2, 0, end, head.x, head.y);
    int32_t p = end + head.x;
    if (need > head.x - 20) {
        const int32_t length = need + 20 - head.x;
        const CNPOINT body = ptPartSize(b + 3);
        // The body's first ten columns are its beginning and are used once; the next ten are
        // repeated for the rest.
        CopyPart(base, rows, b + 3, 0, p, kFillStep, body.y);
        p += kFillStep;
        // Whole steps only, so the length rounds up: 25 is filled with three steps, 30 pixels.
        for (int32_t drawn = kFillStep; drawn < length; drawn += kFillStep) {
            CopyPart(base, rows, b + 3, kFillStep, p, kFillStep, body.y);
            p += kFillStep;
        }
    }
    CopyPart(base, rows, b + 4, 0, p, tail.x, tail.y);
    LoadDialogParts(group, 0);
}

void CParamView2::DrawKugiri()
{
    using namespace param_view2_cpp;
    // Repainting the plate first removes separators drawn earlier. A later DrawPlate would remove
    // these as well, so separators go on last.
    DrawPlate();
    LoadDialogParts(kSeparatorGroup, 1);
    const int32_t part = (m_Layout.nStyle & kStyleAltPlate) != 0 ? kAltSeparatorPart : kSeparatorPart;
    CREGION region;
    CQuorSurface* sheet = pPart(part, region);
    if (sheet != nullptr) {
        for (int32_t n = 0; n < kAppendMax; ++n) {
            const SSlot& s = m_aSlot[SPRITE_APPEND + n];
            // The flag alone is not enough, as the column's x comes from a slot that may not have
            // been made.
            if (s.pSprite != nullptr && s.pSurface != nullptr && m_anSeparator[n] != 0) {
                LayoutHelper::DrawSurface(m_aSlot[SPRITE_BASE].pSurface, sheet, region,
                                          CREGION(s.x - kSeparatorShift, 0, region.width, region.height), 255,
                                          static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
            }
        }
    }
    LoadDialogParts(kSeparatorGroup, 0);
}

// ======== texts ========

void CParamView2::set_left(const char* text) { DrawSlotText(SPRITE_LEFT, text); }
void CParamView2::set_left(const LIST_PARAM* column)
{
    // A missing column clears the caption.
    DrawSlotText(SPRITE_LEFT, column != nullptr ? column->strTitle : nullptr);
}
void CParamView2::set_left(int32_t value) { DrawSlotText(SPRITE_LEFT, param_view2_cpp::pszNumber(value)); }
void CParamView2::set_right(const char* text) { DrawSlotText(SPRITE_RIGHT, text); }
void CParamView2::set_right(int32_t value) { DrawSlotText(SPRITE_RIGHT, param_view2_cpp::pszNumber(value)); }
void CParamView2::set_right(const LIST_PARAM* column, void* record)
{
    // The column's own formatter makes the text from the record; without a column or formatter the
    // value is cleared.
    DrawSlotText(SPRITE_RIGHT, column != nullptr && column->pfnText != nullptr ? column->pfnText(record) : nullptr);
}
void CParamView2::set_right(const char* first, const char* second)
{
    DrawSlotText(SPRITE_RIGHT, first);
    // Has an effect only in a split row, since otherwise the second slot does not exist.
    DrawSlotText(SPRITE_RIGHT2, second);
}
void CParamView2::set_right(int32_t first, int32_t second)
{
    DrawSlotText(SPRITE_RIGHT, param_view2_cpp::pszNumber(first));
    DrawSlotText(SPRITE_RIGHT2, param_view2_cpp::pszNumber(second));
}
void CParamView2::set_append(int32_t n, const char* text)
{
    // Checked here because an index outside the append columns, such as -1, could reach another
    // slot when added to SPRITE_APPEND.
    if (n >= 0 && n < kAppendMax) {
        DrawSlotText(SPRITE_APPEND + n, text);
    }
}
void CParamView2::set_append(int32_t n, int32_t value) { set_append(n, param_view2_cpp::pszNumber(value)); }
void CParamView2::set_append(int32_t n, const LIST_PARAM* column, void* record)
{
    set_append(n, column != nullptr && column->pfnText != nullptr ? column->pfnText(record) : nullptr);
}
void CParamView2::set(const char* caption, const char* value)
{
    set_left(caption);
    set_right(value);
}
void CParamView2::set(const LIST_PARAM* column, void* record)
{
    set_left(column);
    set_right(column, record);
}

// ======== rendering and life ========

void CParamView2::Render(CQuorSurface* target, CNPOINT offset, DRAW_TYPE type)
{
    if (target == nullptr) {
        return;
    }
    // Slots are copied in array order, each over the ones before it. Visibility and alpha are not
    // consulted: the copy is made at full 255.
    for (const SSlot& s : m_aSlot) {
        if (s.pSprite == nullptr || s.pSurface == nullptr) {
            continue;
        }
        const CREGION& area = s.pSprite->rcGetArea();
        // Slot areas are relative to the row, so the creation position and the offset are added: a
        // row at 40 with a slot at 100 and an offset of 5 draws at 145.
        LayoutHelper::DrawSurface(target, s.pSurface, s.pSprite->rcGetSrcRegion(),
                                  CREGION(m_rgCreate.x + area.x + offset.x, m_rgCreate.y + area.y + offset.y,
                                          area.width, area.height),
                                  255, static_cast<DRAW_ACCESS_MODE>(0), type);
    }
}

void CParamView2::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // The slots are sprites of their own, so each one has to be switched along with the view.
    for (SSlot& s : m_aSlot) {
        if (s.pSprite != nullptr) {
            s.pSprite->SetVisible(visible);
        }
    }
}

void CParamView2::SetAlpha(uint8_t alpha)
{
    CView::SetAlpha(alpha);
    for (SSlot& s : m_aSlot) {
        if (s.pSprite != nullptr) {
            s.pSprite->SetAlpha(alpha);
        }
    }
}

void CParamView2::Destroy()
{
    for (SSlot& s : m_aSlot) {
        // The sprite is deleted before the surface it draws from is cleared.
        if (s.pSprite != nullptr && m_pAllocator != nullptr) {
            DeleteWidgetObject(s.pSprite, m_pAllocator);
        }
        if (s.pSurface != nullptr) {
            s.pSurface->Clear();
        }
        // Nulled so that the destructor's call after an explicit Destroy finds no slots to
        // release.
        s.pSprite = nullptr;
        s.pSurface = nullptr;
    }
    CView::Destroy();
}
