// Where a unit's icon floats: its default spot above the unit or the spot set by the direction to its
// opponent, the glide towards it with the camera's scroll, the pushes that keep icons off each other
// and off the field gauges, the depth key the icons are ordered by, and the icon's rectangle the
// pop-ups keep clear of.
#include <algorithm>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/ui/unit_icon.h"
#include "battle/ui/unit_icon_rect.h"
#include "core/lowlib/geometry.h"
#include "ui/widgets/bar.h"

namespace {

// Each icon has a target, set by one of the Decide methods, and a position that UpdateSpritePos
// moves towards it. nResolveOverlaps shifts targets up or down, led by depth keys that
// InitSpritePos, ResetTrail and UpdateSpritePos write. m_ptDirection gives the spot beside an
// opponent and also decides which way a push goes. The gauges are shared by all icons and not
// owned, so they must be replaced through SetFieldGauges before they are destroyed.
CBarWithNumber* s_apIconGauge[CUnitIcon::kFieldGaugeNum] = {};
int32_t s_nIconGaugeNum = 0;

int32_t nIconDivide(int64_t a, int64_t b) { return static_cast<int32_t>(a / b); }

}  // namespace

void CUnitIcon::SetFieldGauges(CBarWithNumber* const* gauges, int32_t count)
{
    s_nIconGaugeNum = std::clamp(count, 0, kFieldGaugeNum);
    for (int32_t i = 0; i < kFieldGaugeNum; ++i) {
        s_apIconGauge[i] = i < s_nIconGaugeNum && gauges != nullptr ? gauges[i] : nullptr;
    }
}

const CBarWithNumber* CUnitIcon::pcGetFieldGauge(int32_t i)
{
    return i >= 0 && i < s_nIconGaugeNum ? s_apIconGauge[i] : nullptr;
}

// The sides of the screen are tested, its top and bottom are not. An icon 40 wide still counts at
// x -39, but not at x -40.
bool CUnitIcon::bIsVisible() const
{
    const CREGION icon = rcGetIconRegion();
    return m_uiVisible != 0 && m_Face.byGetAlpha() != 0 && icon.x + icon.width >= 1 && icon.x < rGetFrame().nScreenWidth;
}

bool CUnitIcon::bIsOverlapped(const CNPOINT& point) const { return bIsVisible() && point <= rcGetIconRegion(); }

bool CUnitIcon::bIsRegionOverlapped(const CREGION& region) const
{
    return bIsVisible() && bRegionsTouch(rcGetIconRegion(), region);
}

// Turns a field direction of length kDirLength into a screen offset: (kDirLength, 0) gives (-80,
// 53) and (0, kDirLength) gives (-80, -53). The 64-bit products cannot overflow.
CNPOINT CUnitIcon::ptGetOffset(const CNPOINT& direction)
{
    const int64_t x = direction.x;
    const int64_t y = direction.y;
    return CNPOINT(nIconDivide(-80 * x - 80 * y, kDirLength), 2 * nIconDivide(80 * x - 80 * y, kDirLength) / 3);
}

void CUnitIcon::DecideSpritePos(const CNPOINT& unitPoint)
{
    m_ptUnitPoint = unitPoint;
    CUnitManager::nPointScale(&m_ptDirection, CNPOINT(-kDirLength, kDirLength), kDirLength);
    m_ptTarget = unitPoint + (rGetFrame().nZoomMode != 0 ? CNPOINT(-16, -78) : CNPOINT(-16, -98));
}

void CUnitIcon::InitSpritePos(const CNPOINT& unitPoint)
{
    DecideSpritePos(unitPoint);
    m_ptPos = m_ptTarget;
    const int32_t key = m_ptTarget.y - rGetFrame().ptOrigin.y;
    m_nDepthKey = key;
    for (CNPOINT& p : m_aptTrail) {
        p.y = key;
    }
}

void CUnitIcon::DecideSpritePosWithDir(const CNPOINT& unitPoint, const CNPOINT& direction)
{
    m_ptUnitPoint = unitPoint;
    CUnitManager::nPointScale(&m_ptDirection, direction, kDirLength);
    m_ptTarget = unitPoint + ptGetOffset(m_ptDirection) + CNPOINT(-30, -40);
}

void CUnitIcon::UpdateSpritePosWithLastDir(const CNPOINT& unitPoint)
{
    DecideSpritePosWithDir(unitPoint, m_ptDirection);
}

