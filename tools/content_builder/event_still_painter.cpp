// The player's event stills, painted pixel by pixel from shapes.
#include "content_builder/event_still_painter.h"

#include <algorithm>
#include <cmath>

#include "content_builder/parallel_each.h"
#include "content_builder/paint_mix.h"
#include "content_builder/shape_distance.h"
#include "ui/dialogs/hanyou_still.h"

namespace content_builder {

namespace event_still_painter_cpp {

using paint::SRgb;
using paint::Shade;

// The mix with t held to 0 to 1.
SRgb MixWithin(const SRgb& a, const SRgb& b, float t) { return paint::Mix(a, b, std::clamp(t, 0.0f, 1.0f)); }

using shape::Box;
using shape::Capsule;
using shape::Ellipse;

// The runs of still pictures by size: the event stills (576 x 432), the small ones (400 x 224), the
// pop-ups' (576 x 432) and the full-screen backgrounds (1280 x 720; the promotion screens' three among
// them are painted by their own painter, which holds their ids first).
struct SStillRun {
    // Both ends belong to the run: the size lookup tests up to and including uiLast, and the
    // resource loop paints uiLast too.
    uint32_t uiFirst;
    uint32_t uiLast;
    uint32_t uiWidth;
    uint32_t uiHeight;
};
// The runs must not overlap: the size lookup takes the first run that holds an id, while
// EventStillResources walks every run and would make a shared id twice. The table's order is also
// the order of the resources.
constexpr SStillRun kStillRuns[] = {{1469, 1493, 576, 432}, {1503, 1541, 576, 432}, {1783, 1794, 576, 432},
                                    {1797, 1806, 576, 432}, {1494, 1502, 400, 224}, {1795, 1796, 400, 224},
                                    {1422, 1445, 576, 432}, {1446, 1468, 1280, 720}};
// The pictures the program names itself: a force's fall and a research's reward, the foreigners' raid
// on a city and their trade, and the campaign's epilogue.
constexpr uint32_t kFallPicture = 1471;
constexpr uint32_t kStudyPicture = 1472;
constexpr uint32_t kRaidPicture = 1784;
constexpr uint32_t kTradePicture = 1785;
constexpr uint32_t kEpiloguePicture = 1804;

// The painter of one picture, in units of its height (x from 0 to aspect, y from 0 down to 1).
class CStillPaint {
public:
    // Each draw from the picture's number is made here or takes the number itself, so At depends
    // on nothing but the point and the same picture paints the same way each time. A 576 x 432
    // still has aspect 1.333 and pixel 1/432.
    CStillPaint(uint32_t picture, EEventScene scene, float aspect, float pixel)
        : m_uiPicture(picture), m_eScene(scene), m_fAspect(aspect), m_fPixel(pixel)
    {
        static const SRgb kBanners[] = {{190, 40, 36}, {40, 80, 190}, {44, 140, 60}, {214, 180, 50}, {128, 50, 150}};
        // The index of the green in kBanners; it must follow that colour if the list is reordered.
        constexpr uint32_t kGreen = 2;
        // The second argument keeps the draws apart: 1 for the banner, 2 for the phase, 10 to 30
        // for the study's scrolls.
        const uint32_t banner = uiPaintMix(picture, 1) % 5;
        m_Banner = kBanners[banner];
        // Over the green of the field of banners a green cloth would be lost: the army there flies red.
        m_FieldBanner = kBanners[banner == kGreen ? 0 : banner];
        // A phase in radians from 0 to 6.27, just short of a full turn, in steps of a hundredth.
        m_fPhase = static_cast<float>(uiPaintMix(picture, 2) % 628) / 100.0f;
    }

    // The scenes paint back to front: each Paint call lays its shape over the colour so far, so
    // moving a line changes what hides what.
    SRgb At(float x, float y) const
    {
        switch (m_eScene) {
        case EEventScene::STUDY:
            return Study(x, y);
        case EEventScene::HALL:
            return Hall(x, y);
        case EEventScene::BANNERS:
            return Banners(x, y);
        case EEventScene::MOURNING:
            return Mourning(x, y);
        case EEventScene::FALLEN_CASTLE:
        case EEventScene::CASTLE:
        default:
            return Castle(x, y, m_eScene == EEventScene::FALLEN_CASTLE);
        }
    }

private:
    // Distances are negative inside a shape. An edge passing through the pixel's centre (d = 0)
    // covers half of it, and half a pixel further in or out gives 1 or 0, which smooths edges by
    // one pixel at every size.
    float Cover(float d) const { return std::clamp(0.5f - d / m_fPixel, 0.0f, 1.0f); }
    // Callers combine distances before painting: the smaller of two joins the shapes, the larger
    // keeps their overlap, and the absolute value less a width leaves a line along the edge.
    SRgb Paint(const SRgb& under, float d, const SRgb& colour) const { return MixWithin(under, colour, Cover(d)); }

