// The ranking scene: the page arithmetic of its keys; and on the screen, the first and the last page of
// a ranking in the caches with the page text and the dark arrows, the own card and another player's,
// a damaged row drawn from its checked copy, and the empty ranking leaving at once.
#include "online/scenes/online_scene_ranking_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "online/core/online_layer_events.h"
#include "online/scenes/online_main_manager.h"
#include "online_own_player_fixture.h"
#include "ui/lists/image_list_record_card.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"

namespace online_scene_ranking_view_test {

using Ranking = COnlineSceneRankingView;

TEST(OnlineRankingRules, PagesAndTheStartRankEachKeyReads)
{
    struct SCase {
        int32_t top;
        int32_t total;
        int32_t current;
        int32_t last;
        int32_t previous, next, first, final;
    } const cases[] = {
        // 250 players: three pages.
        {1, 250, 0, 2, -1, 101, -1, 201},
        {101, 250, 1, 2, 1, 201, 0, 201},
        {201, 250, 2, 2, 101, -1, 0, -1},
        // No total: still one page; exactly 100 players: one page.
        {0, 0, 0, 0, -1, -1, -1, -1},
        {1, 100, 0, 0, -1, -1, -1, -1},
        {1, 101, 0, 1, -1, 101, -1, 101},
        // Beyond the last page the counter holds.
        {2000000000, 2000000000, 99998, 99998, 9999701, -1, 0, -1},
    };
    for (const SCase& c : cases) {
        const int32_t current = Ranking::nCurrentPage(c.top);
        const int32_t last = Ranking::nLastPage(c.total);
        EXPECT_EQ(current, c.current) << "top " << c.top;
        EXPECT_EQ(last, c.last) << "total " << c.total;
        EXPECT_EQ(Ranking::nPageKeyStart(Ranking::PAGE_PREVIOUS, current, last), c.previous) << "top " << c.top;
        EXPECT_EQ(Ranking::nPageKeyStart(Ranking::PAGE_NEXT, current, last), c.next) << "top " << c.top;
        EXPECT_EQ(Ranking::nPageKeyStart(Ranking::PAGE_FIRST, current, last), c.first) << "top " << c.top;
        EXPECT_EQ(Ranking::nPageKeyStart(Ranking::PAGE_LAST, current, last), c.final) << "top " << c.top;
    }
}

class OnlineRankingTest : public online_own_player_fixture::OnlineOwnPlayerTest {
protected:
    void SetUp() override
    {
        OnlineOwnPlayerTest::SetUp();
        Ranking::InitRankingList();
        m_Lines.clear();
        m_Rows.clear();
        online_layer_events::SetListener(&Listen, nullptr);
    }
    void TearDown() override
    {
        online_layer_events::SetListener(nullptr, nullptr);
        OnlineOwnPlayerTest::TearDown();
    }
    static void Listen(void* /*context*/, online_layer_events::EEvent event, int32_t /*a*/, int32_t /*b*/, const char* text)
    {
        if (event == online_layer_events::EVENT_SCENE_TEXT && text != nullptr) {
            (std::string(text).rfind("ranking row ", 0) == 0 ? m_Rows : m_Lines).push_back(text);
        }
    }
    // The scene under a manager whose history holds the home, then the ranking; run with lines, look
    // at frame 3 and, when given, once the scene has closed.
    using FLook = std::function<void(Ranking&, COnlineMainManager&)>;
    void RunRanking(const std::string& lines, const FLook& look, const FLook& after = nullptr)
    {
        COnlineMainManager manager;
        const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER, m_uiOwn);
        const _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_RANKING, m_uiOwn);
        manager.SetHistory(&home);
        manager.SetNextHistory(&entry);
        Ranking ranking;
        ranking.Initialize(&manager, manager.pGetCurrentHistory(), &m_Heap);
        m_pManager = &manager;
        Run(lines, [&] {
            ranking.DoModal();
            return 0;
        }, {{3, [&] { look(ranking, manager); }}});
        if (after) {
            after(ranking, manager);
        }
        m_pManager = nullptr;
    }
    static inline std::vector<std::string> m_Lines;
    // The rows each read told, apart from the other lines.
    static inline std::vector<std::string> m_Rows;
    COnlineMainManager* m_pManager = nullptr;
};

TEST_F(OnlineRankingTest, TheFirstPageThenTheLastAndBackOneFromTheCaches)
{
    EnterRanking(250, 0, [](int32_t, SNetRanking&) {});
    RunRanking("wait 4\npress ZR\nwait 4\npress L\nwait 4\npress B\nwait 4\n", [&](Ranking& ranking, COnlineMainManager&) {
        EXPECT_EQ(ranking.nGetEntryCount(), 100);
        EXPECT_EQ(ranking.nGetTotal(), 250);
        EXPECT_EQ(Ranking::nGetTopIndex(), 1);
        EXPECT_STREQ(ranking.pszGetPageText(), "  1/3") << "page 1 of 3, padded to three places";
        // The keys of the previous and the first page are darkened, the others lit.
        EXPECT_EQ(ranking.pcGetArrow(0)->dwGetColour(), 0x40202020u);
        EXPECT_EQ(ranking.pcGetArrow(1)->dwGetColour(), 0x40202020u);
        EXPECT_EQ(ranking.pcGetArrow(2)->dwGetColour(), 0x40404040u);
        EXPECT_EQ(ranking.pcGetArrow(3)->dwGetColour(), 0x40404040u);
        EXPECT_STREQ(reinterpret_cast<const char*>(ranking.rGetCard(0).aby), "P1");
    });
    // R2 read the last page from rank 201, L1 the middle one from 101, every read from the caches.
    const std::vector<std::string> expected = {"ranking page 1 of 3 from rank 1, 250 players",
                                               "ranking page 3 of 3 from rank 201, 250 players",
                                               "ranking page 2 of 3 from rank 101, 250 players"};
    EXPECT_EQ(m_Lines, expected);
    EXPECT_EQ(Ranking::nGetTopIndex(), 101) << "the page shown last is kept for the next visit";
    // Each read tells its page's rows: 100, 50, 100.
    ASSERT_EQ(m_Rows.size(), 250u);
    EXPECT_EQ(m_Rows[0], "ranking row 1: rank 1 id 1001 name=P1 brave 49999");
    EXPECT_EQ(m_Rows[100], "ranking row 1: rank 201 id 1201 name=P201 brave 49799");
}

