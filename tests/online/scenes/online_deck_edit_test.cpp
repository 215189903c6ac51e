// The deck edit's rules over the player's owned cards: which decks can be stored and why not (one
// card per officer before the cost limit), the owned-card list's order and its chosen rows, the deck
// after the list for the whole deck answered, the stored deck read back, and the change test that
// decides whether leaving asks first.
#include "online/scenes/online_scene_deck_edit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_support.h"
#include "support/online/card_scene_data.h"

namespace online_deck_edit_test {

using namespace deck_edit_rules;

// A card kind of the test catalogue.
struct SKind {
    int32_t nOfficer;
    int32_t nCost;
    int32_t nTousotsu;
    const char* pszRubi;
};

class OnlineDeckEditRules : public srv_data_test::WorkDataFixture {
protected:
    void SetUp() override
    {
        WorkDataFixture::SetUp();
        SetNetConfig({{1, 20}, {317, 40}});
        MakeNewSrvData(&pGetNetSrvData()->GetData());
        // Kinds 0-7: officers 100-106 (kind 7 is officer 100 again); costs and leadership chosen so
        // that the list's order shows every key.
        Catalogue({{100, 3, 50, "b"},
                   {101, 5, 40, "a"},
                   {102, 3, 70, "c"},
                   {103, 3, 50, "a"},
                   {104, 1, 90, "d"},
                   {105, 5, 40, "a"},
                   {106, 2, 10, "e"},
                   {100, 4, 60, "f"}});
    }
    void TearDown() override
    {
        g_GameData.cGetNetUserCardElement()->Initialize();
        WorkDataFixture::TearDown();
    }
    static void Catalogue(const std::vector<SKind>& kinds)
    {
        std::vector<srv_data_test::SCardKind> plain;
        for (const SKind& k : kinds) {
            plain.push_back({k.nOfficer, k.nCost, 0, 0});
        }
        srv_data_test::SetCatalogue(plain);
        for (size_t i = 0; i < kinds.size(); ++i) {
            SNetCardSaveData* r = g_GameData.cGetNetCardElement()->pGetRecord(static_cast<uint32_t>(i));
            r->Set<SNetCardSaveData::kTousotsu>(kinds[i].nTousotsu);
            std::strncpy(reinterpret_cast<char*>(r->aby + SNetCardSaveData::kRubi.uiOffset), kinds[i].pszRubi,
                         SNetCardSaveData::kRubi.uiLength - 1);
        }
    }
    // The owned cards of these kinds (card i has id i + 1), read into the owned-card table.
    static void Own(const std::vector<int32_t>& kinds)
    {
        card_scene_data::OwnCards(kinds);
        pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kCardLimit>(40);
        ASSERT_TRUE(bRequestGetUserDeckforEdit(0, 1));
    }
    // Places holding the owned cards of these ids (0: empty).
    static void Place(SDeckEditParam (&places)[kPlaces], const std::vector<int32_t>& ids)
    {
        for (int32_t i = 0; i < kPlaces; ++i) {
            const int32_t id = i < static_cast<int32_t>(ids.size()) ? ids[i] : 0;
            places[i].pcCard = id > 0 ? pcFindUserCard(static_cast<uint64_t>(id)) : nullptr;
            if (id > 0) {
                ASSERT_NE(places[i].pcCard, nullptr) << "card " << id;
            }
        }
    }
    static std::vector<int32_t> Ids(const SDeckEditParam (&places)[kPlaces])
    {
        std::vector<int32_t> ids;
        for (const SDeckEditParam& p : places) {
            ids.push_back(p.pcCard != nullptr ? static_cast<int32_t>(p.pcCard->ulGetUserCardID()) : 0);
        }
        return ids;
    }
};

TEST_F(OnlineDeckEditRules, WhichDecksCanBeStored)
{
    Own({0, 1, 2, 3, 4, 5, 6, 7});
    struct SCase {
        std::vector<int32_t> ids;
        int32_t limit;
        EDecide decide;
        const char* what;
    } const cases[] = {
        {{1, 2, 3, 4, 5, 6}, 20, DECIDE_OK, "six cards of six officers, cost 20 at the limit"},
        {{1, 2, 3, 4, 5, 6}, 19, DECIDE_OVER_COST, "the same six one over the limit"},
        {{1, 5, 7}, 20, DECIDE_OK, "fewer than six"},
        {{0, 0, 5}, 20, DECIDE_OK, "one card in the last place"},
        {{}, 20, DECIDE_EMPTY, "no card"},
        {{1, 2, 8}, 20, DECIDE_SAME_OFFICER, "two cards of officer 100"},
        {{1, 2, 3, 4, 5, 8}, 5, DECIDE_SAME_OFFICER, "one officer twice comes before the cost"},
    };
    for (const SCase& c : cases) {
        SDeckEditParam places[kPlaces];
        Place(places, c.ids);
        EXPECT_EQ(eDecide(places, c.limit), c.decide) << c.what;
    }
    SDeckEditParam places[kPlaces];
    Place(places, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(nTotalCost(places), 20);
    EXPECT_EQ(nFilled(places), 6);
}

TEST_F(OnlineDeckEditRules, TheListIsByCostThenLeadershipThenReadingAndMarksTheDeck)
{
    // Kind 808 and beyond are no cards of the list.
    Own({0, 1, 2, 3, 808, 4, 5, 6});
    SDeckEditParam places[kPlaces];
    Place(places, {3, 7});
    CSelData rows[kRowMax];
    const int32_t count = nBuildRows(rows, kRowMax, places);
    std::vector<int32_t> kinds;
    std::vector<int32_t> chosen;
    for (int32_t r = 0; r < count; ++r) {
        const auto* card = static_cast<const CNetUserCard*>(rows[r].pGetData());
        kinds.push_back(card->eGetCard());
        EXPECT_TRUE(rows[r].isSelectable());
        if (rows[r].isSelected()) {
            chosen.push_back(card->eGetCard());
        }
    }
    // Cost 5: kinds 1 and 5 tie on leadership and reading, so the table's order stays; cost 3: kind
    // 2 leads on leadership, then 3 before 0 by reading; then costs 2 and 1.
    EXPECT_EQ(kinds, (std::vector<int32_t>{1, 5, 2, 3, 0, 6, 4}));
    EXPECT_EQ(chosen, (std::vector<int32_t>{5, 2})) << "ids 3 and 7, in list order";
    EXPECT_EQ(nBuildRows(rows, 3, places), 3) << "never more rows than room";
}

TEST_F(OnlineDeckEditRules, TheDeckAfterTheListForTheWholeDeck)
{
    Own({0, 1, 2, 3, 4, 5});
    // The list's rows: ids 2, 6, 3, 4, 1, 5 in this order (as shown).
    const std::vector<int32_t> order = {2, 6, 3, 4, 1, 5};
    struct SCase {
        std::vector<int32_t> deck;
        std::vector<int32_t> chosen;  // ids chosen in the list
        int32_t result;               // -1 cancelled, -2 the shown count (nothing chosen), else first chosen row
        std::vector<int32_t> after;
        bool changed;
        const char* what;
    } const cases[] = {
        {{4, 0, 2}, {2, 4}, 0, {4, 0, 2, 0, 0, 0}, false, "the same cards keep the deck's order and gaps"},
        {{4, 0, 2}, {2, 4, 5}, 0, {2, 4, 5, 0, 0, 0}, true, "a change rebuilds the deck in list order"},
        {{4, 0, 2}, {1}, 4, {1, 0, 0, 0, 0, 0}, true, "other cards replace the deck"},
        {{4, 0, 2}, {}, -2, {0, 0, 0, 0, 0, 0}, true, "nothing chosen empties every place"},
        {{4, 0, 2}, {2, 5}, -1, {4, 0, 2, 0, 0, 0}, false, "a cancelled list changes nothing"},
        {{}, {}, -2, {0, 0, 0, 0, 0, 0}, true, "an empty deck left empty"},
    };
    for (const SCase& c : cases) {
        SDeckEditParam places[kPlaces];
        Place(places, c.deck);
        CSelData shown[kPlaces];
        for (size_t r = 0; r < order.size(); ++r) {
            shown[r] = CSelData(const_cast<CNetUserCard*>(pcFindUserCard(static_cast<uint64_t>(order[r]))));
            for (int32_t id : c.chosen) {
                if (id == order[r]) {
                    shown[r].SetSelected(true);
                }
            }
        }
        const int32_t result = c.result == -2 ? static_cast<int32_t>(order.size()) : c.result;
        EXPECT_EQ(bApplyListChoice(places, shown, static_cast<int32_t>(order.size()), result), c.changed) << c.what;
        EXPECT_EQ(Ids(places), c.after) << c.what;
    }
}

TEST_F(OnlineDeckEditRules, TheStoredDeckIsReadBackAndLeavingAsksOnlyAfterAChange)
{
    Own({0, 1, 2, 3, 4, 5, 6});
    const CNetDeckforEdit& stored = g_QuorNet.pGetWorkData()->rGetDeckForEdit();
    SDeckEditParam places[kPlaces];
    Place(places, {6, 0, 2, 0, 4, 1});
    const _SNetEntryDeck deck = MakeEntryDeck(places);
    EXPECT_EQ(deck.aullId[1], ~uint64_t{0}) << "an empty place is all ones";
    ASSERT_TRUE(bRequestEditUserDeck(deck, 0, 1));
    // The storage closes the gaps; read back, the deck holds the same cards in the same order.
    ASSERT_TRUE(bRequestGetUserDeckforEdit(0, 1));
    const uint64_t expected[kPlaces] = {6, 2, 4, 1, ~uint64_t{0}, ~uint64_t{0}};
    for (uint32_t i = 0; i < kPlaces; ++i) {
        EXPECT_EQ(pGetNetSrvData()->ullGetMainDeck(i), expected[i]) << "main deck place " << i;
    }
    SDeckEditParam read[kPlaces];
    Place(read, {6, 2, 4, 1});
    EXPECT_FALSE(bDeckChanged(read, stored)) << "the deck as stored: leaving asks nothing";
    EXPECT_TRUE(bDeckChanged(places, stored)) << "the gaps moved the cards to other places";
    read[3].pcCard = nullptr;
    EXPECT_TRUE(bDeckChanged(read, stored)) << "a card taken out";
    // A deck of two cards of one officer is refused by the storage as well.
    Own({0, 7});
    SDeckEditParam twice[kPlaces];
    Place(twice, {1, 2});
    EXPECT_FALSE(bRequestEditUserDeck(MakeEntryDeck(twice), 0, 1));
}

}  // namespace online_deck_edit_test