    // Hills against the sky: the far range and the near one.
    float Hill(float x, float base, float height, float k) const
    {
        // Gives the crest's y, and y runs downwards, so a higher hill is a smaller value. With
        // base 0.58 and height 0.12 the crest stays between 0.44 and 0.60. The small second wave
        // has no phase, so it lies the same in every picture.
        return base - height * (0.5f + 0.5f * std::sin(x * k + m_fPhase)) - 0.02f * std::sin(x * k * 3.1f);
    }

    // Both castles share one geometry; fallen picks the colours and swaps sun and flag for smoke
    // and flames. A shape moved here moves in both scenes.
    SRgb Castle(float x, float y, bool fallen) const
    {
        const SRgb skyTop = fallen ? SRgb{70, 30, 40} : SRgb{92, 146, 210};
        const SRgb skyLow = fallen ? SRgb{236, 120, 50} : SRgb{214, 226, 236};
        SRgb c = MixWithin(skyTop, skyLow, y / 0.65f);
        if (fallen) {
            // Smoke drifting up from the castle in soft billows.
            for (int32_t k = 0; k < 6; ++k) {
                // Each billow sits higher, further right and larger: the first at y 0.28 with half
                // width 0.05, the last at y 0.03 with half width 0.20. They are painted before the
                // castle and so stay behind it.
                const float ex = m_fAspect * 0.5f + 0.06f * k + 0.02f * std::sin(k * 2.0f + m_fPhase);
                const float d = Ellipse(x, y, ex, 0.28f - k * 0.05f, 0.05f + k * 0.03f, 0.04f + k * 0.02f);
                // The smoke thickens over a depth of 0.04 instead of one pixel and stops at 45
                // percent, so it has no hard edge and the sky shows through.
                c = MixWithin(c, SRgb{64, 58, 62}, 0.45f * std::clamp(-d / 0.04f, 0.0f, 1.0f));
            }
        } else {
            c = Paint(c, Ellipse(x, y, m_fAspect * 0.82f, 0.14f, 0.05f, 0.05f), SRgb{250, 244, 214});
        }
        const SRgb farHill = fallen ? SRgb{96, 60, 60} : SRgb{120, 150, 170};
        // Crest minus y is negative below the crest, so everything under the line is filled.
        c = Paint(c, Hill(x, 0.58f, 0.12f, 3.0f) - y, farHill);
        const SRgb nearHill = fallen ? SRgb{70, 60, 40} : SRgb{78, 126, 60};
        const float mound = Ellipse(x, y, m_fAspect * 0.5f, 0.86f, m_fAspect * 0.42f, 0.3f);
        // The smaller distance joins the mound to the flat ground below y = 0.8.
        c = Paint(c, std::min(mound, 0.8f - y), nearHill);
        // The castle: walls, a keep in two storeys with curved roofs, its flag.
        const float cx = m_fAspect * 0.5f;
        const SRgb wall = fallen ? SRgb{110, 96, 88} : SRgb{232, 228, 214};
        const SRgb roof = fallen ? SRgb{46, 36, 36} : SRgb{58, 74, 96};
        // Box takes a centre and half sizes: this wall reaches from y 0.55 to 0.65, and the keep's
        // lower storey, 0.39 to 0.55, stands on its top edge.
        c = Paint(c, Box(x, y, cx, 0.6f, 0.26f, 0.05f, 0.005f), Shade(wall, 0.9f));
        c = Paint(c, Box(x, y, cx, 0.47f, 0.11f, 0.08f, 0.0f), wall);
        c = Paint(c, Box(x, y, cx, 0.36f, 0.075f, 0.05f, 0.0f), wall);
        c = Paint(c, Capsule(x, y, cx - 0.15f, 0.4f, cx + 0.15f, 0.4f, 0.014f), roof);
        c = Paint(c, Capsule(x, y, cx - 0.11f, 0.305f, cx + 0.11f, 0.305f, 0.012f), roof);
        c = Paint(c, Box(x, y, cx, 0.28f, 0.035f, 0.02f, 0.01f), roof);
        for (int32_t w = -2; w <= 2; ++w) {
            c = Paint(c, Box(x, y, cx + w * 0.04f, 0.47f, 0.008f, 0.014f, 0.0f), Shade(roof, 0.7f));
        }
        c = Paint(c, Capsule(x, y, cx, 0.26f, cx, 0.17f, 0.003f), SRgb{60, 44, 30});
        if (!fallen) {
            // The cloth's left edge is at 0.035 - 0.032 = 0.003 from the pole's middle, which is
            // the pole's half width, so the two touch.
            c = Paint(c, Box(x, y, cx + 0.035f, 0.19f, 0.032f, 0.02f, 0.0f), m_Banner);
        } else {
            // Flames at the keep and along the wall.
            for (int32_t f = 0; f < 7; ++f) {
                const float fx = cx - 0.22f + f * 0.075f;
                // The height varies between 0.02 and 0.10 and cannot reach zero, which keeps the
                // ellipses below valid.
                const float h = 0.06f + 0.04f * std::sin(f * 2.3f + m_fPhase);
                // The fourth of the seven flames falls at the middle (-0.22 + 3 * 0.075 = 0.005),
                // so it burns up on the keep; the others start near the wall's top.
                const float base = f == 3 ? 0.4f : 0.56f;
                const float flame = Ellipse(x, y, fx, base - h * 0.5f, 0.025f, h * 0.6f);
                c = Paint(c, flame, SRgb{240, 110, 24});
                // The bright core spans 0.05 to 0.65 of the flame's height above the base, inside
                // the outer flame's reach, and is painted second so that it shows.
                c = Paint(c, Ellipse(x, y, fx, base - h * 0.35f, 0.012f, h * 0.3f), SRgb{255, 214, 90});
            }
        }
        return c;
    }

