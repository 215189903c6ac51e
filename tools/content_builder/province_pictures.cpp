// The provinces' pictures, cut from the strategy maps' bare country (land_map_pictures.h): the land
// scaled to cover the picture, cropped round the province, each pixel the mean of the land it covers.
#include "content_builder/province_pictures.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "content_builder/colour_mix.h"
#include "content_builder/land_map_pictures.h"

namespace content_builder {

namespace province_pictures_cpp {

constexpr SPartColour kOutline{30, 22, 14, 255};
// The grey that land outside the province is blended toward.
constexpr SPartColour kDimGrey{92, 96, 104, 255};
// How far the rest of the land goes toward the grey, and how much darker it then is.
constexpr int32_t kDimShare = 150;
// Applied after the blend with kDimGrey, so the rest of the land ends both greyer and darker than
// the province.
constexpr int32_t kDimDarker = -36;
constexpr int32_t kOwnLighter = 10;
// The smallest share that counts as inside the province when the border is drawn.
constexpr uint8_t kHalf = 128;

// Two row-major arrays of equal size: the finished colours, and how much of each pixel's land lies
// in the province, from 0 to 255.
struct SPicture {
    std::vector<SPartColour> pixels;
    std::vector<uint8_t> share;
};

// The picture of province (or of none, kProvinceNum) at width x height.
SPicture MakePicture(int32_t province, int32_t width, int32_t height)
{
    const SLandPicture& land = BareCountryLand();
    // A negative owner belongs to no city and so to no province. The coordinates are not checked
    // here, so callers must stay within the land.
    const auto inProvince = [&land, province](int32_t sx, int32_t sy) {
        const int32_t city = land.owner[static_cast<size_t>(sy) * land.nWidth + sx];
        return city >= 0 && nLandCityProvince(city) == province;
    };
    // The province's middle on the land, where the crop is centred (the land's own middle for none).
    double sumX = 0;
    double sumY = 0;
    int64_t count = 0;
    for (int32_t sy = 0; sy < land.nHeight; ++sy) {
        for (int32_t sx = 0; sx < land.nWidth; ++sx) {
            if (inProvince(sx, sy)) {
                sumX += sx;
                sumY += sy;
                ++count;
            }
        }
    }
    // With no matching land pixel the count is zero, and the land's middle avoids a division by
    // zero.
    const double midX = count > 0 ? sumX / static_cast<double>(count) : land.nWidth / 2.0;
    const double midY = count > 0 ? sumY / static_cast<double>(count) : land.nHeight / 2.0;
    // Land pixels a picture pixel spans: the land covers the picture whole.
    const double step = std::min(static_cast<double>(land.nWidth) / width, static_cast<double>(land.nHeight) / height);
    // The clamp slides the crop back inside the land when the province lies near an edge, so it
    // may sit off centre. For land 1000 x 600 and a picture 100 x 100, step is 6, the crop is 600
    // x 600, and x0 stays within 0 to 400.
    const double x0 = std::clamp(midX - step * width / 2.0, 0.0, land.nWidth - step * width);
    const double y0 = std::clamp(midY - step * height / 2.0, 0.0, land.nHeight - step * height);

    SPicture picture;
    picture.pixels.resize(static_cast<size_t>(width) * height);
    picture.share.resize(picture.pixels.size());
    // Both versions of every pixel are kept until the second pass, which mixes them by share.
    std::vector<SPartColour> own(picture.pixels.size());
    std::vector<SPartColour> rest(picture.pixels.size());
    for (int32_t y = 0; y < height; ++y) {
        const int32_t syFirst = static_cast<int32_t>(y0 + y * step);
        // A row ends where the next begins, so the spans neither overlap nor leave gaps: with y0
        // at 0 and step 2.5 the first two cover land rows 0-1 and 2-4. When step is under 1, the
        // max still takes one land row, which keeps n above zero.
        const int32_t syEnd = std::max(syFirst + 1, std::min(land.nHeight, static_cast<int32_t>(y0 + (y + 1) * step)));
        for (int32_t x = 0; x < width; ++x) {
            const int32_t sxFirst = static_cast<int32_t>(x0 + x * step);
            const int32_t sxEnd = std::max(sxFirst + 1, std::min(land.nWidth, static_cast<int32_t>(x0 + (x + 1) * step)));
            int32_t r = 0;
            int32_t g = 0;
            int32_t b = 0;
            int32_t n = 0;
            int32_t inside = 0;
            for (int32_t sy = syFirst; sy < syEnd; ++sy) {
                for (int32_t sx = sxFirst; sx < sxEnd; ++sx) {
                    const SPartColour& c = land.pixels[static_cast<size_t>(sy) * land.nWidth + sx];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                    inside += inProvince(sx, sy) ? 1 : 0;
                }
            }
            const SPartColour mean{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 255};
            const size_t i = static_cast<size_t>(y) * width + x;
            // Integer division rounds down: 3 of 4 land pixels give 191, while 2 of 4 give 127,
            // just under kHalf, and count as outside.
            picture.share[i] = static_cast<uint8_t>(inside * 255 / n);
            own[i] = ShadeColour(mean, kOwnLighter);
            rest[i] = ShadeColour(BlendColour(mean, kDimGrey, kDimShare, 255), kDimDarker);
        }
    }
    // Beyond the picture the share is 0, so neighbour lookups need no checks of their own.
    const auto shareAt = [&](int32_t x, int32_t y) {
        return x < 0 || y < 0 || x >= width || y >= height ? uint8_t{0} : picture.share[static_cast<size_t>(y) * width + x];
    };
    // This needs a second pass because the edge test reads the shares of pixels to the right and
    // below.
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const bool in = picture.share[i] >= kHalf;
            bool edge = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                // An edge pixel has a side neighbour across the kHalf threshold. Both sides of the
                // border qualify, so it is drawn two pixels thick, one in each colour.
                edge = edge || ((shareAt(x + dx, y + dy) >= kHalf) != in);
            }
            const int32_t foot = height - kProvincePictureCaptionRows;
            // The caption rows at the bottom are left transparent with no share. If the picture is
            // no taller than the caption, every row ends here.
            if (y >= foot) {
                picture.pixels[i] = SPartColour{0, 0, 0, 0};
                picture.share[i] = 0;
                continue;
            }
            const bool rim = x == 0 || y == 0 || x == width - 1 || y == foot - 1;
            // The order matters: the frame wins over the border. Pixels that are neither take the
            // dimmed and lightened colours mixed by share, which softens the change where a pixel
            // is only partly inside.
            picture.pixels[i] = rim              ? kOutline
                                : edge && in     ? kProvinceBorderColour
                                : edge           ? kOutline
                                                 : BlendColour(rest[i], own[i], picture.share[i], 255);
        }
    }
    return picture;
}

