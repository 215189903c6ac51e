// A 2,000-character page of mixed text (half-width letters and kana, composed voiced kana,
// full-width characters and punctuation, line feeds; 40 lines) laid out and drawn into a
// 1,280 x 1,024 surface by a text area with the player's fonts (the sample content's, lettered from
// the outline font, as the program reads them): plain (argument 0) and outlined (argument 1), and
// both in turn in each iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdint>
#include <memory>
#include <string>

#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "font_builder/font_glyph_set.h"
#include "platform/fs/fs_client.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/text_area.h"

namespace text_page_bench {

namespace stdfs = std::filesystem;

constexpr uint32_t kSystemBytes = 16u << 20;
constexpr uint32_t kReadHeapBytes = 48u << 20;
constexpr uint32_t kSurfaceHeapBytes = 64u << 20;
constexpr uint32_t kProgramFsFlags = 0x70016;  // content, save, disc, SD, USB; Unix paths
constexpr int32_t kPageCharacters = 2000;
constexpr int32_t kLineCharacters = 50;

// The page: a repeating mix of the kinds of character the layout treats differently.
std::string MakePage()
{
    const auto& full = font_builder::FullWidthGlyphs();
    std::string page;
    int32_t characters = 0;
    uint32_t next = 0;
    while (characters < kPageCharacters) {
        switch (characters % 7) {
        case 0:
            page += static_cast<char>('A' + characters % 26);
            break;
        case 1:
            page += "\xB6\xDE";  // composed voiced kana
            break;
        case 2:
            page += "\x81\x42";  // the full stop, a line-end character
            break;
        case 3:
            page += static_cast<char>(0xB1 + characters % 20);  // half-width katakana
            break;
        default: {
            const uint16_t code = full[(next += 97) % full.size()].wCode;
            page += static_cast<char>(code >> 8);
            page += static_cast<char>(code & 0xFF);
            break;
        }
        }
        ++characters;
        if (characters % kLineCharacters == 0) {
            page += '\n';
        }
    }
    return page;
}

// An engine system with its file system over the player's content folder, the fonts loaded from it
// and the scratch surfaces made. Made once for the process and kept to its end: an engine system is
// started once per process.
class CFontWorld {
public:
    CFontWorld()
        : m_System(new uint8_t[kSystemBytes]), m_Read(new uint8_t[kReadHeapBytes]),
          m_Surfaces(new uint8_t[kSurfaceHeapBytes])
    {
        m_bReady = bStart(QUOR_BENCH_PLAYER_CONTENT);
    }
    CFontWorld(const CFontWorld&) = delete;
    CFontWorld& operator=(const CFontWorld&) = delete;

    bool bReady() const { return m_bReady; }

private:
    bool bStart(const char* content)
    {
        plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, content);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(kProgramFsFlags, 24, 0, 16, 0, 4));
        if (ovra::CCafeSystem::CreateSystem(m_System.get(), kSystemBytes, &params) == nullptr ||
            ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content") != ovra::OVRA_FS_OK ||
            !m_ReadHeap.Init(m_Read.get(), kReadHeapBytes, 4, 4, 16) ||
            !m_SurfaceHeap.Init(m_Surfaces.get(), kSurfaceHeapBytes, 4, 4, 16) ||
            !m_Fonts.bInitialize(&m_ReadHeap, &m_SurfaceHeap) || m_Fonts.uiGetCodeCount() == 0 ||
            m_Fonts.uiGetFullPageCount() == 0 || m_Fonts.uiGetHalfPageCount() == 0) {
            return false;
        }
        CFontMgr::SetInstance(&m_Fonts);
        CreateTextAreaSurface(&m_SurfaceHeap);
        return true;
    }

    std::unique_ptr<uint8_t[]> m_System;
    std::unique_ptr<uint8_t[]> m_Read;
    std::unique_ptr<uint8_t[]> m_Surfaces;
    ovra::CMemoryAllocator m_ReadHeap;
    ovra::CMemoryAllocator m_SurfaceHeap;
    CFontMgr m_Fonts;
    bool m_bReady = false;
};

