// Picture tests against stored goldens: PNG reading, the comparison and its diff image.
#include "platform/gx2/gl/picture_golden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/gx2/gx2_frame_dump.h"

namespace picture_golden {

namespace picture_golden_impl {

// The limit is inclusive and holds for each channel, alpha too: against a golden value of 100, 98
// and 102 still count, 103 does not.
constexpr uint32_t kTolerance = 2;
constexpr double kRequiredShare = 0.999;

// Only the exact value "1" turns writing on; unset, empty or "true" leaves the comparison in
// force. The null test comes first because a string_view must not be built from a null pointer.
bool bUpdating()
{
    const char* value = std::getenv("QUOR_UPDATE_GOLDEN");
    return value != nullptr && std::string_view(value) == "1";
}

// For a golden that does not match: when the golden file is newer than the test program running, a
// note saying so. A program not built again since the checkout moved on draws what the goldens of its
// own time showed, and fails where nothing is wrong with the source. Empty when either time is unknown.
std::string strOlderProgramNote(const std::string& golden)
{
    // The error_code overloads keep a failed lookup from throwing: each failure yields an empty
    // note, so the mismatch is still reported by itself. The /proc link exists on Linux; where it
    // cannot be read, no note appears.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const std::filesystem::file_time_type built = std::filesystem::last_write_time(program, error);
    if (error) {
        return {};
    }
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(golden, error);
    // Equal times count as not newer, so the note needs a golden written strictly after the
    // program.
    if (error || written <= built) {
        return {};
    }
    return "; the golden is newer than this test program (" + program.string() +
           "): a program older than the goldens draws what they replaced, so build it again before judging";
}

}  // namespace picture_golden_impl

// Decodes into a local frame and moves it to out only at the end, so a failed read leaves the
// caller's frame as it was.
bool bReadPng(const std::string& path, plat::SGx2Frame* out)
{
    png_image image = {};
    // libpng's simplified reader wants the structure zeroed and its version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return false;
    }
    // The format must be chosen after the header is read and before PNG_IMAGE_SIZE, which works
    // out the buffer's bytes from it: four per pixel here.
    image.format = PNG_FORMAT_RGBA;
    plat::SGx2Frame picture = {image.width, image.height, {}};
    picture.Pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, the layout pcPixel indexes. No background
    // colour is needed, since alpha is kept.
    if (png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    *out = std::move(picture);
    return true;
}

double dMatchingShare(const plat::SGx2Frame& actual, const plat::SGx2Frame& golden, uint32_t tolerance,
                      plat::SGx2Frame* diff)
{
    // Returns before diff is touched, so a diff the caller passed in empty keeps width 0;
    // MatchesPicture relies on that to tell that there is no diff image. Turning away empty
    // pictures also keeps the final division from being by zero.
    if (actual.uiWidth != golden.uiWidth || actual.uiHeight != golden.uiHeight || actual.uiWidth == 0 ||
        actual.uiHeight == 0 || actual.Pixels.size() != golden.Pixels.size()) {
        return 0.0;
    }
    if (diff != nullptr) {
        *diff = {golden.uiWidth, golden.uiHeight, std::vector<uint8_t>(golden.Pixels.size())};
    }
    size_t matching = 0;
    const size_t pixels = static_cast<size_t>(actual.uiWidth) * actual.uiHeight;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* a = actual.Pixels.data() + i * 4;
        const uint8_t* g = golden.Pixels.data() + i * 4;
        bool close = true;
        for (int c = 0; c < 4; ++c) {
            // The bytes are promoted to int before the subtraction, so 1 against 3 gives -2 and
            // then 2, with no unsigned wrap.
            close = close && static_cast<uint32_t>(std::abs(a[c] - g[c])) <= tolerance;
        }
        matching += close ? 1 : 0;
        if (diff != nullptr) {
            uint8_t* d = diff->Pixels.data() + i * 4;
            // Dividing the sum of three channels by 12 gives a quarter of their mean: grey 100
            // becomes 25 and white 63, dark enough for the red marks to stand out.
            const auto dim = static_cast<uint8_t>((g[0] + g[1] + g[2]) / 12);
            d[0] = close ? dim : 255;
            d[1] = close ? dim : 0;
            d[2] = close ? dim : 0;
            d[3] = 255;
        }
    }
    return static_cast<double>(matching) / static_cast<double>(pixels);
}

