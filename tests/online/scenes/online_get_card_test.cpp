// The card acquisition: its offers' rules (tabs, odds texts, what an acquisition kind allows, why an
// offer cannot be used), the scene's first focus, tabs and leaving (a full card box leads to the
// discard); and the new card's presentation on the stepped clock: its key frames at the start, middle
// and end of each table, its one sound, the skip from 2,833 ms on and its length. The card list (Y on
// a card draw offer) as the player opens it: the kinds the offer can give, under the card kinds' tabs.
#include "online/scenes/online_get_card_view.h"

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
#include "online/core/online_layer_events.h"
#include "online/scenes/online_get_card_anime.h"
#include "support/online/card_scene_data.h"
#include "support/online/net_config_file.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_card.h"
#include "ui/lists/list_base.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace online_get_card_test {

using View = COnlineGetCardView;
using Anime = COnlineGetCardAnime;

// Card kinds 0 to 3 of rarities 0 to 3, without a tactic.
CNetCardElement* FourKinds()
{
    CNetCardElement* cards = g_GameData.cGetNetCardElement();
    cards->Initialize();
    for (int32_t k = 0; k < 4; ++k) {
        SNetCardSaveData* r = cards->pGetRecord(k);
        r->Set<SNetCardSaveData::kNumber>(k);
        r->Set<SNetCardSaveData::kRarelity>(k);
        r->Set<SNetCardSaveData::kTactics>(-1);
    }
    return cards;
}

TEST(OnlineGetCardRules, TabsAndOffers)
{
    for (int32_t i = -1; i <= 6; ++i) {
        EXPECT_EQ(View::eGetTabFromIndex(i), i < 0 || i > 5 ? -1 : i / 3) << i;
    }
    EXPECT_EQ(View::nGetStartIndexFromTab(1), 3);
    EXPECT_EQ(View::nGetMaxIndexFromTab(0), 3);
    EXPECT_EQ(View::nGetStartIndexFromTab(2), -1);
    EXPECT_EQ(View::nGetMaxIndexFromTab(-1), -1);
    const int32_t items[6] = {8, 12, 11, 25, 24, 26};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(static_cast<int32_t>(View::eItemOf(i)), items[i]);
    }
}

TEST(OnlineGetCardRules, DrawOddsAreWholePerCentOrTenthsBelowOne)
{
    struct SCase {
        int32_t weight;
        const char* text;
    } const cases[] = {{25, "2"}, {5, "0.5"}, {0, "0"}, {10, "1"}, {999, "99"}, {1000, "100"}, {9, "0.9"}, {1, "0.1"}};
    for (const SCase& c : cases) {
        char text[8];
        View::GetLotRarelityRateStr(c.weight, text, sizeof(text));
        EXPECT_STREQ(text, c.text) << c.weight;
    }
    struct SItem {
        int32_t item, message;
    } const items[] = {{0, 6786}, {8, 6786}, {24, 6786}, {25, 6786}, {26, 6786}, {4, 6787},
                       {12, 6787}, {3, 6788}, {11, 6788}, {1, 0}, {30, 0}};
    for (const SItem& i : items) {
        EXPECT_EQ(View::nDrawNarrationOf(static_cast<ENetItem>(i.item)), i.message) << "item " << i.item;
    }
}

TEST(OnlineGetCardRules, TheAcquisitionKindRestrictsTheFirstTabOnly)
{
    struct SCase {
        int32_t kind;
        bool allowed[6];
    } const cases[] = {
        {0, {true, false, false, true, true, true}}, {1, {true, false, false, true, true, true}},
        {2, {false, false, true, true, true, true}}, {3, {true, true, false, true, true, true}},
        {4, {true, true, false, true, true, true}},  {5, {true, true, true, true, true, true}},
        {9, {true, true, true, true, true, true}},
    };
    for (const SCase& c : cases) {
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(View::isAllowedByKind(static_cast<EGET_CARD_TYPE>(c.kind), i), c.allowed[i])
                << "kind " << c.kind << ", offer " << i;
        }
    }
    EXPECT_EQ(View::nFirstFocus(GET_CARD_TYPE_DRAW), 2);
    EXPECT_EQ(View::nFirstFocus(GET_CARD_TYPE_NORMAL), 0);
}

