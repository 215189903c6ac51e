// The battle's arrows: their kind and effect tables, the texture, the two rings, and each arrow's
// flight, trail and end.
#include "battle/field/btl_arrow_manager.h"

#include <algorithm>
#include <array>
#include <new>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_fire.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_route_pictures.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator.h"
#include "ui/framework/effect_anime.h"

// Flies the battle's arrows, each a chain of small sprites plus optional effects, out of fixed
// rings of reusable slots. A creation call finds an idle slot in a ring, and CBtlArrow::bCreate
// works out the flight's duration and arc. The manager's Update then moves each active arrow by
// its ring's time step, and the arrow draws its trail, makes its end effect and goes idle by
// itself. All arrows share one texture, whose cells are chosen by type, side colour and segment.
// Rings and texture pixels can be made late, so code that walks a ring must first check that its
// arrows have been constructed.
CBtlArrowManager* g_pBtlArrowManager = nullptr;

namespace btl_arrow {

const ovra::S_MEM_ALLOC_INFO kInfo = ovra::MakeAllocInfo(ovra::kAllocTagGame);

// The row with INT32_MIN relies on bCreate giving any negative speed a flight of one millisecond,
// whatever the distance.
constexpr CBtlArrowManager::SKind kKinds[CBtlArrowManager::kKindNum] = {
    {0, 512, 5, 0, 0},  {0, 768, 8, 0, 0},        {0, 512, 0, 1, 1},  {0, 768, 0, 1, 1}, {0, 512, 0, 1, 2},
    {0, 768, 0, 2, 3},  {64, 384, 8, 2, 4},       {8, 128, 32, 2, 5}, {0, INT32_MIN, 0, 2, 6},
    {48, 512, 4, 0, 0}, {48, 512, 4, 0, 0},       {0, 768, 9, 3, 0},  {0, 768, 9, 3, 0},
};

// Rows 0 to 6 are the projectiles'; rows 7 to 22 the route arrows' pictures, each a flight effect that
// follows the head and draws no trail.
constexpr std::array<SArrowEffectInfo, CBtlArrowManager::kEffectRowNum> MakeEffects()
{
    std::array<SArrowEffectInfo, CBtlArrowManager::kEffectRowNum> rows = {{
        {119, 119, 119, 0, 0, -1}, {119, 8, 119, 0, 0, -1},  {119, 16, 119, 0, 0, -1},  {14, 12, 119, 0, 3, -1},
        {26, 11, 119, 0, 7, 172},  {27, 9, 119, 0, 7, 172},  {119, 10, 119, 0, 0, 164},
    }};
    // In DrawTrail the follow flag moves the flight effect to the head, and the no-trail flag
    // skips the segment sprites.
    constexpr int32_t kRouteFlags = SArrowEffectInfo::kFlagFollow | SArrowEffectInfo::kFlagNoTrail | SArrowEffectInfo::kFlagPassOn;
    for (int32_t r = 0; r < btl_route_pictures::kRowNum; ++r) {
        // The array is built at compile time, so a picture row that ran past kEffectRowNum would
        // fail to compile.
        rows[static_cast<size_t>(btl_route_pictures::kFirstRow + r)] = {btl_route_pictures::kPictures[r].nKind, 119, 119, 0,
                                                                        kRouteFlags, -1};
    }
    return rows;
}
constexpr std::array<SArrowEffectInfo, CBtlArrowManager::kEffectRowNum> kEffects = MakeEffects();

// Side of each trail segment by arrow type, from head to tail. The same number is the spacing to
// the next segment, so a row's sum is the trail's full length: 18, 18, 16 and 27 pixels.
constexpr int32_t kSegmentSizes[4][CBtlArrow::kSegmentNum] = {
    {1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1},
};

// The trail's colour from head to tail: per side colour a hue, per type a brightness, fading to the tail.
uint32_t dwCellColour(int32_t row, int32_t column)
{
    // The row is 4 * type + colour, as bCreate computes it, and must stay below 16. Row 9, column
    // 2 is type 2, colour 1: 0x60C0F0 at 192 / 256 gives 0x4890B4, and alpha is 255 - 24 = 231,
    // together 0xE74890B4.
    static constexpr uint32_t kHues[4] = {0x3060F0, 0x60C0F0, 0xF03030, 0xF0A030};
    static constexpr int32_t kBright[4] = {256, 224, 192, 256};
    const uint32_t hue = kHues[row % 4];
    const int32_t bright = kBright[row / 4];
    const auto channel = [&](int32_t shift) {
        return static_cast<uint32_t>(std::min<int32_t>(static_cast<int32_t>(hue >> shift & 0xFF) * bright / 256, 255));
    };
    // Column 15 still has alpha 75; beyond column 21 the value would turn negative and spill into
    // a wrong alpha.
    const uint32_t alpha = static_cast<uint32_t>(255 - column * 12);
    return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// A battle position's zoom map-bitmap point in the grid plane of the path-finder square under it.
CNPOINT ptMapBmp(int32_t zoom, const CNPOINT& millimetres)
{
    // One metre counts as 1024 units here, and a path-finder square is 50 metres wide: x = 102400
    // gives metre 100 and square 2. Without a path finder plane 0 is used, and without a map the
    // point stays as constructed.
    const CNPOINT metres(millimetres.x >> 10, millimetres.y >> 10);
    uint32_t plane = 0;
    if (const CBtlPathFinder* finder = g_pBtlPathFinder) {
        plane = finder->psGetNodeOfSquare(CNPOINT(metres.x / 50, metres.y / 50))->uiGridLevel;
    }
    CNPOINT point;
    if (const CBtlMapManager* map = g_pBtlMapManager) {
        map->MeterToMapBmp(static_cast<EZoomMode>(zoom), &point, metres, static_cast<EGridType>(plane));
    }
    return point;
}

CNPOINT ptScreenOffset()
{
    return g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT();
}

float fFieldScale() { return g_pBtlMapManager != nullptr ? g_pBtlMapManager->GetBfieldScale() : 1.0f; }

bool isTimeStop() { return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isPaused() != 0; }

bool isMapWar() { return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isMapWar() != 0; }

}  // namespace btl_arrow

using namespace btl_arrow;

// ---- the arrow ----

bool CBtlArrow::bInitialize(CQuorSurface* texture, bool later)
{
    m_pTexture = texture;
    // With later set only the texture pointer is kept, and the first bCreate makes the sprites.
    // The texture must outlive the arrow either way.
    return later || bMakeTrail();
}

bool CBtlArrow::bMakeTrail()
{
    // Set before the sprites are created, so that Destroy also cleans up after a creation that
    // failed halfway.
    m_bTrailMade = true;
    for (CQuorSprite& segment : m_aSegment) {
        if (!segment.bCreate(m_pTexture, kPriority, nullptr, static_cast<DRAW_TYPE>(2))) {
            return false;
        }
        segment.SetVisible(0);
    }
    return true;
}

void CBtlArrow::Destroy()
{
    // Runs while m_bTrailMade is still set, because Inactive uses that flag to decide whether
    // there are sprites to take out of their manager.
    Inactive();
    if (m_bTrailMade) {
        for (CQuorSprite& segment : m_aSegment) {
            segment.Destroy();
        }
    }
    m_bTrailMade = false;
}

void CBtlArrow::Inactive()
{
    // From here on the manager may give this slot to a new arrow, so the sprites and the flight
    // effect are released along with it.
    m_bActive = false;
    for (int32_t k = 0; m_bTrailMade && k < kSegmentNum; ++k) {
        m_aSegment[k].SetVisible(0);
        if (m_aSegment[k].isInManager()) {
            m_aSegment[k].bRemoveFromManager();
        }
    }
    EndFlightEffect();
}

void CBtlArrow::EndFlightEffect()
{
    if (m_pFlight != nullptr) {
        m_pFlight->Inactive();
        // The effect is only told to end, not deleted here; dropping the pointer keeps later
        // updates from touching it.
        m_pFlight = nullptr;
    }
}

bool CBtlArrow::bCreate(const CNPOINT& from, const CNPOINT& to, int32_t height, int32_t speed, int32_t gravity,
                        EBTL_COLOR colour, const SArrowEffectInfo* effect, EArrowType type)
{
    // A trail put off by bInitialize is made here, on the slot's first use.
    if (speed == 0 || effect == nullptr || (!m_bTrailMade && !bMakeTrail())) {
        return false;
    }
    m_pEffect = effect;
    // Start and end are kept at zoom 0 and scaled when drawn, so a zoom change during the flight
    // needs no new path. The effect, end point and head must be set before the short-distance case
    // below, since CreateEndEffect reads them.
    m_ptStart = ptMapBmp(0, from);
    m_ptEnd = ptMapBmp(0, to);
    m_ptPoint = m_ptStart;
    m_ptPrevPoint = m_ptStart;
    m_nHeight = height;
    const CNPOINT head1 = ptMapBmp(1, from);
    const CNPOINT offset = ptScreenOffset();
    m_ptHead = CNPOINT(head1.x + offset.x, head1.y + offset.y - (height + 4));
    const int32_t distance = CUnitManager::nPointNorm(CNPOINT(to.x - from.x, to.y - from.y));
    // The most negative speed makes every flight last one millisecond.
    if (distance == 0 || (speed > 0 && distance < speed)) {
        CreateEndEffect();
        return false;
    }
    // Distance over speed gives milliseconds: 100000 at speed 768 lasts 130. The minimum of 1 lets
    // Update divide by it.
    m_nDuration = std::max(speed > 0 ? distance / speed : 1, 1);
    m_bActive = true;
    m_bFresh = true;
    // The type indexes the colour rows and segment sizes, so it is forced into 0 to 3.
    m_nType = std::clamp<int32_t>(type, 0, 3);
    m_nTime = 0;
    m_nPrevTime = 0;
    m_nDirection = 0;
    m_nGravity = gravity;
    const int64_t d = m_nDuration;
    // Solves v * d - d * d / gravity = -1024 * height, so that the arc has lost its starting
    // height at time d. Gravity is a divisor: a smaller value gives a higher arc, and 0 means no
    // arc. With height 0, gravity 5 and d = 500, v is 50000 / 500 = 100.
    m_nVSpeed = gravity != 0 ? static_cast<int32_t>((d * d / gravity - 1024 * int64_t{height}) / d) : 0;
    // Masking the colour keeps the row within the four belonging to this type.
    const int32_t row = 4 * m_nType + (colour & 3);
    for (int32_t k = 0; k < kSegmentNum; ++k) {
        CQuorSprite& segment = m_aSegment[k];
        const int32_t side = CBtlArrowManager::nSegmentSize(m_nType, k);
        segment.SetSrcRegion(CREGION(CBtlArrowManager::kCellSide * k, CBtlArrowManager::kCellSide * row,
                                     CBtlArrowManager::kCellSide, CBtlArrowManager::kCellSide));
        segment.SetArea(CREGION(m_ptHead.x, m_ptHead.y, side, side));
        // Hidden until DrawTrail places it, which is at the second running update at the earliest.
        segment.SetVisible(0);
        if (!segment.isInManager()) {
            segment.bAddToManager();
        }
    }
    if (effect->nFlight != SArrowEffectInfo::kNoEffect) {
        m_pFlight = btl_field::pcCreateEffectAtScreen(effect->nFlight, m_ptHead, 0);
    }
    return true;
}

void CBtlArrow::CreateEndEffect()
{
    const CBtlMapManager* map = g_pBtlMapManager;
    // Tests the arrow's head, not the target: an arrow whose head is off the screen ends without
    // effect or sound.
    if (map == nullptr || m_pEffect == nullptr || m_ptHead.x < 0 || m_ptHead.y < 0 ||
        m_ptHead.x > map->nGetScreenWidth() || m_ptHead.y > map->nGetScreenHeight()) {
        return;
    }
    const float scale = fFieldScale();
    const CNPOINT offset = ptScreenOffset();
    const CNPOINT point(static_cast<int32_t>(m_ptEnd.x * scale) + offset.x,
                        static_cast<int32_t>(m_ptEnd.y * scale) + offset.y);
    if (m_pEffect->nEnd != SArrowEffectInfo::kNoEffect) {
        btl_field::pcCreateEffectAtScreen(m_pEffect->nEnd, point, 0);
    }
    if (m_pEffect->nEndSound != -1 && g_pBtlSceneManager != nullptr) {
        CNPOINT position;
        // The sound needs a battle position, so the screen point is converted back.
        CUnitManager::ScreenToMilliMeter(&position, point);
        g_pBtlSceneManager->rGetSoundManager().pcPlay3D(m_pEffect->nEndSound, position, 0, 1);
    }
}

void CBtlArrow::Update(const uint32_t& step, const CNPOINT& shift)
{
    if (!m_bActive) {
        return;
    }
    const bool timeStop = isTimeStop();
    if (!timeStop) {
        // Kept so that the landing can be recognised below as the one step that crosses the
        // duration.
        m_nPrevTime = m_nTime;
        m_nTime += static_cast<int32_t>(step);
        // An arrow that lands on its first update was placed on this frame's map already.
        if (!m_bFresh) {
            // Follows the camera's movement since the last frame; the end effect's screen test may
            // read the head before it is worked out anew.
            m_ptHead = CNPOINT(m_ptHead.x - shift.x, m_ptHead.y - shift.y);
        }
    }
    const bool drawsBack = m_nType == 1;
    // A landed arrow stays for a while before its slot is freed: 500 ms for type 1, which draws
    // back, and 100 ms for the others.
    if (m_nTime > m_nDuration + (drawsBack ? 500 : 100)) {
        Inactive();
        return;
    }
    int32_t drawTime = m_nTime;
    const bool arrived = m_nTime > m_nDuration;
    if (arrived) {
        // Only the step that takes the time from below the duration to above it makes the end
        // effect, so it isn't repeated while the arrow lingers.
        if (m_nPrevTime < m_nDuration && !timeStop) {
            CreateEndEffect();
        }
        // The other types stop moving here; their sprites stay where they were last drawn until
        // the time above runs out, or vanish at once if the battle is paused.
        if (!drawsBack) {
            if (timeStop) {
                Inactive();
            }
            return;
        }
        // Type 1 stays at its target for 300 ms and then goes back at a third of the speed. With a
        // duration of 400, time 650 still gives 400, while time 850 gives 400 - 150 / 3 = 350.
        drawTime = std::max(m_nDuration + std::min(m_nDuration - m_nTime + 300, 0) / 3, 0);
    }
    // While paused the previous point is kept, so the trail can be redrawn in the direction of the
    // last real step.
    if (!timeStop) {
        m_ptPrevPoint = m_ptPoint;
    }
    // 64 bits, because a distance times the time, or the time squared, could overflow 32.
    const int64_t t = drawTime;
    const CNPOINT ground(static_cast<int32_t>(m_ptStart.x + (m_ptEnd.x - m_ptStart.x) * t / m_nDuration),
                         static_cast<int32_t>(m_ptStart.y + (m_ptEnd.y - m_ptStart.y) * t / m_nDuration));
    // With v = 100 and gravity 5, time 250 gives 25000 - 12500 = 12500, which the shift by 10
    // below turns into 12 pixels of rise; at time 500 it is back to 0.
    const int64_t z = m_nGravity != 0 ? m_nVSpeed * t - t * t / m_nGravity : 0;
    m_ptPoint = CNPOINT(ground.x, static_cast<int32_t>(ground.y - ((m_nHeight + z) >> 10) - (m_nHeight + 4)));
    if (!timeStop) {
        const float scale = fFieldScale();
        const CNPOINT offset = ptScreenOffset();
        // Replaces the shifted head with the exact one for the current zoom and scroll position.
        m_ptHead = CNPOINT(static_cast<int32_t>(m_ptPoint.x * scale) + offset.x,
                           static_cast<int32_t>(m_ptPoint.y * scale) + offset.y);
    }
    CNPOINT direction;
    // Points from the new position back to the previous one, which is the way the trail extends
    // from the head.
    CUnitManager::nPointScale(&direction, CNPOINT(m_ptPrevPoint.x - m_ptPoint.x, m_ptPrevPoint.y - m_ptPoint.y), 100);
    CNPOINT smoothed = direction;
    if (!timeStop && !(drawsBack && arrived)) {
        if (m_bFresh) {
            // The first step has no history, so its direction fills the whole ring; otherwise the
            // average would include directions left by the slot's previous arrow. Nothing is drawn
            // until the next update.
            std::fill(std::begin(m_aDirection), std::end(m_aDirection), direction);
            m_bFresh = false;
            return;
        }
        // The index names the newest entry. The average over the ring lets the trail swing round
        // gradually instead of jumping with each step's rounding; drawing back bypasses it and
        // uses the raw direction.
        m_nDirection = (m_nDirection + 1) % kDirectionNum;
        m_aDirection[m_nDirection] = direction;
        const int32_t frameSkip = 0;
        const int32_t count = std::max(kDirectionNum >> frameSkip, 1);
        CNPOINT sum;
        for (int32_t k = 0; k < count; ++k) {
            // Adding kDirectionNum keeps the index from going negative when the walk passes the
            // start of the ring.
            const CNPOINT& entry = m_aDirection[(m_nDirection - k + kDirectionNum) % kDirectionNum];
            sum = CNPOINT(sum.x + entry.x, sum.y + entry.y);
        }
        smoothed = CNPOINT(sum.x / count, sum.y / count);
    }
    DrawTrail(smoothed, drawTime, direction);
}

void CBtlArrow::DrawTrail(const CNPOINT& smoothed, int32_t drawTime, const CNPOINT& direction)
{
    // An arrow that hasn't moved has no direction to lay a trail along. Its sprites stay as they
    // are, and no effect is moved or made.
    if (smoothed.x == 0 && smoothed.y == 0) {
        return;
    }
    if ((m_pEffect->nFlags & SArrowEffectInfo::kFlagNoTrail) == 0) {
        const CNPOINT& older = m_aDirection[(m_nDirection - 3 + kDirectionNum) % kDirectionNum];
        // Compares with the direction of three updates ago. For vectors of length 100 the product
        // is 10000 when parallel and 0 at a right angle, so a value below 50 means a turn of
        // roughly 90 degrees or more.
        const bool sharp = older.x * direction.x + older.y * direction.y < 50;
        // A limit of 8 leaves segments 0 to 8 visible. The short trail is used early in the flight
        // and in sharp turns, where a long straight one would stick out from the path; type 1
        // keeps its full length.
        const int32_t limit = m_nType != 1 && (drawTime < 200 || sharp) ? 8 : 16;
        const int32_t norm = std::max(CUnitManager::nPointNorm(smoothed), 1);
        int32_t along = 0;
        for (int32_t k = 0; k < kSegmentNum; ++k) {
            CQuorSprite& segment = m_aSegment[k];
            if (k > limit) {
                segment.SetVisible(0);
                continue;
            }
            const int32_t w = CBtlArrowManager::nSegmentSize(m_nType, k);
            // The distance is the sum of the sizes before this segment, so segment 0 sits on the
            // head. For type 0, segment 4 is 1 + 1 + 2 + 2 = 6 along; with direction (60, 80) and
            // norm 100 that is an offset of (3, 4).
            const CNPOINT centre(m_ptHead.x + smoothed.x * along / norm, m_ptHead.y + smoothed.y * along / norm);
            segment.SetArea(CREGION(centre.x - w / 2, centre.y - w / 2, w, w));
            segment.SetVisible(1);
            along += w;
        }
    }
    if (m_pFlight != nullptr && (m_pEffect->nFlags & SArrowEffectInfo::kFlagFollow) != 0) {
        m_pFlight->SetCenterPos(m_ptHead);
    }
    if (m_pEffect->nPath != SArrowEffectInfo::kNoEffect) {
        // A new effect for each drawn update, left behind at the head's position; the arrow keeps
        // no pointer to it.
        btl_field::pcCreateEffectAtScreen(m_pEffect->nPath, m_ptHead, 0);
    }
}

// ---- the manager ----

const CBtlArrowManager::SKind& CBtlArrowManager::rGetKind(int32_t kind)
{
    // An unknown kind falls back to kind 0, so the reference is valid for any argument.
    return kKinds[kind >= 0 && kind < kKindNum ? kind : 0];
}

const SArrowEffectInfo* CBtlArrowManager::pcGetEffectRow(int32_t row)
{
    // Null for an unknown row, which CBtlArrow::bCreate answers by refusing the arrow.
    return row >= 0 && row < kEffectRowNum ? &kEffects[static_cast<size_t>(row)] : nullptr;
}

int32_t CBtlArrowManager::nSegmentSize(int32_t type, int32_t k)
{
    return type >= 0 && type < 4 && k >= 0 && k < CBtlArrow::kSegmentNum ? kSegmentSizes[type][k] : 1;
}

CBtlArrowManager::CBtlArrowManager() = default;

bool CBtlArrowManager::bInitialize(ovra::IMemoryAllocator* allocator)
{
    // A set allocator marks the manager as initialized; Destroy must run before it can be
    // initialized again.
    if (allocator == nullptr || m_pAllocator != nullptr) {
        return false;
    }
    // In a map war no arrow flies: the texture's image and the rings' blocks are taken, the texture's
    // pixels and the rings' arrows made only when a ring is first reached.
    const bool later = isMapWar();
    if (!m_Texture.bCreateImageForPixelDataWithZAlphaBuffer(CNPOINT(kTextureSide, kTextureSide), allocator)) {
        return false;
    }
    m_bTexturePixelsOwed = true;
    if (!later && !bLoadOwedTexturePixels()) {
        return false;
    }
    // Set before the rings are taken, because Destroy does nothing without it and the failure
    // paths below rely on Destroy to free the earlier rings.
    m_pAllocator = allocator;
    for (int32_t ring = 0; ring < kRingNum; ++ring) {
        void* block = allocator->Alloc(static_cast<uint32_t>(kRingSizes[ring] * sizeof(CBtlArrow)), kInfo);
        if (block == nullptr) {
            Destroy();
            return false;
        }
        m_apArrows[ring] = static_cast<CBtlArrow*>(block);
        m_anNext[ring] = 0;
        m_anStarted[ring] = 0;
        // The block is raw memory until bMakeRing constructs the arrows; this flag is what keeps
        // other methods from reading it.
        m_abRingMade[ring] = false;
        if (!later && !bMakeRing(ring, false)) {
            Destroy();
            return false;
        }
    }
    return true;
}

bool CBtlArrowManager::bLoadOwedTexturePixels() const
{
    if (!m_bTexturePixelsOwed) {
        return true;
    }
    // The texture's pixels are the same in every battle: worked out once, on the first.
    static uint32_t s_adwPixels[kTextureSide * kTextureSide];
    static uint32_t s_adwZ[kTextureSide * kTextureSide];
    // The static initializer fills both arrays on the first call only; later calls reuse them.
    static const bool s_bPixelsMade = [] {
        for (int32_t y = 0; y < kTextureSide; ++y) {
            for (int32_t x = 0; x < kTextureSide; ++x) {
                s_adwPixels[y * kTextureSide + x] = dwCellColour(y / kCellSide, x / kCellSide);
                s_adwZ[y * kTextureSide + x] = 0xFFFFFFFFu;
            }
        }
        return true;
    }();
    (void)s_bPixelsMade;
    // A failed load leaves the pixels owed, so the next call tries again.
    m_bTexturePixelsOwed =
        !m_Texture.bLoadPixelDataWithZAlphaBuffer(CNPOINT(kTextureSide, kTextureSide), kTextureSide, s_adwPixels, s_adwZ);
    return !m_bTexturePixelsOwed;
}

bool CBtlArrowManager::bMakeRing(int32_t ring, bool later) const
{
    if (m_abRingMade[ring]) {
        return true;
    }
    if (!bLoadOwedTexturePixels()) {
        return false;
    }
    // Set before the arrows are initialized, and all are constructed before the first bInitialize:
    // if one fails, Destroy can run the destructor on the whole ring.
    m_abRingMade[ring] = true;
    for (int32_t n = 0; n < kRingSizes[ring]; ++n) {
        new (&m_apArrows[ring][n]) CBtlArrow();
    }
    for (int32_t n = 0; n < kRingSizes[ring]; ++n) {
        if (!m_apArrows[ring][n].bInitialize(&m_Texture, later)) {
            return false;
        }
    }
    return true;
}

bool CBtlArrowManager::isRingReached(int32_t ring) const
{
    return ring >= 0 && ring < kRingNum && m_apArrows[ring] != nullptr && m_abRingMade[ring];
}

void CBtlArrowManager::EndFlightEffects()
{
    for (int32_t ring = 0; ring < kRingNum; ++ring) {
        // Only the effects end; the arrows stay active and fly on without them.
        for (int32_t n = 0; isRingReached(ring) && n < kRingSizes[ring]; ++n) {
            m_apArrows[ring][n].EndFlightEffect();
        }
    }
}

void CBtlArrowManager::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    for (int32_t ring = 0; ring < kRingNum; ++ring) {
        if (m_apArrows[ring] == nullptr) {
            continue;
        }
        // A ring that was never made holds no objects, so only its block is freed.
        for (int32_t n = 0; m_abRingMade[ring] && n < kRingSizes[ring]; ++n) {
            m_apArrows[ring][n].~CBtlArrow();
        }
        m_pAllocator->Free(m_apArrows[ring]);
        m_apArrows[ring] = nullptr;
        m_abRingMade[ring] = false;
    }
    // After the arrows, since their sprites were created with a pointer to this texture.
    m_Texture.Destroy();
    m_bTexturePixelsOwed = false;
    m_pAllocator = nullptr;
}

