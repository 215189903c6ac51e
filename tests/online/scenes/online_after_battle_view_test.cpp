// The after-battle result screen: the badges by the win flags; on the widget screen the rows of both
// sides, the record cards counting the battle (a win, a loss, a draw), an opponent's card from the
// peer with a name holding "%" and parts outside the catalogue, a past battle whose stored sides are
// swapped, a battle without cards, and which buttons end the screen after a battle and from history.
#include "online/scenes/online_after_battle_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "online/core/cafe_net.h"
#include "online/core/net_history_side.h"
#include "online/core/net_record_card.h"
#include "online/core/quor_net.h"
#include "support/online/card_scene_data.h"
#include "support/online/online_layer_test.h"
#include "text/mes_transcript.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/widgets/sprite_kinds.h"

namespace online_after_battle_view_test {

using View = COnlineAfterBattleView;
using W = _SOnlineAfterBattleDlgParam;

// Side 0 and side 1 are given the same two flags in the same order, and only the first argument
// tells which side's badge is asked for. With flags 1 and 0, side 0 gets the win badge and side 1
// the loss badge; with neither flag set, both get the draw badge.
TEST(OnlineAfterBattleRules, BadgesFollowTheWinFlags)
{
    struct SCase {
        int32_t win0;
        int32_t win1;
        int32_t badge0;
        int32_t badge1;
    } const cases[] = {{1, 0, View::kBadgeWin, View::kBadgeLoss},
                       {0, 1, View::kBadgeLoss, View::kBadgeWin},
                       {0, 0, View::kBadgeDraw, View::kBadgeDraw}};
    for (const SCase& c : cases) {
        EXPECT_EQ(View::nBadgePart(0, c.win0, c.win1), c.badge0) << c.win0 << c.win1;
        EXPECT_EQ(View::nBadgePart(1, c.win0, c.win1), c.badge1) << c.win0 << c.win1;
    }
}

// Runs the result screen under a scripted pad on the widget screen. A test stores the record cards
// in the global work data, sets up a view and hands it to RunView, whose callback inspects the
// view while its modal loop is still running.
class OnlineAfterBattleTest : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79, 107, 68, 141});
        StartScript();
        m_Card.Start();
        // The row with the secret plans needs this table. With 60 entries loaded the numbers 0 to
        // 59 are usable, so Param's default of 3 has a name and its default of 60 is the first
        // number past the end.
        g_GameData.cGetHisakuElement()->Bind();
        g_GameData.cGetHisakuElement()->SetLoadedCount(60);
    }
    // Undoes SetUp in reverse, with the base fixture last because the script and the card work
    // were started on top of it.
    void TearDown() override
    {
        g_GameData.cGetHisakuElement()->Initialize();
        m_Card.Stop();
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    // Sets only the name and the three counters; everything else on the card stays as the card
    // type's constructor leaves it.
    static _SNetRecordCardData Card(const char* name, int32_t battles, int32_t wins, int32_t losses)
    {
        _SNetRecordCardData card;
        card.SetName(name);
        card.Set<SNetRecordCardData::kPlay>(battles);
        card.Set<SNetRecordCardData::kWin>(wins);
        card.Set<SNetRecordCardData::kLose>(losses);
        return card;
    }
    // The end-match result's two record cards.
    static void EndMatch(const _SNetRecordCardData& own, const _SNetRecordCardData& rival)
    {
        // Index 0 is the local player and index 1 the opponent. The result goes into the global
        // work data, so it outlives a view and stays until the next SetData; the tests store it
        // before they set up the view.
        _SNetEndUserMatchResult result{};
        result.aRecordCard[0] = own;
        result.aRecordCard[1] = rival;
        g_QuorNet.pGetWorkData()->rGetEndUserMatchResult().SetData(result);
    }
    static W Param(int32_t win0, int32_t win1, int32_t plan0 = 3, int32_t plan1 = 60)
    {
        W p{};
        // The words stand in the order of W's word indices, so a value moved here lands in another
        // field. The troops come as start then remaining for each side: 5000 and 3100 are drawn as
        // "3100/5000", 4800 and 900 as "900/4800". The officers follow the same pattern: 6 and 4
        // give "4/6", 5 and 1 give "1/5".
        const int32_t words[W::WORD_NUM] = {win0, win1, 5000, 3100, 4800, 900, 700, 0, 6, 4, 5, 1, plan0, plan1, 42};
        std::copy(std::begin(words), std::end(words), p.anWord);
        return p;
    }
    // The texts a row's surface shows now: the rows redrawn (the draw journal keeps the first calls).
    static std::vector<std::string> RowTexts(View& view, int32_t row)
    {
        ClearDrawCalls();
        // Both sides draw onto the same row surfaces, so both calls are needed before a row's
        // texts are complete.
        view.DrawResult(0);
        view.DrawResult(1);
        std::vector<std::string> texts;
        // The texts are copied into strings because the next helper call clears the journal these
        // entries come from.
        for (const SDrawCall* t : TextsOn(view.pcGetRowText(row)->pGetOwnSurface())) {
            texts.push_back(t->szText);
        }
        return texts;
    }
    // The texts on the opponent's record card, redrawn by the online-ID toggle.
    static std::vector<std::string> RivalCardTexts(View& view)
    {
        ClearDrawCalls();
        // This changes the view as well as redrawing the card: after one call nGetShowOnlineId()
        // is 1. Call the helper once per run if the toggle's state matters.
        view.DisplayChangeOnlineID();
        std::vector<std::string> texts;
        for (const SDrawCall* t : TextsOn(view.pcGetRecordCard(1)->pGetOwnSurface())) {
            texts.push_back(t->szText);
        }
        return texts;
    }
    // The screen run with the script's lines; the frames it took.
    int32_t RunView(View& view, const std::string& lines, const std::function<void(View&)>& look = {}, int32_t at = 3)
    {
        std::vector<std::pair<int32_t, Action>> actions;
        // The callback is queued for frame `at`. With the default of 3 it comes before the button
        // in the callers' scripts, which first wait 4 frames, so the screen is still open when it
        // is inspected.
        if (look) {
            actions.push_back({at, [&] { look(view); }});
        }
        Run(lines, [&] {
            view.DoModal();
            return 0;
        }, actions);
        // The view is destroyed before returning, so anything that reads its surfaces or cards has
        // to happen inside `look`.
        view.Destroy();
        return m_nFrames;
    }
    static bool bHas(const std::vector<std::string>& texts, const std::string& text)
    {
        // Compares whole texts, not parts of them: looking for "0" does not match "700".
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    card_scene_data::CCardWork m_Card;
};

TEST_F(OnlineAfterBattleTest, TheRowsShowBothSidesAndThePlanOrADash)
{
    EndMatch(Card("Own", 10, 6, 4), Card("Rival", 20, 10, 10));
    View view;
    // Initialize comes first, then SetParam, then SetFromHistory where it is used, and only then
    // the modal run; the tests in this suite all keep that order.
    view.Initialize(nullptr, nullptr, &m_Heap);
    view.SetParam(Param(1, 0, 3, 60));
    bool looked = false;
    RunView(view, "wait 4\npress A\nwait 3\n", [&](View& v) {
        // The flag proves that the callback ran. If the screen closed before frame 3, none of the
        // checks below would run and the test would otherwise pass without checking anything.
        looked = true;
        const std::vector<std::vector<std::string>> rows = {
            RowTexts(v, 0), RowTexts(v, 1), RowTexts(v, 2), RowTexts(v, 3), RowTexts(v, 4)};
        EXPECT_TRUE(bHas(rows[0], "3100/5000") && bHas(rows[0], "900/4800"));
        EXPECT_TRUE(bHas(rows[1], "700") && bHas(rows[1], "0"));
        EXPECT_TRUE(bHas(rows[2], "4/6") && bHas(rows[2], "1/5"));
        EXPECT_TRUE(bHas(rows[3], "\x81|")) << "plan 60 or more shows a dash";
        // Exactly one dash means that side 0's plan 3 was drawn as something else, while side 1's
        // plan 60 was not.
        EXPECT_EQ(std::count(rows[3].begin(), rows[3].end(), std::string("\x81|")), 1) << "plan 3 shows its name";
        // The whole list is compared, so the time may appear only once although the row helper
        // draws both sides.
        EXPECT_EQ(rows[4], std::vector<std::string>{"42"}) << "the time once";
    });
    EXPECT_TRUE(looked);
}

TEST_F(OnlineAfterBattleTest, TheRecordCardsCountThisBattle)
{
    // The stored cards hold the counts from before the battle and the view adds the battle itself.
    // The rival starts with 20 battles and 10 wins: each outcome makes it 21 battles, and only the
    // local player's loss raises the wins to 11.
    struct SCase {
        const char* what;
        int32_t win0;
        int32_t win1;
        std::string rival;  // the rival's "battles 戦 wins 勝"
    } const cases[] = {
        {"a win", 1, 0, "21\x90\xed 10\x8f\x9f"},
        {"a loss", 0, 1, "21\x90\xed 11\x8f\x9f"},
        {"a draw counts as a loss on both cards", 0, 0, "21\x90\xed 10\x8f\x9f"},
    };
    for (const SCase& c : cases) {
        // Stored afresh for each case, so every count starts from the same 20 battles and 10 wins.
        EndMatch(Card("Own", 10, 6, 4), Card("Rival", 20, 10, 10));
        View view;
        view.Initialize(nullptr, nullptr, &m_Heap);
        view.SetParam(Param(c.win0, c.win1));
        bool looked = false;
        RunView(view, "wait 4\npress A\nwait 3\n", [&](View& v) {
            looked = true;
            const std::vector<std::string> texts = RivalCardTexts(v);
            EXPECT_TRUE(bHas(texts, "Rival")) << c.what;
            EXPECT_TRUE(bHas(texts, c.rival)) << c.what;
            EXPECT_EQ(v.nGetShowOnlineId(), 1) << c.what;
        });
        EXPECT_TRUE(looked) << c.what;
    }
}

TEST_F(OnlineAfterBattleTest, ThePeersCardIsDrawnSafely)
{
    // A name with format signs filling all 17 bytes (no terminator) and parts beyond the catalogue.
    _SNetRecordCardData rival = Card("", 3, 1, 2);
    // Written as single characters because a string literal of this length would need an
    // eighteenth byte for its terminator.
    const char name[17] = {'%', 's', '%', 'n', '%', 'd', ' ', '1', '0', '0', '%', '%', 'x', 'y', 'z', 'w', 'q'};
    // The name occupies the first bytes of the card, so copying to the start of `aby` bypasses
    // SetName and any cutting it might do.
    std::memcpy(rival.aby, name, sizeof(name));
    // One number at the limit (287), one far beyond it (65535) and one inside the catalogue (100),
    // so that replacing a bad part is shown not to disturb a good one.
    rival.Set<SNetRecordCardData::kPlate>(287);
    rival.Set<SNetRecordCardData::kBase>(65535);
    rival.Set<SNetRecordCardData::kDecoration>(100);
    EndMatch(Card("Own", 10, 6, 4), rival);
    View view;
    view.Initialize(nullptr, nullptr, &m_Heap);
    view.SetParam(Param(1, 0));
    bool looked = false;
    RunView(view, "wait 4\npress A\nwait 3\n", [&](View& v) {
        looked = true;
        const _SNetRecordCardData shown = v.RecordCard(1);
        EXPECT_EQ(shown.nGetPart(0), _SNetRecordCardData::kFreshParts[0]) << "a plate of 287 or more: the default";
        EXPECT_EQ(shown.nGetPart(1), _SNetRecordCardData::kFreshParts[1]) << "a base of 287 or more: the default";
        EXPECT_EQ(shown.nGetPart(2), 100) << "a part in the catalogue stays";
        const std::vector<std::string> texts = RivalCardTexts(v);
        // The 16 bytes kept, shown as they stand ("%%" shows one "%"), never read as a format.
        EXPECT_TRUE(bHas(texts, "%s%n%d 100%xyzw")) << "the name cut to 16 bytes and drawn as it stands";
        // The card held 3 battles and 1 win; the local player won, so the battles become 4 and the
        // wins stay at 1.
        EXPECT_TRUE(bHas(texts, "4\x90\xed 1\x8f\x9f")) << "the loss counted";
    });
    EXPECT_TRUE(looked);
}

TEST_F(OnlineAfterBattleTest, ABattleWithoutCardsShowsZeros)
{
    // A side that deployed no officer and lost every troop, the other side's card data missing.
    _SNetEndUserMatchResult result{};
    result.aRecordCard[0] = Card("Own", 1, 1, 0);
    // Every byte is cleared explicitly, so the card is empty whatever initial values the card type
    // gives itself.
    std::memset(result.aRecordCard[1].aby, 0, sizeof(result.aRecordCard[1].aby));
    g_QuorNet.pGetWorkData()->rGetEndUserMatchResult().SetData(result);
    // Only four words are set and the rest stay 0. Side 1 therefore has 0 troops left of 800,
    // drawn as "0/800", and both officer pairs read "0/0". The plans are -1 and 60, one below and
    // one above the usable numbers, and both must give the dash.
    W p{};
    p.anWord[W::WIN_0] = 1;
    p.anWord[W::START_TROOPS_1] = 800;
    p.anWord[W::SECRET_PLAN_0] = -1;
    p.anWord[W::SECRET_PLAN_1] = 60;
    View view;
    view.Initialize(nullptr, nullptr, &m_Heap);
    view.SetParam(p);
    bool looked = false;
    RunView(view, "wait 4\npress A\nwait 3\n", [&](View& v) {
        looked = true;
        EXPECT_TRUE(bHas(RowTexts(v, 0), "0/800"));
        EXPECT_EQ(RowTexts(v, 2), (std::vector<std::string>{"0/0", "0/0"}));
        EXPECT_EQ(RowTexts(v, 3), (std::vector<std::string>{"\x81|", "\x81|"})) << "no plan on either side";
        const std::vector<std::string> texts = RivalCardTexts(v);
        EXPECT_TRUE(bHas(texts, "1\x90\xed 0\x8f\x9f")) << "an empty card counts this battle only";
    });
    EXPECT_TRUE(looked);
}

TEST_F(OnlineAfterBattleTest, AfterABattleOnlyAEndsTheScreen)
{
    EndMatch(Card("Own", 10, 6, 4), Card("Rival", 20, 10, 10));
    // The scripts are timed around frame 12. In the two long ones the waits before the ending
    // button add up to 13 frames, so the screen must still be open at frame 12 if the other
    // buttons did nothing; in the short ones the button comes after 3 frames. Button A from
    // history is covered by AFromHistoryTellsWhenTheOpponentsRecordsCannotBeRead.
    struct SCase {
        const char* what;
        int32_t fromHistory;
        std::string lines;
        bool endsEarly;  // ended before frame 12
    } const cases[] = {
        {"after a battle: B, X and ZR do nothing", 0, "wait 3\npress B\nwait 2\npress X\nwait 2\npress ZR\nwait 6\npress A\nwait 3\n", false},
        {"after a battle: A", 0, "wait 3\npress A\nwait 3\n", true},
        {"from history: B", 1, "wait 3\npress B\nwait 3\n", true},
        {"from history: X and ZR do nothing", 1, "wait 3\npress X\nwait 2\npress ZR\nwait 8\npress B\nwait 3\n", false},
    };
    for (const SCase& c : cases) {
        View view;
        view.Initialize(nullptr, nullptr, &m_Heap);
        view.SetParam(Param(1, 0));
        view.SetFromHistory(c.fromHistory);
        bool reached = false;
        // The callback only records that frame 12 came while the screen was running; a screen that
        // ended earlier never calls it.
        RunView(view, c.lines, [&](View&) { reached = true; }, 12);
        EXPECT_EQ(reached, !c.endsEarly) << c.what << "\n" << m_strLog;
    }
}

// A past battle read from the history: the local player may be either stored side.
class OnlineAfterBattleHistoryTest : public OnlineAfterBattleTest {
protected:
    void SetUp() override
    {
        OnlineAfterBattleTest::SetUp();
        // Signing in fills m_uiOwn, the account the tests place on one of the stored sides. If it
        // fails, the assertion skips the test body, but TearDown still runs.
        ASSERT_TRUE(online_support::SignedInOverNullBackend(&m_uiOwn));
    }
    void TearDown() override
    {
        online_support::SignOutOverNullBackend();
        OnlineAfterBattleTest::TearDown();
    }
    // Stores a past battle with the sides in the order given. Each side is a block of bytes, so
    // the account is set through its field and the whole record card is copied in at its offset.
    void Detail(uint32_t account0, const char* name0, uint32_t account1, const char* name1)
    {
        _SNetHistory history{};
        history.aSide[0].Set<_SNetHistorySide2::kAccountId>(static_cast<int32_t>(account0));
        history.aSide[1].Set<_SNetHistorySide2::kAccountId>(static_cast<int32_t>(account1));
        const _SNetRecordCardData c0 = Card(name0, 5, 2, 3);
        const _SNetRecordCardData c1 = Card(name1, 7, 4, 3);
        std::memcpy(history.aSide[0].aby + _SNetHistorySide2::kRecordCardOffset, c0.aby, sizeof(c0.aby));
        std::memcpy(history.aSide[1].aby + _SNetHistorySide2::kRecordCardOffset, c1.aby, sizeof(c1.aby));
        g_QuorNet.pGetWorkData()->rGetHistoryDetail().SetData(history);
    }

    uint32_t m_uiOwn = 0;
};

TEST_F(OnlineAfterBattleHistoryTest, TheLocalPlayerStaysOnTheLeft)
{
    struct SCase {
        const char* what;
        bool ownFirst;
    } const cases[] = {{"the local player stored first", true}, {"the local player stored second", false}};
    for (const SCase& c : cases) {
        // The same two players are stored in both orders. The offset of 7 merely makes an account
        // different from the local one.
        if (c.ownFirst) {
            Detail(m_uiOwn, "Me", m_uiOwn + 7, "%d Other");
        } else {
            Detail(m_uiOwn + 7, "%d Other", m_uiOwn, "Me");
        }
        // The entry names the opponent's account whichever side it was stored on.
        const _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_HISTORY_RESULT, m_uiOwn + 7);
        View view;
        view.Initialize(nullptr, &entry, &m_Heap);
        view.SetParam(Param(0, 1));
        view.SetFromHistory(1);
        bool looked = false;
        RunView(view, "wait 4\npress B\nwait 3\n", [&](View& v) {
            looked = true;
            char name[_SNetRecordCardData::kNameBytes];
            // Card 0 must be the local player's in both cases, so in the second one the view has
            // to swap the stored sides.
            v.RecordCard(0).GetName(name);
            EXPECT_STREQ(name, "Me") << c.what;
            v.RecordCard(1).GetName(name);
            EXPECT_STREQ(name, "%d Other") << c.what;
            EXPECT_TRUE(bHas(RivalCardTexts(v), "%d Other")) << c.what;
        });
        EXPECT_TRUE(looked) << c.what;
    }
}

