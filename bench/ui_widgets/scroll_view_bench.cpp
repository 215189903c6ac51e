// A scroll view of 1,024 lines (20 in view, each painted by a renderer that fills its background, a
// band and a marker by the line's number): one line's pan through its ring (three pan steps of a line's
// pixels and the pan's end) against a full render of the lines in view, each timed in the same
// iteration so that both see the same load of the machine: their times ("ring_us", "full_us") and the
// ring's time as a part of the full render's ("x_full"; goal at most 0.25).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "ring_timing.h"
#include "ui/dialogs/scroll_view.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/sprite_kinds.h"

namespace scroll_view_bench {

constexpr uint32_t kHeapBytes = 64u << 20;
constexpr uint32_t kLines = CScrollView::kItemMax;
constexpr int32_t kLineWidth = 600;
constexpr int32_t kLineHeight = 32;
constexpr int32_t kViewHeight = 20 * kLineHeight;

// Paints a line as an owner's renderer would: its background, a band and a marker whose place follows
// the line's number.
class CBenchRenderer : public CRenderScrollSpriteBase {
public:
    void Render(CImageSprite* sprite, SScrollSpriteRenderData* data) override
    {
        CQuorSurface* surface = sprite->pGetOwnSurface();
        if (surface == nullptr) {
            return;
        }
        const int32_t marker = static_cast<int32_t>(data->base.dwLine % 500);
        surface->DrawFill(CREGION(0, 0, kLineWidth, kLineHeight), 0xFF202020, static_cast<DRAW_TYPE>(0), 1);
        surface->DrawFill(CREGION(4, 4, kLineWidth - 8, kLineHeight - 8), 0xFF406080, static_cast<DRAW_TYPE>(0), 1);
        surface->DrawFill(CREGION(40 + marker, 8, 16, 16), 0xFFE0C040, static_cast<DRAW_TYPE>(0), 1);
    }
    void RenderInValid(CImageSprite* sprite) override
    {
        if (CQuorSurface* surface = sprite->pGetOwnSurface()) {
            surface->DrawFill(CREGION(0, 0, kLineWidth, kLineHeight), 0xFF000000, static_cast<DRAW_TYPE>(0), 1);
        }
    }
};

void BM_ScrollViewPanAgainstFullRender(benchmark::State& state)
{
    std::unique_ptr<uint8_t[]> memory(new uint8_t[kHeapBytes]);
    ovra::CMemoryAllocator heap;
    if (!heap.Init(memory.get(), kHeapBytes, 4, 4, 16)) {
        state.SkipWithError("no heap");
        return;
    }
    std::vector<SScrollSpriteRenderBaseData> items(kLines);
    for (uint32_t i = 0; i < kLines; ++i) {
        items[i].dwLine = i;
    }
    SScrollViewData data{kLines, CREGION(0, 0, kLineWidth, kLineHeight), items.data()};
    CBenchRenderer renderer;
    auto view = std::make_unique<CScrollView>();
    view->Create(0x2100, 0x80001, CREGION(0, 0, kLineWidth + 16, kViewHeight), data, &renderer, nullptr, &heap);
    // A list without states, as owners show theirs without a cursor.
    view->SetOption(CScrollView::kOptionNoStates | CScrollView::kOptionSilentPress | CScrollView::kOptionNoScrollBar);
    // One line's pan as the pan callback sends it: three steps whose pixels add up to a line, then the
    // record that ends the pan.
    const auto pan = [&](int32_t direction) {
        const int32_t steps[4] = {11, 11, 10, 0};
        for (int32_t i = 0; i < 4; ++i) {
            SEventRecord record{};
            record.nType = SEventRecord::kTypePan;
            record.uiId = i == 3 ? CScroller::kPanEnd : 0;
            record.rgRegion.y = -direction * steps[i];
            view->EventHandle(record);
        }
    };
    double ringUs = 0.0;
    double fullUs = 0.0;
    uint32_t top = 0;
    int32_t direction = 1;
    for (auto _ : state) {
        if (top + 20 >= kLines || (direction < 0 && top == 0)) {
            direction = -direction;
        }
        top = static_cast<uint32_t>(static_cast<int32_t>(top) + direction);
        ringUs += ring_timing::dMicroseconds([&] { pan(direction); });
        fullUs += ring_timing::dMicroseconds([&] { view->Render(1); });
    }
    if (view->uiGetTopLine() != top) {
        state.SkipWithError("the pan did not move the list by a line");
    }
    ring_timing::SetCounters(state, ringUs, fullUs);
    view->Destroy();
}
BENCHMARK(BM_ScrollViewPanAgainstFullRender)->Unit(benchmark::kMicrosecond);

}  // namespace scroll_view_bench
