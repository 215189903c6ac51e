// One animation frame of an image list whose ring holds the most buttons, 100, over 1,000 rows: the
// 50 ms tick moving the ring toward a far target and laying out every button (areas, alphas, colours,
// visibility, priorities and the rows that come into view). Reported in microseconds a frame
// ("frame_us"); the goal is under 200.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "ui/lists/image_list_kinds.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/scroller.h"

namespace image_list_ring_bench {

constexpr uint32_t kHeapBytes = 256u << 20;
constexpr uint32_t kRows = 1000;

// A picture button that composes nothing: the frame's cost is the ring's own.
class CBenchBtn : public CImageListBtn {
public:
    CBenchBtn(ovra::IMemoryAllocator* allocator, CNPOINT image)
        : CImageListBtn(allocator, nullptr, nullptr, image, image)
    {
    }
    void UpdateBalloon() override {}

protected:
    void GetSurface(CQuorSurface*& picture) override { picture = nullptr; }
    bool bNeedStillOffset() override { return false; }
    bool bNeedMask() override { return false; }
};

// A strip of 96 pictures in view and 100 buttons on its ring.
class CBenchStrip : public CImageListCtrl {
public:
    CBenchStrip(CSelData* rows, ovra::IMemoryAllocator* allocator)
        : CImageListCtrl(10, CREGION(0, 0, 0, 0), kRows, kRows, rows, 1, nullptr, nullptr, CNPOINT(8, 8),
                         kButtonMax - 4, nullptr, allocator, 0)
    {
        Create();
    }
    ~CBenchStrip() override { Destroy(); }
    void CreateImageListBtn(uint32_t index) override
    {
        MakeButton<CBenchBtn>(index, pcGetListAllocator(), ptCentreImageSize());
    }
    void Frame() { RunTimerTick(); }
};

void BM_ImageListFrameOfAHundredButtons(benchmark::State& state)
{
    std::unique_ptr<uint8_t[]> memory(new uint8_t[kHeapBytes]);
    ovra::CMemoryAllocator heap;
    if (!heap.Init(memory.get(), kHeapBytes, 4, 4, 16)) {
        state.SkipWithError("no heap");
        return;
    }
    std::vector<uint32_t> records(kRows);
    std::vector<CSelData> rows;
    for (uint32_t& record : records) {
        rows.emplace_back(&record);
    }
    auto strip = std::make_unique<CBenchStrip>(rows.data(), &heap);
    if (strip->nGetButtonCount() != CImageListBase::kButtonMax || strip->pcGetButton(99) == nullptr ||
        strip->pcGetScrollBar() == nullptr) {
        state.SkipWithError("no ring of 100 buttons");
        return;
    }
    double total = 0.0;
    int64_t frames = 0;
    uint32_t far = 0;
    for (auto _ : state) {
        if (strip->nGetPosition() == strip->nGetTarget()) {
            // The strip's target follows its scroll bar: the far row is asked of the bar.
            far = far == 0 ? kRows - 100 : 0;
            strip->pcGetScrollBar()->SetPos(far);
            strip->Frame();
        }
        const auto start = std::chrono::steady_clock::now();
        strip->Frame();
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    state.counters["frame_us"] = frames > 0 ? total / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_ImageListFrameOfAHundredButtons)->Unit(benchmark::kMicrosecond);

}  // namespace image_list_ring_bench
