// The sample content's widget pictures: the digit sheets, the pop-up stills and the banner flags.
#include "content_builder/sample_widget_pictures.h"

#include <algorithm>

#include "content_builder/archive_writer.h"
#include "content_builder/effect_content.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"
#include "ui/dialogs/hanyou_still.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/sprite_number_manager.h"

namespace content_builder {

namespace {

uint32_t uiWidgetSheetLog2(uint32_t n)
{
    uint32_t log2 = 0;
    while ((1u << log2) < n) {
        ++log2;
    }
    return log2;
}

void PutPixel(Bytes& pixels, uint32_t width, int32_t x, int32_t y, const SPartColour& c)
{
    const size_t at = (static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4;
    if (at + 4 > pixels.size()) {
        return;
    }
    pixels[at] = c.r;
    pixels[at + 1] = c.g;
    pixels[at + 2] = c.b;
    pixels[at + 3] = c.a;
}

// The ten digits in a 5 x 7 grid, a row a byte (bit 4 the leftmost column).
constexpr uint8_t kDigitGlyphs[10][7] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
};
constexpr SPartColour kDigitInk{250, 248, 236, 255};
constexpr SPartColour kDigitOutline{24, 18, 12, 255};

// Whether the glyph of digit d covers pixel (x, y) of a box of w x h: the 5 x 7 grid stretched over it.
bool bDigitInk(int32_t d, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return false;
    }
    const int32_t column = x * 5 / w;
    const int32_t row = y * 7 / h;
    return (kDigitGlyphs[d][row] >> (4 - column) & 1) != 0;
}

// The width of the glyph box of each kind's digits: inside a one-pixel margin of the cell, narrower
// for the kinds whose numbers set their digits closer than a cell apart (the command bar's troops and
// endurance, and its gauge's points, 7 apart in cells of 12; the council's leadership 8 apart in 12;
// the overall window's clock 24 apart in 32), so that a glyph and its outline stay within the step
// and never cover the next digit. 0: the cell's width less the margin.
constexpr int32_t kDigitGlyphWidths[SPRITE_NUMBER_TYPE_COUNT] = {0, 0, 5, 0, 5, 0, 0, 0, 22, 6, 0};

// Digit d of kind lettered in the cell (x0, 0, w, h): the glyph inside a one-pixel margin (its box
// at most half again as tall as wide, centred), every pixel beside the ink (the eight around it) dark.
void PaintDigitCell(Bytes& pixels, uint32_t width, int32_t kind, int32_t x0, int32_t w, int32_t h, int32_t d)
{
    const int32_t boxW = kDigitGlyphWidths[kind] != 0 ? kDigitGlyphWidths[kind] : std::max(w - 2, 1);
    const int32_t boxH = std::max(std::min(h - 2, boxW * 3 / 2 + 2), 1);
    const int32_t left = (w - boxW) / 2;
    const int32_t top = (h - boxH) / 2;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int32_t gx = x - left;
            const int32_t gy = y - top;
            if (bDigitInk(d, gx, gy, boxW, boxH)) {
                PutPixel(pixels, width, x0 + x, y, kDigitInk);
                continue;
            }
            bool beside = false;
            for (int32_t j = -1; j <= 1 && !beside; ++j) {
                for (int32_t i = -1; i <= 1 && !beside; ++i) {
                    beside = bDigitInk(d, gx + i, gy + j, boxW, boxH);
                }
            }
            if (beside) {
                PutPixel(pixels, width, x0 + x, y, kDigitOutline);
            }
        }
    }
}

}  // namespace

void PaintIdCodedRect(Bytes& pixels, uint32_t width, int32_t x, int32_t y, int32_t w, int32_t h, int32_t code)
{
    const SPartColour inside = IdCodedPartColour(code, false);
    const SPartColour rim = IdCodedPartColour(code, true);
    for (int32_t j = 0; j < h; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            const bool edge = i == 0 || j == 0 || i == w - 1 || j == h - 1;
            PutPixel(pixels, width, x + i, y + j, edge ? rim : inside);
        }
    }
}

Bytes BuildDigitSheets(EPartLook look)
{
    std::vector<SG1TTexture> sheets;
    for (int32_t kind = 0; kind < SPRITE_NUMBER_TYPE_COUNT; ++kind) {
        const int32_t w = static_cast<int32_t>(kSpriteNumberCell[kind][0]);
        const int32_t h = static_cast<int32_t>(kSpriteNumberCell[kind][1]);
        SG1TTexture t;
        t.uiLog2Width = uiWidgetSheetLog2(static_cast<uint32_t>(w * 10));
        t.uiLog2Height = uiWidgetSheetLog2(static_cast<uint32_t>(h));
        const uint32_t width = 1u << t.uiLog2Width;
        Bytes pixels(static_cast<size_t>(width) * (1u << t.uiLog2Height) * 4, 0);
        for (int32_t d = 0; d < 10; ++d) {
            if (look == EPartLook::PLAYER) {
                PaintDigitCell(pixels, width, kind, w * d, w, h, d);
            } else {
                PaintIdCodedRect(pixels, width, w * d, 0, w, h, nDigitCellCode(kind, d));
            }
        }
        t.levels.push_back(std::move(pixels));
        sheets.push_back(std::move(t));
    }
    Bytes file;
    bBuildG1T(sheets, &file);
    return file;
}

