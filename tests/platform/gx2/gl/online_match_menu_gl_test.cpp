// The online mode's battle-type menu on the gl backend, from id-coded UI parts: the menu's text in its
// frame, the play-point gauge at 250 of 300 with its figures, and the three buttons with their costs
// (the official battle 30, the mock battle free, the mock gain battle 60, which 250 points reach). The
// presented TV frame, at half size, is compared with its golden.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_match_menu.h"
#include "support/online/net_config_file.h"
#include "ui/widgets/layout_helper.h"
#include "widget_gl_fixture.h"

namespace online_match_menu_gl_test {

class OnlineMatchMenuGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The menu's groups (6), its frames (68), gauge (112, 113), the band (44) and the buttons' (79).
        StartScreen({6, 68, 112, 113, 44, 79, 82}, {});
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        MakeNewSrvData(&pGetNetSrvData()->GetData());
        net_config_file::Configure(m_Folders.Content().string(), &m_Heap, {{3, 30}, {4, 60}});
    }
    void TearDown() override
    {
        net_config_file::Configure(m_Folders.Content().string(), &m_Heap, {});
        g_QuorNet.Destroy();
        WidgetGlFixture::TearDown();
    }

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
};

TEST_F(OnlineMatchMenuGl, TheMenuWithItsGaugeAndCosts)
{
    _SNetCsSrvData& block = pGetNetSrvData()->GetData();
    block.Set<_SNetCsSrvData::kPlayPoint>(250);
    block.Set<_SNetCsSrvData::kMaxPlayPoint>(300);
    _SNetGetMatchMenuResult menuData{};
    menuData.wPlayPoint = 250;
    menuData.wMaxPlayPoint = 300;
    std::strncpy(menuData.szMenu, "Choose the battle to fight. Each battle\ncosts play points, which return by\nthe hour.",
                 sizeof(menuData.szMenu) - 1);
    menuData.wCardCount = 12;
    g_QuorNet.pGetWorkData()->rGetMatchMenuResult().SetData(menuData);
    COnlineMatchMenu menu;
    menu.Initialize(nullptr, nullptr, &m_Heap);
    menu.Open();
    EXPECT_EQ(menu.pcGetSprite(COnlineMatchMenu::SPRITE_GAUGE)->rcGetArea().width, 223);
    const plat::SGx2Frame picture = HalfSize(Frame());
    menu.Close();
    menu.Destroy();
    EXPECT_TRUE(picture_golden::MatchesGolden("online_match_menu", picture));
}

}  // namespace online_match_menu_gl_test
