// The march animation: the effect's view and sprite, the tint of the attacking force, the frames of
// the walk on the force map (direction, recoloured frame, path and fades on the millisecond clock)
// and the modal loop that plays it.
#include "strategy/mapfx/tac_invasion.h"

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace tac_invasion_cpp {

constexpr int32_t kCityNum = 40;
// Pairs of time in milliseconds and alpha: 300 ms of fading in, full until 1700, then fading out,
// so 150 ms gives about half. The last time has to match kDurationMs, or the figure vanishes early
// or is cut off while still visible.
constexpr LayoutHelper::S_ANIME_PARAM kAlphaKeys[] = {{0, 0}, {300, 255}, {1700, 255}, {2000, 0}};
// The colour key of the unit's recolourable pixels: B, G and R ranges.
constexpr uint8_t kKeyBLo = 96;
constexpr uint8_t kKeyBHi = 255;
constexpr uint8_t kKeyGLo = 0;
constexpr uint8_t kKeyGHi = 128;
constexpr uint8_t kKeyRLo = 96;
constexpr uint8_t kKeyRHi = 255;

// A city's rectangle on the force map; a city outside the map is the point (0, 0).
CREGION rgCity(ECity city)
{
    return city >= 0 && city < kCityNum ? CForceMap::rgGetCityIcon(city) : CREGION(0, 0, 0, 0);
}

// Halves are cut to whole pixels: x 10 with width 33 gives 26. An empty region gives its own
// corner.
CNPOINT ptCentre(const CREGION& r) { return CNPOINT(r.x + r.width / 2, r.y + r.height / 2); }

}  // namespace tac_invasion_cpp

using namespace tac_invasion_cpp;

void doTacInvasion(ovra::IMemoryAllocator* allocator, CTacMainBase* screen, ECity from, ECity to)
{
    // Recorded ahead of the unseen check, so a skipped march still leaves its entry.
    g_StandInJournal.Record("doTacInvasion", from, to);
    // Nobody would see the march.
    if (isZeroNinUnseen()) {
        return;
    }
    CTacInvasionEff effect;
    if (effect.bCreate(allocator, screen, from, to)) {
        // The caller is held here until bUpdate returns false; each pass advances the march first
        // and then renders the result.
        while (effect.bUpdate()) {
            DefaultRenderScene();
        }
        // The update that ended the loop drew no new frame, so this render still has the sprite as
        // the previous update left it.
        DefaultRenderScene();
    }
    effect.Destroy();
}

CTacInvasionEff::CTacInvasionEff() { InitParam(); }

CTacInvasionEff::~CTacInvasionEff() { Destroy(); }

// Resets the state of one march but leaves the surface, sprite and allocator pointers alone.
// bUpdate depends on two of these values: start time 0 means the march has not begun, and handle
// -1 means no sound is held.
void CTacInvasionEff::InitParam()
{
    m_eFrom = static_cast<ECity>(-1);
    m_eTo = static_cast<ECity>(-1);
    m_abyTint[0] = m_abyTint[1] = m_abyTint[2] = m_abyTint[3] = 255;
    m_uiStartTime = 0;
    m_uiLastTime = 0;
    m_nElapsed = 0;
    m_ptPosition = CNPOINT(0, 0);
    m_nSoundHandle = -1;
    m_bTinted = true;
}

uint32_t CTacInvasionEff::dwGetTint() const
{
    return static_cast<uint32_t>(m_abyTint[0]) << 24 | static_cast<uint32_t>(m_abyTint[1]) << 16 |
           static_cast<uint32_t>(m_abyTint[2]) << 8 | m_abyTint[3];
}

