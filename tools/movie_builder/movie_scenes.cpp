// The player's movies' pictures, drawn frame by frame.
#include "movie_scenes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "for_cafe/video/movie_table.h"
#include "sample_movies.h"

namespace movie_builder {

namespace {

// Four blocks of fifteen from here: 4 to 18 the gate movies, 19 to 33 the secret plans, 34 to 48
// the short forms, and 49 where the duels begin. MovieSceneOf finds a movie's place in its block
// by a remainder, so the block starts must stay a multiple of kPlanMovies apart.
constexpr int32_t kFirstPlanMovie = 4;   // the gate movies' first (MVS_01_00)
constexpr int32_t kFirstOwnPlan = 19;    // the secret plans' first (MVS_00_00)
constexpr int32_t kPlanMovies = 15;      // of each kind, and of the short forms after them
constexpr int32_t kFirstDuelOpening = 49;
// MovieSceneOf adds 0 to 4 to EMovieScene::FIRE, so the five plan scenes must be consecutive
// enumerators in this order.
constexpr int32_t kSceneKinds = 5;       // fire, flood, arrows, ambush, rocks

// Goes from a (t = 0) to b (t = 1), each channel rounded: 200 towards 100 at t = 0.25 gives 175. t
// is clamped, so callers may pass ramps that run past either end.
SRgb Mix(SRgb a, SRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return SRgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Darkens towards black. Since Mix clamps, a k above 1 returns c unchanged and cannot brighten it.
SRgb Scaled(SRgb c, double k) { return Mix(SRgb{0, 0, 0}, c, k); }

// Five-by-seven letters of the lettered logos, a row a byte (bit 4 the leftmost column).
struct SGlyph {
    char c;
    uint8_t rows[7];
};
constexpr SGlyph kGlyphs[] = {
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}}, {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
};

// Drawing on a caller's buffer, which it neither owns nor clears; the buffer must hold width x
// height pixels without padding between rows. Every shape ends in Blend, which clips, so shapes
// may lie partly or wholly outside the picture. The sizes are kept signed so that negative
// coordinates compare correctly.
class CCanvas {
public:
    CCanvas(uint32_t width, uint32_t height, SRgb* pixels)
        : m_nWidth(static_cast<int32_t>(width)), m_nHeight(static_cast<int32_t>(height)), m_pPixels(pixels)
    {
    }
    int32_t nWidth() const { return m_nWidth; }
    int32_t nHeight() const { return m_nHeight; }

