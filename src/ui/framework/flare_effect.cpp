// The flare: its picture and corner-point sprite, the slow turn and the colour pulse.
#include "ui/framework/flare_effect.h"

#include <cmath>

#include "core/resource/archives_mgr.h"
#include "core/system/pd_math.h"

namespace {

// Turns and pulses a picture by rewriting its sprite's colour and four corner points at every
// step. bCreate loads the picture, derives the radius from it and switches the sprite to corner
// drawing; Update then works from that radius, the centre and the base colour, so bCreate has to
// come first.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2.0f * kPi;
// A twentieth of a degree per Update call, whatever time has passed: a full turn takes 7,200
// calls.
constexpr float kStep = kPi / 3600.0f;

// Each of the three colour bytes scaled by f (truncated); the top byte kept.
uint32_t dwScaledColour(uint32_t colour, float f)
{
    // With f at 0.5 a byte of 0x80 becomes 0x40. Update keeps f within 0.5 to 1, so a channel
    // cannot exceed 0xFF.
    uint32_t out = colour & 0xFF000000u;
    for (uint32_t shift = 0; shift < 24; shift += 8) {
        const float channel = static_cast<float>((colour >> shift) & 0xFFu) * f;
        out |= (static_cast<uint32_t>(channel) & 0xFFu) << shift;
    }
    return out;
}

}  // namespace

CFlareEffect::CFlareEffect()
    : m_fAngle(0.0f), m_nCentreX(0), m_nCentreY(0), m_fRadius(0.0f), m_dwColour(0), m_uiTime(0)
{
}

CFlareEffect::~CFlareEffect()
{
    m_Sprite.Destroy();
    m_Picture.Destroy();
}

bool CFlareEffect::bCreate(uint32_t priority, int32_t centreX, int32_t centreY, uint32_t colour, int32_t /*unused*/)
{
    CArchiveInputStream archive;
    if (archive.Open(kPictureArchive)) {
        m_Picture.bCreateOneTexFromStream(&archive);
        archive.Close();
    }
    m_Sprite.bCreate(&m_Picture, priority, nullptr, static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain));
    const CREGION whole(0, 0, m_Picture.nGetWidth(), m_Picture.nGetHeight());
    m_Sprite.SetSrcRegion(whole);
    m_Sprite.SetArea(whole);
    m_nCentreX = centreX;
    m_nCentreY = centreY;
    // Half the side times the root of 2 is the distance from centre to corner: about 181 for a
    // picture 256 wide. The height is not used, so the picture has to be square.
    m_fRadius = static_cast<float>(m_Picture.nGetWidth() / 2) * std::sqrt(2.0f);
    m_dwColour = colour;
    m_Sprite.SetColour(colour);
    m_Sprite.bAddToManager();
    m_Sprite.SetVisible(1);
    m_Sprite.rGetDrawParameter().eAccessMode = static_cast<DRAW_ACCESS_MODE>(CQuorSurface::kAccessCorners);
    m_uiTime = 0;
    return true;
}

void CFlareEffect::Update(int32_t offsetX, int32_t offsetY, uint32_t elapsedMs)
{
    m_fAngle += kStep;
    if (m_fAngle > kTwoPi) {
        m_fAngle = 0.0f;
    }
    m_uiTime += elapsedMs;
    float f = 1.0f;
    // Both halves meet at 0.5: 1,250 ms gives 0.75, 2,500 gives 0.5 and 3,750 gives 0.75. At 5,000
    // the time restarts and f stays 1.
    if (m_uiTime < kHalfCycleMs) {
        f = 1.0f - static_cast<float>(m_uiTime) / kCycleMs;
    } else if (m_uiTime < kCycleMs) {
        f = static_cast<float>(m_uiTime) / kCycleMs;
    } else {
        m_uiTime = 0;
    }
    m_Sprite.SetColour(dwScaledColour(m_dwColour, f));
    const float x = static_cast<float>(m_nCentreX + offsetX);
    const float y = static_cast<float>(m_nCentreY + offsetY);
    const auto corner = [&](float theta) {
        // The sine is subtracted because y grows downwards. At angle 0 the corners come out as top
        // left, top right, bottom left, bottom right.
        return SSurfacePoint{x + m_fRadius * ovra::S_PD_MATH::CosF(theta), y - m_fRadius * ovra::S_PD_MATH::SinF(theta)};
    };
    CQuorSurface::SDrawParameter& draw = m_Sprite.rGetDrawParameter();
    draw.aCorners[0] = corner(m_fAngle + 3.0f * kPi / 4.0f);
    draw.aCorners[1] = corner(m_fAngle + kPi / 4.0f);
    draw.aCorners[2] = corner(m_fAngle + 5.0f * kPi / 4.0f);
    draw.aCorners[3] = corner(m_fAngle + 7.0f * kPi / 4.0f);
}

void CFlareEffect::Destroy()
{
    // The sprite was created on m_Picture, so it is unregistered and destroyed before the picture
    // goes.
    m_Sprite.bRemoveFromManager();
    m_Sprite.Destroy();
    m_Picture.Destroy();
}
