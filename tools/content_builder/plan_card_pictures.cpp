// The secret plans' card pictures, painted pixel by pixel from shapes.
#include "content_builder/plan_card_pictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "content_builder/paint_mix.h"
#include "content_builder/shape_distance.h"

namespace content_builder {

namespace plan_card_pictures_cpp {

using paint::SRgb;
using paint::Shade;
using shape::Box;
using shape::Capsule;
using shape::Ellipse;

// Paints the plan cards' pictures one pixel at a time and packs a run of them into an archive.
// BuildPlanCardArchive either asks for id-coded parts or calls PlanCardPixel for each pixel; that
// turns the part number into a plan and a bright or dark look, and asks CPlanPaint for the colour.
// The painter picks a scene from the plan's number and layers shapes back to front by signed
// distance, so the order of the paint calls decides what hides what. Nothing is kept between
// pixels: a colour depends only on the part, x and y.
constexpr SIdCodedPartSize kPartSize{72, 97};

// What each plan is, by its number: the three named by hand (estrangement, fire attack, rumour), then
// the made ones in the order of their names (ambush, false report, surprise attack, ...).
constexpr EPlanScene kScenes[kPlanCardCount] = {
    EPlanScene::SPY,       EPlanScene::FIRE,      EPlanScene::LETTER,    EPlanScene::AMBUSH,
    EPlanScene::LETTER,    EPlanScene::NIGHT,     EPlanScene::WALL,      EPlanScene::FLOOD,
    EPlanScene::SPY,       EPlanScene::SHIPS,     EPlanScene::WALL,      EPlanScene::STORM,
    EPlanScene::FORMATION, EPlanScene::AMBUSH,    EPlanScene::FORMATION, EPlanScene::STORM,
    EPlanScene::FLOOD,     EPlanScene::FIRE,      EPlanScene::ROCKS,     EPlanScene::STORM,
    EPlanScene::LETTER,    EPlanScene::SPY,       EPlanScene::LETTER,    EPlanScene::LETTER,
    EPlanScene::GOLD,      EPlanScene::SPY,       EPlanScene::PACT,      EPlanScene::SPY,
    EPlanScene::PACT,      EPlanScene::PACT,      EPlanScene::FORMATION, EPlanScene::FORMATION,
    EPlanScene::FORMATION, EPlanScene::FORMATION, EPlanScene::FORMATION, EPlanScene::WALL,
    EPlanScene::SPY,       EPlanScene::SPY,       EPlanScene::NIGHT,     EPlanScene::MAP,
    EPlanScene::SHIPS,     EPlanScene::FIRE,      EPlanScene::AMBUSH,    EPlanScene::WALL,
    EPlanScene::MAP,       EPlanScene::SPY,       EPlanScene::FIRE,      EPlanScene::FLOOD,
    EPlanScene::NIGHT,     EPlanScene::WALL,      EPlanScene::MAP,       EPlanScene::MAP,
    EPlanScene::STORM,     EPlanScene::NIGHT,     EPlanScene::FIRE,      EPlanScene::WALL,
    EPlanScene::NIGHT,     EPlanScene::AMBUSH,    EPlanScene::FLOOD,     EPlanScene::ROCKS,
};

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// paint::Mix does not clamp, and the gradients here pass raw ratios that leave 0 to 1, such as (y
// - 0.58) / 0.22, which is negative above the ground line. Clamping holds the end colour there.
SRgb MixWithin(const SRgb& a, const SRgb& b, float t) { return paint::Mix(a, b, Clamp01(t)); }

// One card's painter, in units of the picture's height (x from 0 to the aspect, y from 0 at the top
// to 1 at the bottom). The lowest fifth is the name plate's band, which the card letters over.
class CPlanPaint {
public:
    // The pixel size divides in Cover, so it must be above zero. The scene is looked up once here,
    // and a plan outside the table still gets one.
    CPlanPaint(int32_t plan, float aspect, float pixel)
        : m_nPlan(plan), m_eScene(ePlanSceneOf(plan)), m_fAspect(aspect), m_fPixel(pixel)
    {
    }

    // Runs the scene first and the band and rim after it, so scenes may draw past 0.8 or over the
    // edges without harm: whatever they leave there is covered.
    SRgb At(float x, float y) const
    {
        SRgb c = Scene(x, y);
        // The name plate's band and a gilt rim round the whole picture.
        c = Paint(c, 0.8f - y, MixWithin(SRgb{96, 64, 36}, SRgb{60, 38, 20}, (y - 0.8f) / 0.2f));
        // The distance to the inner box is negated below, so the paint lands outside the box
        // instead of in it. The 0.03 left on each side is about 3 pixels of a picture 97 high.
        const float inner = Box(x, y, m_fAspect / 2, 0.5f, m_fAspect / 2 - 0.03f, 0.47f, 0.02f);
        return Paint(c, -inner, SRgb{200, 160, 72});
    }

private:
    // Turns a signed distance into coverage with a soft edge one pixel wide: half a pixel inside
    // gives 1, the edge itself 0.5, half a pixel outside 0. Shapes thinner than a pixel therefore
    // never cover fully.
    float Cover(float d) const { return Clamp01(0.5f - d / m_fPixel); }
    // A shape is anything negative inside, so plain arithmetic works as well as the shape calls:
    // 0.8 - y fills all below 0.8, std::min of two distances joins shapes, and std::max keeps only
    // their overlap.
    SRgb Paint(const SRgb& under, float d, const SRgb& colour) const { return MixWithin(under, colour, Cover(d)); }
    float Cx() const { return m_fAspect / 2; }
    // A wave of the plan's own phase, for the lie of hills and water.
    float Wave(float x, float k) const { return std::sin(x * k + static_cast<float>(m_nPlan)); }