    // Mixes c over what is already there, so the order of drawing matters: alpha 1 replaces the
    // pixel, alpha 0 leaves it.
    void Blend(int32_t x, int32_t y, SRgb c, double alpha = 1.0)
    {
        if (x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight) {
            SRgb& p = m_pPixels[y * m_nWidth + x];
            p = Mix(p, c, alpha);
        }
    }
    // The right and bottom edges are exclusive; a rectangle with x1 <= x0 or y1 <= y0 draws
    // nothing. The loops are cut to the picture beforehand, so the part outside costs no time.
    void Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, SRgb c, double alpha = 1.0)
    {
        for (int32_t y = std::max(y0, 0); y < std::min(y1, m_nHeight); ++y) {
            for (int32_t x = std::max(x0, 0); x < std::min(x1, m_nWidth); ++x) {
                Blend(x, y, c, alpha);
            }
        }
    }
    void Disc(double cx, double cy, double r, SRgb c, double alpha = 1.0)
    {
        // The casts cut towards zero, which for negative bounds is inwards; the extra pixel on
        // each side keeps the rim inside the box.
        for (int32_t y = static_cast<int32_t>(cy - r) - 1; y <= static_cast<int32_t>(cy + r) + 1; ++y) {
            for (int32_t x = static_cast<int32_t>(cx - r) - 1; x <= static_cast<int32_t>(cx + r) + 1; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= r) {
                    // The outermost pixel of the radius is softened: with r = 3, a pixel centre
                    // 2.4 away gets 0.6 of alpha, and one 2 or less away gets all of it.
                    Blend(x, y, c, alpha * std::clamp(r - d, 0.0, 1.0));
                }
            }
        }
    }
    void Line(double x0, double y0, double x1, double y1, double thick, SRgb c, double alpha = 1.0)
    {
        // Two steps to a pixel along the longer axis, so the squares leave no gaps. The + 1 keeps
        // steps above zero for a line that is a single point, which the division below needs.
        const int32_t steps = static_cast<int32_t>(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2) + 1;
        for (int32_t s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const double x = x0 + (x1 - x0) * t;
            const double y = y0 + (y1 - y0) * t;
            const int32_t h = static_cast<int32_t>(thick / 2);
            // A square stamp at least one pixel wide; thick 2 covers x - 1 and x. Neighbouring
            // stamps overlap, so with alpha below 1 the same pixel is blended more than once and
            // the line comes out denser than alpha says.
            Fill(static_cast<int32_t>(x) - h, static_cast<int32_t>(y) - h, static_cast<int32_t>(x) - h + std::max(1, static_cast<int32_t>(thick)),
                 static_cast<int32_t>(y) - h + std::max(1, static_cast<int32_t>(thick)), c, alpha);
        }
    }
    // A triangle's inside, by the signs of its edges.
    void Triangle(double ax, double ay, double bx, double by, double cx, double cy, SRgb c, double alpha = 1.0)
    {
        // The cross product of the edge with the way to the point: its sign tells on which side of
        // the edge the point lies.
        const auto edge = [](double px, double py, double qx, double qy, double x, double y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        const int32_t x0 = static_cast<int32_t>(std::floor(std::min({ax, bx, cx})));
        const int32_t x1 = static_cast<int32_t>(std::ceil(std::max({ax, bx, cx})));
        const int32_t y0 = static_cast<int32_t>(std::floor(std::min({ay, by, cy})));
        const int32_t y1 = static_cast<int32_t>(std::ceil(std::max({ay, by, cy})));
        for (int32_t y = y0; y <= y1; ++y) {
            for (int32_t x = x0; x <= x1; ++x) {
                const double px = x + 0.5;
                const double py = y + 0.5;
                const double e0 = edge(ax, ay, bx, by, px, py);
                const double e1 = edge(bx, by, cx, cy, px, py);
                const double e2 = edge(cx, cy, ax, ay, px, py);
                // Both signs are accepted, so the corners may be given clockwise or anticlockwise.
                // Points exactly on an edge count as inside.
                if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) {
                    Blend(x, y, c, alpha);
                }
            }
        }
    }
    // Text in the five-by-seven letters, each pixel scale square, centred on cx.
    void Text(const char* text, int32_t cx, int32_t top, int32_t scale, SRgb c, double alpha = 1.0)
    {
        const int32_t count = static_cast<int32_t>(std::strlen(text));
        // A letter takes six columns, five of its own and one of space, and the last space is not
        // counted. Four letters at scale 4 are (4 * 6 - 1) * 4 = 92 pixels wide and start 46 left
        // of cx.
        int32_t x = cx - (count * 6 - 1) * scale / 2;
        for (const char* p = text; *p != '\0'; ++p, x += 6 * scale) {
            const SGlyph* glyph = std::find_if(std::begin(kGlyphs), std::end(kGlyphs), [p](const SGlyph& g) { return g.c == *p; });
            // A character without a glyph, such as the space in a name, is left blank; the loop's
            // own step still moves x on by one cell.
            if (glyph == std::end(kGlyphs)) {
                continue;
            }
            for (int32_t row = 0; row < 7; ++row) {
                for (int32_t col = 0; col < 5; ++col) {
                    if (glyph->rows[row] & (0x10 >> col)) {
                        Fill(x + col * scale, top + row * scale, x + (col + 1) * scale, top + (row + 1) * scale, c, alpha);
                    }
                }
            }
        }
    }

private:
    int32_t m_nWidth;
    int32_t m_nHeight;
    SRgb* m_pPixels;
};

// The forces' banner colours.
constexpr SRgb kForceColours[] = {{200, 40, 36}, {40, 80, 200}, {40, 150, 60}, {220, 190, 40}, {140, 50, 160}};

// Sky from its top colour to its horizon colour above horizon, ground below.
void SkyAndGround(CCanvas& c, int32_t horizon, SRgb top, SRgb low, SRgb ground)
{
    // One row at a time. The ground begins at its full colour and darkens to about 70 percent at
    // the bottom. The sky's division runs just for rows above the horizon, so a horizon of 0 does
    // not divide by zero.
    for (int32_t y = 0; y < c.nHeight(); ++y) {
        const SRgb row = y < horizon ? Mix(top, low, static_cast<double>(y) / horizon)
                                     : Scaled(ground, 1.0 - 0.3 * (y - horizon) / std::max(1, c.nHeight() - horizon));
        c.Fill(0, y, c.nWidth(), y + 1, row);
    }
}

