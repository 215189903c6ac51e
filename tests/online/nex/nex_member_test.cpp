// The member table: the 40-byte record's layout and the checks of a record from a peer; the merge of
// the host's list (slots and fields follow the host, members not yet connected here stay inactive, a
// malformed or over-long list is refused whole); the slot and id conversions in both their forms;
// the own and owner slots; the reuse of slots; the gathering's member queries and their codes; and
// the main-thread poll that reports a departed member at once while its record still names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/nex/nex_matching.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/act/act.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"
#include "platform/nex/nex_station.h"
#include "support/online/library_allocator.h"
#include "support/online/library_events.h"

namespace nex_member_test {

using Nuro::Nex;
using Nuro::NexMember;
using Nuro::NexMemberTable;

// The slot lookups return this error code in place of a slot when no record fits. Code that
// receives a slot must compare against it before using the value as an index.
constexpr int32_t kNoMember = NURO_NEX_ERROR_NOT_READY;

// The record goes through the setters, so it has the same byte order as a real one, and its round
// trip time stays 0. The length field takes SetName's third argument, not the text's length:
// "member" is 6 bytes, but the field says kNameSize.
NexMember Record(uint32_t connectionId, uint32_t principalId, uint32_t state = NexMember::kStateActive,
                 const char* name = "member")
{
    NexMember record{};
    record.SetName(name, static_cast<uint32_t>(std::strlen(name)), NexMember::kNameSize);
    record.SetState(state);
    record.SetConnectionId(connectionId);
    record.SetPrincipalId(principalId);
    return record;
}

// One callback as it arrived. The data pointer is kept, not what it points at: a leave event
// carries the slot number in the pointer itself, while the gathering and owner events point at an
// int32_t that the tests read after the poll.
struct SEvent {
    int kind;
    int32_t value;
    const void* data;
    // What the member table said about slot 1 while the callback ran.
    uint32_t slotOneId;
    bool slotOneValid;
};
// The startup block takes a plain function, so the recorder can only reach its list as a global.
// PollUntil counts its entries, which is why it is cleared before each wait for a new event.
std::vector<SEvent> g_Events;

int32_t RecordEvent(NuroNexEvent event, int32_t value, const void* data)
{
    // The table has to be read here, inside the callback: the poll empties a departed member's
    // slot once the report is made, so a read after the poll would find id 0.
    g_Events.push_back({static_cast<int>(event), value, data, Nex::connectionIdFromSlot(1), Nex::isMemberValid(1)});
    return 0;
}

// Startup alone makes the context and its member table, so these tests drive the table directly,
// without an open.
class NexMembers : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        // The base library has to be running before nex starts on top of it; TearDown undoes the
        // two in reverse.
        CStartedLibraryTest::SetUp();
        g_Events.clear();
        const NuroNexStartupParam block{&RecordEvent, 0x03, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
    }
    void TearDown() override
    {
        // A test may call nuroNexCleanup itself, and then there is no context left to clean up.
        if (Nex::getContext() != nullptr) {
            nuroNexCleanup();
        }
        CStartedLibraryTest::TearDown();
    }
    // The table lives inside the context, so this reference holds only between nuroNexStartup and
    // nuroNexCleanup.
    NexMemberTable& rTable() { return Nex::getContext()->members; }
    // The list made of records, with the maximum member count.
    void Fill(const std::vector<NexMember>& records, uint16_t maxMember)
    {
        // Records are written straight into the array, not through addMember, so a test can set up
        // inactive records or more records than maxMember. Nothing here checks the 32-record
        // capacity. Counts, the slot mask and the own and owner ids are left for the test to set
        // after this call.
        NexMemberTable& table = rTable();
        Nex::clearMemberList();
        table.maxMember = maxMember;
        for (const NexMember& record : records) {
            table.records[table.length++] = record;
        }
    }
};