bool CBtlArrowManager::bCreateArrow_1(const CNPOINT& from, const CNPOINT& to, int32_t height, int32_t speed,
                                      int32_t gravity, EBTL_COLOR colour, EArrowType type, EArrowEffectInfo effectRow,
                                      int32_t ring)
{
    // The map-war test comes first, so a refused arrow doesn't cause the ring to be made.
    if (isMapWar() || ring < 0 || ring >= kRingNum || m_apArrows[ring] == nullptr || !bMakeRing(ring, true)) {
        return false;
    }
    const int32_t size = kRingSizes[ring];
    for (int32_t k = 0; k < size; ++k) {
        // The search starts after the slot used last and goes once round: with next at 3 and slots
        // 3 and 4 busy, slot 5 is taken and next becomes 6. A full ring refuses the arrow rather
        // than cutting a flight short.
        const int32_t slot = (m_anNext[ring] + k) % size;
        CBtlArrow& arrow = m_apArrows[ring][slot];
        if (!arrow.isActive()) {
            m_anNext[ring] = (slot + 1) % size;
            const bool started = arrow.bCreate(from, to, height, speed, gravity, colour, pcGetEffectRow(effectRow), type);
            // An arrow that lands at once or is refused isn't counted, though the cursor has moved
            // past its slot.
            m_anStarted[ring] += started ? 1 : 0;
            return started;
        }
    }
    return false;
}