    // The gradient ends at y 0.6, just about where the ground starts, so the low colour is reached
    // at the horizon and not at the foot of the picture.
    SRgb Sky(float y, const SRgb& top, const SRgb& low) const { return MixWithin(top, low, y / 0.6f); }
    // Fills everything below a line that rolls between y 0.56 and 0.60 with the plan's phase. The
    // grass darkens from 0.58 down to 0.8, where the name band takes over. It paints over what is
    // already there, so it goes after the sky and before anything standing on it.
    SRgb Ground(const SRgb& under, float x, float y, const SRgb& grass) const
    {
        return Paint(under, 0.58f + 0.02f * Wave(x, 9.0f) - y, MixWithin(grass, Shade(grass, 0.7f), (y - 0.58f) / 0.22f));
    }

    // Each scene returns an opaque colour for the point and starts from its own background, so
    // none depends on another. MAP shares the default, which gives a scene value without a case of
    // its own a picture too.
    SRgb Scene(float x, float y) const
    {
        switch (m_eScene) {
        case EPlanScene::FIRE:
            return Fire(x, y);
        case EPlanScene::FLOOD:
            return Flood(x, y);
        case EPlanScene::AMBUSH:
            return Ambush(x, y);
        case EPlanScene::NIGHT:
            return Night(x, y);
        case EPlanScene::ROCKS:
            return Rocks(x, y);
        case EPlanScene::LETTER:
            return Letter(x, y);
        case EPlanScene::SPY:
            return Spy(x, y);
        case EPlanScene::GOLD:
            return Gold(x, y);
        case EPlanScene::PACT:
            return Pact(x, y);
        case EPlanScene::FORMATION:
            return Formation(x, y);
        case EPlanScene::WALL:
            return Wall(x, y, SRgb{110, 160, 214});
        case EPlanScene::STORM:
            return Storm(x, y);
        case EPlanScene::SHIPS:
            return Ships(x, y);
        case EPlanScene::MAP:
        default:
            return Map(x, y);
        }
    }

    // A fort of wall and keep at x, standing on the ground line.
    SRgb Fort(SRgb c, float x, float y, float at, const SRgb& wall, const SRgb& roof) const
    {
        // The wall spans y 0.46 to 0.58, so its foot meets the middle of the ground line, and the
        // keep reaches down to 0.47 to leave no gap between them. The roofs follow to cover the
        // top edges, and the gate comes last.
        c = Paint(c, Box(x, y, at, 0.52f, 0.2f, 0.06f, 0.0f), wall);
        c = Paint(c, Box(x, y, at, 0.4f, 0.09f, 0.07f, 0.0f), wall);
        c = Paint(c, Capsule(x, y, at - 0.13f, 0.33f, at + 0.13f, 0.33f, 0.018f), roof);
        c = Paint(c, Capsule(x, y, at - 0.23f, 0.46f, at + 0.23f, 0.46f, 0.014f), roof);
        return Paint(c, Box(x, y, at, 0.54f, 0.035f, 0.04f, 0.015f), Shade(roof, 0.6f));
    }

    // A flame rising from its foot at x, y: red outside, yellow at the heart.
    SRgb Flame(SRgb c, float x, float y, float fx, float fy, float h) const
    {
        // All three ellipses scale with h, and each smaller one must follow the larger or be
        // hidden by it. With h 0.16 the outer one reaches about 0.17 above the foot and the yellow
        // heart about 0.07.
        c = Paint(c, Ellipse(x, y, fx, fy - h * 0.5f, h * 0.32f, h * 0.55f), SRgb{226, 70, 24});
        c = Paint(c, Ellipse(x, y, fx, fy - h * 0.38f, h * 0.2f, h * 0.38f), SRgb{250, 150, 30});
        return Paint(c, Ellipse(x, y, fx, fy - h * 0.25f, h * 0.1f, h * 0.2f), SRgb{255, 230, 120});
    }

    // A soldier's head and spear seen over cover: helmet at x, y, the spear leaning right.
    SRgb Soldier(SRgb c, float x, float y, float sx, float sy, const SRgb& helmet) const
    {
        // The spear goes first and the helmet last, so the helmet hides the top of the face.
        // Nothing is drawn below the head: a caller that wants the soldier behind cover paints
        // that cover afterwards, as Ambush does with its ridge.
        c = Paint(c, Capsule(x, y, sx + 0.02f, sy + 0.02f, sx + 0.06f, sy - 0.2f, 0.006f), SRgb{90, 62, 36});
        c = Paint(c, Capsule(x, y, sx + 0.06f, sy - 0.2f, sx + 0.065f, sy - 0.24f, 0.01f), SRgb{210, 214, 220});
        c = Paint(c, Ellipse(x, y, sx, sy + 0.03f, 0.03f, 0.035f), SRgb{210, 170, 130});
        return Paint(c, Ellipse(x, y, sx, sy, 0.038f, 0.025f), helmet);
    }