// Pins the layout byte by byte: name at 0 to 21, name length at 22, state at 24, connection id at
// 28, principal id at 32, round trip time at 36, 40 bytes in all. Consoles exchange these bytes,
// so a moved field or a changed byte order breaks the exchange.
TEST(NexMemberRecord, FortyBigEndianBytesThatReadBackAsWritten)
{
    struct SCase {
        const char* name;
        uint32_t length;
    };
    const char kName[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (const SCase& c : {SCase{"no name", 0}, SCase{"21 bytes", 21}, SCase{"22 bytes", 22}, SCase{"26 bytes cut", 26}}) {
        SCOPED_TRACE(c.name);
        NexMember record{};
        // The third argument fills the length field, so even the empty name is written with length
        // 22 (0x00, 0x16). A 26-byte name is cut to "A" through "V" and leaves the fields behind
        // it untouched.
        record.SetName(kName, c.length, 22);
        record.SetState(1);
        record.SetConnectionId(0x11223344u);
        record.SetPrincipalId(0x55667788u);
        record.SetRtt(0x0000012Cu);
        std::vector<uint8_t> expected(kName, kName + std::min(c.length, 22u));
        expected.resize(22, 0);
        for (uint8_t b : {0x00, 0x16, 0, 0, 0, 1, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0, 0, 0x01, 0x2C}) {
            expected.push_back(b);
        }
        EXPECT_EQ(std::vector<uint8_t>(record.aby, record.aby + 40), expected);
        // The getters read a second record filled from the expected bytes, so an error shared by a
        // setter and its getter can't cancel itself out. 0x0000012C reads back as 300.
        NexMember copy{};
        std::memcpy(copy.aby, expected.data(), 40);
        EXPECT_EQ(copy.uiNameLength(), 22u);
        EXPECT_EQ(copy.uiState(), 1u);
        EXPECT_EQ(copy.uiConnectionId(), 0x11223344u);
        EXPECT_EQ(copy.uiPrincipalId(), 0x55667788u);
        EXPECT_EQ(copy.uiRtt(), 300u);
        EXPECT_TRUE(copy.isValid());
    }
}

TEST(NexMemberRecord, OnlyNameLengthsZeroOrTwentyTwoAndStatesZeroOrOneComeFromPeers)
{
    struct SCase {
        uint16_t nameLength;
        uint32_t state;
        bool wellFormed;
    };
    for (const SCase& c : {SCase{22, 1, true}, SCase{0, 0, true}, SCase{0, 1, true}, SCase{21, 1, false},
                           SCase{23, 0, false}, SCase{0xFFFF, 1, false}, SCase{22, 2, false},
                           SCase{22, 0xFFFFFFFFu, false}}) {
        NexMember record = Record(5, 6);
        // SetName stores the length it is given without clamping it, which lets the test build
        // records that only a peer could send, such as one with length 0xFFFF.
        record.SetName("x", 1, c.nameLength);
        record.SetState(c.state);
        EXPECT_EQ(record.isWellFormed(), c.wellFormed) << "name length " << c.nameLength << " state " << c.state;
    }
    // Well-formed and valid are separate checks. A valid record needs both state 1 and a
    // connection id other than 0, so either one alone fails here although both records are
    // well-formed.
    NexMember inactive = Record(5, 6, 0);
    NexMember noStation = Record(0, 6, 1);
    EXPECT_FALSE(inactive.isValid());
    EXPECT_FALSE(noStation.isValid());
}

TEST_F(NexMembers, MergeFollowsTheHostAndKeepsMembersNotConnectedHereInactive)
{
    // This console (station 200) has its own record and two stations that connected before the
    // host's list came (bare records).
    NexMember bare{};
    // A bare record holds a connection id and nothing else: state 0, no name, principal id 0. It
    // notes that a station has connected here before the host has said who it is.
    bare.SetConnectionId(300);
    NexMember other{};
    other.SetConnectionId(500);
    // The local order is 200, 300, 500 and the host's is 100, 200, 300, 400. The merge must move
    // 200 from slot 0 to 1 and 300 from slot 1 to 2, and drop 500, which the host does not list.
    Fill({Record(200, 2000), bare, other}, 4);
    rTable().ownStationId = 200;
    rTable().ownerPrincipalId = 1000;
    const NexMember host[] = {Record(100, 1000), Record(200, 2000), Record(300, 3000), Record(400, 4000)};
    ASSERT_TRUE(Nex::mergeMemberList(host, 4));

    ASSERT_EQ(rTable().length, 4u) << "the fourth record is appended, inactive";
    struct SSlot {
        uint32_t id;
        uint32_t principal;
        bool valid;
    };
    // Whether a listed member becomes active depends on the local table, not on the host's state
    // field: 300 had a record here, if only a bare one, so it turns active; 100 and 400 had none,
    // so they stay inactive though the host lists them as active.
    const SSlot expected[] = {{100, 1000, false}, {200, 2000, true}, {300, 3000, true}, {400, 4000, false}};
    for (uint32_t slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Nex::connectionIdFromSlot(slot), expected[slot].id);
        EXPECT_EQ(rTable().records[slot].uiPrincipalId(), expected[slot].principal);
        EXPECT_EQ(Nex::isMemberValid(slot), expected[slot].valid);
    }
    // The mask has a bit for each slot the host listed, connected here or not: four records give
    // binary 1111. The member count below takes in only the two active ones.
    EXPECT_EQ(rTable().slotMask, 0xFu);
    EXPECT_EQ(Nex::getNumMember(), 2u);
    EXPECT_FALSE(Nex::memberIsValidAll()) << "the host and station 400 have not connected here";
    EXPECT_EQ(Nex::getLocalSlot(), 1);
    EXPECT_EQ(Nex::getOwnerSlot(), kNoMember) << "the owner is not active here yet";
    EXPECT_EQ(Nex::getMyConnectionId(), 200u);

    // Setting the states by hand stands in for the two remaining stations connecting. The owner,
    // principal 1000, was in slot 0 all along but can be found only once that record is active.
    rTable().records[0].SetState(1);
    rTable().records[3].SetState(1);
    EXPECT_TRUE(Nex::memberIsValidAll());
    EXPECT_EQ(Nex::getOwnerSlot(), 0);
}

