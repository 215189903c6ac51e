// The tutorial still viewer: the resource table, the picture's load through a block of the work heap,
// the sprite and the quadratic fades.
#include "shell/tuto_still.h"

#include <cstdio>

#include "core/file/err_log_file.h"
#include "core/lowlib/geometry.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/work_resource_stream.h"
#include "text/mes_win.h"
#include "ui/framework/quor_surface.h"

namespace tuto_still {

// The resource of each still id.
constexpr uint32_t kStillResource[CTutoStill::kStillNum] = {
    1647, 1808, 1809, 1810, 1811, 1812, 1813, 1814, 1655, 1815, 1816,  // 0..10
    1817, 1818, 1819, 1820, 1821, 1822, 1823, 1824, 1825, 1826, 1827,  // 11..21
    1833, 1834, 1828, 1829, 1830, 1831, 1832, 775,  776,  777,  778,   // 22..32
    779,  780,  781,  782,  783,  784,  786,  793,  794,  795,  796,   // 33..43
    797,  798,  787,  788,  789,  790,  791,  792,  1838, 1839, 1840,  // 44..54
    1841, 1842, 1843, 1844, 1845, 1846, 1847, 1835, 1836, 1837, 785,   // 55..65
};

// The placements' regions: x, y, width, height.
constexpr int32_t kPutRegion[CTutoStill::kPutPosNum][4] = {
    {220, 6, 532, 400},
    {349, 6, 532, 400},
};

// Divisor of both fade curves: with a 500 ms fade, dividing by it brings the squared times back to
// 0..kFullAlpha.
constexpr int64_t kFadeSquare = static_cast<int64_t>(CTutoStill::kFadeMs) * CTutoStill::kFadeMs;  // 250,000

int32_t nCutMs(int32_t ms) { return ms < 0 ? 0 : (ms > CTutoStill::kFadeMs ? CTutoStill::kFadeMs : ms); }

// Alpha goes in the top byte and the three colour bytes stay at kFullAlpha, so a fade changes only
// the opacity. The alpha must fit in eight bits.
uint32_t dwStillColour(int32_t alpha)
{
    const uint32_t c = static_cast<uint32_t>(CTutoStill::kFullAlpha);
    return (static_cast<uint32_t>(alpha) << 24) | (c << 16) | (c << 8) | c;
}

}  // namespace tuto_still

uint32_t CTutoStill::uiGetResource(int32_t id)
{
    // The unsigned compare turns a negative id into a huge one, so one test rejects both ends of
    // the range.
    return static_cast<uint32_t>(id) < static_cast<uint32_t>(kStillNum) ? tuto_still::kStillResource[id] : 0xFFFFFFFFu;
}

// Rises quickly, then eases in: kFullAlpha * (1 - (rest / 500)^2). At 250 ms the rest is 250,
// giving 187,500 / 250,000, three quarters of full.
int32_t CTutoStill::nFadeInAlpha(int32_t ms)
{
    const int64_t rest = kFadeMs - tuto_still::nCutMs(ms);
    return static_cast<int32_t>((kFullAlpha * (tuto_still::kFadeSquare - rest * rest)) / tuto_still::kFadeSquare);
}

// Falls quickly, then eases out with the square of the time left: at 250 ms a quarter of full
// remains.
int32_t CTutoStill::nFadeOutAlpha(int32_t ms)
{
    const int64_t rest = kFadeMs - tuto_still::nCutMs(ms);
    return static_cast<int32_t>((kFullAlpha * rest * rest) / tuto_still::kFadeSquare);
}

void CTutoStill::GetPutRegion(int32_t pos, int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
    const int32_t* region = tuto_still::kPutRegion[static_cast<uint32_t>(pos) < kPutPosNum ? pos : 0];
    x = region[0];
    y = region[1];
    width = region[2];
    height = region[3];
}

// No fade here, since fading would draw whole frames from within the destructor.
CTutoStill::~CTutoStill() { CloseNow(false); }

