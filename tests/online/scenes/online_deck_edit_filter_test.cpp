// The deck edit's card list as the player plays it, with the pad: the list derives its filter
// choices from the owned cards; L2 opens the filter dialog, a cost picked there closes the list
// and opens it again over the cards of that cost only, and the card chosen there goes into the
// deck. Both of the deck edit's lists show the owned cards' five tabs, the deck edit's related
// columns on the first.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_scene_deck_edit.h"
#include "support/online/card_scene_data.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_card.h"
#include "ui/lists/list_base.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace online_deck_edit_filter_test {

class OnlineDeckEditFilter
    : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({79, 44, 95, 110, 111, 68, 52});
        StartScript();
        m_Card.Start();
        // Four kinds of four officers, costs 1, 2, 2 and 3.
        std::vector<SNetCardSaveData> cards(4);
        const int32_t costs[4] = {1, 2, 2, 3};
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
            cards[i].Set<SNetCardSaveData::kPerson>(static_cast<int32_t>(100 + i));
            cards[i].Set<SNetCardSaveData::kCost>(costs[i]);
        }
        g_GameData.cGetNetCardElement()->Bind();
        g_GameData.cGetNetCardElement()->LoadFromMemory(cards.data(), static_cast<int32_t>(cards.size()));
        card_scene_data::OwnCards({0, 1, 2, 3});
        for (uint32_t i = 0; i < 6; ++i) {
            g_NetSrvData.SetMainDeck(i, ~uint64_t{0});
        }
        CInpEvent::s_bCancel = 0;
        CInpEvent::s_dwValue = 0;
        list_run_log::Clear();
    }
    void TearDown() override
    {
        CInpEvent::s_bCancel = 0;
        CInpEvent::s_dwValue = 0;
        int32_t none[CListManager::kCardFilterNum] = {};
        CListManager::SetCardFilterWords(none);
        CNetCardElement* catalogue = g_GameData.cGetNetCardElement();
        catalogue->Initialize();
        catalogue->LoadFromMemory(catalogue->pGetRecord(0), 808);
        m_Card.Stop();
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    // The ids of the cards in the six places, 0 for an empty place.
    static std::vector<uint64_t> Places(const COnlineSceneDeckEdit& scene)
    {
        std::vector<uint64_t> ids;
        for (const auto& place : scene.rGetPlaces()) {
            ids.push_back(place.pcCard != nullptr ? place.pcCard->ulGetUserCardID() : 0);
        }
        return ids;
    }
    // The results of the owned-card lists opened since the last Clear, in order.
    static std::vector<int32_t> ListResults()
    {
        std::vector<int32_t> results;
        for (uint32_t i = 0; i < list_run_log::uiGetCount(); ++i) {
            const list_run_log::SEntry* entry = list_run_log::pGetEntry(i);
            if (entry != nullptr && entry->eWhat == list_run_log::ENTRY_VIEW && entry->eKind == 76) {
                results.push_back(entry->nResult);
            }
        }
        return results;
    }

    card_scene_data::CCardWork m_Card;
};

TEST_F(OnlineDeckEditFilter, ACostChosenInTheFilterDialogNarrowsTheListTheDeckIsChosenFrom)
{
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_DECK_EDIT);
    COnlineSceneDeckEdit scene;
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    // The whole deck by list: ZL (the list's L2) opens the filter dialog, RIGHT twice moves the cost
    // row from "all" past cost 1 to cost 2, A decides it; the list opens again over the two cards of
    // cost 2, A takes the first and X decides.
    // Each open list shows the owned cards' pictures beside its lines: the lapped list of owned cards.
    int32_t cardPictures = 0;
    const CView* seen = nullptr;
    m_EveryFrame = [&] {
        const auto* list = dynamic_cast<const CListBase*>(g_WindowSystem.pGetModalView());
        if (list != nullptr && list != seen &&
            dynamic_cast<const CLappedImageNetUserCardList*>(list->pcGetImageList()) != nullptr) {
            seen = list;
            ++cardPictures;
        }
    };
    Run("wait 2\npress ZL\nwait 2\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\nwait 3\npress A\nwait 2\n"
        "press X\nwait 2\n",
        [&] {
            scene.SelectByList();
            return 0;
        });
    m_EveryFrame = nullptr;
    EXPECT_GE(cardPictures, 1);
    EXPECT_EQ(ListResults().size(), 2u) << "the list closed for the filter and opened again\n" << m_strLog;
    // The first row of the whole list is card 4, of the highest cost; of the narrowed list it is card
    // 2 (kind 1), the first of cost 2: the deck took it alone.
    EXPECT_EQ(Places(scene), (std::vector<uint64_t>{2, 0, 0, 0, 0, 0})) << m_strLog;
    EXPECT_EQ(CListManager::nGetCardFilterWord(0), -1) << "the last list was closed, not refiltered";
    scene.Close();
}

namespace {
std::vector<LIST_TAB_PARAM*> s_Tabs;
std::vector<uint32_t> s_Priorities;
bool bCancelNoting(const list_run_log::SListCall& call, int32_t* result)
{
    s_Tabs.push_back(call.pTabs);
    s_Priorities.push_back(call.uiPriority);
    *result = list_run_log::nAnswerList(call, -1);
    return true;
}
// The tab titles of a set and the columns of its first tab.
std::string strTabs(const LIST_TAB_PARAM* tabs)
{
    std::string text;
    for (int32_t t = 0; tabs != nullptr && tabs[t].pnColumns != nullptr; ++t) {
        text += std::string(tabs[t].strTitle) + "|";
    }
    text += ":";
    for (int32_t c = 0; tabs != nullptr && tabs[0].pnColumns != nullptr && tabs[0].pnColumns[c] >= 0; ++c) {
        text += " " + std::to_string(tabs[0].pnColumns[c]);
    }
    return text;
}
}  // namespace

TEST_F(OnlineDeckEditFilter, BothListsShowTheFiveTabsWithTheDeckEditsRelatedColumns)
{
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_DECK_EDIT);
    COnlineSceneDeckEdit scene;
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    s_Tabs.clear();
    s_Priorities.clear();
    list_run_log::SetListAnswer(&bCancelNoting);
    scene.SelectByList();
    scene.SelectCard(scene.pcGetPlace(0));
    list_run_log::SetListAnswer(nullptr);
    scene.Close();
    // "関連", "能力", "戦法", "特技", "状態"; the related tab's columns: name, rarity, cost, leadership,
    // war ability, intelligence, level, soldiers, troop arm, tactic, command cost.
    const std::string expected = "\x8a\xd6\x98\x41|\x94\x5c\x97\xcd|\x90\xed\x96\x40|\x93\xc1\x8b\x5a|"
                                 "\x8f\xf3\x91\xd4|: 0 13 2 5 6 7 3 9 8 10 11";
    ASSERT_EQ(s_Tabs.size(), 2u);
    EXPECT_EQ(strTabs(s_Tabs[0]), expected) << "the whole deck by list";
    EXPECT_EQ(strTabs(s_Tabs[1]), expected) << "one place's card";
    // Both stand over the scene and under the one-line narration bar, where they letter their keys.
    for (const uint32_t priority : s_Priorities) {
        EXPECT_GT(priority, scene.uiGetPriority());
        EXPECT_LT(priority, COneNarrationViewManager::kDefaultPriority);
    }
}

}  // namespace online_deck_edit_filter_test
