// The record detail scene: the numbers its rows show from a player's details; and on the screen the
// own details with fewer results than places, and another player's from the ranking service's
// records, whose card is drawn with safe parts and whose name shows as it stands.
#include "online/scenes/online_scene_detail_record_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "online/core/online_manager.h"
#include "online/core/online_ranking.h"
#include "online/scenes/online_main_manager.h"
#include "online_own_player_fixture.h"
#include "ui/widgets/sprite_kinds.h"

namespace online_scene_detail_record_view_test {

using Detail = COnlineSceneDetailRecordView;

// Builds a player's details by writing the counters straight into the raw bytes of the record
// card. The unsigned counts are cast to int32_t and keep their bits on the usual two's complement,
// so 0xFFFFFFFF goes in as -1 and the expected 9999999 draws hold only if the code under test
// reads it back as unsigned.
_SNetUserDetailData Details(uint32_t battles, uint32_t wins, uint32_t losses, int32_t brave, uint32_t rank, uint16_t cards,
                            uint16_t limit)
{
    _SNetUserDetailData d;
    SetRawField(d.base.abyRecordCard, SNetRecordCardData::kPlay, static_cast<int32_t>(battles));
    SetRawField(d.base.abyRecordCard, SNetRecordCardData::kWin, static_cast<int32_t>(wins));
    SetRawField(d.base.abyRecordCard, SNetRecordCardData::kLose, static_cast<int32_t>(losses));
    SetRawField(d.base.abyRecordCard, SNetRecordCardData::kBrave, brave);
    SetRawField(d.base.abyRecordCard, SNetRecordCardData::kRank, static_cast<int32_t>(rank));
    d.base.wCardCount = cards;
    d.base.wCardLimit = limit;
    return d;
}

// Draws are battles less wins and losses: 12 - 7 - 3 = 2, while 5 - 4 - 3 would be -2 and must
// show 0 instead of wrapping. The next title is the distance to a brave threshold: 12345 leaves
// 655 to reach 13000, and -5 leaves 1005 to reach 1000 although the brave itself shows as 0. At
// 28000 and above these cases expect no distance left.
TEST(OnlineDetailRecordRules, DrawsTheNextTitleAndEveryCap)
{
    struct SCase {
        const char* what;
        _SNetUserDetailData detail;
        int32_t draws, next, brave, rank, cards, limit;
    } const cases[] = {
        {"12 battles, 7 won, 3 lost", Details(12, 7, 3, 12345, 40, 30, 100), 2, 655, 12345, 40, 30, 100},
        {"totals that do not add up", Details(5, 4, 3, 28000, 1, 0, 0), 0, 0, 28000, 1, 0, 0},
        {"every value beyond its row", Details(0xFFFFFFFFu, 0, 0, 2000000, 20000000, 1500, 1200), 9999999, 0, 999999,
         9999999, 999, 999},
        {"a negative brave", Details(0, 0, 0, -5, 0, 0, 0), 0, 1005, 0, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        // The numbers come from a static function of the details alone, so these cases need
        // neither a manager nor a screen.
        const Detail::SShown s = Detail::Shown(c.detail);
        EXPECT_EQ(s.nDraws, c.draws) << c.what;
        EXPECT_EQ(s.nNextTitle, c.next) << c.what;
        EXPECT_EQ(s.nBrave, c.brave) << c.what;
        EXPECT_EQ(s.nRank, c.rank) << c.what;
        EXPECT_EQ(s.nCards, c.cards) << c.what;
        EXPECT_EQ(s.nCardLimit, c.limit) << c.what;
    }
}

class OnlineDetailRecordTest : public online_own_player_fixture::OnlineOwnPlayerTest {
protected:
    // The scene of account id under a manager (home, then the detail), run until it waits, looked at,
    // left with B.
    void RunDetail(uint32_t id, const std::function<void(Detail&)>& look)
    {
        // The home is entered first so that the detail becomes the current entry, the one
        // Initialize takes, with the home left below it to go back to.
        COnlineMainManager manager;
        const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER, m_uiOwn);
        const _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_DETAIL_RECORD, id);
        manager.SetHistory(&home);
        manager.SetNextHistory(&entry);
        Detail detail;
        detail.Initialize(&manager, manager.pGetCurrentHistory(), &m_Heap);
        Run("wait 4\nwait 4\n", [&] {
            detail.DoModal();
            return 0;
        }, {{3, [&] {
                 // The look has to come before the cancel, while the scene is still inside
                 // DoModal. An ASSERT that fails in the look returns from that lambda only, so the
                 // cancel still runs and the scene is still told to close.
                 look(detail);
                 detail.EnterCancelButton();
             }}});
        EXPECT_EQ(manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
    }
    // Joins the text draws made on one surface in the order TextsOn gives them, so a label drawn
    // in several pieces compares as one string.
    static std::string Shown(const CQuorSurface* surface)
    {
        std::string text;
        for (const SDrawCall* t : TextsOn(surface)) {
            text += t->szText;
        }
        return text;
    }
};

TEST_F(OnlineDetailRecordTest, TheOwnDetailsWithFiveBattlesShowDashesAfterThem)
{
    _SNetCsSrvData& block = g_NetSrvData.GetData();
    // The index is one past the newest battle: with slots 0 to 4 filled it is 5, and the scene has
    // to walk back from slot 4.
    block.Set<_SNetCsSrvData::kHistoryIndex>(5);
    for (uint32_t slot = 0; slot < 5; ++slot) {
        block.psHistory(slot)->Set<_SNetCSSrvHistory::kValid>(1);
        block.psHistory(slot)->Set<_SNetCSSrvHistory::kResult>(slot == 4 ? 2 : 1);
    }
    RunDetail(m_uiOwn, [&](Detail& detail) {
        // Newest first: the draw of slot 4, then four wins, then five places without a battle.
        const char* expected[10] = {"\x81\xa2", "\x81\x9b", "\x81\x9b", "\x81\x9b", "\x81\x9b",
                                    "\x81|",    "\x81|",    "\x81|",    "\x81|",    "\x81|"};
        for (int32_t k = 0; k < Detail::kResults; ++k) {
            ASSERT_NE(detail.pcGetResultText(k), nullptr);
            EXPECT_EQ(Shown(detail.pcGetResultText(k)->pGetOwnSurface()), expected[k]) << "place " << k;
            // Code 1 is a win, 2 a draw and 3 a place without a battle, so place 0 gives 2, places
            // 1 to 4 give 1 and the rest give 3.
            EXPECT_EQ(detail.nGetResult(k), k == 0 ? 2 : (k < 5 ? 1 : 3)) << "place " << k;
        }
    });
}

TEST_F(OnlineDetailRecordTest, AnotherPlayersDetailsComeFromTheRankingRecordsMadeSafe)
{
    constexpr uint32_t kOther = 0x7777;
    SNetUserData2 user;
    // Nine characters and the terminator. The percent signs would change or break the text if the
    // name were ever used as a format string.
    std::memcpy(user.aby, "100% %s%n", 10);
    // Plate 300 and decoration -2 lie outside the catalogue on either side, while base 13 is
    // valid, which shows that parts are replaced one by one and not the whole card.
    user.Set<SNetRecordCardData::kPlate>(300);
    user.Set<SNetRecordCardData::kBase>(13);
    user.Set<SNetRecordCardData::kDecoration>(-2);
    user.Set<SNetRecordCardData::kPlay>(12);
    user.Set<SNetRecordCardData::kWin>(7);
    user.Set<SNetRecordCardData::kLose>(3);
    user.Set<SNetRecordCardData::kBrave>(12345);
    user.Set<SNetRecordCardData::kRank>(40);
    user.Set<SNetUserData2::kUserId>(static_cast<int32_t>(kOther));
    user.Set<SNetUserData2::kCardNum>(40);
    user.Set<SNetUserData2::kCardLimit>(2000);
    _SNetUserDetailData detail;
    detail.abyResults[0] = 0;
    detail.abyResults[1] = 9;  // a code no battle has
    detail.byResultCount = 2;
    // The records must be in the cache before the scene runs, since that is where it finds this
    // player's details.
    CCafeNet::EntryRankingCachePrincipalID(&user, &detail);
    // The ranking client of the lobby, as a read it finished leaves it.
    COnlineManager* online = COnlineManager::GetInstance();
    // The manager is a single shared instance and may already hold a ranking client, so one is
    // created only when there is none.
    if (online->pGetRanking() == nullptr) {
        online->CreateRankingHandler();
    }
    ASSERT_NE(online->pGetRanking(), nullptr);
    online->pGetRanking()->SetState(COnlineRanking::STATE_DONE);
    RunDetail(kOther, [&](Detail& shown) {
        ASSERT_NE(shown.pcGetName(), nullptr) << "the details were read";
        const _SNetRecordCardData& card = shown.rGetCard();
        EXPECT_EQ(card.nGetPart(0), _SNetRecordCardData::kFreshParts[0]) << "a plate beyond the catalogue";
        EXPECT_EQ(card.nGetPart(1), 13);
        EXPECT_EQ(card.nGetPart(2), _SNetRecordCardData::kFreshParts[2]) << "an avatar beyond the catalogue";
        EXPECT_EQ(Shown(shown.pcGetName()->pGetOwnSurface()), "100% %s%n") << "the name as it stands";
        EXPECT_EQ(shown.nGetResult(0), 0);
        EXPECT_EQ(shown.nGetResult(1), 3) << "an unknown code shows no battle";
        // The same rule applied to the details kept in the work data: 12 - 7 - 3 = 2, so the
        // counters came through the cache intact.
        EXPECT_EQ(Detail::Shown(g_QuorNet.pGetWorkData()->rGetUserDetailData().GetData()).nDraws, 2);
    });
}

}  // namespace online_scene_detail_record_view_test
