// The home scene: the button it focuses first by the scene it came back from, the latest-result
// symbols when fewer results are stored than shown, the brave still needed for the next title and the
// play-point gauge; and another player's home on the screen: a name with "%" drawn as it stands, the
// results, the deck slots without a card hidden and only the card button offered.
#include "online/scenes/online_scene_user_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/game_system_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_record_card.h"
#include "online/core/quor_net.h"
#include "online/core/net_collab.h"
#include "online/core/net_srv_data.h"
#include "online/core/srv_data_support.h"
#include "support/online/online_layer_test.h"
#include "support/online/tutorial_flags_scope.h"
#include "online/scenes/online_scene_user_deck_view.h"
#include "online/scenes/online_sub_command_button.h"
#include "online/scenes/online_sub_command_window.h"
#include "text/msg_args.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "support/online/net_config_file.h"
#include "support/online/srv_data_fake_port.h"

namespace online_scene_user_view_test {

using Home = COnlineSceneUserView;

TEST(OnlineHomeRules, TheFirstFocusFollowsTheSceneComeBackFrom)
{
    struct SCase {
        bool own;
        int32_t previous;
        bool getCard;
        bool battle;
        int32_t button;
    } const cases[] = {
        {true, 4, false, true, Home::BUTTON_CARD},      {true, 13, false, true, Home::BUTTON_CARD},
        {true, 18, false, true, Home::BUTTON_CARD},     {true, 8, false, true, Home::BUTTON_CARD},
        {true, 6, false, true, Home::BUTTON_INFO},      {true, 9, false, true, Home::BUTTON_INFO},
        {true, 7, false, true, Home::BUTTON_DECK},      {true, 25, false, true, Home::BUTTON_RANKING},
        {true, 37, false, true, Home::BUTTON_CARD},     {true, 37, true, true, Home::BUTTON_BATTLE},
        {true, 34, false, true, Home::BUTTON_BATTLE},   {true, 34, false, false, Home::BUTTON_DECK},
        {true, 0, false, true, Home::BUTTON_BATTLE},    {true, 40, false, false, Home::BUTTON_DECK},
        {false, 25, false, true, Home::BUTTON_CARD},    {false, 34, false, false, Home::BUTTON_CARD},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Home::nDefaultButton(c.own, c.previous, c.getCard, c.battle), c.button)
            << (c.own ? "own" : "other") << " home after scene " << c.previous << (c.getCard ? ", card pending" : "")
            << (c.battle ? "" : ", battle not pushable");
    }
}

TEST(OnlineHomeRules, PlacesBeyondTheStoredResultsShowADash)
{
    const std::string lost = "\x81~";
    const std::string won = "\x81\x9b";
    const std::string drawn = "\x81\xa2";
    const std::string none = "\x81|";
    const uint8_t results[10] = {1, 0, 2, 7, 1, 1, 1, 1, 1, 1};
    struct SCase {
        int32_t k;
        int32_t count;
        std::string symbol;
        int32_t colour;
    } const cases[] = {{0, 3, won, 71},   {1, 3, lost, 72}, {2, 3, drawn, 73}, {3, 3, none, 0},  {9, 3, none, 0},
                       {3, 4, none, 0},   {0, 0, none, 0},  {9, 10, won, 71},  {10, 10, none, 0}, {-1, 10, none, 0}};
    for (const SCase& c : cases) {
        EFontColor colour = static_cast<EFontColor>(-1);
        EXPECT_EQ(Home::strResultSymbol(c.k, results, c.count, &colour), c.symbol) << "place " << c.k << " of " << c.count;
        EXPECT_EQ(static_cast<int32_t>(colour), c.colour) << "place " << c.k << " of " << c.count;
    }
    EXPECT_EQ(Home::strResultSymbol(0, nullptr, 5, nullptr), none);
}

TEST(OnlineHomeRules, TheGaugeAndTheNextTitle)
{
    struct SGauge {
        int32_t points;
        int32_t maximum;
        int32_t width;
    } const gauges[] = {{0, 300, 0}, {300, 300, 268}, {150, 300, 134}, {1, 300, 0}, {5, 0, 268}, {0, 0, 0}, {400, 300, 268}};
    for (const SGauge& g : gauges) {
        EXPECT_EQ(Home::nGaugeWidth(g.points, g.maximum), g.width) << g.points << " of " << g.maximum;
    }
    struct STitle {
        int32_t brave;
        int32_t need;
    } const titles[] = {{0, 1000}, {999, 1}, {1000, 1000}, {1500, 500}, {27500, 500}, {28000, 0}, {29999, 0}, {-500, 1500}};
    for (const STitle& t : titles) {
        EXPECT_EQ(Home::nBraveToNextTitle(t.brave), t.need) << "brave " << t.brave;
    }
}

