// The card storage over the player's block: adding up to the card limit, removing, composing, the
// deck rules and their storage, the computer decks' cost and random card, the compose preview, and
// the validator accepting what every operation leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_user_card.h"
#include "online/core/cafe_net.h"
#include "online/core/compose_exp.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/net_util.h"
#include "srv_data_support.h"

namespace {

using S = _SNetCsSrvData;
using U = _SNetCSSrvUserCardData;
using srv_data_test::SCardKind;

constexpr uint64_t kNone = S::kNoCard;
// Level thresholds E(0)..E(7).
constexpr int32_t kThresholds[8] = {10, 30, 60, 100, 150, 210, 280, 360};

std::map<int32_t, int32_t> Config(int32_t cardLimit)
{
    std::map<int32_t, int32_t> c = {{317, cardLimit}, {89, 3}, {1, 10}, {22, 150}, {23, 40}, {362, -1}};
    for (int32_t a = 0; a < 4; ++a) {
        for (int32_t b = 0; b < 4; ++b) {
            c[6 + 4 * a + b] = 10 * (a + 1) + b;  // T(a, b)
        }
    }
    for (int32_t k = 0; k < 8; ++k) {
        c[24 + k] = kThresholds[k];
    }
    return c;
}

class NetUserStorageTest : public srv_data_test::SrvDataFixture {
protected:
    void SetUp() override
    {
        srv_data_test::SrvDataFixture::SetUp();
        SetNetConfig(Config(40));
        // Kind: officer, cost, rarity, weight. Kinds 3 and 4 share officer 13.
        srv_data_test::SetCatalogue({{10, 5, 0, 1}, {11, 3, 1, 1}, {12, 7, 2, 1}, {13, 2, 3, 1}, {13, 1, 0, 1},
                                     {15, 3, 0, 1}, {16, 3, 1, 0}});
        g_GameData.cGetNetUserCardElement()->Initialize();
        MakeNewSrvData(&Srv().GetData());
        Srv().SetDataOld(Srv().GetData());
    }
    void TearDown() override
    {
        net_util::SetCardRandomPick(nullptr);
        srv_data_test::SrvDataFixture::TearDown();
    }

