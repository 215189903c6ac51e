// The online mode's compose scene on the gl backend, from id-coded UI parts: a base card of level 1
// and a material of its own kind chosen, so that the preview raises the level (the rows show the
// abilities and the level before and after), the preview gauge stands over the experience gauge and
// the reinforcement sign sits between the panels. The presented TV frame, at half size, is compared
// with its golden.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_scene_compose_view.h"
#include "support/online/card_scene_data.h"
#include "support/online/net_config_file.h"
#include "support/online/online_layer_test.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "widget_gl_fixture.h"

namespace online_compose_gl_test {

using U = _SNetCSSrvUserCardData;

class OnlineComposeGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The frame's groups (107, 108), the panels and plates (69, 113, 68), the markers (38), the
        // name plates (52), the card buttons' frames (111) and the presentations' parts (149).
        StartScreen({107, 108, 110, 79, 82, 44, 69, 38, 113, 52, 68, 111, 149}, {});
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        ASSERT_TRUE(online_support::SignedInOverNullBackend(&m_uiOwn));
        // Thresholds 10, 30, 60 ...; every training value 50, the same kind 150 %.
        std::map<int32_t, int32_t> values = {{89, 8}, {22, 150}, {23, 40}};
        for (int32_t i = 6; i <= 21; ++i) {
            values[i] = 50;
        }
        const int32_t thresholds[8] = {10, 30, 60, 100, 150, 210, 280, 360};
        for (int32_t k = 0; k < 8; ++k) {
            values[24 + k] = thresholds[k];
        }
        m_pKept = std::make_unique<net_config_file::CKeptConfig>();
        net_config_file::Load(m_Folders.Content(), values, &m_WorkHeap);
        ASSERT_EQ(CNetConfig::uGetLevelUpExperience(1), 30u);
        std::vector<SNetCardSaveData> cards(4);
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
            cards[i].Set<SNetCardSaveData::kCost>(2);
            cards[i].Set<SNetCardSaveData::kRarelity>(static_cast<int32_t>(i % 3));
        }
        g_GameData.cGetNetCardElement()->Initialize();
        g_GameData.cGetNetCardElement()->LoadFromMemory(cards.data(), static_cast<int32_t>(cards.size()));
        g_GameData.cGetNetUserCardElement()->Initialize();
        MakeNewSrvData(&g_NetSrvData.GetData());
        card_scene_data::OwnCards({0, 0, 1});
        for (uint32_t i = 0; i < 3; ++i) {
            pGetNetSrvData()->psGetSrvUserCard(i)->Set<U::kLevelBonus>(8);
        }
        pGetNetSrvData()->psGetSrvUserCard(0)->Set<U::kExperience>(5);
        ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{}));
    }
    void TearDown() override
    {
        // The catalogue as the home scene's picture test leaves it for the tests after: cleared, every
        // slot counted (this test runs after that one).
        CNetCardElement* catalogue = g_GameData.cGetNetCardElement();
        catalogue->Initialize();
        catalogue->LoadFromMemory(catalogue->pGetRecord(0), 808);
        g_GameData.cGetNetUserCardElement()->Initialize();
        // The configuration as the other tests find it.
        if (m_pKept != nullptr) {
            m_pKept->Restore();
        }
        online_support::SignOutOverNullBackend();
        g_QuorNet.Destroy();
        WidgetGlFixture::TearDown();
    }

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
    std::unique_ptr<net_config_file::CKeptConfig> m_pKept;
    uint32_t m_uiOwn = 0;
};

TEST_F(OnlineComposeGl, ABaseCardWithAMaterialOfItsKindPreviewsTheLevelRaised)
{
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_COMPOSE);
    for (const int32_t group : {107, 108, 110}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    int32_t before[300];
    for (int32_t g = 0; g < 300; ++g) {
        before[g] = pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g));
    }
    COnlineSceneComposeView scene;
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    // 5 + 75 = 80: level 1 -> 4.
    const int32_t material[1] = {1};
    scene.SetBaseSlot(0);
    scene.SetMaterialSlots(material, 1);
    scene.UpdateUI();
    EXPECT_TRUE(scene.pcGetComposeButton()->isPushable());
    EXPECT_TRUE(scene.pcGetRow(18)->isVisible()) << "the level before and after";
    EXPECT_TRUE(scene.pcGetCentre(0)->isVisible()) << "the reinforcement sign";
    const plat::SGx2Frame picture = HalfSize(Frame());
    g_WindowSystem.SetFocusView(nullptr, 0);
    scene.Close();
    for (int32_t g = 0; g < 300; ++g) {
        EXPECT_EQ(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)), before[g]) << "group " << g;
    }
    for (const int32_t group : {110, 108, 107}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("online_compose", picture));
}

}  // namespace online_compose_gl_test
