// The strategy screen's secret-plan box: a dial cut to the share of the plan's duration that has passed
// (a sector mask drawn over the gauge picture with draw type 10), the plan's name plate and the pin.
#include <cmath>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace {

constexpr double kBoxPi = 3.14159265358979323846;
constexpr double kDialStart = 0.97738445;
constexpr double kDialSweep = 0.6861111;
constexpr float kCentreX = 39.0f;
constexpr float kCentreY = 38.0f;
constexpr uint32_t kMaskColour = 0xFFFFFFFFu;
constexpr uint32_t kDarkColour = 0x40202020u;
constexpr int32_t kBoxPartBackground = 129;
constexpr int32_t kPartGauge = 130;
constexpr int32_t kPartPin = 160;
constexpr int32_t kPartPlates = 4828;
constexpr int32_t kPlateHeight = 20;
constexpr int32_t kDrawTypeMask = 10;
constexpr int32_t kDrawTypeBlend = 2;
constexpr CREGION kRegionBackground(0, 16, 84, 90);
constexpr CREGION kRegionDial(5, 24, 64, 76);
constexpr CREGION kRegionPlate(14, 45, 68, 20);
constexpr CREGION kRegionPin(52, 68, 16, 28);
// The name plates' y offsets by name index.
constexpr int32_t kPlateOffset[25] = {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 0, 0, 0,
                                      0, 0,  0,  0,  0,  0,   0,   200, 220, 240, 260, 280};

ESurfaceParts eBoxPart(int32_t part) { return static_cast<ESurfaceParts>(part); }

SSurfacePoint ptOnDial(double angle, float radius)
{
    return SSurfacePoint{kCentreX + radius * static_cast<float>(std::cos(angle)),
                         kCentreY - radius * static_cast<float>(std::sin(angle))};
}

// A w x h surface from the work heap, or null.
CQuorSurface* pWorkSurface(ovra::CMemoryAllocator& heap, int32_t w, int32_t h)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(&heap);
    if (surface != nullptr && !surface->bCreateEmptyImage(w, h, &heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    return surface;
}

}  // namespace

double CTacMainBase::dHisakuDialAngle(int32_t remaining, int32_t duration)
{
    if (duration < 1) {
        return kDialStart;
    }
    const int32_t left = remaining < 0 ? 0 : (remaining > duration ? duration : remaining);
    const double elapsed = (1.0 - static_cast<double>(left) / duration) * 100.0;
    return kDialStart + (kDialSweep * elapsed / 100.0) * 2.0 * kBoxPi;
}

int32_t CTacMainBase::nHisakuDialCase(double theta)
{
    if (theta < kBoxPi / 2) {
        return 0;
    }
    if (theta < kBoxPi) {
        return 1;
    }
    return theta < 3 * kBoxPi / 2 ? 2 : 3;
}

int32_t CTacMainBase::nHisakuPlateOffset(int32_t nameIndex)
{
    return nameIndex >= 0 && nameIndex < 25 ? kPlateOffset[nameIndex] : -1;
}

