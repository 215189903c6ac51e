// The start-up pictures drawn for a person: each a small picture the screens stretch over their area,
// painted from shapes (gradients, ridges, ellipses, bands), so that the sky, the gate, the clouds,
// the rooms and the new game's panels read as such at any of the screens' sizes; the panel behind a
// scenario's description is drawn at the size its page shows it.
#include "content_builder/startup_picture_painter.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"

namespace content_builder {

namespace startup_picture_painter_cpp {

constexpr int32_t kFirstPicture = 4692;

// The pictures by number (part 4692 + number).
enum EPicture : int32_t {
    EDIT_ROOM = 0,
    CLOUD_0 = 1,
    GATE_BASE_LEFT = 2,
    GATE_BASE_RIGHT = 3,
    DESCRIPTION_PANEL = 5,
    PANEL_2 = 8,
    PANEL_3 = 9,
    OPTIONS_ROOM = 10,
    GATE_OUTER_LEFT = 11,
    GATE_INNER_LEFT = 12,
    GATE_BEAM_LEFT = 13,
    GATE_BRACKET_LEFT = 14,
    GATE_OUTER_RIGHT = 15,
    GATE_INNER_RIGHT = 16,
    GATE_BEAM_RIGHT = 17,
    GATE_BRACKET_RIGHT = 18,
    ONLINE_ROOM = 21,
    LOAD_ROOM = 22,
    TITLE_SKY = 23,
    PANEL_0 = 28,
    PANEL_1 = 29,
    CLOUD_1 = 31,
    BACKDROP = 33,
    STRIP = 34,
    CLOUD_2 = 35,
    CLOUD_3 = 36,
};

constexpr SPartColour kSeeThrough{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kVermilion{184, 52, 38, 255};
constexpr SPartColour kVermilionDark{104, 26, 20, 255};
constexpr SPartColour kStone{132, 128, 120, 255};
constexpr SPartColour kTile{52, 62, 64, 255};
constexpr SPartColour kParchment{228, 210, 164, 255};
constexpr SPartColour kWood{122, 84, 50, 255};
constexpr SPartColour kWoodDark{70, 46, 28, 255};

constexpr float kPi = 3.14159265f;

SPartColour Mix(const SPartColour& from, const SPartColour& to, float t)
{
    const int32_t amount = static_cast<int32_t>(std::lround(std::clamp(t, 0.0f, 1.0f) * 256.0f));
    return MixColour(from, to, amount, 256, EMixRounding::NEAREST);
}

SPartColour Scaled(const SPartColour& c, float f)
{
    auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(std::lround(v * f), 0L, 255L)); };
    return SPartColour{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// A point of the picture in units of its width and height, from 0 to 1.
struct SAt {
    float u;
    float v;
};

// The distance of (u, v) from an ellipse's centre in units of its radii (1 on its edge).
float fEllipse(const SAt& at, float cu, float cv, float ru, float rv)
{
    const float du = (at.u - cu) / ru;
    const float dv = (at.v - cv) / rv;
    return std::sqrt(du * du + dv * dv);
}

// The evening sky from its top (deep blue) to the horizon at v = horizon (a warm glow).
SPartColour Sky(float v, float horizon)
{
    constexpr SPartColour kTop{26, 38, 86, 255};
    constexpr SPartColour kMiddle{86, 96, 150, 255};
    constexpr SPartColour kGlow{222, 158, 112, 255};
    const float t = std::clamp(v / horizon, 0.0f, 1.0f);
    return t < 0.6f ? Mix(kTop, kMiddle, t / 0.6f) : Mix(kMiddle, kGlow, (t - 0.6f) / 0.4f);
}

// The menus' backdrop: the sky over two ranges of mountains and a dark plain.
SPartColour Backdrop(const SAt& at)
{
    const float far = 0.52f + 0.05f * std::sin(at.u * 9.0f) + 0.025f * std::sin(at.u * 23.0f + 1.0f);
    const float near = 0.64f + 0.05f * std::sin(at.u * 5.0f + 2.0f) + 0.02f * std::sin(at.u * 17.0f);
    if (at.v >= near) {
        return Mix(SPartColour{40, 44, 62, 255}, SPartColour{26, 26, 36, 255}, (at.v - near) / (1.0f - near));
    }
    if (at.v >= far) {
        return Mix(SPartColour{78, 82, 116, 255}, SPartColour{56, 60, 88, 255}, (at.v - far) / 0.2f);
    }
    return Sky(at.v, 0.62f);
}

// The command strip: dark lacquer with a gold line along its top.
SPartColour Strip(const SIdCodedPartSize& size, int32_t y)
{
    if (y == 0) {
        return kOutline;
    }
    if (y <= 2) {
        return kGold;
    }
    return Mix(SPartColour{74, 30, 26, 255}, SPartColour{32, 14, 12, 255}, static_cast<float>(y) / size.uiHeight);
}

// A gate pillar: round (lit in the middle), gold rings near its ends, a stone foot.
SPartColour Pillar(const SAt& at)
{
    if (at.v > 0.94f) {
        return Scaled(kStone, 0.8f + 0.2f * std::sin(kPi * at.u));
    }
    const float round = 0.55f + 0.45f * std::sin(kPi * at.u);
    const bool ring = std::fabs(at.v - 0.08f) < 0.012f || std::fabs(at.v - 0.86f) < 0.012f;
    return Scaled(ring ? kGold : kVermilion, round);
}

// The gate's top beam: a tiled roof over a vermilion beam with a gold line; the roof's lower edge
// curves up toward the beam's outer end.
SPartColour Beam(const SAt& at, const SIdCodedPartSize& size, int32_t x, bool right)
{
    const float outer = right ? at.u : 1.0f - at.u;
    const float eave = 0.5f - 0.12f * outer * outer;
    if (at.v < eave) {
        const bool rib = x % 6 == 0;
        return Scaled(kTile, rib ? 0.7f : 1.0f + 0.25f * at.v);
    }
    if (at.v < eave + 0.06f) {
        return kGold;
    }
    (void)size;
    return Mix(kVermilion, kVermilionDark, (at.v - eave) / (1.0f - eave));
}

// A bracket under the beam: a vermilion block with a gold diamond.
SPartColour Bracket(const SAt& at)
{
    const float d = std::fabs(at.u - 0.5f) * 2.0f + std::fabs(at.v - 0.5f) * 2.0f;
    if (d < 0.55f) {
        return d < 0.3f ? kVermilionDark : kGold;
    }
    return Mix(kVermilion, kVermilionDark, at.v);
}

// A gate's foot: stone blocks.
SPartColour Base(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t row = y * 3 / std::max<int32_t>(size.uiHeight, 1);
    const int32_t brick = std::max<int32_t>(size.uiWidth / 4, 4);
    const bool joint = y % std::max<int32_t>(size.uiHeight / 3, 2) == 0 || (x + row * brick / 2) % brick == 0;
    return joint ? Scaled(kStone, 0.6f) : Scaled(kStone, 1.0f - 0.15f * static_cast<float>(row));
}

// A cloud: a few soft white ellipses, see-through around them.
SPartColour Cloud(int32_t picture, const SAt& at)
{
    struct SBlob {
        float cu, cv, ru, rv;
    };
    constexpr SBlob kBlobs[] = {
        {0.30f, 0.60f, 0.22f, 0.26f}, {0.50f, 0.45f, 0.22f, 0.34f}, {0.70f, 0.60f, 0.22f, 0.26f},
        {0.42f, 0.70f, 0.30f, 0.20f}, {0.62f, 0.72f, 0.28f, 0.18f},
    };
    // Each cloud shifts its blobs a little, so that no two look alike.
    const float shift = 0.04f * static_cast<float>(picture % 5) - 0.08f;
    float nearest = 10.0f;
    for (const SBlob& b : kBlobs) {
        nearest = std::min(nearest, fEllipse(at, b.cu + shift * (b.cv - 0.5f), b.cv, b.ru, b.rv));
    }
    if (nearest >= 1.0f) {
        return kSeeThrough;
    }
    SPartColour c = Mix(SPartColour{250, 250, 252, 255}, SPartColour{186, 190, 206, 255}, at.v);
    c.a = static_cast<uint8_t>(std::lround(std::clamp((1.0f - nearest) * 5.0f, 0.0f, 1.0f) * 150.0f));
    return c;
}

// A room's walls: a wooden room with a darker floor and a gold frame.
SPartColour RoomWall(const SAt& at, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        return kGold;
    }
    if (at.v > 0.78f) {
        return Mix(kWoodDark, Scaled(kWoodDark, 0.7f), (at.v - 0.78f) / 0.22f);
    }
    const bool plank = x % std::max<int32_t>(size.uiWidth / 12, 4) == 0;
    return Scaled(kWood, plank ? 0.8f : 0.95f + 0.1f * at.v);
}

// The Load room: shelves of scrolls.
SPartColour LoadRoom(const SAt& at, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const SPartColour wall = RoomWall(at, size, x, y);
    if (at.u < 0.2f || at.u > 0.8f || at.v < 0.14f || at.v > 0.74f) {
        return wall;
    }
    const float su = (at.u - 0.2f) / 0.6f;
    const float sv = (at.v - 0.14f) / 0.6f;
    const float shelf = sv * 3.0f;
    const float inShelf = shelf - std::floor(shelf);
    if (inShelf > 0.86f) {
        return kWoodDark;
    }
    // Scroll ends in a row: beige discs with a red core.
    const float cell = su * 8.0f;
    const SAt local{cell - std::floor(cell), inShelf / 0.86f};
    const float d = fEllipse(local, 0.5f, 0.5f, 0.42f, 0.42f);
    if (d < 0.35f) {
        return kVermilionDark;
    }
    return d < 1.0f ? Scaled(kParchment, 1.05f - 0.3f * d) : Scaled(kWoodDark, 0.8f);
}

// The Online room: two banners on poles, facing each other.
SPartColour OnlineRoom(const SAt& at, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    for (const bool left : {true, false}) {
        const float pole = left ? 0.3f : 0.7f;
        if (std::fabs(at.u - pole) < 0.006f && at.v > 0.12f && at.v < 0.8f) {
            return kWoodDark;
        }
        const float du = left ? at.u - pole : pole - at.u;
        const float wave = 0.02f * std::sin(du * 30.0f);
        if (du > 0.006f && du < 0.16f && at.v > 0.14f + wave && at.v < 0.42f + wave) {
            const SPartColour cloth = left ? SPartColour{44, 78, 168, 255} : SPartColour{176, 40, 36, 255};
            return Scaled(cloth, 0.85f + 0.25f * std::sin(du * 30.0f));
        }
    }
    return RoomWall(at, size, x, y);
}

// The Edit room: a brush over an ink stone.
SPartColour EditRoom(const SAt& at, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // The ink stone.
    if (at.u > 0.52f && at.u < 0.74f && at.v > 0.58f && at.v < 0.72f) {
        return fEllipse(at, 0.63f, 0.65f, 0.08f, 0.045f) < 1.0f ? SPartColour{12, 12, 16, 255}
                                                                 : SPartColour{58, 58, 64, 255};
    }
    // The brush along a diagonal: a bamboo handle ending in a dark tip.
    const float along = (at.u - 0.3f) * 0.7f + (at.v - 0.2f) * 0.7f;
    const float across = std::fabs((at.u - 0.3f) * 0.7f - (at.v - 0.2f) * 0.7f);
    if (along > 0.0f && along < 0.42f && across < 0.018f) {
        return SPartColour{196, 170, 96, 255};
    }
    if (along >= 0.42f && along < 0.52f && across < 0.03f * (0.52f - along) / 0.1f + 0.004f) {
        return SPartColour{20, 18, 20, 255};
    }
    return RoomWall(at, size, x, y);
}

// The Options room: a gear wheel.
SPartColour OptionsRoom(const SAt& at, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float aspect = static_cast<float>(size.uiWidth) / std::max<float>(size.uiHeight, 1.0f);
    const float du = (at.u - 0.5f) * aspect;
    const float dv = at.v - 0.45f;
    const float r = std::sqrt(du * du + dv * dv);
    const float angle = std::atan2(dv, du);
    const float outer = 0.26f + (std::cos(angle * 10.0f) > 0.2f ? 0.05f : 0.0f);
    if (r < outer && r > 0.09f) {
        return Scaled(SPartColour{170, 172, 180, 255}, 1.1f - r * 1.2f);
    }
    if (r <= 0.09f && r > 0.075f) {
        return kOutline;
    }
    return RoomWall(at, size, x, y);
}

// A new game's panel: a parchment map, its land in a tint of the panel's own.
SPartColour Panel(int32_t picture, const SAt& at, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        return Scaled(kWood, 0.8f);
    }
    const float seed = static_cast<float>(picture);
    const float coast = 0.32f + 0.06f * std::sin(at.v * 11.0f + seed) + 0.04f * std::sin(at.v * 27.0f + seed * 2.0f);
    const float dx = at.u - 0.5f;
    const float dy = at.v - 0.5f;
    const bool land = std::sqrt(dx * dx * 1.2f + dy * dy) < coast;
    const bool grid = x % std::max<int32_t>(size.uiWidth / 8, 4) == 0 || y % std::max<int32_t>(size.uiHeight / 6, 4) == 0;
    constexpr SPartColour kTints[] = {{120, 150, 86, 255}, {160, 132, 80, 255}, {108, 136, 120, 255}, {150, 110, 90, 255}};
    const SPartColour base = land ? kTints[picture % 4] : kParchment;
    return grid ? Scaled(base, 0.86f) : base;
}

// The panel behind a scenario's description, drawn at the size the scenario page shows it: a gold rim
// in a dark outline round a band of dark wood, a gold keyline, and inside a deep lacquer field, nearly
// flat so that the description's light lettering reads on it, with gold brackets in its corners.
SPartColour DescriptionPanel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr int32_t kRim = 4;
    constexpr int32_t kBand = 12;
    constexpr int32_t kBracketAt = 18;
    constexpr int32_t kBracketLength = 30;
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if (edge == 0 || edge == kBand + 1) {
        return kOutline;
    }
    if (edge < kRim) {
        // Lit from above and the left: the rim's upper and left sides lighter.
        const bool lit = (y == edge || x == edge) && y < h - 1 - edge && x < w - 1 - edge;
        return Scaled(kGold, lit ? 1.12f : 0.78f);
    }
    if (edge < kBand) {
        const bool across = y < kBand || y >= h - kBand;
        const float grain = std::sin(static_cast<float>(across ? x : y) * 0.21f + static_cast<float>(edge) * 1.7f);
        return Scaled(kWoodDark, 0.92f + 0.12f * grain);
    }
    if (edge == kBand) {
        return kGold;
    }
    // The corners' brackets: two gold strokes along the field's sides from each corner.
    const int32_t cx = std::min(x, w - 1 - x);
    const int32_t cy = std::min(y, h - 1 - y);
    const bool alongTop = (cy == kBracketAt || cy == kBracketAt + 1) && cx >= kBracketAt && cx < kBracketAt + kBracketLength;
    const bool alongSide = (cx == kBracketAt || cx == kBracketAt + 1) && cy >= kBracketAt && cy < kBracketAt + kBracketLength;
    if (alongTop || alongSide) {
        return kGold;
    }
    const float v = static_cast<float>(y) / std::max<float>(static_cast<float>(h - 1), 1.0f);
    return Mix(SPartColour{60, 28, 26, 255}, SPartColour{36, 18, 18, 255}, v);
}

}  // namespace startup_picture_painter_cpp