// A false return leaves whatever was made so far in place, possibly already in the managers; the
// caller cleans up through Destroy, as doTacInvasion does, or leaves it to the destructor.
bool CTacInvasionEff::bCreate(ovra::IMemoryAllocator* allocator, CField* parent, ECity from, ECity to)
{
    m_pAllocator = pWidgetAllocator(allocator);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    CView::Create(0, kPriority, CREGION(0, 0, screen.x, screen.y), parent, m_pAllocator);
    if (g_pQuorAnimeManager != nullptr) {
        // Picture and animation are borrowed from the manager: Destroy merely forgets these two
        // pointers.
        m_pUnitSurface = g_pQuorAnimeManager->pcGetPicture(CQuorAnimeManager::ANIME_TYPE_CITY, 0);
        m_pUnitAnime = g_pQuorAnimeManager->pcGetAnime(CQuorAnimeManager::ANIME_TYPE_CITY, 0);
    }
    if (m_pUnitSurface == nullptr || m_pUnitAnime == nullptr || m_pAllocator == nullptr) {
        return false;
    }
    m_pSpriteSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    // DrawFrame copies each frame to the top left corner at its own size. With a surface as large
    // as the whole unit picture, any frame that lies inside the picture also fits here.
    if (m_pSpriteSurface == nullptr ||
        !m_pSpriteSurface->bCreateEmptyImage(m_pUnitSurface->nGetWidth(), m_pUnitSurface->nGetHeight(), m_pAllocator,
                                             ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        return false;
    }
    m_pSpriteSurface->DrawFillClear(0);
    m_pSprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
    // One priority above the view itself.
    if (m_pSprite == nullptr ||
        !m_pSprite->bCreate(m_pSpriteSurface, kPriority + 1, nullptr, static_cast<DRAW_TYPE>(2))) {
        return false;
    }
    m_pSprite->SetArea(CREGION(0, 0, m_pSpriteSurface->nGetWidth(), m_pSpriteSurface->nGetHeight()));
    if (!bAddToManager()) {
        return false;
    }
    // Has to come before the cities and the tint are stored, since it sets both cities to -1 and
    // the tint to white. The alpha of 255 it sets is the one that stays.
    InitParam();
    m_eFrom = from;
    m_eTo = to;
    const CCity* city = pcBound(cGetCityElement()->pcGetCity(from));
    if (city == nullptr) {
        return false;
    }
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(city->eGetForce()));
    const int32_t colour = force != nullptr ? force->nGetColor() : -1;
    // A force without a colour keeps the figure's own colours (the neutral 0x40 in each channel):
    // no pixel of it is recoloured.
    m_bTinted = colour != -1;
    if (colour != -1) {
        const SColor_BE main = sGetForceColour(colour).cloth;
        // The lowest two bits of each channel are dropped: 0xFF becomes 0xFC and 0x43 becomes
        // 0x40.
        m_abyTint[0] = static_cast<uint8_t>(main.byR() & 0xFC);
        m_abyTint[1] = static_cast<uint8_t>(main.byG() & 0xFC);
        m_abyTint[2] = static_cast<uint8_t>(main.byB() & 0xFC);
    } else {
        m_abyTint[0] = m_abyTint[1] = m_abyTint[2] = 0x40;
    }
    return true;
}

bool CTacInvasionEff::bAddToManager()
{
    bool added = true;
    if (m_pSprite != nullptr) {
        added = m_pSprite->bAddToManager();
    }
    // The view is added even when the sprite was refused, because its call stands before the &&. A
    // missing sprite counts as success.
    return CView::bAddToManager() && added;
}

bool CTacInvasionEff::bRemoveFromManager()
{
    if (m_pSprite != nullptr) {
        m_pSprite->bRemoveFromManager();
    }
    return CView::bRemoveFromManager();
}

// The order matters: sprite and view leave the managers before anything is freed, the sprite goes
// before the surface it was created on, and the allocator is forgotten last because deleting the
// sprite needs it.
void CTacInvasionEff::Destroy()
{
    bRemoveFromManager();
    if (m_pSprite != nullptr) {
        m_pSprite->Destroy();
        DeleteWidgetObject(m_pSprite, m_pAllocator);
    }
    if (m_pSpriteSurface != nullptr) {
        m_pSpriteSurface->Clear();
        m_pSpriteSurface = nullptr;
    }
    if (m_nSoundHandle != -1) {
        sndmgrStopSE(m_nSoundHandle, 0);
        m_nSoundHandle = -1;
    }
    CView::Destroy();
    m_pUnitSurface = nullptr;
    m_pUnitAnime = nullptr;
    m_pAllocator = nullptr;
}

