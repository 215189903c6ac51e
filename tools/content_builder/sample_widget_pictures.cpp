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

Bytes BuildDigitSheets()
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
            PaintIdCodedRect(pixels, width, w * d, 0, w, h, nDigitCellCode(kind, d));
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

const std::vector<SContentResource>& SampleWidgetResources()
{
    static const std::vector<SContentResource> s_Resources = [] {
        std::vector<SContentResource> resources{{CSpriteNumberManager::kSheetResource, BuildDigitSheets()}};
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
    }();
    return s_Resources;
}

}  // namespace content_builder
