// The pointer cursor's picture: its sheet, its place within the range and its animation.
#include "ui/widgets/mouse_cursor.h"

#include <algorithm>
#include <cmath>

#include "shell/zero_nin_mode.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

CMouseCursor::~CMouseCursor() { ReleaseSheet(); }

void CMouseCursor::ReleaseSheet()
{
    m_bSheetPending = false;
    ReleaseShownSurface(this, m_pcSheet);
}

bool CMouseCursor::bCreateMouseCursor(ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    // The flag keeps a repeated call from loading the group twice, so the single unload in
    // DestroyMouseCursor balances it.
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && !m_bGroupLoaded) {
        m_bGroupLoaded = parts->Load(static_cast<EG1T>(kGroup), -1, nullptr);
    }
    ReleaseSheet();
    m_pcSheet = pNewWidgetSurface(allocator);
    if (m_pcSheet != nullptr &&
        !m_pcSheet->bCreateEmptyImage(kColumns * kCell, kRows * kCell, m_pcSheet->pGetAllocator(),
                                      ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        ReleaseSheet();
    }
    // A sheet that could not be made still counts as success: the sprite is left without a
    // picture, and Update and DrawSheet return early on the null sheet.
    if (m_pcSheet == nullptr) {
        return true;
    }
    if (isZeroNinUnseen()) {
        m_bSheetPending = true;
    } else {
        Render_NormalCursor();
    }
    bCreate(m_pcSheet, kPriority, nullptr, static_cast<DRAW_TYPE>(2));
    GetMouseSurfaceRegion(m_rcCell, 0, kStillRow);
    SetSrcRegion(m_rcCell);
    SetArea(CREGION(0, 0, kCell, kCell));
    SetVisible(0);
    return true;
}

void CMouseCursor::DestroyMouseCursor()
{
    // The sheet goes before its parts, which also drops a drawing still pending, so none is tried
    // after the group is unloaded.
    ReleaseSheet();
    if (m_bGroupLoaded) {
        if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
            parts->UnLoad(static_cast<EG1T>(kGroup), -1, nullptr);
        }
        m_bGroupLoaded = false;
    }
}

void CMouseCursor::Render_NormalCursor()
{
    m_bSheetPending = false;
    DrawSheet();
}

// Const because the sheet's getter calls it, which is why the pending flag is mutable. The flag is
// cleared first, so a postponed drawing happens once.
void CMouseCursor::DrawPendingSheet() const
{
    if (m_bSheetPending) {
        m_bSheetPending = false;
        DrawSheet();
    }
}

void CMouseCursor::SetVisible(int32_t visible)
{
    if (visible != 0) {
        DrawPendingSheet();
    }
    CQuorSprite::SetVisible(visible);
}

void CMouseCursor::DrawSheet() const
{
    if (m_pcSheet == nullptr) {
        return;
    }
    m_pcSheet->DrawFillClear(0);
    CPartsMgr* parts = pGetPartsMgr();
    // Parts fill the sheet row by row: 0 to 35 take the six animated rows, and part 36 lands in
    // column 0 of row 6, the still cell. The first missing part ends the filling and leaves the
    // remaining cells cleared.
    for (int32_t i = 0; i < kCellCount && parts != nullptr; ++i) {
        CREGION source;
        CQuorSurface* part = parts->pGetParts(static_cast<ESurfaceParts>(kFirstPart + i), &source);
        if (part == nullptr) {
            break;
        }
        CREGION cell;
        GetMouseSurfaceRegion(cell, i % kColumns, i / kColumns);
        LayoutHelper::DrawSurface(m_pcSheet, part, source, CREGION(cell.x, cell.y, source.width, source.height), 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
    }
}

void CMouseCursor::GetMouseSurfaceRegion(CREGION& out, int32_t column, int32_t row)
{
    // The column wraps after six and the row does not: column 7, row 2 gives the cell at (40, 80).
    out = CREGION(column % kColumns * kCell, row * kCell, kCell, kCell);
}

void CMouseCursor::SetCursorPos(const CNPOINT& pos, int32_t adjust)
{
    m_ptPos = pos;
    // With adjust 0 only the stored position changes; the sprite stays where it was until
    // AdjustCursor next runs.
    if (adjust != 0) {
        AdjustCursor();
    }
}

void CMouseCursor::SetCursorRange(const CREGION& range, int32_t adjust)
{
    m_rcRange = range;
    if (adjust != 0) {
        AdjustCursor();
    }
}

void CMouseCursor::OffsetCursorPos(int32_t dx, int32_t dy, int32_t adjust)
{
    SetCursorPos(CNPOINT(m_ptPos.x + dx, m_ptPos.y + dy), adjust);
}

void CMouseCursor::ResetCursorPos()
{
    SetCursorPos(CNPOINT((m_rcRange.x + m_rcRange.width) / 2 - kCell / 2,
                         (m_rcRange.y + m_rcRange.height) / 2 - kCell / 2),
                 1);
}

// Works on the hot spot first and then places the sprite 6 pixels up and left of it. In a range
// from 0 to 1280, x = 1270 would end at 1310, so it is pulled back to 1240 and the sprite stands
// at 1234. The far edge is tested last and wins when the range is smaller than the picture.
void CMouseCursor::AdjustCursor()
{
    m_ptPos.x = std::max(m_ptPos.x, m_rcRange.x);
    if (m_ptPos.x + m_ptSize.x > m_rcRange.x + m_rcRange.width) {
        m_ptPos.x = m_rcRange.x + m_rcRange.width - m_ptSize.x;
    }
    m_ptPos.y = std::max(m_ptPos.y, m_rcRange.y);
    if (m_ptPos.y + m_ptSize.y > m_rcRange.y + m_rcRange.height) {
        m_ptPos.y = m_rcRange.y + m_rcRange.height - m_ptSize.y;
    }
    SetAreaPos(m_ptPos.x - kHotSpot, m_ptPos.y - kHotSpot);
}

void CMouseCursor::Update(float seconds)
{
    // A hidden cursor's clock stands still, and the animation goes on from the same point when it
    // is shown again.
    if (!isVisible() || m_pcSheet == nullptr) {
        return;
    }
    // The clock is kept within the one-second cycle, so that it never grows too large to step.
    m_fAnimeTime = std::fmod(m_fAnimeTime + seconds, 1.0f);
    // Each frame lasts a sixth of a second: at 0.5 the product is 18, and 18 / 6 gives frame 3.
    m_nFrame = static_cast<int32_t>(m_fAnimeTime * static_cast<float>(kFrames * kFrames)) % (kFrames * kFrames) / kFrames;
    CREGION cell;
    if (m_nType == 0 && m_nBattle == 0) {
        GetMouseSurfaceRegion(cell, 0, kStillRow);
    } else {
        // The type is the sheet row, so the animated forms are types 0 to 5; type 0 reaches its
        // own row only with the battle flag set.
        GetMouseSurfaceRegion(cell, m_nFrame, m_nType);
    }
    m_rcCell = cell;
    if (!(rcGetSrcRegion() == cell)) {
        SetSrcRegion(cell);
    }
}
