// Frame capture: memory to RGBA8 after a read-back, hashes, the presented frames.
#include "platform/gx2/gx2_frame_capture.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_frame_dump.h"

namespace plat {

namespace {

// Guards all the variables below. It is not recursive, so the code called while it is held must
// not enter a function here that locks it.
std::mutex s_CaptureLock;
bool s_bCapture = false;
// Borrowed pointers, not copies: they are read at the next present, so a noted record has to stay
// alive until then. Slot 0 is target 1 and slot 1 is target 4.
const GX2ColorBuffer* s_pScanned[2] = {};
SGx2Frame s_Presented[2] = {};
bool s_bPresented[2] = {};
std::vector<uint64_t> s_Hashes;
uint32_t s_uiPresents = 0;
// The last present's TV frame and its number, kept for a dump of the last frame only.
SGx2Frame s_LastDump = {};
// 0 means that no frame is kept, as presents are numbered from 1.
uint32_t s_uiLastDump = 0;

// Gives -1 for the other targets, which callers test before they index an array.
int32_t nTargetSlot(uint32_t target)
{
    if (target == 1) {
        return 0;
    }
    return target == 4 ? 1 : -1;
}

uint8_t uiUnit(float value)
{
    // Written as a negated comparison so that NaN also gives 0. Above it, 0.5 becomes 127.5 and
    // rounds to 128, and values from 1.0 up give 255.
    if (!(value > 0.0f)) {
        return 0;
    }
    return value >= 1.0f ? 255 : static_cast<uint8_t>(std::lround(value * 255.0f));
}

}  // namespace

// Takes no lock, so Gx2NotePresent can call it while holding one. Each refusal comes before the
// first write to out, which therefore keeps its earlier content on false.
bool bGx2CaptureColorBuffer(const GX2ColorBuffer& buffer, SGx2Frame* out)
{
    const GX2Surface& s = buffer.surface;
    SGx2SurfaceLayout layout;
    uint32_t offset = 0;
    // The tests run in order: the layout has to be computed before the slice offset and the size
    // checks can use it. Level 0 lies in the image memory and the further levels in the mipmap
    // memory, so each is checked against its own size.
    if (s.image == nullptr ||
        !bGx2CalcSurfaceLayout(s.dim, s.width, s.height, s.depth, s.mipLevels, s.format, s.aa, &layout) ||
        !bGx2LevelSliceOffset(layout, buffer.viewMip, buffer.viewFirstSlice, &offset) ||
        (buffer.viewMip == 0 ? s.imageSize < layout.uiImageSize
                             : (s.mipmaps == nullptr || s.mipSize < layout.uiMipSize))) {
        return false;
    }
    const uint32_t format = s.format;
    if (format != GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM && format != GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB &&
        format != GX2_SURFACE_FORMAT_TC_R8_UNORM && format != GX2_SURFACE_FORMAT_TC_R8_G8_UNORM &&
        format != GX2_SURFACE_FORMAT_TCD_R32_FLOAT && format != GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT) {
        return false;
    }
    const uint8_t* base = static_cast<const uint8_t*>(buffer.viewMip == 0 ? s.image : s.mipmaps) + offset;
    // Must come before the pixel loop, so that what the backend rendered is in memory when the
    // rows are read. It covers one slice of the chosen level.
    Gx2Backend().CpuWillRead(base, layout.auiSliceSize[buffer.viewMip]);
    SGx2FormatInfo info;
    bGx2FormatInfo(format, &info);
    const uint32_t width = layout.auiWidth[buffer.viewMip];
    const uint32_t height = layout.auiHeight[buffer.viewMip];
    // Source rows are a pitch apart and output rows a width apart. With width 100, pitch 128 and
    // 4-byte elements, the source advances 512 bytes per row and the output 400.
    const uint32_t rowBytes = layout.auiPitch[buffer.viewMip] * info.uiElementBytes;
    out->uiWidth = width;
    out->uiHeight = height;
    // The zero fill supplies the channels a format lacks: an R8 pixel of 200 comes out as 200, 0,
    // 0, 255.
    out->Pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = base + static_cast<size_t>(y) * rowBytes;
        uint8_t* dst = out->Pixels.data() + static_cast<size_t>(y) * width * 4;
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = dst + x * 4;
            switch (format) {
            case GX2_SURFACE_FORMAT_TC_R8_UNORM:
                p[0] = row[x];
                p[3] = 255;
                break;
            case GX2_SURFACE_FORMAT_TC_R8_G8_UNORM:
                p[0] = row[x * 2];
                p[1] = row[x * 2 + 1];
                p[3] = 255;
                break;
            case GX2_SURFACE_FORMAT_TCD_R32_FLOAT: {
                float value = 0.0f;
                std::memcpy(&value, row + x * 4, 4);
                p[0] = uiUnit(value);
                p[3] = 255;
                break;
            }
            case GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT:
                for (uint32_t c = 0; c < 4; ++c) {
                    float value = 0.0f;
                    std::memcpy(&value, row + x * 16 + c * 4, 4);
                    p[c] = uiUnit(value);
                }
                break;
            default:
                // Only the two RGBA8 formats get here, the others having been refused above. The
                // sRGB bytes are copied as stored, without conversion.
                std::memcpy(p, row + x * 4, 4);
                break;
            }
        }
    }
    return true;
}

uint64_t ullGx2FrameHash(const SGx2Frame& frame)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    };
    // The size goes in first, so a 2x8 and a 4x4 frame with identical bytes are mixed from
    // different input. Shifting takes the low byte first whatever the host's byte order.
    for (const uint32_t word : {frame.uiWidth, frame.uiHeight}) {
        for (uint32_t shift = 0; shift < 32; shift += 8) {
            mix(static_cast<uint8_t>(word >> shift));
        }
    }
    for (const uint8_t byte : frame.Pixels) {
        mix(byte);
    }
    return hash;
}