// A host's list comes from a peer, so it has to be checked to its end before the first write; a
// half-applied list would leave slots that match neither console.
TEST_F(NexMembers, AMalformedOrOverlongHostListIsRefusedWhole)
{
    Fill({Record(200, 2000), Record(300, 3000, 0)}, 3);
    rTable().ownStationId = 200;
    // The mask and the count get values other than 0 so that a refusal that reset them would show
    // up in the comparison.
    rTable().slotMask = 0x1;
    rTable().memberCount = 1;
    const NexMemberTable before = rTable();

    NexMember badLength = Record(100, 1000);
    badLength.SetName("x", 1, 21);
    const NexMember badState = Record(100, 1000, 2);
    struct SCase {
        const char* name;
        std::vector<NexMember> list;
        uint16_t maxMember;
    };
    // The malformed record comes second in one case and first in the other, so a check of only one
    // end of the list fails. The 33 identical records run with a maximum of 40, so it is the
    // 32-slot limit that has to refuse them, not maxMember.
    const std::vector<SCase> cases = {
        {"a name length of 21", {Record(200, 2000), badLength}, 3},
        {"a state of 2", {badState, Record(200, 2000)}, 3},
        {"longer than the maximum", {Record(1, 1), Record(2, 2), Record(3, 3), Record(4, 4)}, 3},
        {"33 records, past the slot mask", std::vector<NexMember>(33, Record(9, 9)), 40},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        rTable().maxMember = c.maxMember;
        EXPECT_FALSE(Nex::mergeMemberList(c.list.data(), static_cast<uint32_t>(c.list.size())));
        // The comparison covers the whole table, so the maximum changed for this case must be put
        // back first.
        rTable().maxMember = before.maxMember;
        EXPECT_EQ(std::memcmp(&rTable(), &before, sizeof(before)), 0) << "the table is unchanged";
    }
    // A null list with a count of 1 is refused without being read.
    EXPECT_FALSE(Nex::mergeMemberList(nullptr, 1));
}