TEST(OnlineGetCardRules, WhyAnOfferCannotBeUsed)
{
    struct SCase {
        const char* name;
        int32_t cost, category, cards, limit, limitMax, message;
    } const cases[] = {
        {"unusable cost", -1, 1, 0, 100, 500, 6734},
        {"a draw with room", 0, 1, 99, 100, 500, -1},
        {"a draw with the box full", 0, 1, 100, 100, 500, 6753},
        {"a draw over the limit", 3, 1, 120, 100, 500, 6753},
        {"a larger box below the highest", 1, 4, 100, 100, 500, -1},
        {"a larger box at the highest", 1, 4, 10, 500, 500, 0},
        {"play points with the box full", 0, 0, 100, 100, 500, -1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(View::nDisabledMessage(c.cost, c.category, c.cards, c.limit, c.limitMax), c.message) << c.name;
    }
}

// The scene and the presentation on the widget screen, with a player's card count and limit.
class OnlineGetCardTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({44, 68, 69, 149});
        FourKinds();
    }
    void TearDown() override
    {
        g_GameData.cGetNetCardElement()->Initialize();
        g_GameData.pGetNetUser()->Initialize();
        WidgetScreenFixture::TearDown();
    }
    static void Cards(int32_t count, int32_t limit)
    {
        SNetUserData& user = g_GameData.pGetNetUser()->GetData();
        user.Set<SNetUserData::kCardNum>(count);
        user.Set<SNetUserData::kCardLimit>(limit);
    }
    // Frames of step ms up to ms after the presentation opened (false once it ended).
    static bool RunTo(Anime& anime, int32_t ms, int32_t step = 33)
    {
        bool going = true;
        while (going && anime.nGetElapsed() < ms) {
            screen_test::CSteppedClock::AdvanceMs(static_cast<uint32_t>(std::min(step, ms - anime.nGetElapsed())));
            going = anime.bUpdate();
        }
        return going;
    }
    void Open(Anime& anime)
    {
        anime.Initialize(static_cast<ENetCard>(2), 0x10000, Anime::ptCenteredOrigin(), &m_Heap, 1, 1);
        anime.Open();
        g_StandInJournal.Clear();
    }
};