    static CNetSrvData& Srv() { return *pGetNetSrvData(); }
    static S& Block() { return Srv().GetData(); }
    static int32_t Kind(uint32_t slot) { return Block().psUserCard(slot)->nGet<U::kCard>(); }
    static void ExpectValid()
    {
        _SNetCsSrvData copy = Block();
        const char* field = nullptr;
        EXPECT_TRUE(bCheckSrvData(&copy, &field)) << field;
    }
};

TEST_F(NetUserStorageTest, CardsAreAddedUpToTheLimitAndRemovedByIdWithIdsNeverReused)
{
    for (int32_t i = 0; i < 40; ++i) {
        ASSERT_TRUE(net_util::sql_storage_add_user_card(i % 6)) << i;
    }
    EXPECT_EQ(Block().psUserCard(39)->ullGetId(), 40u);
    EXPECT_EQ(Block().psUserCard(39)->nGet<U::kLevelBonus>(), 3);
    EXPECT_EQ(Block().nGet<S::kCardsObtained>(), 40);
    EXPECT_EQ(Srv().bCardGet(5), 1);
    EXPECT_EQ(Srv().bCardGet(6), 0);
    EXPECT_FALSE(net_util::sql_storage_check_user_card_count());
    // Slots 40 to 1,023 are empty, but the limit is reached: nothing changes.
    const _SNetCsSrvData full = Block();
    EXPECT_FALSE(net_util::sql_storage_add_user_card(1));
    EXPECT_FALSE(net_util::sql_storage_add_user_card(808));
    EXPECT_EQ(std::memcmp(Block().aby, full.aby, sizeof(full.aby)), 0);
    ExpectValid();

    _SNetSend8Data skipped;
    skipped.nCount = 3;
    skipped.aullId[0] = skipped.aullId[1] = skipped.aullId[2] = kNone;
    EXPECT_FALSE(net_util::sql_storage_remove_user_card(&skipped));
    EXPECT_EQ(std::memcmp(Block().aby, full.aby, sizeof(full.aby)), 0);
    EXPECT_FALSE(net_util::sql_storage_remove_user_card(nullptr));

    _SNetSend8Data list;
    list.nCount = 3;
    list.aullId[0] = 3;
    list.aullId[1] = 999;  // names no card: empties nothing
    list.aullId[2] = kNone;
    EXPECT_TRUE(net_util::sql_storage_remove_user_card(&list));
    EXPECT_EQ(Kind(2), -1);
    EXPECT_EQ(Block().psUserCard(2)->ullGetId(), kNone);
    EXPECT_EQ(g_GameData.pGetNetUser()->GetData().nGet<SNetUserData::kCardNum>(), 39);
    EXPECT_EQ(net_util::sql_storage_get_user_card_gettable_count(), 1);
    ASSERT_TRUE(net_util::sql_storage_add_user_card(4));
    EXPECT_EQ(Kind(2), 4);
    EXPECT_EQ(Block().psUserCard(2)->ullGetId(), 41u);
    ExpectValid();

    // The owned-card table and the obtained kinds follow the block.
    ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{}));
    const CNetUserCard* card = g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(2));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->eGetCard(), 4);
    EXPECT_EQ(card->nGetSlot(), 2);
    EXPECT_EQ(card->ulGetUserCardID(), 41u);
    EXPECT_EQ(g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(40))->eGetCard(), -1);
    // Another player's cards: signed out, the download fails; once his cards are in the keeper's
    // storage cache they are read from there, the own block untouched.
    EXPECT_FALSE(net_util::sql_storage_get_user_card(SceNpId{12345}));
    ASSERT_NE(CCafeNet::pCreateNuroNexAllocator(), nullptr);
    CCafeNet::Init();
    _SNetCsSrvData other;
    other.psUserCard(0)->Set<U::kCard>(7);
    other.psUserCard(0)->SetId(900);
    CCafeNet::EntryStorageCache(12345, &other);
    const _SNetCsSrvData own = Block();
    ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{12345}));
    EXPECT_EQ(g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(0))->eGetCard(), 7);
    EXPECT_EQ(g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(0))->ulGetUserCardID(), 900u);
    EXPECT_EQ(std::memcmp(Block().aby, own.aby, sizeof(own.aby)), 0);
    CCafeNet::Term();
    CCafeNet::DestroyNuroNexAllocator();
    ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{}));
    ASSERT_TRUE(net_util::sql_storage_get_user_card_get());
    EXPECT_EQ(g_GameData.cGetNetUserCardGetElement()->nGetCount(), 6);
}

// Without the own id (not logged in) base data answers nothing for any id, the own block's included.
TEST_F(NetUserStorageTest, BaseDataNeedsTheOwnId)
{
    ASSERT_TRUE(net_util::sql_storage_add_user_card(0));
    for (const uint32_t id : {0u, 1u, 0x12345u}) {
        _SNetUserBaseData out;
        EXPECT_FALSE(net_util::sql_storage_get_user_base_data(SceNpId{id}, &out)) << id;
        EXPECT_EQ(out.wCardCount, 0) << id;
        EXPECT_FALSE(net_util::sql_storage_get_user_data2(SceNpId{id})) << id;
    }
}

