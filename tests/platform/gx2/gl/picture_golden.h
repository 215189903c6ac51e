// Picture tests against stored goldens: a rendered picture passes when at least 99.9 % of its
// pixels are within 2 of the golden PNG in every channel. A failing picture leaves
// <name>.actual.png and <name>.diff.png (failing pixels red over a dimmed golden) in the build's
// picture_diffs folder. QUOR_UPDATE_GOLDEN=1 writes the goldens instead (under
// tests/platform/gx2/gl/golden/); goldens hold only what the project's own tests draw.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gx2/gx2_frame_capture.h"

namespace picture_golden {

// A picture's pixel (x, y), RGBA.
inline const uint8_t* pcPixel(const plat::SGx2Frame& picture, uint32_t x, uint32_t y)
{
    return picture.Pixels.data() + (static_cast<size_t>(y) * picture.uiWidth + x) * 4;
}

// The w x h of a frame from its pixel (x0, y0) on; what lies beyond the frame stays transparent black.
// The pixels of the box (x0, y0, w, h) of a frame whose bytes (R, G, B, A) the test accepts.
template <class F>
int32_t nPixelsWhere(const plat::SGx2Frame& frame, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, F accepts)
{
    int32_t n = 0;
    for (uint32_t y = y0; y < y0 + h; ++y) {
        for (uint32_t x = x0; x < x0 + w; ++x) {
            n += accepts(pcPixel(frame, x, y)) ? 1 : 0;
        }
    }
    return n;
}

inline plat::SGx2Frame CropAt(const plat::SGx2Frame& frame, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h)
{
    plat::SGx2Frame out = {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (uint32_t y = 0; y < h && y0 + y < frame.uiHeight; ++y) {
        for (uint32_t x = 0; x < w && x0 + x < frame.uiWidth; ++x) {
            const uint8_t* p = pcPixel(frame, x0 + x, y0 + y);
            std::copy(p, p + 4, out.Pixels.begin() + (static_cast<size_t>(y) * w + x) * 4);
        }
    }
    return out;
}

// The top-left w x h of a frame (the goldens keep only what the test draws).
inline plat::SGx2Frame Crop(const plat::SGx2Frame& frame, uint32_t w, uint32_t h) { return CropAt(frame, 0, 0, w, h); }

// The w x h from pixel (x0, y0) on painted black (what differs from run to run, before a comparison);
// what lies beyond the frame is left alone.
inline void Blank(plat::SGx2Frame& frame, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h)
{
    for (uint32_t y = y0; y < y0 + h && y < frame.uiHeight; ++y) {
        for (uint32_t x = x0; x < x0 + w && x < frame.uiWidth; ++x) {
            std::fill_n(frame.Pixels.begin() + (static_cast<size_t>(y) * frame.uiWidth + x) * 4, 3, uint8_t{0});
        }
    }
}

// The first of a plate's rows, read down column x, whose colour differs from its mirror's: a plate
// whole from top to top + height - 1 shows its lower rim as its upper one, its rows top + r and
// top + height - 1 - r alike for r below rimRows; -1 when they all mirror.
inline int32_t nFirstUnmirroredRow(const plat::SGx2Frame& frame, uint32_t x, uint32_t top, uint32_t height,
                                   uint32_t rimRows)
{
    for (uint32_t r = 0; r < rimRows && r < height; ++r) {
        const uint8_t* upper = pcPixel(frame, x, top + r);
        const uint8_t* lower = pcPixel(frame, x, top + height - 1 - r);
        if (!std::equal(upper, upper + 3, lower)) {
            return static_cast<int32_t>(r);
        }
    }
    return -1;
}

// Every second pixel of every second row.
inline plat::SGx2Frame HalfSize(const plat::SGx2Frame& frame)
{
    plat::SGx2Frame half = {frame.uiWidth / 2, frame.uiHeight / 2,
                            std::vector<uint8_t>(static_cast<size_t>(frame.uiWidth / 2) * (frame.uiHeight / 2) * 4)};
    for (uint32_t y = 0; y < half.uiHeight; ++y) {
        for (uint32_t x = 0; x < half.uiWidth; ++x) {
            const uint8_t* p = pcPixel(frame, x * 2, y * 2);
            std::copy(p, p + 4, half.Pixels.begin() + (static_cast<size_t>(y) * half.uiWidth + x) * 4);
        }
    }
    return half;
}

// Reads an 8-bit RGBA PNG (any PNG libpng converts); false when it cannot be read.
bool bReadPng(const std::string& path, plat::SGx2Frame* out);

// The share of pixels (0-1) whose channels all lie within tolerance of the other picture's; 0 for
// pictures of different sizes. diff (when given) gets the diff image.
double dMatchingShare(const plat::SGx2Frame& actual, const plat::SGx2Frame& golden, uint32_t tolerance,
                      plat::SGx2Frame* diff);

// Whether a picture shows a drawing: at least minShare of its pixels differ from its commonest colour.
// A frame left black, or wholly covered by one fill, shows nothing, and a golden taken of it would
// only keep it so.
::testing::AssertionResult ShowsDrawing(const plat::SGx2Frame& picture, double minShare = 0.05);

// Compares picture with the golden called name (or writes it under QUOR_UPDATE_GOLDEN=1), in the
// test's golden folder or in folder.
::testing::AssertionResult MatchesGolden(const std::string& name, const plat::SGx2Frame& picture);
::testing::AssertionResult MatchesGolden(const std::string& folder, const std::string& name,
                                         const plat::SGx2Frame& picture);
// Compares picture with an expected one at the same tolerance, never writing it; a failure leaves the
// same diff files under name.
::testing::AssertionResult MatchesPicture(const std::string& name, const plat::SGx2Frame& picture,
                                          const plat::SGx2Frame& expected);

// The program runs' frame windows: a golden frame is looked for this many frames either side of its
// nominal frame. None now: on the stepped clock the movie threads settle at each frame, so every run
// presents the same frames at the same numbers (before, the logo movies' length followed the threads'
// pace and a run's later frames came a frame or two earlier or later).
constexpr int32_t kFrameWindow = 0;
// Frames first to last, step apart, as a QUOR_GPU_DUMP_FRAMES list.
std::string strFrameList(int32_t first, int32_t last, int32_t step = 1);
// The dumped TV frames tv_NNNNNN.png of folder from first to last (a frame that cannot be read is an
// empty picture).
std::vector<plat::SGx2Frame> ReadDumpedFrames(const std::string& folder, int32_t first, int32_t last);
// MatchesGolden over a window of frames: true when any of them matches; the nominal one is written
// under QUOR_UPDATE_GOLDEN=1, and reported with its diff when none matches.
::testing::AssertionResult AnyMatchesGolden(const std::string& folder, const std::string& name,
                                            const std::vector<plat::SGx2Frame>& pictures, size_t nominal);

}  // namespace picture_golden
