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
#include "online/core/net_srv_data.h"

namespace srv_data_test {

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

}  // namespace srv_data_test
