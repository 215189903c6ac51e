// Where the lapped lists and the image-list controls draw each slot of their rings (the carousel's
// S-curve with its parabola growth and fades, the strip with its bunching ends), and what a push on a
// picture does in each.
#include "ui/lists/image_list_kinds.h"

#include <cmath>

#include "ui/lists/image_list_btn.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/list_box.h"

// Turns a picture's position on the ring into a rectangle, an opacity and a colour for two kinds
// of list, and answers a push on a picture. Both kinds work from the step, page, button count and
// slots their constructors store in the shared base, so those must be set before the position
// functions run. The lapped list shapes size, fade and colour with nParabola, while the strip
// takes its straight run and tapering ends from GetWindow. A null output or a position off the
// ring leaves the output as it was.
int32_t image_list_kinds::nParabola(int32_t a, int32_t h, int32_t d)
{
    if (d == 0) {
        return 0x7FFFFFFF;
    }
    const float u = static_cast<float>(a) / static_cast<float>(d);
    const float value = 4.0f * static_cast<float>(h) * u * (1.0f - u);
    // Written as a negated test so that a NaN also gives 0, as does a position before 0 or past d.
    // With h 56 and d 400, a of 100 gives 42.
    if (!(value > 0.0f)) {
        return 0;
    }
    return value >= static_cast<float>(h) ? h : static_cast<int32_t>(value);
}

// ======== the lapped list ========

CLappedImageList::CLappedImageList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                                   CSelData* rows, uint32_t selectMax, CNPOINT buttonSize, CNPOINT sideSize,
                                   CNPOINT centreSize, int32_t visible, CField* parent,
                                   ovra::IMemoryAllocator* allocator)
    : CImageListBase(priority, area, count, capacity, rows, selectMax, buttonSize, parent, allocator, kTimerBase),
      m_ptSide(sideSize),
      m_ptCentre(centreSize)
{
    SetDisplayRegionValue(area);
    const int32_t buttons = visible + 2;
    SetButtonCount(buttons);
    SetPage(visible);
    // A visible count below 1 divides by 1 instead. Base and last slot are both the middle one, so
    // a single slot counts as the base.
    SetStep(2 * (area.height - sideSize.y) / (visible > 1 ? visible : 1));
    SetBaseSlot(buttons / 2);
    SetLastSlot(buttons / 2);
    SetBackgroundVisible(0);
    SetHasScrollBar(0);
}

// A derived list that calls Destroy in its own destructor comes through here again, so Destroy has
// to bear a repeated call.
CLappedImageList::~CLappedImageList() { Destroy(); }

void CLappedImageList::GetCursorRegion(int32_t x, CREGION* region)
{
    const int32_t length = nGetRingLength();
    if (region == nullptr || x < 0 || x >= length || m_ptSide.x == 0) {
        return;
    }
    const int64_t span = int64_t{nGetStep()} * nGetPage();
    const int64_t edge = (length - span) / 2;
    const int32_t width = rcGetArea().width;
    // Before the visible span the picture waits with its left side on the area's right border.
    if (x < edge) {
        *region = CREGION(width, 0, m_ptSide.x, m_ptSide.y);
        return;
    }
    if (x > length - edge) {
        *region = CREGION(width - m_ptSide.x / 2, static_cast<int32_t>(span / 2), m_ptSide.x, m_ptSide.y);
        return;
    }
    const int64_t t = x - edge;
    const int64_t c = length / 2 - edge;
    if (c == 0) {
        return;
    }
    // d is the distance from the nearer end of the span, and q follows a square law mirrored at
    // the middle, so pictures move slowly at the ends and fastest in the centre. With a span of
    // 400 and c of 200, t of 0, 100, 200, 300 and 400 gives q of 0, 25, 100, 175 and 200.
    const int64_t d = t > c ? 2 * c - t : t;
    const int64_t v = span > 1 ? span : 1;
    const int64_t q = t > c ? span / 2 - d * d / v : d * d / v;
    const int32_t sw = m_ptSide.x;
    // The growth is cut to a whole percent of the side width. Only the centre size's width counts;
    // the height below follows the side picture's proportions.
    const int64_t percent = int64_t{m_ptCentre.x} * 100 / (sw > 1 ? sw : 1);
    const auto grow = static_cast<int32_t>(int64_t{sw} * percent / 100 - sw);
    // The parabola is taken off the full size, so it is 0 at the middle (d equals c) and the whole
    // growth at the ends. For a side width of 100, a centre width of 150 and a span of 400, c - d
    // of 100 takes off 37 and leaves 113.
    const int32_t w = sw + grow -
                      image_list_kinds::nParabola(static_cast<int32_t>(c - d), grow, static_cast<int32_t>(span));
    const int32_t h = static_cast<int32_t>(int64_t{w} * m_ptSide.y / (sw > 1 ? sw : 1));
    const int32_t offset = uiGetCursorOffset(w);
    *region = CREGION(width - w + offset, static_cast<int32_t>(q - h / 2 + m_ptSide.y / 2 - kLift) + offset, w, h);
}

