// The sample content's portraits and item stills, the face flags file and the face lists.
#include "content_builder/sample_portraits.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/sample_battle_faces.h"
#include "content_builder/sample_campaign_faces.h"
#include "ui/framework/kao_face_table.h"

namespace content_builder {

namespace {

// Digits of three by five cells, a row per entry, the left cell in the top bit.
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
constexpr uint32_t kFormatOfSize[5] = {kG1TFormatBC3, kG1TFormatBC1, kG1TFormatRGBA8, kG1TFormatRGBA8, kG1TFormatBC1};

// An image a file leaves empty.
constexpr uint32_t kNoPicture = 0xFFFFFFFFu;

// Which pictures a file holds: its picture size and the number drawn for each of its images
// (kNoPicture for an empty one).
struct SPortraitFile {
    uint32_t uiFileId;
    uint32_t uiSize;
    std::vector<uint32_t> numbers;
};

bool bInEllipse(int64_t x, int64_t y, int64_t cx, int64_t cy, int64_t rx, int64_t ry)
{
    const int64_t dx = x - cx;
    const int64_t dy = y - cy;
    return rx > 0 && ry > 0 && dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}

void Put(Bytes& pixels, uint32_t side, uint32_t x, uint32_t y, const uint8_t (&rgba)[4])
{
    std::memcpy(&pixels[(size_t{y} * side + x) * 4], rgba, 4);
}

Bytes BuildPicture(uint32_t size, uint32_t number) { return BuildPortraitTexture(size, PortraitPixels(size, number)); }

Bytes BuildPortraitFile(const SPortraitFile& file)
{
    std::vector<SLinkImage> images;
    std::vector<Bytes> data;
    for (const uint32_t number : file.numbers) {
        // An empty image names no data block.
        const uint32_t block = number == kNoPicture ? kNoPicture : static_cast<uint32_t>(data.size());
        images.push_back(
            SLinkImage{SUiPartRecord{0, 0, kPortraitWidth[file.uiSize], kPortraitHeight[file.uiSize], 0}, block});
        if (number != kNoPicture) {
            data.push_back(BuildPicture(file.uiSize, number));
        }
    }
    return BuildLinkImageFile(images, data);
}

std::vector<uint32_t> Run(uint32_t first, uint32_t count)
{
    std::vector<uint32_t> numbers;
    for (uint32_t i = 0; i < count; ++i) {
        numbers.push_back(first + i);
    }
    return numbers;
}

// The plain faces drawn beside the first few: the campaign's companions and the first battle's.
std::vector<uint32_t> SampleExtraFaces()
{
    std::vector<uint32_t> faces(std::begin(kSampleCampaignFaces), std::end(kSampleCampaignFaces));
    faces.insert(faces.end(), std::begin(kSampleBattleFaces), std::end(kSampleBattleFaces));
    return faces;
}

std::vector<SPortraitFile> SampleFiles(const std::vector<uint32_t>& more = {},
                                       const std::vector<uint32_t>& smallOnly = {})
{
    std::vector<uint32_t> alternatives;
    for (uint32_t i = 0; i < kSampleAltFaces; ++i) {
        alternatives.push_back(kao_face::uiAltFace(i));
    }
    // The plain faces lie at their own numbers: the first few, the campaign's companions, the battle's
    // and those asked for besides, past empty images. An alternative face asked for lies where the
    // program reads it: in the alternative files at its own index.
    std::vector<uint32_t> plain = Run(0, kSamplePlainFaces);
    std::vector<uint32_t> drawn = SampleExtraFaces();
    drawn.insert(drawn.end(), more.begin(), more.end());
    const auto draw = [](std::vector<uint32_t>& numbers, std::vector<uint32_t>& alternative,
                         const std::vector<uint32_t>& faces) {
        for (const uint32_t face : faces) {
            const int32_t index = kao_face::nAltIndex(face);
            std::vector<uint32_t>& file = index >= 0 ? alternative : numbers;
            const size_t at = index >= 0 ? static_cast<size_t>(index) : face;
            file.resize(std::max<size_t>(file.size(), at + 1), kNoPicture);
            file[at] = face;
        }
    };
    draw(plain, alternatives, drawn);
    // The small sizes (the cards', the council's and the lists' pictures) carry some faces more.
    std::vector<uint32_t> small = plain;
    std::vector<uint32_t> smallAlternatives = alternatives;
    draw(small, smallAlternatives, smallOnly);
    const std::vector<uint32_t> special = Run(kao_face::kSpecialFirst, kSampleSpecialFaces);
    // Portrait files by size: the plain ones, the alternative ones and the special ones.
    return {
        {555, 0, plain},        {556, 1, small},        {553, 2, small},         {554, 3, small},
        {801, 0, alternatives}, {802, 1, smallAlternatives}, {799, 2, smallAlternatives},
        {800, 3, smallAlternatives},
        {1851, 0, special},     {1852, 1, special},     {1849, 2, special},      {1850, 3, special},
        {557, 4, Run(0, kSampleStills)}, {1848, 4, {184}}, {1854, 4, {200}},
    };
}

}  // namespace

Bytes PortraitPixels(uint32_t size, uint32_t number)
{
    const uint32_t side = 1u << kPortraitLog2Side[size];
    const int64_t w = kPortraitWidth[size];
    const int64_t h = kPortraitHeight[size];
    Bytes pixels(size_t{side} * side * 4, 0);
    const uint8_t ground[4] = {230, 224, 208, 255};
    const uint8_t figure[4] = {static_cast<uint8_t>(40 + number * 97 % 180), static_cast<uint8_t>(40 + number * 57 % 180),
                               static_cast<uint8_t>(40 + number * 151 % 180), 255};
    const uint8_t ink[4] = {16, 16, 16, 255};
    for (int64_t y = 0; y < h; ++y) {
        for (int64_t x = 0; x < w; ++x) {
            const bool head = bInEllipse(x, y, w / 2, h * 36 / 100, w * 22 / 100, h * 17 / 100);
            const bool body = y > h * 55 / 100 && bInEllipse(x, y, w / 2, h, w * 45 / 100, h * 42 / 100);
            Put(pixels, side, static_cast<uint32_t>(x), static_cast<uint32_t>(y), head || body ? figure : ground);
        }
    }
    // The number, centred at the bottom, as large as a sixth of the height allows.
    char text[16];
    const int count = std::snprintf(text, sizeof(text), "%u", number);
    const int64_t scale = h / 30 > 1 ? h / 30 : 1;
    const int64_t textWidth = (count * 4 - 1) * scale;
    const int64_t left = (w - textWidth) / 2 > 0 ? (w - textWidth) / 2 : 0;
    const int64_t top = h - 6 * scale > 0 ? h - 6 * scale : 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t(&digit)[5] = kDigits[text[i] - '0'];
        for (int64_t row = 0; row < 5 * scale; ++row) {
            for (int64_t col = 0; col < 3 * scale; ++col) {
                const int64_t x = left + (i * 4) * scale + col;
                const int64_t y = top + row;
                if ((digit[row / scale] >> (2 - col / scale) & 1) != 0 && x < w && y < h) {
                    Put(pixels, side, static_cast<uint32_t>(x), static_cast<uint32_t>(y), ink);
                }
            }
        }
    }
    return pixels;
}