TEST_F(OnlineAfterBattleHistoryTest, AFromHistoryTellsWhenTheOpponentsRecordsCannotBeRead)
{
    // The opponent known to have no ranking entry: the read fails, message 6767 is shown and the
    // screen stays until B.
    const uint32_t rival = m_uiOwn + 7;
    Detail(m_uiOwn, "Me", rival, "Rival");
    CCafeNet::EntryRankingCachePrincilalIDNoData(rival);
    // Emptied first, so a message 6767 found below can only come from this run.
    mes_transcript::Clear();
    const _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_HISTORY_RESULT, rival);
    View view;
    view.Initialize(nullptr, &entry, &m_Heap);
    view.SetParam(Param(0, 1));
    view.SetFromHistory(1);
    bool reached = false;
    // A is pressed after 3 frames and B only after 10 more, so reaching frame 12 shows that A did
    // not close the screen.
    RunView(view, "wait 3\npress A\nwait 10\npress B\nwait 3\n", [&](View&) { reached = true; }, 12);
    EXPECT_TRUE(reached) << m_strLog;
    bool told = false;
    // The whole transcript is searched, so other messages shown during the run do not matter.
    for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
        const SMesTranscriptEntry* shown = mes_transcript::pGetEntry(i);
        told = told || (shown != nullptr && shown->message.nMessage == 6767);
    }
    EXPECT_TRUE(told);
    // The cache is shared beyond this test; without the reset the rival's account would stay
    // marked as having no ranking entry for later tests.
    CCafeNet::ResetRankingCache();
}

}  // namespace online_after_battle_view_test
