// The ability radar chart: polygons computed pixel by pixel with a one-pixel soft border, the grow and
// flash of the later state on the chart's own clock.
#include "modes/promotion/batteki_radar_chart.h"

#include <algorithm>
#include <cstring>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

constexpr auto kRadarPartGroup = static_cast<EG1T>(246);
constexpr auto kRadarBasePart = static_cast<ESurfaceParts>(4489);
constexpr auto kRadarOverlayPart = static_cast<ESurfaceParts>(4490);
constexpr int32_t kRadarOverlaySize = 160;
constexpr CNPOINT kRadarOverlayPos{40, 20};
constexpr int32_t kRadarSeGrow = 38;
constexpr int32_t kRadarSeCancelType = 3;
// Equal to the grey level 64 at which the flash begins and ends, so the blue shape settles without
// a jump in brightness.
constexpr uint32_t kRadarNeutral = 0x40404040;
// The chart's centre and the axis ends for 100: leadership up, war right, intelligence down,
// politics left.
constexpr CNPOINT kRadarCentre{120, 99};
// Each end lies 78 pixels from the centre, so a value of 50 puts its vertex 39 pixels out.
constexpr CNPOINT kRadarAxisEnd[4] = {{120, 21}, {198, 99}, {120, 177}, {42, 99}};

// One side of the polygon with its length in whole pixels, kept so that the edge value can be
// turned into a distance without a square root per pixel.
struct SEdgeRadar {
    CNPOINT from;
    CNPOINT to;
    int32_t nLength;
};

// The edge value of pixel p against the edge from a to b: positive inside (for the clockwise order
// leadership, war, intelligence, politics).
int32_t nEdgeRadar(const CNPOINT& a, const CNPOINT& b, int32_t x, int32_t y) {
    // This cross product is the edge length times the pixel's distance from the edge line. For the
    // edge (120,21) to (198,99) the centre (120,99) gives 78 * 78 = 6084; with the length 110 that
    // is about 55 pixels.
    return (a.y - b.y) * (x - b.x) - (a.x - b.x) * (y - b.y);
}

void ClearSurfaceRadar(CQuorSurface* surface) {
    uint32_t* pixels = nullptr;
    const uint32_t pitch = surface->pdwGetPixelDataAndLock(&pixels);
    if (pixels != nullptr) {
        // The pitch is the row length in bytes, so this covers whole rows including any padding;
        // zero also means alpha 0, fully transparent.
        std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(surface->nGetHeight()));
    }
    surface->UnlockPixelData();
}

// The effective abilities of the officer (leadership, war, intelligence, politics).
void EffectiveOfRadar(const CPerson& person, int32_t (&values)[4]) {
    values[0] = person.nGetTousotsu();
    values[1] = person.nGetBuryoku();
    values[2] = person.nGetChiryoku();
    values[3] = person.nGetSeiji();
}

// Makes a sprite and adds it to the manager at once. Null means that allocation or initialisation
// failed, with nothing left to release, so callers must test the result.
CImageSprite* pNewChartSpriteRadar(ovra::IMemoryAllocator* allocator, CView* parent, const CNPOINT& pos, int32_t width,
                              int32_t height, uint32_t priority) {
    auto* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    if (!sprite->bInitialize(pos, priority, CNPOINT(width, height), parent, nullptr, nullptr, nullptr, 0, 0, allocator,
                             0)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    sprite->bAddToManager();
    return sprite;
}


}  // namespace

CPersonParamRadarChart::~CPersonParamRadarChart() { DestroySprites(); }

