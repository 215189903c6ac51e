// The battle's UI-part groups: taken in order up to the first that cannot be loaded, the battle then
// running with the map-war UI, and given back at the teardown exactly as taken, so that the parts
// manager's counts return to where they were after any number of battles.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "core/system/system_test_support.h"
#include "platform/kernel/os_heap.h"
#include "ui/framework/parts_mgr.h"

#include "battle/battle_fixture.h"
#include "core/resource/resource_fixture.h"

namespace btl_scene_ui_parts_test {

using battle_test::CBattleTest;

constexpr int32_t kGroups[] = {135, 286, 261, 78, 59, 46, 37, 38};

class BtlSceneUiPartsTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        m_pBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kSystemBlockSize, &params), nullptr);
        ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapBytes, 4, 4, 16));
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
    }
    void TearDown() override
    {
        CBattleTest::TearDown();
        TermPartsMgr();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }
    // Group g held once already, as a screen before the battle would hold it (its archive in memory).
    void Hold(int32_t g)
    {
        const EG1T group = static_cast<EG1T>(g);
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        std::vector<restest::SPartSpec> records;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            records.push_back(restest::SPartSpec{0, 0, 1, 1, 0});
        }
        const restest::Bytes archive = restest::BuildLinkArchive(records, restest::BuildTextures({{2, 2, 1}}));
        ovra::CByteArrayInputStream stream;
        stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream)) << g;
    }
    static std::vector<int32_t> Counts()
    {
        std::vector<int32_t> counts;
        for (int32_t g : kGroups) {
            counts.push_back(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)));
        }
        return counts;
    }

    static constexpr uint32_t kSystemBlockSize = 4u << 20;
    void* m_pBlock = nullptr;
    static constexpr uint32_t kHeapBytes = 1u << 20;
    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Heap;
};

// With the groups up to 78 to be had (here: held already), a shown battle takes those four, stops at
// 59 and runs with the map-war UI; a map war takes its three. With every group, a shown battle has
// its full UI. Twenty battles later every count is back where it started.
TEST_F(BtlSceneUiPartsTest, TheGroupsTakenAreGivenBackExactly)
{
    struct SCase {
        int32_t nHeld;    // groups held before, from the first
        int32_t nMapWar;
        int32_t nTaken;
        int32_t nFullUI;
    };
    const SCase cases[] = {{0, 0, 0, 0}, {4, 0, 4, 0}, {4, 1, 3, 0}, {8, 0, 8, 1}};
    int32_t held = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nHeld << " held, map war " << c.nMapWar);
        for (; held < c.nHeld; ++held) {
            Hold(kGroups[held]);
        }
        const std::vector<int32_t> before = Counts();
        for (int32_t battle = 0; battle < 20; ++battle) {
            CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
            CreateScene(param, c.nMapWar);
            ASSERT_EQ(m_Scene.nGetUIPartGroupsTaken(), c.nTaken);
            ASSERT_EQ(m_Scene.isFullUI(), c.nFullUI);
            std::vector<int32_t> during = before;
            for (int32_t i = 0; i < c.nTaken; ++i) {
                ++during[i];
            }
            ASSERT_EQ(Counts(), during);
            m_Scene.Destroy();
            m_Scene.Initialize();
            ASSERT_EQ(Counts(), before) << "battle " << battle;
        }
    }
}

}  // namespace btl_scene_ui_parts_test