bool CBtlArrowManager::bCreateArrow_2(const CNPOINT& from, const CNPOINT& to, EArrowInfo kind, EBTL_COLOR colour,
                                      int32_t noEffect)
{
    const SKind& row = rGetKind(kind);
    return bCreateArrow_1(from, to, row.nHeight, row.nSpeed, row.nGravity, colour, static_cast<EArrowType>(row.nType),
                          static_cast<EArrowEffectInfo>(noEffect != 0 ? 0 : row.nEffectRow), 0);
}

void CBtlArrowManager::Update(const uint32_t& step0, const uint32_t& step1)
{
    census::Updated("g_pBtlArrowManager");
    for (int32_t ring = 0; ring < kRingNum; ++ring) {
        for (int32_t n = 0; isRingReached(ring) && n < kRingSizes[ring]; ++n) {
            CBtlArrow& arrow = m_apArrows[ring][n];
            if (arrow.isActive()) {
                // Ring 0 runs on the first time step and any other ring on the second, so the two
                // can advance at different rates.
                arrow.Update(ring == 0 ? step0 : step1, m_ptCameraShift);
            }
        }
    }
}

int32_t CBtlArrowManager::nGetActiveNum(int32_t ring) const
{
    int32_t count = 0;
    // A ring that hasn't been made yet counts as 0.
    for (int32_t n = 0; isRingReached(ring) && n < kRingSizes[ring]; ++n) {
        count += m_apArrows[ring][n].isActive() ? 1 : 0;
    }
    return count;
}

CBtlArrow* CBtlArrowManager::pcGetArrow(int32_t ring, int32_t n) const
{
    // The indexes are checked before bMakeRing, so a bad one returns null without making the ring.
    // A valid one makes it on demand, and the arrow returned may be idle.
    return ring >= 0 && ring < kRingNum && m_apArrows[ring] != nullptr && n >= 0 && n < kRingSizes[ring] &&
                   bMakeRing(ring, true)
               ? &m_apArrows[ring][n]
               : nullptr;
}