TEST_F(NexMembers, SlotsAndIdsConvertTheSameWayInEveryForm)
{
    std::vector<NexMember> records;
    for (uint32_t slot = 0; slot < 32; ++slot) {
        records.push_back(Record(100 + slot, 1000 + slot));
    }
    Fill(records, 32);
    // The two removals differ. Disabling keeps the id in the slot and only makes the record
    // inactive; deleting sets the id to 0, so slot 1 still answers 101 while slot 2 answers 0.
    Nex::disableMember(101);
    Nex::deleteMember(102);
    struct SCase {
        int32_t slot;
        uint32_t id;
        bool valid;
    };
    // Slot 31 is the last one in a full table. 32, -1 and the error code itself all give id 0, so
    // a failed slot lookup can be passed straight on without reading outside the array.
    for (const SCase& c : {SCase{0, 100, true}, SCase{1, 101, false}, SCase{2, 0, false}, SCase{31, 131, true},
                           SCase{32, 0, false}, SCase{-1, 0, false}, SCase{kNoMember, 0, false}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(Nex::connectionIdFromSlot(c.slot), c.id);
        EXPECT_EQ(Nex::idFromSlot(c.slot), c.id);
        EXPECT_EQ(_nuroNexGetStationIdFromSlot(c.slot), c.id);
        EXPECT_EQ(_nuroNexGetConnectionIdFromSlot(c.slot), c.id);
        EXPECT_EQ(_nuroNexConnectionIdFromSlot(c.slot), c.id);
        EXPECT_EQ(Nex::isMemberValid(c.slot), c.valid);
    }
    struct SIdCase {
        uint32_t id;
        int32_t slot;
    };
    // Looking up id 0 finds slot 2, because the deleted record there holds id 0. A caller that
    // treats 0 as "no station" has to test for it before the lookup.
    for (const SIdCase& c : {SIdCase{100, 0}, SIdCase{101, 1}, SIdCase{131, 31}, SIdCase{102, kNoMember},
                             SIdCase{0, 2}, SIdCase{999, kNoMember}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Nex::slotFromConnectionId(c.id), c.slot);
        EXPECT_EQ(Nex::slotFromId(c.id), c.slot);
        EXPECT_EQ(_nuroNexGetSlotFromStationId(c.id), c.slot);
        EXPECT_EQ(_nuroNexGetSlotFromConnectionId(c.id), c.slot);
    }
    // These two conversions don't consult the table: 77 belongs to no record, yet comes back
    // unchanged. They differ at 0, where the station form gives 0xFFFFFFFF and the connection form
    // gives 0.
    EXPECT_EQ(_nuroNexGetConnectionIdFromStationId(0), 0xFFFFFFFFu);
    EXPECT_EQ(_nuroNexGetConnectionIdFromStationId(77), 77u);
    EXPECT_EQ(_nuroNexGetStationIdFromConnectionId(0), 0u);
    EXPECT_EQ(_nuroNexGetStationIdFromConnectionId(77), 77u);
}

TEST_F(NexMembers, OwnSlotByStationAndOwnerSlotByTheHighestActiveRecordOfTheOwner)
{
    // Principal 1000 has records in slots 0, 2 and 3. Slot 3 is inactive, so the highest active
    // one is slot 2; once 300 is deleted the answer falls back to slot 0.
    Fill({Record(100, 1000), Record(200, 2000, 0), Record(300, 1000), Record(400, 1000, 0)}, 4);
    rTable().ownStationId = 200;
    rTable().ownerPrincipalId = 1000;
    EXPECT_EQ(Nex::getLocalSlot(), 1) << "the own record counts while inactive";
    EXPECT_EQ(Nex::getSessionLocalSlot(), 1);
    EXPECT_EQ(nuroNexMatchingGetLocalSlot(), 1);
    EXPECT_EQ(Nex::getOwnerSlot(), 2) << "slot 3 has the owner's id but is inactive";
    EXPECT_EQ(nuroNexMatchingGetOwnerSlot(), 2);

    // A member departs: its slot stays, the others keep theirs, and it is no longer counted.
    Nex::deleteMember(300);
    // getNumMember returns a stored count, and updateMember is what recounts it. Only slot 0 is
    // still active here, so the count becomes 1.
    Nex::updateMember();
    EXPECT_EQ(Nex::getLocalSlot(), 1);
    EXPECT_EQ(Nex::getOwnerSlot(), 0);
    EXPECT_EQ(rTable().length, 4u);
    EXPECT_EQ(Nex::numValidMember(), 1u);
    EXPECT_EQ(Nex::getNumMember(), 1u);

    rTable().ownStationId = 999;
    EXPECT_EQ(Nex::getLocalSlot(), kNoMember);
    EXPECT_EQ(Nex::getMyConnectionId(), 0u);
    // This disables the last active record. The recount finds none and keeps the old 1, so a count
    // of 1 does not prove that an active member exists.
    Nex::disableMember(100);
    Nex::updateMember();
    EXPECT_EQ(Nex::getNumMember(), 1u) << "no active record leaves the count as it was";
}

TEST_F(NexMembers, AddedMembersTakeTheFirstInactiveSlotBelowTheMaximumElseTheEnd)
{
    // Slots 1 and 3 are both inactive, but with a maximum of 3 only slots 0 to 2 are searched for
    // reuse. The first add takes slot 1; the second finds 0 to 2 active and goes to the end,
    // making the length 5. The maximum therefore limits reuse, not appending.
    Fill({Record(100, 1), Record(200, 2, 0), Record(300, 3), Record(400, 4, 0)}, 3);
    ASSERT_TRUE(Nex::addMember(Record(500, 5)));
    EXPECT_EQ(Nex::connectionIdFromSlot(1), 500u);
    ASSERT_TRUE(Nex::addMember(Record(600, 6)));
    EXPECT_EQ(Nex::connectionIdFromSlot(4), 600u) << "slot 3 lies at the maximum: appended";
    EXPECT_EQ(rTable().length, 5u);

    // All 32 records are active, so there is neither a slot to reuse nor room to append.
    std::vector<NexMember> full(32, Record(7, 7));
    Fill(full, 32);
    EXPECT_FALSE(Nex::addMember(Record(800, 8))) << "a full table drops the record";
    EXPECT_EQ(rTable().length, 32u);
    EXPECT_EQ(Nex::slotFromConnectionId(800), kNoMember);
}

TEST_F(NexMembers, TheOwnRecordCarriesTheAccountIdAndThePrincipalId)
{
    Nex::Context* context = Nex::getContext();
    // The buffer is zeroed first because the copy below brings 10 bytes without a terminator; the
    // record's name is then those 10 bytes and 12 zeros.
    std::memset(context->accountId, 0, sizeof(context->accountId));
    std::memcpy(context->accountId, "player0123", 10);
    context->ownPrincipalId.store(0xABCD);
    const NexMember self = Nex::makeSelfMemberData(42);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(self.pName()), 22), std::string("player0123", 10) + std::string(12, '\0'));
    EXPECT_EQ(self.uiNameLength(), 22u);
    EXPECT_TRUE(self.isValid());
    EXPECT_EQ(self.uiConnectionId(), 42u);
    EXPECT_EQ(self.uiPrincipalId(), 0xABCDu);
    EXPECT_EQ(self.uiRtt(), 0u);
}