TEST_F(NetUserStorageTest, CompositionGivesTheBaseTheMaterialsExperienceAndTakesThem)
{
    net_util::sql_storage_add_user_card(0);  // id 1: the base, rarity 0
    net_util::sql_storage_add_user_card(0);  // id 2: the same kind
    net_util::sql_storage_add_user_card(1);  // id 3: rarity 1, level 2 at 10 experience
    Block().psUserCard(2)->Set<U::kExperience>(10);
    _SNetComposeUserCard request;
    request.ullBase = 1;
    request.nMaterials = 2;
    request.aullMaterial[0] = 2;
    request.aullMaterial[1] = 3;
    ASSERT_TRUE(net_util::sql_storage_compose_user_card(&request));
    // T(0,0) = 10 x 150 / 100 = 15; T(0,1) = 11 x level 2 x 40 / 100 = 8.8 -> 8.
    EXPECT_EQ(Block().psUserCard(0)->nGet<U::kExperience>(), 23);
    EXPECT_EQ(Kind(1), -1);
    EXPECT_EQ(Kind(2), -1);
    EXPECT_EQ(Block().nGet<S::kCompositions>(), 2);
    ExpectValid();

    // A material equal to the base, or one of the main deck's cards (the deck would name a card used
    // up): false, the block untouched.
    net_util::sql_storage_add_user_card(2);  // id 4 in slot 1
    net_util::sql_storage_add_user_card(2);  // id 5 in slot 2, in the main deck
    Srv().SetMainDeck(2, 5);
    const _SNetCsSrvData before = Block();
    const uint64_t refused[][2] = {{4, 1}, {4, 5}, {5, 4}};
    for (const auto& materials : refused) {
        request.nMaterials = 2;
        request.aullMaterial[0] = materials[0];
        request.aullMaterial[1] = materials[1];
        EXPECT_FALSE(net_util::sql_storage_compose_user_card(&request)) << materials[0] << ", " << materials[1];
        EXPECT_EQ(std::memcmp(Block().aby, before.aby, sizeof(before.aby)), 0) << materials[0] << ", " << materials[1];
    }
    EXPECT_FALSE(net_util::sql_storage_compose_user_card(nullptr));
    // The base itself may be in the deck.
    Srv().SetMainDeck(0, 1);
    request.nMaterials = 1;
    request.aullMaterial[0] = 4;
    ASSERT_TRUE(net_util::sql_storage_compose_user_card(&request));
    EXPECT_EQ(Kind(1), -1);
    EXPECT_EQ(Srv().ullGetMainDeck(2), 5u);
    EXPECT_EQ(Kind(2), 2) << "the deck's card is still there";

    // The sum is capped at the card's maximum: E(bonus 3 - 1) = 60.
    for (int32_t i = 0; i < 6; ++i) {
        net_util::sql_storage_add_user_card(0);  // ids 6..11, the same kind: 15 each
    }
    request.nMaterials = 6;
    for (int32_t i = 0; i < 6; ++i) {
        request.aullMaterial[i] = 6 + static_cast<uint64_t>(i);
    }
    ASSERT_TRUE(net_util::sql_storage_compose_user_card(&request));
    EXPECT_EQ(Block().psUserCard(0)->nGet<U::kExperience>(), 60);
    ExpectValid();
}

// A configured maximum past the slot's 16-bit field: the stored experience stops at 65,535 instead of
// wrapping to a small number.
TEST_F(NetUserStorageTest, ACompositionPastTheFieldsRangeStoresItsMaximum)
{
    std::map<int32_t, int32_t> config = Config(40);
    for (int32_t k = 0; k < 8; ++k) {
        config[24 + k] = 100000 * (k + 1);  // the card's maximum E(2) = 300,000
    }
    config[22] = 400000;  // a card of its own kind gives T(0,0) x 4,000 = 40,000
    SetNetConfig(config);
    for (int32_t i = 0; i < 3; ++i) {
        net_util::sql_storage_add_user_card(0);  // ids 1..3
    }
    Block().psUserCard(0)->Set<U::kExperience>(30000);
    _SNetComposeUserCard request;
    request.ullBase = 1;
    request.nMaterials = 1;
    request.aullMaterial[0] = 2;
    ASSERT_TRUE(net_util::sql_storage_compose_user_card(&request));
    EXPECT_EQ(Block().psUserCard(0)->nGet<U::kExperience>(), 65535) << "30,000 + 40,000 is held, not wrapped";
    // At the field's maximum a further material changes nothing of the experience.
    request.aullMaterial[0] = 3;
    ASSERT_TRUE(net_util::sql_storage_compose_user_card(&request));
    EXPECT_EQ(Block().psUserCard(0)->nGet<U::kExperience>(), 65535);
    ExpectValid();
}

