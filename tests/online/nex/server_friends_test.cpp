// The game-server stand-in's friends family: its bodies refuse what does not fit (short, long, a
// count beyond its bound, ids where the op takes none), friendship is mutual, the block list keeps
// each id once, a list never grows beyond 256 and a refused request changes nothing; a session
// answers the family for its login only.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gameserver/gameserver_friends.h"
#include "platform/gameserver/gameserver_protocol.h"

namespace server_friends_test {

using namespace plat::gameserver;

// Gives consecutive ids from first on, so Ids(100, 250) runs from 100 to 349. The checks at the
// 256 bound build their lists with it.
std::vector<uint32_t> Ids(uint32_t first, uint32_t count)
{
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < count; ++i) {
        ids.push_back(first + i);
    }
    return ids;
}

TEST(ServerFriendsWire, BodiesRoundTripAndRefuseWhatDoesNotFit)
{
    std::vector<uint8_t> body;
    ASSERT_TRUE(bEncodeFriendsRequest(OP_BLOCK_ADD, {7, 9}, &body));
    // The count takes two bytes and each id four, high byte first, so two ids make 2 + 2 * 4 = 10
    // bytes.
    EXPECT_EQ(body, (std::vector<uint8_t>{0, 2, 0, 0, 0, 7, 0, 0, 0, 9}));
    std::vector<uint32_t> ids;
    ASSERT_TRUE(bDecodeFriendsRequest(OP_BLOCK_ADD, body.data(), body.size(), &ids));
    EXPECT_EQ(ids, (std::vector<uint32_t>{7, 9}));

    // 0x01 0x01 reads as 257. The body is padded to 2 + 257 * 4 bytes, so its length agrees with
    // its count and cannot be what gets it refused.
    std::vector<uint8_t> overCount{0x01, 0x01};
    overCount.resize(2 + 257 * 4);
    struct SCase {
        const char* name;
        uint16_t op;
        std::vector<uint8_t> body;
    };
    const SCase refused[] = {
        {"a get with a body", OP_FRIENDS_GET, {0}},
        {"an add of no ids", OP_FRIENDS_ADD, {0, 0}},
        {"a count beyond the ids", OP_BLOCK_ADD, {0, 3, 0, 0, 0, 7}},
        {"a byte after the ids", OP_BLOCK_ADD, {0, 1, 0, 0, 0, 7, 0}},
        {"a cut count", OP_BLOCK_ADD, {0}},
        {"257 ids", OP_BLOCK_ADD, overCount},
        {"another family's op", 0x0042, {0, 1, 0, 0, 0, 7}},
    };
    // ids still holds {7, 9} from the decode above when the first case runs, so the emptiness
    // check shows that a refusal clears the caller's vector.
    for (const SCase& c : refused) {
        EXPECT_FALSE(bDecodeFriendsRequest(c.op, c.body.data(), c.body.size(), &ids)) << c.name;
        EXPECT_TRUE(ids.empty()) << c.name;
    }
    EXPECT_FALSE(bEncodeFriendsRequest(OP_FRIENDS_GET, {1}, &body));
    EXPECT_FALSE(bEncodeFriendsRequest(OP_BLOCK_ADD, {}, &body));
    EXPECT_FALSE(bEncodeFriendsRequest(OP_BLOCK_ADD, Ids(1, 257), &body));

    const SFriendLists lists{{1, 2, 3}, {4}};
    ASSERT_TRUE(bEncodeFriendLists(lists, &body));
    SFriendLists read;
    ASSERT_TRUE(bDecodeFriendLists(body.data(), body.size(), &read));
    EXPECT_EQ(read.friends, lists.friends);
    EXPECT_EQ(read.blocked, lists.blocked);
    // Tries each proper prefix, from no bytes up to one short of the whole. read is full before
    // the first cut, so a refused decode has to empty both lists, not leave the earlier ones
    // standing.
    for (size_t cut = 0; cut < body.size(); ++cut) {
        EXPECT_FALSE(bDecodeFriendLists(body.data(), cut, &read)) << "cut at " << cut;
        EXPECT_TRUE(read.friends.empty() && read.blocked.empty());
    }
    body.push_back(0);
    EXPECT_FALSE(bDecodeFriendLists(body.data(), body.size(), &read)) << "a byte too many";
}