// A banner on its pole, its foot at (x, foot), risen by rise (0 to 1), waving with the time.
void Banner(CCanvas& c, double x, double foot, double rise, SRgb colour, double t)
{
    // The pole is 26 pixels high and the cloth 12 when fully risen; at rise 0.5 they are 13 and 6.
    // At rise 0 the cloth is empty, but Line still leaves one pole pixel at the foot.
    const double top = foot - 26 * rise;
    c.Line(x, foot, x, top, 1, SRgb{50, 36, 24});
    // The cloth is ten columns of one pixel, each shifted by a sine that lags its neighbour's,
    // which makes the wave run along it.
    for (int32_t k = 0; k < 10; ++k) {
        const double wave = 1.5 * std::sin(t * 6 + k * 0.7);
        c.Fill(static_cast<int32_t>(x + 1 + k), static_cast<int32_t>(top + wave), static_cast<int32_t>(x + 2 + k),
               static_cast<int32_t>(top + wave + 12 * rise), colour);
    }
}

// A foot soldier's figure standing at (x, foot) in colour.
void Soldier(CCanvas& c, double x, double foot, SRgb colour)
{
    c.Fill(static_cast<int32_t>(x) - 2, static_cast<int32_t>(foot) - 8, static_cast<int32_t>(x) + 2,
           static_cast<int32_t>(foot), colour);
    c.Disc(x, foot - 10, 2.2, SRgb{220, 180, 140});
    c.Line(x + 3, foot, x + 3, foot - 14, 1, SRgb{90, 80, 70});
}

// The land of the campaign map at map point (x, y): sea, shore, fields or hills.
SRgb LandAt(double x, double y)
{
    // A fixed sum of sines serves as the height of the land. It depends on the map point alone, so
    // the land keeps its shape from frame to frame while PaintMap scrolls over it.
    const double v = std::sin(x * 0.045 + 1.3) + std::sin(y * 0.08 + 0.4) + 0.8 * std::sin((x + 1.7 * y) * 0.031) +
                     0.5 * std::sin(x * 0.13 - y * 0.11);
    if (v < -0.2) {
        // Heights from -3 to -0.2 run from deep to shallow water colour; the few below -3 are
        // clamped by Mix.
        return Mix(SRgb{24, 60, 130}, SRgb{40, 90, 160}, (v + 3.0) / 2.8);
    }
    if (v < 0.0) {
        return SRgb{196, 184, 132};
    }
    // The river winds around y = 56, up to 14 either way, and is about 2.4 pixels wide. It is
    // tested after sea and shore, so it shows on land alone, and before the hills, so it cuts
    // through them.
    const double river = std::abs(std::sin(x * 0.05) * 14 + 56 - y);
    if (river < 1.2) {
        return SRgb{60, 110, 180};
    }
    return v > 1.4 ? SRgb{112, 100, 70} : Mix(SRgb{70, 124, 58}, SRgb{100, 140, 70}, (v - 0.0) / 1.4);
}

// The cities of the map and their forces.
struct SCity {
    double x, y;
};
// Positions in the map points of LandAt, not screen pixels. The order sets when each banner rises
// in the opening and its colour; with five colours for seven cities, the last two take the first
// two again.
constexpr SCity kCities[] = {{30, 40}, {70, 76}, {110, 36}, {150, 80}, {190, 50}, {230, 86}, {260, 30}};

void PaintMap(CCanvas& c, double t, double duration, bool ending)
{
    // The opening scrolls the map 14 pixels a second; the ending stands still at 40.
    const double pan = ending ? 40.0 : t * 14.0;
    for (int32_t y = 0; y < c.nHeight(); ++y) {
        for (int32_t x = 0; x < c.nWidth(); ++x) {
            SRgb p = LandAt(x + pan, y);
            if (ending) {
                // Dusk: the light goes orange, most at the top.
                p = Mix(p, SRgb{230, 120, 50}, 0.45 - 0.25 * y / c.nHeight());
            }
            c.Blend(x, y, p);
        }
    }
    if (ending) {
        c.Disc(c.nWidth() * 0.8, 14 + t * 6, 10, SRgb{255, 200, 110}, 0.85);
    }
    for (size_t i = 0; i < std::size(kCities); ++i) {
        const double x = kCities[i].x - pan;
        // The wide margin on the left is for the banner, whose cloth reaches 11 pixels to the
        // right of its pole: it still shows when its city has left the picture.
        if (x < -12 || x > c.nWidth() + 2) {
            continue;
        }
        c.Fill(static_cast<int32_t>(x) - 3, static_cast<int32_t>(kCities[i].y) - 3, static_cast<int32_t>(x) + 4,
               static_cast<int32_t>(kCities[i].y) + 2, SRgb{230, 226, 210});
        // The banners rise one after another, a quarter second apart and 0.6 seconds each: the
        // seventh (i = 6) starts at 1.5 s and is up at 2.1 s.
        const double rise = ending ? 1.0 : std::clamp((t - 0.25 * i) / 0.6, 0.0, 1.0);
        const SRgb colour = ending ? SRgb{230, 190, 60} : kForceColours[i % std::size(kForceColours)];
        // Without this test a city whose turn has not come would show the single pole pixel that
        // Banner draws at rise 0.
        if (rise > 0) {
            Banner(c, x, kCities[i].y - 3, rise, colour, t + i);
        }
    }
    // The game's name over the opening's last second.
    if (!ending) {
        // Zero until one second before the end, then full after half a second, so the name stands
        // for the last half second. The dark copy, one pixel right and down, must be drawn first
        // to lie behind as a shadow.
        const double a = std::clamp((t - (duration - 1.0)) / 0.5, 0.0, 1.0);
        c.Text("QUOR", c.nWidth() / 2 + 1, c.nHeight() / 2 - 13, 4, SRgb{20, 14, 10}, a * 0.8);
        c.Text("QUOR", c.nWidth() / 2, c.nHeight() / 2 - 14, 4, SRgb{240, 200, 90}, a);
    }
}

