// The player's item pictures, painted from shapes of the thing each item is.
#include "content_builder/item_painter.h"

#include <algorithm>
#include <cmath>

#include "content_builder/sample_portraits.h"
#include "content_builder/paint_mix.h"
#include "content_builder/shape_distance.h"
#include "gamedata/item.h"

namespace content_builder {

namespace {

using paint::Mix;
using paint::SRgb;
using paint::Shade;

using shape::Box;
using shape::Capsule;
using shape::Ellipse;

// The painter of one picture in units of the picture's half side (-1 to 1, y down).
class CItemPaint {
public:
    // The painter keeps a reference to look, so the look must outlive it. pixel is the width of
    // one output pixel in the picture's units and sets how wide the blended edges are.
    CItemPaint(const SItemLook& look, float pixel) : m_Look(look), m_fPixel(pixel)
    {
        static const SRgb kAccents[] = {{176, 40, 36}, {40, 96, 156}, {52, 120, 64}, {196, 150, 48}, {108, 60, 140}};
        // The accent depends on the still number alone; the second argument separates this choice
        // from the coat's (2) and the thing's (7), made from the same number.
        m_Accent = kAccents[uiPaintMix(look.uiStill, 1) % 5];
    }

    // Works out one point by laying colours over each other from back to front, so the order of
    // the steps decides what hides what.
    SRgb At(float x, float y) const
    {
        // A warm ground, lighter in the middle, a gold frame round the edge.
        const float r = std::hypot(x, y * 1.05f);
        // The ground is fully light up to r 0.3 and fully dark from r 1.3, which only the corners
        // reach.
        SRgb c = Mix(SRgb{238, 226, 196}, SRgb{190, 164, 120}, std::clamp(r - 0.3f, 0.0f, 1.0f));
        // The larger of the two distances is constant along a square, so this draws a square
        // frame, its band running from 0.925 to 0.975.
        const float frame = std::max(std::fabs(x), std::fabs(y));
        c = Paint(c, std::fabs(frame - 0.95f) - 0.025f, SRgb{184, 142, 62});
        // The thing's shadow, then the thing.
        c = Mix(c, Shade(c, 0.8f), 0.6f * Cover(Ellipse(x, y, 0.05f, 0.78f, 0.6f, 0.08f), 6.0f));
        return Thing(c, x, y);
    }

private:
    // Turns a signed distance (negative inside a shape) into coverage: half on the outline, full
    // half a pixel inside, none half a pixel outside. With m_fPixel 0.02, d 0.005 gives 0.25. A
    // larger soft widens that blend by the same factor.
    float Cover(float d, float soft = 1.0f) const { return std::clamp(0.5f - d / (m_fPixel * soft), 0.0f, 1.0f); }
    SRgb Paint(const SRgb& under, float d, const SRgb& colour) const { return Mix(under, colour, Cover(d)); }

