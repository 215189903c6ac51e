// The start-up screens' effect pictures: clouds, the focus glow, the choice's flash and the title's flare.
#include "content_builder/startup_effect_pictures.h"

#include <algorithm>
#include <cmath>

namespace content_builder {

namespace startup_effect_pictures_cpp {

constexpr int32_t kFirstCloud = 100;
constexpr int32_t kLastCloud = 102;
constexpr int32_t kFocusGlow = 103;
constexpr int32_t kChoiceFlash = 104;

// The effects stand at the cursor + (126, 202); the room's label plate under them is 148 x 40 with
// its centre 12 pixels right of that point. The glow hugs a rectangle a little larger than the plate.
constexpr float kPlateCentreX = 12.0f;
constexpr float kGlowHalfWidth = 76.0f;
constexpr float kGlowHalfHeight = 22.0f;

struct SGlow {
    float fCore;    // the bright line's width along the rectangle
    float fReach;   // how far the glow reaches beyond the rectangle
    uint32_t uiCore;   // the line's colour (RGB)
    uint32_t uiHalo;   // the halo's colour (RGB)
    float fAlpha;   // the halo's alpha at the line
};
constexpr SGlow kFocus{2.0f, 9.0f, 0xFFE696u, 0xF8C85Au, 200.0f};
constexpr SGlow kFlash{3.0f, 16.0f, 0xFFFAE6u, 0xFFE8A0u, 230.0f};

uint32_t dwArgb(float alpha, uint32_t rgb)
{
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f) + 0.5f);
    return a == 0 ? 0u : a << 24 | (rgb & 0xFFFFFFu);
}

// A pixel of a glow around the label rectangle, centred in its key of keyWidth x keyHeight; nothing
// inside the rectangle, so that the label stays readable; strength scales the alpha (a key's pulse).
uint32_t dwGlowPixel(const SGlow& glow, float keyWidth, float keyHeight, float x, float y, float strength)
{
    const float dx = std::max(std::fabs(x + 0.5f - (keyWidth / 2.0f + kPlateCentreX)) - kGlowHalfWidth, 0.0f);
    const float dy = std::max(std::fabs(y + 0.5f - keyHeight / 2.0f) - kGlowHalfHeight, 0.0f);
    if (dx == 0.0f && dy == 0.0f) {
        return 0u;
    }
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d <= glow.fCore) {
        return dwArgb(255.0f * strength, glow.uiCore);
    }
    if (d >= glow.fCore + glow.fReach) {
        return 0u;
    }
    const float fall = 1.0f - (d - glow.fCore) / glow.fReach;
    return dwArgb(glow.fAlpha * fall * fall * strength, glow.uiHalo);
}

// A cloud puff of a key: a few overlapping soft discs, whiter above and greyer below, half see-through;
// the kind picks the discs, the second key has them a pixel on (the drift).
uint32_t dwCloudPixel(int32_t kind, float keyWidth, float keyHeight, float x, float y, float drift)
{
    struct SDisc {
        float fX;
        float fY;
        float fR;
    };
    constexpr SDisc kDiscs[3][4] = {
        {{0.30f, 0.60f, 0.22f}, {0.52f, 0.45f, 0.28f}, {0.74f, 0.62f, 0.20f}, {0.50f, 0.70f, 0.22f}},
        {{0.26f, 0.55f, 0.20f}, {0.45f, 0.50f, 0.24f}, {0.66f, 0.48f, 0.26f}, {0.80f, 0.64f, 0.16f}},
        {{0.36f, 0.52f, 0.26f}, {0.60f, 0.58f, 0.24f}, {0.22f, 0.68f, 0.16f}, {0.78f, 0.70f, 0.14f}},
    };
    const SDisc* discs = kDiscs[std::clamp(kind - kFirstCloud, 0, 2)];
    float cover = 0.0f;
    for (int32_t k = 0; k < 4; ++k) {
        const float u = (x + 0.5f - drift) / keyWidth - discs[k].fX;
        const float v = ((y + 0.5f) / keyHeight - discs[k].fY) * keyHeight / keyWidth * 2.0f;
        const float r = std::sqrt(u * u + v * v) / discs[k].fR;
        cover = std::max(cover, std::clamp((1.0f - r) * 4.0f, 0.0f, 1.0f));
    }
    if (cover <= 0.0f) {
        return 0u;
    }
    const float shade = std::clamp((y + 0.5f) / keyHeight, 0.0f, 1.0f);
    const auto level = [shade](float top, float bottom) { return static_cast<uint32_t>(top + (bottom - top) * shade); };
    const uint32_t rgb = level(250.0f, 196.0f) << 16 | level(250.0f, 200.0f) << 8 | level(252.0f, 214.0f);
    return dwArgb(150.0f * cover, rgb);
}

}  // namespace startup_effect_pictures_cpp