void PaintCompanyLogo(CCanvas& c, double t, double duration)
{
    // Fade in over the first 0.5 s times fade out over the last 0.3 s: in a movie of 2 s, t = 1.85
    // gives 1 * 0.5. The emblem and name fade by darkening their colours, which suits the nearly
    // black ground.
    const double a = std::clamp(t / 0.5, 0.0, 1.0) * std::clamp((duration - t) / 0.3, 0.0, 1.0);
    c.Fill(0, 0, c.nWidth(), c.nHeight(), SRgb{12, 12, 16});
    const double cx = c.nWidth() / 2.0;
    const double cy = c.nHeight() / 2.0 - 12;
    const SRgb gold{214, 172, 64};
    c.Disc(cx, cy, 24, Scaled(gold, a));
    // The ground's colour over the gold disc leaves a ring five pixels wide.
    c.Disc(cx, cy, 19, SRgb{12, 12, 16});
    // The emblem's diamond turns in as it fades in.
    const double turn = (1.0 - std::clamp(t / 0.8, 0.0, 1.0)) * 1.2;
    // The diamond's corners, a quarter turn apart. The turn falls from 1.2 radians to 0 in 0.8 s,
    // so the diamond comes to rest with its corners on the axes.
    double px[4], py[4];
    for (int32_t k = 0; k < 4; ++k) {
        px[k] = cx + 13 * std::cos(turn + k * M_PI / 2);
        py[k] = cy + 13 * std::sin(turn + k * M_PI / 2);
    }
    const SRgb red = Scaled(SRgb{190, 40, 40}, a);
    // The diamond as two triangles sharing the diagonal from corner 0 to corner 2.
    c.Triangle(px[0], py[0], px[1], py[1], px[2], py[2], red);
    c.Triangle(px[0], py[0], px[2], py[2], px[3], py[3], red);
    c.Text("STUDIO Q", static_cast<int32_t>(cx), c.nHeight() - 30, 2, Scaled(SRgb{230, 226, 214}, a));
}

void PaintSeriesLogo(CCanvas& c, double t, double duration)
{
    for (int32_t y = 0; y < c.nHeight(); ++y) {
        c.Fill(0, y, c.nWidth(), y + 1, Mix(SRgb{128, 22, 20}, SRgb{56, 8, 8}, static_cast<double>(y) / c.nHeight()));
    }
    // The brush stroke sweeps in, then the name.
    const double sweep = std::clamp(t / 0.7, 0.0, 1.0);
    const int32_t mid = c.nHeight() / 2;
    for (int32_t x = 0; x < static_cast<int32_t>(c.nWidth() * sweep); ++x) {
        // The stroke's uneven edge: a half height of 22 that wavers by less than 5. The letters,
        // 35 pixels high around mid, still fit inside it.
        const int32_t half = 22 + static_cast<int32_t>(3 * std::sin(x * 0.21) + 2 * std::sin(x * 0.05));
        c.Fill(x, mid - half, x + 1, mid + half, SRgb{24, 16, 14});
    }
    // The name starts to appear at 0.6 s, just before the stroke is complete at 0.7 s. At the end
    // the name alone fades; the stroke stays.
    const double a = std::clamp((t - 0.6) / 0.5, 0.0, 1.0) * std::clamp((duration - t) / 0.3, 0.0, 1.0);
    c.Text("QUOR", c.nWidth() / 2, mid - 17, 5, SRgb{236, 196, 84}, a);
}