void CLappedImageList::GetCursorAlpha(int32_t x, uint8_t* alpha)
{
    const int32_t length = nGetRingLength();
    if (alpha == nullptr || x < 0 || x >= length) {
        return;
    }
    const int32_t s = nGetStep();
    // Half-width of the solid band around the middle. A page of 5 with a step of 40 gives 60, and
    // positions nearer the middle than that are fully opaque.
    const int64_t band = int64_t{s} * ((nGetPage() - 2) / 2) + s / 2;
    if (x > length / 2 - band && x < length / 2 + band) {
        *alpha = 255;
        return;
    }
    // The curve starts 5/4 of a step in from either end, and before that the alpha is 0. Its peak
    // lies above 127 so that the cap forms a plateau: with a step of 40 and a ring of 280, x of 60
    // gives 52 and x of 79 is capped at 127. The cap also catches nParabola's large result for a d
    // of 0.
    const int32_t low = 5 * s / 4;
    const int32_t value = image_list_kinds::nParabola(x - low, 127 + 3 * s, length - 1 - 2 * low);
    *alpha = static_cast<uint8_t>(value > 127 ? 127 : value);
}

void CLappedImageList::GetCursorColor(int32_t x, uint32_t* colour)
{
    const int32_t length = nGetRingLength();
    if (colour == nullptr || x < 0 || x >= length) {
        return;
    }
    const int32_t low = 9 * nGetStep() / 4;
    const int32_t height = image_list_kinds::nParabola(x - low, 56, length - 1 - 2 * low);
    // The three low bytes are equal, a grey from 8 at the ends up to at most 64. A quarter of the
    // way along the curve the height is 42, so v is 50 and the colour 0x40323232.
    const uint32_t v = 8u + static_cast<uint32_t>(height > 56 ? 56 : height);
    *colour = 0x40000000u | (v << 16) | (v << 8) | v;
}

void CLappedImageList::GetImageRegion(const CREGION* in, CREGION* out)
{
    if (in != nullptr && out != nullptr) {
        *out = CREGION(0, 0, in->width, in->height);
    }
}

void CLappedImageList::OnSelectImage(uint32_t buttonIndex)
{
    // Only the button now at the base position acts; without a linked list box a push does
    // nothing.
    CListBox* box = pcGetRelatedListBox();
    if (box == nullptr || static_cast<int32_t>(buttonIndex) != nGetBtnIndexOfBasePosition(nGetPosition())) {
        return;
    }
    const int32_t row = nGetImgIndexOfBasePosition(nGetPosition());
    const ELBMode mode = box->eGetMode();
    CDrawListLine* source = box->pcGetSource();
    if (mode <= LBMODE_JUMP && source != nullptr) {
        const auto line = static_cast<uint32_t>(row);
        // A selected line is released unless the source reports IsMinMaxOnceSelect; such a line
        // falls to the next branch and is selected again if it is selectable.
        if (source->IsSelected(line) && !source->IsMinMaxOnceSelect()) {
            source->SetSelect(line, 0);
        } else if (source->IsSelectable(line)) {
            source->SetSelect(line, 1);
        }
        // These run even if the line's selection did not change.
        AdjustImageArea();
        box->DrawList(1);
        box->UpdateSelect();
        box->UpdateButton();
    }
    switch (mode) {
    case LBMODE_NORMAL:
        box->EndList(row, 0, LISTCMD_DECIDE);
        break;
    case LBMODE_JUMP:
    case LBMODE_JUMP_EDIT:
        // The row is stored as both scroll and cursor position before EndList issues the command.
        // LBMODE_JUMP has also been through the selection step above.
        CListManager::SetListCtrlNowScrollH(row);
        CListManager::SetListCtrlNowCursorPos(row);
        box->EndList(row, 0, mode == LBMODE_JUMP ? LISTCMD_OPEN_DETAIL : LISTCMD_OPEN_EDIT);
        break;
    default:
        break;
    }
}

