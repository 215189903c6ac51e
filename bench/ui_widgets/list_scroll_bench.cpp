// A list control of 1,000 lines (a name and five item columns, 10 lines in view): scrolling by one
// line through the ring of line slots against a full redraw of the lines in view, each timed in the
// same iteration so that both see the same load of the machine: their times ("ring_us", "full_us")
// and the ring's time as a part of the full redraw's ("x_full"; goal at most 0.25).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "params/list_param.h"
#include "ring_timing.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/list_ctrl_win.h"
#include "ui/widgets/scroller.h"

namespace list_scroll_bench {

constexpr uint32_t kHeapBytes = 64u << 20;
constexpr uint32_t kLines = 1000;

LIST_PARAM Column(int32_t width, uint32_t align)
{
    LIST_PARAM param;
    param.uiAlign = align;
    param.nWidth = width;
    param.strTitle = "Title";
    return param;
}

// Every cell has a short text.
class CBenchSource : public CDrawListLine {
public:
    CBenchSource() : m_Columns{Column(100, 0), Column(80, 1), Column(80, 2), Column(60, 1), Column(80, 0), Column(60, 2)} {}
    uint32_t uiGetItemTotal(uint32_t tab) const override { return tab == 0 ? 6 : 0; }
    const LIST_PARAM* pGetItemData(uint32_t column, uint32_t tab, int32_t /*unused*/) const override
    {
        return tab == 0 && column < 6 ? &m_Columns[column] : nullptr;
    }
    const char* strGetItemStr(uint32_t line, uint32_t column, EFontColor& /*colour*/, uint32_t /*tab*/,
                              uint32_t /*sub*/) override
    {
        m_Text = std::to_string(line * 10 + column);
        return m_Text.c_str();
    }
    bool IsValidItem(uint32_t line, uint32_t /*column*/, uint32_t /*tab*/, uint32_t /*sub*/) const override
    {
        return line < kLines;
    }

private:
    LIST_PARAM m_Columns[6];
    std::string m_Text;
};

void BM_ListScrollRingAgainstFullRedraw(benchmark::State& state)
{
    std::unique_ptr<uint8_t[]> memory(new uint8_t[kHeapBytes]);
    ovra::CMemoryAllocator heap;
    if (!heap.Init(memory.get(), kHeapBytes, 4, 4, 16)) {
        state.SkipWithError("no heap");
        return;
    }
    CBenchSource source;
    auto ring = std::make_unique<CListCtrlWin>(&source);
    if (!ring->Create(&heap, 0x1000, CREGION(0, 0, 1280, 720), CREGION(100, 100, 620, 320), kLines, 32, nullptr, 1, 1,
                      nullptr)) {
        state.SkipWithError("no list window");
        return;
    }
    CVScrollBar* bar = ring->pcGetScrollBar();
    SEventRecord thumb{};
    thumb.nType = SEventRecord::kTypePush;
    thumb.uiId = SCROLLER_ID_THUMB_V;
    double ringUs = 0.0;
    double fullUs = 0.0;
    uint32_t top = 0;
    int32_t direction = 1;
    for (auto _ : state) {
        if (top + direction > kLines - 10 || (direction < 0 && top == 0)) {
            direction = -direction;
        }
        top += static_cast<uint32_t>(direction);
        ringUs += ring_timing::dMicroseconds([&] {
            bar->SetPos(top);
            ring->EventHandle(thumb);
        });
        fullUs += ring_timing::dMicroseconds([&] { ring->DrawList(1); });
    }
    ring_timing::SetCounters(state, ringUs, fullUs);
    ring->Destroy();
}
BENCHMARK(BM_ListScrollRingAgainstFullRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace list_scroll_bench
