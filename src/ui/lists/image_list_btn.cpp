// The image list's picture button: its two state surfaces, the picture composed over the mask, the
// frame and the darkened look, redrawn on a new record or a state change, and the pushes and focus
// reported to the owning list.
#include "ui/lists/image_list_btn.h"

#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/lists/image_list_base.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace image_list_btn_cpp {

// The mask under the picture and the frame over it, each nine UI parts.
constexpr int32_t kMaskFirst = 592;
constexpr int32_t kMaskLast = 600;
constexpr int32_t kFrameFirst = 351;
constexpr int32_t kFrameLast = 359;
constexpr int32_t kPlateFirst = 583;
constexpr int32_t kPlateLast = 591;
// The picture's colour and draw type over the mask, and without it.
constexpr uint32_t kMaskedColour = 0x00404040u;
constexpr int32_t kMaskedDrawType = 7;
constexpr int32_t kComposeDrawType = 3;

// Set while a button that sets its own images redraws, so that nested redraws do not recurse.
bool g_bRedrawGuard = false;

ESurfaceParts P(int32_t part) { return static_cast<ESurfaceParts>(part); }

}  // namespace image_list_btn_cpp

CImageListBtn::CImageListBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                             CNPOINT imageSize, CNPOINT surfaceSize)
    : m_pcButtonAllocator(pWidgetAllocator(allocator)), m_ptImageSize(imageSize), m_ptSurfaceSize(surfaceSize)
{
    for (int32_t i = 0; i < 2; ++i) {
        if (columnsA != nullptr) {
            m_anColumnA[i] = columnsA[i];
        }
        if (columnsB != nullptr) {
            m_anColumnB[i] = columnsB[i];
        }
    }
}

// Slots are given back with Clear and no delete, as with the temporary surfaces in this class.
// Slots that were never filled are skipped.
CImageListBtn::~CImageListBtn()
{
    for (CQuorSurface*& surface : m_apcSurface) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
}

// A zero or negative size gives null before anything is allocated, so callers must be ready for
// null both for an empty picture size and for a failed allocation.
CQuorSurface* CImageListBtn::pcNewSurface(int32_t width, int32_t height) const
{
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(m_pcButtonAllocator);
    if (surface == nullptr) {
        return nullptr;
    }
    // The surface object exists by now even though its pixels could not be had, so it is cleared
    // before null is returned.
    if (!surface->bCreateEmptyImage(width, height, m_pcButtonAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    surface->DrawFillClear(0);
    return surface;
}

void CImageListBtn::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent)
{
    const bool own = bNoDrawImage();
    for (int32_t slot = 0; slot < kSurfaceSlots; ++slot) {
        // Only slots 0 and 4 get a surface, and one already there is kept, so a second call does
        // not replace it. Buttons that set their own images get none here.
        if (!own && (slot == 0 || slot == 4) && m_apcSurface[slot] == nullptr) {
            m_apcSurface[slot] = pcNewSurface(m_ptImageSize.x, m_ptImageSize.y);
        }
    }
    CQuorButton::Create(id, priority, region, parent, m_pcButtonAllocator);
    SetViewFlag(kFlagPassEvent, true);
    const CREGION whole(0, 0, m_ptImageSize.x, m_ptImageSize.y);
    if (own) {
        UpdateSurfaceImage();
    } else {
        // All six states are registered, but they share two surfaces: states 0 to 3 show slot 0,
        // and 4 and 5 show slot 4. Redrawing one surface therefore changes the look of every state
        // that shares it.
        for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
            const EButtonState s = static_cast<EButtonState>(state);
            SetImageSurface(s, m_apcSurface[nSlotOfState(s)], &whole);
        }
    }
    CreateBaseSprite(whole);
    SetBaseSpriteSurfaceRegion(whole);
    SetImageState(BTN_STATE_NORMAL);
}

void CImageListBtn::SetData(CSelData* row)
{
    // The record is compared, not the address of the row, so a change inside the same record does
    // not redraw here; SetRenew has to come first. The button keeps the bare row pointer, so the
    // row must outlive its use or be forgotten through SetRenew.
    if (row == nullptr || row->pGetData() == m_pRowObject) {
        return;
    }
    m_pcRow = row;
    m_pRowObject = row->pGetData();
    DrawImage(isPush() ? 1 : 0);
}

void CImageListBtn::DrawCaptionPlate(CQuorSurface* state, const CREGION& region) const
{
    CQuorSurface* target = state;
    // DrawFramedState passes the helper a null pointer to obtain a new surface; here a null state
    // is skipped, since nobody would hold a surface made this way.
    if (target != nullptr) {
        LayoutHelper::bCreateFromParts(image_list_btn_cpp::P(image_list_btn_cpp::kPlateFirst),
                                       image_list_btn_cpp::P(image_list_btn_cpp::kPlateLast), target, region, 1,
                                       m_pcButtonAllocator,
                                       static_cast<DRAW_TYPE>(image_list_btn_cpp::kComposeDrawType), 0);
    }
}