    // Shapes combine by their distances: min joins two, max keeps their overlap, max with a
    // negated one cuts it out, and fabs(d) - t leaves a line of half width t along the outline. A
    // thing without a case leaves the ground as it is.
    SRgb Thing(SRgb c, float x, float y) const
    {
        const SRgb metal{196, 200, 208};
        const SRgb wood{122, 82, 46};
        const SRgb gold{214, 176, 70};
        switch (m_Look.eThing) {
        case EItemThing::HORSE: {
            // A horse's head and neck in profile, a mane, an eye and a bridle in the accent colour.
            const SRgb coat = uiPaintMix(m_Look.uiStill, 2) % 2 == 0 ? SRgb{236, 232, 224} : SRgb{128, 72, 40};
            const float neck = Capsule(x, y, 0.2f, 0.55f, -0.05f, -0.2f, 0.28f);
            const float head = Capsule(x, y, -0.05f, -0.3f, -0.55f, 0.05f, 0.17f);
            // Neck and head are joined before painting, so no blended edge shows where they
            // overlap.
            c = Paint(c, std::min(neck, head), coat);
            c = Paint(c, Ellipse(x, y, 0.0f, -0.52f, 0.06f, 0.14f), Shade(coat, 0.8f));
            c = Paint(c, Capsule(x, y, 0.12f, -0.35f, 0.42f, 0.5f, 0.07f), SRgb{40, 30, 26});
            c = Paint(c, Ellipse(x, y, -0.15f, -0.28f, 0.035f, 0.035f), SRgb{20, 16, 16});
            // The bridle is a thin line along the head's own outline, so its capsule must stay the
            // same as head's.
            c = Paint(c, std::fabs(Capsule(x, y, -0.05f, -0.3f, -0.55f, 0.05f, 0.17f)) - 0.015f, m_Accent);
            break;
        }
        case EItemThing::SWORD: {
            // A straight sword on the diagonal: blade, guard, hilt bound in the accent colour, a tassel.
            c = Paint(c, Capsule(x, y, -0.55f, 0.55f, 0.6f, -0.6f, 0.045f), metal);
            c = Paint(c, Capsule(x, y, -0.55f, 0.55f, 0.6f, -0.6f, 0.008f), Shade(metal, 0.75f));
            // The guard crosses the blade's axis at a right angle, centred on it at (-0.49, 0.49).
            c = Paint(c, Capsule(x, y, -0.6f, 0.38f, -0.38f, 0.6f, 0.035f), gold);
            c = Paint(c, Capsule(x, y, -0.75f, 0.75f, -0.55f, 0.55f, 0.045f), m_Accent);
            c = Paint(c, Capsule(x, y, -0.78f, 0.78f, -0.82f, 0.92f, 0.03f), m_Accent);
            break;
        }
        case EItemThing::SPEAR: {
            c = Paint(c, Capsule(x, y, -0.7f, 0.75f, 0.45f, -0.45f, 0.03f), wood);
            const float head = std::max(Capsule(x, y, 0.42f, -0.42f, 0.72f, -0.72f, 0.09f), -Capsule(x, y, 0.3f, -0.3f, 0.42f, -0.42f, 0.02f));
            // The slot cut out of the head's base leaves the shaft painted before it visible
            // there.
            c = Paint(c, head, metal);
            c = Paint(c, Capsule(x, y, 0.38f, -0.38f, 0.3f, -0.1f, 0.03f), m_Accent);
            break;
        }
        case EItemThing::BOW: {
            // A bow's curve and its string.
            const float arc = std::max(std::fabs(Ellipse(x, y, 0.35f, 0.0f, 0.85f, 0.8f)) - 0.035f, x - 0.1f);
            c = Paint(c, arc, wood);
            // The string's ends meet the bow's curve: at x -0.26 the ellipse stands at 0.8 *
            // sqrt(1 - (0.61 / 0.85)^2), about 0.56 above and below the middle.
            c = Paint(c, Capsule(x, y, -0.26f, -0.55f, -0.26f, 0.55f, 0.008f), SRgb{230, 226, 214});
            c = Paint(c, Box(x, y, -0.5f, 0.0f, 0.05f, 0.1f, 0.02f), m_Accent);
            break;
        }
        case EItemThing::BOOK: {
            // A bound book of bamboo strips: the slats, the cords across them, a title band.
            const float book = Box(x, y, 0.0f, 0.0f, 0.55f, 0.62f, 0.03f);
            c = Paint(c, book, SRgb{214, 192, 140});
            // A line every 0.11 across, clipped to the book. Adding 2 keeps fmod's argument
            // positive; for a negative x its result would be negative too, and the lines would be
            // lost on the left half.
            const float slats = std::max(book, std::fabs(std::fmod(x + 2.0f, 0.11f) - 0.055f) - 0.006f);
            c = Paint(c, slats, SRgb{150, 118, 70});
            for (const float cy : {-0.35f, 0.35f}) {
                c = Paint(c, std::max(book, std::fabs(y - cy) - 0.02f), SRgb{90, 50, 30});
            }
            c = Paint(c, Box(x, y, 0.3f, 0.0f, 0.08f, 0.3f, 0.01f), m_Accent);
            break;
        }
        case EItemThing::MAP: {
            // An unrolled map: rolls at both ends, rivers and a mountain range on the sheet.
            const float sheet = Box(x, y, 0.0f, 0.0f, 0.62f, 0.45f, 0.01f);
            c = Paint(c, sheet, SRgb{228, 212, 168});
            // The river follows y = 0.12 * sin(6x); its distance is measured straight up and down,
            // so it looks slightly thinner where it slopes.
            c = Paint(c, std::max(sheet, std::fabs(std::sin(x * 6.0f) * 0.12f - y) - 0.018f), SRgb{70, 110, 160});
            for (int m = 0; m < 3; ++m) {
                const float mx = -0.35f + 0.2f * static_cast<float>(m);
                // Each mountain is a triangle with its peak at y -0.34 and its foot at y -0.1,
                // about 0.17 to either side; the peaks stand 0.2 apart, so their feet overlap into
                // one range.
                c = Paint(c, std::max(sheet, std::max(std::fabs(x - mx) * 1.4f - (y + 0.34f), y + 0.1f)), SRgb{110, 130, 80});
            }
            for (const float rx : {-0.66f, 0.66f}) {
                // The rolls come last because they cover the sheet's side edges at 0.62.
                c = Paint(c, Capsule(x, y, rx, -0.52f, rx, 0.52f, 0.07f), wood);
            }
            break;
        }
        case EItemThing::MEDICINE: {
            // A gourd of medicine with a cord at its waist and a stopper.
            c = Paint(c, std::min(Ellipse(x, y, 0.0f, 0.28f, 0.42f, 0.42f), Ellipse(x, y, 0.0f, -0.3f, 0.26f, 0.26f)),
                      SRgb{196, 150, 66});
            c = Paint(c, Box(x, y, 0.0f, -0.02f, 0.2f, 0.04f, 0.02f), m_Accent);
            c = Paint(c, Box(x, y, 0.0f, -0.62f, 0.08f, 0.08f, 0.03f), wood);
            // The highlight's edge is eight times softer than a shape's and it is mixed in at 45
            // percent at most, so the gourd's colour stays visible beneath.
            c = Mix(c, SRgb{255, 248, 220}, 0.45f * Cover(Ellipse(x, y, -0.15f, 0.15f, 0.1f, 0.16f), 8.0f));
            break;
        }
        case EItemThing::SEAL: {
            // A jade seal: a square block with a crouching beast on top and a red cord.
            const SRgb jade{96, 170, 132};
            c = Paint(c, Box(x, y, 0.0f, 0.3f, 0.48f, 0.3f, 0.04f), jade);
            c = Paint(c, Ellipse(x, y, 0.0f, -0.15f, 0.36f, 0.22f), Shade(jade, 0.9f));
            c = Paint(c, Ellipse(x, y, -0.28f, -0.3f, 0.12f, 0.12f), Shade(jade, 0.9f));
            c = Paint(c, Capsule(x, y, 0.3f, -0.15f, 0.6f, -0.5f, 0.03f), SRgb{190, 40, 36});
            c = Paint(c, std::max(Box(x, y, 0.0f, 0.3f, 0.48f, 0.3f, 0.04f), std::fabs(y - 0.3f) - 0.012f), Shade(jade, 0.7f));
            break;
        }
        case EItemThing::ORNAMENT: {
            // A jade disc with its hole, hung on a cord with a tassel.
            c = Paint(c, Capsule(x, y, 0.0f, -0.8f, 0.0f, -0.45f, 0.015f), m_Accent);
            // The hole is cut from the disc's distance, not painted over, so the ground and the
            // shadow show through it.
            c = Paint(c, std::max(Ellipse(x, y, 0.0f, 0.0f, 0.45f, 0.45f), -Ellipse(x, y, 0.0f, 0.0f, 0.15f, 0.15f)), SRgb{150, 196, 170});
            c = Paint(c, Capsule(x, y, 0.0f, 0.45f, 0.0f, 0.8f, 0.03f), m_Accent);
            break;
        }
        }
        return c;
    }