bool CTacInvasionEff::bUpdate()
{
    // Once the start time is set, a sound that returned -1 is not tried again on later frames.
    if (m_uiStartTime == 0 && m_nSoundHandle == -1) {
        m_nSoundHandle = sndmgrPlaySE(static_cast<eSE_ID>(kSoundEffect), false, static_cast<eSE_CANCEL_TYPE>(3));
    }
    const uint32_t now = CWindowSystem::uiGetClockMs();
    // The first update takes the clock as its base, so its delta is 0 and the march starts at
    // elapsed 0 however long creation took.
    if (m_uiStartTime == 0) {
        m_uiStartTime = now;
        m_uiLastTime = now;
    }
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 it is 32.
    int32_t delta = static_cast<int32_t>(now - m_uiLastTime);
    if (g_WindowSystem.isLeftMouseDown() != 0) {
        // A 16 ms frame counts as 48 while the button is held; held throughout, the march takes
        // about 667 ms.
        delta *= kFastForward;
    }
    // Scaled steps are summed instead of measuring from the start time, so pressing or releasing
    // the button changes the speed without a jump in position.
    m_nElapsed += delta;
    const bool ended = m_nElapsed >= kDurationMs;
    if (!ended) {
        m_uiLastTime = now;
    }
    if (ended || g_WindowSystem.isRightMouseDown() != 0) {
        if (m_nSoundHandle != -1) {
            sndmgrStopSE(m_nSoundHandle, 0);
        }
        // Forgetting the handle keeps Destroy from stopping the same sound again.
        m_nSoundHandle = -1;
        return false;
    }
    DrawFrame();
    return true;
}

void CTacInvasionEff::DrawFrame()
{
    if (m_pSprite == nullptr) {
        return;
    }
    m_pSprite->SetVisible(1);
    const CREGION a = rgCity(m_eFrom);
    const CREGION b = rgCity(m_eTo);
    // The direction comes from the top left corners of the two icons, while the path below runs
    // between their centres. Corners (100, 200) and (300, 180) give the vector (200, -20), a move
    // to the right and slightly up.
    const int32_t dir = GetAnimeDirFromVec2D(CNPOINT(b.x - a.x, b.y - a.y));
    CREGION frame;
    CNPOINT anchor(0, 0);
    // When no region is found, the sprite keeps its last picture and size, but position and alpha
    // below still advance.
    if (m_pUnitAnime != nullptr &&
        m_pUnitAnime->bGetSurfaceRegion(frame, anchor, kAnimeRow, static_cast<uint32_t>(dir),
                                        static_cast<uint32_t>(m_nElapsed), 1)) {
        // The colour is filled alpha first, whereas m_abyTint holds R, G, B, A; hence index 3 in
        // front.
        const SColor tint{m_abyTint[3], m_abyTint[0], m_abyTint[1], m_abyTint[2]};
        if (m_bTinted) {
            CopySurfaceWithColorReplace(m_pSpriteSurface, CREGION(0, 0, frame.width, frame.height), m_pUnitSurface,
                                        frame, tint, kKeyBLo, kKeyBHi, kKeyGLo, kKeyGHi, kKeyRLo, kKeyRHi);
        } else {
            // An empty key range: the frame copied as it is.
            CopySurfaceWithColorReplace(m_pSpriteSurface, CREGION(0, 0, frame.width, frame.height), m_pUnitSurface,
                                        frame, tint, 1, 0, 1, 0, 1, 0);
        }
        // Frames may differ in size, so source region and area follow each one; pixels left on the
        // surface by a larger earlier frame stay outside the region.
        m_pSprite->SetSrcRegion(CREGION(0, 0, frame.width, frame.height));
        m_pSprite->SetAreaSize(CNPOINT(frame.width, frame.height));
    }
    const LayoutHelper::S_ANIME_POINT path[] = {{0, ptCentre(a)}, {kDurationMs, ptCentre(b)}};
    LayoutHelper::CalcLinearAnimePoint(m_ptPosition, m_nElapsed, path, 2);
    // The anchor is the point of the frame that follows the path: at (200, 190) with anchor (16,
    // 30), the sprite's corner goes to (184, 160).
    m_pSprite->SetAreaPos(CNPOINT(m_ptPosition.x - anchor.x, m_ptPosition.y - anchor.y));
    // The 4 is the number of entries in kAlphaKeys and has to change with the table, like the 2
    // for the path above.
    m_pSprite->SetAlpha(static_cast<uint8_t>(LayoutHelper::CalcLinearAnimeParam(m_nElapsed, kAlphaKeys, 4)));
}

