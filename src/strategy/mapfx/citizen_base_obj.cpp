// The town walker: creation, its walking cycle over roads and base points, the avoidance of others and
// obstacles with the turn lock, and the placement of its sprite.
#include "strategy/mapfx/citizen_base_obj.h"

#include <initializer_list>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_manager.h"
#include "rules/quorfunc.h"
#include "strategy/mapfx/citizen_manager.h"
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/window_system.h"

using citizen_geo::nMeter;
using citizen_geo::ptHeading;
using citizen_geo::ptMeter;

namespace {

// Walks a town figure along roads and base points by a chain of steps held in m_pFunc: choose the
// road after next, enter the road, walk it, choose the exit from the base point, enter the point,
// cross it, and start again. Previous path, current path, next road and far point describe the
// stretch being walked, and the choosing steps shift them forward together. Moves are computed as
// candidates and tested against the path and other walkers before one is committed. Directions are
// scaled so that 16,384 is full length. UpdateAnimation ends the frame by making the next position
// current.
constexpr int32_t kFrac = 16384;
constexpr int32_t kDiagonal = 11585;  // cos 45 degrees x 16,384

CNPOINT ptSub(const CNPOINT& a, const CNPOINT& b) { return CNPOINT(a.x - b.x, a.y - b.y); }

// The diagonal sidestep of direction v to side s (each product shifted by 14, toward zero).
CNPOINT ptDiagonal(const CNPOINT& v, int32_t s)
{
    // The two sides are mirror images: direction (16384, 0) becomes (11585, 11585) for a negative
    // s and (11585, -11585) otherwise.
    return s < 0 ? CNPOINT((v.x - v.y) * kDiagonal / kFrac, (v.x + v.y) * kDiagonal / kFrac)
                 : CNPOINT((v.x + v.y) * kDiagonal / kFrac, (v.y - v.x) * kDiagonal / kFrac);
}

}  // namespace

// The current path is forgotten without being left and the sprite is not destroyed, so a walker in
// use has to go through InternDestroy first.
void CCitizenBaseObj::ResetData()
{
    m_isValid = 0;
    m_ptPos = m_ptNextPos = m_ptExit = m_ptHeading = CNPOINT(0, 0);
    m_nRadius = 0;
    m_nAnimeColumn = 0;
    m_nTurnLock = 0;
    m_pSurface = nullptr;
    m_pAnime = nullptr;
    m_uiAnimeClock = 0;
    m_nAnimePhase = 0;
    m_pPrevPath = m_pCurPath = m_pNextRoad = nullptr;
    m_pFarPoint = nullptr;
    m_nPace = 0;
    m_uiRemainder = 0;
    m_ptFrac = CNPOINT(0, 0);
    m_pFunc = nullptr;
}

