// The online frame buffer's image sets of the sample content.
#include "content_builder/sample_online_images.h"

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"

namespace content_builder {
namespace {

constexpr uint32_t kTextureWidth = 256;
constexpr uint32_t kCellWidth = kOnlineImageWidth + 2u;
constexpr uint32_t kCellHeight = kOnlineImageHeight + 2u;
constexpr uint32_t kCellsPerRow = kTextureWidth / kCellWidth;

struct SSetRange {
    uint32_t uiResource;
    uint32_t uiFirst;
    uint32_t uiLast;
    bool bHollow;
};
// As the frame buffer reads them: resource, first and last image number; the record card's frames by
// class (366), drawn over the whole card, are their rims only, so that the card's other parts and
// texts show inside them.
constexpr SSetRange kSets[] = {{365, 0, 62, false},    {364, 63, 214, false},  {366, 215, 217, true},
                               {367, 218, 226, false}, {368, 227, 256, false}, {614, 257, 275, false},
                               {635, 276, 332, false}};

}  // namespace

Bytes BuildOnlineImageSet(uint32_t first, uint32_t last, bool hollow)
{
    const uint32_t count = last - first + 1;
    const uint32_t rows = (count + kCellsPerRow - 1) / kCellsPerRow;
    const uint32_t log2Height = uiLog2Ceil(rows * kCellHeight);
    const uint32_t height = 1u << log2Height;
    Bytes pixels(size_t{kTextureWidth} * height * 4, 0);
    std::vector<SLinkImage> images;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t cellX = (i % kCellsPerRow) * kCellWidth;
        const uint32_t cellY = (i / kCellsPerRow) * kCellHeight;
        const int32_t code = kOnlineImageCodeBase + static_cast<int32_t>(first + i);
        // The cell repeats the rim around the image, so that a stretched picture keeps to its own.
        for (uint32_t y = 0; y < kCellHeight; ++y) {
            for (uint32_t x = 0; x < kCellWidth; ++x) {
                const bool rim = x <= 1 || y <= 1 || x + 2 >= kCellWidth || y + 2 >= kCellHeight;
                SPartColour c = IdCodedPartColour(code, rim);
                if (hollow && !rim) {
                    c = SPartColour{0, 0, 0, 0};
                }
                uint8_t* p = &pixels[(size_t{cellY + y} * kTextureWidth + cellX + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
        images.push_back(SLinkImage{SUiPartRecord{static_cast<uint16_t>(cellX + 1), static_cast<uint16_t>(cellY + 1),
                                                  kOnlineImageWidth, kOnlineImageHeight, 0xFFFFFFFFu},
                                    0});
    }
    SG1TTexture texture;
    texture.uiLog2Width = uiLog2Ceil(kTextureWidth);
    texture.uiLog2Height = log2Height;
    texture.levels.push_back(std::move(pixels));
    Bytes g1t;
    if (!bBuildG1T({texture}, &g1t)) {
        return {};
    }
    return BuildLinkImageFile(images, {g1t});
}

std::vector<SContentResource> SampleOnlineImageSetResources()
{
    std::vector<SContentResource> out;
    for (const SSetRange& set : kSets) {
        out.push_back(SContentResource{set.uiResource, BuildOnlineImageSet(set.uiFirst, set.uiLast, set.bHollow)});
    }
    return out;
}

}  // namespace content_builder
