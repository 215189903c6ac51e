// The shadow pictures the unit manager keeps for the soldier figures: the battle files' set of shadows
// read once per battle, each made at three fifths of the set's first picture (sides rounded down to a
// multiple of four), nearest pixel. The pixels made from an opening of the bundles are kept: a later
// battle of the same opening passes the set's reads, step for step, and copies them.
#include <algorithm>
#include <vector>

#include "battle/field/btl_res_pass_stream.h"
#include "battle/field/unit_manager.h"
#include "core/file/file_res_man_stream.h"
#include "ui/framework/quor_surface.h"

namespace {

// A side of a shadow: three fifths of the picture's, plus three, rounded down to a multiple of four.
int32_t nShadowSide(int32_t side) { return (side * 3 / 5 + 3) / 4 * 4; }

// One call the set's reading made of its stream: a read or a skip of uiSize bytes, and what it gave.
struct SReadStep {
    bool bSkip;
    uint32_t uiSize;
    uint32_t uiGot;
};

// The last shadows made afresh: the opening of the bundles they came from (0: none kept), the set's
// size and the calls its reading made, and the one shadow picture all of them are.
struct SKeptShadows {
    uint32_t uiOpening = 0;
    uint32_t uiFileSize = 0;
    std::vector<SReadStep> steps;
    uint32_t uiLargestRead = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    std::vector<uint32_t> pixels;  // row by row
};

SKeptShadows& rKept()
{
    static SKeptShadows kept;
    return kept;
}

// The resource stream, each call noted in steps.
class CNotedStream : public ovra::IInputStream {
public:
    CNotedStream(CResManFileInputStream& stream, std::vector<SReadStep>& steps) : m_Stream(stream), m_Steps(steps) {}
    uint32_t Skip(uint32_t n) override { return Note(true, n, m_Stream.Skip(n)); }
    uint32_t Read(char* buffer, uint32_t offset, uint32_t size) override
    {
        return Note(false, size, m_Stream.Read(buffer, offset, size));
    }
    uint32_t Read(char* c) override { return Read(c, 0, 1) == 1 ? 1 : 0; }

private:
    uint32_t Note(bool skip, uint32_t size, uint32_t got)
    {
        m_Steps.push_back(SReadStep{skip, size, got});
        return got;
    }

    CResManFileInputStream& m_Stream;
    std::vector<SReadStep>& m_Steps;
};

// The shadow picture of source into kept (sides and pixels, nearest pixel).
bool bScale(SKeptShadows& kept, const CQuorSurface& source)
{
    kept.nWidth = nShadowSide(source.nGetWidth());
    kept.nHeight = nShadowSide(source.nGetHeight());
    if (kept.nWidth <= 0 || kept.nHeight <= 0) {
        return false;
    }
    kept.pixels.resize(static_cast<size_t>(kept.nWidth) * static_cast<size_t>(kept.nHeight));
    uint32_t* pixel = kept.pixels.data();
    for (int32_t y = 0; y < kept.nHeight; ++y) {
        for (int32_t x = 0; x < kept.nWidth; ++x) {
            *pixel++ = source.dwGetPixel(x * source.nGetWidth() / kept.nWidth, y * source.nGetHeight() / kept.nHeight);
        }
    }
    return true;
}

// target made at kept's size holding its pixels.
bool bMakeShadow(CQuorSurface& target, const SKeptShadows& kept)
{
    if (!target.bCreateEmptyImage(kept.nWidth, kept.nHeight, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
        return false;
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = target.pdwGetPixelDataAndLock(&pixels) / sizeof(uint32_t);
    if (pixels == nullptr || pitch < static_cast<uint32_t>(kept.nWidth)) {
        return false;
    }
    for (int32_t y = 0; y < kept.nHeight; ++y) {
        const uint32_t* row = kept.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(kept.nWidth);
        std::copy(row, row + kept.nWidth, pixels + static_cast<uint32_t>(y) * pitch);
    }
    target.UnlockPixelData();
    return true;
}

// The set read afresh into kept; false (kept emptied) when it is not a full set.
bool bReadSet(CResManFileInputStream& stream, SKeptShadows& kept, ovra::IMemoryAllocator* allocator)
{
    kept.steps.clear();
    CNotedStream noted(stream, kept.steps);
    CQuorSurface* set = nullptr;
    uint32_t count = 0;
    const bool made = CQuorSurface::bCreateFromStream(&noted, set, count, allocator) &&
                      count == CUnitManager::kShadowNum && set[0].isImage() && bScale(kept, set[0]);
    CQuorSurface::DestroyFromStream(set, count);
    kept.uiLargestRead = 0;
    for (const SReadStep& step : kept.steps) {
        kept.uiLargestRead = step.bSkip ? kept.uiLargestRead : std::max(kept.uiLargestRead, step.uiSize);
    }
    return made;
}

// The set's reading as kept passed on stream: false when a call gives other than it gave then. The
// reads' scratch (whose bytes are not looked at) stays for the next battle's.
bool bPassSet(CBtlResPassStream& stream, const SKeptShadows& kept)
{
    static std::vector<char> scratch;
    scratch.resize(std::max<size_t>(scratch.size(), kept.uiLargestRead));
    // A set whose reads took no bytes passes them with no scratch at all, as an empty one gives.
    char* buffer = kept.uiLargestRead != 0 ? scratch.data() : nullptr;
    for (const SReadStep& step : kept.steps) {
        const uint32_t got = step.bSkip ? stream.Skip(step.uiSize) : stream.Read(buffer, 0, step.uiSize);
        if (got != step.uiGot) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CUnitManager::bCreateShadows(ovra::IMemoryAllocator* allocator)
{
    DestroyShadows();
    if (allocator == nullptr) {
        return true;
    }
    SKeptShadows& kept = rKept();
    const uint32_t opening = CBtlResPassStream::uiGetBundleOpening();
    bool made = false;
    if (opening != 0 && kept.uiOpening == opening) {
        CBtlResPassStream stream;
        if (!stream.Open(kShadowResource) || stream.GetFileSize() == 0) {
            return true;
        }
        made = stream.GetFileSize() == kept.uiFileSize && bPassSet(stream, kept);
        stream.Close();
    } else {
        kept.uiOpening = 0;
        CResManFileInputStream stream;
        if (!stream.Open(kShadowResource, 0) || stream.GetFileSize() == 0) {
            return true;
        }
        kept.uiFileSize = stream.GetFileSize();
        made = bReadSet(stream, kept, allocator);
        stream.Close();
        kept.uiOpening = made ? opening : 0;
    }
    if (made) {
        m_pShadows = CQuorSurface::pNewArray(kShadowNum, allocator);
        for (uint32_t n = 0; made && n < kShadowNum; ++n) {
            made = m_pShadows != nullptr && bMakeShadow(m_pShadows[n], kept);
        }
    }
    if (!made) {
        DestroyShadows();
    }
    return made;
}

void CUnitManager::DestroyShadows()
{
    uint32_t count = m_pShadows != nullptr ? kShadowNum : 0;
    CQuorSurface::DestroyFromStream(m_pShadows, count);
}

void CUnitManager::ForgetKeptShadows() { rKept() = SKeptShadows(); }

CQuorSurface* CUnitManager::pcGetShadow(int32_t n) const
{
    return m_pShadows != nullptr && n >= 0 && n < static_cast<int32_t>(kShadowNum) ? &m_pShadows[n] : nullptr;
}