// Another player's home shown on the widget screen, with the player's data as its read leaves them.
class OnlineOtherHomeTest : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    static constexpr uint32_t kOther = 0x5151;

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79});
        StartScript();
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        // Three card kinds.
        std::vector<SNetCardSaveData> cards(3);
        for (size_t i = 0; i < cards.size(); ++i) {
            cards[i].Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
            cards[i].Set<SNetCardSaveData::kCost>(2);
        }
        g_GameData.cGetNetCardElement()->LoadFromMemory(cards.data(), static_cast<int32_t>(cards.size()));
    }
    void TearDown() override
    {
        g_GameData.cGetNetCardElement()->LoadFromMemory(nullptr, 0);
        g_QuorNet.Destroy();
        g_GameData.pGetNetUser2()->Initialize();
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    // The other player in the ranking cache: a name, brave, record and deck, and results.
    void Player(const char* name, const std::vector<int32_t>& deck, const std::vector<uint8_t>& results)
    {
        SNetUserData2 user;
        _SNetRecordCardData card;
        card.SetName(name);
        card.Set<SNetRecordCardData::kBrave>(1500);
        card.Set<SNetRecordCardData::kRank>(12);
        card.Set<SNetRecordCardData::kPlay>(9);
        card.Set<SNetRecordCardData::kWin>(5);
        card.Set<SNetRecordCardData::kLose>(3);
        std::memcpy(user.aby, card.aby, sizeof(card.aby));
        user.Set<SNetUserData2::kUserId>(static_cast<int32_t>(kOther));
        user.Set<SNetUserData2::kCardNum>(40);
        user.Set<SNetUserData2::kCardLimit>(100);
        for (uint32_t i = 0; i < SNetUserData2::kDeckCards; ++i) {
            user.SetAt<SNetUserData2::kDeck>(i, i < deck.size() ? deck[i] : -1);
        }
        _SNetUserDetailData detail;
        detail.uiDraws = 1;
        for (size_t k = 0; k < results.size() && k < _SNetUserDetailData::kResults; ++k) {
            detail.abyResults[k] = results[k];
        }
        detail.byResultCount = static_cast<uint8_t>(results.size());
        // Where the other player's read leaves them (the read itself needs the online service).
        g_GameData.pGetNetUser2()->LoadFromMemory(&user);
        g_QuorNet.pGetWorkData()->rGetUserDetailData().SetData(detail);
    }
    // The home of the other player run until its loop waits, then left with B.
    void RunHome(const std::function<void(Home&)>& look)
    {
        _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_USER, kOther);
        Home home;
        home.Initialize(nullptr, &entry, &m_Heap);
        Run("wait 4\npress B\nwait 4\n", [&] {
            home.DoModal();
            return 0;
        }, {{3, [&] { look(home); }}});
    }

    // The home shows its first visit's explanation to a player who has not seen it.
    online_support::CTutorialFlagsScope m_TutorialFlags;
    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
};

TEST_F(OnlineOtherHomeTest, ANameWithPercentSignsIsDrawnAsItStands)
{
    Player("%s%n%d 100%", {}, {1, 0});
    bool looked = false;
    RunHome([&](Home& home) {
        looked = true;
        EXPECT_FALSE(home.isUser());
        ASSERT_NE(home.pcGetRecordCard(), nullptr);
        const std::vector<const SDrawCall*> texts = TextsOn(home.pcGetRecordCard()->pGetOwnSurface());
        std::vector<std::string> shown;
        for (const SDrawCall* t : texts) {
            shown.push_back(t->szText);
        }
        EXPECT_NE(std::find(shown.begin(), shown.end(), "%s%n%d 100%"), shown.end())
            << "the name is shown as it stands, never read as a format";
    });
    EXPECT_TRUE(looked);
}