    SRgb Fire(float x, float y) const
    {
        SRgb c = Sky(y, SRgb{60, 24, 30}, SRgb{240, 130, 50});
        // Smoke puffs that rise from y 0.25 to 0.07 and widen as they go. Each fades in over 0.04
        // from its edge and mixes at most half way, so where two overlap fully a quarter of the
        // sky still shows.
        for (int32_t k = 0; k < 5; ++k) {
            const float d = Ellipse(x, y, Cx() + 0.05f * k - 0.08f, 0.25f - 0.045f * k, 0.08f + 0.03f * k, 0.05f + 0.02f * k);
            c = MixWithin(c, SRgb{54, 46, 50}, 0.5f * Clamp01(-d / 0.04f));
        }
        c = Ground(c, x, y, SRgb{90, 66, 40});
        c = Fort(c, x, y, Cx(), SRgb{120, 100, 90}, SRgb{40, 30, 30});
        for (int32_t f = 0; f < 5; ++f) {
            const float fx = Cx() - 0.2f + 0.1f * f;
            // The middle flame stands on the keep at 0.36, the others in front of the wall at 0.5.
            // The plan shifts the sine, so the heights, between 0.12 and 0.20, differ from one
            // fire plan to the next.
            c = Flame(c, x, y, fx, f == 2 ? 0.36f : 0.5f, 0.16f + 0.04f * std::sin(f * 1.9f + m_nPlan));
        }
        return c;
    }

    SRgb Flood(float x, float y) const
    {
        SRgb c = Sky(y, SRgb{90, 110, 140}, SRgb{190, 200, 210});
        // A broken dyke at the left, a roof in the water and the flood in bands of waves.
        c = Paint(c, std::min(Box(x, y, 0.06f, 0.5f, 0.1f, 0.08f, 0.02f), 0.8f - y), SRgb{120, 96, 64});
        c = Paint(c, Capsule(x, y, Cx() + 0.05f, 0.42f, Cx() + 0.22f, 0.42f, 0.03f), SRgb{70, 60, 60});
        const float surface = 0.45f + 0.015f * Wave(x, 30.0f);
        // Below the surface the colour is replaced outright, not mixed in, so the dyke and the
        // roof drawn before show only above the water. Anything meant to stand in front of the
        // flood must be painted after this block.
        if (y > surface) {
            const float band = std::sin((y - surface) * 60.0f + x * 8.0f);
            c = MixWithin(SRgb{60, 110, 170}, SRgb{30, 60, 120}, (y - surface) / 0.35f);
            // The crests are thin because only the top of the sine passes 0.85. At 60 radians per
            // unit a band repeats about every 0.105, which gives some three crests between the
            // surface and the name band.
            c = MixWithin(c, SRgb{220, 236, 250}, band > 0.85f ? 0.8f : 0.0f);
        }
        // The water pouring through the break.
        return Paint(c, Capsule(x, y, 0.12f, 0.44f, 0.22f, 0.58f, 0.03f), SRgb{200, 224, 246});
    }

    SRgb Ambush(float x, float y) const
    {
        SRgb c = Sky(y, SRgb{120, 170, 220}, SRgb{220, 230, 230});
        // A plain with a road and a small column on it, watched by soldiers behind the near ridge.
        c = Paint(c, 0.38f - y, MixWithin(SRgb{150, 180, 100}, SRgb{120, 150, 80}, (y - 0.38f) / 0.2f));
        c = Paint(c, Capsule(x, y, 0.0f, 0.47f, m_fAspect, 0.42f, 0.016f), SRgb{190, 160, 110});
        for (int32_t k = 0; k < 5; ++k) {
            c = Paint(c, Box(x, y, 0.12f + 0.045f * k, 0.44f, 0.01f, 0.018f, 0.004f), SRgb{60, 70, 150});
        }
        const float ridge = 0.6f + 0.03f * Wave(x, 7.0f);
        for (int32_t s = 0; s < 5; ++s) {
            // Each helmet sits on the ridge's height at its own x, so the formula must match the
            // one for the ridge above, wave number included. The ridge is painted after the
            // soldiers and hides them from just below that line.
            c = Soldier(c, x, y, 0.07f + 0.14f * s, 0.6f + 0.03f * Wave(0.07f + 0.14f * s, 7.0f), SRgb{170, 40, 36});
        }
        return Paint(c, ridge + 0.015f + 0.01f * std::sin(x * 90.0f) - y, SRgb{50, 96, 40});
    }

    SRgb Night(float x, float y) const
    {
        SRgb c = Sky(y, SRgb{10, 14, 40}, SRgb{40, 50, 90});
        for (int32_t s = 0; s < 14; ++s) {
            // The hash places the stars the same way for a plan on every run. The salts s and s +
            // 40 keep x and y from being tied together. A remainder of 500 gives x at half the
            // width, and in the next line, divided by 3000, y 0.167; no star is lower than a third
            // of the height.
            const float sx = static_cast<float>(uiPaintMix(static_cast<uint32_t>(m_nPlan), s) % 1000) / 1000.0f * m_fAspect;
            const float sy = static_cast<float>(uiPaintMix(static_cast<uint32_t>(m_nPlan), s + 40) % 1000) / 3000.0f;
            c = Paint(c, Ellipse(x, y, sx, sy, 0.006f, 0.006f), SRgb{230, 230, 200});
        }
        // A crescent moon, dark hills and riders with torches.
        c = Paint(c, std::max(Ellipse(x, y, m_fAspect * 0.75f, 0.14f, 0.07f, 0.07f),
                              -Ellipse(x, y, m_fAspect * 0.79f, 0.12f, 0.065f, 0.065f)),
                  SRgb{250, 236, 170});
        c = Ground(c, x, y, SRgb{26, 34, 40});
        for (int32_t r = 0; r < 4; ++r) {
            const float rx = 0.1f + 0.15f * r;
            const float ry = 0.6f + 0.02f * (r % 2);
            c = Paint(c, Ellipse(x, y, rx, ry, 0.05f, 0.025f), SRgb{12, 12, 16});
            c = Paint(c, Box(x, y, rx + 0.02f, ry - 0.05f, 0.012f, 0.035f, 0.006f), SRgb{12, 12, 16});
            c = Paint(c, Capsule(x, y, rx + 0.03f, ry - 0.06f, rx + 0.05f, ry - 0.12f, 0.004f), SRgb{40, 30, 20});
            // The flame's foot is the torch's upper end, so the two positions must change
            // together.
            c = Flame(c, x, y, rx + 0.05f, ry - 0.12f, 0.05f);
        }
        return c;
    }

