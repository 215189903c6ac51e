// The game-server stand-in's rankings: standard ranks with ties by the earlier upload, the group
// filter, one score per player, reads of the own and another player's entry; the ranking file kept
// whole across a restart, and a damaged file refused whole with its reason (the server then does
// not start on it).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/gameserver/game_server.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_ranking.h"
#include "support/temp_dir.h"

namespace server_ranking_test {

using namespace plat::gameserver;

// Without groups the entry is one that a group filter does not exclude, like player 4's below.
SRankingRequest Upload(uint32_t category, uint32_t score, std::vector<uint8_t> groups = {})
{
    SRankingRequest request;
    request.uiOp = OP_RANKING_UPLOAD_SCORE;
    request.score.uiCategory = category;
    request.score.uiScore = score;
    request.score.groups = std::move(groups);
    return request;
}

// principal counts for kRankingModeUser only. In kRankingModeOwn the player is the one who calls
// uiHandle, so it can stay 0.
SRankingRequest Read(uint8_t mode, uint32_t category, uint32_t offset, uint8_t length, uint32_t principal = 0)
{
    SRankingRequest request;
    request.uiOp = OP_RANKING_GET;
    request.uiMode = mode;
    request.uiCategory = category;
    request.order.uiOffset = offset;
    request.order.uiLength = length;
    request.uiPrincipalId = principal;
    return request;
}

// (principal, rank, score) of each entry.
std::vector<std::vector<uint32_t>> Rows(const SRankingReply& reply)
{
    // Flattens the entries in reply order, so that one comparison checks players, ranks and scores
    // together.
    std::vector<std::vector<uint32_t>> rows;
    for (const SRankingEntry& entry : reply.entries) {
        rows.push_back({entry.uiPrincipalId, entry.uiOrder, entry.uiScore});
    }
    return rows;
}

TEST(ServerRankings, RanksTiesGroupsAndOnePlayersEntry)
{
    // The braces matter: with round brackets, rankings(std::string()) would declare a function and
    // not create an object.
    CGameServerRankings rankings{std::string()};
    SRankingReply reply;
    // Player 3 uploads first 500 then 700: the later upload replaces the earlier, and its time
    // places it after player 2's 700.
    const struct {
        uint32_t principal;
        uint32_t score;
        std::vector<uint8_t> groups;
    } uploads[] = {{3, 500, {1}}, {1, 900, {1}}, {2, 700, {2}}, {3, 700, {1}}, {4, 100, {}}};
    // The order of the uploads is part of the test, because ties are placed by it. Player 3 would
    // stand before player 2 if its first upload's time were kept.
    for (const auto& upload : uploads) {
        ASSERT_EQ(rankings.uiHandle(upload.principal, Upload(3, upload.score, upload.groups), &reply), STATUS_OK);
    }
    // A score of 1000 would lead category 3 if categories were mixed. It also makes player 5 known
    // to the store, while a read in category 3 still finds nothing.
    ASSERT_EQ(rankings.uiHandle(5, Upload(4, 1000), &reply), STATUS_OK) << "another category";

    // Scores 900, 700, 700, 100 get ranks 1, 2, 2, 4: the tie shares a rank and the next one is
    // skipped. Offsets count entries, not ranks, so offset 2 starts at the second 700, which still
    // has rank 2.
    const struct {
        const char* name;
        SRankingRequest request;
        uint32_t status;
        std::vector<std::vector<uint32_t>> rows;
    } cases[] = {
        {"whole range", Read(kRankingModeRange, 3, 0, 10), STATUS_OK, {{1, 1, 900}, {2, 2, 700}, {3, 2, 700}, {4, 4, 100}}},
        {"from offset 2, two", Read(kRankingModeRange, 3, 2, 2), STATUS_OK, {{3, 2, 700}, {4, 4, 100}}},
        {"length 0", Read(kRankingModeRange, 3, 0, 0), STATUS_OK, {}},
        {"offset past the end", Read(kRankingModeRange, 3, 9, 5), STATUS_OK, {}},
        {"own", Read(kRankingModeOwn, 3, 0, 1), STATUS_OK, {{3, 2, 700}}},
        {"user 4", Read(kRankingModeUser, 3, 0, 1, 4), STATUS_OK, {{4, 4, 100}}},
        {"user without a score", Read(kRankingModeUser, 3, 0, 1, 5), STATUS_NOT_FOUND, {}},
        {"unknown mode", Read(2, 3, 0, 1), STATUS_MALFORMED, {}},
    };
    // All the cases share one reply. Player 5's read comes right after one that returned a row, so
    // its empty result shows that a refusal clears the old entries.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rankings.uiHandle(3, c.request, &reply), c.status);
        EXPECT_EQ(Rows(reply), c.rows);
    }
    // Group 0 equal to 1 keeps players 1 and 3 (player 4 has no group 0 and is not filtered).
    SRankingRequest grouped = Read(kRankingModeRange, 3, 0, 10);
    // Player 2 has 2 in this group and drops out. Ranks are counted among those left: player 3
    // keeps 2, but no longer shares it, and player 4 moves from 4 to 3.
    grouped.order.uiGroupIndex = 0;
    grouped.order.uiGroupNum = 1;
    ASSERT_EQ(rankings.uiHandle(3, grouped, &reply), STATUS_OK);
    EXPECT_EQ(Rows(reply), (std::vector<std::vector<uint32_t>>{{1, 1, 900}, {3, 2, 700}, {4, 3, 100}}));
    SRankingRequest stats = grouped;
    // Keeps the same filter, so the total is 3 and not the category's 4.
    stats.uiOp = OP_RANKING_GET_STATS;
    ASSERT_EQ(rankings.uiHandle(3, stats, &reply), STATUS_OK);
    EXPECT_EQ(reply.uiTotal, 3u);
    EXPECT_EQ(rankings.uiHandle(0, Read(kRankingModeOwn, 3, 0, 1), &reply), STATUS_NO_LOGIN);
}

