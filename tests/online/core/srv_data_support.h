// Test support for the card-mode block: an online configuration from chosen entries, a small card
// catalogue, the block and the owned-card table reset between tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "online/core/net_srv_data.h"
#include "platform/kernel/os_byte_order.h"

namespace srv_data_test {

// The online configuration: entry i valued values[i] (missing entries 0).
inline void SetNetConfig(const std::map<int32_t, int32_t>& values)
{
    std::vector<uint8_t> table(CNetConfigElement::kHeaderBytes + CNetConfigElement::kCapacity * 8, 0);
    for (uint32_t i = 0; i < CNetConfigElement::kCapacity; ++i) {
        const auto it = values.find(static_cast<int32_t>(i));
        uint8_t* entry = table.data() + CNetConfigElement::kHeaderBytes + i * 8;
        StoreBigEndian(entry, 4, i);
        StoreBigEndian(entry + 4, 4, it != values.end() ? static_cast<uint32_t>(it->second) : 0u);
    }
    std::destroy_at(&g_NetConfigElement);
    std::construct_at(&g_NetConfigElement);
    g_NetConfigElement.LoadFromMemory(table.data(), static_cast<uint32_t>(table.size()));
}

// One card kind of the test catalogue.
struct SCardKind {
    int32_t nOfficer;
    int32_t nCost;
    int32_t nRarity;
    int32_t nWeight;  // draw weight (category 1); the kind is gainable when above 0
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

inline void ResetSrvData()
{
    std::destroy_at(&g_NetSrvData);
    std::construct_at(&g_NetSrvData);
    g_GameData.cGetNetCardElement()->Initialize();
    g_GameData.cGetNetCardElement()->LoadFromMemory(nullptr, 0);
    SetNetConfig({});
}

}  // namespace srv_data_test