    SRgb Rocks(float x, float y) const
    {
        SRgb c = Sky(y, SRgb{130, 170, 210}, SRgb{220, 220, 210});
        // A cliff on the left, a narrow pass below it and boulders tumbling down on a column.
        c = Ground(c, x, y, SRgb{150, 130, 90});
        // Negative to the left of the rock's edge. The edge runs from about x 0.28 at the top to
        // 0.14 at y 0.8, so the cliff overhangs the pass; the small wave roughens it.
        const float cliff = x - (0.28f - 0.18f * y + 0.02f * Wave(y, 40.0f));
        c = Paint(c, cliff, MixWithin(SRgb{120, 110, 100}, SRgb{80, 72, 66}, y));
        for (int32_t k = 0; k < 5; ++k) {
            c = Paint(c, Box(x, y, 0.36f + 0.05f * k, 0.68f, 0.012f, 0.02f, 0.004f), SRgb{60, 70, 150});
        }
        for (int32_t b = 0; b < 4; ++b) {
            const float bx = 0.26f + 0.07f * b;
            const float by = 0.24f + 0.1f * b;
            c = Paint(c, Ellipse(x, y, bx, by, 0.045f, 0.04f), SRgb{110, 100, 92});
            c = Paint(c, Ellipse(x, y, bx - 0.012f, by - 0.012f, 0.016f, 0.012f), SRgb{160, 150, 140});
            // A short streak above and to the left of the boulder, back along the line the four of
            // them follow, which reads as falling motion.
            c = Paint(c, Capsule(x, y, bx - 0.05f, by - 0.06f, bx - 0.02f, by - 0.03f, 0.004f), SRgb{240, 240, 230});
        }
        return c;
    }

    // A desk of dark wood, seen from above.
    SRgb Desk(float x, float y) const
    {
        SRgb c = MixWithin(SRgb{110, 70, 40}, SRgb{70, 44, 26}, y);
        // The grain is a sine down the picture, about 13 stripes, bent sideways by the inner sine
        // of x. The outer 0.5 + 0.5 keeps the mix within 0 to 1.
        return MixWithin(c, Shade(c, 0.85f), 0.5f + 0.5f * std::sin(y * 80.0f + 3.0f * std::sin(x * 9.0f)));
    }

    // Nothing here reads the plan's number, so all plans given this scene share one picture.
    SRgb Letter(float x, float y) const
    {
        SRgb c = Desk(x, y);
        // An unrolled scroll with lines of writing, its rolls at the ends, and a brush lying across it.
        c = Paint(c, Box(x, y, Cx(), 0.42f, 0.24f, 0.28f, 0.0f), SRgb{236, 224, 190});
        c = Paint(c, Capsule(x, y, Cx() - 0.27f, 0.14f, Cx() + 0.27f, 0.14f, 0.025f), SRgb{150, 40, 30});
        c = Paint(c, Capsule(x, y, Cx() - 0.27f, 0.7f, Cx() + 0.27f, 0.7f, 0.025f), SRgb{150, 40, 30});
        for (int32_t l = 0; l < 6; ++l) {
            const float lx = Cx() + 0.16f - 0.065f * l;
            // Columns run from right to left, and l % 3 ends them at 0.56, 0.52 or 0.48, so the
            // writing does not stop in one straight line.
            c = Paint(c, Capsule(x, y, lx, 0.22f, lx, 0.56f - 0.04f * (l % 3), 0.008f), SRgb{40, 34, 30});
        }
        c = Paint(c, Ellipse(x, y, Cx() - 0.12f, 0.6f, 0.04f, 0.04f), SRgb{200, 40, 30});
        c = Paint(c, Capsule(x, y, Cx() + 0.1f, 0.5f, Cx() + 0.3f, 0.76f, 0.01f), SRgb{60, 40, 20});
        return Paint(c, Capsule(x, y, Cx() + 0.08f, 0.47f, Cx() + 0.11f, 0.51f, 0.014f), SRgb{20, 20, 20});
    }

