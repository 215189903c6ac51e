// The unit icons' frame: 32 units' icons all within one screen area (so that they push each other),
// the field gauges shown, one frame of placement, overlap avoidance and drawing (the unit manager's
// icon pass), against the 16.7 ms frame: the goal is a tenth of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/ui/unit_icon.h"
#include "battle_goals.h"
#include "content_builder/archive_writer.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "support/battle_field_world.h"
#include "support/test_heap.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/bar.h"

namespace {

using battle_field_world::CBattleFieldWorld;

constexpr double kFrameMs = 1000.0 / 60.0;
// A tenth of 16.67 ms, so the mean round has to stay under about 1.67 ms.
constexpr double kGoalShare = 0.10;
// The printed goal line spells out the 12 itself, so a change here has to be made there too.
constexpr int32_t kGaugeNum = 12;

struct SIconRounds {
    double dBestMs = 0.0;
    double dMeanMs = 0.0;
    int64_t nRounds = 0;
};
// Holds the last run that got as far as drawing; nRounds of 0 keeps the goal from being printed.
SIconRounds s_IconRounds;

// The engine system and the parts manager over blocks of their own (kept to the program's end), with the groups of every part the
// icons show held, each part a 16 x 16 cell of one sheet.
class CIconPictures {
public:
    // Brings up the system, then the heap, then the parts manager on that heap, and only then
    // loads the groups, which need the manager. Stops with false at the first failure.
    bool bInit()
    {
        // Rounds the start up to a multiple of 64: an address 16 past one moves on by 48, and the
        // outer remainder turns 64 into 0 for one already aligned. At most 63 of the 64 spare
        // bytes are used.
        uint8_t* block = m_System.get() + (64 - reinterpret_cast<uintptr_t>(m_System.get()) % 64) % 64;
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(0x70016, 24, 0, 16, 0, 4));
        if (ovra::CCafeSystem::CreateSystem(block, kSystemBytes, &params) == nullptr || !m_Heap.Init(m_Memory.get(), kHeapBytes, 4, 4, 16) || !InitPartsMgr(&m_Heap)) {
            return false;
        }
        for (const int32_t part : {2461, 2462, 2463, 2310, 2471, 2475, 5051, 2460, 2386, 2388, 2363, 2323}) {
            const EG1T group = pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part));
            // Parts can share a group; one that is already referenced is not loaded again.
            if (pGetPartsMgr()->nGetRefCount(group) == 0 && !bHold(group)) {
                return false;
            }
        }
        return true;
    }

private:
    // Loads a made-up archive for one group, with a record for every part from its first to its
    // last inclusive, so that each part number of the group has a cell.
    static bool bHold(EG1T group)
    {
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        std::vector<content_builder::SUiPartRecord> records;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            // Cells run in rows of 16 and start over after 256: the part at offset 17 gets (16,
            // 16), offset 255 gets (240, 240) and offset 256 is back at (0, 0).
            const uint32_t k = (p - row.uiFirstPart) % 256;
            records.push_back({static_cast<uint16_t>(k % 16 * 16), static_cast<uint16_t>(k / 16 * 16), 16, 16, 0});
        }
        const content_builder::Bytes archive =
            content_builder::BuildUiPartArchive(records, content_builder::BuildSingleTexture(8, 8, 0xFF8080FFu));
        ovra::CByteArrayInputStream stream;
        stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size()));
        return pGetPartsMgr()->bLoadFromStream(group, &stream);
    }

    static constexpr uint32_t kSystemBytes = 16u << 20;
    static constexpr uint32_t kHeapBytes = 4u << 20;
    std::unique_ptr<uint8_t[]> m_System{new uint8_t[kSystemBytes + 64]};
    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Heap;
};

