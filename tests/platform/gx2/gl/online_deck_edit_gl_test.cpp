// The online mode's deck edit on the gl backend, from id-coded UI parts: a signed-in player's deck of
// four of the six places filled (two gaps) from six owned cards, with the total cost, troops and
// reserve over the places and each filled place's leadership, war ability and intelligence under its
// card; the empty places show the empty-place picture. Without an online configuration the cost
// limit is 0, so the total shows over it. The presented TV frame, at half size, is
// compared with its golden.
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/deck_edit_person_view.h"
#include "online/scenes/online_scene_deck_edit.h"
#include "support/online/card_scene_data.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "online_card_gl_fixture.h"

namespace online_deck_edit_gl_test {

class OnlineDeckEditGl : public online_card_gl_fixture::OnlineCardGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // Six kinds of six officers, costs 1 to 6.
        std::vector<SNetCardSaveData> cards(6);
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
            cards[i].Set<SNetCardSaveData::kPerson>(static_cast<int32_t>(100 + i));
            cards[i].Set<SNetCardSaveData::kCost>(static_cast<int32_t>(1 + i));
            cards[i].Set<SNetCardSaveData::kTousotsu>(static_cast<int32_t>(40 + 10 * i));
            cards[i].Set<SNetCardSaveData::kBuryoku>(static_cast<int32_t>(50 + 5 * i));
            cards[i].Set<SNetCardSaveData::kChiryoku>(static_cast<int32_t>(90 - 10 * i));
            cards[i].Set<SNetCardSaveData::kRarelity>(static_cast<int32_t>(i % 3));
            cards[i].Set<SNetCardSaveData::kTactics>(-1);
        }
        // The frame's groups (107, 108), the band (44), the places' groups (95, 110, 111, 68) and the
        // value rows' plates (52, 79).
        StartCards({107, 108, 79, 44, 95, 110, 111, 68, 52}, cards);
        g_GameData.cGetNetUserCardElement()->Initialize();
        card_scene_data::OwnCards({0, 1, 2, 3, 4, 5});
    }
    void TearDown() override
    {
        g_GameData.cGetNetUserCardElement()->Initialize();
        OnlineCardGlFixture::TearDown();
    }
};

TEST_F(OnlineDeckEditGl, FourCardsOfTheSixPlacesWithTheirValuesAndTheTotalCost)
{
    // The stored deck: cards 1, 3, 4 and 6 (kinds 0, 2, 3 and 5), gaps closed by the storage.
    const uint64_t ids[6] = {1, 3, 4, 6, ~uint64_t{0}, ~uint64_t{0}};
    for (uint32_t i = 0; i < 6; ++i) {
        g_NetSrvData.SetMainDeck(i, ids[i]);
    }
    for (const int32_t group : {107, 108}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_DECK_EDIT);
    COnlineSceneDeckEdit scene;
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    // Read back into the places in order; the total cost 1 + 3 + 4 + 6.
    const int32_t kinds[6] = {0, 2, 3, 5, -1, -1};
    for (int32_t i = 0; i < COnlineSceneDeckEdit::kPlaces; ++i) {
        const CNetUserCard* card = scene.rGetPlaces()[i].pcCard;
        EXPECT_EQ(card != nullptr ? static_cast<int32_t>(card->eGetCard()) : -1, kinds[i]) << "place " << i;
        ASSERT_NE(scene.pcGetPlace(i), nullptr);
        EXPECT_TRUE(scene.pcGetPlace(i)->pcGetButton()->isPushable())
            << "place " << i << ": two owned cards are outside the deck";
    }
    EXPECT_EQ(scene.nGetTotalCost(), 14);
    const plat::SGx2Frame picture = HalfSize(Frame());
    g_WindowSystem.SetFocusView(nullptr, 0);
    scene.Close();
    for (const int32_t group : {108, 107}) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("online_deck_edit", picture));
}

}  // namespace online_deck_edit_gl_test