TEST(ServerFriends, FriendshipIsMutualBlocksAreKeptOnceAndARefusalChangesNothing)
{
    // One book serves all the accounts here and its state carries on from step to step, so the
    // order of the requests matters.
    CGameServerFriends book;
    SFriendLists lists;
    EXPECT_EQ(book.uiHandle(1, OP_FRIENDS_GET, {}, &lists), STATUS_OK);
    EXPECT_TRUE(lists.friends.empty() && lists.blocked.empty());
    ASSERT_EQ(book.uiHandle(1, OP_FRIENDS_ADD, {2, 3}, &lists), STATUS_OK);
    EXPECT_EQ(lists.friends, (std::vector<uint32_t>{2, 3}));
    ASSERT_EQ(book.uiHandle(2, OP_FRIENDS_GET, {}, &lists), STATUS_OK);
    EXPECT_EQ(lists.friends, (std::vector<uint32_t>{1})) << "the other account gains the asking one";
    // 5 is repeated inside this request and 6 comes again in the next one. Both kinds of repeat
    // are accepted with STATUS_OK and dropped, which leaves {5, 6, 7} in the order of first
    // mention.
    ASSERT_EQ(book.uiHandle(2, OP_BLOCK_ADD, {5, 6, 5}, &lists), STATUS_OK);
    ASSERT_EQ(book.uiHandle(2, OP_BLOCK_ADD, {6, 7}, &lists), STATUS_OK);
    EXPECT_EQ(lists.blocked, (std::vector<uint32_t>{5, 6, 7}));
    EXPECT_EQ(lists.friends, (std::vector<uint32_t>{1}));

    struct SCase {
        const char* name;
        uint32_t principal;
        uint16_t op;
        std::vector<uint32_t> ids;
        uint32_t status;
    };
    // Puts account 4 at 250 blocked ids, so that seven more would make 257 and six more exactly
    // 256.
    ASSERT_EQ(book.uiHandle(4, OP_BLOCK_ADD, Ids(100, 250), &lists), STATUS_OK);
    // In the own-id case the valid 9 stands before the offending 2. A handler that stored ids
    // while still checking them would leave 9 behind, so the whole list has to be checked first.
    const SCase refused[] = {
        {"no login", 0, OP_FRIENDS_GET, {}, STATUS_NO_LOGIN},
        {"the own id", 2, OP_FRIENDS_ADD, {9, 2}, STATUS_BAD_PARAM},
        {"id 0", 2, OP_BLOCK_ADD, {0}, STATUS_BAD_PARAM},
        {"a block list beyond 256", 4, OP_BLOCK_ADD, Ids(500, 7), STATUS_FULL},
    };
    for (const SCase& c : refused) {
        EXPECT_EQ(book.uiHandle(c.principal, c.op, c.ids, &lists), c.status) << c.name;
    }
    ASSERT_EQ(book.uiHandle(2, OP_FRIENDS_GET, {}, &lists), STATUS_OK);
    EXPECT_EQ(lists.friends, (std::vector<uint32_t>{1})) << "9 was not added with the refused request";
    // A friendship has two sides, so account 9 is asked as well: the refused request must not have
    // given it account 2 as a friend.
    ASSERT_EQ(book.uiHandle(9, OP_FRIENDS_GET, {}, &lists), STATUS_OK);
    EXPECT_TRUE(lists.friends.empty());
    ASSERT_EQ(book.uiHandle(4, OP_BLOCK_ADD, Ids(500, 6), &lists), STATUS_OK) << "exactly 256";
    EXPECT_EQ(lists.blocked.size(), 256u);
}

}  // namespace server_friends_test