    const SItemLook& m_Look;
    float m_fPixel;
    SRgb m_Accent;
};

}  // namespace

// The tests run upwards and each relies on the ones before it: kind 9 fails the test for 7 and
// passes the one for 10, so it is a bow. Negative kinds count as horses, and those above 21 as
// ornaments.
EItemThing ItemThingOfKind(int32_t kind)
{
    if (kind <= 0) {
        return EItemThing::HORSE;
    }
    if (kind <= 4) {
        return EItemThing::SWORD;
    }
    if (kind <= 7) {
        return EItemThing::SPEAR;
    }
    if (kind <= 10) {
        return EItemThing::BOW;
    }
    if (kind <= 17) {
        return EItemThing::BOOK;
    }
    if (kind <= 19) {
        return EItemThing::MAP;
    }
    return kind == 20 ? EItemThing::MEDICINE : kind == 21 ? EItemThing::SEAL : EItemThing::ORNAMENT;
}

std::vector<SItemLook> ItemLooksOfScenario(const CScenarioBuilder& scenario)
{
    using S = SItemSaveData;
    std::vector<SItemLook> looks;
    for (uint32_t n = 0; n < scenario.uiGetRecordCount(DATA_KIND_ITEM); ++n) {
        const S r = scenario.GetRecord<S>(DATA_KIND_ITEM, n);
        // A record with an empty name is skipped, so a look's place in the result is not its
        // record number.
        if (r.pbyGet<S::kName>()[0] != 0) {
            looks.push_back(SItemLook{static_cast<uint32_t>(r.nGet<S::kStill>()), ItemThingOfKind(r.nGet<S::kKind>())});
        }
    }
    return looks;
}

// Gives a number without a record a repeatable thing; the 9 has to match the number of things
// Thing can paint.
SItemLook ItemLookOfNumber(uint32_t still) { return SItemLook{still, static_cast<EItemThing>(uiPaintMix(still, 7) % 9)}; }

Bytes ItemPixels(const SItemLook& look)
{
    constexpr uint32_t kSize = 4;
    const uint32_t side = 1u << kPortraitLog2Side[kSize];
    const uint32_t w = kPortraitWidth[kSize];
    const uint32_t h = kPortraitHeight[kSize];
    // The texture is a square of side pixels with the picture in its top left corner; what lies
    // outside w x h stays zero, see-through. w and h must not exceed side.
    Bytes pixels(size_t{side} * side * 4, 0);
    // Both axes are scaled by the shorter side, so that shapes keep their proportions in a picture
    // that isn't square.
    const float half = static_cast<float>(std::min(w, h)) / 2.0f;
    const CItemPaint paint(look, 1.0f / half);
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            // The half pixel samples each pixel at its centre, which keeps the picture symmetrical
            // about 0.
            const SRgb c = paint.At((static_cast<float>(x) + 0.5f - w / 2.0f) / half, (static_cast<float>(y) + 0.5f - h / 2.0f) / half);
            // Rows are side pixels apart, not w.
            uint8_t* out = &pixels[(size_t{y} * side + x) * 4];
            // Clamped first because converting a float outside a byte's range is undefined; the
            // fraction is dropped.
            out[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 255.0f));
            out[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 255.0f));
            out[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 255.0f));
            out[3] = 255;
        }
    }
    return pixels;
}

}  // namespace content_builder