void CTacInvasionEff::CopySurfaceWithColorReplace(CQuorSurface* dst, CREGION dstRect, CQuorSurface* src,
                                                  const CREGION& srcRect, const SColor& tint, uint8_t bLo,
                                                  uint8_t bHi, uint8_t gLo, uint8_t gHi, uint8_t rLo, uint8_t rHi)
{
    // Besides skipping useless work, this keeps the divisions by the target's width and height in
    // sample away from zero.
    if (dst == nullptr || src == nullptr || dstRect.width <= 0 || dstRect.height <= 0 || srcRect.width <= 0 ||
        srcRect.height <= 0) {
        return;
    }
    const auto inside = [](const CREGION& r, const CQuorSurface* s) {
        // The sums are made in 64 bits so that a huge position plus width cannot overflow and pass
        // as inside.
        return r.x >= 0 && r.y >= 0 && static_cast<int64_t>(r.x) + r.width <= s->nGetWidth() &&
               static_cast<int64_t>(r.y) + r.height <= s->nGetHeight();
    };
    if (!inside(dstRect, dst) || !inside(srcRect, src)) {
        return;
    }
    uint32_t* dstPixels = nullptr;
    uint32_t* srcPixels = nullptr;
    // The pitch is used as bytes per row; divided by 4 it counts 32-bit pixels, the unit of the
    // row indexing below. Both surfaces are locked before either is tested, and both unlocks stand
    // after the block, so they run whatever the test gives.
    const uint32_t dstPitch = dst->pdwGetPixelDataAndLock(&dstPixels) / 4;
    const uint32_t srcPitch = src->pdwGetPixelDataAndLock(&srcPixels) / 4;
    if (dstPixels != nullptr && srcPixels != nullptr && dstPitch != 0 && srcPitch != 0) {
        const auto sample = [&](int32_t x, int32_t y) -> const uint8_t* {
            // Rounding down keeps the sample inside srcRect, as x is below the target width. A
            // source 20 wide on a target 10 wide maps x 3 to 6; with equal sizes, as DrawFrame
            // passes them, each pixel maps to itself.
            const int32_t sx = srcRect.x + static_cast<int32_t>(static_cast<int64_t>(x) * srcRect.width / dstRect.width);
            const int32_t sy =
                srcRect.y + static_cast<int32_t>(static_cast<int64_t>(y) * srcRect.height / dstRect.height);
            return reinterpret_cast<const uint8_t*>(&srcPixels[static_cast<size_t>(sy) * srcPitch + sx]);
        };
        const auto isKey = [&](const uint8_t* p) {
            // Bytes lie in memory as R, G, B, A, while the ranges are passed B first. With the key
            // constants above, (200, 50, 180) is recoloured, and (200, 150, 180) is not, its green
            // being over 128.
            return p[2] >= bLo && p[2] <= bHi && p[1] >= gLo && p[1] <= gHi && p[0] >= rLo && p[0] <= rHi;
        };
        const auto brightness = [](const uint8_t* p) {
            // The mean of the three channels without a division: 21846 / 65536 is just over a
            // third, so a sum of 300 gives exactly 100, where 21845 would give 99. The largest
            // sum, 765, gives 255.
            const uint32_t v = (static_cast<uint32_t>(p[0]) + p[1] + p[2]) * 21846u >> 16;
            return v > 255 ? 255u : v;
        };
        // A full pass for the maximum has to precede the writing, since every recoloured pixel is
        // scaled against it.
        uint32_t brightest = 0;
        for (int32_t y = 0; y < dstRect.height; ++y) {
            for (int32_t x = 0; x < dstRect.width; ++x) {
                const uint8_t* p = sample(x, y);
                if (isKey(p) && brightness(p) > brightest) {
                    brightest = brightness(p);
                }
            }
        }
        for (int32_t y = 0; y < dstRect.height; ++y) {
            for (int32_t x = 0; x < dstRect.width; ++x) {
                const uint8_t* p = sample(x, y);
                uint8_t* q = reinterpret_cast<uint8_t*>(
                    &dstPixels[static_cast<size_t>(dstRect.y + y) * dstPitch + dstRect.x + x]);
                // The maximum is 0 when there is no key pixel or all of them are black; copying
                // then avoids a division by zero.
                if (isKey(p) && brightest != 0) {
                    const uint32_t v = brightness(p);
                    // The brightest key pixel takes the full tint and darker ones a share, which
                    // keeps the shading: brightness 100 against 200 with a tint of 252 gives 126.
                    // As v never exceeds the maximum, the result fits a byte.
                    q[0] = static_cast<uint8_t>(v * tint.byR / brightest);
                    q[1] = static_cast<uint8_t>(v * tint.byG / brightest);
                    q[2] = static_cast<uint8_t>(v * tint.byB / brightest);
                    // Alpha comes from the source, not from the tint, so the figure's outline and
                    // soft edges survive.
                    q[3] = p[3];
                } else {
                    q[0] = p[0];
                    q[1] = p[1];
                    q[2] = p[2];
                    q[3] = p[3];
                }
            }
        }
    }
    src->UnlockPixelData();
    dst->UnlockPixelData();
}
