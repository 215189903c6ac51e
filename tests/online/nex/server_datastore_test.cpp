// The game-server stand-in's data store: permissions honoured on reads and deletes, periods counted
// in days of the server's calendar, persistence slots taken and given up, and the store file kept
// across a restart, a damaged one refused whole.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_datastore.h"
#include "support/temp_dir.h"

namespace server_datastore_test {

using namespace plat::gameserver;

// Drives the store through uiHandle with a caller's id, a day number and a request, and judges it
// by the status and the reply. Post and At build those requests; objects are then named by the ids
// that the replies to the posts gave. The day is an argument, so expiry is tested by passing a
// later number, without a clock. The second test builds new stores on one directory to see what
// the file alone carries over.
SStoreRequest Post(uint8_t permission, uint16_t period, uint16_t slot = kStoreNoSlot, bool deleteLast = false)
{
    SStoreRequest request;
    request.uiOp = OP_STORE_POST;
    request.post.meta.uiPermission = permission;
    request.post.meta.uiPeriod = period;
    request.post.meta.uiPersistenceSlot = slot;
    request.post.bDeleteLastObject = deleteLast;
    request.post.bWithData = true;
    request.post.data = {1, 2, 3};
    return request;
}

// An object is named either by its data id or, with id 0, by owner and slot: At(OP_STORE_GET, 0,
// 1, 4) asks for what owner 1 keeps in slot 4.
SStoreRequest At(uint16_t op, uint64_t dataId, uint32_t owner = 0, uint16_t slot = kStoreNoSlot)
{
    SStoreRequest request;
    request.uiOp = op;
    request.target = SStoreTarget{dataId, owner, slot};
    return request;
}

TEST(ServerDataStore, PermissionsPeriodsAndPersistenceSlots)
{
    CGameServerDataStore store{std::string()};
    const uint32_t day = uiDayNumber(SServerTime{2026, 12, 31, 0, 0, 0});
    // Day 0 is 1 January 1970. The next check crosses 29 February 2000, a leap day because 2000
    // divides by 400, so 28 February to 1 March is two days.
    EXPECT_EQ(uiDayNumber(SServerTime{1970, 1, 2, 0, 0, 0}), 1u);
    EXPECT_EQ(uiDayNumber(SServerTime{2000, 3, 1, 0, 0, 0}) - uiDayNumber(SServerTime{2000, 2, 28, 0, 0, 0}), 2u);
    SStoreReply reply;
    ASSERT_EQ(store.uiHandle(1, day, Post(kStorePublic, 10), &reply), STATUS_OK);
    const uint64_t open = reply.ullDataId;
    ASSERT_EQ(store.uiHandle(1, day, Post(kStoreOwnerOnly, 0), &reply), STATUS_OK);
    const uint64_t secret = reply.ullDataId;
    ASSERT_EQ(store.uiHandle(1, day, Post(kStorePublic, 0, 4), &reply), STATUS_OK);
    const uint64_t slotted = reply.ullDataId;
    EXPECT_EQ(store.uiHandle(1, day, Post(kStorePublic, 0, 4), &reply), STATUS_DENIED) << "the slot is held";

    // The posting day counts as the first of the period: with a period of 10, day + 9 is still
    // served and day + 10 is expired. Period 0 sets no such end, so the owner still reads the
    // object at day + 900.
    const struct {
        const char* name;
        uint32_t principal;
        uint32_t today;
        SStoreRequest request;
        uint32_t status;
    } cases[] = {
        {"public, by another", 2, day, At(OP_STORE_GET, open), STATUS_OK},
        {"public, on its last day", 2, day + 9, At(OP_STORE_GET, open), STATUS_OK},
        {"public, after its period", 2, day + 10, At(OP_STORE_GET, open), STATUS_EXPIRED},
        {"rated after its period", 1, day + 10, At(OP_STORE_RATE, open), STATUS_EXPIRED},
        {"owner only, by the owner", 1, day + 900, At(OP_STORE_GET, secret), STATUS_OK},
        {"owner only, by another", 2, day, At(OP_STORE_GET, secret), STATUS_DENIED},
        {"owner only, its rating by another", 2, day, At(OP_STORE_GET_RATING, secret), STATUS_DENIED},
        {"deleted by another", 2, day, At(OP_STORE_DELETE, open), STATUS_DENIED},
        {"by slot", 2, day, At(OP_STORE_GET, 0, 1, 4), STATUS_OK},
        {"by an empty slot", 2, day, At(OP_STORE_GET, 0, 1, 5), STATUS_NOT_FOUND},
        {"missing", 1, day, At(OP_STORE_GET, 99), STATUS_NOT_FOUND},
        {"no login", 0, day, At(OP_STORE_GET, open), STATUS_NO_LOGIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.uiHandle(c.principal, c.today, c.request, &reply), c.status) << c.name;
    }
    // The same post was denied above while slot 4 was held. With the delete flag it succeeds, and
    // the object that held the slot is gone even when asked for by its own id.
    ASSERT_EQ(store.uiHandle(1, day, Post(kStorePublic, 0, 4, true), &reply), STATUS_OK) << "giving up the last object";
    EXPECT_EQ(store.uiHandle(1, day, At(OP_STORE_GET, slotted), &reply), STATUS_NOT_FOUND);
    // The reply object is reused and last carried the new object's id, so a failed request must
    // clear it rather than leave a stale id to be read.
    EXPECT_EQ(reply.ullDataId, 0u);
}

TEST(ServerDataStore, TheFileKeepsTheObjectsAndADamagedOneIsRefusedWhole)
{
    testsupport::CTempDir dir("quor_datastore");
    SStoreReply reply;
    {
        // The inner scope destroys this store before the next one opens the directory, so what is
        // read later comes from the file. Loading where no file exists yet succeeds.
        CGameServerDataStore store{dir.str()};
        std::string error;
        ASSERT_TRUE(store.bLoad(&error));
        SStoreRequest post = Post(kStorePublic, 0);
        post.post.data = std::vector<uint8_t>(5000, 0x5A);
        post.post.meta.tags = {"a", "b"};
        ASSERT_EQ(store.uiHandle(1, 100, post, &reply), STATUS_OK);
        SStoreRequest rate = At(OP_STORE_RATE, reply.ullDataId);
        rate.uiRateSlot = 2;
        // A negative value checks that the sign of a rating survives the file.
        rate.nRateValue = -3;
        ASSERT_EQ(store.uiHandle(2, 100, rate, &reply), STATUS_OK);
        EXPECT_TRUE(store.bSaved());
    }
    CGameServerDataStore again{dir.str()};
    std::string error;
    ASSERT_TRUE(again.bLoad(&error)) << error;
    ASSERT_EQ(again.uiHandle(2, 100, At(OP_STORE_GET, 1), &reply), STATUS_OK);
    EXPECT_EQ(reply.data, std::vector<uint8_t>(5000, 0x5A));
    ASSERT_EQ(again.uiHandle(2, 100, At(OP_STORE_GET_RATING, 1), &reply), STATUS_OK);
    ASSERT_EQ(reply.ratings.size(), 1u);
    EXPECT_EQ(reply.ratings[0].llTotal, -3);
    ASSERT_EQ(again.uiHandle(1, 100, Post(kStorePublic, 0), &reply), STATUS_OK);
    // The last id issued is kept in the file as well, so numbering goes on at 2 after the restart
    // and id 1 is not handed out twice.
    EXPECT_EQ(reply.ullDataId, 2u);

    const std::string file = strDataStoreFilePath(dir.str());
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<uint8_t> lastIdTooLow = good;
    // The last id issued (after magic and version) below the objects' ids.
    lastIdTooLow[15] = 1;
    std::vector<uint8_t> dataLengthLies = good;
    // The first object's byte count, far past the file (after the meta of known length: its
    // name and binary empty, two one-letter tags, one rating).
    const size_t meta = 8 + 4 + 4 + 1 + 2 + 1 + 1 + 1 + 2 + 1 + 2 * 2 + 1 + 21 + 4 + 2;
    // The sum is 57, so this is byte 77, the first of the count. The count is stored high byte
    // first, which is why 0x7F makes it huge; low byte first, 5000 would merely become 4991.
    // Changing the first post's tags, name or ratings moves this offset.
    dataLengthLies[20 + meta] = 0x7F;
    for (const std::vector<uint8_t>* damaged : {&cut, &lastIdTooLow, &dataLengthLies}) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(damaged->data()), static_cast<std::streamsize>(damaged->size()));
        // Closing flushes the bytes; without it the load below could meet a shorter file and fail
        // for the wrong reason.
        out.close();
        CGameServerDataStore refused{dir.str()};
        std::string reason;
        EXPECT_FALSE(refused.bLoad(&reason));
        EXPECT_NE(reason.find("damaged"), std::string::npos) << reason;
        // Object 1 itself is intact when only the last id is wrong, yet it must not be found: a
        // refused load leaves nothing behind in the store.
        EXPECT_EQ(refused.uiHandle(1, 100, At(OP_STORE_GET, 1), &reply), STATUS_NOT_FOUND);
    }
}

}  // namespace server_datastore_test