// Only the pointers go; the state surfaces keep their last picture. Until the next SetData,
// DrawButton does nothing and DrawImage leaves the state surfaces alone.
void CImageListBtn::SetRenew()
{
    m_pcRow = nullptr;
    m_pRowObject = nullptr;
}

void CImageListBtn::SetParam(const int32_t* columnsA, const int32_t* columnsB)
{
    bool changed = false;
    for (int32_t i = 0; i < 2; ++i) {
        if (columnsA != nullptr && m_anColumnA[i] != columnsA[i]) {
            m_anColumnA[i] = columnsA[i];
            changed = true;
        }
        if (columnsB != nullptr && m_anColumnB[i] != columnsB[i]) {
            m_anColumnB[i] = columnsB[i];
            changed = true;
        }
    }
    // Without a row the new columns are just stored, and the next SetData draws with them.
    if (changed && m_pcRow != nullptr) {
        DrawImage(isPush() ? 1 : 0);
    }
}

void CImageListBtn::SetForce(CForce* force)
{
    // No row test is needed before the redraw: DrawImage returns by itself when there is no row,
    // unless the button sets its own images.
    if (m_pcForce != force) {
        m_pcForce = force;
        DrawImage(isPush() ? 1 : 0);
    }
}

void CImageListBtn::SetCity(CCity* city)
{
    if (m_pcCity != city) {
        m_pcCity = city;
        DrawImage(isPush() ? 1 : 0);
    }
}

// Null for a button without the flag, which makes both speed tests false and keeps its pushes from
// being reported. The cast is unchecked, so the flag may only be set on a button whose parent view
// is an image list.
CImageListBase* CImageListBtn::pcGetOwner() const
{
    // Only a list sets the speed-size flag, and it is the parent of the buttons it makes.
    return m_nSpeedSize != 0 ? static_cast<CImageListBase*>(pcGetParentView()) : nullptr;
}

bool CImageListBtn::bSpeedSize() const
{
    const CImageListBase* owner = pcGetOwner();
    return owner != nullptr && owner->bMovingFar();
}

bool CImageListBtn::bHighSpeedSize() const
{
    const CImageListBase* owner = pcGetOwner();
    // A waiting focus turns this off, so pictures are still drawn during a long wrap-around move.
    return owner != nullptr && owner->bMovingTooFar() && owner->isFocusPending() == 0;
}

EButtonState CImageListBtn::eRowState(int32_t pushed) const
{
    const bool selectable = m_pcRow != nullptr && m_pcRow->isSelectable();
    // A selected row looks like a pressed button: selectable, selected and unfocused with pushed 0
    // gives (1, 1, 0), the same as an unselected row being held down.
    const bool on = (m_pcRow != nullptr && m_pcRow->isSelected()) || pushed != 0;
    return eGetBtnState(selectable ? 1 : 0, on ? 1 : 0, isFocused() ? 1 : 0);
}

void CImageListBtn::DrawImage(int32_t pushed)
{
    if (bNoDrawImage()) {
        UpdateSurfaceImage();
        // DrawView can come back here through DrawButton. The guard is one flag for all buttons,
        // so a nested redraw of another button also updates its images but skips its own DrawView.
        if (!image_list_btn_cpp::g_bRedrawGuard) {
            image_list_btn_cpp::g_bRedrawGuard = true;
            DrawView();
            image_list_btn_cpp::g_bRedrawGuard = false;
        }
        return;
    }
    if (m_pcRow == nullptr) {
        return;
    }
    const bool fast = bHighSpeedSize();
    if (!fast) {
        CQuorSurface* work = pcNewSurface(m_ptImageSize.x, m_ptImageSize.y);
        if (work == nullptr) {
            // Without a work surface the state surface keeps its last picture.
            return;
        }
        DrawSurfaceImage(work);
        DrawSurfaceFrame(work, pushed);
        // Tested again because both drawing steps receive the pointer by reference and an override
        // may have nulled it.
        if (work != nullptr) {
            work->Clear();
        }
    }
    // The slot is worked out from the same state as in the frame step, so captions and markers
    // land on the surface just filled. They come last, or the copy from the work surface would
    // wipe them.
    CQuorSurface* state = m_apcSurface[nSlotOfState(eRowState(pushed))];
    if (state == nullptr) {
        return;
    }
    if (!fast) {
        DrawSurfaceOther(state);
    } else {
        state->DrawFillClear(0);
    }
}

// This version treats the picture as the button's own. A typed button whose GetSurface lends a
// shared picture must override it, or the shared picture is cleared after each draw.
void CImageListBtn::CrearSuface(CQuorSurface*& picture)
{
    if (picture != nullptr) {
        picture->Clear();
        picture = nullptr;
    }
}