TEST_F(NetUserStorageTest, DeckRulesSkipMissingCardsAndRefuseAnOfficerTwiceOrTooMuchCost)
{
    for (const int32_t kind : {1, 3, 4, 5, 0}) {
        net_util::sql_storage_add_user_card(kind);  // ids 1..5 in slots 0..4
    }
    struct SCase {
        const char* pszName;
        uint64_t aullIds[6];
        bool bValid;
    };
    const SCase cases[] = {
        {"costs 3 + 2 + 3", {1, kNone, 2, 777, 4, kNone}, true},  // 777 names no card: skipped
        {"an officer twice", {2, 3, kNone, kNone, kNone, kNone}, false},
        {"officer 13 again after others", {1, 5, 2, 3, kNone, kNone}, false},
        {"cost 5 + 3 + 3 = 11", {5, 1, 4, kNone, kNone, kNone}, false},
        {"cost exactly 10", {5, 1, 2, kNone, kNone, kNone}, true},
        {"empty", {kNone, kNone, kNone, kNone, kNone, kNone}, true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(net_util::sql_storage_check_user_deck(c.aullIds), c.bValid) << c.pszName;
    }
    // A card whose kind the catalogue does not hold makes the deck invalid.
    Block().psUserCard(3)->Set<U::kCard>(30);
    const uint64_t unknown[6] = {4, kNone, kNone, kNone, kNone, kNone};
    EXPECT_FALSE(net_util::sql_storage_check_user_deck(unknown));
    Block().psUserCard(3)->Set<U::kCard>(5);

    _SNetEntryDeck deck;
    const uint64_t ids[6] = {kNone, 4, 777, 1, kNone, 2};
    std::memcpy(deck.aullId, ids, sizeof(ids));
    ASSERT_TRUE(net_util::sql_storage_edit_user_deck(&deck));
    const uint64_t stored[6] = {4, 1, 2, kNone, kNone, kNone};
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Srv().ullGetMainDeck(i), stored[i]) << i;
    }
    const CNetUser* user = g_GameData.pGetNetUser();
    EXPECT_EQ(user->eGetDeck(0), 5);
    EXPECT_EQ(user->eGetDeck(2), 3);
    ExpectValid();
    EXPECT_EQ(nGetMainDeckUserCard(0), 3);  // slots, gaps closed
    EXPECT_EQ(nGetMainDeckUserCard(2), 1);
    EXPECT_EQ(nGetMainDeckUserCard(3), -1);
    const _SNetEntryDeck refused = [] {
        _SNetEntryDeck d;
        d.aullId[0] = 2;
        d.aullId[1] = 3;
        return d;
    }();
    EXPECT_FALSE(net_util::sql_storage_edit_user_deck(&refused));
    EXPECT_EQ(Srv().ullGetMainDeck(0), 4u);
}

TEST_F(NetUserStorageTest, ComputerDecksCostAndRandomCard)
{
    // Drawable kinds 0..5 (kind 6 has no weight), costs 5, 3, 7, 2, 1, 3.
    const ENetCard none[6] = {static_cast<ENetCard>(-1), static_cast<ENetCard>(-1), static_cast<ENetCard>(-1),
                              static_cast<ENetCard>(-1), static_cast<ENetCard>(-1), static_cast<ENetCard>(-1)};
    // Costs met in the order 5, 3, 7: slots 7 and 3, not 7 and 5.
    EXPECT_EQ(net_util::nGetMaxCost(2, none), 10);
    EXPECT_EQ(net_util::nGetMaxCost(1, none), 7);
    EXPECT_EQ(net_util::nGetMaxCost(0, none), 0);
    EXPECT_EQ(net_util::nGetMaxCost(7, none), 0);
    EXPECT_EQ(net_util::nGetMaxCost(2, nullptr), 0);
    const ENetCard chosen[6] = {static_cast<ENetCard>(2), static_cast<ENetCard>(-1), static_cast<ENetCard>(-1),
                                static_cast<ENetCard>(-1), static_cast<ENetCard>(-1), static_cast<ENetCard>(-1)};
    EXPECT_EQ(net_util::nGetMaxCost(1, chosen), 5);

    static int32_t s_nMax = -2;
    static int32_t s_nPick = 0;
    net_util::SetCardRandomPick([](int32_t max, int32_t, int32_t, int32_t, int32_t) {
        s_nMax = max;
        return s_nPick;
    });
    // Cost 3 only: kinds 1 and 5, each listed twice (3 >= 3 + 0 - 1).
    s_nPick = 3;
    EXPECT_EQ(net_util::eGetCardRandom(3, 3, none, 0, 0), 5);
    EXPECT_EQ(s_nMax, 3);
    // Costs 1..7: upper half from 1 + 3 - 1 = 3; rarity at least 1: kinds 1 (3), 2 (7), 3 (2).
    s_nPick = 0;
    EXPECT_EQ(net_util::eGetCardRandom(1, 7, none, 1, 0), 1);
    EXPECT_EQ(s_nMax, 4);  // 1 twice, 2 twice, 3 once
    EXPECT_EQ(net_util::eGetCardRandom(4, 3, none, 0, 0), -1);
    EXPECT_EQ(net_util::eGetCardRandom(8, 9, none, 0, 0), -1);
    EXPECT_EQ(net_util::eGetCardRandom(1, 7, nullptr, 0, 0), -1);
}