TEST_F(NexMembers, GatheringQueriesAnswerNoSessionUntilReceivingAndCheckTheirSlot)
{
    Fill({Record(100, 1000, 1, "first"), Record(200, 2000, 0, "second")}, 4);
    rTable().memberCount = 1;
    Nex::Context* context = Nex::getContext();
    uint32_t id = 0;
    char16_t name[11] = {};
    uint8_t record[40] = {};
    for (const bool receiving : {false, true}) {
        SCOPED_TRACE(receiving ? "receiving" : "no session");
        // This flag is what the queries take as having a session. The table is filled the same way
        // in both rounds, so any difference in the answers comes from the flag.
        context->receiveEnabled.store(receiving);
        const int32_t session = receiving ? NURO_RESULT_SUCCESS : NURO_NEX_ERROR_NO_SESSION;
        // The session is checked before the arguments: a bad slot or a null output reports no
        // session in the first round and an invalid parameter only in the second.
        const int32_t outOfRange = receiving ? NURO_NEX_ERROR_INVALID_PARAM : NURO_NEX_ERROR_NO_SESSION;
        EXPECT_EQ(nuroNexMatchingSessionIsValid(nullptr), receiving);
        // The slot count is the table's maximum and needs no session, unlike the member count
        // below it.
        EXPECT_EQ(nuroNexMatchingGetSlotNum(nullptr), 4);
        EXPECT_EQ(nuroNexMatchingGetMemberNum(nullptr), receiving ? 1 : NURO_NEX_ERROR_NO_SESSION);
        EXPECT_EQ(nuroNexMatchingGetMemberNexId(nullptr, 1, &id), session);
        // The range is the table's length of 2, not the maximum of 4, so slot 2 is already
        // outside.
        EXPECT_EQ(nuroNexMatchingGetMemberNexId(nullptr, 2, &id), outOfRange);
        EXPECT_EQ(nuroNexMatchingGetMemberNexId(nullptr, 0, nullptr), outOfRange);
        EXPECT_EQ(nuroNexMatchingGetMemberName(nullptr, 0, name), session);
        // The name of an inactive member is withheld with a not-ready code, while the id query
        // above answers for the same slot.
        EXPECT_EQ(nuroNexMatchingGetMemberName(nullptr, 1, name), receiving ? kNoMember : NURO_NEX_ERROR_NO_SESSION);
        EXPECT_EQ(nuroNexMatchingGetMemberName(nullptr, -1, name), outOfRange);
        EXPECT_EQ(nuroNexMatchingMemberIsValid(nullptr, 0), receiving);
        EXPECT_FALSE(nuroNexMatchingMemberIsValid(nullptr, 1));
        EXPECT_FALSE(nuroNexMatchingMemberIsValid(nullptr, 2));
        EXPECT_EQ(nuroNexMatchingGrantOwnership(nullptr, 1), receiving ? NURO_NEX_ERROR_NOT_SUPPORTED : NURO_NEX_ERROR_NO_SESSION);
        EXPECT_EQ(Nex::lookupMemberId(nullptr), receiving ? NURO_NEX_ERROR_NOT_SUPPORTED : NURO_NEX_ERROR_NO_SESSION);
        // The last two calls report not supported in either round, without looking at the session
        // first.
        EXPECT_EQ(nuroNexMatchingLookupMemberNexId(nullptr), NURO_NEX_ERROR_NOT_SUPPORTED);
        EXPECT_EQ(nuroNexMatchingGetMemberAddr(nullptr, 0, record), NURO_NEX_ERROR_NOT_SUPPORTED);
    }
    EXPECT_EQ(id, 2000u) << "the principal id of an inactive member is still given";
    // The record's name bytes are copied as they are, not widened to char16_t, so a byte
    // comparison finds "first" and its zero. The refused calls for slots 1 and -1 left the buffer
    // alone.
    EXPECT_EQ(std::memcmp(name, "first", 6), 0);

    // The record form copies at most the 40 bytes.
    uint8_t big[48];
    // The fill value shows where the copy ends: the buffer has room for 48 bytes, but byte 40 must
    // keep 0xEE. This form also answers for slot 1, which is inactive.
    std::memset(big, 0xEE, sizeof(big));
    EXPECT_EQ(Nex::getMemberName(1, big, sizeof(big)), NURO_RESULT_SUCCESS);
    EXPECT_EQ(std::memcmp(big, rTable().records[1].aby, 40), 0);
    EXPECT_EQ(big[40], 0xEE);
    EXPECT_EQ(Nex::getMemberName(2, big, 40), NURO_NEX_ERROR_INVALID_PARAM);
    EXPECT_EQ(Nex::getMemberName(0, nullptr, 40), NURO_NEX_ERROR_INVALID_PARAM);

    // With the context gone, the queries still have to answer: the ones returning a code report
    // not started, the others false or id 0. TearDown then skips its own cleanup.
    nuroNexCleanup();
    EXPECT_EQ(nuroNexMatchingGetMemberNum(nullptr), NURO_NEX_ERROR_NOT_STARTED);
    EXPECT_EQ(nuroGetLastError(), NURO_NEX_ERROR_NOT_STARTED);
    EXPECT_EQ(nuroNexMatchingGetLocalSlot(), NURO_NEX_ERROR_NOT_STARTED);
    EXPECT_FALSE(nuroNexMatchingMemberIsValid(nullptr, 0));
    EXPECT_EQ(Nex::connectionIdFromSlot(0), 0u);
}