// Paints one of the five plan scenes over a day or night land. Two clocks drive it: p, the share
// of the movie gone by, moves what happens once (fire spreading, water rising), and t, in seconds,
// moves what repeats (flames, smoke, waves), so those keep their speed in the short forms.
void PaintPlan(CCanvas& c, EMovieScene scene, double t, double duration, bool night, int32_t variant)
{
    const int32_t horizon = c.nHeight() * 3 / 5;
    if (night) {
        SkyAndGround(c, horizon, SRgb{8, 10, 34}, SRgb{34, 34, 70}, SRgb{28, 44, 30});
        c.Disc(c.nWidth() * 0.15, 16, 7, SRgb{236, 232, 200});
    } else {
        SkyAndGround(c, horizon, SRgb{96, 150, 214}, SRgb{206, 222, 234}, SRgb{82, 120, 54});
    }
    const double p = std::clamp(t / duration, 0.0, 1.0);
    // The enemy takes the colour after the own force's, so the two differ for every variant.
    const SRgb enemy = kForceColours[(variant + 1) % std::size(kForceColours)];
    const SRgb own = kForceColours[variant % std::size(kForceColours)];
    switch (scene) {
    case EMovieScene::FIRE: {
        // A camp of tents catches fire; smoke rises.
        for (int32_t k = 0; k < 5; ++k) {
            const double x = 20 + k * 36;
            c.Triangle(x - 14, horizon + 20, x + 14, horizon + 20, x, horizon + 2, SRgb{214, 200, 160});
            // The tents catch fire from left to right: tent k starts at p = 0.075 * k and burns
            // fully half a movie later, so the fifth goes from 0.3 to 0.8.
            const double grow = std::clamp(p * 2.0 - k * 0.15, 0.0, 1.0);
            for (int32_t f = 0; f < 4; ++f) {
                const double h = grow * (16 + 8 * std::sin(t * 11 + k * 2 + f * 1.7));
                const double fx = x - 8 + f * 5;
                // While grow is 0 the flame has no height and Triangle draws nothing: pixel
                // centres never lie on the flat base line, and off it the edge signs differ. The
                // yellow core must follow the orange flame to show in front of it.
                c.Triangle(fx - 4, horizon + 20, fx + 4, horizon + 20, fx + std::sin(t * 7 + f), horizon + 20 - h,
                           SRgb{240, 110, 20});
                c.Triangle(fx - 2, horizon + 20, fx + 2, horizon + 20, fx, horizon + 20 - h * 0.6, SRgb{255, 220, 80});
            }
            for (int32_t s = 0; s < 3; ++s) {
                // Each puff climbs 40 pixels and starts again below; s and k space the puffs out.
                // Its alpha follows grow, so no smoke stands over a tent that does not burn yet.
                const double rise = std::fmod(t * 14 + s * 9 + k * 5, 40.0);
                c.Disc(x + std::sin(rise * 0.2) * 4, horizon - rise, 3 + rise * 0.12, SRgb{90, 90, 96}, grow * 0.5);
            }
        }
        break;
    }
    case EMovieScene::FLOOD: {
        // The enemy's camp by the river; the water breaks through and rises over it.
        for (int32_t k = 0; k < 8; ++k) {
            // The soldiers are drawn before the water, whose 0.9 alpha lets them show faintly once
            // it covers them.
            Soldier(c, 40 + k * 16, horizon + 24, enemy);
        }
        // The water climbs from the bottom edge to 8 pixels above the horizon and is there at p =
        // 1 / 1.3, about 0.77. With a height of 112 the horizon is 67 and the level goes from 112
        // to 59.
        const double level = c.nHeight() - (c.nHeight() - horizon + 8) * std::clamp(p * 1.3, 0.0, 1.0);
        for (int32_t x = 0; x < c.nWidth(); ++x) {
            const double crest = level + 2.5 * std::sin(x * 0.18 - t * 8);
            c.Fill(x, static_cast<int32_t>(crest), x + 1, c.nHeight(), SRgb{44, 96, 170}, 0.9);
            c.Fill(x, static_cast<int32_t>(crest), x + 1, static_cast<int32_t>(crest) + 1, SRgb{220, 236, 250});
        }
        break;
    }
    case EMovieScene::ARROWS: {
        // Two lines of soldiers; volleys fly from the left line over to the right one.
        for (int32_t k = 0; k < 6; ++k) {
            Soldier(c, 14 + k * 7, horizon + 22 + (k % 2) * 6, own);
            Soldier(c, c.nWidth() - 14 - k * 7, horizon + 22 + (k % 2) * 6, enemy);
        }
        for (int32_t a = 0; a < 18; ++a) {
            // Each arrow repeats its flight about every 1.1 s; the 0.137 offsets spread the
            // eighteen over the cycle, so some are in the air at any time.
            const double flight = std::fmod(t * 0.9 + a * 0.137, 1.0);
            const double x0 = 20 + (a % 6) * 6;
            const double x1 = c.nWidth() - 20 - (a % 5) * 7;
            const double x = x0 + (x1 - x0) * flight;
            // 4 * flight * (1 - flight) is 0 at both ends and 1 in the middle, so the arc peaks 50
            // pixels above its start.
            const double y = horizon + 10 - 50 * 4 * flight * (1 - flight);
            // The arc's derivative, dy over dx, which tilts the arrow along its path: negative,
            // thus pointing up, in the first half, level at flight 0.5, then down. It must be
            // changed together with the arc above.
            const double slope = -50 * 4 * (1 - 2 * flight) / (x1 - x0);
            c.Line(x - 4, y - 4 * slope, x + 4, y + 4 * slope, 1, SRgb{40, 30, 24});
        }
        break;
    }
    case EMovieScene::AMBUSH: {
        // An enemy column marches along the road; banners and soldiers rise out of the tall grass.
        c.Fill(0, horizon + 16, c.nWidth(), horizon + 24, SRgb{170, 150, 110});
        for (int32_t k = 0; k < 7; ++k) {
            // The column moves left at 16 pixels a second with 14 between soldiers. The remainder
            // brings one that passes x = 0 back in from 20 pixels beyond the right edge, out of
            // sight.
            Soldier(c, std::fmod(c.nWidth() + 20 - t * 16 + k * 14, c.nWidth() + 20.0), horizon + 22, enemy);
        }
        // Nothing stirs until 30 percent of the movie; the banners are up at 70 percent.
        const double rise = std::clamp((p - 0.3) / 0.4, 0.0, 1.0);
        for (int32_t k = 0; k < 9; ++k) {
            const double x = 10 + k * 21;
            Banner(c, x, horizon + 14 - 4 * (k % 2), rise, own, t + k);
        }
        // The grass comes after the banners so that it covers the feet of their poles, and they
        // seem to rise out of it.
        for (int32_t x = 0; x < c.nWidth(); x += 2) {
            const double h = 8 + 3 * std::sin(x * 0.7) + std::sin(t * 5 + x);
            c.Line(x, horizon + 14, x + std::sin(t * 3 + x * 0.2), horizon + 14 - h, 1, SRgb{50, 100, 36});
        }
        break;
    }
    case EMovieScene::ROCKS:
    // Shares the rocks' picture, so a scene without a case of its own still draws something.
    default: {
        // Boulders roll down the slope onto a column in the pass.
        const double slopeTop = horizon - 40;
        c.Triangle(c.nWidth() * 0.35, horizon + 30, c.nWidth() + 4.0, slopeTop, c.nWidth() + 4.0, horizon + 30,
                   SRgb{128, 100, 70});
        for (int32_t k = 0; k < 6; ++k) {
            Soldier(c, 12 + k * 11, horizon + 30, enemy);
        }
        for (int32_t r = 0; r < 4; ++r) {
            // Boulder r sets off at p = 0.12 * r. The first is down at two thirds of the movie;
            // the fourth starts at 0.36 and has gone 96 percent of its way at the end.
            const double along = std::clamp(p * 1.5 - r * 0.18, 0.0, 1.0);
            const double x = c.nWidth() - 10 - along * (c.nWidth() * 0.6);
            // A straight way down, less the size of a sine: the boulder hops up to 5 pixels above
            // the line and never sinks below it.
            const double y = slopeTop + 4 + along * (horizon + 22 - slopeTop) - std::abs(std::sin(along * 12)) * 5;
            c.Disc(x, y, 6 - r * 0.6, SRgb{110, 108, 104});
            c.Disc(x - 1.5, y - 1.5, 2, SRgb{150, 148, 142});
        }
        break;
    }
    }
}