    SRgb Spy(float x, float y) const
    {
        // A hooded figure by a lantern in a dark passage, his dagger drawn.
        SRgb c = MixWithin(SRgb{30, 28, 40}, SRgb{60, 50, 50}, y);
        const float glow = Ellipse(x, y, m_fAspect * 0.78f, 0.3f, 0.25f, 0.25f);
        // The light is strongest at the lantern, where it mixes half way, and fades to nothing at
        // the rim of the glow. It must precede the figure, which would otherwise be lit instead of
        // standing dark against it.
        c = MixWithin(c, SRgb{180, 120, 50}, 0.5f * Clamp01(-glow / 0.25f));
        c = Paint(c, Box(x, y, m_fAspect * 0.78f, 0.3f, 0.03f, 0.045f, 0.01f), SRgb{250, 200, 90});
        c = Paint(c, 0.74f - y, SRgb{46, 40, 40});
        // The second term is 0.28 - y, so std::max cuts off the capsule's round top above 0.28,
        // where the hood takes over. The next line cuts the foot at 0.75, just below the floor's
        // edge at 0.74.
        const float body = std::max(Capsule(x, y, Cx() - 0.04f, 0.3f, Cx() - 0.06f, 0.72f, 0.13f), 0.74f - y - 0.46f);
        c = Paint(c, std::max(body, y - 0.75f), SRgb{16, 16, 22});
        c = Paint(c, Ellipse(x, y, Cx() - 0.03f, 0.26f, 0.07f, 0.08f), SRgb{16, 16, 22});
        c = Paint(c, Ellipse(x, y, Cx(), 0.27f, 0.03f, 0.012f), SRgb{200, 170, 130});
        c = Paint(c, Capsule(x, y, Cx() + 0.08f, 0.5f, Cx() + 0.2f, 0.38f, 0.008f), SRgb{220, 226, 234});
        return Paint(c, Capsule(x, y, Cx() + 0.06f, 0.52f, Cx() + 0.09f, 0.49f, 0.014f), SRgb{90, 60, 30});
    }

    SRgb Gold(float x, float y) const
    {
        SRgb c = Desk(x, y);
        // An open chest and coins spilled before it.
        c = Paint(c, Box(x, y, Cx(), 0.28f, 0.2f, 0.08f, 0.02f), SRgb{120, 60, 30});
        c = Paint(c, Box(x, y, Cx(), 0.5f, 0.22f, 0.14f, 0.01f), SRgb{140, 72, 36});
        // The gold spans 0.35 to 0.41 and covers the seam between lid and chest at 0.36, so it has
        // to follow both.
        c = Paint(c, Box(x, y, Cx(), 0.38f, 0.2f, 0.03f, 0.0f), SRgb{240, 200, 70});
        for (int32_t band : {-1, 1}) {
            c = Paint(c, Box(x, y, Cx() + band * 0.14f, 0.5f, 0.012f, 0.14f, 0.0f), SRgb{200, 170, 80});
        }
        for (int32_t k = 0; k < 9; ++k) {
            const float kx = Cx() - 0.24f + 0.06f * k;
            const float ky = 0.7f + 0.02f * std::sin(k * 2.1f);
            // Coins are 0.064 wide but only 0.06 apart, so each laps a little over the one before.
            // The lighter face is smaller and set slightly higher, which leaves the dark disc
            // showing as a thicker lower rim.
            c = Paint(c, Ellipse(x, y, kx, ky, 0.032f, 0.02f), SRgb{190, 150, 40});
            c = Paint(c, Ellipse(x, y, kx, ky - 0.004f, 0.026f, 0.014f), SRgb{250, 214, 90});
        }
        return c;
    }

    SRgb Pact(float x, float y) const
    {
        SRgb c = Desk(x, y);
        // A treaty on the desk under two crossed banners, sealed twice in red.
        const SRgb left = m_nPlan % 2 == 0 ? SRgb{60, 90, 180} : SRgb{40, 140, 70};
        const SRgb right = SRgb{190, 50, 40};
        // The poles mirror each other and cross at the middle, near y 0.4. The treaty, painted
        // later with its top edge at 0.38, covers the crossing.
        c = Paint(c, Capsule(x, y, 0.08f, 0.74f, m_fAspect - 0.12f, 0.1f, 0.01f), SRgb{80, 56, 30});
        c = Paint(c, Capsule(x, y, m_fAspect - 0.08f, 0.74f, 0.12f, 0.1f, 0.01f), SRgb{80, 56, 30});
        c = Paint(c, Box(x, y, 0.2f, 0.16f, 0.08f, 0.06f, 0.0f), left);
        c = Paint(c, Box(x, y, m_fAspect - 0.2f, 0.16f, 0.08f, 0.06f, 0.0f), right);
        c = Paint(c, Box(x, y, Cx(), 0.54f, 0.2f, 0.16f, 0.0f), SRgb{236, 226, 196});
        for (int32_t l = 0; l < 4; ++l) {
            c = Paint(c, Capsule(x, y, Cx() - 0.14f, 0.44f + 0.05f * l, Cx() + 0.14f, 0.44f + 0.05f * l, 0.005f),
                      SRgb{60, 50, 40});
        }
        c = Paint(c, Ellipse(x, y, Cx() - 0.09f, 0.64f, 0.035f, 0.035f), SRgb{200, 30, 30});
        return Paint(c, Ellipse(x, y, Cx() + 0.09f, 0.64f, 0.035f, 0.035f), SRgb{200, 30, 30});
    }