void CTacMainBase::UpdateHisakuSurface(CQuorSurface* surface, CForce* force)
{
    if (surface == nullptr || force == nullptr) {
        return;
    }
    // 1. The plan and how long it has left.
    const EHisaku planNumber = force->eGetHisakuActiveRaw();
    const CHisaku* plan = g_GameData.cGetHisakuElement()->pcGetHisaku(planNumber);
    if (plan == nullptr || !plan->IsDataValid() || plan->nGetTerm() < 1) {
        return;
    }
    const bool active = force->eGetHisakuActive() != -1;
    // 2. The background and the gauge picture.
    surface->DrawFillClear(0);
    CPartsMgr* parts = pGetPartsMgr();
    CREGION from;
    if (CQuorSurface* background = parts != nullptr ? parts->pGetParts(eBoxPart(kBoxPartBackground), &from) : nullptr) {
        surface->DrawSurfaceCopy(background, from, kRegionBackground, 0);
    }
    CREGION gaugeRegion;
    CQuorSurface* gauge = parts != nullptr ? parts->pGetParts(eBoxPart(kPartGauge), &gaugeRegion) : nullptr;
    if (gauge != nullptr) {
        // Without a work heap the mask cannot be taken: painting stops here, as for an exhausted heap.
        if (m_pWorkHeapBlock == nullptr) {
            return;
        }
        const int32_t w = gaugeRegion.width;
        const int32_t h = gaugeRegion.height;
        // 3. The angle swept so far.
        const double theta = dHisakuDialAngle(force->nGetHisakuCounter(), plan->nGetTerm());
        // 4. The mask: the sector from 0 to theta.
        CQuorSurface* mask = pWorkSurface(m_cWorkHeap, w, h);
        if (mask == nullptr) {
            return;
        }
        const float radius = static_cast<float>(h);
        const SSurfacePoint centre{kCentreX, kCentreY};
        const DRAW_TYPE plain = static_cast<DRAW_TYPE>(0);
        const int32_t quadrant = nHisakuDialCase(theta);
        const CREGION quarters[3] = {CREGION(w / 2, 0, w / 2, h / 2), CREGION(0, 0, w / 2, h / 2),
                                     CREGION(0, h / 2, w / 2, h / 2)};
        for (int32_t q = 0; q < quadrant; ++q) {
            mask->DrawFill(quarters[q], kMaskColour, plain, 0);
        }
        const double from0 = quadrant * kBoxPi / 2;
        mask->DrawFillTriangle(SSurfaceTriangle{{centre, ptOnDial(from0, radius), ptOnDial(theta, radius)}},
                               kMaskColour, plain, 0);
        // 5. The dial: the gauge (darkened while suppressed) cut by the mask.
        CQuorSurface* dial = pWorkSurface(m_cWorkHeap, w, h);
        if (dial == nullptr) {
            mask->Clear();
            return;
        }
        const CREGION whole(0, 0, w, h);
        if (active) {
            dial->DrawSurfaceCopy(gauge, gaugeRegion, whole, 0);
        } else {
            dial->DrawSurface(gauge, gaugeRegion, whole, 255, kDarkColour, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0),
                              static_cast<DRAW_TYPE>(kDrawTypeBlend), 0);
        }
        dial->DrawSurface(mask, whole, whole, 255, kMaskColour, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0),
                          static_cast<DRAW_TYPE>(kDrawTypeMask), 0);
        surface->DrawSurfaceBlend(dial, whole, kRegionDial, 255);
        // 6. The temporary surfaces go back to the work heap.
        dial->Clear();
        mask->Clear();
    }
    // 7. The name plate; a name index outside the table has none.
    const int32_t offset = nHisakuPlateOffset(static_cast<int32_t>(plan->eGetIndex()));
    CREGION platesRegion;
    CQuorSurface* plates = parts != nullptr ? parts->pGetParts(eBoxPart(kPartPlates), &platesRegion) : nullptr;
    if (plates != nullptr && offset >= 0) {
        const CREGION plate(platesRegion.x, platesRegion.y + offset, kRegionPlate.width, kPlateHeight);
        if (active) {
            surface->DrawSurfaceBlend(plates, plate, kRegionPlate, 255);
        } else {
            surface->DrawSurface(plates, plate, kRegionPlate, 255, kDarkColour, 0, 0, 0, 0,
                                 static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(kDrawTypeBlend), 0);
        }
    }
    // 8. The pin.
    CREGION pinRegion;
    if (CQuorSurface* pin = parts != nullptr ? parts->pGetParts(eBoxPart(kPartPin), &pinRegion) : nullptr) {
        surface->DrawSurface(pin, pinRegion, kRegionPin, 255, 0x40404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                             static_cast<DRAW_TYPE>(kDrawTypeBlend), 0);
    }
}
