// The command bar's secret-plan button: the plan's name and label, and the readiness gauge drawn as a
// filled sector of a mask over the button's frame.
#include <cmath>

#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_command_window_util.h"
#include "ui/framework/quor_surface.h"

using namespace btl_bar;

namespace btl_command_window_hisaku_cpp {

constexpr int32_t kPartPlanFramePlayers = 0x948;
constexpr int32_t kPartPlanFrameOthers = 0x949;
constexpr int32_t kPartPlanNamePlayers = 0x13C0;
constexpr int32_t kPartPlanNameOthers = 0x13C1;
constexpr uint32_t kNormal = 0x40404040u;
constexpr uint32_t kDark = 0x40101010u;
// The gauge's track: from 53 degrees at 0 % anticlockwise over 256 degrees at 100 %.
constexpr float kTrackStart = 0.92502451f;
// Share of a full turn: 0.7111 * 360 = 256 degrees.
constexpr float kTrackShare = 0.71111113f;
constexpr float kPi = 3.14159265f;
// The blend under which the frame shows inside the filled sector only.
constexpr int32_t kDrawTypeMask = 10;

}  // namespace btl_command_window_hisaku_cpp

using namespace btl_command_window_hisaku_cpp;

namespace btl_bar {

// The filled area is made of whole quarters as rectangles plus one triangle for the quarter in
// which the angle ends. At 50 % the angle is 53 + 128 = 181 degrees: the upper half is a rectangle
// and the triangle adds the last degree. At 0 % the triangle from 0 to 53 degrees is already
// filled.
SHisakuSector sGetHisakuSector(uint32_t percent, int32_t width, int32_t height)
{
    SHisakuSector out;
    const float cx = static_cast<float>(width / 2);
    const float cy = static_cast<float>(height / 2);
    // The radius is the full height, so in a square frame even a triangle close to a full quarter
    // still reaches the frame's corner.
    const float r = static_cast<float>(height);
    const float theta = kTrackStart + 2.0f * kPi * kTrackShare * static_cast<float>(percent) / 100.0f;
    out.fAngle = theta;
    const SSurfacePoint centre{cx, cy};
    // Surface y grows downwards, so the sine is subtracted to turn anticlockwise.
    const SSurfacePoint at{cx + r * std::cos(theta), cy - r * std::sin(theta)};
    const int32_t hw = width / 2;
    const int32_t hh = height / 2;
    SSurfacePoint edge{};
    if (theta < kPi / 2) {
        edge = SSurfacePoint{cx + r, cy};
    } else if (theta < kPi) {
        edge = SSurfacePoint{cx, cy - r};
        out.aRect[out.nRects++] = CREGION(hw, 0, hw, hh);
    } else if (theta < 3 * kPi / 2) {
        edge = SSurfacePoint{cx - r, cy};
        out.aRect[out.nRects++] = CREGION(0, 0, width, hh);
    } else {
        edge = SSurfacePoint{cx, cy + r};
        out.aRect[out.nRects++] = CREGION(0, 0, width, hh);
        out.aRect[out.nRects++] = CREGION(0, hh, hw, hh);
    }
    out.triangle.p[0] = centre;
    out.triangle.p[1] = edge;
    out.triangle.p[2] = at;
    return out;
}

}  // namespace btl_bar

void CBtlCommandWindow::SetHisakuButtonSurface(EHisaku plan)
{
    m_eHisakuButton = plan;
    const int32_t p = static_cast<int32_t>(plan);
    // Without a plan the name sprite is left as it is; only the other bar's gauge is set back to
    // 0.
    if (p == -1) {
        if (m_nOwnBar == 0) {
            UpdateHisakuButton(0);
        }
        return;
    }
    // Maps plan numbers to rows of the name sheet without a gap: 19 gives row 9 and 30 gives row
    // 10.
    const int32_t row = p < 30 ? p - 10 : p - 20;
    CREGION sheet;
    if (m_nOwnBar != 0) {
        // pUIPart also fills sheet, which the source region below is offset from, so this call
        // must come first. For plan 31, row 11, the name starts 264 below sheet.y.
        if (CQuorSurface* names = pUIPart(kPartPlanNamePlayers, sheet)) {
            m_PlanName.SetSurface(names);
        }
        m_PlanName.SetSrcRegion(CREGION(sheet.x, sheet.y + 24 * row, 56, 24));
        m_PlanName.SetArea(CREGION(27, 48, 56, 24));
    } else {
        if (CQuorSurface* names = pUIPart(kPartPlanNameOthers, sheet)) {
            m_PlanName.SetSurface(names);
        }
        m_PlanName.SetSrcRegion(CREGION(sheet.x, sheet.y + 22 * row, 44, 22));
        m_PlanName.SetArea(CREGION(22, 34, 44, 22));
    }
    m_PlanName.SetColour(kNormal);
    if (m_nOwnBar != 0) {
        const int32_t first = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetUserArmy(0) : -1;
        // The label is bright only when the user's first army number is a multiple of kArmies;
        // without a scene or an army it is dark.
        m_PlanLabel.SetColour(first != -1 && first % kArmies == 0 ? kNormal : kDark);
    }
    UpdateHisakuButton(0);
}

// The name stays dark until SetHisakuButtonSurface sets a plan again.
void CBtlCommandWindow::SetHisakuNameDark()
{
    m_PlanName.SetColour(kDark);
    m_PlanLabel.SetColour(kDark);
}

void CBtlCommandWindow::ProcessAfterHisakuInvocation() { m_InvocationSprite.SetVisible(0); }

void CBtlCommandWindow::UpdateHisakuButton(uint32_t percent)
{
    // Stored before the early returns, so the value is kept even when nothing can be drawn.
    m_uiHisakuPercent = percent;
    CREGION frame;
    CQuorSurface* picture = pUIPart(m_nOwnBar != 0 ? kPartPlanFramePlayers : kPartPlanFrameOthers, frame);
    if (m_pPlanMask == nullptr || frame.width <= 0 || frame.height <= 0) {
        return;
    }
    const SHisakuSector sector = sGetHisakuSector(percent, frame.width, frame.height);
    // The mask is reused, so the old sector must be wiped or a falling percentage would leave it
    // filled.
    m_pPlanMask->DrawFillClear(0);
    const DRAW_TYPE plain = static_cast<DRAW_TYPE>(0);
    m_pPlanMask->DrawFillTriangle(sector.triangle, 0xFFFFFFFFu, plain, 0);
    for (int32_t i = 0; i < sector.nRects; ++i) {
        m_pPlanMask->DrawFill(sector.aRect[i], 0xFFFFFFFFu, plain, 0);
    }
    CQuorSurface* own = m_PlanGauge.pGetOwnSurface();
    if (own == nullptr || picture == nullptr) {
        return;
    }
    const CREGION whole(0, 0, frame.width, frame.height);
    // The whole frame is copied first and the mask blended over it; in the reverse order the copy
    // would overwrite the masked result.
    own->DrawSurfaceCopy(picture, frame, CNPOINT(0, 0), 0);
    own->DrawSurface(m_pPlanMask, whole, whole, 255, 0xFFFFFFFFu, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0),
                     static_cast<DRAW_TYPE>(kDrawTypeMask), 0);
}
