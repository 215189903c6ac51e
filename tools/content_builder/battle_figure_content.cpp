// The sample's drawn soldier figures: each frame built from filled rectangles, then outlined.
#include "content_builder/battle_figure_content.h"

#include <array>

#include "content_builder/effect_content.h"
#include "content_builder/g1t_writer.h"

namespace content_builder {

namespace {

constexpr uint32_t kLog2Size = 5;
constexpr int32_t kSize = 1 << kLog2Size;
constexpr int32_t kFrameWidth = 16;
constexpr int32_t kFrameHeight = 24;
// The cavalry's picture and animation resources and its set's drawn height.
constexpr uint32_t kCavalryEntry = 1;
constexpr uint32_t kCavalryPicture = 753;
constexpr uint32_t kCavalryAnime = 41;
constexpr uint32_t kCavalryHeight = 756;

using Rgb = std::array<uint8_t, 3>;
constexpr Rgb kCloth = {0xF8, 0xF8, 0xF8};
constexpr Rgb kSkin = {0xF0, 0xD0, 0xB0};
constexpr Rgb kIron = {0xA0, 0xA0, 0xA8};
constexpr Rgb kWood = {0x98, 0x70, 0x48};
constexpr Rgb kHorse = {0xC0, 0x90, 0x60};
constexpr Rgb kOutline = {0x30, 0x28, 0x28};

// One frame being drawn: a colour and a filled flag per pixel.
struct SFrame {
    std::array<Rgb, kFrameWidth * kFrameHeight> colours{};
    std::array<bool, kFrameWidth * kFrameHeight> filled{};

    // Fills the rectangle of columns x0..x1 and rows y0..y1 (inclusive).
    void Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const Rgb& colour)
    {
        for (int32_t y = y0; y <= y1; ++y) {
            for (int32_t x = x0; x <= x1; ++x) {
                if (x >= 0 && x < kFrameWidth && y >= 0 && y < kFrameHeight) {
                    colours[y * kFrameWidth + x] = colour;
                    filled[y * kFrameWidth + x] = true;
                }
            }
        }
    }
    bool isFilled(int32_t x, int32_t y) const
    {
        return x >= 0 && x < kFrameWidth && y >= 0 && y < kFrameHeight && filled[y * kFrameWidth + x];
    }
};

// A man on foot: helmet, face, coat, belt and legs (apart in the second frame).
void FootMan(SFrame& f, int32_t step)
{
    f.Fill(5, 2, 10, 4, kIron);
    f.Fill(6, 5, 9, 7, kSkin);
    f.Fill(5, 8, 10, 15, kCloth);
    f.Fill(5, 13, 10, 13, kIron);
    const int32_t spread = step != 0 ? 1 : 0;
    f.Fill(5 - spread, 16, 6 - spread, 21, kIron);
    f.Fill(9 + spread, 16, 10 + spread, 21, kIron);
}

// A spear held upright at the man's right hand.
void Spear(SFrame& f)
{
    f.Fill(12, 0, 12, 21, kWood);
    f.Fill(11, 1, 13, 2, kIron);
    f.Fill(11, 9, 11, 10, kSkin);
}

// A horseman: the horse (head, body, tail, legs stepping in the second frame) and its rider with a lance.
void Horseman(SFrame& f, int32_t step)
{
    f.Fill(1, 12, 13, 16, kHorse);
    f.Fill(12, 8, 13, 12, kHorse);
    f.Fill(13, 7, 15, 9, kHorse);
    f.Fill(0, 12, 0, 16, kWood);
    const int32_t shift = step != 0 ? 1 : 0;
    for (int32_t x : {2, 4, 10, 12}) {
        f.Fill(x + shift, 17, x + shift, 21, kHorse);
    }
    f.Fill(5, 0, 8, 2, kIron);
    f.Fill(5, 3, 8, 4, kSkin);
    f.Fill(4, 5, 9, 11, kCloth);
    f.Fill(6, 12, 7, 14, kCloth);
    f.Fill(10, 0, 10, 10, kWood);
    f.Fill(9, 7, 10, 8, kSkin);
}

// A bow held out at the man's left, its string drawn.
void Bow(SFrame& f)
{
    f.Fill(2, 7, 2, 15, kWood);
    f.Fill(3, 6, 3, 6, kWood);
    f.Fill(3, 16, 3, 16, kWood);
    f.Fill(4, 7, 4, 15, kCloth);
}

// A tall shield before the man's left side.
void Shield(SFrame& f) { f.Fill(2, 9, 5, 17, kIron); }

// The figure of an entry in one frame (0 or 1), outlined.
SFrame Figure(uint32_t entry, int32_t step)
{
    SFrame f;
    if (entry == kCavalryEntry) {
        Horseman(f, step);
    } else {
        FootMan(f, step);
        if (entry == 2) {
            Bow(f);
        } else {
            Spear(f);
            if (entry != 0) {
                Shield(f);
            }
        }
    }
    SFrame outlined = f;
    for (int32_t y = 0; y < kFrameHeight; ++y) {
        for (int32_t x = 0; x < kFrameWidth; ++x) {
            if (!f.isFilled(x, y) &&
                (f.isFilled(x - 1, y) || f.isFilled(x + 1, y) || f.isFilled(x, y - 1) || f.isFilled(x, y + 1))) {
                outlined.Fill(x, y, x, y, kOutline);
            }
        }
    }
    return outlined;
}

}  // namespace

Bytes BuildBattleFigurePicture(uint32_t entry)
{
    SG1TTexture texture;
    texture.uiLog2Width = kLog2Size;
    texture.uiLog2Height = kLog2Size;
    Bytes& level = texture.levels.emplace_back(static_cast<size_t>(kSize) * kSize * 4, uint8_t{0});
    for (int32_t step = 0; step < 2; ++step) {
        const SFrame f = Figure(entry, step);
        for (int32_t y = 0; y < kFrameHeight; ++y) {
            for (int32_t x = 0; x < kFrameWidth; ++x) {
                if (!f.filled[y * kFrameWidth + x]) {
                    continue;
                }
                const Rgb& c = f.colours[y * kFrameWidth + x];
                const size_t at = (static_cast<size_t>(y) * kSize + static_cast<size_t>(step * kFrameWidth + x)) * 4;
                level[at] = c[0];
                level[at + 1] = c[1];
                level[at + 2] = c[2];
                level[at + 3] = 0xFF;
            }
        }
    }
    Bytes file;
    return bBuildG1T({texture}, &file) ? file : Bytes{};
}

std::vector<SContentResource> BuildCavalryMotionResources()
{
    return {SContentResource{kCavalryPicture, BuildBattleFigurePicture(kCavalryEntry)},
            SContentResource{kCavalryAnime, BuildBattleGmia(kCavalryHeight)}};
}

}  // namespace content_builder