// The meaning of placement depends on the state: on a road it is a weight out of 256 between the
// two ends, at a base point it is the animation column. Point is an offset from the base point
// there, but a full position for the remaining state.
bool CCitizenBaseObj::bInternCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t radius,
                                    int32_t pace, int32_t divisor, int32_t spriteNo, ECitizenObjState state)
{
    if (path == nullptr) {
        return false;
    }
    ResetData();
    CCitizenRoad* road = dynamic_cast<CCitizenRoad*>(path);
    CCitizenBasePoint* base = dynamic_cast<CCitizenBasePoint*>(path);
    // A kind placed on a road needs a road, one standing needs a base point.
    if ((state == CITIZEN_STATE_AT_POINT && base == nullptr) || (state != CITIZEN_STATE_AT_POINT && road == nullptr)) {
        return false;
    }
    if (state != CITIZEN_STATE_FIXED && g_pQuorAnimeManager != nullptr && spriteNo >= 0) {
        m_pSurface = g_pQuorAnimeManager->pcGetPicture(CQuorAnimeManager::ANIME_TYPE_CITY, static_cast<uint32_t>(spriteNo));
        m_pAnime = g_pQuorAnimeManager->pcGetAnime(CQuorAnimeManager::ANIME_TYPE_CITY, static_cast<uint32_t>(spriteNo));
        // Without an animation the walker is still created and can move; it just has no sprite.
        if (m_pAnime != nullptr) {
            if (!m_Sprite.bCreate(m_pSurface, kPriority, nullptr, static_cast<DRAW_TYPE>(2))) {
                m_pAnime = nullptr;
                return false;
            }
            if (!m_Sprite.bAddToManager()) {
                m_Sprite.Destroy();
                m_pAnime = nullptr;
                return false;
            }
        }
    }
    switch (state) {
    case CITIZEN_STATE_ON_ROAD: {
        const CNPOINT rp = road->ptGetPos();
        CCitizenBasePoint* start = road->pcGetCitizenBasePoint(quorfunc::RandI(1, rp.x, rp.y, placement, 0));
        CCitizenBasePoint* far = road->pcGetOppositeCitizenBasePoint(start);
        if (start == nullptr || far == nullptr) {
            InternDestroy();
            return false;
        }
        const CNPOINT s = ptMeter(start->ptGetPos());
        const CNPOINT f = ptMeter(far->ptGetPos());
        // The weight belongs to the start: 256 stands on it, 0 on the far end. With ends at 100
        // and 300 metres and placement 64 the result is 250 metres, and the factor 1024 turns
        // metres back into position units.
        m_ptPos = CNPOINT((s.x * placement + f.x * (256 - placement)) / 256 * 1024,
                          (s.y * placement + f.y * (256 - placement)) / 256 * 1024);
        m_ptNextPos = m_ptPos;
        // Set up as if the walker were standing at the start point about to enter this road. The
        // first decision then shifts the road to current and heads for the far end.
        m_pPrevPath = road;
        m_pCurPath = start;
        m_pNextRoad = road;
        m_pFarPoint = far;
        m_nAnimeRow = kRowWalk;
        m_Sprite.rGetDrawParameter().isZTest = 1;
        m_pFunc = &m_FuncDecideRoadDir;
        break;
    }
    case CITIZEN_STATE_AT_POINT:
        // No step function is set in this state, so the figure stays put, and its zero heading
        // lets Update keep the column given by placement.
        m_ptPos = m_ptNextPos = m_ptExit = base->ptGetPos() + point;
        m_pPrevPath = m_pCurPath = base;
        m_pFarPoint = base;
        m_pNextRoad = base->pcGetCitizenRoad(0);
        m_nAnimeRow = kRowStand;
        m_nAnimeColumn = placement;
        m_Sprite.rGetDrawParameter().isZTest = 0;
        break;
    default:
        m_ptPos = m_ptNextPos = m_ptExit = point;
        m_pPrevPath = road->pcGetCitizenBasePoint(0);
        m_pCurPath = m_pNextRoad = road;
        m_pFarPoint = road->pcGetCitizenBasePoint(1);
        m_nAnimeRow = kRowWalk;
        m_ptHeading = CNPOINT(0, citizen_geo::kHeadingLength);
        break;
    }
    m_nRadius = radius;
    // Both values are used as divisors, pace in Move and the divisor in Update, so neither may
    // drop below 1.
    m_nPace = pace < 1 ? 1 : pace;
    m_nDivisor = divisor < 1 ? 1 : divisor;
    m_uiAnimeClock = 0;
    m_nAnimePhase = quorfunc::RandI(5000, m_ptPos.x, m_ptPos.y, 0, 0);
    if (m_pCurPath != nullptr) {
        // Entering the path is what lets other walkers find this one when they look for somebody
        // in their way.
        m_pCurPath->EnterCitizenBaseObj(this);
    }
    if (m_pAnime != nullptr) {
        m_Sprite.rGetDrawParameter().isZWrite = 1;
        m_Sprite.rGetDrawParameter().dwReserved = 1;  // the walkers' draw method
        m_Sprite.SetVisible(1);
    }
    UpdateAnimation();
    m_isValid = 1;
    return true;
}