    // The units of a formation seen from above, by the plan: wings, scales, a snake, a half moon or a
    // square round a circle; for the others (rallying, a pincer) two groups closing in.
    SRgb Formation(float x, float y) const
    {
        SRgb c = MixWithin(SRgb{120, 160, 80}, SRgb{90, 130, 60}, y);
        c = MixWithin(c, Shade(c, 0.9f), 0.5f + 0.5f * std::sin(x * 50.0f + y * 30.0f));
        constexpr int32_t kUnits = 11;
        // Any start well beyond half a pixel means nothing is covered yet. The loop keeps the
        // smallest distance over all the units, which joins them into one shape that is painted
        // once.
        float best = 1.0f;
        for (int32_t u = 0; u < kUnits; ++u) {
            // The divisor is one less than the count so that both ends are reached: unit 0 has t 0
            // and s -1, unit 5 has s 0, unit 10 has t 1 and s 1.
            const float t = static_cast<float>(u) / (kUnits - 1);  // 0 to 1 along the formation
            const float s = 2.0f * t - 1.0f;                       // -1 to 1
            float ux = Cx() + s * 0.26f;
            float uy = 0.4f;
            // The case numbers are plan numbers and must agree with the FORMATION entries of
            // kScenes. Moving a plan in that table without changing them would draw it in another
            // plan's order.
            switch (m_nPlan) {
            case 30:  // crane's wings: a V open towards the foe above
                // The middle unit stands at y 0.55 and the two ends at 0.3.
                uy = 0.3f + 0.25f * (1.0f - std::fabs(s));
                break;
            case 31:  // fish scales: a wedge pointing up
                // The factor draws the inner units closer to the middle than an even spacing
                // would: at s 0.4 the offset is 0.067 instead of 0.104. The tip stands at y 0.27,
                // the ends at 0.62.
                ux = Cx() + s * 0.26f * (0.4f + 0.6f * std::fabs(s));
                uy = 0.62f - 0.35f * (1.0f - std::fabs(s));
                break;
            case 32:  // long snake: one winding line
                ux = Cx() + 0.12f * std::sin(t * 6.0f);
                uy = 0.12f + 0.6f * t;
                break;
            case 33:  // half moon: an arc
                ux = Cx() + 0.26f * std::sin(s * 1.4f);
                // The arc runs 1.4 radians, about 80 degrees, to each side: the middle unit is
                // highest at y 0.25 and the ends drop to about 0.5.
                uy = 0.55f - 0.3f * std::cos(s * 1.4f);
                break;
            case 34:  // square and circle: a ring
                // t 0 and t 1 fall on the same point, which closes the ring: the first and last
                // units coincide and ten places are seen.
                ux = Cx() + 0.22f * std::cos(t * 6.283f);
                uy = 0.42f + 0.22f * std::sin(t * 6.283f);
                break;
            default:  // two groups closing in on a third
                // Plans 12 and 14 come here. Units 0 to 4 form the left group, 5 to 9 the right,
                // and u % 2 staggers each by 0.03; unit 10 is the one between them.
                ux = u < 5 ? 0.1f + 0.03f * (u % 2) : (u < 10 ? m_fAspect - 0.1f - 0.03f * (u % 2) : Cx());
                uy = u < 10 ? 0.2f + 0.1f * (u % 5) : 0.4f;
                break;
            }
            best = std::min(best, Box(x, y, ux, uy, 0.025f, 0.018f, 0.004f));
        }
        c = Paint(c, best, SRgb{190, 40, 36});
        // The foe's line at the top, the direction of the advance.
        c = Paint(c, Box(x, y, Cx(), 0.06f, 0.3f, 0.015f, 0.0f), SRgb{60, 70, 150});
        return Paint(c, Capsule(x, y, Cx(), 0.22f, Cx(), 0.12f, 0.006f), SRgb{250, 240, 200});
    }

    SRgb Wall(float x, float y, const SRgb& skyTop) const
    {
        SRgb c = Sky(y, skyTop, SRgb{220, 226, 230});
        // A high stone wall with battlements, a shut gate and spears along the top.
        c = Ground(c, x, y, SRgb{120, 140, 80});
        // The half width is the whole aspect, so the side edges lie outside the picture and only
        // the top at 0.3 and the foot at 0.7 are seen.
        const float wall = Box(x, y, Cx(), 0.5f, m_fAspect, 0.2f, 0.0f);
        SRgb stone = SRgb{150, 146, 136};
        const int32_t row = static_cast<int32_t>(std::floor(y * 30.0f));
        // Odd rows are shifted by half a brick so that the upright joints do not line up. At y
        // 0.35 the row is 10 and unshifted; row 11 moves by 0.5, which is about 0.036 of the
        // height.
        const float brick = std::fmod(x * 14.0f + (row % 2) * 0.5f, 1.0f);
        if (brick < 0.06f || std::fmod(y * 30.0f, 1.0f) < 0.1f) {
            stone = SRgb{110, 106, 98};
        }
        c = Paint(c, wall, stone);
        for (int32_t m = 0; m < 8; ++m) {
            c = Paint(c, Box(x, y, 0.05f + 0.095f * m, 0.28f, 0.03f, 0.025f, 0.0f), SRgb{150, 146, 136});
        }
        c = Paint(c, Box(x, y, Cx(), 0.6f, 0.1f, 0.1f, 0.0f), SRgb{90, 56, 30});
        c = Paint(c, Ellipse(x, y, Cx(), 0.5f, 0.1f, 0.06f), SRgb{90, 56, 30});
        c = Paint(c, Capsule(x, y, Cx(), 0.46f, Cx(), 0.7f, 0.004f), SRgb{50, 30, 16});
        for (int32_t s = 0; s < 4; ++s) {
            c = Soldier(c, x, y, 0.1f + 0.18f * s, 0.23f, SRgb{60, 70, 150});
        }
        return c;
    }

