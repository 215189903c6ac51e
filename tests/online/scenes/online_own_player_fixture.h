// The online scenes' tests of the own player on the widget screen: signed in over the online
// library's null backend with a new player's card data, the card request layer's work area, the
// scripted pad; the ranking caches of the signed-in layer, and helpers that fill them and the parts
// catalogue.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_ranking.h"
#include "online/core/cafe_net.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "support/online/online_layer_test.h"
#include "support/online/tutorial_flags_scope.h"
#include "ui/dialogs/modal_script_fixture.h"

namespace online_own_player_fixture {

class OnlineOwnPlayerTest : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79});
        StartScript();
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        MakeNewSrvData(&g_NetSrvData.GetData());
        ASSERT_TRUE(online_support::SignedInOverNullBackend(&m_uiOwn));
        CCafeNet::ResetRankingCache();
    }
    void TearDown() override
    {
        online_support::SignOutOverNullBackend();
        g_GameData.cGetNetPartsElement()->LoadFromMemory(nullptr, 0);
        g_GameData.cGetNetRankingElement()->Initialize();
        g_QuorNet.Destroy();
        g_GameData.pGetNetUser2()->Initialize();
        StopScript();
        WidgetScreenFixture::TearDown();
    }

    // The parts catalogue: {part, layer, group} records, every other part without a layer.
    struct SPart {
        int32_t nPart;
        int32_t nLayer;
        int32_t nGroup;
    };
    static void LoadParts(const std::vector<SPart>& parts)
    {
        std::vector<SNetPartsSaveData> records(287);
        for (size_t i = 0; i < records.size(); ++i) {
            records[i].Set<SNetPartsSaveData::kNumber>(static_cast<int32_t>(i));
        }
        for (const SPart& p : parts) {
            records[static_cast<size_t>(p.nPart)].Set<SNetPartsSaveData::kLayer>(p.nLayer);
            records[static_cast<size_t>(p.nPart)].Set<SNetPartsSaveData::kGroup>(p.nGroup);
        }
        // The tables' handles bound to their records, as the game data's start binds them.
        g_GameData.cGetNetPartsElement()->Initialize();
        g_GameData.cGetNetUserPartsElement()->Initialize();
        g_GameData.cGetNetPartsElement()->LoadFromMemory(records.data(), static_cast<int32_t>(records.size()));
    }

    // A ranking of total players in the caches, pages of 100 from rank 1: row i has principal id
    // 1000 + rank (the own id at ownRank), brave 50000 - rank and the name "P<rank>"; first is the
    // row's record card, left as filled or damaged by a test.
    template <class F>
    void EnterRanking(int32_t total, int32_t ownRank, F edit)
    {
        CNetRankingElement* table = g_GameData.cGetNetRankingElement();
        // The table's handles bound to their records, as the game data's start binds them: the
        // cache reads each row through its handle.
        table->Initialize();
        for (int32_t page = 0; page * 100 < total && page < 10; ++page) {
            const int32_t count = total - page * 100 < 100 ? total - page * 100 : 100;
            SNetRankingInfo info;
            info.Set<SNetRankingInfo::kEntries>(count);
            info.Set<SNetRankingInfo::kTotal>(total);
            table->LoadFromNURO(&info);
            for (int32_t i = 0; i < count; ++i) {
                const int32_t rank = page * 100 + i + 1;
                SNetRanking row;
                const std::string name = "P" + std::to_string(rank);
                std::memcpy(row.aby, name.c_str(), name.size());
                row.Set<SNetRecordCardData::kPlate>(3);
                row.Set<SNetRecordCardData::kBase>(12);
                row.Set<SNetRecordCardData::kDecoration>(164);
                row.Set<SNetRecordCardData::kBrave>(50000 - rank);
                row.Set<SNetRecordCardData::kRank>(rank);
                row.Set<SNetRanking::kPosition>(rank);
                row.Set<SNetRanking::kUserId>(rank == ownRank ? static_cast<int32_t>(m_uiOwn) : 1000 + rank);
                edit(rank, row);
                table->LoadFromNURO(i, &row);
            }
            CCafeNet::EntryRankingCachePage(page, table);
        }
    }

    uint32_t m_uiOwn = 0;
    online_support::CTutorialFlagsScope m_TutorialFlags;
    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
};

}  // namespace online_own_player_fixture