    // The room's layout is fixed; only the colours of the scrolls come from the picture's number.
    SRgb Study(float x, float y) const
    {
        // A wooden wall with a round window, shelves of scrolls, a desk with an open book and a lamp.
        SRgb c = MixWithin(SRgb{120, 84, 52}, SRgb{86, 58, 36}, y);
        for (int32_t k = 1; k < 9; ++k) {
            // The seam darkens the colour already there, so it follows the wall's gradient from
            // top to bottom.
            c = Paint(c, std::fabs(x - k * m_fAspect / 9.0f) - 0.003f, Shade(c, 0.8f));
        }
        const float window = Ellipse(x, y, m_fAspect * 0.72f, 0.3f, 0.14f, 0.14f);
        c = Paint(c, window, MixWithin(SRgb{150, 190, 220}, SRgb{220, 230, 236}, y / 0.45f));
        // The absolute distance turns the disc into a ring 0.016 wide, painted after the pane to
        // cover its edge.
        c = Paint(c, std::fabs(window) - 0.008f, SRgb{60, 40, 26});
        for (int32_t shelf = 0; shelf < 3; ++shelf) {
            const float sy = 0.22f + shelf * 0.15f;
            c = Paint(c, Box(x, y, 0.3f, sy, 0.22f, 0.01f, 0.0f), SRgb{70, 46, 28});
            for (int32_t s = 0; s < 7; ++s) {
                const float px = 0.12f + s * 0.06f;
                // Every scroll has its own draw, 10 to 30 over three shelves of seven. The factor
                // 7 must match the scrolls on a shelf, or neighbouring shelves would share draws.
                const SRgb scroll = uiPaintMix(m_uiPicture, 10 + shelf * 7 + s) % 3 == 0 ? SRgb{200, 60, 50} : SRgb{226, 214, 180};
                c = Paint(c, Ellipse(x, y, px, sy - 0.035f, 0.024f, 0.024f), scroll);
                c = Paint(c, Ellipse(x, y, px, sy - 0.035f, 0.008f, 0.008f), Shade(scroll, 0.7f));
            }
        }
        // The desk, the book and the lamp's glow.
        const float lamp = Ellipse(x, y, m_fAspect * 0.78f, 0.62f, 0.02f, 0.03f);
        // The glow comes before the desk and the book, so it tints only the wall and what hangs on
        // it, fading from 35 percent at the lamp to nothing at 0.35 away.
        c = MixWithin(c, SRgb{255, 220, 150}, 0.35f * std::clamp(1.0f - std::hypot(x - m_fAspect * 0.78f, y - 0.62f) / 0.35f, 0.0f, 1.0f));
        c = Paint(c, Box(x, y, m_fAspect * 0.5f, 0.78f, m_fAspect * 0.42f, 0.05f, 0.01f), SRgb{96, 56, 30});
        c = Paint(c, Box(x, y, m_fAspect * 0.5f, 0.9f, m_fAspect * 0.38f, 0.07f, 0.0f), SRgb{70, 40, 22});
        c = Paint(c, Box(x, y, m_fAspect * 0.45f, 0.715f, 0.09f, 0.018f, 0.004f), SRgb{240, 232, 210});
        c = Paint(c, Capsule(x, y, m_fAspect * 0.45f, 0.7f, m_fAspect * 0.45f, 0.73f, 0.002f), SRgb{120, 100, 80});
        for (int32_t line = 0; line < 4; ++line) {
            const float ly = 0.705f + line * 0.006f;
            c = Paint(c, Capsule(x, y, m_fAspect * 0.45f - 0.075f, ly, m_fAspect * 0.45f - 0.01f, ly, 0.0012f), SRgb{40, 36, 36});
        }
        c = Paint(c, Box(x, y, m_fAspect * 0.78f, 0.7f, 0.012f, 0.04f, 0.0f), SRgb{150, 120, 60});
        c = Paint(c, lamp, SRgb{255, 210, 110});
        return c;
    }