TEST_F(OnlineOtherHomeTest, ResultsDeckAndButtonsOfAnotherPlayersHome)
{
    Player("Rival", {0, -1, 2}, {1, 0, 2});
    RunHome([&](Home& home) {
        // Three stored results, then dashes.
        const char* expected[10] = {"\x81\x9b", "\x81~", "\x81\xa2", "\x81|", "\x81|",
                                    "\x81|",    "\x81|", "\x81|",    "\x81|", "\x81|"};
        for (int32_t k = 0; k < Home::kResults; ++k) {
            ASSERT_NE(home.pcGetResultText(k), nullptr);
            const std::vector<const SDrawCall*> texts = TextsOn(home.pcGetResultText(k)->pGetOwnSurface());
            ASSERT_FALSE(texts.empty()) << "place " << k;
            EXPECT_STREQ(texts.back()->szText, expected[k]) << "place " << k;
        }
        // Slots without a card stay hidden; those with one show.
        for (int32_t i = 0; i < Home::kDeckSlots; ++i) {
            const bool card = i == 0 || i == 2;
            ASSERT_NE(home.pcGetDeck(i), nullptr);
            EXPECT_EQ(home.pcGetDeck(i)->isVisible(), card) << "slot " << i;
        }
        // Only the card button, moved to the middle, and it has the focus.
        for (int32_t i = 0; i < Home::kButtons; ++i) {
            ASSERT_NE(home.pcGetButton(i), nullptr);
            EXPECT_EQ(home.pcGetButton(i)->isVisible(), i == Home::BUTTON_CARD) << "button " << i;
        }
        EXPECT_EQ(home.pcGetButton(Home::BUTTON_CARD)->rcGetArea().x, 444);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), home.pcGetButton(Home::BUTTON_CARD));
        EXPECT_EQ(home.pcGetButton(Home::BUTTON_CARD)->pcGetSubCommand(), nullptr) << "no bar on another's home";
        // No play points on another player's home.
        EXPECT_FALSE(home.pcGetRow(0)->isVisible());
        EXPECT_TRUE(home.pcGetRow(2)->isVisible());
    });
}

// The brave points stand right-aligned in their row beside the next-title plate (230, 0, 270 x 36 of
// the scene view): their slot ends inside the row, so the plate drawn beside it never covers a digit.
TEST_F(OnlineOtherHomeTest, TheBravePointsEndInsideTheirRowLeftOfTheTitlePlate)
{
    constexpr int32_t kTitlePlateX = 230;
    Player("Rival", {0}, {1});
    RunHome([&](Home& home) {
        const CParamView2* brave = home.pcGetRow(2);
        ASSERT_NE(brave, nullptr);
        const CParamView2::SLayoutParam& layout = brave->rGetLayout();
        const int32_t valueEnd = layout.nValueX + layout.nValueWidth;
        EXPECT_LE(valueEnd, brave->rcGetArea().width);
        EXPECT_LT(brave->rcGetArea().x + valueEnd, kTitlePlateX);
    });
}

}  // namespace online_scene_user_view_test

namespace online_scene_user_view_test {

// The own home on the widget screen, signed in over the online library's null backend with a new
// player's card data: the own id known, the buttons and their bars, the deck of the block.
class OnlineOwnHomeTest : public OnlineOtherHomeTest {
protected:
    void SetUp() override
    {
        OnlineOtherHomeTest::SetUp();
        MakeNewSrvData(&g_NetSrvData.GetData());
        ASSERT_TRUE(online_support::SignedInOverNullBackend(&m_uiOwn));
    }
    void TearDown() override
    {
        online_support::SignOutOverNullBackend();
        OnlineOtherHomeTest::TearDown();
    }
    void RunOwnHome(const std::string& lines, const std::function<void(Home&)>& look, int32_t at = 3)
    {
        _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_USER, m_uiOwn);
        Home home;
        home.Initialize(nullptr, &entry, &m_Heap);
        Run(lines, [&] {
            home.DoModal();
            return 0;
        }, {{at, [&] { look(home); }}});
    }

    uint32_t m_uiOwn = 0;
};