bool bStartupEffectPictureSize(int32_t kind, uint32_t* log2Width, uint32_t* log2Height)
{
    using namespace startup_effect_pictures_cpp;
    uint32_t w = 0;
    uint32_t h = 0;
    if (kind >= kFirstCloud && kind <= kLastCloud) {
        w = 8;  // two keys of 128 x 64
        h = 6;
    } else if (kind == kFocusGlow) {
        w = 9;  // two keys of 256 x 64
        h = 6;
    } else if (kind == kChoiceFlash) {
        w = 9;  // two keys of 256 x 128
        h = 7;
    } else {
        return false;
    }
    if (log2Width != nullptr) {
        *log2Width = w;
    }
    if (log2Height != nullptr) {
        *log2Height = h;
    }
    return true;
}

uint32_t dwStartupEffectPixel(int32_t kind, uint32_t x, uint32_t y)
{
    using namespace startup_effect_pictures_cpp;
    uint32_t log2Width = 0;
    uint32_t log2Height = 0;
    if (!bStartupEffectPictureSize(kind, &log2Width, &log2Height)) {
        return 0u;
    }
    const uint32_t keyWidth = (1u << log2Width) / 2;
    const float kw = static_cast<float>(keyWidth);
    const float kh = static_cast<float>(1u << log2Height);
    const bool second = x >= keyWidth;
    const float kx = static_cast<float>(x % keyWidth);
    const float ky = static_cast<float>(y);
    if (kind == kFocusGlow) {
        return dwGlowPixel(kFocus, kw, kh, kx, ky, second ? 0.85f : 1.0f);
    }
    if (kind == kChoiceFlash) {
        return dwGlowPixel(kFlash, kw, kh, kx, ky, second ? 0.5f : 1.0f);
    }
    return dwCloudPixel(kind, kw, kh, kx, ky, second ? 1.0f : 0.0f);
}

uint32_t dwTitleFlarePixel(uint32_t x, uint32_t y)
{
    using namespace startup_effect_pictures_cpp;
    constexpr float kHalf = static_cast<float>(1u << kTitleFlareLog2Side) / 2.0f;
    constexpr float kPi = 3.14159265f;
    const float dx = (static_cast<float>(x) + 0.5f - kHalf) / kHalf;
    const float dy = (static_cast<float>(y) + 0.5f - kHalf) / kHalf;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d >= 1.0f) {
        return 0u;
    }
    const float fall = 1.0f - d;
    // The light: a bright core in a wide soft halo.
    const float light = 255.0f * (0.75f * fall * fall * fall * fall + 0.25f * fall * fall);
    // The rays: eight narrow spokes, each thinning and fading towards the rim.
    const float angle = std::atan2(dy, dx);
    const float spoke = std::fabs(std::remainder(angle, kPi / 4.0f)) * d * kHalf;
    const float ray = 220.0f * fall * std::sqrt(fall) * std::exp(-spoke * spoke / 8.0f);
    return dwArgb(std::max(light, ray), d < 0.2f ? 0xFFFAF0u : 0xFFE8B0u);
}

}  // namespace content_builder