void CImageListBtn::DrawSurfaceImage(CQuorSurface*& work)
{
    if (work == nullptr) {
        return;
    }
    work->DrawFillClear(0);
    const int32_t w = m_ptImageSize.x;
    const int32_t h = m_ptImageSize.y;
    const bool mask = bNeedMask();
    namespace c = image_list_btn_cpp;
    // If the mask cannot be composed, the picture is not fetched at all, so there is nothing to
    // give back.
    if (mask && !LayoutHelper::bCreateFromParts(c::P(c::kMaskFirst), c::P(c::kMaskLast), work, CREGION(0, 0, w, h), 1,
                                                 m_pcButtonAllocator, static_cast<DRAW_TYPE>(c::kComposeDrawType), 0)) {
        return;
    }
    CQuorSurface* picture = nullptr;
    GetSurface(picture);
    CNPOINT size;
    GetSurfaceSize(size);
    // A row without a picture still leaves the mask, if one is used, on the work surface.
    if (picture == nullptr) {
        return;
    }
    CREGION to(0, 0, w, h);
    if (bNeedStillOffset()) {
        // For a 100 by 80 image this gives position 3, 3 and size 94 by 74.
        to = CREGION(kStillInset, kStillInset, w - 2 * kStillInset, h - 2 * kStillInset);
    }
    // Also guards the division by the width below. With a picture 200 wide and a destination of 94
    // by 74, the source height is 200 * 74 / 94 = 157 rows; the product is taken in 64 bits so
    // that it cannot overflow.
    if (to.width > 0 && to.height > 0) {
        // The top of the picture in the destination's proportions.
        const CREGION from(0, 0, size.x, static_cast<int32_t>(int64_t{size.x} * to.height / to.width));
        CQuorSurface::SDrawParameter param;
        param.pSource = picture;
        param.rcSource = from;
        param.rcDestination = to;
        param.byAlpha = 255;
        param.dwColour = mask ? image_list_btn_cpp::kMaskedColour : kColourNormal;
        param.eDrawType = static_cast<DRAW_TYPE>(mask ? image_list_btn_cpp::kMaskedDrawType : 0);
        work->DrawSurface(param);
    }
    CrearSuface(picture);
}

CQuorSurface* CImageListBtn::pcCopyToStateSurface(CQuorSurface* work, const CREGION& from, const CREGION& to,
                                                  uint32_t colour, int32_t pushed)
{
    CQuorSurface* state = m_apcSurface[nSlotOfState(eRowState(pushed))];
    if (state == nullptr) {
        return nullptr;
    }
    state->DrawFillClear(0);
    LayoutHelper::DrawSurface(state, work, from, to, colour, 255, static_cast<DRAW_ACCESS_MODE>(0),
                              static_cast<DRAW_TYPE>(0));
    // The sprite is pointed at the surface just drawn, because a row that turns from normal to
    // disabled, or back, moves to the other slot.
    SetBaseSpriteSurface(state);
    return state;
}

void CImageListBtn::DrawSurfaceFrame(CQuorSurface*& work, int32_t pushed)
{
    const int32_t slot = nSlotOfState(eRowState(pushed));
    // The disabled colour halves the three low bytes (0x40 to 0x20) and keeps the top one.
    DrawFramedState(work, pushed, slot == 4 ? kColourDisabled : kColourNormal);
}

void CImageListBtn::DrawFramedState(CQuorSurface* work, int32_t pushed, uint32_t colour)
{
    const CREGION whole(0, 0, m_ptImageSize.x, m_ptImageSize.y);
    CQuorSurface* state = pcCopyToStateSurface(work, whole, whole, colour, pushed);
    if (state == nullptr || isCursorButton()) {
        return;
    }
    namespace c = image_list_btn_cpp;
    CQuorSurface* frame = nullptr;
    if (LayoutHelper::bCreateFromParts(c::P(c::kFrameFirst), c::P(c::kFrameLast), frame, whole, 1, m_pcButtonAllocator,
                                       static_cast<DRAW_TYPE>(0), 0) &&
        frame != nullptr) {
        // The frame takes the same colour as the picture, so both darken together.
        LayoutHelper::DrawSurface(state, frame, whole, whole, colour, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(c::kComposeDrawType));
    }
    // Outside the success test, so that a surface the helper made before failing is given back
    // too.
    if (frame != nullptr) {
        frame->Clear();
    }
}