void CCitizenBaseObj::InternDestroy()
{
    m_isValid = 0;
    // When creation fails before a path was set this is null, and there is nothing to leave.
    if (m_pCurPath != nullptr) {
        m_pCurPath->LeaveCitizenBaseObj(this);
    }
    if (m_pAnime != nullptr || m_Sprite.isCreated()) {
        m_Sprite.SetVisible(0);
        m_Sprite.bRemoveFromManager();
        m_Sprite.Destroy();
    }
}

void CCitizenBaseObj::Update(uint32_t elapsedMs)
{
    // A step returning true lets its successor run in the same frame. The walking steps return
    // false, so a frame holds at most one move. A walker waiting for room also stops here, with
    // its remainder unchanged, so waiting saves up no distance.
    while (m_pFunc != nullptr) {
        if (!(*m_pFunc)(this, m_uiRemainder + elapsedMs * 1024)) {
            break;
        }
    }
    const int32_t n = CUnitManager::nPointNorm(m_ptHeading);
    // A zero heading keeps the last column. The 64-bit product is needed because a component of
    // 65,536 times 32,768 would already exceed 32 bits.
    if (n > 0) {
        const CNPOINT v(static_cast<int32_t>(int64_t{m_ptHeading.x} * 32768 / n),
                        static_cast<int32_t>(int64_t{m_ptHeading.y} * 32768 / n));
        m_nAnimeColumn = CUnitManager::nDirFromPt(v);
    }
    // The cap keeps the conversion to a signed number and the sums below in range. The lock runs
    // toward 0 from either sign and stops there.
    const int32_t e = static_cast<int32_t>(elapsedMs > 1000000u ? 1000000u : elapsedMs);
    if (m_nTurnLock > 0) {
        m_nTurnLock = m_nTurnLock - e < 0 ? 0 : m_nTurnLock - e;
    } else if (m_nTurnLock < 0) {
        m_nTurnLock = m_nTurnLock + e > 0 ? 0 : m_nTurnLock + e;
    }
    m_uiAnimeClock += elapsedMs * static_cast<uint32_t>(m_nPace) / static_cast<uint32_t>(m_nDivisor);
    UpdateAnimation();
}

CCitizenRoad* CCitizenBaseObj::pcNextRoad() const { return dynamic_cast<CCitizenRoad*>(m_pNextRoad); }

bool CCitizenBaseObj::UpdateDecideRoadDir(uint32_t /*budget*/)
{
    CCitizenRoad* next = pcNextRoad();
    if (m_pFarPoint == nullptr || next == nullptr) {
        return false;
    }
    CCitizenRoad* candidates[CCitizenBasePoint::kRoadNum] = {};
    int32_t sums[CCitizenBasePoint::kRoadNum] = {};
    int32_t count = 0;
    int32_t sum = 0;
    for (int32_t i = 0; i < CCitizenBasePoint::kRoadNum; ++i) {
        CCitizenRoad* road = m_pFarPoint->pcGetCitizenRoad(i);
        // The road about to be walked is left out, so the walker turns back only when the far
        // point offers no other usable road.
        if (road != nullptr && road->bMovable(this) && road != next) {
            // Wider roads are more likely, and the added 1 keeps a road of width 0 possible.
            // Widths 4 and 9 give running sums 5 and 15: a draw of 0 to 4 takes the first road, 5
            // to 14 the second.
            sum += nMeter(road->nGetWidth()) + 1;
            candidates[count] = road;
            sums[count++] = sum;
        }
    }
    if (count == 0) {
        sum = nMeter(next->nGetWidth()) + 1;
        candidates[0] = next;
        sums[count++] = sum;
    }
    const int32_t r = quorfunc::RandI(sum - 1, m_ptPos.x, m_ptPos.y, 0, 0);
    CCitizenRoad* choice = candidates[count - 1];
    for (int32_t i = 0; i < count; ++i) {
        if (sums[i] > r) {
            choice = candidates[i];
            break;
        }
    }
    // The shift comes before the heading, which is measured from the new previous path, the base
    // point being left, to the far point.
    m_pPrevPath = m_pCurPath;
    m_pCurPath = m_pNextRoad;
    m_pNextRoad = choice;
    m_ptHeading = m_pPrevPath != nullptr ? ptHeading(ptSub(ptMeter(m_pFarPoint->ptGetPos()), ptMeter(m_pPrevPath->ptGetPos())))
                                         : CNPOINT(0, 0);
    m_pFunc = &m_FuncFromBasePointToRoad;
    return true;
}