    SRgb Storm(float x, float y) const
    {
        // Thunder (a bolt), wind (streaks and bending trees) or mist (bands hiding an army).
        const int32_t kind = m_nPlan == 15 ? 0 : (m_nPlan == 11 ? 1 : 2);
        // The kind was chosen by plan number: 15 is the thunder and 11 the wind, while the other
        // storm plans in the table, 19 and 52, get the mist. These numbers too must follow
        // kScenes.
        SRgb c = Sky(y, kind == 0 ? SRgb{40, 40, 56} : SRgb{140, 150, 160}, SRgb{190, 196, 200});
        c = Ground(c, x, y, SRgb{90, 120, 70});
        if (kind == 0) {
            const float bolt = std::min({Capsule(x, y, Cx() + 0.05f, 0.05f, Cx() - 0.04f, 0.25f, 0.014f),
                                         Capsule(x, y, Cx() - 0.04f, 0.25f, Cx() + 0.04f, 0.3f, 0.014f),
                                         Capsule(x, y, Cx() + 0.04f, 0.3f, Cx() - 0.06f, 0.56f, 0.01f)});
            // A halo round the bolt: 0.4 strong at its edge, 0.2 at a distance of 0.025 and gone
            // at 0.05. The bolt is painted over it next, and the clouds last, so that they hide
            // the bolt's upper end.
            c = MixWithin(c, SRgb{200, 200, 255}, 0.4f * Clamp01(-(bolt - 0.05f) / 0.05f));
            c = Paint(c, bolt, SRgb{255, 250, 200});
            for (int32_t k = 0; k < 3; ++k) {
                c = Paint(c, Ellipse(x, y, 0.12f + 0.22f * k, 0.08f, 0.16f, 0.06f), SRgb{60, 60, 76});
            }
            return c;
        }
        for (int32_t s = 0; s < 5; ++s) {
            c = Soldier(c, x, y, 0.08f + 0.14f * s, 0.56f, SRgb{170, 40, 36});
        }
        if (kind == 1) {
            for (int32_t t = 0; t < 2; ++t) {
                const float tx = 0.12f + 0.4f * t;
                c = Paint(c, Capsule(x, y, tx, 0.6f, tx + 0.06f, 0.36f, 0.012f), SRgb{80, 56, 34});
                c = Paint(c, Ellipse(x, y, tx + 0.1f, 0.34f, 0.1f, 0.06f), SRgb{60, 110, 50});
            }
            for (int32_t w = 0; w < 6; ++w) {
                const float wy = 0.1f + 0.07f * w;
                const float wave = wy + 0.02f * std::sin(x * 20.0f + w);
                // The std::max keeps the overlap of a thin wavy line and an upright strip 0.3
                // wide, which cuts each streak to length. Lower streaks start further right.
                c = Paint(c, std::max(std::fabs(y - wave) - 0.004f, std::fabs(x - (0.2f + 0.07f * w)) - 0.15f),
                          SRgb{250, 250, 250});
            }
            return c;
        }
        for (int32_t b = 0; b < 4; ++b) {
            // Measured in half widths of the band: 0 at its middle, 1 where it has faded out. The
            // band centres are 0.12 apart, twice that half width, so neighbours roughly meet
            // without piling up. The soldiers are drawn earlier so that the mist veils them.
            const float band = std::fabs(y - (0.3f + 0.12f * b + 0.02f * Wave(x, 6.0f + b))) / 0.06f;
            c = MixWithin(c, SRgb{226, 230, 232}, 0.8f * Clamp01(1.0f - band));
        }
        return c;
    }

    SRgb Ships(float x, float y) const
    {
        SRgb c = Sky(y, SRgb{110, 150, 200}, SRgb{220, 226, 230});
        const float surface = 0.42f + 0.01f * Wave(x, 24.0f);
        if (y > surface) {
            c = MixWithin(SRgb{60, 110, 160}, SRgb{24, 54, 100}, (y - surface) / 0.4f);
            c = MixWithin(c, SRgb{200, 220, 240}, std::sin(y * 90.0f + x * 10.0f) > 0.9f ? 0.5f : 0.0f);
        }
        // Three ships side by side, chained together, their sails set.
        for (int32_t s = 0; s < 3; ++s) {
            const float sx = 0.14f + 0.22f * s;
            const float sy = 0.5f + 0.05f * (s % 2);
            // Only the lower half of the ellipse is kept, since the second term cuts away all
            // above sy - 0.02. That flat cut is the deck, where the mast starts.
            c = Paint(c, std::max(Ellipse(x, y, sx, sy - 0.02f, 0.1f, 0.05f), sy - 0.02f - y), SRgb{110, 70, 36});
            c = Paint(c, Capsule(x, y, sx, sy - 0.02f, sx, sy - 0.28f, 0.005f), SRgb{70, 46, 26});
            c = Paint(c, Box(x, y, sx, sy - 0.17f, 0.06f, 0.08f, 0.01f), SRgb{236, 226, 200});
            // The chain runs to the ship on the right, so the last ship has none. The s % 2 term
            // lets its far end follow the ships' alternating heights.
            if (s < 2) {
                c = Paint(c, Capsule(x, y, sx + 0.08f, sy - 0.01f, sx + 0.14f, sy + 0.03f - 0.05f * (s % 2), 0.005f),
                          SRgb{40, 40, 44});
            }
        }
        return c;
    }

