// Frame dumps: the frame list, the file names and the PNG writer.
#include "platform/gx2/gx2_frame_dump.h"

#include <png.h>

#include "platform/gx2/gx2_frame_capture.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace plat {

namespace {

// Keeps the process-wide dump settings, answers for each present whether and under which paths its
// picture is written, and encodes a frame as PNG. Settings come from the environment or a direct
// call, are parsed into locals and then stored together. Present code asks by number and takes the
// queued names. s_DumpLock guards all the state below and is not recursive, so no function here
// calls another one that locks while holding it. The PNG writer uses none of this state.
std::mutex s_DumpLock;
std::string s_strFolder;
std::vector<uint32_t> s_Frames;
bool s_bLast = false;
bool s_bNone = false;
// Names asked for the next present's TV frame, under s_DumpLock.
std::vector<std::string> s_NextNames;

// True when a word of the list at i is word (followed by the list's end or a comma).
bool bWordAt(const std::string& text, size_t i, const char* word)
{
    const size_t n = std::char_traits<char>::length(word);
    // The comma or end test makes "last" match in "last,5" but not in "lastly". The caller keeps i
    // at or below text.size(), since compare throws beyond it.
    return text.compare(i, n, word) == 0 && (i + n == text.size() || text[i + n] == ',');
}

// Strict parser: "3,last,12" gives {3, 12} with last set, while "0", "3,,5", "3," and any space
// fail. On failure the outputs may be partly filled.
bool bParseFrames(const std::string& text, std::vector<uint32_t>* out, bool* last, bool* none)
{
    out->clear();
    *last = false;
    *none = false;
    uint64_t value = 0;
    bool digits = false;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The extra pass at text.size() reads as a comma, so the final number is stored by the
        // same branch as the others.
        const char c = i < text.size() ? text[i] : ',';
        if (!digits && (bWordAt(text, i, "last") || bWordAt(text, i, "none"))) {
            *(text[i] == 'l' ? last : none) = true;
            // Moves to the comma or end after the word; the loop's own increment then steps over
            // it.
            i += 4;
            continue;
        }
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<uint64_t>(c - '0');
            digits = true;
            // Checked after each digit, so value is at most 0xFFFFFFFF before the next
            // multiplication and the 64-bit sum cannot wrap.
            if (value > 0xFFFFFFFFull) {
                return false;
            }
        } else if (c == ',' && digits && value != 0) {
            out->push_back(static_cast<uint32_t>(value));
            value = 0;
            digits = false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool bGx2SetFrameDump(const std::string& folder, const std::string& frames, std::string* error)
{
    std::vector<uint32_t> list;
    bool last = false;
    bool none = false;
    // An empty list means every present and must bypass the parser, which rejects empty text. A
    // failure returns before the lock, leaving the earlier settings in force.
    if (!frames.empty() && !bParseFrames(frames, &list, &last, &none)) {
        if (error != nullptr) {
            *error = "frame list not understood: " + frames;
        }
        return false;
    }
    const std::lock_guard<std::mutex> lock(s_DumpLock);
    s_strFolder = folder;
    s_Frames = list;
    s_bLast = last;
    s_bNone = none;
    if (last) {
        // A program may end without shutting the GPU down (its battle run ends the process): the last
        // frame is written on the way out all the same.
        static const bool registered = [] { return std::atexit([] { Gx2WriteLastFrameDump(); }) == 0; }();
        static_cast<void>(registered);
    }
    // Queued names get their folder only when taken, so names asked for under the previous folder
    // would otherwise land in the new one.
    s_NextNames.clear();
    return true;
}

void Gx2FrameDumpFromEnvironment()
{
    const char* folder = std::getenv("QUOR_GPU_DUMP");
    const char* frames = std::getenv("QUOR_GPU_DUMP_FRAMES");
    if (folder == nullptr || folder[0] == '\0') {
        return;
    }
    std::string error;
    if (!bGx2SetFrameDump(folder, frames != nullptr ? frames : "", &error)) {
        std::fprintf(stderr, "gx2: QUOR_GPU_DUMP_FRAMES: %s\n", error.c_str());
        bGx2SetFrameDump("", "", nullptr);
    }
}

bool bGx2DumpsPresent(uint32_t present)
{
    const std::lock_guard<std::mutex> lock(s_DumpLock);
    if (s_strFolder.empty()) {
        return false;
    }
    if (s_Frames.empty()) {
        // With "last" or "none" alone, no numbered present is dumped; "3,last" still dumps present
        // 3 through the loop below.
        return !s_bLast && !s_bNone;
    }
    for (const uint32_t frame : s_Frames) {
        if (frame == present) {
            return true;
        }
    }
    return false;
}

bool bGx2IsDumpName(const std::string& text)
{
    return !text.empty() && text.size() <= kGx2DumpNameMax &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
}

void Gx2DumpNextPresentAs(const std::string& name)
{
    const std::lock_guard<std::mutex> lock(s_DumpLock);
    if (!s_strFolder.empty() && !name.empty()) {
        s_NextNames.push_back(name);
    }
}

std::vector<std::string> Gx2TakeNextPresentNames()
{
    const std::lock_guard<std::mutex> lock(s_DumpLock);
    std::vector<std::string> names;
    // The swap empties the queue under the lock, so each request is handed out once.
    names.swap(s_NextNames);
    for (std::string& name : names) {
        name = s_strFolder + "/" + name + ".png";
    }
    return names;
}

bool bGx2DumpsLast()
{
    const std::lock_guard<std::mutex> lock(s_DumpLock);
    return !s_strFolder.empty() && s_bLast;
}

std::string strGx2DumpPath(uint32_t present, const char* target)
{
    char name[64];
    std::snprintf(name, sizeof(name), "/%s_%06u.png", target, present);
    const std::lock_guard<std::mutex> lock(s_DumpLock);
    return s_strFolder + name;
}

bool bGx2WritePng(const std::string& path, const SGx2Frame& frame, EGx2PngPacking packing)
{
    // Rows must be tightly packed RGBA: a 2x2 frame needs exactly 16 bytes. The size_t cast keeps
    // the product from wrapping at 32 bits.
    if (frame.uiWidth == 0 || frame.uiHeight == 0 ||
        frame.Pixels.size() != static_cast<size_t>(frame.uiWidth) * frame.uiHeight * 4) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Set only once every row is out; a failure inside libpng returns through setjmp.
    volatile bool written = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        if (packing == EGx2PngPacking::Fast) {
            png_set_compression_level(png, 1);
            png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        } else {
            png_set_compression_level(png, 6);
        }
        png_set_IHDR(png, info, frame.uiWidth, frame.uiHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (uint32_t y = 0; y < frame.uiHeight; ++y) {
            png_write_row(png, frame.Pixels.data() + static_cast<size_t>(y) * frame.uiWidth * 4);
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    // fclose comes first so the file is closed even after a failed encode, and its result counts
    // because buffered bytes may only reach the disk here.
    return std::fclose(file) == 0 && written;
}

}  // namespace plat