bool CCitizenBaseObj::bHandOver(CBaseFuncUpdate* next)
{
    // The old path is left only once the new one has room. Until then the walker stays entered in
    // the old one and tries again next frame.
    if (m_pCurPath == nullptr || !m_pCurPath->bHasCapacity()) {
        return false;
    }
    if (m_pPrevPath != nullptr) {
        m_pPrevPath->LeaveCitizenBaseObj(this);
    }
    m_pCurPath->EnterCitizenBaseObj(this);
    m_pFunc = next;
    return true;
}

bool CCitizenBaseObj::UpdateFromBasePointToRoad(uint32_t /*budget*/) { return bHandOver(&m_FuncMoveRoad); }

bool CCitizenBaseObj::UpdateFromRoadToBasePoint(uint32_t /*budget*/) { return bHandOver(&m_FuncMoveBasePoint); }

bool CCitizenBaseObj::UpdateMoveRoad(uint32_t budget)
{
    if (m_pCurPath == nullptr || m_pFarPoint == nullptr) {
        return false;
    }
    const CNPOINT b = ptMeter(m_pCurPath->ptGetPos());
    const CNPOINT g = ptMeter(m_pFarPoint->ptGetPos());
    Move(budget, m_ptHeading, b, g);
    const CCitizenRoad* next = pcNextRoad();
    const int32_t nextWidth = next != nullptr ? next->nGetWidth() : 0;
    // The next position is tested because the current one is not updated until UpdateAnimation.
    // Coinciding ends or a zero heading give nothing to walk along, so the walker moves on to the
    // next decision.
    if (b == g || m_ptHeading == CNPOINT(0, 0) || m_pFarPoint->bIsOnPoint(m_ptNextPos, m_ptHeading, -nextWidth)) {
        m_pFunc = &m_FuncDecideBasePointDir;
    }
    return false;
}

bool CCitizenBaseObj::UpdateDecideBasePointDir(uint32_t /*budget*/)
{
    CCitizenRoad* next = pcNextRoad();
    if (next == nullptr || m_pFarPoint == nullptr) {
        return false;
    }
    CCitizenBasePoint* y = m_pFarPoint;
    const CNPOINT ym = ptMeter(y->ptGetPos());
    const CNPOINT pm = ptMeter(m_ptPos);
    const int32_t r = nMeter(y->nGetWidth());
    int32_t o = 0;
    if (r > 0) {
        // How far the walker is off the line through the centre along its heading, as a share of
        // the point's width: 5 metres off at width 10 gives 8192, one half. It needs the old
        // heading, so it is taken before that is replaced.
        o = (m_ptHeading.x * (ym.y - pm.y) - m_ptHeading.y * (ym.x - pm.x)) / r;
        o = o < -kFrac ? -kFrac : (o > kFrac ? kFrac : o);
    }
    m_pPrevPath = m_pCurPath;
    m_pCurPath = y;
    m_pFarPoint = next->pcGetOppositeCitizenBasePoint(y);
    m_ptHeading = ptHeading(ptSub(ptMeter(next->ptGetPos()), ym));
    if (m_ptHeading == CNPOINT(0, 0)) {
        m_ptExit = y->ptGetPos();
    } else {
        const CNPOINT h = m_ptHeading;
        const int32_t w = nMeter(next->nGetWidth());
        // The exit lies twice the point's width along the new heading, moved sideways by the same
        // share of the next road's width, so the walker keeps its side. Width 10, a road width of
        // 6 and an offset of 8192 give 20 metres forward and 3 sideways.
        const int32_t ex = (2 * r * h.x + ((h.y * o) / kFrac) * w) / kFrac;
        const int32_t ey = (2 * r * h.y - ((h.x * o) / kFrac) * w) / kFrac;
        m_ptExit = y->ptGetPos() + CNPOINT(ex * 1024, ey * 1024);
    }
    m_pFunc = &m_FuncFromRoadToBasePoint;
    return true;
}

