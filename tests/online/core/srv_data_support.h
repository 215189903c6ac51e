// Test support for the card-mode block: the online-records fixture (content on a test file system,
// an online configuration from chosen entries) with a small card catalogue, and the block and the
// owned-card table reset between tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_fixture.h"
#include "core/system/safe_memory_allocator.h"
#include "online/core/cafe_net.h"
#include "online/core/quor_net.h"
#include "online/core/net_srv_data.h"

namespace srv_data_test {

// The keeper's server clock for tests, set as a Tokyo wall-clock time (or none).
inline uint64_t g_ullClockUtc = 0;
inline bool g_bClockSet = false;
inline bool TestServerClock(uint64_t* out)
{
    *out = g_ullClockUtc;
    return g_bClockSet;
}
// A Tokyo wall-clock time as the block stores it.
inline uint64_t TokyoTick(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi = 0)
{
    uint64_t tick = 0;
    (void)CCafeNet::bGetConvertTime(&tick, y, mo, d, h, mi, 0);
    return tick;
}
// The clock installed at tokyo (a TokyoTick), or without a time.
inline void SetTokyoNow(uint64_t tokyo)
{
    CCafeNet::SetTimeSource(TestServerClock);
    uint64_t ahead = 0;
    CCafeNet::ConvertToTokyoTime(&ahead, 0);
    g_ullClockUtc = tokyo - ahead;
    g_bClockSet = true;
}
inline void SetNoNetworkTime()
{
    CCafeNet::SetTimeSource(TestServerClock);
    g_bClockSet = false;
}

// One card kind of the test catalogue.
struct SCardKind {
    int32_t nOfficer;
    int32_t nCost;
    int32_t nRarity;
    int32_t nWeight;  // draw weight (category 1); the kind is drawable when above 0 and gainable
};

// The card catalogue: kind i from kinds[i].
inline void SetCatalogue(const std::vector<SCardKind>& kinds)
{
    std::vector<SNetCardSaveData> records(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        SNetCardSaveData& r = records[i];
        r.Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
        r.Set<SNetCardSaveData::kPerson>(kinds[i].nOfficer);
        r.Set<SNetCardSaveData::kCost>(kinds[i].nCost);
        r.Set<SNetCardSaveData::kRarelity>(kinds[i].nRarity);
        r.Set<SNetCardSaveData::kCategory1>(kinds[i].nWeight);
    }
    g_GameData.cGetNetCardElement()->LoadFromMemory(records.data(), static_cast<int32_t>(records.size()));
}

// The online-records fixture with an empty catalogue and configuration and a fresh block.
class SrvDataFixture : public net_test::NetTest {
protected:
    void SetUp() override
    {
        net_test::NetTest::SetUp();
        g_GameData.cGetNetCardElement()->LoadFromMemory(nullptr, 0);
        SetConfig({});
    }
    void TearDown() override
    {
        g_GameData.cGetNetCardElement()->LoadFromMemory(nullptr, 0);
        net_test::NetTest::TearDown();
    }
    void SetNetConfig(const std::map<int32_t, int32_t>& values) { SetConfig(values); }
};

// The same with the request layer's work data made (and taken away after).
class WorkDataFixture : public SrvDataFixture {
protected:
    void SetUp() override
    {
        SrvDataFixture::SetUp();
        m_WorkMemory.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_WorkMemory.data(), static_cast<uint32_t>(m_WorkMemory.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
    }
    void TearDown() override
    {
        g_QuorNet.Destroy();
        CCafeNet::SetTimeSource(nullptr);
        SrvDataFixture::TearDown();
    }

private:
    std::vector<uint8_t> m_WorkMemory;
    ovra::CSafeMemoryAllocator m_WorkHeap;
};

}  // namespace srv_data_test
