// The player's portraits, painted from parts chosen from the officer's record and his number.
#include "content_builder/face_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "content_builder/archive_writer.h"
#include "content_builder/parallel_each.h"
#include "content_builder/paint_mix.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/shape_distance.h"
#include "content_builder/scenario_builder.h"
#include "gamedata/game_block.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "ui/framework/kao_face_table.h"
#include "ui/framework/parts_mgr.h"

namespace content_builder {

namespace {

using SColour = paint::SRgb;
using paint::Mix;
using paint::Shade;

// A colour of hue (0-360), saturation and value (0-1).
SColour Hsv(float hue, float saturation, float value)
{
    const float h = std::fmod(hue, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    SColour out{m, m, m};
    switch (static_cast<int>(h)) {
    case 0: out = {c + m, x + m, m}; break;
    case 1: out = {x + m, c + m, m}; break;
    case 2: out = {m, c + m, x + m}; break;
    case 3: out = {m, x + m, c + m}; break;
    case 4: out = {x + m, m, c + m}; break;
    default: out = {c + m, m, x + m}; break;
    }
    return {out.r * 255.0f, out.g * 255.0f, out.b * 255.0f};
}

// A part's choice among n for a face: each part draws on its own mix of the number.
uint32_t uiPart(uint32_t face, uint32_t part, uint32_t n)
{
    uint32_t z = face * 0x9E3779B9u + (part + 1) * 0x85EBCA6Bu;
    z = (z ^ (z >> 16)) * 0x7FEB352Du;
    z = (z ^ (z >> 15)) * 0x846CA68Bu;
    z ^= z >> 16;
    return z % n;
}

using shape::Box;
using shape::Capsule;
using shape::Ellipse;

// The parts of a face, chosen once per picture.
struct SFaceParts {
    float fWidth;       // the head's half width
    float fChin;        // the head's reach below the eyes
    float fJaw;         // the head outline's exponent: 2 oval, more a square jaw, less a pointed chin
    SColour skin;
    SColour hair;
    SColour lips;
    SColour clothes;
    SColour inner;      // the inner collar
    SColour ground;
    float fEyeWidth, fEyeHeight, fEyeY;
    float fBrowTilt, fBrowThickness;
    float fNoseWidth;
    uint32_t uiMouth;   // 0 straight, 1 smile, 2 stern, 3 full
    float fMouthWidth;
    uint32_t uiBeard;   // 0 none, 1 moustache, 2 moustache and tuft, 3 full, 4 long
    uint32_t uiHead;    // 0 topknot, 1 headband, 2 helmet, 3 scholar's cap, 4 a woman's bun and pin
    bool bArmour;
    bool bFemale;
    float fGrey;        // 0 dark hair .. 1 white
    bool bLines;        // the lines of age
    uint32_t uiFlower;  // the flower's hue of a woman's hair
};

SFaceParts ChooseParts(const SFaceLook& look)
{
    static const SColour kSkins[] = {{240, 206, 172}, {228, 188, 150}, {214, 170, 130},
                                     {198, 152, 112}, {236, 198, 162}, {184, 136, 100}};
    static const SColour kHair[] = {{28, 24, 26}, {56, 38, 30}, {86, 58, 38}, {24, 28, 40}, {44, 30, 22}};
    const uint32_t f = look.uiFace;
    SFaceParts p{};
    p.bFemale = look.bFemale;
    p.fWidth = 0.92f + 0.05f * static_cast<float>(uiPart(f, 0, 4)) - (p.bFemale ? 0.06f : 0.0f);
    p.fChin = 1.20f + 0.06f * static_cast<float>(uiPart(f, 1, 4)) - (p.bFemale ? 0.06f : 0.0f);
    static const float kJaw[] = {2.0f, 2.6f, 1.7f, 2.3f};
    p.fJaw = p.bFemale ? 1.8f : kJaw[uiPart(f, 2, 4)];
    p.skin = kSkins[uiPart(f, 3, 6)];
    if (p.bFemale) {
        p.skin = Mix(p.skin, SColour{250, 228, 214}, 0.4f);
    }
    p.fGrey = std::clamp((static_cast<float>(look.nAge) - 42.0f) / 26.0f, 0.0f, 0.9f);
    p.hair = Mix(kHair[uiPart(f, 4, 5)], SColour{212, 212, 216}, p.fGrey);
    p.bLines = look.nAge >= 45;
    p.lips = p.bFemale ? SColour{192, 64, 74} : Shade(Mix(p.skin, SColour{150, 70, 60}, 0.6f), 0.9f);
    p.clothes = look.nForceColour >= 0
                    ? Hsv(static_cast<float>(look.nForceColour) * 360.0f / 66.0f + 10.0f, 0.62f, 0.72f)
                    : SColour{118, 100, 80};
    static const SColour kInner[] = {{236, 230, 212}, {40, 36, 40}, {200, 170, 90}};
    p.inner = kInner[uiPart(f, 5, 3)];
    p.ground = Mix(SColour{232, 224, 206}, p.clothes, 0.18f);
    p.fEyeWidth = 0.16f + 0.02f * static_cast<float>(uiPart(f, 6, 4));
    p.fEyeHeight = (0.07f + 0.012f * static_cast<float>(uiPart(f, 7, 3))) * (p.bFemale ? 1.2f : 1.0f) *
                   (look.nAge >= 55 ? 0.8f : 1.0f);
    p.fEyeY = 0.02f * static_cast<float>(uiPart(f, 8, 3));
    static const float kTilt[] = {-0.05f, 0.0f, 0.06f, 0.12f};
    p.fBrowTilt = kTilt[uiPart(f, 9, 4)];
    p.fBrowThickness = p.bFemale ? 0.022f : 0.035f + 0.014f * static_cast<float>(uiPart(f, 10, 4));
    p.fNoseWidth = 0.11f + 0.035f * static_cast<float>(uiPart(f, 11, 3));
    p.uiMouth = p.bFemale ? 3u : uiPart(f, 12, 3);
    p.fMouthWidth = (p.bFemale ? 0.17f : 0.2f) + 0.04f * static_cast<float>(uiPart(f, 13, 3));
    p.uiBeard = p.bFemale || look.nAge < 22 ? 0u : uiPart(f, 14, 5);
    if (p.bFemale) {
        p.uiHead = 4;
    } else if (look.nWar >= 70 && look.nWar >= look.nIntelligence) {
        p.uiHead = 2;
    } else if (look.nIntelligence >= 70) {
        p.uiHead = 3;
    } else {
        p.uiHead = uiPart(f, 15, 2);
    }
    p.uiFlower = uiPart(f, 16, 3);
    p.bArmour = !p.bFemale && look.nWar >= 60 && look.nWar >= look.nIntelligence;
    return p;
}

// The view of each face size: the head's centre (between the eyes) as a share of the picture's width
// and height, and the head's half width as a share of the picture's width. The small sizes come
// closer, so that the face fills them.
struct SView {
    float fCx, fCy, fScale;
};
constexpr SView kViews[4] = {{0.5f, 0.40f, 0.25f}, {0.5f, 0.40f, 0.25f}, {0.5f, 0.45f, 0.30f}, {0.5f, 0.46f, 0.32f}};

class CFacePaint {
public:
    CFacePaint(const SFaceParts& parts, float pixel) : m_P(parts), m_fPixel(pixel) {}

    // The ground: light, darker towards the bottom, a soft halo behind the head.
    SColour Ground(float x, float y) const
    {
        const SFaceParts& p = m_P;
        const SColour c = Mix(p.ground, Shade(p.ground, 0.78f), std::clamp((y + 1.5f) / 5.0f, 0.0f, 1.0f));
        return Mix(c, SColour{250, 246, 236}, 0.35f * Cover(Ellipse(x, y, 0, -0.1f, 1.7f, 1.7f), 0.5f));
    }

    // The figure painted over the ground colour given: every layer mixes over what lies under it, so
    // the picture is the ground times what the figure leaves of it, plus the figure.
    SColour At(float x, float y, SColour c) const
    {
        const SFaceParts& p = m_P;
        // A woman's long hair falls behind the shoulders.
        if (p.bFemale) {
            const float back = std::min(Ellipse(x, y, 0, -0.05f, 1.18f, 1.3f),
                                        Box(x, y, 0, 0.9f, 1.12f, 1.0f, 0.35f));
            c = Paint(c, back, Shade(p.hair, 0.8f));
        }
        // The neck, then the robe with its collar open over it.
        c = Paint(c, Box(x, y, 0, 1.25f, 0.38f, 0.55f, 0.1f), Shade(p.skin, 0.86f));
        const float body = std::max(Ellipse(x, y, 0, 3.0f, 2.3f, 1.75f), 1.12f - y);
        const float opening = std::max(std::fabs(x) - 0.55f * (2.25f - y) / 1.1f, y - 2.25f);
        SColour robe = p.clothes;
        if (p.bArmour && std::fabs(x) > 0.75f) {
            // Lamellar plates over the shoulders: dark seams across the robe.
            const float band = std::fabs(std::fmod(y * 6.0f + 10.0f, 1.0f) - 0.5f) * 2.0f;
            robe = Mix(Shade(p.clothes, 0.55f), p.clothes, std::clamp(band * 2.5f, 0.0f, 1.0f));
        }
        robe = Shade(robe, 1.0f - 0.12f * std::clamp(std::fabs(x) - 1.0f, 0.0f, 1.0f));
        c = Paint(c, std::max(body, -opening), robe);
        const float lapel = std::max(std::fabs(opening) - 0.09f, body);
        c = Paint(c, lapel, p.inner);
        // The ears and the head.
        c = Paint(c, Ellipse(std::fabs(x), y, p.fWidth - 0.02f, 0.12f, 0.15f, 0.25f), Shade(p.skin, 0.9f));
        const float head = Head(x, y);
        SColour skin = Shade(p.skin, 1.0f - 0.16f * std::pow(std::clamp(std::fabs(x) / p.fWidth, 0.0f, 1.0f), 3.0f));
        c = Paint(c, head, skin);
        // A dark outline round the head, a pixel wide at every size, under the hair, beard and headwear.
        c = Paint(c, std::fabs(head) - 0.01f, Shade(p.skin, 0.55f), 0.6f);
        if (p.bFemale) {
            c = Mix(c, SColour{236, 150, 150}, 0.35f * Cover(Ellipse(std::fabs(x), y, 0.5f, 0.4f, 0.2f, 0.12f), 3.0f));
        }
        // The features lie in the head's box: most of the picture is ground and robe.
        if (std::fabs(x) < 1.5f && y > -1.8f && y < 2.4f) {
            if (head < 0.2f) {
                c = Face(c, x, y);
            }
            c = Beard(c, x, y, head);
            c = Hair(c, x, y);
            c = Headwear(c, x, y);
        }
        return c;
    }

private:
    // How much of a pixel a shape of this distance covers; a thin shape keeps at least `least` of a
    // pixel's width, so that it shows at the small sizes.
    float Cover(float d, float soft = 1.0f) const { return std::clamp(0.5f - d / (m_fPixel * soft), 0.0f, 1.0f); }
    SColour Paint(const SColour& under, float d, const SColour& colour, float amount = 1.0f) const
    {
        return Mix(under, colour, amount * Cover(d));
    }
    // A line's half width, never thinner than half a pixel.
    float Thick(float t) const { return std::max(t, 0.5f * m_fPixel); }

    float Head(float x, float y) const
    {
        const SFaceParts& p = m_P;
        const float ry = y < 0 ? 1.18f : p.fChin;
        const float ax = std::fabs(x) / p.fWidth;
        const float ex = y < 0 || p.fJaw == 2.0f ? ax * ax : std::pow(ax, p.fJaw);
        const float ey = (y / ry) * (y / ry);
        return (std::sqrt(ex + ey) - 1.0f) * 0.9f;
    }

    SColour Face(SColour c, float x, float y) const
    {
        const SFaceParts& p = m_P;
        const float ax = std::fabs(x);
        const SColour dark{40, 28, 24};
        if (p.bLines) {
            const SColour line = Shade(p.skin, 0.74f);
            for (int i = 0; i < 2; ++i) {
                c = Paint(c, Capsule(x, y, -0.32f, -0.52f + 0.09f * i, 0.32f, -0.52f + 0.09f * i, Thick(0.008f)), line, 0.8f);
            }
            c = Paint(c, Capsule(ax, y, 0.2f, 0.38f, 0.32f, 0.7f, Thick(0.009f)), line, 0.8f);
            c = Paint(c, Capsule(ax, y, 0.26f, 0.17f + p.fEyeY, 0.46f, 0.17f + p.fEyeY, Thick(0.007f)), line, 0.6f);
        }
        // The eyes: white, a dark iris, the upper lid drawn as a line.
        const float ey = 0.02f + p.fEyeY;
        const float eye = Ellipse(ax, y, 0.37f, ey, p.fEyeWidth, p.fEyeHeight);
        c = Paint(c, eye, SColour{246, 242, 236});
        c = Paint(c, std::max(Ellipse(ax, y, 0.37f, ey, 0.06f, 0.06f), eye), SColour{52, 36, 28});
        const float lid = std::max(std::fabs(eye) - Thick(p.bFemale ? 0.022f : 0.014f), y - ey + 0.01f);
        c = Paint(c, lid, dark);
        // The brows, in the hair's colour.
        const float tilt = p.fBrowTilt;
        c = Paint(c, Capsule(ax, y, 0.16f, -0.2f + tilt * 0.3f, 0.58f, -0.24f - tilt, Thick(p.fBrowThickness)),
                  Shade(p.hair, 0.9f));
        // The nose: a shaded ridge and the base with its nostrils.
        c = Paint(c, Capsule(x, y, 0.04f, 0.0f, 0.08f, 0.36f, Thick(0.018f)), Shade(p.skin, 0.8f), 0.7f);
        c = Paint(c, Ellipse(x, y, 0, 0.43f, p.fNoseWidth, 0.055f), Shade(p.skin, 0.84f), 0.8f);
        c = Paint(c, Ellipse(ax, y, 0.065f, 0.45f, 0.03f, 0.02f), Shade(p.skin, 0.5f));
        // The mouth.
        const float my = 0.72f;
        const float w = p.fMouthWidth;
        switch (p.uiMouth) {
        case 0:
            c = Paint(c, Capsule(x, y, -w, my, w, my, Thick(0.018f)), p.lips);
            break;
        case 1: {
            // A smile: the lower arc of a circle under the mouth's line.
            const float arc = std::max(std::fabs(Ellipse(x, y, 0, my - 0.12f, w, 0.16f)) - Thick(0.016f), my - 0.06f - y);
            c = Paint(c, arc, p.lips);
            break;
        }
        case 2: {
            const float arc = std::max(std::fabs(Ellipse(x, y, 0, my + 0.12f, w, 0.12f)) - Thick(0.016f), y - my - 0.03f);
            c = Paint(c, arc, p.lips);
            break;
        }
        default:
            c = Paint(c, Ellipse(x, y, 0, my, w, 0.055f), p.lips);
            c = Paint(c, Capsule(x, y, -w * 0.8f, my, w * 0.8f, my, Thick(0.008f)), Shade(p.lips, 0.55f));
            break;
        }
        return c;
    }

    SColour Beard(SColour c, float x, float y, float head) const
    {
        const SFaceParts& p = m_P;
        if (p.uiBeard == 0) {
            return c;
        }
        const SColour beard = Mix(p.hair, SColour{230, 230, 232}, p.fGrey * 0.3f);
        const float ax = std::fabs(x);
        float d = Capsule(ax, y, 0.05f, 0.6f, 0.3f, 0.7f + 0.04f * static_cast<float>(p.uiBeard), Thick(0.045f));
        if (p.uiBeard == 2) {
            d = std::min(d, std::min(Ellipse(x, y, 0, p.fChin - 0.05f, 0.18f, 0.2f),
                                     Capsule(x, y, 0, p.fChin - 0.1f, 0, p.fChin + 0.3f, Thick(0.07f))));
        }
        if (p.uiBeard >= 3) {
            // Cheeks and chin under a line from the ears to below the mouth, the mouth left bare.
            const float cheeks = std::max(head - 0.05f, 0.55f + 0.22f * ax * ax - y);
            const float below = Ellipse(x, y, 0, p.fChin + (p.uiBeard == 4 ? 0.35f : 0.05f),
                                        p.uiBeard == 4 ? 0.55f : 0.7f, p.uiBeard == 4 ? 0.7f : 0.3f);
            d = std::min(d, std::max(std::min(cheeks, below), -Ellipse(x, y, 0, 0.73f, p.fMouthWidth + 0.04f, 0.07f)));
        }
        return Paint(c, d, beard);
    }

    SColour Hair(SColour c, float x, float y) const
    {
        const SFaceParts& p = m_P;
        const float ax = std::fabs(x);
        // The hair over the top of the head, down to a hairline that runs lower at the temples (higher on
        // an old man's head); a woman's parted in the middle and falling over the ears.
        const float hairline = p.bFemale ? -0.5f + 0.25f * ax + 0.5f * std::max(ax - 0.6f, 0.0f) * 3.0f
                                         : (p.fGrey > 0.5f ? -0.64f : -0.52f) + 0.38f * ax * ax;
        const float top = std::max(Ellipse(x, y, 0, -0.08f, p.fWidth + 0.08f, 1.24f), y - hairline);
        SColour hair = Mix(p.hair, Shade(p.hair, 1.5f), 0.25f * Cover(Ellipse(x, y, -0.35f, -0.85f, 0.25f, 0.12f), 4.0f));
        c = Paint(c, top, hair);
        if (p.uiHead == 0) {
            c = Paint(c, Ellipse(x, y, 0, -1.3f, 0.3f, 0.24f), p.hair);
            c = Paint(c, Box(x, y, 0, -1.1f, 0.14f, 0.05f, 0.02f), Shade(p.clothes, 0.8f));
        }
        if (p.uiHead == 4) {
            c = Paint(c, Ellipse(x, y, 0, -1.22f, 0.46f, 0.3f), p.hair);
        }
        return c;
    }

    SColour Headwear(SColour c, float x, float y) const
    {
        const SFaceParts& p = m_P;
        const float ax = std::fabs(x);
        switch (p.uiHead) {
        case 1:
            // A cloth band across the forehead in the force's colour.
            c = Paint(c, std::max(Ellipse(x, y, 0, -0.08f, p.fWidth + 0.1f, 1.26f), std::fabs(y + 0.58f) - 0.075f),
                      Shade(p.clothes, 0.9f));
            break;
        case 2: {
            // A helmet: a metal dome shaded from the left, its brim, cheek guards and a plume on top.
            const SColour metal = Shade(SColour{132, 136, 144}, 1.15f - 0.3f * std::clamp((x + 0.4f) / 1.6f, 0.0f, 1.0f));
            const float dome = std::max(Ellipse(x, y, 0, -0.36f, p.fWidth + 0.2f, 1.02f), y + 0.3f);
            c = Paint(c, Ellipse(x, y, 0, -1.42f, 0.14f, 0.24f), Shade(p.clothes, 1.1f));
            c = Paint(c, Box(ax, y, p.fWidth + 0.1f, 0.1f, 0.11f, 0.42f, 0.08f), Shade(metal, 0.85f));
            c = Paint(c, dome, metal);
            c = Paint(c, std::max(dome, std::fabs(std::fmod(y + 3.0f, 0.28f) - 0.14f) - Thick(0.008f)), Shade(metal, 0.7f));
            c = Paint(c, Box(x, y, 0, -0.32f, p.fWidth + 0.24f, 0.075f, 0.03f), Shade(metal, 0.62f));
            c = Paint(c, Box(x, y, 0, -0.72f, 0.08f, 0.12f, 0.03f), SColour{214, 178, 72});
            break;
        }
        case 3:
            // A scholar's black cap with a band and a golden pin through it.
            c = Paint(c, Box(x, y, 0, -1.02f, 0.5f, 0.4f, 0.14f), SColour{34, 32, 38});
            c = Paint(c, Box(x, y, 0, -0.62f, 0.72f, 0.08f, 0.03f), SColour{52, 48, 56});
            c = Paint(c, Capsule(x, y, -0.78f, -1.0f, 0.78f, -1.0f, Thick(0.025f)), SColour{214, 178, 72});
            break;
        case 4:
            // A woman's golden pin and a flower in her hair.
            c = Paint(c, Capsule(x, y, 0.2f, -1.18f, 0.85f, -1.42f, Thick(0.022f)), SColour{220, 184, 80});
            c = Paint(c, Ellipse(x, y, -0.55f, -0.95f, 0.13f, 0.13f), Hsv(320.0f + 30.0f * static_cast<float>(p.uiFlower), 0.45f, 0.95f));
            c = Paint(c, Ellipse(x, y, -0.55f, -0.95f, 0.04f, 0.04f), SColour{236, 200, 90});
            break;
        default:
            break;
        }
        return c;
    }

    const SFaceParts& m_P;
    float m_fPixel;
};

uint32_t uiBe32(const Bytes& b, size_t at)
{
    return at + 4 <= b.size() ? uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3]
                              : 0u;
}

uint16_t uiBe16(const Bytes& b, size_t at)
{
    return at + 2 <= b.size() ? static_cast<uint16_t>(b[at] << 8 | b[at + 1]) : uint16_t{0};
}

}  // namespace

SFaceLook FaceLookOfNumber(uint32_t face)
{
    SFaceLook look;
    look.uiFace = face;
    look.bFemale = (face >= 1250 && face < 1280) || (face < 1200 && uiPart(face, 20, 10) == 0);
    look.nAge = 18 + static_cast<int32_t>(uiPart(face, 21, 50));
    look.nForceColour = static_cast<int32_t>(uiPart(face, 22, 66));
    look.nWar = 30 + static_cast<int32_t>(uiPart(face, 23, 70));
    look.nIntelligence = 30 + static_cast<int32_t>(uiPart(face, 24, 70));
    return look;
}

std::vector<uint32_t> NewOfficerFaces()
{
    std::vector<uint32_t> faces;
    for (const kao_face::SFaceRun& run : kao_face::kNewOfficerFaces) {
        for (uint32_t face = run.uiFirst; face <= run.uiLast; ++face) {
            faces.push_back(face);
        }
    }
    return faces;
}

std::vector<SFaceLook> FaceLooksOfScenario(const CScenarioBuilder& scenario)
{
    using S = SPersonSaveData;
    std::vector<SFaceLook> looks;
    const int32_t year = scenario.Header().nGet<SScenarioHeader::kStartYear>();
    const uint32_t districts = scenario.uiGetRecordCount(DATA_KIND_DISTRICT);
    const uint32_t forces = scenario.uiGetRecordCount(DATA_KIND_FORCE);
    for (uint32_t n = 0; n < scenario.uiGetRecordCount(DATA_KIND_PERSON); ++n) {
        const S r = scenario.GetRecord<S>(DATA_KIND_PERSON, n);
        if (r.pbyGet<S::kSeiName>()[0] == 0 && r.pbyGet<S::kMeiName>()[0] == 0) {
            continue;
        }
        SFaceLook look;
        look.uiFace = static_cast<uint32_t>(r.nGet<S::kFace>());
        look.bFemale = r.nGet<S::kSex>() == 1;
        const int32_t birth = r.nGet<S::kBirthYear>();
        look.nAge = birth > 0 && birth <= year ? year - birth : 30;
        look.nWar = r.nGet<S::kBuryokuBase>();
        look.nIntelligence = r.nGet<S::kChiryokuBase>();
        const int32_t district = r.nGet<S::kDistrict>();
        if (r.nGet<S::kMibun>() == kMibunGeneki && district >= 0 && static_cast<uint32_t>(district) < districts) {
            const int32_t force =
                scenario.GetRecord<SDistrictSaveData>(DATA_KIND_DISTRICT, static_cast<uint32_t>(district)).nGet<SDistrictSaveData::kForce>();
            if (force >= 0 && static_cast<uint32_t>(force) < forces) {
                look.nForceColour = scenario.GetRecord<SForceSaveData>(DATA_KIND_FORCE, static_cast<uint32_t>(force))
                                        .nGet<SForceSaveData::kColor>();
            }
        }
        looks.push_back(look);
    }
    return looks;
}

namespace {

// The face painted at a size; with a see-through ground, the ground is left out: each pixel shows the
// figure by the share of it the figure covers, its alpha.
Bytes PaintFace(uint32_t size, const SFaceLook& look, bool seeThroughGround)
{
    const uint32_t at = std::min(size, 3u);
    const uint32_t side = 1u << kPortraitLog2Side[at];
    const uint32_t w = kPortraitWidth[at];
    const uint32_t h = kPortraitHeight[at];
    Bytes pixels(size_t{side} * side * 4, 0);
    const SFaceParts parts = ChooseParts(look);
    const SView& view = kViews[at];
    const float scale = view.fScale * static_cast<float>(w);
    const CFacePaint paint(parts, 1.0f / scale);
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            const float hx = (static_cast<float>(x) + 0.5f - view.fCx * static_cast<float>(w)) / scale;
            const float hy = (static_cast<float>(y) + 0.5f - view.fCy * static_cast<float>(h)) / scale;
            SColour c{};
            float alpha = 1.0f;
            if (seeThroughGround) {
                // Over black the figure's share of each pixel, over white that plus what it leaves of
                // the ground: the difference is the ground's share.
                const SColour onBlack = paint.At(hx, hy, SColour{0, 0, 0});
                const SColour onWhite = paint.At(hx, hy, SColour{255, 255, 255});
                const float left = (onWhite.r - onBlack.r + onWhite.g - onBlack.g + onWhite.b - onBlack.b) / (3.0f * 255.0f);
                alpha = std::clamp(1.0f - left, 0.0f, 1.0f);
                // Where nothing of the figure is, the colour is the painted ground's, so that the
                // texture's colour blocks along the figure's edge keep to the figure's colours.
                c = alpha > 0.0f ? Shade(onBlack, 1.0f / alpha) : paint.Ground(hx, hy);
            } else {
                c = paint.At(hx, hy, paint.Ground(hx, hy));
            }
            uint8_t* out = &pixels[(size_t{y} * side + x) * 4];
            out[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 255.0f));
            out[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 255.0f));
            out[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 255.0f));
            out[3] = static_cast<uint8_t>(std::lround(255.0f * alpha));
        }
    }
    return pixels;
}

}  // namespace