TEST_F(OnlineOwnHomeTest, TheButtonsTheInformationBarAndTheLeaveQuestion)
{
    // A new player: no deck card, no battle yet.
    std::string log;
    const CView* focus = nullptr;
    uint32_t messages = 0;
    Home* shown = nullptr;
    m_EveryFrame = [&] {
        if (g_WindowSystem.pGetFocusView() != focus) {
            focus = g_WindowSystem.pGetFocusView();
            log += "focus " + std::to_string(focus != nullptr ? focus->uiGetId() : 0) + "\n";
        }
        const std::vector<int32_t> sounds = Sounds();
        for (; messages < sounds.size(); ++messages) {
            log += "sound " + std::to_string(sounds[messages]) + "\n";
        }
        if (m_nFrames == 60) {
            CInpEvent::s_bCancel = 1;
        }
    };
    ClearCreatedMessages();
    RunOwnHome("wait 3\npress RIGHT\nwait 2\npress RIGHT\nwait 2\npress RIGHT\nwait 2\npress A\nwait 4\n"
               "press A\nwait 2\npress B\nwait 4\npress B\nwait 4\npress B\nwait 40\n",
               [&](Home& home) {
                   shown = &home;
                   EXPECT_TRUE(home.isUser());
                   for (int32_t i = 0; i < Home::kButtons; ++i) {
                       EXPECT_TRUE(home.pcGetButton(i)->isVisible()) << "button " << i;
                   }
                   EXPECT_FALSE(home.pcGetButton(Home::BUTTON_BATTLE)->isPushable()) << "no card in the deck";
                   EXPECT_EQ(home.pcGetButton(Home::BUTTON_CARD)->pcGetSubCommand()->nGetTotalW(), 614);
                   COnlineSubCommandWindow* info = home.pcGetButton(Home::BUTTON_INFO)->pcGetSubCommand();
                   ASSERT_NE(info, nullptr);
                   EXPECT_EQ(info->nGetTotalW(), 202);
                   EXPECT_FALSE(info->pcGetButton(0)->isPushable()) << "no battle counted yet";
                   for (int32_t i = 0; i < Home::kDeckSlots; ++i) {
                       EXPECT_FALSE(home.pcGetDeck(i)->isVisible()) << "slot " << i;
                   }
               });
    EXPECT_NE(shown, nullptr);
    // The deck button first (the battle cannot be fought without a card); right walks the screen's
    // order 0, 3, 1, 2; the information bar opens on its first sub-command, which refuses A (5);
    // B cancels the bar (3) and gives the focus back to its button; B again asks about leaving (1),
    // each time.
    EXPECT_EQ(log,
              "focus 1\nsound 30\n"
              "focus 4\nsound 6\nfocus 2\nsound 6\nfocus 3\nsound 6\n"
              "sound 1\nfocus 4100\nsound 5\n"
              "focus 3\nsound 3\n"
              "sound 1\nsound 1\n");
}

// Entering the own home inside a collaboration's window: its flags go into the system data and,
// with the notice, the card data are saved and uploaded; a second entry finds the flags set and
// writes nothing.
TEST_F(OnlineOwnHomeTest, ACollaborationUnderWayIsToldAndWrittenOnceOnEntry)
{
    net_config_file::CKeptConfig kept;
    // Collaboration 0 from 1 to 10 March 2026, 10:00 Tokyo time; the home entered on 5 March.
    net_config_file::Load(m_Folders.Content(),
                          {{410, 2026}, {411, 3}, {412, 1}, {413, 10}, {414, 0}, {415, 2026}, {416, 3}, {417, 10}, {418, 10}, {419, 0}},
                          &m_WorkHeap);
    srv_data_test::SetTokyoNow(srv_data_test::TokyoTick(2026, 3, 5, 12));
    static CGameSystemData s_System;
    s_System.Reset();
    static const net_util::SCollaboServices kServices = {[] { return &s_System; }, [](uint32_t) {}};
    net_util::SetCollaboServices(&kServices);
    srv_data_test::CFakeSrvDataWorld world;
    for (int32_t entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry == 0 ? "first entry" : "second entry");
        world.writes.clear();
        m_EveryFrame = [&] {
            if (m_nFrames == 40) {
                CInpEvent::s_bCancel = 1;
            }
        };
        RunOwnHome("wait 30\n", [](Home&) {}, 3);
        EXPECT_EQ(world.writes, entry == 0 ? std::vector<int32_t>{1} : std::vector<int32_t>{});
    }
    EXPECT_TRUE(s_System.isFlag(CGameSystemData::kUnlockCollaboFlag, 0));
    net_util::SetCollaboServices(nullptr);
    CCafeNet::SetTimeSource(nullptr);
    kept.Restore();
}

}  // namespace online_scene_user_view_test
