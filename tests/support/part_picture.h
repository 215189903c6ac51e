// Pictures composed from id-coded UI parts read back as which part covers which pixel: a surface or a
// captured frame decoded into part numbers (-1 where no part shows), the picture a layout should give
// painted from rectangles, and their comparison, which names the pixels that differ and prints both as
// letters. Pieces drawn at their own size decode exactly, rim and inside; a stretched piece is sampled
// between texels, so its pixels may blend its rim into its inside (each channel then lies between the
// two), which still counts as the part.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "core/lowlib/geometry.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "ui/framework/quor_surface.h"

namespace part_picture {

// A picture's pixels, decoded.
class CPartPicture {
public:
    CPartPicture(int32_t width, int32_t height)
        : m_nWidth(width), m_nHeight(height), m_Rgba(static_cast<size_t>(width) * height * 4, 0)
    {
    }

    // Region of a captured frame.
    static CPartPicture FromFrame(const plat::SGx2Frame& frame, const CREGION& region)
    {
        CPartPicture picture(region.width, region.height);
        for (int32_t y = 0; y < region.height; ++y) {
            for (int32_t x = 0; x < region.width; ++x) {
                const size_t at = (static_cast<size_t>(region.y + y) * frame.uiWidth + region.x + x) * 4;
                std::copy_n(&frame.Pixels[at], 4, picture.pcPixel(x, y));
            }
        }
        return picture;
    }

    // Region of a surface (its picture brought up to date from the device).
    static CPartPicture FromSurface(const CQuorSurface& surface, const CREGION& region)
    {
        CPartPicture picture(region.width, region.height);
        for (int32_t y = 0; y < region.height; ++y) {
            for (int32_t x = 0; x < region.width; ++x) {
                const uint32_t pixel = surface.dwGetPixel(region.x + x, region.y + y);
                uint8_t* p = picture.pcPixel(x, y);
                for (int32_t c = 0; c < 4; ++c) {
                    p[c] = static_cast<uint8_t>(pixel >> (8 * c));
                }
            }
        }
        return picture;
    }
    static CPartPicture FromSurface(const CQuorSurface& surface)
    {
        return FromSurface(surface, CREGION(0, 0, surface.nGetWidth(), surface.nGetHeight()));
    }

    int32_t nWidth() const { return m_nWidth; }
    int32_t nHeight() const { return m_nHeight; }
    const uint8_t* pcPixel(int32_t x, int32_t y) const { return &m_Rgba[(static_cast<size_t>(y) * m_nWidth + x) * 4]; }
    uint8_t* pcPixel(int32_t x, int32_t y) { return &m_Rgba[(static_cast<size_t>(y) * m_nWidth + x) * 4]; }

    // The part the pixel shows exactly (-1: none), and whether it is the part's rim.
    int32_t nAt(int32_t x, int32_t y) const { return content_builder::nDecodeIdCodedPart(pcPixel(x, y), nullptr); }
    bool isRim(int32_t x, int32_t y) const
    {
        bool rim = false;
        return content_builder::nDecodeIdCodedPart(pcPixel(x, y), &rim) >= 0 && rim;
    }
    // Whether the pixel shows part: exactly, or every channel between its rim's and its inside's. Part
    // -1: a pixel of no part (every channel dark).
    bool bShows(int32_t x, int32_t y, int32_t part) const
    {
        const uint8_t* p = pcPixel(x, y);
        if (part < 0) {
            return nAt(x, y) < 0 && std::max({p[0], p[1], p[2]}) < 0x20;
        }
        if (nAt(x, y) == part) {
            return true;
        }
        const content_builder::SPartColour rim = content_builder::IdCodedPartColour(part, true);
        const content_builder::SPartColour inside = content_builder::IdCodedPartColour(part, false);
        const uint8_t low[3] = {rim.r, rim.g, rim.b};
        const uint8_t high[3] = {inside.r, inside.g, inside.b};
        for (int32_t c = 0; c < 3; ++c) {
            if (p[c] + 2 < low[c] || p[c] > high[c] + 2) {
                return false;
            }
        }
        return true;
    }
    // Row y from x0 to x1 (or column x from y0 to y1) as 'r' (a rim pixel), 'i' (an inside pixel) or
    // '.' (no part shown exactly).
    std::string strRims(int32_t y, int32_t x0, int32_t x1) const
    {
        std::string out;
        for (int32_t x = x0; x < x1; ++x) {
            out += cRim(x, y);
        }
        return out;
    }
    std::string strRimsDown(int32_t x, int32_t y0, int32_t y1) const
    {
        std::string out;
        for (int32_t y = y0; y < y1; ++y) {
            out += cRim(x, y);
        }
        return out;
    }

private:
    char cRim(int32_t x, int32_t y) const { return nAt(x, y) < 0 ? '.' : (isRim(x, y) ? 'r' : 'i'); }

