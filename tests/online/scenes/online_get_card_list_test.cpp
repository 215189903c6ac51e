// The card acquisition's card list (Y on a card draw offer) as the player opens it: the card kinds the
// offer can give, in a list under the card kinds' four tabs, closed with B.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_item.h"
#include "gamedata/net_user.h"
#include "online/core/net_srv_data.h"
#include "online/scenes/online_get_card_view.h"
#include "support/online/card_scene_data.h"
#include "support/online/net_config_file.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"

namespace online_get_card_list_test {

using View = COnlineGetCardView;

class OnlineGetCardList : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    // The first offer gives item 8: configuration entries 92, 127 and 162 + 8 (cost, draw kind, what
    // the item does), the draw kind 0's rarity weights (entries 32 to 35) and kinds 0 to 3 gainable
    // (the first word of the gainable-card bits).
    static constexpr int32_t kItem = 8;

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({44, 68, 69, 149});
        StartScript();
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        m_pKept = std::make_unique<net_config_file::CKeptConfig>();
        net_config_file::Load(m_Folders.Content(),
                              {{92 + kItem, 0}, {127 + kItem, 0}, {162 + kItem, View::kCategoryCardDraw}, {32, 1}, {33, 1},
                               {34, 1}, {35, 1},
                               {CNetCard::kGainableEntry, 0xF}},
                              &m_WorkHeap);
        // Three card kinds in draw kind 0, and a fourth in none.
        CNetCardElement* cards = g_GameData.cGetNetCardElement();
        cards->Initialize();
        for (int32_t k = 0; k < 4; ++k) {
            SNetCardSaveData* r = cards->pGetRecord(k);
            r->Set<SNetCardSaveData::kNumber>(k);
            r->Set<SNetCardSaveData::kRarelity>(k);
            r->Set<SNetCardSaveData::kTactics>(-1);
            r->Set<SNetCardSaveData::kCategory0>(k < 3 ? 1 : 0);
            r->Set<SNetCardSaveData::kCategory1>(1);
        }
        std::vector<SNetItemSaveData> items(kItem + 1);
        for (int32_t i = 0; i <= kItem; ++i) {
            items[i].Set<SNetItemSaveData::kNumber>(i);
        }
        g_GameData.cGetNetItemElement()->Bind();
        ASSERT_TRUE(g_GameData.cGetNetItemElement()->LoadFromMemory(items.data(), kItem + 1));
        // Room in the card box: the scene reads the count and the limit from the card-mode block.
        m_Card.Start();
        pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kCardLimit>(100);
    }
    void TearDown() override
    {
        g_GameData.cGetNetCardElement()->Initialize();
        g_GameData.cGetNetItemElement()->LoadFromMemory(nullptr, 0);
        g_GameData.pGetNetUser()->Initialize();
        m_Card.Stop();
        if (m_pKept != nullptr) {
            m_pKept->Restore();
        }
        StopScript();
        WidgetScreenFixture::TearDown();
    }

    card_scene_data::CCardWork m_Card;
    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
    std::unique_ptr<net_config_file::CKeptConfig> m_pKept;
};

TEST_F(OnlineGetCardList, TheCardKindsAnOfferGivesAreListedUnderTheCardKindsTabs)
{
    View view;
    view.Initialize(nullptr, nullptr, &m_Heap);
    view.SetGetCardType(GET_CARD_TYPE_NORMAL);
    view.Open();
    ASSERT_EQ(view.nGetFocusedOffer(), 0);
    ASSERT_TRUE(view.IsDispNetCardList()) << "a card draw on the focused offer";
    ASSERT_TRUE(view.pcGetButton(0)->isPushable());
    std::string tabs;
    uint32_t lines = 0;
    m_EveryFrame = [&] {
        const auto* list = dynamic_cast<const CListBase*>(g_WindowSystem.pGetModalView());
        if (list == nullptr || !tabs.empty()) {
            return;
        }
        for (int32_t t = 0; t < list->nGetTabCount(); ++t) {
            const CQuorStrButton* tab = list->pGetTabButton(t);
            tabs += std::string(tab != nullptr ? tab->pszGetString() : "?") + "|";
        }
        lines = list->pGetData() != nullptr ? list->pGetData()->m_uiCount : 0;
    };
    Run("wait 3\npress B\nwait 2\n", [&] {
        view.DispNetCardList();
        return 0;
    });
    m_EveryFrame = nullptr;
    view.Close();
    // "関連", "能力", "戦法", "特技" over the three kinds of draw kind 0.
    EXPECT_EQ(tabs, "\x8a\xd6\x98\x41|\x94\x5c\x97\xcd|\x90\xed\x96\x40|\x93\xc1\x8b\x5a|");
    EXPECT_EQ(lines, 3u);
}

}  // namespace online_get_card_list_test