    SRgb Map(float x, float y) const
    {
        SRgb c = Desk(x, y);
        // A map of rivers and castles with the plan's arrows drawn on it.
        const float sheet = Box(x, y, Cx(), 0.42f, 0.26f, 0.3f, 0.01f);
        c = Paint(c, sheet, SRgb{226, 210, 170});
        // Keeps the drawing on the paper: the river is bounded only in width and would otherwise
        // run on over the desk, above and below the sheet.
        if (sheet < 0.0f) {
            c = Paint(c, std::fabs(x - Cx() - 0.08f * std::sin(y * 12.0f + m_nPlan)) - 0.008f, SRgb{90, 130, 180});
            for (int32_t k = 0; k < 3; ++k) {
                // The remainder deals the heights 0.2, 0.4 and 0.6 to the three castles, one each,
                // in an order turned by the plan: plan 39 has them going down from left to right,
                // plan 44 has the first lowest.
                c = Paint(c, Box(x, y, Cx() - 0.16f + 0.16f * k, 0.2f + 0.2f * ((k + m_nPlan) % 3), 0.025f, 0.02f, 0.0f),
                          SRgb{60, 40, 30});
            }
            // The arrow's shaft; the two strokes after it are its barbs, and all three share the
            // tip at Cx() + 0.12, 0.3, so they must move together.
            c = Paint(c, Capsule(x, y, Cx() - 0.18f, 0.62f, Cx() + 0.12f, 0.3f, 0.01f), SRgb{190, 30, 30});
            c = Paint(c, Capsule(x, y, Cx() + 0.12f, 0.3f, Cx() + 0.04f, 0.31f, 0.01f), SRgb{190, 30, 30});
            c = Paint(c, Capsule(x, y, Cx() + 0.12f, 0.3f, Cx() + 0.11f, 0.38f, 0.01f), SRgb{190, 30, 30});
        }
        return c;
    }

    // Besides choosing the scene, this shifts waves, stars, flames and castles, so that plans of
    // one scene need not look alike.
    int32_t m_nPlan;
    EPlanScene m_eScene;
    float m_fAspect;
    // The height of one pixel in the painter's units, which sets how wide the soft edges are.
    float m_fPixel;
};

SPartColour ToPart(const SRgb& c)
{
    // Clamping must come before the cast, as converting a float outside the byte's range is
    // undefined. Adding 0.5 rounds to the nearest: 33.75 becomes 34, and 255 becomes 255.5, which
    // still truncates to 255.
    const auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

}  // namespace plan_card_pictures_cpp

// The range check guards the table, so any number is accepted, negative ones included, and an
// unknown plan gets the map.
EPlanScene ePlanSceneOf(int32_t plan)
{
    using namespace plan_card_pictures_cpp;
    return plan >= 0 && plan < kPlanCardCount ? kScenes[plan] : EPlanScene::MAP;
}

SIdCodedPartSize PlanCardPartSize() { return plan_card_pictures_cpp::kPartSize; }

SPartColour PlanCardPixel(int32_t part, int32_t x, int32_t y)
{
    using namespace plan_card_pictures_cpp;
    const bool dark = part >= kPlanCardDarkFirst;
    // The remainder folds the dark parts onto the same plans as the bright ones. This holds only
    // while the dark run starts a whole multiple of kPlanCardCount after kPlanCardFirst, and for
    // parts not below kPlanCardFirst.
    const int32_t plan = (part - kPlanCardFirst) % kPlanCardCount;
    const float pixel = 1.0f / kPartSize.uiHeight;
    // Both sides are divided by the height, so shapes keep their proportions: the aspect is 72 /
    // 97, about 0.742, which is the largest x a scene has to fill.
    const CPlanPaint paint(plan, kPartSize.uiWidth * pixel, pixel);
    // Sampled at the pixel's middle.
    SRgb c = paint.At((static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel);
    if (dark) {
        // A plan that cannot be chosen: greyed and dimmed.
        const float grey = (c.r + c.g + c.b) / 3.0f;
        // Takes 70 percent of the colour's difference from grey away, then darkens to 45 percent.
        // A red of 200, 40, 30 has grey 90, becomes 123, 75, 72 and ends as 55, 34, 32, so a trace
        // of the hue survives.
        c = Shade(paint::Mix(c, SRgb{grey, grey, grey}, 0.7f), 0.45f);
    }
    return ToPart(c);
}

// The last part is included, so first must not exceed last: the count is unsigned and would wrap
// for a range that runs well backwards.
Bytes BuildPlanCardArchive(EPartLook look, uint32_t first, uint32_t last)
{
    const std::vector<SIdCodedPartSize> sizes(last - first + 1, PlanCardPartSize());
    if (look == EPartLook::ID_CODED) {
        return BuildIdCodedPartArchive(static_cast<int32_t>(first), sizes, EIdCodedLayout::ROWS);
    }
    // The callback's i counts from the start of this archive, so first is added to get the part's
    // own number, which decides the plan and the dark look.
    return BuildPaintedPartArchive(sizes, EIdCodedLayout::ROWS, [first](size_t i, int32_t x, int32_t y) {
        return PlanCardPixel(static_cast<int32_t>(first + i), x, y);
    });
}

}  // namespace content_builder