void CPersonParamRadarChart::Create(const SPersonParamRadarChartParam& param) {
    ovra::IMemoryAllocator* allocator = param.pAllocator;
    const CREGION whole(0, 0, kWidth, kHeight);
    CView::Create(param.uiId, param.uiPriority, whole, param.pParent, allocator);
    CreateBaseSprite(whole);
    m_pcBase = pNewWidgetSurface(allocator);
    // Without the background surface the chart stops here: no sprites are made and no officer is
    // stored, and the drawing methods then find null and return. The part group is not loaded yet,
    // so nothing has to be released.
    if (m_pcBase == nullptr ||
        !m_pcBase->bCreateEmptyImage(kWidth, kHeight, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        if (m_pcBase != nullptr) {
            m_pcBase->Clear();
            m_pcBase = nullptr;
        }
        return;
    }
    LayoutHelper::LoadParts(kRadarPartGroup, 1);
    LayoutHelper::CreateFromSingleParts(kRadarBasePart, m_pcBase, whole, static_cast<DRAW_TYPE>(2),
                                        static_cast<DRAW_ACCESS_MODE>(0));
    SetBaseSpriteSurface(m_pcBase);
    SetBaseSpriteSurfaceRegion(whole);
    SetVisible(1);
    const uint32_t priority = param.uiPriority;
    // The higher priority lies in front: the overlay over the earlier state, and that over the
    // later state. The brown shape thus hides the part of the blue one that is not growth.
    m_pcOverlay = pNewChartSpriteRadar(allocator, this, kRadarOverlayPos, kRadarOverlaySize, kRadarOverlaySize, priority + 5);
    m_pcBefore = pNewChartSpriteRadar(allocator, this, CNPOINT(0, 0), kWidth, kHeight, priority + 4);
    m_pcAfter = pNewChartSpriteRadar(allocator, this, CNPOINT(0, 0), kWidth, kHeight, priority + 3);
    // The order must match EffectiveOfRadar, since DrawAfterChart adds the two arrays index by
    // index.
    m_anUp[0] = param.nTousotsuUp;
    m_anUp[1] = param.nBuryokuUp;
    m_anUp[2] = param.nChiryokuUp;
    m_anUp[3] = param.nSeijiUp;
    // Only the pointer is kept and the abilities are read again on each growth frame, so the
    // officer must outlive the animation.
    m_pcPerson = param.pcPerson;
    if (m_pcAfter != nullptr && m_pcAfter->pGetOwnSurface() != nullptr) {
        // The later state's surface must start empty: the animation draws nothing into it during
        // the wait, and DrawChartForFinalResult draws into it without clearing.
        ClearSurfaceRadar(m_pcAfter->pGetOwnSurface());
    }
    if (m_bFinalResult) {
        DrawChartForFinalResult();
    } else {
        DrawBeforeChart();
    }
    if (m_pcOverlay != nullptr && m_pcOverlay->pGetOwnSurface() != nullptr) {
        CQuorSurface* overlay = m_pcOverlay->pGetOwnSurface();
        ClearSurfaceRadar(overlay);
        LayoutHelper::CreateFromSingleParts(kRadarOverlayPart, overlay, CREGION(0, 0, kRadarOverlaySize, kRadarOverlaySize),
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
    }
    LayoutHelper::LoadParts(kRadarPartGroup, 0);
}

// Places one vertex per ability on its axis, then tests each pixel against the four edges. It
// writes pixels outright instead of blending and leaves those outside the polygon alone, so an old
// shape stays unless the caller clears it. The buffer must hold the full 240 x 200, as there is no
// check here.
void CPersonParamRadarChart::DrawRadarChart(uint8_t* pixels, uint32_t pitch, int32_t tousotsu, int32_t buryoku,
                                            int32_t chiryoku, int32_t seiji, uint32_t colour) {
    if (pixels == nullptr) {
        return;
    }
    const int32_t values[4] = {tousotsu, buryoku, chiryoku, seiji};
    CNPOINT vertex[4];
    for (int32_t a = 0; a < 4; ++a) {
        // Only the chart caps at 100; the caller's value is untouched. Integer division drops the
        // fraction: war 77 gives 78 * 77 / 100 = 60, so the vertex is at x 180.
        const int32_t v = std::min(values[a], 100);
        vertex[a] = CNPOINT(kRadarCentre.x + (kRadarAxisEnd[a].x - kRadarCentre.x) * v / 100,
                            kRadarCentre.y + (kRadarAxisEnd[a].y - kRadarCentre.y) * v / 100);
    }
    SEdgeRadar edges[4];
    for (int32_t e = 0; e < 4; ++e) {
        const CNPOINT& a = vertex[e];
        const CNPOINT& b = vertex[(e + 1) % 4];
        const int32_t dx = a.x - b.x;
        const int32_t dy = a.y - b.y;
        // Held to at least 1 because it is a divisor below.
        edges[e] = SEdgeRadar{a, b, std::max(quorfunc::SqrtI(dx * dx + dy * dy), 1)};
    }
    // The colour is packed as 0xAARRGGBB but the pixel bytes run R, G, B, A: 0xFF6D4311 is written
    // as 6D, 43, 11, FF.
    const auto r = static_cast<uint8_t>(colour >> 16);
    const auto g = static_cast<uint8_t>(colour >> 8);
    const auto b = static_cast<uint8_t>(colour);
    const auto alpha = static_cast<uint8_t>(colour >> 24);
    for (int32_t y = 0; y < kHeight; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(pitch) * static_cast<size_t>(y);
        for (int32_t x = 0; x < kWidth; ++x) {
            bool inside = true;
            bool deep = true;
            int32_t soft = 255;
            for (const SEdgeRadar& edge : edges) {
                const int32_t value = nEdgeRadar(edge.from, edge.to, x, y);
                // Pixels exactly on an edge count as outside. Two neighbouring values of 0 put
                // both vertices on the centre, which makes this value 0 everywhere, so such a
                // chart draws nothing.
                if (value <= 0) {
                    inside = false;
                    break;
                }
                // A value below the length means less than one pixel from this edge, so the pixel
                // belongs to the soft border.
                if (value < edge.nLength) {
                    deep = false;
                }
                // The distance in 1/256 pixel, the nearest edge winning. A value of 55 against a
                // length of 110 is half a pixel and gives alpha 128.
                soft = std::min(soft, value * 256 / edge.nLength);
            }
            if (!inside) {
                continue;
            }
            uint8_t* pixel = row + 4 * x;
            pixel[0] = r;
            pixel[1] = g;
            pixel[2] = b;
            // The border takes its alpha from the distance alone; only pixels at least one pixel
            // inside every edge take the colour's own alpha.
            pixel[3] = deep ? alpha : static_cast<uint8_t>(std::clamp(soft, 0, 255));
        }
    }
}

void CPersonParamRadarChart::DrawInto(CImageSprite* sprite, bool clear, const int32_t (&values)[4],
                                      uint32_t colour) {
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    // DrawRadarChart always covers 240 x 200 pixels, so a smaller surface would be written past
    // its end.
    if (surface == nullptr || surface->nGetWidth() < kWidth || surface->nGetHeight() < kHeight) {
        return;
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = surface->pdwGetPixelDataAndLock(&pixels);
    if (pixels != nullptr) {
        if (clear) {
            std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(surface->nGetHeight()));
        }
        DrawRadarChart(reinterpret_cast<uint8_t*>(pixels), pitch, values[0], values[1], values[2], values[3], colour);
    }
    // Unlocked even when no pixels were returned, to match the lock above, and before the sprite
    // is told that its surface changed.
    surface->UnlockPixelData();
    sprite->SetUpdateSurface(1);
}

void CPersonParamRadarChart::DrawBeforeChart() {
    if (m_pcPerson == nullptr) {
        return;
    }
    int32_t values[4];
    EffectiveOfRadar(*m_pcPerson, values);
    DrawInto(m_pcBefore, true, values, kBeforeColour);
}

// Both states come from the promotion record, not from m_pcPerson: the recorded starting values in
// brown and the present ones in blue. The increases passed to Create play no part.
void CPersonParamRadarChart::DrawChartForFinalResult() {
    const CBattekiPerson* record = batteki::pcValidRecord();
    if (record == nullptr) {
        return;
    }
    int32_t start[4];
    int32_t now[4] = {record->nGetTousotsu(), record->nGetBuryoku(), record->nGetChiryoku(), record->nGetSeiji()};
    for (uint32_t a = 0; a < 4; ++a) {
        start[a] = record->nGetRecordedParam(a);
    }
    DrawInto(m_pcBefore, true, start, kBeforeColour);
    DrawInto(m_pcAfter, false, now, kAfterColour);
}

void CPersonParamRadarChart::DrawAfterChart(int32_t percent, bool clear) {
    if (m_pcPerson == nullptr) {
        return;
    }
    int32_t values[4];
    EffectiveOfRadar(*m_pcPerson, values);
    for (int32_t a = 0; a < 4; ++a) {
        // The increase is scaled in whole numbers: a rise of 7 at 50 percent adds 3. A sum above
        // 100 is cut only when the vertex is placed.
        values[a] += m_anUp[a] * percent / 100;
    }
    DrawInto(m_pcAfter, clear, values, kAfterColour);
}

// Runs the animation on a millisecond clock that is never set back between phases, so the limits
// in the phase methods are times since the first update: wait to 5000, grow to 5400, flash to
// 5800. At most one phase change happens per update. With the final result set, the clock stands
// still.
void CPersonParamRadarChart::Update(float seconds) {
    if (!m_bFinalResult) {
        m_uiTime += static_cast<uint32_t>(seconds * 1000.0f);
        switch (m_nPhase) {
        case 0:
            if (bUpdateWait()) {
                m_nPhase = 1;
            }
            break;
        case 1:
            if (bUpdateGrowChart()) {
                m_nPhase = 2;
            }
            break;
        case 2:
            bUpdateBlinkChart();
            break;
        default:
            break;
        }
    }
    CView::Update(seconds);
}

bool CPersonParamRadarChart::bUpdateWait() {
    // The flag marks the first call of a phase. Each phase clears it on ending, so the next one
    // gets its own first call, which here only sets the flag.
    if (!m_bStarted) {
        m_bStarted = true;
        return false;
    }
    if (m_uiTime < 5001u) {
        return false;
    }
    m_bStarted = false;
    return true;
}

bool CPersonParamRadarChart::bUpdateGrowChart() {
    if (!m_bStarted) {
        m_bStarted = true;
        // Played on the phase's first call only, so the sound starts once although this method
        // runs every frame.
        sndmgrPlaySE(static_cast<eSE_ID>(kRadarSeGrow), false, static_cast<eSE_CANCEL_TYPE>(kRadarSeCancelType));
        return false;
    }
    const auto t = static_cast<int32_t>(m_uiTime);
    // Tested before the percentage is worked out, so a long frame that jumps past the end still
    // finishes on exactly 100 percent instead of overshooting.
    if (t > 5400) {
        DrawAfterChart(100, false);
        m_bStarted = false;
        return true;
    }
    // Maps 5000..5400 ms to 0..100 percent: at 5200 it is (520000 - 500000) / 400 = 50. Clearing
    // first removes the shape of the previous frame.
    DrawAfterChart((100 * t - 500000) / 400, true);
    return false;
}

bool CPersonParamRadarChart::bUpdateBlinkChart() {
    if (!m_bStarted) {
        m_bStarted = true;
        return false;
    }
    const auto t = static_cast<int32_t>(m_uiTime);
    if (t > 5800) {
        if (m_pcAfter != nullptr) {
            m_pcAfter->SetColour(kRadarNeutral);
        }
        m_bStarted = false;
        return true;
    }
    // Rises from about 64 at 5400 ms to 255 at 5600 and falls back to 64 at 5800. At 5500 it is
    // (1050500 - 1018600) / 200 = 159.
    const int32_t b = t <= 5600 ? (191 * t - 1018600) / 200 : (1120600 - 191 * t) / 200;
    const auto c = static_cast<uint32_t>(std::clamp(b, 0, 255));
    if (m_pcAfter != nullptr) {
        // The same level goes into red, green and blue while the top byte stays 0x40, as in the
        // neutral colour, so only the brightness changes.
        m_pcAfter->SetColour(0x40000000u | (c << 16) | (c << 8) | c);
    }
    return false;
}

void CPersonParamRadarChart::DestroySprites() {
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    batteki::DropSprite(m_pcBefore, allocator);
    batteki::DropSprite(m_pcAfter, allocator);
    batteki::DropSprite(m_pcOverlay, allocator);
}

void CPersonParamRadarChart::Destroy() {
    batteki::DropSprite(m_pcBefore, pGetAllocator());
    if (m_pcBase != nullptr) {
        // Detached before the surface is cleared, so that the view's base sprite does not go on
        // referring to it.
        SetBaseSpriteSurface(nullptr);
        m_pcBase->Clear();
        m_pcBase = nullptr;
    }
    CView::Destroy();
}