// The results the worker has posted, as {kind, code, value}.
std::vector<std::vector<uint64_t>> TakeResults()
{
    std::vector<std::vector<uint64_t>> results;
    Nuro::NexResultMessage result{};
    // Takes until the queue is empty, so a call returns what was posted since the previous one.
    // Comparing the whole list also catches results that were not expected.
    while (Nex::getNexMessageQueue()->takeResult(&result)) {
        results.push_back({result.kind, result.code, result.value});
    }
    return results;
}

// The station callbacks, with the worker's object made but no worker running.
class NexMemberStations : public NexMembers {
protected:
    void SetUp() override
    {
        NexMembers::SetUp();
        ASSERT_EQ(Nuro::NexThread::createInstance(), NURO_RESULT_SUCCESS);
        // Starts a null session whose local station is 10, the id the callback later stores as the
        // own station id.
        plat::nex::NexNullStationsBegin(10);
    }
    void TearDown() override
    {
        // Some tests end the null session themselves, so this call may be the second one and has
        // to tolerate that.
        plat::nex::NexNullStationsEnd();
        Nuro::NexThread::deleteInstance();
        NexMembers::TearDown();
    }
    static void End(uint32_t type, uint32_t id)
    {
        // The station and the operation live on this stack frame, so the callback must take what
        // it needs before it returns. It runs on the test's own thread, so its effects can be
        // checked at once.
        nn::nex::Station station(id);
        nn::nex::StationOperation op(type, &station);
        Nuro::NexMatching::stationOperationEndCallback(&op);
    }
};

TEST_F(NexMemberStations, AConnectedStationActivatesItsMemberAndIsAnnouncedOnlyOnASettledMember)
{
    struct SCase {
        const char* name;
        uint8_t opening;
        uint8_t joining;
        uint32_t ownPrincipal;
        bool announced;
    };
    for (const SCase& c : {SCase{"a settled member", 0, 0, 2000, true}, SCase{"opening", 1, 0, 2000, false},
                           SCase{"joining", 0, 1, 2000, false}, SCase{"the owner", 0, 0, 1000, false}}) {
        SCOPED_TRACE(c.name);
        // The table is filled again each round because the callback activates slot 2. Station 30
        // joins 20 as active while the own record 10 stays inactive, so the count goes from 1 to
        // 2.
        Fill({Record(20, 1000), Record(10, 2000, 0), Record(30, 3000, 0)}, 3);
        Nex::Context* context = Nex::getContext();
        context->gatheringOpening = c.opening;
        context->gatheringJoining = c.joining;
        // The own principal id equal to the owner's 1000 is what makes this console the owner in
        // the last case. Activation happens in all four cases; only the announcement is held back.
        context->ownPrincipalId.store(c.ownPrincipal);
        rTable().ownerPrincipalId = 1000;
        rTable().ownStationId = 0;
        rTable().memberCount = 1;
        End(nn::nex::StationOperation::kStationConnected, 30);
        EXPECT_TRUE(Nex::isMemberValid(2));
        EXPECT_EQ(rTable().ownStationId, 10u) << "the own station id is the local station's handle";
        EXPECT_EQ(Nex::getNumMember(), 2u);
        const auto results = TakeResults();
        if (c.announced) {
            EXPECT_EQ(results, (std::vector<std::vector<uint64_t>>{{Nuro::NEX_MESSAGE_MEMBER_JOINED, 0, 30}}));
        } else {
            EXPECT_TRUE(results.empty());
        }
    }
}

TEST_F(NexMemberStations, AStationNotYetListedGetsABareRecordInTheFirstFreeSlot)
{
    // Slot 1 counts as free because its record is inactive and station 40 is not in the null
    // session. Station 50 replaces it there, stays inactive and is not announced until a list
    // names it.
    Fill({Record(20, 1000), Record(40, 4000, 0), Record(10, 2000)}, 3);
    End(nn::nex::StationOperation::kStationConnected, 50);
    const NexMember& bare = rTable().records[1];
    EXPECT_EQ(bare.uiConnectionId(), 50u);
    EXPECT_EQ(bare.uiState(), 0u);
    EXPECT_EQ(bare.uiNameLength(), 0u);
    EXPECT_EQ(bare.uiPrincipalId(), 0u);
    EXPECT_TRUE(TakeResults().empty());

    // Without a session, or without an operation or its station, nothing changes.
    plat::nex::NexNullStationsEnd();
    End(nn::nex::StationOperation::kStationConnected, 60);
    nn::nex::StationOperation noStation(nn::nex::StationOperation::kStationConnected, nullptr);
    Nuro::NexMatching::stationOperationEndCallback(&noStation);
    Nuro::NexMatching::stationOperationEndCallback(nullptr);
    EXPECT_EQ(Nex::slotFromConnectionId(60), kNoMember);
    EXPECT_EQ(rTable().length, 3u);
}