TEST_F(OnlineRankingTest, TheOwnCardGoesBackAnotherOpensThatPlayersHome)
{
    EnterRanking(30, 4, [](int32_t, SNetRanking&) {});
    {
        // The page's rows in the transcript: only the own (rank 4) marked.
        RunRanking("wait 4\npress B\nwait 4\n", [](Ranking&, COnlineMainManager&) {});
        ASSERT_EQ(m_Rows.size(), 30u);
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            const bool own = m_Rows[i].size() > 4 && m_Rows[i].compare(m_Rows[i].size() - 4, 4, " own") == 0;
            EXPECT_EQ(own, i == 3) << m_Rows[i];
        }
        m_Rows.clear();
    }
    struct SCase {
        int32_t entry;
        EONLINE_SCENE scene;
        uint32_t npId;
    } const cases[] = {{3, ONLINE_SCENE_USER, 0}, {7, ONLINE_SCENE_USER, 1008}};
    for (const SCase& c : cases) {
        EONLINE_SCENE after = ONLINE_SCENE_EXIT;
        uint32_t npId = 0;
        int32_t index = -1;
        RunRanking("wait 8\n", [&](Ranking& ranking, COnlineMainManager& manager) {
            ranking.Choose(c.entry);
            after = manager.pGetCurrentHistory()->eGetScene();
            npId = manager.pGetCurrentHistory()->uiGetNpId();
            index = manager.nGetHistoryIndex();
        });
        if (c.npId == 0) {
            // Back to the home the ranking was opened from (the entry before it).
            EXPECT_EQ(index, 0) << "entry " << c.entry;
            EXPECT_EQ(after, ONLINE_SCENE_USER);
        } else {
            EXPECT_EQ(index, 2) << "entry " << c.entry << ": a new entry on top of the ranking";
            EXPECT_EQ(after, c.scene);
            EXPECT_EQ(npId, c.npId);
        }
    }
}

TEST_F(OnlineRankingTest, ADamagedRowIsDrawnFromItsCheckedCopy)
{
    EnterRanking(3, 0, [](int32_t rank, SNetRanking& row) {
        if (rank == 2) {
            std::memset(row.aby, '%', 18);  // no terminator, and format signs
            row.Set<SNetRecordCardData::kPlate>(287);
            row.Set<SNetRecordCardData::kBase>(5000);
            row.Set<SNetRecordCardData::kDecoration>(-1);
        }
    });
    RunRanking("wait 4\npress B\nwait 4\n", [&](Ranking& ranking, COnlineMainManager&) {
        const _SNetRecordCardData& card = ranking.rGetCard(1);
        EXPECT_EQ(card.aby[16], 0) << "the name ends within its 17 bytes";
        for (uint32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(card.nGetPart(i), _SNetRecordCardData::kFreshParts[i]) << "part " << i;
        }
        ASSERT_NE(ranking.pcGetList(), nullptr);
    });
}

// A ranking with no one in it and one that cannot be read are told apart (6765 against 6767), and
// either way the scene leaves at once for the home.
TEST_F(OnlineRankingTest, AnEmptyRankingIsToldAndTheSceneLeavesAtOnce)
{
    struct SCase {
        const char* pszWhat;
        bool bRememberedFailure;  // the service's first page failed before: nothing is asked again
        const char* pszTold;
    };
    const SCase cases[] = {
        {"a remembered failure", true, "ranking not read"},
        {"a service with no one ranked", false, "ranking empty"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_Lines.clear();
        CCafeNet::ResetRankingCache();
        CCafeNet::ClearRankingCacheZero();
        // The signed-in layer's ranking client over the null service, where no one has a score.
        COnlineManager::GetInstance()->CreateRankingHandler();
        if (c.bRememberedFailure) {
            // The emptiness is remembered with its time.
            CCafeNet::EntryRankingCacheZero();
            ASSERT_TRUE(CCafeNet::IsRankingCacheZero());
        }
        RunRanking("wait 3\npress A\nwait 3\n", [](Ranking&, COnlineMainManager&) {},
                   [&](Ranking& ranking, COnlineMainManager& manager) {
                       EXPECT_EQ(ranking.isSkip(), 1);
                       EXPECT_EQ(ranking.pcGetList(), nullptr);
                       EXPECT_EQ(m_Lines, std::vector<std::string>{c.pszTold});
                       EXPECT_EQ(manager.nGetHistoryIndex(), 0) << "back to the home";
                   });
    }
    CCafeNet::ClearRankingCacheZero();
}

}  // namespace online_scene_ranking_view_test