// The presentation's key frames: at the start (frame 0), inside each table and at its end.
TEST_F(OnlineGetCardTest, ThePresentationFollowsItsKeyTables)
{
    struct SMoment {
        int32_t ms;  // frame = ms x 30 / 1,000
        int32_t card, cardFlash, banner, bannerWidth, bannerFlash, light;
        CNPOINT light4;  // light 4's place relative to the card
    } const moments[] = {
        {0, 0, 0, 0, 960, 0, 0, {-175, 2}},                // frame 0: everything at its first key
        {167, 89, 89, 0, 960, 0, 0, {-175, 2}},            // frame 5: the lights about to start
        {267, 145, 145, 0, 960, 0, 107, {-12, -16}},       // frame 8: on the way to the turning point
        {400, 216, 216, 0, 960, 0, 255, {205, -41}},       // frame 12: the turning point
        {667, 255, 216, 127, 720, 0, 160, {223, -41}},     // frame 20: the banner halfway in
        {867, 255, 178, 255, 480, 112, 91, {236, -41}},    // frame 26: the banner in
        {1034, 255, 147, 255, 480, 255, 33, {248, -41}},   // frame 31: the banner's flash at its peak
        {1134, 255, 130, 255, 480, 168, 0, {255, -41}},    // frame 34: the lights home and out
        {2634, 255, 0, 0, 480, 0, 0, {255, -41}},          // frame 79: the banner out
        {7800, 255, 0, 0, 480, 0, 0, {255, -41}},          // frame 234: the last frame
    };
    Anime anime;
    Open(anime);
    const CNPOINT origin = anime.ptGetOrigin();
    EXPECT_EQ(origin.x, (g_WindowSystem.nGetScreenWidth() - 256) / 2);
    EXPECT_EQ(origin.y, (g_WindowSystem.nGetScreenHeight() - 360) / 2);
    for (const SMoment& m : moments) {
        SCOPED_TRACE(m.ms);
        ASSERT_TRUE(RunTo(anime, m.ms));
        const auto alpha = [&anime](int32_t sprite) { return int32_t{anime.pcGetSprite(sprite)->byGetAlpha()}; };
        EXPECT_EQ(alpha(Anime::SPR_CARD), m.card);
        EXPECT_EQ(alpha(Anime::SPR_CARD_FLASH), m.cardFlash);
        EXPECT_EQ(alpha(Anime::SPR_BANNER), m.banner);
        const CREGION banner = anime.pcGetSprite(Anime::SPR_BANNER)->rcGetArea();
        EXPECT_EQ(banner.width, m.bannerWidth);
        // Scaled about the banner area's centre.
        EXPECT_EQ(banner.x + banner.width / 2, origin.x + 8 + 240);
        EXPECT_EQ(alpha(Anime::SPR_BANNER_FLASH), m.bannerFlash);
        EXPECT_EQ(alpha(Anime::SPR_LIGHT_0), m.light);
        const CREGION light = anime.pcGetSprite(Anime::SPR_LIGHT_0)->rcGetArea();
        EXPECT_EQ(light.x - origin.x, m.light4.x);
        EXPECT_EQ(light.y - origin.y, m.light4.y);
        EXPECT_EQ(light.width, 96);
    }
    EXPECT_FALSE(RunTo(anime, Anime::kLengthMs)) << "the presentation ends at 7,833 ms";
    const std::vector<int32_t> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Anime::kSeGet), 1);
    anime.Close();
    EXPECT_TRUE(anime.isClosed());
}

TEST_F(OnlineGetCardTest, TheDecideButtonCutsItShortOnlyFromItsSkippableMoment)
{
    struct SCase {
        int32_t heldFrom;
        int32_t endsAt;  // the elapsed ms of the update that ended it (33 ms frames)
    } const cases[] = {{2000, 2858}, {2833, 2833}, {5000, 5000}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.heldFrom);
        Anime anime;
        Open(anime);
        ASSERT_TRUE(RunTo(anime, c.heldFrom, 33));
        g_WindowSystem.SetMouseDown(true);
        int32_t guard = 0;
        while (anime.bUpdate() && guard++ < 400) {
            screen_test::CSteppedClock::AdvanceMs(33);
        }
        g_WindowSystem.SetMouseDown(false);
        EXPECT_EQ(anime.nGetElapsed(), c.endsAt);
        anime.Close();
    }
    // A slow frame rate skips frames of the tables: one update straight to frame 30.
    Anime anime;
    Open(anime);
    screen_test::CSteppedClock::AdvanceMs(1000);
    ASSERT_TRUE(anime.bUpdate());
    EXPECT_EQ(anime.nGetFrame(), 30);
    EXPECT_EQ(anime.pcGetSprite(Anime::SPR_BANNER)->rcGetArea().width, 480);
    anime.Close();
}

// The scene by acquisition kind: six offers on two tabs, the first focus on the one offer of the first
// tab the kind allows; an offer whose item the catalogue lacks cannot be used.
TEST_F(OnlineGetCardTest, TheFirstFocusByKindAndOffersWithoutAnItem)
{
    for (const EGET_CARD_TYPE kind : {GET_CARD_TYPE_NORMAL, GET_CARD_TYPE_DRAW, GET_CARD_TYPE_CAMPAIGN}) {
        SCOPED_TRACE(static_cast<int32_t>(kind));
        View view;
        view.Initialize(nullptr, nullptr, &m_Heap);
        view.SetGetCardType(kind);
        view.Open();
        for (int32_t i = 0; i < View::kOffers; ++i) {
            ASSERT_NE(view.pcGetButton(i), nullptr) << i;
            EXPECT_FALSE(view.pcGetButton(i)->isPushable()) << i;
        }
        EXPECT_EQ(view.nGetFocusedOffer(), View::nFirstFocus(kind));
        EXPECT_EQ(view.nGetTabCount(), 2);
        EXPECT_EQ(view.nGetTabIndex(), 0);
        view.Close();
    }
}