TEST(ServerRankings, TheFileKeepsEverythingAcrossARestartAndADamagedOneIsRefusedWhole)
{
    testsupport::CTempDir dir("quor_rankings");
    SRankingReply reply;
    {
        // The scope ends the first store before another one loads the same folder, so what it
        // finds can only come from the file.
        CGameServerRankings rankings{dir.str()};
        std::string error;
        ASSERT_TRUE(rankings.bLoad(&error)) << "a missing file is an empty store";
        ASSERT_EQ(rankings.uiHandle(1, Upload(3, 900, {7, 8}), &reply), STATUS_OK);
        // The same score as player 1, uploaded later. After the restart both must have rank 1 and
        // still stand in this order.
        ASSERT_EQ(rankings.uiHandle(2, Upload(3, 900), &reply), STATUS_OK);
        SRankingRequest common;
        // Common data belongs to the player and not to a score. It is uploaded on its own here,
        // after the score, and still appears in player 2's entry.
        common.uiOp = OP_RANKING_UPLOAD_COMMON;
        common.commonData = {4, 5, 6};
        ASSERT_EQ(rankings.uiHandle(2, common, &reply), STATUS_OK);
        EXPECT_TRUE(rankings.bSaved());
    }
    CGameServerRankings again{dir.str()};
    std::string error;
    ASSERT_TRUE(again.bLoad(&error)) << error;
    ASSERT_EQ(again.uiHandle(1, Read(kRankingModeRange, 3, 0, 10), &reply), STATUS_OK);
    EXPECT_EQ(Rows(reply), (std::vector<std::vector<uint32_t>>{{1, 1, 900}, {2, 1, 900}})) << "the tie's order too";
    EXPECT_EQ(reply.entries[0].groups, (std::vector<uint8_t>{7, 8}));
    EXPECT_EQ(reply.entries[1].commonData, (std::vector<uint8_t>{4, 5, 6}));
    // A later upload still comes after the loaded ones.
    ASSERT_EQ(again.uiHandle(3, Upload(3, 900), &reply), STATUS_OK);
    // Player 3 ties at 900 with the two loaded scores and must come last. That works only if the
    // upload counter goes on from the file; starting over could place it before them.
    ASSERT_EQ(again.uiHandle(1, Read(kRankingModeRange, 3, 0, 10), &reply), STATUS_OK);
    EXPECT_EQ(reply.entries.back().uiPrincipalId, 3u);

    std::ifstream in(strRankingFilePath(dir.str()), std::ios::binary);
    const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Makes sure that the fixed index 16 and the cut of three bytes below stay inside the file.
    ASSERT_GT(good.size(), 40u);
    // Replaces the whole file. Without trunc's fresh start a shorter version could not be told
    // from the longer one it overwrites.
    const auto write = [&dir](const std::vector<uint8_t>& bytes) {
        std::ofstream out(strRankingFilePath(dir.str()), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // Each of the four copies has one fault: a wrong first byte, a missing end, a byte too many,
    // or a count that the rest cannot fill.
    std::vector<uint8_t> badMagic = good;
    badMagic[0] ^= 0xFF;
    std::vector<uint8_t> shortened(good.begin(), good.end() - 3);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    // Keeps the length unchanged, so the count itself has to be checked against the bytes that
    // follow it.
    std::vector<uint8_t> hugeCount = good;
    // The score count (after magic, version and the upload counter).
    hugeCount[16] = 0x7F;
    // Holds pointers because an initializer list of vectors would copy each of them.
    for (const std::vector<uint8_t>* damaged : {&badMagic, &shortened, &longer, &hugeCount}) {
        write(*damaged);
        CGameServerRankings refused{dir.str()};
        std::string reason;
        EXPECT_FALSE(refused.bLoad(&reason));
        EXPECT_NE(reason.find("damaged"), std::string::npos) << reason;
        // A store whose load failed can still be asked, and answers as an empty one. Refusing to
        // run on it is left to the server, checked below.
        EXPECT_EQ(refused.uiHandle(1, Read(kRankingModeRange, 3, 0, 10), &reply), STATUS_OK);
        EXPECT_TRUE(reply.entries.empty()) << "nothing of a damaged file is used";
    }

    // The server does not start on a damaged file, and says why in one line.
    CGameServer server;
    // The folder still holds the last damaged copy, the one with the huge count.
    SGameServerSettings settings;
    settings.strDataDir = dir.str();
    std::string reason;
    EXPECT_FALSE(server.bStart(settings, &reason));
    // Asks for the words naming the file, so that a start failing for some other reason does not
    // pass for this one.
    EXPECT_NE(reason.find("ranking file"), std::string::npos) << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos);
    EXPECT_FALSE(server.isRunning());
}

}  // namespace server_ranking_test
