// The online frame buffer's image sets of the sample content.
#include "content_builder/sample_online_images.h"

#include <algorithm>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/online_image_pictures.h"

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
    // The player's pictures: their kind, and the texture they share (its format and log2 sides).
    EOnlinePicture ePicture;
    uint32_t uiFormat;
    uint32_t uiLog2Width;
    uint32_t uiLog2Height;
};
// As the frame buffer reads them: resource, first and last image number; the record card's frames by
// class (366), drawn over the whole card, are their rims only, so that the card's other parts and
// texts show inside them. The player's textures keep each set within the room the online cache gives
// its resource: see-through pictures in BC3, opaque ones (and the frames, whose rims are opaque) in
// BC1.
constexpr SSetRange kSets[] = {
    {365, 0, 62, false, EOnlinePicture::DECORATION, kG1TFormatBC3, 11, 11},
    {364, 63, 214, false, EOnlinePicture::BASE, kG1TFormatBC1, 11, 11},
    {366, 215, 217, true, EOnlinePicture::FRAME, kG1TFormatBC1, 8, 10},
    {367, 218, 226, false, EOnlinePicture::PLATE, kG1TFormatBC3, 10, 10},
    {368, 227, 256, false, EOnlinePicture::TITLE, kG1TFormatBC3, 10, 8},
    {614, 257, 275, false, EOnlinePicture::CARD_GET, kG1TFormatBC1, 10, 10},
    {635, 276, 332, false, EOnlinePicture::DECORATION, kG1TFormatBC3, 11, 11}};

// One LINK file of a texture and the images' places on it.
Bytes LinkFileOfTexture(SG1TTexture texture, const std::vector<SLinkImage>& images)
{
    Bytes g1t;
    if (!bBuildG1T({std::move(texture)}, &g1t)) {
        return {};
    }
    return BuildLinkImageFile(images, {g1t});
}

// The player's set of the row: the pictures at their kind's size in cells one pixel larger on every
// side (the picture's edge repeated, so that a stretched picture keeps to its own), as many cells as
// the texture holds; images past them take the cells again from the first.
Bytes BuildPlayerOnlineImageSet(const SSetRange& set)
{
    const SIdCodedPartSize size = OnlinePictureSize(set.ePicture);
    const uint32_t width = 1u << set.uiLog2Width;
    const uint32_t height = 1u << set.uiLog2Height;
    const uint32_t cellWidth = size.uiWidth + 2u;
    const uint32_t cellHeight = size.uiHeight + 2u;
    const uint32_t columns = width / cellWidth;
    const uint32_t cells = columns * (height / cellHeight);
    const uint32_t count = set.uiLast - set.uiFirst + 1;
    if (cells == 0) {
        return {};
    }
    Bytes pixels(size_t{width} * height * 4, 0);
    for (uint32_t cell = 0; cell < std::min(cells, count); ++cell) {
        const uint32_t cellX = (cell % columns) * cellWidth;
        const uint32_t cellY = (cell / columns) * cellHeight;
        for (uint32_t y = 0; y < cellHeight; ++y) {
            for (uint32_t x = 0; x < cellWidth; ++x) {
                const int32_t px = std::clamp(static_cast<int32_t>(x) - 1, 0, size.uiWidth - 1);
                const int32_t py = std::clamp(static_cast<int32_t>(y) - 1, 0, size.uiHeight - 1);
                const SPartColour c = OnlinePicturePixel(set.ePicture, static_cast<int32_t>(cell), px, py);
                uint8_t* p = &pixels[(size_t{cellY + y} * width + cellX + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
    }
    std::vector<SLinkImage> images;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t cell = i % cells;
        images.push_back(SLinkImage{SUiPartRecord{static_cast<uint16_t>((cell % columns) * cellWidth + 1),
                                                  static_cast<uint16_t>((cell / columns) * cellHeight + 1),
                                                  size.uiWidth, size.uiHeight, 0xFFFFFFFFu},
                                    0});
    }
    SG1TTexture texture;
    texture.uiFormat = set.uiFormat;
    texture.uiLog2Width = set.uiLog2Width;
    texture.uiLog2Height = set.uiLog2Height;
    texture.levels.push_back(std::move(pixels));
    return LinkFileOfTexture(std::move(texture), images);
}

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
    return LinkFileOfTexture(std::move(texture), images);
}

std::vector<SContentResource> SampleOnlineImageSetResources(EPartLook look)
{
    std::vector<SContentResource> out;
    for (const SSetRange& set : kSets) {
        out.push_back(SContentResource{set.uiResource, look == EPartLook::PLAYER
                                                           ? BuildPlayerOnlineImageSet(set)
                                                           : BuildOnlineImageSet(set.uiFirst, set.uiLast, set.bHollow)});
    }
    return out;
}

}  // namespace content_builder
