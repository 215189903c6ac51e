// The online mode's deck edit on the gl backend, from id-coded UI parts: a signed-in player's deck of
// four of the six places filled (two gaps) from six owned cards, with the total cost, troops and
// reserve over the places and each filled place's leadership, war ability and intelligence under its
// card; the empty places show the empty-place picture. Without an online configuration the cost
// limit is 0, so the total shows over it. The presented TV frame, at half size, is
// compared with its golden.
#include <gtest/gtest.h>

#include <functional>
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

// Six kinds, costs 1 to 6, of the officers from first on, their rarities cycling through the first
// rarities; with faces, each kind wears its officer's face and commands soldiers.
std::vector<SNetCardSaveData> SixCards(int32_t first, int32_t rarities, bool faces)
{
    std::vector<SNetCardSaveData> cards(6);
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        cards[i].Set<SNetCardSaveData::kNumber>(n);
        cards[i].Set<SNetCardSaveData::kPerson>(first + n);
        cards[i].Set<SNetCardSaveData::kCost>(1 + n);
        cards[i].Set<SNetCardSaveData::kTousotsu>(40 + 10 * n);
        cards[i].Set<SNetCardSaveData::kBuryoku>(50 + 5 * n);
        cards[i].Set<SNetCardSaveData::kChiryoku>(90 - 10 * n);
        cards[i].Set<SNetCardSaveData::kRarelity>(n % rarities);
        cards[i].Set<SNetCardSaveData::kTactics>(-1);
        if (faces) {
            cards[i].Set<SNetCardSaveData::kFaceCG>(first + n);
            cards[i].Set<SNetCardSaveData::kSoldier>(3000 + 500 * n);
        }
    }
    return cards;
}

class OnlineDeckEditGl : public online_card_gl_fixture::OnlineCardGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The frame's groups (107, 108), the band (44), the places' groups (95, 110, 111, 68) and the
        // value rows' plates (52, 79).
        StartCards({107, 108, 79, 44, 95, 110, 111, 68, 52}, Cards(), m_eLook == content_builder::EPartLook::PLAYER);
        g_GameData.cGetNetUserCardElement()->Initialize();
        card_scene_data::OwnCards({0, 1, 2, 3, 4, 5});
    }
    void TearDown() override
    {
        g_GameData.cGetNetUserCardElement()->Initialize();
        OnlineCardGlFixture::TearDown();
    }
    // Six kinds of six officers, three rarities.
    virtual std::vector<SNetCardSaveData> Cards() const { return SixCards(100, 3, false); }
    // The deck edit opened over the deck stored as ids (card id n is owned card n - 1's kind), its
    // frame presented, and closed; the frame.
    plat::SGx2Frame DeckFrame(const uint64_t (&ids)[6], const std::function<void(const COnlineSceneDeckEdit&)>& check)
    {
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
        check(scene);
        const plat::SGx2Frame frame = Frame();
        g_WindowSystem.SetFocusView(nullptr, 0);
        scene.Close();
        for (const int32_t group : {108, 107}) {
            LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
        }
        return frame;
    }
};

TEST_F(OnlineDeckEditGl, FourCardsOfTheSixPlacesWithTheirValuesAndTheTotalCost)
{
    // The stored deck: cards 1, 3, 4 and 6 (kinds 0, 2, 3 and 5), gaps closed by the storage.
    const uint64_t ids[6] = {1, 3, 4, 6, ~uint64_t{0}, ~uint64_t{0}};
    const plat::SGx2Frame frame = DeckFrame(ids, [](const COnlineSceneDeckEdit& scene) {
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
    });
    EXPECT_TRUE(picture_golden::MatchesGolden("online_deck_edit", HalfSize(frame)));
}

// The deck edit over the player's UI parts and painted faces: six cards, one of each rarity and two
// more (C, UC, R, SR, C, UC), all in the deck, each card's face inside its rarity's frame (bronze,
// silver, gold, gold shot with a rainbow) with the name and the values on the frame's plates. The
// places' row at full size, against tests/platform/gx2/gl/golden/online_deck_edit_player.png.
class OnlineDeckEditPlayerGl : public OnlineDeckEditGl {
protected:
    OnlineDeckEditPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
    // Six kinds with the sample's six plain faces, all four rarities.
    std::vector<SNetCardSaveData> Cards() const override { return SixCards(0, 4, true); }
};

TEST_F(OnlineDeckEditPlayerGl, SixCardsInTheirRaritiesFrames)
{
    const uint64_t ids[6] = {1, 2, 3, 4, 5, 6};
    const plat::SGx2Frame frame = DeckFrame(ids, [](const COnlineSceneDeckEdit& scene) {
        for (int32_t i = 0; i < COnlineSceneDeckEdit::kPlaces; ++i) {
            const CNetUserCard* card = scene.rGetPlaces()[i].pcCard;
            EXPECT_EQ(card != nullptr ? static_cast<int32_t>(card->eGetCard()) : -1, i) << "place " << i;
        }
    });
    EXPECT_TRUE(picture_golden::MatchesGolden("online_deck_edit_player", picture_golden::CropAt(frame, 0, 40, 1280, 400)));
}

}  // namespace online_deck_edit_gl_test