bool bIsPaintedStartupPicture(int32_t part)
{
    using namespace startup_picture_painter_cpp;
    switch (part - kFirstPicture) {
    case EDIT_ROOM: case CLOUD_0: case GATE_BASE_LEFT: case GATE_BASE_RIGHT: case DESCRIPTION_PANEL: case PANEL_2:
    case PANEL_3: case OPTIONS_ROOM: case GATE_OUTER_LEFT: case GATE_INNER_LEFT: case GATE_BEAM_LEFT: case GATE_BRACKET_LEFT:
    case GATE_OUTER_RIGHT: case GATE_INNER_RIGHT: case GATE_BEAM_RIGHT: case GATE_BRACKET_RIGHT: case ONLINE_ROOM:
    case LOAD_ROOM: case TITLE_SKY: case PANEL_0: case PANEL_1: case CLOUD_1: case BACKDROP: case STRIP:
    case CLOUD_2: case CLOUD_3:
        return true;
    default:
        return false;
    }
}

SPartColour StartupPicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace startup_picture_painter_cpp;
    const SAt at{(static_cast<float>(x) + 0.5f) / std::max<float>(size.uiWidth, 1.0f),
                 (static_cast<float>(y) + 0.5f) / std::max<float>(size.uiHeight, 1.0f)};
    const int32_t picture = part - kFirstPicture;
    switch (picture) {
    case BACKDROP:
        return Backdrop(at);
    case TITLE_SKY:
        return Sky(at.v, 1.0f);
    case STRIP:
        return Strip(size, y);
    case GATE_OUTER_LEFT: case GATE_INNER_LEFT: case GATE_OUTER_RIGHT: case GATE_INNER_RIGHT:
        return Pillar(at);
    case GATE_BEAM_LEFT: case GATE_BEAM_RIGHT:
        return Beam(at, size, x, picture == GATE_BEAM_RIGHT);
    case GATE_BRACKET_LEFT: case GATE_BRACKET_RIGHT:
        return Bracket(at);
    case GATE_BASE_LEFT: case GATE_BASE_RIGHT:
        return Base(size, x, y);
    case CLOUD_0: case CLOUD_1: case CLOUD_2: case CLOUD_3:
        return Cloud(picture, at);
    case LOAD_ROOM:
        return LoadRoom(at, size, x, y);
    case ONLINE_ROOM:
        return OnlineRoom(at, size, x, y);
    case EDIT_ROOM:
        return EditRoom(at, size, x, y);
    case OPTIONS_ROOM:
        return OptionsRoom(at, size, x, y);
    case PANEL_0: case PANEL_1: case PANEL_2: case PANEL_3:
        return Panel(picture, at, size, x, y);
    case DESCRIPTION_PANEL:
        return DescriptionPanel(size, x, y);
    default:
        return kSeeThrough;
    }
}

}  // namespace content_builder