// ======== the image-list control ========

CImageListCtrl::CImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                               CSelData* rows, uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB,
                               CNPOINT buttonSize, int32_t visible, CField* parent, ovra::IMemoryAllocator* allocator,
                               uint32_t timerBase)
    : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, buttonSize, visible, parent,
                     allocator, CNPOINT(kMarginX, kMarginY), kGap, timerBase)
{
}

CImageListCtrl::CImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                               CSelData* rows, uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB,
                               CNPOINT buttonSize, int32_t visible, CField* parent, ovra::IMemoryAllocator* allocator,
                               CNPOINT margin, int32_t gap, uint32_t timerBase)
    : CImageListBase(priority, CNPOINT(area.x, area.y), visible, count, capacity, rows, selectMax, buttonSize, parent,
                     allocator, margin, gap, timerBase)
{
    SetButtonCount(visible + 4);
    SetPage(visible);
    // Reads the page and button count, so it must follow both setters. Called from a constructor,
    // it runs this class's version even for a derived control.
    SetDisplayRegion();
    SetHasScrollBar(1);
    for (int32_t i = 0; i < 2; ++i) {
        if (columnsA != nullptr) {
            m_anColumnA[i] = columnsA[i];
        }
        if (columnsB != nullptr) {
            m_anColumnB[i] = columnsB[i];
        }
    }
}

CImageListCtrl::~CImageListCtrl() { Destroy(); }

void CImageListCtrl::SetParam(const int32_t* columnsA, const int32_t* columnsB)
{
    for (int32_t i = 0; i < 2; ++i) {
        if (columnsA != nullptr) {
            m_anColumnA[i] = columnsA[i];
        }
        if (columnsB != nullptr) {
            m_anColumnB[i] = columnsB[i];
        }
    }
    // Buttons receive the stored pairs, so a null argument hands them that pair's earlier values
    // again. Slots without a button are skipped.
    for (int32_t i = 0; i < kButtonMax; ++i) {
        if (CImageListBtn* button = pcGetButton(i)) {
            button->SetParam(m_anColumnA, m_anColumnB);
        }
    }
}

void CImageListCtrl::SetDisplayRegion()
{
    const int32_t page = nGetPage();
    const int64_t count = uiGetCount();
    const auto n = static_cast<int32_t>(count < page ? count : page);
    const CREGION& area = rcGetArea();
    if (n >= 1) {
        const CNPOINT button = ptGetButtonSize();
        const int32_t width = button.x * n + (n - 1) * nGetGap();
        const int32_t height = ptGetMargin().y + button.y + 24;
        // The width is trimmed to a multiple of n so that the step divides exactly, and half the
        // cut moves the left side in. Five buttons of 100 with a gap of 2 make 508; cut is 3, the
        // region is 505 wide and the step 101.
        const int32_t cut = width % n;
        SetDisplayRegionValue(CREGION(area.x + cut / 2, area.y, width - cut, height));
        SetStep((width - cut) / n);
    } else {
        SetDisplayRegionValue(area);
        SetStep(2);
    }
    // Uses the page, not n, so a short list keeps the same slots. A page of 5 with 9 buttons gives
    // base 2 and last 6.
    const int32_t base = (nGetButtonCount() - page) / 2;
    SetBaseSlot(base);
    SetLastSlot(base + page - 1);
}

CImageListCtrl::SWindow CImageListCtrl::GetWindow() const
{
    const int32_t page = nGetPage();
    const int64_t count = uiGetCount();
    const auto n = static_cast<int32_t>(count < page ? count : page);
    const int32_t length = nGetRingLength();
    // One row gives a span of 0 and an empty list a negative one, which puts nEdge past nRight;
    // GetCursorRegion handles both.
    const int32_t span = nGetStep() * (n - 1);
    const int32_t edge = (length - span) / 2;
    return {edge, length - edge, span, rcGetDisplayRegion().width - ptGetButtonSize().x};
}