    SRgb Banners(float x, float y) const
    {
        // A wide plain under a pale sky, lines of banners and soldiers drawn up on it.
        SRgb c = MixWithin(SRgb{130, 170, 214}, SRgb{226, 222, 206}, y / 0.5f);
        c = Paint(c, Hill(x, 0.5f, 0.06f, 2.0f) - y, SRgb{126, 146, 120});
        // The plain replaces the colour outright, hiding whatever part of the hills reaches below
        // the horizon.
        if (y > 0.5f) {
            c = MixWithin(SRgb{150, 156, 90}, SRgb{96, 120, 56}, (y - 0.5f) / 0.5f);
        }
        // Rows run from far to near, so nearer ones overlap those behind. The scale grows 0.6,
        // 0.95, 1.3, and the spacing grows with it.
        for (int32_t row = 0; row < 3; ++row) {
            const float foot = 0.6f + row * 0.13f;
            const float scale = 0.6f + row * 0.35f;
            const float step = 0.09f * scale;
            const SRgb colour = row == 1 ? Shade(m_FieldBanner, 0.85f) : m_FieldBanner;
            // The count follows the picture's width: at aspect 1.333 the far row starts at 0.04
            // with steps of 0.054 and holds 24 banners. The start shifts by row so that the poles
            // do not line up.
            for (float bx = 0.04f + row * 0.03f; bx < m_fAspect; bx += step) {
                c = Paint(c, Capsule(x, y, bx, foot, bx, foot - 0.16f * scale, 0.0025f * scale), SRgb{60, 44, 30});
                // Shifting the sampled y by a wave along x ripples the cloth; bx in the phase
                // makes neighbouring banners differ.
                const float wave = 0.006f * scale * std::sin(x * 60.0f + bx * 10.0f);
                c = Paint(c, Box(x, y + wave, bx + 0.022f * scale, foot - 0.13f * scale, 0.02f * scale, 0.03f * scale, 0.0f), colour);
                c = Paint(c, Box(x, y, bx + 0.03f * scale, foot - 0.018f * scale, 0.008f * scale, 0.02f * scale, 0.003f), SRgb{60, 52, 50});
                c = Paint(c, Ellipse(x, y, bx + 0.03f * scale, foot - 0.045f * scale, 0.008f * scale, 0.008f * scale), SRgb{210, 176, 136});
            }
        }
        return c;
    }