Bytes FacePixels(uint32_t size, const SFaceLook& look) { return PaintFace(size, look, false); }

Bytes PortraitFilePixels(uint32_t size, const SFaceLook& look) { return PaintFace(size, look, size == 0); }

bool bFaceOfPortraitFile(uint32_t fileId, uint32_t index, uint32_t* face, uint32_t* size)
{
    static constexpr uint32_t kPlain[4] = {555, 556, 553, 554};
    static constexpr uint32_t kAlternative[4] = {801, 802, 799, 800};
    static constexpr uint32_t kSpecial[4] = {1851, 1852, 1849, 1850};
    if (fileId == kItemStillFile) {
        *size = 4;
        *face = index;
        return true;
    }
    for (uint32_t s = 0; s < 4; ++s) {
        if (fileId == kPlain[s] || fileId == kAlternative[s] || fileId == kSpecial[s]) {
            *size = s;
            *face = fileId == kPlain[s] ? index
                    : fileId == kAlternative[s] ? kao_face::uiAltFace(index)
                                                : static_cast<uint32_t>(kao_face::kSpecialFirst) + index;
            return true;
        }
    }
    return false;
}

std::vector<uint32_t> PaintedFaceIndices(uint32_t fileId, const Bytes& file, const std::vector<uint32_t>& officers,
                                         const std::vector<uint32_t>& stills)
{
    uint32_t face = 0;
    uint32_t size = 0;
    if (!bFaceOfPortraitFile(fileId, 0, &face, &size) || uiBe32(file, 0) != kLinkMagic) {
        return {};
    }
    const uint32_t count = uiBe32(file, 4);
    const size_t table = uiBe32(file, 8);
    if (count > kao_face::kFaceNum || table + size_t{count} * (8 + kLinkRecordSize) > file.size()) {
        return {};
    }
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < count; ++i) {
        if (uiBe32(file, table + size_t{i} * 8 + 4) != 0) {
            indices.push_back(i);
        }
    }
    // The officers' faces the file's kind holds: a plain file the faces without an alternative index, an
    // alternative file those with one; the special files none of them.
    const bool alternative = bFaceOfPortraitFile(fileId, 0, &face, &size) && face == kao_face::uiAltFace(0);
    const bool plain = face == 0 && size < 4;
    if (size == 4) {
        for (const uint32_t still : stills) {
            if (still < 0x400u) {
                indices.push_back(still);
            }
        }
    }
    for (const uint32_t officer : officers) {
        const int32_t alt = kao_face::nAltIndex(officer);
        if (officer < kao_face::kFaceNum && ((plain && alt < 0) || (alternative && alt >= 0))) {
            indices.push_back(alt >= 0 ? static_cast<uint32_t>(alt) : officer);
        }
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

Bytes RepaintPortraitFile(uint32_t fileId, const Bytes& file, const std::function<Bytes(uint32_t, uint32_t)>& paint,
                          const std::vector<uint32_t>& officers, const std::vector<uint32_t>& stills)
{
    const std::vector<uint32_t> indices = PaintedFaceIndices(fileId, file, officers, stills);
    uint32_t face = 0;
    uint32_t size = 0;
    if (indices.empty() || !bFaceOfPortraitFile(fileId, 0, &face, &size)) {
        return file;
    }
    // Every image keeps its rectangle; the images added take the picture rectangle of the size.
    const uint32_t count = std::max(uiBe32(file, 4), indices.back() + 1);
    const size_t table = uiBe32(file, 8);
    const size_t rects = table + size_t{uiBe32(file, 4)} * 8;
    std::vector<SLinkImage> images;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t r = rects + size_t{i} * kLinkRecordSize;
        const SUiPartRecord rect = i < uiBe32(file, 4)
                                       ? SUiPartRecord{uiBe16(file, r), uiBe16(file, r + 2), uiBe16(file, r + 4),
                                                       uiBe16(file, r + 6), uiBe32(file, r + 8)}
                                       : SUiPartRecord{0, 0, kPortraitWidth[size], kPortraitHeight[size], 0};
        images.push_back(SLinkImage{rect, 0xFFFFFFFFu});
    }
    std::vector<uint32_t> faces;
    for (const uint32_t i : indices) {
        images[i].uiData = static_cast<uint32_t>(faces.size());
        bFaceOfPortraitFile(fileId, i, &face, &size);
        faces.push_back(face);
    }
    // The pictures are painted and packed on a few threads.
    std::vector<Bytes> data(faces.size());
    ForEachOnThreads(faces.size(), [&](size_t i) { data[i] = BuildPortraitTexture(size, paint(size, faces[i])); });
    return BuildLinkImageFile(images, data);
}

}  // namespace content_builder