bool CCitizenBaseObj::UpdateMoveBasePoint(uint32_t budget)
{
    CCitizenRoad* next = pcNextRoad();
    if (m_pCurPath == nullptr || next == nullptr) {
        return false;
    }
    // The direction to the exit is taken anew each frame because sidesteps push the walker off a
    // straight line. The stored heading stays that of the next road, which also decides the
    // picture's direction.
    const CNPOINT g = ptHeading(ptSub(ptMeter(m_ptExit), ptMeter(m_ptPos)));
    const CNPOINT b = ptMeter(m_pCurPath->ptGetPos());
    const CNPOINT goal = ptMeter(next->ptGetPos());
    Move(budget, g, b, goal);
    if (b == goal || m_ptHeading == CNPOINT(0, 0) || next->bIsOnLine(m_ptNextPos, m_pFarPoint)) {
        m_pFunc = &m_FuncDecideRoadDir;
    }
    return false;
}

// Changes nothing in the walker, so several moves can be tried and dropped. The fraction is
// carried so that slow movement is not lost to rounding: 16 steps along a component of 11,585 give
// 11 whole units and a remainder of 5136.
CCitizenBaseObj::SStep CCitizenBaseObj::Advance(const CNPOINT& d, int32_t steps) const
{
    SStep out;
    const int32_t fx = steps * d.x + m_ptFrac.x;
    const int32_t fy = steps * d.y + m_ptFrac.y;
    const int32_t ix = fx / kFrac;
    const int32_t iy = fy / kFrac;
    out.pos = CNPOINT(m_ptPos.x + ix, m_ptPos.y + iy);
    out.frac = CNPOINT(fx - ix * kFrac, fy - iy * kFrac);
    return out;
}

bool CCitizenBaseObj::bSideStep(const CNPOINT& v, int32_t steps, int32_t s, SStep* out) const
{
    const int32_t rm = nMeter(m_nRadius);
    const CNPOINT diagonal = ptDiagonal(v, s);
    const CNPOINT square = s < 0 ? CNPOINT(-v.y, v.x) : CNPOINT(v.y, -v.x);
    // The diagonal comes first because it still gains ground; the square step only clears the way.
    // If both fail, out is left untouched.
    for (const CNPOINT& d : {diagonal, square}) {
        const SStep c = Advance(d, steps);
        if (bIsInternOnPath(c.pos) && m_pCurPath->pcGetExistCitizenBaseObj(this, d, 2, rm) == nullptr) {
            *out = c;
            return true;
        }
    }
    return false;
}