TEST_F(NetUserStorageTest, TheComposePreviewFollowsTheGainsLevelsAndGauge)
{
    net_util::sql_storage_add_user_card(0);  // base, rarity 0
    net_util::sql_storage_add_user_card(0);  // same kind
    net_util::sql_storage_add_user_card(1);  // rarity 1
    net_util::sql_storage_add_user_card(5);  // rarity 0, another kind
    Block().psUserCard(0)->Set<U::kExperience>(29);  // one below E(1): level 2
    Block().psUserCard(2)->Set<U::kExperience>(100);  // level 5
    ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{}));
    CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
    const auto card = [table](int32_t i) { return table->pcGetNetUserCard(static_cast<ENetUserCard>(i)); };
    // The same kind ignores the material's level; another kind multiplies by it.
    EXPECT_EQ(compose_exp::nGetAddExp(card(0), card(1)), 15);
    EXPECT_EQ(compose_exp::nGetAddExp(card(0), card(2)), 22);  // 11 x 5 x 40 / 100
    EXPECT_EQ(compose_exp::nGetAddExp(card(0), card(3)), 4);   // 10 x 1 x 40 / 100
    EXPECT_EQ(compose_exp::nGetAddExp(nullptr, card(3)), 0);

    const CNetUserCard* materials[2] = {card(3), nullptr};
    compose_exp::SComposePreview p = compose_exp::Preview(card(0), materials, 2, false);
    EXPECT_EQ(p.nExpAfter, 33);
    EXPECT_EQ(p.nLevelBefore, 2);
    EXPECT_EQ(p.nLevelAfter, 3);
    EXPECT_EQ(p.anAbilityAfter[0] - p.anAbilityBefore[0], 1);
    EXPECT_EQ(p.nGaugeNumerator, 3);   // 33 - E(1)
    EXPECT_EQ(p.nGaugeSpan, 30);       // E(2) - E(1)
    EXPECT_EQ(p.nGaugeWidth, 25);      // 256 x 3 / 30
    EXPECT_FALSE(p.bAtMaxAfter);
    EXPECT_TRUE(p.bShowExpText);
    // Up to the maximum E(2) = 60: the current gauge is hidden.
    const CNetUserCard* many[3] = {card(1), card(1), card(2)};
    p = compose_exp::Preview(card(0), many, 3, false);
    EXPECT_EQ(p.nGain, 52);
    EXPECT_EQ(p.nExpAfter, 60);
    EXPECT_TRUE(p.bAtMaxAfter);
    // A fusion previews no experience.
    EXPECT_EQ(compose_exp::Preview(card(0), many, 3, true).nExpAfter, 29);

    struct SButton {
        const CNetUserCard* pcBase;
        bool bMaterial;
        bool bFusion;
        bool bPushable;
        uint32_t uiMessage;
    };
    Block().psUserCard(3)->Set<U::kExperience>(60);
    ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{}));
    for (const SButton& b : {SButton{card(0), true, false, true, 0}, SButton{card(0), false, false, false, 6759},
                             SButton{nullptr, false, false, false, 6758}, SButton{card(3), true, false, false, 6588},
                             SButton{card(3), true, true, true, 0}}) {
        const compose_exp::SComposeButton r = compose_exp::ComposeButton(b.pcBase, b.bMaterial, b.bFusion);
        EXPECT_EQ(r.bPushable, b.bPushable) << b.uiMessage;
        EXPECT_EQ(r.uiMessage, b.uiMessage);
    }
}

}  // namespace