// A joiner links to every station of the session before the host's list arrives: each station
// keeps its bare record (the second once took the first's free slot, so the host's own messages
// then came from a station with no slot and the host's list marked the host missing), while a
// departed member's record is still reused.
TEST_F(NexMemberStations, StationsConnectedBeforeTheHostsListKeepTheirRecordsUntilTheListFindsThemAll)
{
    Fill({Record(10, 2000), Record(40, 4000, 0)}, 4);
    rTable().ownStationId = 10;
    // Both stations join the session before the first callback runs. When 30 connects, the
    // inactive record of 20 can then be told from a leftover one, because station 20 is still in
    // the session; 40 is not, so its slot was free.
    plat::nex::pNexNullStationAdd(20);
    plat::nex::pNexNullStationAdd(30);
    End(nn::nex::StationOperation::kStationConnected, 20);
    End(nn::nex::StationOperation::kStationConnected, 30);
    EXPECT_EQ(Nex::slotFromConnectionId(20), 1) << "the departed member's slot is reused";
    EXPECT_EQ(Nex::slotFromConnectionId(30), 2) << "the first station's bare record is kept";

    const std::vector<NexMember> host = {Record(20, 1000), Record(30, 3000), Record(10, 2000)};
    // The list reorders the table from 10, 20, 30 to 20, 30, 10. The two bare records turn active
    // because they were found, and so the whole list counts as connected.
    ASSERT_TRUE(Nex::mergeMemberList(host.data(), 3));
    EXPECT_TRUE(Nex::memberIsValidAll());
    EXPECT_TRUE(Nex::isMemberValid(0) && Nex::isMemberValid(1) && Nex::isMemberValid(2));
}

TEST_F(NexMemberStations, AStationThatGoesDeactivatesEveryMemberMissingFromTheSession)
{
    plat::nex::pNexNullStationAdd(20);
    plat::nex::pNexNullStationAdd(30);
    Fill({Record(10, 1000), Record(20, 2000), Record(30, 3000), Record(40, 4000, 0)}, 4);
    rTable().slotMask = 0x7;
    rTable().ownStationId = 10;
    rTable().hostStationId = 10;
    // The station has to leave the session before the callback, which deactivates the members it
    // can no longer find there. Of mask 0x7, bit 2 is cleared, leaving 0x3.
    plat::nex::NexNullStationRemove(30);
    End(nn::nex::StationOperation::kStationGone, 30);
    EXPECT_FALSE(Nex::isMemberValid(2));
    EXPECT_EQ(Nex::connectionIdFromSlot(2), 30u) << "the poll empties the slot when it reports it";
    EXPECT_TRUE(Nex::isMemberValid(1));
    EXPECT_EQ(rTable().slotMask, 0x3u);
    EXPECT_EQ(Nex::getNumMember(), 2u);
    EXPECT_EQ(rTable().republishRequest, 1u) << "the host publishes its buffer again";
    EXPECT_EQ(TakeResults(), (std::vector<std::vector<uint64_t>>{{Nuro::NEX_MESSAGE_MEMBER_LEFT, 0, 30}}));

    // A member's console asks no republish; without a session nothing is reduced.
    rTable().republishRequest = 0;
    rTable().hostStationId = 20;
    // With the session ended no station could be found, so reducing the table against it would
    // deactivate every member. The callback has to leave the table alone instead.
    plat::nex::NexNullStationsEnd();
    End(nn::nex::StationOperation::kStationGone, 20);
    EXPECT_TRUE(Nex::isMemberValid(1));
    EXPECT_EQ(rTable().republishRequest, 0u);
    EXPECT_TRUE(TakeResults().empty());
}

// The poll's handling of member results, with the worker running over the null backend.
class NexMemberPoll : public NexMembers {
protected:
    void SetUp() override
    {
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        // The clock, the settings and the null backend are put into a known state before the
        // library starts, so nothing is carried over from an earlier test.
        plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
        plat::nex::NexNullReset();
        nn::act::Initialize();
        NexMembers::SetUp();
        const NuroNexOpenParam open{17, 0, 0};
        // Success here means only that the open was accepted. Its result arrives as an event
        // through the poll, so the setup waits for it and then clears it, leaving the tests to
        // count their own events.
        ASSERT_EQ(nuroNexOpen(&open), NURO_RESULT_SUCCESS);
        PollUntil(1);
        ASSERT_EQ(g_Events[0].kind, NURO_NEX_EVENT_OPEN);
        ASSERT_EQ(g_Events[0].value, 0);
        g_Events.clear();
    }
    void TearDown() override
    {
        if (Nex::getContext() != nullptr && Nex::getContext()->opened) {
            // An event left over from the test would end the wait below at once. The close has to
            // be reported before the cleanup that follows.
            g_Events.clear();
            EXPECT_EQ(nuroNexClose(), NURO_RESULT_SUCCESS);
            PollUntil(1);
            EXPECT_EQ(g_Events[0].kind, NURO_NEX_EVENT_CLOSE);
        }
        NexMembers::TearDown();
        nn::act::Finalize();
        plat::ActReset();
        plat::nex::NexNullReset();
        plat::SteppedClockStop();
    }
    // Callbacks run inside nuroPoll on this thread, and the yield lets the worker get on. The loop
    // has no time limit, so wait only for events that are sure to come. One poll may deliver more
    // than the count asked for.
    static void PollUntil(size_t count)
    {
        while (g_Events.size() < count) {
            nuroPoll();
            std::this_thread::yield();
        }
    }
};

