// The online card scenes' picture tests on the gl backend: the widget screen with the given UI-part
// groups, the card request layer's work data over a fresh block, a player signed in over the online
// library's null backend and a card catalogue of the test's own, bound so that the cards are drawn;
// at the end the catalogue is left as the other tests find it (cleared, every slot counted).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "support/online/online_layer_test.h"
#include "widget_gl_fixture.h"

namespace online_card_gl_fixture {

class OnlineCardGlFixture : public widget_gl_fixture::WidgetGlFixture {
protected:
    // With faces, the portrait cache over the sample's faces, painted as the player's set paints them.
    void StartCards(std::initializer_list<int32_t> groups, const std::vector<SNetCardSaveData>& catalogue,
                    bool faces = false)
    {
        if (faces) {
            StartScreenWithFaces(groups, {}, true);
        } else {
            StartScreen(groups, {});
        }
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        MakeNewSrvData(&g_NetSrvData.GetData());
        ASSERT_TRUE(online_support::SignedInOverNullBackend(&m_uiOwn));
        g_GameData.cGetNetCardElement()->Bind();
        g_GameData.cGetNetCardElement()->LoadFromMemory(catalogue.data(), static_cast<int32_t>(catalogue.size()));
    }
    void TearDown() override
    {
        CNetCardElement* catalogue = g_GameData.cGetNetCardElement();
        catalogue->Initialize();
        catalogue->LoadFromMemory(catalogue->pGetRecord(0), 808);
        online_support::SignOutOverNullBackend();
        g_QuorNet.Destroy();
        WidgetGlFixture::TearDown();
    }

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
    uint32_t m_uiOwn = 0;
};

}  // namespace online_card_gl_fixture