// A rider on his horse at (x, foot), facing right when right is set.
void Rider(CCanvas& c, double x, double foot, bool right, SRgb armour, double t)
{
    const double dir = right ? 1.0 : -1.0;
    // The two legs swing by this in opposite directions. Callers shift t to put two horses out of
    // step.
    const double gallop = std::sin(t * 12) * 2;
    c.Fill(static_cast<int32_t>(x - 11), static_cast<int32_t>(foot - 16), static_cast<int32_t>(x + 11),
           static_cast<int32_t>(foot - 8), SRgb{110, 70, 40});
    c.Fill(static_cast<int32_t>(x + dir * 9 - 3), static_cast<int32_t>(foot - 22), static_cast<int32_t>(x + dir * 9 + 3),
           static_cast<int32_t>(foot - 14), SRgb{110, 70, 40});
    for (int32_t leg = 0; leg < 2; ++leg) {
        const double lx = x + (leg == 0 ? -8 : 8);
        c.Line(lx, foot - 8, lx + (leg == 0 ? gallop : -gallop), foot, 2, SRgb{80, 50, 30});
    }
    c.Fill(static_cast<int32_t>(x - 3), static_cast<int32_t>(foot - 28), static_cast<int32_t>(x + 3),
           static_cast<int32_t>(foot - 16), armour);
    c.Disc(x, foot - 31, 3, SRgb{220, 180, 140});
    c.Line(x + dir * 2, foot - 20, x + dir * 22, foot - 34, 1, SRgb{200, 200, 210});
}