void CCitizenBaseObj::Move(uint32_t budget, const CNPOINT& v, const CNPOINT& b, const CNPOINT& g)
{
    // Pace is the budget one step costs, and the rest is carried over: 16 ms give 16,384, which at
    // pace 1000 makes 16 steps and leaves 384.
    const int32_t steps = static_cast<int32_t>(budget / static_cast<uint32_t>(m_nPace));
    m_uiRemainder = budget - static_cast<uint32_t>(steps) * static_cast<uint32_t>(m_nPace);
    const int32_t lock = m_nTurnLock;
    const CNPOINT p = ptMeter(m_ptPos);
    const SStep hold{m_ptPos, m_ptFrac};
    const SStep ahead = Advance(v, steps);
    const CCitizenBaseObj* other = nullptr;
    // A step that would leave the path is handled like a fixed obstacle, with no other walker
    // involved.
    bool obstacle = true;
    if (bIsInternOnPath(ahead.pos)) {
        other = m_pCurPath->pcGetExistCitizenBaseObj(this, v, 8, 2 * nMeter(m_nRadius));
        if (other == nullptr) {
            Commit(ahead, lock);
            return;
        }
        obstacle = other->bIsObstacle();
    }
    SStep side;
    if (obstacle) {
        // The side leads back toward the line from b to g. For a line from (0, 0) to (10, 0) and a
        // walker at (5, 1) the product is -10, so the sidestep goes toward smaller y.
        const int32_t s = (g.x - b.x) * (g.y - p.y) - (g.y - b.y) * (g.x - p.x) >= 0 ? -kTurnLock : kTurnLock;
        // While the lock from a sidestep to the other side still runs, the walker waits instead of
        // swinging back and forth.
        if (s * lock < 0) {
            Commit(hold, lock);
        } else if (bSideStep(v, steps, s, &side)) {
            Commit(side, s);
        } else {
            // As a last resort the diagonal is taken without regard to other walkers, as long as
            // it stays on the path; the lock is not renewed.
            const SStep diagonal = Advance(ptDiagonal(v, s), steps);
            Commit(bIsInternOnPath(diagonal.pos) ? diagonal : hold, lock);
        }
        return;
    }
    const CNPOINT w = ptMeter(other->ptGetPos());
    // Around a moving walker the sidestep goes away from it: heading along x with the other ahead
    // at a larger y, it goes toward smaller y.
    const int32_t s = v.x * (w.y - p.y) - v.y * (w.x - p.x) >= 0 ? kTurnLock : -kTurnLock;
    if (s * lock >= 0 && bSideStep(v, steps, s, &side)) {
        Commit(side, s);
        return;
    }
    // With no way around, the walker falls back to half its steps, or stays where it is if even
    // those leave the path.
    const SStep half = Advance(v, steps / 2);
    Commit(bIsInternOnPath(half.pos) ? half : hold, lock);
}

bool CCitizenBaseObj::bIsInternOnMap(const CNPOINT& p) const
{
    const CNPOINT m = ptMeter(p);
    // Counted in squares of 50 metres with both limits included, so 3200 to 9649 metres on each
    // axis pass.
    return m.x / 50 >= 64 && m.x / 50 <= 192 && m.y / 50 >= 64 && m.y / 50 <= 192;
}

bool CCitizenBaseObj::bIsInternOnPath(const CNPOINT& p) const
{
    const CCitizenBasePoint *a = nullptr, *b = nullptr, *c = nullptr;
    const CCitizenRoad* first = nullptr;
    const CCitizenRoad* next = pcNextRoad();
    // Reduces both situations to one bend from a over c to b. With a road behind it the walker is
    // at the base point c; otherwise it is on the first road, heading for c.
    if (const CCitizenRoad* prevRoad = dynamic_cast<const CCitizenRoad*>(m_pPrevPath)) {
        c = dynamic_cast<const CCitizenBasePoint*>(m_pCurPath);
        a = prevRoad->pcGetOppositeCitizenBasePoint(c);
        b = m_pFarPoint;
        first = prevRoad;
    } else {
        a = dynamic_cast<const CCitizenBasePoint*>(m_pPrevPath);
        c = m_pFarPoint;
        b = next != nullptr ? next->pcGetOppositeCitizenBasePoint(c) : nullptr;
        first = dynamic_cast<const CCitizenRoad*>(m_pCurPath);
    }
    if (a == nullptr || b == nullptr || c == nullptr || first == nullptr || next == nullptr) {
        return false;
    }
    if (!bIsInternOnMap(p)) {
        return false;
    }
    if (first->bIsOnThis(p) || next->bIsOnThis(p)) {
        return true;
    }
    const CNPOINT cm = ptMeter(c->ptGetPos());
    const CNPOINT q = ptSub(ptMeter(p), cm);
    const CNPOINT u = ptSub(ptMeter(a->ptGetPos()), cm);
    const CNPOINT t = ptSub(ptMeter(b->ptGetPos()), cm);
    // The products are distances from the two road lines multiplied by the line's length. The
    // limits carry the same factor, which avoids a division.
    const int32_t d1 = q.x * u.y - q.y * u.x;
    const int32_t d2 = q.x * t.y - q.y * t.x;
    const int32_t cr = u.y * t.x - u.x * t.y;
    const int32_t w1 = nMeter(first->nGetWidth()) * quorfunc::SqrtI(u.x * u.x + u.y * u.y);
    const int32_t w2 = nMeter(next->nGetWidth()) * quorfunc::SqrtI(t.x * t.x + t.y * t.y);
    if (cr > 0) {
        // The sign of cr tells which way the path bends. Both outer edges have to hold, but on the
        // inner side lying within one of the two strips is enough, which fills the outer corner
        // and keeps the ground between the roads out.
        return d1 >= -w1 && d2 <= w2 && (d1 <= w1 || d2 >= -w2);
    }
    if (cr == 0) {
        // In a straight line or a turn back there is no inner side, so the point has to lie within
        // both strips.
        return -w1 <= d1 && d1 <= w1 && -w2 <= d2 && d2 <= w2;
    }
    return d1 <= w1 && d2 >= -w2 && (d1 >= -w1 || d2 <= w2);
}