Bytes BuildPortraitTexture(uint32_t size, const Bytes& pixels)
{
    SG1TTexture texture;
    texture.uiFormat = kFormatOfSize[size];
    texture.uiLog2Width = kPortraitLog2Side[size];
    texture.uiLog2Height = kPortraitLog2Side[size];
    texture.levels.push_back(pixels);
    Bytes g1t;
    return bBuildG1T({texture}, &g1t) ? g1t : Bytes{};
}

const std::vector<SContentResource>& SamplePortraitResources()
{
    static const std::vector<SContentResource> resources = [] {
        std::vector<SContentResource> out;
        for (const SPortraitFile& file : SampleFiles()) {
            out.push_back(SContentResource{file.uiFileId, BuildPortraitFile(file)});
        }
        std::vector<uint32_t> alternatives;
        for (uint32_t i = 0; i < kSampleAltFaces; ++i) {
            alternatives.push_back(kao_face::uiAltFace(i));
        }
        out.push_back(SContentResource{kFaceListIds[0], BuildFaceList(alternatives)});
        out.push_back(SContentResource{kFaceListIds[1], BuildFaceList(Run(kao_face::kSpecialFirst, kSampleSpecialFaces))});
        return out;
    }();
    return resources;
}

std::vector<SContentResource> PlainPortraitResourcesWith(const std::vector<uint32_t>& faces,
                                                        const std::vector<uint32_t>& smallFaces)
{
    std::vector<SContentResource> out;
    for (const SPortraitFile& file : SampleFiles(faces, smallFaces)) {
        // The files of the four face sizes that hold the faces asked for: the plain ones (they begin
        // with face 0) and the alternative ones (they begin with the first alternative face).
        if (file.uiSize < 4 && !file.numbers.empty() &&
            (file.numbers[0] == 0 || file.numbers[0] == kao_face::uiAltFace(0))) {
            out.push_back(SContentResource{file.uiFileId, BuildPortraitFile(file)});
        }
    }
    return out;
}

Bytes BuildKaoFlagsFile(const std::vector<uint32_t>& more)
{
    constexpr uint32_t kFaceNum = kao_face::kFaceNum;
    Bytes out = {'V', 'Q', 'X', '.'};
    AppendLe32(out, kFaceNum / 8);
    AppendLe32(out, kFaceNum);
    out.resize(out.size() + kFaceNum / 8, 0);
    std::vector<uint32_t> valid = Run(0, kSamplePlainFaces);
    const std::vector<uint32_t> extra = SampleExtraFaces();
    valid.insert(valid.end(), extra.begin(), extra.end());
    valid.insert(valid.end(), more.begin(), more.end());
    for (const uint32_t face : valid) {
        if (face >= kFaceNum) {
            continue;
        }
        out[12 + face / 8] = static_cast<uint8_t>(out[12 + face / 8] | (0x80u >> (face % 8)));
    }
    return out;
}

Bytes BuildFaceList(const std::vector<uint32_t>& faces)
{
    Bytes out;
    AppendLe32(out, static_cast<uint32_t>(faces.size()));
    for (uint32_t face : faces) {
        AppendLe32(out, face);
    }
    return out;
}

}  // namespace content_builder