// The pictures made so far, by province and size (the builder draws its parts on several threads).
const SPicture& Picture(int32_t province, const SIdCodedPartSize& size)
{
    static std::mutex s_Lock;
    static std::map<std::array<int32_t, 3>, std::unique_ptr<SPicture>> s_Made;
    // Every out-of-range province maps to the same key, so they share one picture per size.
    const int32_t p = province >= 0 && province < kProvinceNum ? province : kProvinceNum;
    const std::array<int32_t, 3> key{p, size.uiWidth, size.uiHeight};
    // The lock is held while a picture is made, so threads asking for the same one wait and it is
    // made only once.
    const std::lock_guard<std::mutex> hold(s_Lock);
    std::unique_ptr<SPicture>& made = s_Made[key];
    if (made == nullptr) {
        made = std::make_unique<SPicture>(MakePicture(p, size.uiWidth, size.uiHeight));
    }
    // Entries are never removed or changed once made, so the reference can be read after the lock
    // is released.
    return *made;
}

}  // namespace province_pictures_cpp

SPartColour ProvincePicturePixel(int32_t province, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace province_pictures_cpp;
    // This check also keeps a zero width or height from reaching MakePicture, which divides by
    // both.
    if (x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return kOutline;
    }
    return Picture(province, size).pixels[static_cast<size_t>(y) * size.uiWidth + x];
}

// The province's share of the pixel, 0 to 255, read from the same cached picture as the colour.
// Frame pixels keep their measured share, while caption rows and positions outside the picture
// give 0.
uint8_t byProvinceShare(int32_t province, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace province_pictures_cpp;
    if (x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return 0;
    }
    return Picture(province, size).share[static_cast<size_t>(y) * size.uiWidth + x];
}

}  // namespace content_builder