void CCitizenBaseObj::UpdateAnimation()
{
    if (m_pAnime == nullptr) {
        // Without a picture the position still has to advance, or the next move would start from
        // the old place again.
        m_ptPos = m_ptNextPos;
        return;
    }
    CREGION rect(0, 0, 0, 0);
    CNPOINT anchor(0, 0);
    if (!m_pAnime->bGetSurfaceRegion(rect, anchor, static_cast<uint32_t>(m_nAnimeRow), static_cast<uint32_t>(m_nAnimeColumn),
                                     m_uiAnimeClock + static_cast<uint32_t>(m_nAnimePhase), 1)) {
        // An empty rectangle gives an area without size, which hides the sprite at the end.
        rect = CREGION(0, 0, 0, 0);
        anchor = CNPOINT(0, 0);
    }
    m_Sprite.SetSrcRegion(rect);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Screens of 4:3 or wider scale by height, narrower ones by width. At 1920 x 1080 the factor
    // is 1080 / 1350, so 100 pixels become 80.
    const bool tall = 3 * screen.x >= 4 * screen.y;
    const int32_t num = tall ? screen.y : screen.x;
    const int32_t den = tall ? 1350 : 2400;
    const auto scale = [&](int32_t value) { return value * num / den; };
    const int32_t minHeight = m_pCurPath != nullptr ? m_pCurPath->nGetMinHeight(m_ptPos) : 0;
    CNPOINT s;
    uint32_t z0 = 0;
    CCitizenManager::MilliMeterToScreenWithZAlpha(s, z0, m_ptPos);
    const uint32_t map = g_pCitizenManager != nullptr ? static_cast<uint32_t>(g_pCitizenManager->nGetMapNo()) : 0u;
    const CREGION area(s.x - scale(anchor.x) + CBtlMapManager::GetCityMapOffsetX(map),
                       s.y - scale(anchor.y) + CBtlMapManager::GetCityMapOffsetY(map), scale(rect.width), scale(rect.height));
    m_Sprite.SetArea(area);
    CQuorSurface::SDrawParameter& param = m_Sprite.rGetDrawParameter();
    if (param.isZTest != 0) {
        const uint32_t amount = minHeight > 0 ? 65536u : 16u;
        const uint32_t z = z0 & 0xFFFFFFu;
        // Only the low 24 bits are reduced and they stop at 0, since a borrow would change the
        // upper byte: a depth of 10 less 16 becomes 0.
        param.dwZValue = (z0 & 0xFF000000u) | (z > amount ? z - amount : 0u);
    }
    m_Sprite.SetVisible(area.width > 0 && area.height > 0 ? 1 : 0);
    m_ptPos = m_ptNextPos;
}

bool CCitizenBaseObj::bHitSprite(const CNPOINT& point) const
{
    // Combines the absolute position with the size from the last placement, so the test matches
    // where the sprite was last put.
    const CNPOINT pos = m_Sprite.ptGetAreaPosAbs();
    const CREGION& area = m_Sprite.rcGetArea();
    return point <= CREGION(pos.x, pos.y, area.width, area.height);
}
