// The UI parts a screen's frame shows, read back from the id-coded content: the pixels each part
// covers, and the check that every part a screen is built to show covers enough of its frame (a
// table row for each screen, by the name its frame was dumped under). A failure names the screen, the
// part and what the row says the parts are, and lists what the frame does show.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "support/program_run.h"

namespace shown_parts {

// The pixels of an id-coded frame that each part covers.
inline std::map<int32_t, int32_t> PartPixels(const plat::SGx2Frame& frame)
{
    std::map<int32_t, int32_t> pixels;
    for (size_t at = 0; at + 3 < frame.Pixels.size(); at += 4) {
        const int32_t part = content_builder::nDecodeIdCodedPart(&frame.Pixels[at], nullptr);
        if (part >= 0) {
            ++pixels[part];
        }
    }
    return pixels;
}

// The parts of pixels covering at least minimum pixels, ascending, each after a space.
inline std::string strParts(const std::map<int32_t, int32_t>& pixels, int32_t minimum)
{
    std::string out;
    for (const auto& [part, count] : pixels) {
        if (count >= minimum) {
            out += " " + std::to_string(part);
        }
    }
    return out;
}

// The pixels of a part in a frame; a sprite animated through a run of parts (the middle map's ring,
// parts 1181 to 1188 as its eight frames) counts whichever of its frames the frame caught, so that a
// check does not hang on where the animation's timer stands.
inline int32_t nShownPixels(const std::map<int32_t, int32_t>& pixels, int32_t part)
{
    struct SAnimation {
        int32_t nFirst;
        int32_t nFrames;
    };
    static constexpr SAnimation kaAnimations[] = {{1181, 8}};
    int32_t frames = 1;
    for (const SAnimation& animation : kaAnimations) {
        if (animation.nFirst == part) {
            frames = animation.nFrames;
        }
    }
    int32_t n = 0;
    for (int32_t frame = part; frame < part + frames; ++frame) {
        const auto found = pixels.find(frame);
        n += found == pixels.end() ? 0 : found->second;
    }
    return n;
}

// A screen's frame and the parts it is built to show.
struct SShownParts {
    const char* pszFrame;
    const char* pszWhat;
    std::vector<int32_t> aParts;
};

// Pixels a part must cover to count as shown (a corner of a nine-part frame covers 64, a part's
// blended edge some stray pixels of other numbers).
inline constexpr int32_t kMinShownPixels = 100;

// Each part the table's row for the frame name lists covers at least kMinShownPixels of pixels; a
// name the table has no row for fails unless rowNeeded is false.
inline void ExpectShownParts(std::span<const SShownParts> table, std::string_view name,
                             const std::map<int32_t, int32_t>& pixels, bool rowNeeded = true)
{
    bool listed = false;
    for (const SShownParts& shown : table) {
        if (name != shown.pszFrame) {
            continue;
        }
        listed = true;
        for (const int32_t part : shown.aParts) {
            EXPECT_GE(nShownPixels(pixels, part), kMinShownPixels)
                << name << " does not show part " << part << " (" << shown.pszWhat << "); it shows"
                << strParts(pixels, kMinShownPixels);
        }
    }
    EXPECT_TRUE(listed || !rowNeeded) << "no row for " << name;
}

// The same for each named shot a program run dumped (a failure when one was not dumped).
inline void ExpectShotsShowTheirParts(std::span<const SShownParts> table, const program_run::CProgramWork& work,
                                      std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        plat::SGx2Frame frame = {};
        if (!work.bReadShot(name, &frame)) {
            ADD_FAILURE() << name << " was not dumped (frames kept in " << work.Path() << ")";
            continue;
        }
        ExpectShownParts(table, name, PartPixels(frame));
    }
}

}  // namespace shown_parts