    int32_t m_nWidth;
    int32_t m_nHeight;
    std::vector<uint8_t> m_Rgba;
};

// The picture a layout should give: pieces painted in drawing order (later ones cover earlier).
class CExpectedParts {
public:
    CExpectedParts(int32_t width, int32_t height)
        : m_nWidth(width), m_nHeight(height), m_Parts(static_cast<size_t>(width) * height, -1)
    {
    }
    CExpectedParts& Piece(const CREGION& region, int32_t part)
    {
        for (int32_t y = std::max(region.y, 0); y < std::min(region.y + region.height, m_nHeight); ++y) {
            for (int32_t x = std::max(region.x, 0); x < std::min(region.x + region.width, m_nWidth); ++x) {
                m_Parts[static_cast<size_t>(y) * m_nWidth + x] = part;
            }
        }
        return *this;
    }

    int32_t nWidth() const { return m_nWidth; }
    int32_t nHeight() const { return m_nHeight; }
    int32_t nAt(int32_t x, int32_t y) const { return m_Parts[static_cast<size_t>(y) * m_nWidth + x]; }

private:
    int32_t m_nWidth;
    int32_t m_nHeight;
    std::vector<int32_t> m_Parts;
};

// Rows of letters, one per part in the order parts first appear ('.' none, '?' a blend of a part).
template <typename F>
std::string strLetters(int32_t width, int32_t height, F partAt)
{
    std::map<int32_t, char> letters;
    std::ostringstream out;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int32_t part = partAt(x, y);
            if (part < 0) {
                out << (part == -1 ? '.' : '?');
                continue;
            }
            auto found = letters.find(part);
            if (found == letters.end()) {
                const size_t n = letters.size();
                found = letters.emplace(part, static_cast<char>(n < 26 ? 'A' + n : 'a' + (n - 26) % 26)).first;
            }
            out << found->second;
        }
        out << '\n';
    }
    out << "letters:";
    for (const auto& [part, letter] : letters) {
        out << ' ' << letter << '=' << part;
    }
    return out.str();
}

// Every pixel shows the expected part; else the first differing pixels and both pictures.
inline ::testing::AssertionResult SameParts(const CPartPicture& actual, const CExpectedParts& expected)
{
    if (actual.nWidth() != expected.nWidth() || actual.nHeight() != expected.nHeight()) {
        return ::testing::AssertionFailure() << "pictures of " << actual.nWidth() << " x " << actual.nHeight()
                                             << " and " << expected.nWidth() << " x " << expected.nHeight();
    }
    std::ostringstream differences;
    int32_t count = 0;
    for (int32_t y = 0; y < actual.nHeight(); ++y) {
        for (int32_t x = 0; x < actual.nWidth(); ++x) {
            if (!actual.bShows(x, y, expected.nAt(x, y)) && ++count <= 8) {
                differences << " (" << x << ", " << y << "): " << actual.nAt(x, y) << " for " << expected.nAt(x, y)
                            << ';';
            }
        }
    }
    if (count == 0) {
        return ::testing::AssertionSuccess();
    }
    // The actual picture as the parts it shows, a pixel that shows the expected part only as a blend
    // marked with that part.
    const std::string shown = strLetters(actual.nWidth(), actual.nHeight(), [&](int32_t x, int32_t y) {
        const int32_t exact = actual.nAt(x, y);
        if (exact >= 0) {
            return exact;
        }
        return actual.bShows(x, y, expected.nAt(x, y)) ? expected.nAt(x, y) : (actual.bShows(x, y, -1) ? -1 : -2);
    });
    return ::testing::AssertionFailure() << count << " pixels differ:" << differences.str() << "\nactual:\n"
                                         << shown << "\nexpected:\n"
                                         << strLetters(expected.nWidth(), expected.nHeight(),
                                                       [&](int32_t x, int32_t y) { return expected.nAt(x, y); });
}

}  // namespace part_picture
