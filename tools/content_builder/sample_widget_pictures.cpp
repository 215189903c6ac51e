// The sample content's widget pictures: the digit sheets and the pop-up stills.
#include "content_builder/sample_widget_pictures.h"

#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"
#include "ui/dialogs/hanyou_still.h"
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

const std::vector<SContentResource>& SampleWidgetResources()
{
    static const std::vector<SContentResource> s_Resources = [] {
        std::vector<SContentResource> resources{{CSpriteNumberManager::kSheetResource, BuildDigitSheets()}};
        for (int32_t kind = 0; kind < CHanyouStill::kKinds; ++kind) {
            const int32_t still = CHanyouStill::nGetStillPicture(kind);
            resources.push_back(SContentResource{static_cast<uint32_t>(still), BuildIdCodedStill(still)});
        }
        return resources;
    }();
    return s_Resources;
}

}  // namespace content_builder
