// The tribe record: local-officer slots, territory and friendship bounds, clamping setters that keep
// their neighbouring bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "foreigner_fixture.h"

namespace foreigner_test {
namespace {

using STribe = SForeignerSaveData;

class ForeignerTribeTest : public CForeignerTest {};

TEST_F(ForeignerTribeTest, LocalOfficersFillFreeSlotsInOrder) {
    CForeigner* tribe = Tribe(2);
    struct SCase {
        int32_t added;
        int32_t slot;  // the slot it lands in, -1 when ignored
    };
    const SCase cases[] = {
        {1499, 0}, {12, 1}, {1500, -1}, {-1, -1}, {0, 2}, {700, 3}, {1200, 4}, {33, -1},  // five taken
    };
    for (const SCase& c : cases) {
        tribe->AddLocalPerson(static_cast<EPerson>(c.added));
        if (c.slot >= 0) {
            EXPECT_EQ(tribe->eGetLocalPerson(static_cast<uint32_t>(c.slot)), c.added) << c.added;
        }
        EXPECT_EQ(tribe->IsIncludeLocalPerson(static_cast<EPerson>(c.added)), c.slot >= 0) << c.added;
    }
    // A free slot in the middle is refilled first.
    tribe->pGetRecord()->SetAt<STribe::kLocalPerson>(1, -1);
    tribe->AddLocalPerson(static_cast<EPerson>(33));
    EXPECT_EQ(tribe->eGetLocalPerson(1), 33);
    // Past the slots: 0, not -1.
    EXPECT_EQ(tribe->eGetLocalPerson(5), 0);
    EXPECT_FALSE(tribe->IsIncludeLocalPerson(static_cast<EPerson>(1500)));

    tribe->ClearLocalPerson();
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(tribe->eGetLocalPerson(i), -1);
    }
    // The reserved bytes after the slots are left alone.
    EXPECT_EQ(tribe->pGetRecord()->aby[352], 0);
}

TEST_F(ForeignerTribeTest, TerritoryAndFriendshipReadWithinTheirForty) {
    STribe* r = Tribe(0)->pGetRecord();
    r->SetAt<STribe::kTerritory>(0, 1);
    r->SetAt<STribe::kTerritory>(39, -7);
    r->SetAt<STribe::kFriendship>(39, 64);
    // Bytes right after each array, which a read at index 40 would reach.
    r->Set<RawI32(164)>(0x0F000000);
    r->Set<RawI32(328)>(77);
    struct SCase {
        int32_t index;
        bool city;
        int32_t friendship;
    };
    const SCase cases[] = {{0, true, 0}, {1, false, 0}, {39, true, 64}, {40, false, 0}, {-1, false, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(Tribe(0)->IsCity(static_cast<ECity>(c.index)), c.city) << c.index;
        EXPECT_EQ(Tribe(0)->nGetFriendship(c.index), c.friendship) << c.index;
    }
}

TEST_F(ForeignerTribeTest, SettersClampAndLeaveNeighboursAlone) {
    CForeigner* tribe = Tribe(1);
    STribe* r = tribe->pGetRecord();
    std::memset(r->aby + 165, 0xEE, 3);  // reserved bytes after the counter
    struct SCase {
        int32_t value, counter, friendship;
    };
    const SCase cases[] = {{-5, 0, 0}, {0, 0, 0}, {15, 15, 15}, {16, 15, 16}, {100, 15, 100}, {101, 15, 100}, {-1, 0, 0}};
    for (const SCase& c : cases) {
        tribe->SetCounter(c.value);
        tribe->SetFriendship(7, c.value);
        EXPECT_EQ(tribe->nGetCounter(), c.counter) << c.value;
        EXPECT_EQ(tribe->nGetFriendship(7), c.friendship) << c.value;
    }
    EXPECT_EQ(r->aby[165], 0xEE);
    EXPECT_EQ(r->aby[167], 0xEE);
    // A force number of 40 or more changes nothing, not even the byte after the array.
    r->aby[328] = 0x5A;
    const STribe before = *r;
    tribe->SetFriendship(40, 50);
    tribe->SetFriendship(0xFFFFFFFFu, 50);
    EXPECT_EQ(std::memcmp(before.aby, r->aby, sizeof(STribe)), 0);
}

TEST_F(ForeignerTribeTest, ByteFieldsReadSigned) {
    STribe* r = Tribe(3)->pGetRecord();
    r->aby[0] = 0xF0;  // the army value, bits 31..28: -1
    r->aby[329] = 0xFF;
    r->aby[330] = 0x04;
    r->aby[331] = 0x80;
    EXPECT_EQ(Tribe(3)->nGetGunzeiValue(), -1);
    EXPECT_EQ(Tribe(3)->eGetForeignerGunzei(), -1);
    EXPECT_EQ(Tribe(3)->eGetForeignerCity(), 4);
    EXPECT_TRUE(Tribe(3)->IsMission());
    EXPECT_EQ(Tribe(3)->eGetObjectKind(), 62);
    EXPECT_TRUE(Tribe(3)->IsDataValid());
}

}  // namespace
}  // namespace foreigner_test