void Gx2SetFrameCapture(bool on)
{
    const std::lock_guard<std::mutex> lock(s_CaptureLock);
    // Turning capture off keeps the frames and hashes gathered so far; Gx2ResetFrameCapture clears
    // them.
    s_bCapture = on;
}

bool bGx2PresentedFrame(uint32_t target, SGx2Frame* out)
{
    const int32_t slot = nTargetSlot(target);
    const std::lock_guard<std::mutex> lock(s_CaptureLock);
    if (slot < 0 || !s_bPresented[slot]) {
        return false;
    }
    *out = s_Presented[slot];
    return true;
}

std::vector<uint64_t> Gx2PresentedHashes()
{
    const std::lock_guard<std::mutex> lock(s_CaptureLock);
    return s_Hashes;
}

void Gx2NoteScanOut(const GX2ColorBuffer* buffer, uint32_t target)
{
    const int32_t slot = nTargetSlot(target);
    const std::lock_guard<std::mutex> lock(s_CaptureLock);
    if (slot >= 0) {
        // The last note before a present wins, and a null buffer empties the slot.
        s_pScanned[slot] = buffer;
    }
}

// Runs the numbered dumps, the last-frame copy and the named dumps whether or not capture is on,
// then stores frames and hashes if it is. Both exits clear the scanned pointers, so a buffer is
// not taken again at a later present that did not scan it out.
void Gx2NotePresent()
{
    const std::lock_guard<std::mutex> lock(s_CaptureLock);
    ++s_uiPresents;
    if (bGx2DumpsPresent(s_uiPresents)) {
        const char* names[2] = {"tv", "drc"};
        for (uint32_t slot = 0; slot < 2; ++slot) {
            SGx2Frame frame;
            // A buffer that cannot be captured is passed over silently; only a failed write is
            // reported.
            if (s_pScanned[slot] != nullptr && bGx2CaptureColorBuffer(*s_pScanned[slot], &frame) &&
                !bGx2WritePng(strGx2DumpPath(s_uiPresents, names[slot]), frame, EGx2PngPacking::Fast)) {
                std::fprintf(stderr, "gx2: cannot write %s\n", strGx2DumpPath(s_uiPresents, names[slot]).c_str());
            }
        }
    }
    // If the capture fails, the earlier frame and its number both stay, so the two still match.
    if (s_pScanned[0] != nullptr && bGx2DumpsLast() && bGx2CaptureColorBuffer(*s_pScanned[0], &s_LastDump)) {
        s_uiLastDump = s_uiPresents;
    }
    // A present without a TV frame leaves the names for the next one.
    const std::vector<std::string> named = s_pScanned[0] != nullptr ? Gx2TakeNextPresentNames() : std::vector<std::string>{};
    SGx2Frame frame;
    // A non-empty list implies a TV buffer, because names are taken only when slot 0 is set; the
    // dereference relies on that.
    if (!named.empty() && bGx2CaptureColorBuffer(*s_pScanned[0], &frame)) {
        for (const std::string& path : named) {
            if (!bGx2WritePng(path, frame, EGx2PngPacking::Fast)) {
                std::fprintf(stderr, "gx2: cannot write %s\n", path.c_str());
            }
        }
    }
    if (!s_bCapture) {
        s_pScanned[0] = nullptr;
        s_pScanned[1] = nullptr;
        return;
    }
    for (uint32_t slot = 0; slot < 2; ++slot) {
        if (s_pScanned[slot] != nullptr) {
            if (slot == 1 && s_pScanned[1] == s_pScanned[0]) {
                // The GamePad was given the TV's buffer (every frame of the game): its picture is the
                // one read back already.
                s_bPresented[1] = s_bPresented[0];
                // Slot 0 is handled first in this loop, so its frame and flag already belong to
                // this present.
                s_Presented[1] = s_Presented[0];
            } else {
                // A slot with nothing scanned out skips this and keeps its frame from an earlier
                // present.
                s_bPresented[slot] = bGx2CaptureColorBuffer(*s_pScanned[slot], &s_Presented[slot]);
            }
            if (slot == 0 && s_bPresented[slot]) {
                // Presents without a captured TV frame add no hash, so an index into the list is
                // not always a present number.
                s_Hashes.push_back(ullGx2FrameHash(s_Presented[slot]));
            }
        }
    }
    s_pScanned[0] = nullptr;
    s_pScanned[1] = nullptr;
}

void Gx2WriteLastFrameDump()
{
    const std::lock_guard<std::mutex> lock(s_CaptureLock);
    if (s_uiLastDump != 0 && bGx2DumpsLast() &&
        !bGx2WritePng(strGx2DumpPath(s_uiLastDump, "tv"), s_LastDump, EGx2PngPacking::Fast)) {
        std::fprintf(stderr, "gx2: cannot write %s\n", strGx2DumpPath(s_uiLastDump, "tv").c_str());
    }
    // Forgetting the frame makes a second call write nothing.
    s_LastDump = {};
    s_uiLastDump = 0;
}

void Gx2ResetFrameCapture()
{
    const std::lock_guard<std::mutex> lock(s_CaptureLock);
    s_bCapture = false;
    s_pScanned[0] = nullptr;
    s_pScanned[1] = nullptr;
    s_Presented[0] = {};
    s_Presented[1] = {};
    s_bPresented[0] = false;
    s_bPresented[1] = false;
    s_Hashes.clear();
    // Numbering restarts, so the next present is number 1 again for the dump selection and file
    // names.
    s_uiPresents = 0;
    s_LastDump = {};
    s_uiLastDump = 0;
}

}  // namespace plat