::testing::AssertionResult ShowsDrawing(const plat::SGx2Frame& picture, double minShare)
{
    const size_t pixels = static_cast<size_t>(picture.uiWidth) * picture.uiHeight;
    // Guards the reads below, which trust width times height, and the division by pixels.
    if (pixels == 0 || picture.Pixels.size() < pixels * 4) {
        return ::testing::AssertionFailure() << "an empty picture";
    }
    std::unordered_map<uint32_t, size_t> counts;
    size_t commonest = 0;
    uint32_t colour = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = picture.Pixels.data() + i * 4;
        // Alpha is left out, so pixels that differ in alpha alone count as one colour.
        const uint32_t rgb = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
        const size_t n = ++counts[rgb];
        // Counts only grow, so the running maximum is final after one pass; on a tie the colour
        // that got there first stays.
        if (n > commonest) {
            commonest = n;
            colour = rgb;
        }
    }
    // With 100 pixels of which 96 share a colour, drawn is 0.04, which fails the default minimum
    // of 0.05.
    const double drawn = static_cast<double>(pixels - commonest) / static_cast<double>(pixels);
    if (drawn < minShare) {
        char hex[8];
        std::snprintf(hex, sizeof(hex), "%06x", colour);
        return ::testing::AssertionFailure() << "only " << drawn * 100.0 << " % of the pixels differ from the colour #"
                                             << hex << " (at least " << minShare * 100.0 << " % asked)";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MatchesGolden(const std::string& name, const plat::SGx2Frame& picture)
{
    return MatchesGolden(QUOR_GOLDEN_DIR, name, picture);
}

::testing::AssertionResult MatchesGolden(const std::string& folder, const std::string& name,
                                         const plat::SGx2Frame& picture)
{
    using namespace picture_golden_impl;
    const std::string golden = folder + "/" + name + ".png";
    // When updating, the picture is written and nothing is compared, so the result tells only
    // whether the write worked.
    if (bUpdating()) {
        if (!plat::bGx2WritePng(golden, picture)) {
            return ::testing::AssertionFailure() << "the golden " << golden << " cannot be written";
        }
        return ::testing::AssertionSuccess();
    }
    plat::SGx2Frame expected = {};
    if (!bReadPng(golden, &expected)) {
        return ::testing::AssertionFailure() << "no golden " << golden << " (QUOR_UPDATE_GOLDEN=1 writes it)";
    }
    ::testing::AssertionResult result = MatchesPicture(name, picture, expected);
    // MatchesPicture knows nothing of the golden's file, so the note on its age is added here, and
    // only to a failure.
    if (!result) {
        result << strOlderProgramNote(golden);
    }
    return result;
}

::testing::AssertionResult MatchesPicture(const std::string& name, const plat::SGx2Frame& picture,
                                          const plat::SGx2Frame& expected)
{
    using namespace picture_golden_impl;
    plat::SGx2Frame diff = {};
    const double share = dMatchingShare(picture, expected, kTolerance, &diff);
    if (share >= kRequiredShare) {
        return ::testing::AssertionSuccess();
    }
    const std::filesystem::path diffs = QUOR_PICTURE_DIFF_DIR;
    std::error_code ignored;
    // Errors here and in the writes below do not change the outcome: the mismatch is returned as a
    // failure either way.
    std::filesystem::create_directories(diffs, ignored);
    const std::string actualPath = (diffs / (name + ".actual.png")).string();
    const std::string diffPath = (diffs / (name + ".diff.png")).string();
    plat::bGx2WritePng(actualPath, picture);
    // Width 0 means the sizes could not be compared; the message then names only the actual
    // picture.
    if (diff.uiWidth != 0) {
        plat::bGx2WritePng(diffPath, diff);
    }
    return ::testing::AssertionFailure()
           << name << ": " << share * 100.0 << " % of the pixels within " << kTolerance << " of the golden ("
           << picture.uiWidth << "x" << picture.uiHeight << " against " << expected.uiWidth << "x"
           << expected.uiHeight << "); see " << actualPath << (diff.uiWidth != 0 ? " and " + diffPath : "");
}

// last is included only if a step lands on it: 1 to 6 by 2 gives "1,3,5". A first beyond last
// gives an empty string, and step must be above 0 for the loop to end.
std::string strFrameList(int32_t first, int32_t last, int32_t step)
{
    std::string frames;
    for (int32_t n = first; n <= last; n += step) {
        frames += (frames.empty() ? "" : ",") + std::to_string(n);
    }
    return frames;
}

// Entry i is frame first + i. An unreadable frame keeps its place as an empty picture, so indexes
// into the window do not shift.
std::vector<plat::SGx2Frame> ReadDumpedFrames(const std::string& folder, int32_t first, int32_t last)
{
    std::vector<plat::SGx2Frame> frames;
    for (int32_t n = first; n <= last; ++n) {
        char file[32];
        std::snprintf(file, sizeof(file), "/tv_%06d.png", n);
        plat::SGx2Frame frame = {};
        if (!bReadPng(folder + file, &frame)) {
            frame = plat::SGx2Frame{};
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

::testing::AssertionResult AnyMatchesGolden(const std::string& folder, const std::string& name,
                                            const std::vector<plat::SGx2Frame>& pictures, size_t nominal)
{
    using namespace picture_golden_impl;
    // nominal is an index into pictures, not a frame number. This check also turns away an empty
    // window and makes the last line's access valid.
    if (nominal >= pictures.size()) {
        return ::testing::AssertionFailure() << name << ": no frame " << nominal << " in a window of " << pictures.size();
    }
    plat::SGx2Frame expected = {};
    // The search is skipped when updating, or a neighbour that already matches would keep the
    // nominal frame from being written.
    if (!bUpdating() && bReadPng(folder + "/" + name + ".png", &expected)) {
        for (const plat::SGx2Frame& picture : pictures) {
            // An empty picture scores 0 here and so can never match.
            if (dMatchingShare(picture, expected, kTolerance, nullptr) >= kRequiredShare) {
                return ::testing::AssertionSuccess();
            }
        }
    }
    // Comparing the nominal frame once more produces the diff files and message for a failed
    // window, and the report of an unreadable golden.
    return MatchesGolden(folder, name, pictures[nominal]);
}

}  // namespace picture_golden