CFontWorld& World()
{
    static CFontWorld* world = new CFontWorld();  // kept to the process end
    return *world;
}

// The processor time this thread has used, in milliseconds.
double dThreadCpuMs()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The fonts loaded and the page's 1,280 x 1,024 target made; false (the benchmark skipped with the
// reason) when either cannot be had.
bool bReadyPage(benchmark::State& state, CQuorSurface* target)
{
    if (!World().bReady()) {
        state.SkipWithError("the player's fonts did not load from " QUOR_BENCH_PLAYER_CONTENT);
        return false;
    }
    if (!target->bCreateEmptyImage(1280, 1024, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        state.SkipWithError("no target surface");
        return false;
    }
    return true;
}

void BM_TextPageLayOutAndDraw(benchmark::State& state)
{
    CQuorSurface target;
    if (!bReadyPage(state, &target)) {
        return;
    }
    const std::string page = MakePage();
    CTextArea area(&target);
    if (state.range(0) != 0) {
        area.SetFontColor(static_cast<EFontColor>(19));  // outlined
    }
    for (auto _ : state) {
        area.SetPos(CNPOINT(0, 0));
        benchmark::DoNotOptimize(area.strDrawText(page.c_str()));
    }
    // The whole page fits: the pen ends on the last line.
    if (area.ptGetPos().y >= 1024) {
        state.SkipWithError("the page did not fit");
    }
    state.SetItemsProcessed(state.iterations() * kPageCharacters);
}
BENCHMARK(BM_TextPageLayOutAndDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The page plain and the page outlined one after the other in each iteration, so that both see the
// same load of the machine: their times ("plain_ms", "outlined_ms") and the outlined page as a
// multiple of the plain one ("x_plain"); and the same in the thread's processor time ("plain_cpu_ms",
// "outlined_cpu_ms", "x_plain_cpu"), which a loaded machine does not lengthen with its waits.
void BM_TextPageOutlinedAgainstPlain(benchmark::State& state)
{
    CQuorSurface target;
    if (!bReadyPage(state, &target)) {
        return;
    }
    const std::string page = MakePage();
    CTextArea plain(&target);
    CTextArea outlined(&target);
    outlined.SetFontColor(static_cast<EFontColor>(19));
    double plainMs = 0.0;
    double outlinedMs = 0.0;
    double plainCpuMs = 0.0;
    double outlinedCpuMs = 0.0;
    const auto timed = [&page](CTextArea& area, double* cpuMs) {
        const double cpuStart = dThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        area.SetPos(CNPOINT(0, 0));
        benchmark::DoNotOptimize(area.strDrawText(page.c_str()));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        *cpuMs += dThreadCpuMs() - cpuStart;
        return ms;
    };
    for (auto _ : state) {
        plainMs += timed(plain, &plainCpuMs);
        outlinedMs += timed(outlined, &outlinedCpuMs);
    }
    state.counters["plain_ms"] = benchmark::Counter(plainMs, benchmark::Counter::kAvgIterations);
    state.counters["outlined_ms"] = benchmark::Counter(outlinedMs, benchmark::Counter::kAvgIterations);
    state.counters["x_plain"] = plainMs > 0.0 ? outlinedMs / plainMs : 0.0;
    state.counters["plain_cpu_ms"] = benchmark::Counter(plainCpuMs, benchmark::Counter::kAvgIterations);
    state.counters["outlined_cpu_ms"] = benchmark::Counter(outlinedCpuMs, benchmark::Counter::kAvgIterations);
    state.counters["x_plain_cpu"] = plainCpuMs > 0.0 ? outlinedCpuMs / plainCpuMs : 0.0;
}
BENCHMARK(BM_TextPageOutlinedAgainstPlain)->Unit(benchmark::kMillisecond);

}  // namespace text_page_bench
