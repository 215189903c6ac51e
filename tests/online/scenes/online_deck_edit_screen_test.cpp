// The deck edit on the widget screen, its buttons pressed as the player presses them: leaving an
// unchanged deck asks nothing, a changed one plays sound 3 and asks first (no keeps the scene open);
// a deck over the cost limit cannot be decided; the removal button empties a place (sound 3) or, on
// an empty place, plays sound 5; with no owned card outside the deck the empty places cannot be
// pushed; and a history entry of another scene leaves at once.
#include "online/scenes/online_scene_deck_edit.h"

#include <gtest/gtest.h>

#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/deck_edit_person_view.h"
#include "support/online/card_scene_data.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace online_deck_edit_screen_test {

class OnlineDeckEditScreen : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({79, 44, 95, 110, 111, 68, 52});
        m_Card.Start();
        std::vector<SNetCardSaveData> cards(4);
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
            cards[i].Set<SNetCardSaveData::kPerson>(static_cast<int32_t>(100 + i));
            cards[i].Set<SNetCardSaveData::kCost>(2);
        }
        g_GameData.cGetNetCardElement()->Bind();
        g_GameData.cGetNetCardElement()->LoadFromMemory(cards.data(), static_cast<int32_t>(cards.size()));
        yes_no_script::Clear();
        CInpEvent::s_bCancel = 0;
        CInpEvent::s_dwValue = 0;
    }
    void TearDown() override
    {
        CInpEvent::s_bCancel = 0;
        CInpEvent::s_dwValue = 0;
        yes_no_script::Clear();
        CNetCardElement* catalogue = g_GameData.cGetNetCardElement();
        catalogue->Initialize();
        catalogue->LoadFromMemory(catalogue->pGetRecord(0), 808);
        m_Card.Stop();
        WidgetScreenFixture::TearDown();
    }
    // Owned cards of these kinds (ids 1, 2, ...), the stored deck of these ids.
    static void Own(const std::vector<int32_t>& kinds, const std::vector<uint64_t>& deck)
    {
        card_scene_data::OwnCards(kinds);
        for (uint32_t i = 0; i < 6; ++i) {
            g_NetSrvData.SetMainDeck(i, i < deck.size() ? deck[i] : ~uint64_t{0});
        }
    }
    void OpenScene(COnlineSceneDeckEdit& scene, EONLINE_SCENE id = ONLINE_SCENE_DECK_EDIT)
    {
        m_Entry = _SOnlineHistory::Make(id);
        scene.Initialize(nullptr, &m_Entry, &m_Heap);
        scene.Open();
        g_StandInJournal.Clear();
    }

    card_scene_data::CCardWork m_Card;
    _SOnlineHistory m_Entry{};
};

TEST_F(OnlineDeckEditScreen, LeavingAsksOnlyAfterAChange)
{
    Own({0, 1, 2, 3}, {2, 4});
    COnlineSceneDeckEdit scene;
    OpenScene(scene);
    ASSERT_NE(scene.rGetPlaces()[0].pcCard, nullptr);
    EXPECT_EQ(scene.rGetPlaces()[0].pcCard->ulGetUserCardID(), 2u);
    EXPECT_EQ(scene.rGetPlaces()[1].pcCard->ulGetUserCardID(), 4u);
    EXPECT_EQ(scene.rGetPlaces()[2].pcCard, nullptr);
    // Unchanged: no question, the loop cancelled.
    scene.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    CInpEvent::s_bCancel = 0;
    // A card taken out with the removal button: sound 3; leaving then asks, and no stays.
    scene.pcGetPlace(1)->on_r3_up(nullptr);
    EXPECT_EQ(scene.rGetPlaces()[1].pcCard, nullptr);
    yes_no_script::PushAnswer(false);
    scene.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(CInpEvent::s_bCancel, 0) << "no: the scene stays";
    // Yes leaves without storing: the block keeps the deck.
    yes_no_script::PushAnswer(true);
    scene.EnterCancelButton();
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_EQ(g_NetSrvData.ullGetMainDeck(1), 4u);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{3, 3, 3})) << "the removal, then each question on a changed deck";
    scene.Close();
}

TEST_F(OnlineDeckEditScreen, RemovalOnAnEmptyPlaceAndPlacesThatCannotBePushed)
{
    // Two cards, both in the deck: the empty places have no card to take.
    Own({0, 1}, {1, 2});
    COnlineSceneDeckEdit scene;
    OpenScene(scene);
    for (int32_t i = 0; i < COnlineSceneDeckEdit::kPlaces; ++i) {
        EXPECT_EQ(scene.pcGetPlace(i)->pcGetButton()->isPushable(), i < 2) << "place " << i;
    }
    scene.pcGetPlace(4)->on_r3_up(nullptr);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{5}));
    // One taken out: now every empty place can take it.
    scene.pcGetPlace(0)->on_r3_up(nullptr);
    for (int32_t i = 0; i < COnlineSceneDeckEdit::kPlaces; ++i) {
        EXPECT_TRUE(scene.pcGetPlace(i)->pcGetButton()->isPushable()) << "place " << i;
    }
    scene.Close();
}

TEST_F(OnlineDeckEditScreen, ADeckOverTheLimitOrEmptyCannotBeDecided)
{
    // Without an online configuration the cost limit is 0: any card is over it.
    Own({0, 1}, {1});
    COnlineSceneDeckEdit scene;
    OpenScene(scene);
    EXPECT_EQ(scene.nGetDecidable(), 0);
    scene.on_ru_up(nullptr);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{5}));
    EXPECT_EQ(CInpEvent::s_dwValue, 0u) << "nothing stored, the loop goes on";
    scene.pcGetPlace(0)->on_r3_up(nullptr);
    EXPECT_EQ(scene.nGetDecidable(), 0) << "an empty deck";
    scene.Close();
}

TEST_F(OnlineDeckEditScreen, AnEntryOfAnotherSceneLeavesAtOnce)
{
    Own({0, 1}, {1});
    COnlineSceneDeckEdit scene;
    OpenScene(scene, ONLINE_SCENE_COLLECTION);
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_EQ(scene.rGetPlaces()[0].pcCard, nullptr) << "nothing read";
    scene.Close();
}

}  // namespace online_deck_edit_screen_test