TEST_F(NexMemberPoll, ADepartedMemberIsReportedWithItsSlotThenItsSlotIsEmptied)
{
    Fill({Record(100, 1000), Record(200, 2000), Record(300, 3000)}, 3);
    // The test posts the result in the worker's place. The poll first makes the record inactive,
    // then reports, then clears the id, so the callback can still look up who left.
    ASSERT_EQ(Nex::getNexMessageQueue()->postResult(Nuro::NEX_MESSAGE_MEMBER_LEFT, 0, 200), NURO_RESULT_SUCCESS);
    PollUntil(1);
    ASSERT_EQ(g_Events.size(), 1u);
    EXPECT_EQ(g_Events[0].kind, NURO_NEX_EVENT_MEMBER_LEAVE);
    EXPECT_EQ(g_Events[0].value, 0);
    EXPECT_EQ(reinterpret_cast<intptr_t>(g_Events[0].data), 1);
    EXPECT_EQ(g_Events[0].slotOneId, 200u) << "the record still names the member during the report";
    EXPECT_FALSE(g_Events[0].slotOneValid);
    EXPECT_EQ(Nex::connectionIdFromSlot(1), 0u);
    EXPECT_EQ(Nex::connectionIdFromSlot(2), 300u) << "the others keep their slots";
}

TEST_F(NexMemberPoll, GatheringAndOwnerResultsPointAtTheOwnAndOwnerSlots)
{
    // Principal 1000 is active in slots 0 and 2, so the owner event must name slot 2, while the
    // open and join events name slot 1, that of station 200.
    Fill({Record(100, 1000), Record(200, 2000), Record(300, 1000)}, 3);
    rTable().ownStationId = 200;
    rTable().ownerPrincipalId = 1000;
    struct SCase {
        Nuro::NexMessageType result;
        NuroNexEvent event;
        int32_t slot;
    };
    for (const SCase& c : {SCase{Nuro::NEX_MESSAGE_JOIN, NURO_NEX_EVENT_GATHERING_JOIN, 1},
                           SCase{Nuro::NEX_MESSAGE_OPEN, NURO_NEX_EVENT_GATHERING_OPEN, 1},
                           SCase{Nuro::NEX_MESSAGE_OWNER_CHANGED, NURO_NEX_EVENT_OWNER_CHANGE, 2}}) {
        SCOPED_TRACE(c.event);
        g_Events.clear();
        ASSERT_EQ(Nex::getNexMessageQueue()->postResult(c.result, 0, 0), NURO_RESULT_SUCCESS);
        PollUntil(1);
        EXPECT_EQ(g_Events[0].kind, c.event);
        EXPECT_EQ(g_Events[0].value, 0);
        ASSERT_NE(g_Events[0].data, nullptr);
        EXPECT_EQ(*static_cast<const int32_t*>(g_Events[0].data), c.slot);
    }
    // With no active record of the owner, the owner change says so.
    Nex::disableMember(100);
    Nex::disableMember(300);
    g_Events.clear();
    ASSERT_EQ(Nex::getNexMessageQueue()->postResult(Nuro::NEX_MESSAGE_OWNER_CHANGED, 0, 0), NURO_RESULT_SUCCESS);
    PollUntil(1);
    EXPECT_EQ(g_Events[0].value, kNoMember);
    EXPECT_EQ(*static_cast<const int32_t*>(g_Events[0].data), kNoMember);
}

TEST_F(NexMemberPoll, TheOwnRecordAfterAnOpenNamesTheAccountInTwentyTwoBytes)
{
    // Here the account id and principal id come from the open itself, not from the test. The
    // account id is 13 bytes, so 9 zeros fill the name to 22.
    const NexMember self = Nex::makeSelfMemberData(7);
    const std::string expected = std::string("quor-player-1") + std::string(22 - 13, '\0');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(self.pName()), 22), expected);
    EXPECT_EQ(self.uiPrincipalId(), Nex::getContext()->ownPrincipalId.load());
    EXPECT_NE(self.uiPrincipalId(), 0u);
}

}  // namespace nex_member_test
