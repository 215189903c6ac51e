// Picture tests against stored goldens: a rendered picture passes when at least 99.9 % of its
// pixels are within 2 of the golden PNG in every channel. A failing picture leaves
// <name>.actual.png and <name>.diff.png (failing pixels red over a dimmed golden) in the build's
// picture_diffs folder. QUOR_UPDATE_GOLDEN=1 writes the goldens instead (under
// tests/platform/gx2/gl/golden/); goldens hold only what the project's own tests draw.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/gx2/gx2_frame_capture.h"

namespace picture_golden {

// A picture's pixel (x, y), RGBA.
inline const uint8_t* pcPixel(const plat::SGx2Frame& picture, uint32_t x, uint32_t y)
{
    return picture.Pixels.data() + (static_cast<size_t>(y) * picture.uiWidth + x) * 4;
}

// Reads an 8-bit RGBA PNG (any PNG libpng converts); false when it cannot be read.
bool bReadPng(const std::string& path, plat::SGx2Frame* out);

// The share of pixels (0-1) whose channels all lie within tolerance of the other picture's; 0 for
// pictures of different sizes. diff (when given) gets the diff image.
double dMatchingShare(const plat::SGx2Frame& actual, const plat::SGx2Frame& golden, uint32_t tolerance,
                      plat::SGx2Frame* diff);

// Compares picture with the golden called name (or writes it under QUOR_UPDATE_GOLDEN=1).
::testing::AssertionResult MatchesGolden(const std::string& name, const plat::SGx2Frame& picture);

}  // namespace picture_golden