bool CTutoStill::bLoadPicture(uint32_t resource)
{
    // The picture's size is not known before it is read: it goes into the work heap's largest free
    // block, given back as soon as the texture exists.
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return false;
    }
    bool bNoBuffer = false;
    const bool bMade = bWithWorkResourceStream(
        resource,
        [this, system](ovra::IInputStream* stream) {
            // A read that yields no surface counts as failed too, so Show never builds a sprite on
            // nothing.
            return CQuorSurface::bCreateFromStream(stream, m_pSurfaces, m_uiSurfaceCount, system->pGetAllocator()) &&
                   m_pSurfaces != nullptr && m_uiSurfaceCount != 0;
        },
        &bNoBuffer);
    if (bNoBuffer) {
        char line[96];
        std::snprintf(line, sizeof(line), "CTutoStill: no load buffer for resource %u\n",
                      static_cast<unsigned>(resource));
        g_ErrLogFile.Write(line);
    }
    if (!bMade) {
        // A failed read may have left surfaces in the members; they are given back here because
        // Show just returns.
        CQuorSurface::DestroyFromStream(m_pSurfaces, m_uiSurfaceCount);
    }
    return bMade;
}

// Blocks while the old still fades out and the new one fades in. The counter and the last id and
// placement are noted even for a request that is then rejected, and such a request still closes
// the current still.
void CTutoStill::Show(eTUTOSTILL id, E_PUT_POS pos)
{
    ++m_uiShowCount;
    m_eLastStill = id;
    m_eLastPos = pos;
    CloseNow(true);
    if (static_cast<uint32_t>(id) >= static_cast<uint32_t>(kStillNum) ||
        static_cast<uint32_t>(pos) >= static_cast<uint32_t>(kPutPosNum)) {
        return;
    }
    if (m_pSurfaces != nullptr || !bLoadPicture(uiGetResource(id))) {
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    GetPutRegion(pos, x, y, width, height);
    // The placements stand relative to the corner of the adviser's portrait beside the message window.
    CREGION portrait;
    CMesWin::CalcPersonRegion(portrait, kPortraitPos);
    // With the portrait's corner at (10, 20), placement 1 puts the picture at (359, 26).
    x += portrait.x;
    y += portrait.y;
    // A sprite that cannot be made or registered (no sprite screen) shows nothing and holds nothing.
    if (!m_Sprite.bCreate(m_pSurfaces, kSpritePriority, nullptr, static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain))) {
        Release();
        return;
    }
    m_Sprite.SetSrcRegion(CREGION(0, 0, width, height));
    if (!m_Sprite.bAddToManager()) {
        Release();
        return;
    }
    m_Sprite.SetArea(CREGION(x, y, width, height));
    // No full-strength frame flashes up: Fade sets the starting alpha before it draws.
    m_Sprite.SetVisible(1);
    Fade(true);
}

void CTutoStill::Close()
{
    ++m_uiCloseCount;
    CloseNow(true);
}

void CTutoStill::CloseNow(bool bFade)
{
    if (!isShow()) {
        return;
    }
    if (bFade) {
        Fade(false);
    }
    Release();
}

// The sprite goes before the surfaces it draws from. Show also calls this for a half-made still.
void CTutoStill::Release()
{
    m_Sprite.bRemoveFromManager();
    m_Sprite.Destroy();
    CQuorSurface::DestroyFromStream(m_pSurfaces, m_uiSurfaceCount);
}

void CTutoStill::Fade(bool bIn)
{
    const uint32_t start = uiOSGetTimeMs32();
    int32_t t = 0;
    do {
        // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFF00 to
        // 0x10 gives 272.
        const uint32_t elapsed = uiOSGetTimeMs32() - start;
        // Progress follows the clock, not the frame count, so a slow frame skips ahead and a long
        // stall lands on the end value.
        t = elapsed >= static_cast<uint32_t>(kFadeMs) ? kFadeMs : static_cast<int32_t>(elapsed);
        m_Sprite.SetColour(tuto_still::dwStillColour(bIn ? nFadeInAlpha(t) : nFadeOutAlpha(t)));
        DefaultRenderScene();
    } while (t < kFadeMs);
    m_Sprite.SetColour(tuto_still::dwStillColour(bIn ? kFullAlpha : 0));
    DefaultRenderScene();
}