void CImageListBtn::DrawButton(int32_t pushed)
{
    if (m_pcRow == nullptr) {
        return;
    }
    SetPushable(m_pcRow->isSelectable() ? 1 : 0);
    const EButtonState state = eRowState(pushed);
    // The state is read from the row each time, so a selection changed elsewhere is noticed here.
    // Even states sharing a surface need the redraw, since only one look fits on it at a time.
    if (state != m_eLastState) {
        DrawImage(pushed);
        if (state == BTN_STATE_FOCUS || state == BTN_STATE_PUSH_FOCUS || state == BTN_STATE_OFF_FOCUS) {
            MakeFocusAnimeSurface();
        }
    }
    SetImageState(state);
    m_eLastState = state;
}

EButtonState CImageListBtn::eGetBtnStateForCursor()
{
    if (m_pcRow == nullptr) {
        return CQuorButton::eGetBtnStateForCursor();
    }
    return eRowState(isPush() ? 1 : 0);
}

void CImageListBtn::SetAlpha(uint8_t alpha)
{
    // Without a base sprite the value is dropped, not remembered for later.
    if (CQuorSprite* sprite = pcGetBaseSprite()) {
        sprite->SetAlpha(alpha);
    }
}

void CImageListBtn::EventHandle(SEventRecord& record)
{
    // The list hears of a push before the standard handling runs. Focus records instead get this
    // button's id, so that a receiver can tell which button they concern.
    if (record.nType == SEventRecord::kTypePush) {
        if (CImageListBase* owner = pcGetOwner()) {
            owner->OnSelectImage(this);
        }
    } else if (record.nType == SEventRecord::kTypeFocus || record.nType == SEventRecord::kTypeKillFocus) {
        record.uiId = uiGetId();
    }
    CButton::EventHandle(record);
    DrawView();
}

void CImageListBtn::OnMouseMove(EVENT_DATA* event)
{
    UpdateBalloon();
    // Named explicitly as the CView version: this class's own OnSetFocus would update the balloon
    // a second time.
    CView::OnSetFocus();
    CButton::OnMouseMove(event);
}

void CImageListBtn::OnSetFocus()
{
    if (CBalloonInfoManager::isCreated()) {
        UpdateBalloon();
    }
    CQuorButton::OnSetFocus();
}

void CImageListBtn::OnKillFocus()
{
    if (CBalloonInfoManager::isCreated()) {
        if (CBalloonInfo* balloon = pGetBalloonInfo()) {
            balloon->Hide();
        }
    }
    CQuorButton::OnKillFocus();
}

void CImageListBtn::PlaySE(int32_t id) { PlayButtonSE(id); }

void CImageListBtn::ShowBalloon(const void* record, bool clamp, const void* second, const void* third)
{
    CBalloonInfo* balloon = pGetBalloonInfo();
    if (m_nBalloonType == -1 || balloon == nullptr || !CBalloonInfoManager::isCreated()) {
        return;
    }
    // All three data slots are filled before the size is asked for below, as the size depends on
    // them.
    balloon->SetData(m_nBalloonType, record);
    balloon->SetData(CBalloonInfo::BALLOON_DATA_1, const_cast<void*>(second));
    balloon->SetData(CBalloonInfo::BALLOON_DATA_2, const_cast<void*>(third));
    const CNPOINT at = ptGetAreaPosAbs();
    CREGION anchor(at.x, at.y, rcGetArea().width, rcGetArea().height);
    const CREGION& limit = m_rgBalloonEnable;
    // A region without width or height switches the clamping off. The region is compared with the
    // button's absolute position, so it must be in absolute coordinates too.
    if (clamp && limit.width > 0 && limit.height > 0) {
        // The balloon, at the size its kind and data give, stays inside the enable region.
        CNPOINT size;
        balloon->GetBalloonSize(size);
        const int32_t bw = size.x;
        const int32_t bh = size.y;
        // The balloon is taken to stand above the button. With the button at y 100, a balloon 120
        // high and a region from 0 to 600, top goes from -20 to 0 and the anchor moves down to
        // 120. A balloon taller than the region keeps its bottom edge inside, as the lower limit
        // is applied last.
        int32_t top = anchor.y - bh;
        top = top < limit.y ? limit.y : top;
        top = top > limit.y + limit.height - bh ? limit.y + limit.height - bh : top;
        anchor.y = top + bh;
        // Sideways the balloon is taken as centred on the button. For a region from 0 to 800, a
        // balloon 200 wide and a button 100 wide, the anchor's x is kept between 50 and 650.
        const int32_t lowest = limit.x + (bw - anchor.width) / 2;
        const int32_t highest = limit.x + limit.width - bw / 2 - anchor.width / 2;
        anchor.x = anchor.x < lowest ? lowest : anchor.x;
        anchor.x = anchor.x > highest ? highest : anchor.x;
    }
    balloon->SetAnchor(anchor, 0, 0, m_nBalloonPos);
    balloon->UpdateData();
    // Comes last, so the balloon appears with its new place and data. With the flag at 0 it is
    // still brought up to date but stays hidden.
    balloon->SetVisible(m_nBalloonVisible);
}