Bytes BuildIdCodedStill(int32_t still)
{
    Bytes pixels(static_cast<size_t>(kStillWidth) * kStillHeight * 4, 0);
    PaintIdCodedRect(pixels, kStillWidth, 0, 0, kStillWidth, kStillHeight, still);
    return pixels;
}

namespace {

constexpr uint32_t kPoleWidth = 4;
constexpr uint8_t kClothMark = 0x20;

void SetRgba(Bytes& pixels, uint32_t width, uint32_t x, uint32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    const size_t at = (static_cast<size_t>(y) * width + x) * 4;
    pixels[at] = r;
    pixels[at + 1] = g;
    pixels[at + 2] = b;
    pixels[at + 3] = a;
}

}  // namespace

Bytes BuildFlagSheets()
{
    const uint32_t side = kFlagSheetSide;
    const uint32_t width = 2 * side;
    std::vector<SG1TTexture> sheets;
    for (int32_t design = 0; design < 3; ++design) {
        Bytes cloth(static_cast<size_t>(width) * side * 4, 0);
        Bytes uv(static_cast<size_t>(width) * side * 4, 0);
        for (uint32_t y = 0; y < side; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                const uint32_t fx = x % side;
                const uint32_t wave = (x / side) * 3;  // the second frame's cloth waves lower
                if (fx < kPoleWidth) {
                    SetRgba(cloth, width, x, y, 0x50, 0x40, 0x30, 0xFF);
                } else if (y >= 4 + wave && y < 40 + wave + static_cast<uint32_t>(design) * 8) {
                    const auto shade = static_cast<uint8_t>(0xFF - fx * 2);
                    SetRgba(cloth, width, x, y, 0x00, kClothMark, shade, 0xFF);
                }
                const uint32_t u = fx * 65536 / side + 512;
                const uint32_t v = (y - std::min(y, wave)) * 65536 / side + 512;
                SetRgba(uv, width, x, y, static_cast<uint8_t>(v), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u),
                        static_cast<uint8_t>(v >> 8));
            }
        }
        for (Bytes* pixels : {&cloth, &uv}) {
            SG1TTexture t;
            t.uiLog2Width = 7;
            t.uiLog2Height = 6;
            t.levels.push_back(std::move(*pixels));
            sheets.push_back(std::move(t));
        }
    }
    Bytes file;
    bBuildG1T(sheets, &file);
    return file;
}

Bytes BuildFlagAnimation()
{
    std::vector<std::vector<SGmiaFrame>> cells;
    for (int32_t facing = 0; facing < 12; ++facing) {
        cells.push_back({SGmiaFrame{100, 0.0f, 0.0f, 0.5f, 1.0f, 0.0f, 1.0f},
                         SGmiaFrame{200, 0.5f, 0.0f, 0.5f, 1.0f, 0.0f, 1.0f}});
    }
    return BuildGmiaFile(1, 12, cells);
}

Bytes BuildSimpleFlagTexture()
{
    const uint32_t side = kFlagSheetSide;
    const uint32_t width = 2 * side;
    Bytes pixels(static_cast<size_t>(width) * side * 4, 0);
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            if (x % side < kPoleWidth) {
                SetRgba(pixels, width, x, y, 0x70, 0x70, 0x70, 0xFF);
            } else if (y >= 4 && y < 40) {
                SetRgba(pixels, width, x, y, 0x30, static_cast<uint8_t>(0xE0 - x % side), 0x40, 0xFF);
            }
        }
    }
    SG1TTexture t;
    t.uiLog2Width = 7;
    t.uiLog2Height = 6;
    t.levels.push_back(std::move(pixels));
    Bytes file;
    bBuildG1T({t}, &file);
    return file;
}

const std::vector<SContentResource>& SampleWidgetResources(EPartLook look)
{
    const auto build = [](EPartLook sheets) {
        std::vector<SContentResource> resources{{CSpriteNumberManager::kSheetResource, BuildDigitSheets(sheets)}};
        for (int32_t kind = 0; kind < CHanyouStill::kKinds; ++kind) {
            const int32_t still = CHanyouStill::nGetStillPicture(kind);
            resources.push_back(SContentResource{static_cast<uint32_t>(still), BuildIdCodedStill(still)});
        }
        resources.push_back(SContentResource{CFlagsManager::kSheetArchive, BuildLzpArchive(BuildFlagSheets())});
        for (uint32_t d = 0; d < CFlagsManager::kDesigns; ++d) {
            resources.push_back(SContentResource{CFlagsManager::kFirstAnimation + d, BuildFlagAnimation()});
        }
        resources.push_back(SContentResource{CSimpleFlagManager::kTexture, BuildSimpleFlagTexture()});
        return resources;
    };
    if (look == EPartLook::PLAYER) {
        static const std::vector<SContentResource> s_Player = build(EPartLook::PLAYER);
        return s_Player;
    }
    static const std::vector<SContentResource> s_IdCoded = build(EPartLook::ID_CODED);
    return s_IdCoded;
}

}  // namespace content_builder