// A fighter on foot at (x, foot), facing right when right is set; a woman's hair hangs long behind
// her; her weapon raised or struck.
void Fighter(CCanvas& c, double x, double foot, bool right, bool woman, bool struck, SRgb armour)
{
    const double dir = right ? 1.0 : -1.0;
    c.Line(x - 3, foot, x - 1, foot - 14, 2, SRgb{60, 46, 36});
    c.Line(x + 3, foot, x + 1, foot - 14, 2, SRgb{60, 46, 36});
    c.Fill(static_cast<int32_t>(x - 5), static_cast<int32_t>(foot - 32), static_cast<int32_t>(x + 5),
           static_cast<int32_t>(foot - 14), armour);
    if (woman) {
        c.Fill(static_cast<int32_t>(x - dir * 4 - 2), static_cast<int32_t>(foot - 38), static_cast<int32_t>(x - dir * 4 + 2),
               static_cast<int32_t>(foot - 18), SRgb{26, 18, 16});
    }
    c.Disc(x, foot - 37, 4, SRgb{222, 184, 146});
    c.Fill(static_cast<int32_t>(x - 4), static_cast<int32_t>(foot - 42), static_cast<int32_t>(x + 4),
           static_cast<int32_t>(foot - 39), woman ? SRgb{26, 18, 16} : SRgb{150, 130, 60});
    // The weapon's hand. A struck weapon reaches 24 pixels forward from it, so with PaintDuel's
    // closest gap of 20 the blade's tip passes the middle of the picture, where the flash is
    // drawn.
    const double hx = x + dir * 5;
    const double hy = foot - 28;
    if (struck) {
        c.Line(hx, hy, hx + dir * 24, hy + 6, 2, SRgb{214, 214, 224});
    } else {
        c.Line(hx, hy, hx + dir * 8, hy - 22, 2, SRgb{214, 214, 224});
    }
}

void PaintDuel(CCanvas& c, int32_t movie, double t, double duration)
{
    const int32_t horizon = c.nHeight() / 2;
    SkyAndGround(c, horizon, SRgb{150, 110, 90}, SRgb{232, 188, 130}, SRgb{120, 104, 70});
    const SRgb left{176, 40, 36};
    const SRgb right{40, 70, 170};
    const int32_t foot = c.nHeight() - 14;
    if (movie < movie_table::kFirstDuelMovie) {
        // The riders ride at each other from the field's two sides.
        const double p = std::clamp(t / duration, 0.0, 1.0);
        // Both riders stop 20 pixels short of the middle: in a width of 192 they go from 20 to 76
        // and from 172 to 116, and do not overlap.
        Rider(c, 20 + p * (c.nWidth() / 2.0 - 40), foot, true, left, t);
        Rider(c, c.nWidth() - 20 - p * (c.nWidth() / 2.0 - 40), foot, false, right, t + 0.3);
        return;
    }
    // The pairing of the duel: 0 two men, 1 a woman on the right, 2 a woman on the left, 3 two
    // women.
    const int32_t k = movie - movie_table::kFirstDuelMovie;
    const bool leftWoman = k >= 2;
    const bool rightWoman = k % 2 == 1;
    // The phase this time falls in, and how long since it began.
    const std::span<const uint32_t> ends = DuelPhaseEndsMs();
    const uint32_t ms = static_cast<uint32_t>(t * 1000);
    size_t phase = 0;
    // The ends are taken as rising times in milliseconds. A time equal to an end already belongs
    // to the next phase; after the last end, phase equals ends.size() and counts from that end.
    while (phase < ends.size() && ms >= ends[phase]) {
        ++phase;
    }
    const uint32_t begun = phase == 0 ? 0 : ends[phase - 1];
    const double since = (ms - begun) / 1000.0;
    // In the first 0.4 s of each phase the fighters step in from 34 to 20 pixels off the middle,
    // and the next phase starts them at 34 again.
    const double close = std::clamp(since / 0.4, 0.0, 1.0);
    const double gap = 34 - 14 * close;
    // The blows alternate, the left fighter's in even phases; the weapon falls once the step in is
    // complete.
    const bool leftStrikes = phase % 2 == 0;
    Fighter(c, c.nWidth() / 2.0 - gap, foot, true, leftWoman, leftStrikes && close >= 1.0, left);
    Fighter(c, c.nWidth() / 2.0 + gap, foot, false, rightWoman, !leftStrikes && close >= 1.0, right);
    // The clash's flash as the blows meet.
    const double flash = std::clamp(1.0 - (since - 0.4) / 0.3, 0.0, 1.0) * (close >= 1.0 ? 1.0 : 0.0);
    if (flash > 0) {
        const double cx = c.nWidth() / 2.0;
        const double cy = foot - 26;
        for (int32_t r = 0; r < 8; ++r) {
            // Eight rays an eighth of a turn apart; adding the phase turns the star by a radian
            // from one clash to the next.
            const double a = r * M_PI / 4 + phase;
            c.Line(cx, cy, cx + std::cos(a) * 12 * flash, cy + std::sin(a) * 12 * flash, 1, SRgb{255, 244, 180}, flash);
        }
        c.Disc(cx, cy, 4 * flash, SRgb{255, 255, 230}, flash);
    }
}

}  // namespace