TEST_F(OnlineGetCardTest, TheTabsSwitchWithLAndR)
{
    Cards(10, 100);
    View view;
    view.Initialize(nullptr, nullptr, &m_Heap);
    view.SetGetCardType(GET_CARD_TYPE_NORMAL);
    view.Open();
    EXPECT_EQ(view.on_r1_rdown(nullptr), 0);
    EXPECT_TRUE(view.bIsTabAnimation());
    EXPECT_EQ(view.nGetTabIndex(), 1);
    // B does nothing while the tabs switch.
    EXPECT_EQ(view.on_rd_up(nullptr), 0);
    for (int32_t f = 0; f < 12 && view.bIsTabAnimation(); ++f) {
        view.Update(0.033f);
    }
    EXPECT_FALSE(view.bIsTabAnimation());
    EXPECT_EQ(view.nGetFocusedOffer(), 3);
    EXPECT_FALSE(view.pcGetButton(0)->isEnable());
    EXPECT_TRUE(view.pcGetButton(3)->isEnable());
    view.on_l1_rdown(nullptr);
    for (int32_t f = 0; f < 12 && view.bIsTabAnimation(); ++f) {
        view.Update(0.033f);
    }
    EXPECT_EQ(view.nGetFocusedOffer(), 0);
    const std::vector<int32_t> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 2), 2);
    view.Close();
}

// B asks first; yes gives the pending draw up, or, with the card box full, leaves to the choice of a
// card to discard with the draw still pending; no keeps the scene.
TEST_F(OnlineGetCardTest, LeavingGivesTheDrawUpOrLeadsToTheDiscard)
{
    struct SCase {
        const char* name;
        int32_t cards;
        bool yes;
        bool left, toDiscard, droppedDraw;
    } const cases[] = {
        {"room in the box, yes", 10, true, true, false, true},
        {"the box full, yes", 100, true, true, true, false},
        {"no", 10, false, false, false, false},
    };
    static std::vector<std::string> s_Card;
    online_layer_events::SetListener(
        [](void*, online_layer_events::EEvent event, int32_t, int32_t, const char* name) {
            if (event == online_layer_events::EVENT_CARD && name != nullptr) {
                s_Card.push_back(name);
            }
        },
        nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        View view;
        view.Initialize(nullptr, nullptr, &m_Heap);
        view.SetGetCardType(GET_CARD_TYPE_NORMAL);
        view.Open();
        // The count and limit as the user data hold them once the scene has read them.
        Cards(c.cards, 100);
        s_Card.clear();
        yes_no_script::Clear();
        yes_no_script::PushAnswer(c.yes);
        CInpEvent::s_bCancel = 0;
        EXPECT_EQ(view.on_rd_up(nullptr), 0);
        EXPECT_EQ(CInpEvent::s_bCancel != 0, c.left);
        EXPECT_EQ(view.isToDeleteCard(), c.toDiscard);
        const bool dropped =
            std::find_if(s_Card.begin(), s_Card.end(), [](const std::string& line) {
                return line.find("DeleteActMatchFlag") != std::string::npos;
            }) != s_Card.end();
        EXPECT_EQ(dropped, c.droppedDraw);
        CInpEvent::s_bCancel = 0;
        view.Close();
    }
    yes_no_script::Clear();
    online_layer_events::SetListener(nullptr, nullptr);
}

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
        CNetCardElement* cards = FourKinds();
        for (int32_t k = 0; k < 4; ++k) {
            SNetCardSaveData* r = cards->pGetRecord(k);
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
    bool kindPictures = false;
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
        // The card kinds' pictures beside the lines: the lapped list of card kinds.
        kindPictures = dynamic_cast<const CLappedImageNetCardList*>(list->pcGetImageList()) != nullptr;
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
    EXPECT_TRUE(kindPictures);
}

}  // namespace online_get_card_test