void CImageListCtrl::GetCursorRegion(int32_t x, CREGION* region)
{
    if (region == nullptr || x < 0 || x >= nGetRingLength()) {
        return;
    }
    const SWindow w = GetWindow();
    const CNPOINT margin = ptGetMargin();
    const CNPOINT button = ptGetButtonSize();
    int64_t linear = int64_t{x - w.nEdge} * w.nTravel;
    if (w.nSpan > 0) {
        linear /= w.nSpan;
    }
    const auto xr = static_cast<int32_t>(linear);
    if (w.nEdge >= w.nRight || (x >= w.nEdge && x <= w.nRight)) {
        // The last two positions snap to the full travel, rounded down to even: a travel of 405
        // ends at 404.
        const int32_t offset = x >= w.nRight - 2 ? (w.nTravel & ~1) : xr;
        *region = CREGION(margin.x + offset, margin.y, button.x, button.y);
        return;
    }
    const bool before = x < w.nEdge;
    // Here nEdge is above 0, because x is on the ring and outside the window. t runs from 0 at the
    // window towards 1 at the ring's end, so s shrinks the picture to no less than half.
    const double t = before ? static_cast<double>(w.nEdge - x) / w.nEdge : static_cast<double>(x - w.nRight) / w.nEdge;
    const double s = 1.0 - t / 2.0;
    // Beyond the window pictures move at 35% of the linear pace and so bunch up. On the left the
    // lost width is added back. With a ring of 909, nEdge 252, travel 405 and buttons 100 wide, x
    // of 126 gives xr -126 and s 0.75, so shifted is -45 + 25 = -20 and the width 76.
    const int32_t shifted =
        before ? static_cast<int32_t>(std::floor(0.35 * xr)) + static_cast<int32_t>(std::floor(button.x * (1.0 - s)))
               : static_cast<int32_t>(std::floor((xr - w.nTravel) * 0.35 + w.nTravel));
    // A shift this small counts as still being at the window's end, and the picture keeps its full
    // size there.
    if (std::abs(shifted - xr) < 2) {
        *region = CREGION(margin.x + (before ? 0 : w.nTravel), margin.y, button.x, button.y);
        return;
    }
    *region = CREGION(margin.x + shifted, margin.y + static_cast<int32_t>(std::floor(button.y * (1.0 - s) * 0.5)),
                      static_cast<int32_t>(std::floor(button.x * s)) + 1,
                      static_cast<int32_t>(std::floor(button.y * s)) + 1);
}

void CImageListCtrl::GetCursorAlpha(int32_t x, uint8_t* alpha)
{
    if (alpha == nullptr || x < 0 || x >= nGetRingLength()) {
        return;
    }
    const SWindow w = GetWindow();
    if ((x >= w.nEdge && x <= w.nRight) || w.nEdge <= 0) {
        *alpha = 255;
        return;
    }
    // A straight fade to 0 at the ring's start: with nEdge 252, x of 126 gives 127. When one row
    // is shown, its neighbours on the ring share its place and differ by this fade.
    const double beyond = x < w.nEdge ? w.nEdge - x : x - w.nRight;
    const double value = 255.0 * (1.0 - beyond / w.nEdge);
    *alpha = static_cast<uint8_t>(value <= 0.0 ? 0 : (value >= 255.0 ? 255 : static_cast<int32_t>(value)));
}

void CImageListCtrl::GetCursorColor(int32_t x, uint32_t* colour)
{
    if (colour != nullptr && x >= 0 && x < nGetRingLength()) {
        *colour = CImageListBtn::kColourNormal;
    }
}

// The source is the button's size whatever size the input has; the input is only checked for null.
void CImageListCtrl::GetImageRegion(const CREGION* in, CREGION* out)
{
    if (in != nullptr && out != nullptr) {
        *out = CREGION(0, 0, ptGetButtonSize().x, ptGetButtonSize().y);
    }
}

// Any button may act here, not just the one at the base slot, and no list box is involved.
void CImageListCtrl::OnSelectImage(uint32_t buttonIndex)
{
    const int32_t row = nGetImgIndex(buttonIndex);
    SetSelect(static_cast<uint32_t>(row), IsSelect(static_cast<uint32_t>(row)) ? 0 : 1);
}