EMovieScene MovieSceneOf(int32_t movie, bool* night)
{
    // night may be null for callers that want the scene alone. When given, it is set for every
    // movie, and is true for the gate movies, 4 to 18.
    if (night != nullptr) {
        *night = movie >= kFirstPlanMovie && movie < kFirstOwnPlan;
    }
    // The numbers 0 to 3 are used directly as scenes, so the first four enumerators must keep
    // those values.
    if (movie <= 3) {
        return static_cast<EMovieScene>(movie);
    }
    // Must come before the remainder below, which would otherwise turn the duels into plan scenes.
    if (movie >= kFirstDuelOpening) {
        return movie >= movie_table::kFirstDuelMovie ? EMovieScene::DUEL : EMovieScene::DUEL_OPENING;
    }
    // Movies 12, 27 and 42 all give k = 8, and 8 % 5 = 3 is the ambush: a gate movie, its secret
    // plan and its short form share a scene.
    const int32_t k = (movie - kFirstPlanMovie) % kPlanMovies;
    return static_cast<EMovieScene>(static_cast<int32_t>(EMovieScene::FIRE) + k % kSceneKinds);
}

// Paints one frame of a movie: the frame number becomes a time in seconds, MovieSceneOf chooses
// the scene, and its painter draws from time and duration alone. Nothing is kept between calls, so
// frames can be painted in any order. pixels must hold width x height entries, row by row.
void PaintMovieScene(int32_t movie, uint32_t frame, uint32_t framesPerSecond, uint32_t width, uint32_t height,
                     SRgb* pixels)
{
    CCanvas c(width, height, pixels);
    // The painters blend over what is there, so the buffer's earlier content is wiped first.
    c.Fill(0, 0, c.nWidth(), c.nHeight(), SRgb{0, 0, 0});
    // Frame 45 at 30 frames a second is 1.5 s. A rate of 0 counts as 1, which avoids dividing by
    // zero.
    const double t = static_cast<double>(frame) / std::max(1u, framesPerSecond);
    // The length comes from the movie's sample specification; the fades and p are timed by it, so
    // it must match the length the frames are encoded for.
    const double duration = SampleMovieSpec(movie).durationMs / 1000.0;
    bool night = false;
    const EMovieScene scene = MovieSceneOf(movie, &night);
    switch (scene) {
    case EMovieScene::COMPANY_LOGO:
        PaintCompanyLogo(c, t, duration);
        break;
    case EMovieScene::SERIES_LOGO:
        PaintSeriesLogo(c, t, duration);
        break;
    case EMovieScene::OPENING:
    case EMovieScene::ENDING:
        PaintMap(c, t, duration, scene == EMovieScene::ENDING);
        break;
    case EMovieScene::DUEL_OPENING:
    case EMovieScene::DUEL:
        PaintDuel(c, movie, t, duration);
        break;
    default:
        // The variant is 0, 1 or 2, the round of five scenes within the block, and picks the
        // forces' colours: movie 12 gives 8 / 5 = 1.
        PaintPlan(c, scene, t, duration, night, (movie - kFirstPlanMovie) % kPlanMovies / kSceneKinds);
        break;
    }
}

}  // namespace movie_builder