void BM_IconPass(benchmark::State& state)
{
    // The benchmark runs this function more than once: the system and the pictures are made once.
    static CIconPictures* s_pPictures = nullptr;
    // Keeps the outcome of the single attempt, so after a failure every later run reports the
    // error too instead of trying again.
    static bool s_bPictures = false;
    if (s_pPictures == nullptr) {
        s_pPictures = new CIconPictures();
        s_bPictures = s_pPictures->bInit();
    }
    if (!s_bPictures) {
        state.SkipWithError("the pictures cannot be held");
        return;
    }
    {
        CQuorSpriteScreen screen;
        CBattleFieldWorld world;
        CTestHeap heap(32u << 20);
        std::vector<CUnitIcon> icons(CUnitManager::kUnitNum);
        // Carries the first failure through the set-up: the loop stops on it, but the function
        // goes on to the common teardown.
        bool made = screen.bCreate();
        for (int32_t id = 0; made && id < CUnitManager::kUnitNum; ++id) {
            made = icons[id].bCreate(&world.Units(), &world.Unit(id), nullptr, heap.pGet());
            world.Unit(id).SetIcon(&icons[id]);
            // Eight units to a row, 5,000 apart: unit 31 is 35,000 and 15,000 from unit 0, so the
            // whole group spans less than 51,200 either way.
            world.Unit(id).SetMilliMeterPos(CNPOINT(60 * 51'200 + (id % 8) * 5'000, 60 * 51'200 + (id / 8) * 5'000));
            // Reads the position just given to the unit, so it has to follow that line.
            world.Commander(id).SetMilliMeterPos(world.Unit(id).ptGetHeadMilliMeterPos());
            world.Units().SetUnit(id, &world.Unit(id));
        }
        // The field gauges shown over the same area.
        std::vector<CBarWithNumber> gauges(kGaugeNum);
        CBarWithNumber* gaugeList[kGaugeNum];
        for (int32_t i = 0; i < kGaugeNum; ++i) {
            // Six gauges to a row: gauge 7 lies at (110, 100), 80 wide and 40 high.
            gauges[i].SetArea(CREGION(20 + 90 * (i % 6), 40 + 60 * (i / 6), 80, 40));
            gauges[i].SetVisible(1);
            gauges[i].Update(50);
            // The vector has its full size from the start, so these addresses do not move.
            gaugeList[i] = &gauges[i];
        }
        CUnitIcon::SetFieldGauges(gaugeList, kGaugeNum);
        CUnitIcon::InitializeCycle();
        // No return here, because the teardown below must run in both cases.
        if (!made) {
            state.SkipWithError("the icons cannot be made");
        } else {
            // Larger than any real round, so the first one replaces it.
            double best = 1e30;
            double total = 0.0;
            int64_t rounds = 0;
            for (auto _ : state) {
                const auto begin = std::chrono::steady_clock::now();
                world.Units().DrawIcons(16);
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
                best = std::min(best, ms);
                total += ms;
                ++rounds;
            }
            s_IconRounds = SIconRounds{best, rounds > 0 ? total / static_cast<double>(rounds) : 0.0, rounds};
        }
        // The list is shared by the icon class and points into this block, so it is taken back
        // before the gauges go out of scope.
        CUnitIcon::SetFieldGauges(nullptr, 0);
        // Runs over all the ids even if the set-up stopped early. Manager and unit let go of their
        // pointers before the icon is destroyed, so neither is left with a dead one.
        for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
            world.Units().SetUnit(id, nullptr);
            world.Unit(id).SetIcon(nullptr);
            icons[id].Destroy();
        }
        screen.Destroy();
    }
}
BENCHMARK(BM_IconPass)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace battle_goals {

// The mean decides, not the fastest round: 1.5 ms is 9.0 % of the frame and met, 1.7 ms is 10.2 %
// and missed.
void PrintIconPassGoal()
{
    if (s_IconRounds.nRounds > 0) {
        std::printf("  goal: the icon pass of 32 units in one screen area with 12 field gauges under %.0f %% of the "
                    "%.1f ms frame: %.3f ms fastest, %.3f ms mean (%.1f %% of the frame) over %lld rounds, %s\n",
                    kGoalShare * 100.0, kFrameMs, s_IconRounds.dBestMs, s_IconRounds.dMeanMs,
                    s_IconRounds.dMeanMs * 100.0 / kFrameMs, static_cast<long long>(s_IconRounds.nRounds),
                    s_IconRounds.dMeanMs < kFrameMs * kGoalShare ? "met" : "missed");
    }
}

}  // namespace battle_goals
