// Test support for the online records: the content fixture with a fresh online configuration and
// server data, a configuration file written from chosen entries, and the online tables bound.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

#include "content_builder/link_file_writer.h"
#include "content_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/net_config.h"
#include "gamedata/scenario_file.h"
#include "online/core/net_srv_data.h"

namespace net_test {

using content_builder::Bytes;

// The configuration kind's link: entry i keyed i, valued by values (missing entries 0).
inline Bytes ConfigLink(const std::map<int32_t, int32_t>& values, uint32_t entries = CNetConfigElement::kCapacity)
{
    Bytes link;
    for (uint32_t i = 0; i < entries; ++i) {
        const auto it = values.find(static_cast<int32_t>(i));
        content_builder::AppendBe32(link, i);
        content_builder::AppendBe32(link, it != values.end() ? static_cast<uint32_t>(it->second) : 0u);
    }
    return link;
}

// A table in memory or delivered: the 24-byte header, then entry i valued values(i).
template <class F>
Bytes MemoryTable(uint32_t entries, F&& values)
{
    Bytes table(CNetConfigElement::kHeaderBytes, 0xEE);
    for (uint32_t i = 0; i < entries; ++i) {
        content_builder::AppendBe32(table, 0xAB000000u + i);
        content_builder::AppendBe32(table, static_cast<uint32_t>(values(i)));
    }
    return table;
}

inline void ResetNetGlobals()
{
    std::destroy_at(&g_NetConfigElement);
    std::construct_at(&g_NetConfigElement);
    std::destroy_at(&g_NetSrvData);
    std::construct_at(&g_NetSrvData);
}

class NetTest : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        scn_test::ContentFixture::SetUp();
        ResetNetGlobals();
        CGameData& gd = g_GameData;
        CElement* tables[] = {gd.cGetNetCardElement(),        gd.cGetNetItemElement(),     gd.cGetNetPartsElement(),
                              gd.cGetNetComposeElement(),     gd.cGetNetUserCardElement(), gd.cGetNetUserCardGetElement(),
                              gd.cGetNetUserHisakuElement(),  gd.cGetNetUserItemElement(), gd.cGetNetUserPartsElement(),
                              gd.cGetNetHistoryElement(),     gd.cGetNetRankingElement(),  gd.cGetTacticsElement(),
                              gd.cGetHeikaElement(),          gd.cGetPersonElement()};
        for (CElement* table : tables) {
            table->Initialize();
        }
    }
    void TearDown() override
    {
        ResetNetGlobals();
        scn_test::ContentFixture::TearDown();
    }

    // Writes the configuration file with these entries and reads it.
    void SetConfig(const std::map<int32_t, int32_t>& values)
    {
        WriteContent(kNetConfigFileName, content_builder::BuildScenarioFormatFile({{DATA_KIND_NET_CONFIG, ConfigLink(values)}}));
        g_NetConfigElement.Initialize();
    }
};

}  // namespace net_test