// Moves the target past the first obstacle found and returns at once, so the caller must ask again
// until it gets false.
bool CUnitIcon::bCheckOverlapped(CUnitIcon* const* list, int32_t count)
{
    const CNPOINT o = ptGetOffset(m_ptDirection);
    const CREGION r = rcGetOverlapRegion();
    for (int32_t i = 0; i < count; ++i) {
        const CUnitIcon* other = list[i];
        if (other == nullptr || other == this || (m_pUnit != nullptr && other->m_pUnit == m_pUnit)) {
            continue;
        }
        const CREGION o2 = other->rcGetOverlapRegion();
        if (!((o2.x == r.x && o2.y == r.y) || bRegionsTouch(o2, r))) {
            continue;
        }
        // An offset pointing down sends this icon below the other, else above it. Of two icons
        // pushed the same way with different keys, only one yields, so they do not chase each
        // other.
        if (o.y > 0) {
            if (other->m_nDepthKey > m_nDepthKey) {
                continue;
            }
            m_ptTarget.y = o2.y + r.height + 2;
        } else {
            if (other->m_nDepthKey < m_nDepthKey) {
                continue;
            }
            // Icons are taken to be equally high: with the other at y 100 and height 40, this
            // gives 58, and the downward case 142.
            m_ptTarget.y = o2.y - r.height - 2;
        }
        return true;
    }
    for (int32_t i = 0; i < s_nIconGaugeNum; ++i) {
        const CBarWithNumber* gauge = s_apIconGauge[i];
        if (gauge == nullptr || gauge->isVisible() == 0 || gauge->nGetLastValue() < 0) {
            continue;
        }
        const CREGION& area = gauge->rcGetArea();
        // A gauge at (100, 200) sized 80 by 40 blocks (84, 184) sized 80 by 24.
        const CREGION g(area.x - 16, area.y - 16, area.width, area.height - 16);
        if (!bRegionsTouch(g, r)) {
            continue;
        }
        m_ptTarget.y = o.y < 0 ? g.y - r.height - 2 : g.y + g.height + 2;
        return true;
    }
    return false;
}

// Sorts the caller's array in place and reads every entry, so none may be null. A push can cause a
// new clash, hence the restart at the first icon. kOverlapMoves ends pushes that would go round in
// circles; a result equal to it means overlaps may remain.
int32_t CUnitIcon::nResolveOverlaps(CUnitIcon** icons, int32_t count)
{
    std::stable_sort(icons, icons + count,
                     [](const CUnitIcon* a, const CUnitIcon* b) { return a->m_nDepthKey < b->m_nDepthKey; });
    int32_t moves = 0;
    int32_t i = 0;
    while (i < count && moves < kOverlapMoves) {
        if (icons[i]->bCheckOverlapped(icons, count)) {
            ++moves;
            i = 0;
        } else {
            ++i;
        }
    }
    return moves;
}

void CUnitIcon::ResetTrail()
{
    const int32_t key = m_ptPos.y + m_ptSize.y / 2 - rGetFrame().ptOrigin.y;
    // With the whole trail on one key, the next average starts from the new place instead of
    // drifting over from the old one.
    for (CNPOINT& p : m_aptTrail) {
        p.y = key;
    }
    m_nDepthKey = key;
}

void CUnitIcon::UpdateSpritePos(const CNPOINT& scroll, uint32_t elapsed)
{
    const SFrame& frame = rGetFrame();
    const uint8_t alpha = m_pUnit != nullptr ? m_pUnit->byGetAlpha() : 0;
    const bool appeared = m_byPrevAlpha == 0 && alpha != 0;
    m_byPrevAlpha = alpha;
    const int32_t state = m_pUnit != nullptr ? m_pUnit->eGetState() : 0;
    const bool frozen = state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_HEADQUARTERS;
    const int32_t n = CUnitManager::nPointNorm(scroll);
    const bool noScroll = n == 0 || (frame.bHoming && n < 16);
    if (appeared) {
        m_ptPos = m_ptTarget;
        ResetTrail();
    } else if (noScroll) {
        if (!frozen) {
            // elapsed serves as the percentage of the remaining way: 16 moves an icon that is 100
            // away by 16. The cap below 100 prevents overshooting after a long frame.
            const int64_t share = std::min<int64_t>(elapsed, frame.bHoming ? 95 : 92);
            m_ptPos.x += static_cast<int32_t>((int64_t{m_ptTarget.x} - m_ptPos.x) * share / 100);
            m_ptPos.y += static_cast<int32_t>((int64_t{m_ptTarget.y} - m_ptPos.y) * share / 100);
        }
    } else {
        // Target and position shift together, so the distance still to glide stays the same.
        m_ptTarget = m_ptTarget - scroll;
        m_ptPos = m_ptPos - scroll;
        ResetTrail();
    }
    if (frame.bTick) {
        m_aptTrail[m_nTrailIndex] = m_ptPos + CNPOINT(m_ptSize.x / 2, m_ptSize.y / 2) - frame.ptOrigin;
        m_nTrailIndex = (m_nTrailIndex + 1) % kTrailNum;
        int64_t sum = 0;
        for (const CNPOINT& p : m_aptTrail) {
            sum += p.y;
        }
        // The average over kTrailNum ticks lets the drawing order change gradually while an icon
        // glides.
        m_nDepthKey = static_cast<int32_t>(sum / kTrailNum);
    }
}

// On false, rect is left as it was. On true it holds the current gliding position, not the target.
bool bGetUnitIconRect(const CUnitFormation& unit, CREGION& rect)
{
    const CUnitIcon* icon = unit.pcGetIcon();
    if (icon == nullptr || !icon->isCreated()) {
        return false;
    }
    rect = CREGION(icon->ptGetPos().x, icon->ptGetPos().y, CUnitIcon::kWidth, CUnitIcon::kHeight);
    return true;
}