    SRgb Mourning(float x, float y) const
    {
        // A grave mound under a dusk sky, a white mourning banner beside it, incense smoke rising.
        SRgb c = MixWithin(SRgb{70, 60, 90}, SRgb{220, 150, 110}, y / 0.62f);
        c = Paint(c, Hill(x, 0.62f, 0.06f, 2.4f) - y, SRgb{80, 76, 84});
        if (y > 0.62f) {
            c = MixWithin(SRgb{92, 100, 70}, SRgb{56, 64, 44}, (y - 0.62f) / 0.38f);
        }
        const float cx = m_fAspect * 0.5f;
        // The larger distance keeps only the ellipse's part above y = 0.74, a mound with a flat
        // foot.
        c = Paint(c, std::max(Ellipse(x, y, cx, 0.74f, 0.22f, 0.14f), y - 0.74f), SRgb{110, 96, 70});
        c = Paint(c, Box(x, y, cx, 0.62f, 0.03f, 0.1f, 0.01f), SRgb{176, 170, 160});
        c = Paint(c, Box(x, y, cx, 0.78f, 0.1f, 0.02f, 0.0f), SRgb{120, 110, 100});
        c = Paint(c, Capsule(x, y, cx - 0.3f, 0.82f, cx - 0.3f, 0.3f, 0.004f), SRgb{60, 44, 30});
        // This cloth hangs lengthwise, so the wave runs down y and shifts x.
        const float wave = 0.01f * std::sin(y * 30.0f);
        c = Paint(c, Box(x + wave, y, cx - 0.27f, 0.5f, 0.025f, 0.18f, 0.0f), SRgb{236, 234, 228});
        c = Paint(c, Box(x, y, cx + 0.12f, 0.8f, 0.025f, 0.015f, 0.004f), SRgb{150, 120, 60});
        for (int32_t k = 0; k < 5; ++k) {
            const float sy = 0.76f - k * 0.07f;
            const float d = Ellipse(x, y, cx + 0.12f + 0.02f * std::sin(k * 1.9f), sy, 0.012f + k * 0.006f, 0.03f);
            c = MixWithin(c, SRgb{200, 200, 206}, 0.35f * std::clamp(-d / 0.02f, 0.0f, 1.0f));
        }
        return c;
    }

    // Nothing here draws on the picture's number, so two halls of one size come out alike.
    SRgb Hall(float x, float y) const
    {
        // A palace hall: red pillars, a carpet running to the dais, a throne under a gold screen.
        SRgb c = MixWithin(SRgb{70, 40, 30}, SRgb{120, 80, 50}, y);
        const float cx = m_fAspect * 0.5f;
        c = Paint(c, Box(x, y, cx, 0.32f, 0.16f, 0.16f, 0.01f), SRgb{208, 170, 70});
        // The y test keeps the lines within the gold screen's height, 0.16 to 0.48; they run from
        // 0.14 left of the centre to 0.14 right of it.
        for (int32_t k = 0; k < 6 && y > 0.16f && y < 0.48f; ++k) {
            c = Paint(c, std::fabs(x - (cx - 0.14f + k * 0.056f)) - 0.002f, SRgb{170, 136, 56});
        }
        if (y > 0.62f) {
            // The carpet widens towards the viewer, from a half width of 0.05 at y 0.62 to 0.278
            // at the bottom edge.
            const float half = 0.05f + (y - 0.62f) * 0.6f;
            c = MixWithin(MixWithin(SRgb{140, 110, 80}, SRgb{90, 66, 44}, (y - 0.62f) / 0.38f), c, 0.0f);
            c = Paint(c, std::fabs(x - cx) - half, SRgb{170, 30, 36});
        }
        // Painted after the carpet to cover its far end, and before the throne that stands on it.
        c = Paint(c, Box(x, y, cx, 0.6f, 0.2f, 0.03f, 0.0f), SRgb{90, 50, 30});
        c = Paint(c, Box(x, y, cx, 0.5f, 0.06f, 0.08f, 0.015f), SRgb{150, 40, 36});
        c = Paint(c, Box(x, y, cx, 0.44f, 0.075f, 0.015f, 0.006f), SRgb{214, 176, 70});
        for (int32_t side = -1; side <= 1; side += 2) {
            for (int32_t k = 0; k < 3; ++k) {
                // Pillars further out are thicker, as if nearer. The outermost pair starts 0.688
                // from the centre, beyond the 0.667 half width of a 576 x 432 still, so it shows
                // only in the wider sizes.
                const float px = cx + side * (0.3f + k * 0.22f);
                const float w = 0.028f + k * 0.012f;
                c = Paint(c, Box(x, y, px, 0.5f, w, 0.5f, 0.0f), MixWithin(SRgb{180, 36, 30}, SRgb{120, 20, 20}, std::fabs(x - px) / w));
                c = Paint(c, Box(x, y, px, 0.04f, w * 1.3f, 0.03f, 0.0f), SRgb{214, 176, 70});
            }
        }
        return c;
    }

    uint32_t m_uiPicture;
    EEventScene m_eScene;
    float m_fAspect;
    float m_fPixel;
    SRgb m_Banner;
    SRgb m_FieldBanner;
    float m_fPhase;
};

}  // namespace event_still_painter_cpp

EEventScene EventSceneOfPicture(uint32_t picture)
{
    using namespace event_still_painter_cpp;
    // The general-purpose stills: 0 to 2 an officer's, a woman's and a sovereign's death, 7 and 8 a
    // research of troops and of anything else.
    constexpr int32_t kDeaths = 3;
    constexpr int32_t kTroops = 7;
    constexpr int32_t kOther = 8;
    // The kinds are tested before the named pictures and the number rule, so a match here wins. A
    // matching kind without a scene of its own falls through to the rules below.
    for (int32_t kind = 0; kind < CHanyouStill::kKinds; ++kind) {
        if (static_cast<int32_t>(picture) == CHanyouStill::nGetStillPicture(kind)) {
            if (kind < kDeaths) {
                return EEventScene::MOURNING;
            }
            if (kind == kTroops) {
                return EEventScene::BANNERS;
            }
            if (kind == kOther) {
                return EEventScene::STUDY;
            }
        }
    }
    // The named pictures must be tested before the rule by number, which would give 1471
    // (remainder 1) the banners.
    if (picture == kFallPicture) {
        return EEventScene::FALLEN_CASTLE;
    }
    if (picture == kStudyPicture) {
        return EEventScene::STUDY;
    }
    if (picture == kRaidPicture) {
        return EEventScene::FALLEN_CASTLE;
    }
    if (picture == kTradePicture) {
        return EEventScene::HALL;
    }
    if (picture == kEpiloguePicture) {
        return EEventScene::CASTLE;
    }
    constexpr EEventScene kByNumber[] = {EEventScene::CASTLE, EEventScene::BANNERS, EEventScene::HALL,
                                         EEventScene::STUDY, EEventScene::BANNERS, EEventScene::FALLEN_CASTLE};
    // Any id gets a scene, even one outside the runs: 1800 leaves remainder 0 and is a castle,
    // unless a general-purpose still claims it.
    return kByNumber[picture % std::size(kByNumber)];
}

// On false, width and height are left as they were.
bool bEventStillSize(uint32_t picture, uint32_t* width, uint32_t* height)
{
    using namespace event_still_painter_cpp;
    for (const SStillRun& run : kStillRuns) {
        if (picture >= run.uiFirst && picture <= run.uiLast) {
            *width = run.uiWidth;
            *height = run.uiHeight;
            return true;
        }
    }
    return false;
}

Bytes EventStillPixels(uint32_t picture, uint32_t width, uint32_t height)
{
    return EventScenePixels(EventSceneOfPicture(picture), picture, width, height);
}

Bytes EventScenePixels(EEventScene scene, uint32_t picture, uint32_t width, uint32_t height)
{
    using namespace event_still_painter_cpp;
    // Both axes are measured in picture heights, so circles stay round at every aspect.
    const float pixel = 1.0f / static_cast<float>(height);
    const CStillPaint paint(picture, scene, static_cast<float>(width) * pixel, pixel);
    Bytes out(size_t{width} * height * 4);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // The half samples the pixel's centre, which Cover's half-pixel edge relies on.
            const SRgb c = paint.At((static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel);
            uint8_t* p = &out[(size_t{y} * width + x) * 4];
            // Converting a float outside the byte's range is undefined, so it is clamped first;
            // the fraction is dropped.
            p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 255.0f));
            p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 255.0f));
            p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 255.0f));
            p[3] = 255;
        }
    }
    return out;
}

std::vector<SContentResource> EventStillResources(const std::function<bool(uint32_t)>& taken)
{
    using namespace event_still_painter_cpp;
    std::vector<SContentResource> resources;
    // Grows in step with resources, so index i names a picture and its size in both. The pointers
    // lead into the constant table and stay valid.
    std::vector<const SStillRun*> runs;
    for (const SStillRun& run : kStillRuns) {
        for (uint32_t picture = run.uiFirst; picture <= run.uiLast; ++picture) {
            // Asked once per picture on the calling thread, before any painting starts, so taken
            // need not be thread-safe.
            if (!taken(picture)) {
                resources.push_back(SContentResource{picture, {}});
                runs.push_back(&run);
            }
        }
    }
    // The list is complete by now and is not resized while the threads run; each index writes only
    // its own data.
    ForEachOnThreads(resources.size(), [&](size_t i) {
        resources[i].data = EventStillPixels(resources[i].uiId, runs[i]->uiWidth, runs[i]->uiHeight);
    });
    return resources;
}

}  // namespace content_builder
