// The session layer over a scripted adapter: start-up and cleanup with the callback chain, the
// requests and the gathering records they make, the beacon's bytes, the search results and the join
// by ticket, the translation of adapter events into session events, the busy state (also after a
// refused request), ownership checks, session messages both ways and the slot helpers.
#include "online/net/nuro_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "online/net/nuro_session_adapter_port.h"
#include "online/net/nuro_session_event.h"
#include "online/net/nuro_session_manager.h"
#include "support/online/library_allocator.h"
#include "support/online/scripted_session_port.h"

namespace nuro_session_test {

using Nuro::Session::getSessionManager;
using Nuro::Session::Inet::Manager;
using namespace online_support::scripted_session;

// The session events delivered, with a copy of the word their data points to.
struct SEvent {
    // The event number as the layer passes it to the callback; the numbers in the tables below are
    // compared with it directly.
    int event;
    int result;
    // Stays 0 for an event whose data is null or is not read, so a 0 here does not prove that the
    // layer passed a word.
    int32_t word;
    std::string message;
};
std::vector<SEvent> g_Events;
// The callback the fixture registers at start-up. It returns 0 because a callback that answers -1
// makes the event callback report NURO_SESSION_ERROR_CALLBACK.
int SessionCallback(int event, int result, const void* data)
{
    SEvent seen{event, result, 0, {}};
    if (event == NURO_SESSION_EVENT_MESSAGE) {
        const auto* message = static_cast<const NuroSessionMessage*>(data);
        seen.word = message->slot;
        // Copies the text, since the tests read the records after the callback has returned.
        seen.message = Text(message->data, message->size);
    } else if (data != nullptr && (event == 1 || event == 2 || event == 7 || event == 8 || event == 12 || event == 14)) {
        // Reads four bytes just for the listed event numbers; a new event that carries a word must
        // be added to the condition, or its word is recorded as 0.
        std::memcpy(&seen.word, data, sizeof(seen.word));
    }
    g_Events.push_back(seen);
    return 0;
}

// Each test starts with the session layer running over a fresh scripted adapter, search query 1
// registered and no events recorded. Requests stay pending until the test calls Raise with the
// matching adapter event.
class Session : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        g_Adapter = SAdapter{};
        // Must be in place before the start-up, which puts the layer's callback in front of the
        // one it finds installed. Without it, the events passed on would reach no one.
        g_Adapter.installed = &ChainedCallback;
        g_Chained.clear();
        g_Events.clear();
        // Handles are numbered from a serial, so the reset lets tests expect 1 for the first
        // handle and 2 for the second, whatever ran before.
        Nuro::Session::ResetSessionSerial();
        // The port goes in before the start-up because the start-up already exchanges callbacks
        // with the adapter.
        NuroSessionSetAdapterPort(&kPort);
        const NuroSessionStartupParam param{&SessionCallback, 0};
        ASSERT_EQ(nuroSessionInetStartup(&param), 0);
        // Query 1 has one condition, on attribute 0. A search supplies the value through its
        // reference information: with 5 there, the adapter is asked for a minimum and a maximum of
        // 5.
        const NuroSessionSearchCondition onAttribute0{0, 1};
        const NuroSessionSearchConditions conditions{&onAttribute0, 1};
        ASSERT_EQ(nuroSessionRegisterSearchQuery(1, &conditions, nullptr), 0);
    }
    void TearDown() override
    {
        // The cleanup comes before the port is taken away, because it puts the earlier callback
        // back into the adapter.
        nuroSessionInetCleanup();
        NuroSessionSetAdapterPort(nullptr);
        CStartedLibraryTest::TearDown();
    }
    static Manager* M() { return getSessionManager(); }

    // Creates a session with attribute 0 = 5 and finishes it: the handle.
    NuroSessionHandle Created()
    {
        NuroSessionAttribute attribute{0, NURO_SESSION_ATTRIBUTE_INTEGER, 5, 0};
        const NuroSessionInfo info{&attribute, 1, nullptr, 0};
        NuroSessionCreateParam param{};
        param.slotNum = 2;
        param.timeout = 30000;
        param.info = &info;
        NuroSessionHandle handle = 0;
        // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value, which does not
        // compile in a function that returns a handle.
        EXPECT_EQ(nuroSessionCreate(&param, &handle), 0);
        const int32_t block = 0;
        // Finishes the create. Without this event the layer would stay busy, the handle would not
        // be valid and the next request would be refused.
        Raise(kCreate, 0, &block);
        return handle;
    }
};

TEST_F(Session, StartsInFrontOfTheAdapterCallbackAndPutsItBack)
{
    EXPECT_EQ(g_Adapter.installed, &Nuro::Session::Inet::sessionCallback);
    ASSERT_NE(_nuroSearchModuleInfo(NURO_MODULE_SESSION), nullptr);
    EXPECT_EQ(_nuroSearchModuleInfo(NURO_MODULE_SESSION)->poll, &nuroSessionInetPoll);
    // Not a session event, and session events while no request made the layer active: passed on.
    EXPECT_EQ(Raise(kMessage, 0), 7);
    // For a member join the connection id travels as the pointer value itself, not behind a
    // pointer. The 7 is the answer that comes back when the chained callback takes the event; with
    // nothing chained, an event passed on answers 0, as checked further down.
    EXPECT_EQ(Raise(kMemberJoin, 0, reinterpret_cast<const void*>(uintptr_t{0x101})), 7);
    EXPECT_EQ(g_Chained, (std::vector<uint32_t>{kMessage, kMemberJoin}));
    EXPECT_TRUE(g_Events.empty());

    nuroSessionInetCleanup();
    EXPECT_EQ(g_Adapter.installed, &ChainedCallback);
    EXPECT_EQ(_nuroSearchModuleInfo(NURO_MODULE_SESSION), nullptr);
    EXPECT_EQ(nuroSessionCtxGet(), nullptr);

    // With no callback before the session layer's, passed-on events reach no one.
    g_Adapter.installed = nullptr;
    const NuroSessionStartupParam param{&SessionCallback, 0};
    ASSERT_EQ(nuroSessionInetStartup(&param), 0);
    EXPECT_EQ(Raise(kMessage, 0), 0);
    // Refusals of the start-up leave nothing registered.
    nuroSessionInetCleanup();
    EXPECT_EQ(g_Adapter.installed, nullptr);
    const NuroSessionStartupParam noCallback{nullptr, 0};
    EXPECT_EQ(nuroSessionInetStartup(&noCallback), NURO_SESSION_ERROR_INVALID_PARAM);
    const NuroSessionStartupParam badType{&SessionCallback, 3};
    EXPECT_EQ(nuroSessionInetStartup(&badType), NURO_SESSION_ERROR_INVALID_PARAM);
    // Makes an allocation during the start-up fail. The checks after it show that neither the
    // module entry nor the context is left behind, and the last start-up, with the same
    // parameters, shows that a failed attempt does not block a later one.
    online_support::CLibraryAllocator::FailCall(2);
    EXPECT_EQ(nuroSessionInetStartup(&param), NURO_SESSION_ERROR_NO_MEMORY);
    EXPECT_EQ(_nuroSearchModuleInfo(NURO_MODULE_SESSION), nullptr);
    EXPECT_EQ(nuroSessionCtxGet(), nullptr);
    // Starts the layer again so that TearDown has a running layer to clean up.
    ASSERT_EQ(nuroSessionInetStartup(&param), 0);
}

TEST_F(Session, CreateAdvertisesTheBeaconAndFinishesOnItsEvent)
{
    const std::vector<uint8_t> name = {'d', 'u', 'e', 'l'};
    // An integer attribute has its value in the third field. A binary one has its size there and
    // the address of its bytes in the fourth, so the vector must outlive the calls that read it.
    NuroSessionAttribute attributes[] = {{2, NURO_SESSION_ATTRIBUTE_INTEGER, 9, 0},
                                         {7, NURO_SESSION_ATTRIBUTE_BINARY, 4, reinterpret_cast<uintptr_t>(name.data())}};
    const NuroSessionInfo info{attributes, 2, nullptr, 0};
    NuroSessionCreateParam param{};
    param.slotNum = 2;
    param.timeout = 30000;
    param.info = &info;
    // Wider than a byte on purpose: the gathering receives the whole 0x101, while the beacon has
    // one byte for it and holds the low one, 0x01.
    param.hostMigration = 0x101;
    param.matchmakeSystem = 1;
    NuroSessionHandle handle = 0;
    ASSERT_EQ(nuroSessionCreate(&param, &handle), 0);
    EXPECT_EQ(handle, 1u);

    // The gathering: its mode, its slots, attribute 2 from the information and the rest unset.
    EXPECT_EQ(g_Adapter.create.gameMode, 2235951u);
    EXPECT_EQ(g_Adapter.create.maxMembers, 2u);
    EXPECT_EQ(g_Adapter.create.timeout, 30000u);
    EXPECT_EQ(g_Adapter.create.hostMigration, 0x101u);
    // Six places for attributes 0 to 5, with -1 for unset. Attribute 2 gives the 9; attribute 7
    // lies outside the range and travels in the beacon's form alone.
    const int32_t expected[6] = {-1, -1, 9, -1, -1, -1};
    EXPECT_EQ(std::memcmp(g_Adapter.create.attributes, expected, sizeof(expected)), 0);

    // The beacon: zero, the host-migration byte, the session mark, the account id and the form.
    ASSERT_EQ(g_Adapter.beacon.size(), 464u);
    const std::vector<uint8_t>& b = g_Adapter.beacon;
    EXPECT_EQ(uiReadBe32(b.data()), 0u);
    EXPECT_EQ(b[4], 0x01);
    EXPECT_EQ(b[5], 1);
    EXPECT_EQ(b[6], 0);
    EXPECT_EQ(b[7], 0);
    // Building the string from a plain pointer stops at the first zero byte, so this also checks
    // that the id is terminated inside its space, bytes 8 to 29.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 8)), "player-0001");
    // The id's length as a big-endian 16-bit number at bytes 30 and 31: "player-0001" has 11
    // characters.
    EXPECT_EQ(wReadBe16(b.data() + 30), 11);
    uint8_t form[64] = {};
    ASSERT_EQ(nuroSessionInfoToBinary(&info, form, static_cast<int32_t>(uiNuroSessionInfoBinarySize(&info))), 0);
    // Compares just the bytes the form uses, not the rest of the field.
    EXPECT_EQ(std::memcmp(b.data() + 32, form, uiNuroSessionInfoBinarySize(&info)), 0);
    EXPECT_EQ(g_Adapter.sessionInfo.size(), 432u);

    // Busy until the create finishes; not a valid session before it.
    EXPECT_EQ(M()->isReady(), NURO_SESSION_ERROR_BUSY);
    NuroSessionOpenParam open{};
    NuroSessionHandle other = 0;
    EXPECT_EQ(nuroSessionOpen(&open, &other), NURO_SESSION_ERROR_BUSY);
    // The handle is given out at the request, but it names a valid session only once the create
    // event has come.
    EXPECT_FALSE(nuroSessionIsValid(&handle));
    const int32_t block = 0x2A;
    Raise(kCreate, 0, &block);
    ASSERT_EQ(g_Events.size(), 1u);
    EXPECT_EQ(g_Events[0].event, NURO_SESSION_EVENT_CREATE);
    EXPECT_EQ(g_Events[0].result, 0);
    EXPECT_EQ(g_Events[0].word, 0x2A);
    EXPECT_EQ(M()->isReady(), 0);
    EXPECT_TRUE(nuroSessionIsValid(&handle));
    // 4 and not the 2 the create asked for: the slot count is not an echo of the request.
    EXPECT_EQ(nuroSessionGetSlotNum(&handle), 4);
    EXPECT_EQ(nuroSessionGetLocalSlot(&handle), 0);

    // Information without integer attributes 0 to 5 gives the mode as attribute 0.
    NuroSessionAttribute only{9, NURO_SESSION_ATTRIBUTE_INTEGER, 1, 0};
    const NuroSessionInfo without{&only, 1, nullptr, 0};
    param.info = &without;
    // A second create is accepted while the first session exists, since the layer is ready again;
    // it takes the next serial.
    ASSERT_EQ(nuroSessionCreate(&param, &handle), 0);
    EXPECT_EQ(handle, 2u);
    const int32_t modeOnly[6] = {2235951, -1, -1, -1, -1, -1};
    EXPECT_EQ(std::memcmp(g_Adapter.create.attributes, modeOnly, sizeof(modeOnly)), 0);
    // The first handle still counts as valid.
    Raise(kCreate, 0, &block);
    NuroSessionHandle first = 1;
    EXPECT_TRUE(nuroSessionIsValid(&first));
}

TEST_F(Session, AdapterEventsBecomeSessionEvents)
{
    // The rows need a live session. The leave must stay the last row: after it the layer passes
    // member events on, and rows behind it would find nothing delivered.
    const NuroSessionHandle handle = Created();
    g_Events.clear();
    // An owner event points to its slot, whereas the member rows carry their connection id or slot
    // in the pointer value.
    const int32_t slotWord = 1;
    struct SCase {
        uint32_t adapterEvent;
        int32_t result;
        const void* data;
        int event;  // 0: nothing delivered
        int sessionResult;
        int32_t word;
    };
    const auto kGone = static_cast<int32_t>(0x80204022u);
    // Lock and unlock arrive with no data, so the words 1 and 0 expected for event 14 are made by
    // the layer. The failing rows before the leave do not end the session, as the rows after them
    // are still delivered.
    const SCase cases[] = {
        {kOwner, 0, &slotWord, 12, 0, 1},
        {kReject, 0, nullptr, 13, 0, 0},
        {kMemberJoin, 0, reinterpret_cast<const void*>(uintptr_t{0x101}), 7, 0, 1},
        // A connection id that holds no slot, a negative slot: nothing.
        {kMemberJoin, 0, reinterpret_cast<const void*>(uintptr_t{0x1FF}), 0, 0, 0},
        {kMemberLeave, 0, reinterpret_cast<const void*>(intptr_t{1}), 8, 0, 1},
        {kMemberLeave, 0, reinterpret_cast<const void*>(intptr_t{-1}), 0, 0, 0},
        {kDisconnect, static_cast<int32_t>(0x80204021u), nullptr, 9, static_cast<int32_t>(0x803c2005u), 0},
        {kLock, 0, nullptr, 14, 0, 1},
        {kUnlock, 0, nullptr, 14, 0, 0},
        {kInfo, 0, nullptr, 16, 0, 0},
        // An open keeps the adapter's code; a create translates it.
        {kOpen, kGone, nullptr, 1, kGone, 0},
        {kCreate, kGone, nullptr, 2, static_cast<int32_t>(0x803c1001u), 0},
        {kJoin, static_cast<int32_t>(0x80204413u), nullptr, 3, static_cast<int32_t>(0x803c2003u), 0},
        {kSearch, static_cast<int32_t>(0x80200003u), nullptr, 6, NURO_SESSION_ERROR_BUSY, 0},
        {kLeave, 0, nullptr, 4, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.adapterEvent);
        // Clearing for each row lets the size check prove that one adapter event gives exactly one
        // session event.
        g_Events.clear();
        Raise(c.adapterEvent, c.result, c.data);
        if (c.event == 0) {
            EXPECT_TRUE(g_Events.empty());
            continue;
        }
        ASSERT_EQ(g_Events.size(), 1u);
        EXPECT_EQ(g_Events[0].event, c.event);
        EXPECT_EQ(g_Events[0].result, c.sessionResult);
        EXPECT_EQ(g_Events[0].word, c.word);
    }
    // The leave ended the session: later member events go to the callback before the layer's.
    EXPECT_FALSE(nuroSessionIsValid(&handle));
    g_Events.clear();
    Raise(kMemberJoin, 0, reinterpret_cast<const void*>(uintptr_t{0x101}));
    EXPECT_TRUE(g_Events.empty());
    EXPECT_EQ(g_Chained.back(), static_cast<uint32_t>(kMemberJoin));
    // The callback that fails makes the event callback answer its code.
    EXPECT_EQ(_nuroSessionSetModuleCallback([](int, int, const void*) { return -1; }), &SessionCallback);
    EXPECT_EQ(_nuroSessionEventCallback(7, 0, nullptr), NURO_SESSION_ERROR_CALLBACK);
}

TEST_F(Session, TheOwnerKeepsItsInformationAndAMemberTakesTheOwners)
{
    // The session counts as owned while the local slot is 0; the test later moves it to 1 to turn
    // the same handle into a member's.
    NuroSessionHandle handle = Created();
    NuroSessionAttribute attribute{0, NURO_SESSION_ATTRIBUTE_INTEGER, 42, 0};
    const NuroSessionInfo newer{&attribute, 1, nullptr, 0};
    ASSERT_EQ(nuroSessionSetSessionInfo(&handle, &newer), 0);
    EXPECT_TRUE(g_Adapter.sessionInfoFlag);
    // The adapter reports information from elsewhere: the owner keeps its own.
    NuroSessionAttribute foreign{0, NURO_SESSION_ATTRIBUTE_INTEGER, 99, 0};
    const NuroSessionInfo other{&foreign, 1, nullptr, 0};
    // As large as the beacon's information field and zeroed, so that the final comparison can
    // cover all 432 bytes, including those behind the form.
    uint8_t buffer[432] = {};
    ASSERT_EQ(nuroSessionInfoToBinary(&other, buffer, sizeof(buffer)), 0);
    // Changes the information on the adapter's side without a request by the layer; the kInfo
    // event is what makes the layer look at it.
    g_Adapter.sessionInfo.assign(buffer, buffer + sizeof(buffer));
    Raise(kInfo, 0);
    NuroSessionInfo seen{};
    ASSERT_EQ(nuroSessionGetSessionInfo(&handle, &seen), 0);
    // 42 is the value set through the layer, neither the 5 from the create nor the 99 now held by
    // the adapter.
    EXPECT_EQ(seen.attributes[0].value, 42u);
    // A member takes it, and advertises it in its own beacon.
    g_Adapter.localSlot = 1;
    // Refused, so the 99 read below can come only from the second kInfo event.
    EXPECT_EQ(nuroSessionSetSessionInfo(&handle, &newer), NURO_SESSION_ERROR_NOT_OWNER);
    Raise(kInfo, 0);
    ASSERT_EQ(nuroSessionGetSessionInfo(&handle, &seen), 0);
    EXPECT_EQ(seen.attributes[0].value, 99u);
    EXPECT_EQ(std::memcmp(g_Adapter.beacon.data() + 32, buffer, 432), 0);
}

TEST_F(Session, SearchKeepsOnlyOpenMatchingSessionsAndJoinsByTicket)
{
    NuroSessionAttribute five{0, NURO_SESSION_ATTRIBUTE_INTEGER, 5, 0};
    NuroSessionAttribute six{0, NURO_SESSION_ATTRIBUTE_INTEGER, 6, 0};
    const NuroSessionInfo matching{&five, 1, nullptr, 0};
    const NuroSessionInfo notMatching{&six, 1, nullptr, 0};
    std::vector<uint8_t> shortData = BeaconOf(matching, 0);
    shortData.resize(100);
    std::vector<uint8_t> longOwner = BeaconOf(matching, 0);
    // Byte 31 is the low byte of the owner id's length. 40 exceeds the 22 bytes between offset 8
    // and the length at offset 30.
    longOwner[31] = 40;
    // Information longer than the beacon's field travels as far as it fitted: attribute 0 arrives
    // whole, the 600-byte value after it does not.
    std::vector<uint8_t> cutShort = BeaconOf(matching, 0);
    std::vector<uint8_t> large(600, 0xAB);
    NuroSessionAttribute fiveAndLarge[2] = {
        five, {1, NURO_SESSION_ATTRIBUTE_BINARY, 600, reinterpret_cast<uintptr_t>(large.data())}};
    const NuroSessionInfo tooLong{fiveAndLarge, 2, nullptr, 0};
    uint8_t field[Nuro::Session::kSessionInfoBufferSize] = {};
    // The call reports failure, yet what it wrote before running out of room stays in the field,
    // and the copy below relies on that.
    EXPECT_EQ(nuroSessionInfoToBinary(&tooLong, field, sizeof(field)), NURO_SESSION_ERROR_INVALID_PARAM);
    std::memcpy(cutShort.data() + 32, field, sizeof(field));
    // Each entry is the user data, the maximum members and the present members. Positions 0, 7 and
    // 8 survive the filter and become results 0, 1 and 2, so result numbers and adapter positions
    // differ from the second result on.
    g_Adapter.found = {
        {BeaconOf(matching, 1), 2, 1},     // kept: index 0
        {BeaconOf(matching, 0), 2, 2},     // full
        {BeaconOf(matching, 0, 0), 2, 1},  // not a session's beacon
        {BeaconOf(notMatching, 0), 2, 1},  // the query refuses it
        {shortData, 2, 1},                 // not the beacon's size
        {longOwner, 2, 1},                 // an owner id longer than its field
        {{}, 2, 1},                        // no user data
        {BeaconOf(matching, 0), 4, 0},     // kept: index 7
        {cutShort, 2, 1},                  // kept: index 8, with what fitted
    };

    NuroSessionSearchParam param{};
    param.queryId = 1;
    param.reference = &matching;
    // More than the nine gatherings listed, so the limit removes nothing and the count of 3 is due
    // to the filter.
    param.maxResults = 10;
    NuroSessionSearchInfo* search = nullptr;
    ASSERT_EQ(nuroSessionBeginSearch(&param, &search), 0);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(g_Adapter.search.gameMode, 2235951u);
    EXPECT_EQ(g_Adapter.search.attributeMin[0], 5);
    EXPECT_EQ(g_Adapter.search.attributeMax[0], 5);
    EXPECT_EQ(g_Adapter.search.attributeMin[1], -1);
    EXPECT_EQ(M()->isReady(), NURO_SESSION_ERROR_BUSY);
    Raise(kSearch, 0);
    EXPECT_EQ(M()->isReady(), 0);
    ASSERT_EQ(g_Events.back().event, NURO_SESSION_EVENT_SEARCH);

    ASSERT_EQ(nuroSessionGetSearchSessionNum(search), 3);
    NuroSessionTicket ticket{};
    ASSERT_EQ(nuroSessionGetSearchSessionTicket(search, 0, &ticket), 0);
    // The ticket holds the adapter's position, not the result number. Both are 0 here; result 2
    // below shows the difference with index 8.
    EXPECT_EQ(ticket.index, 0u);
    EXPECT_EQ(ticket.slotNum, 2);
    EXPECT_EQ(ticket.hostMigration, 1u);
    // Three results make 2 the last index. The join below uses this same ticket, so the refused
    // call must leave its fields as they were.
    EXPECT_EQ(nuroSessionGetSearchSessionTicket(search, 3, &ticket), NURO_SESSION_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroSessionGetSearchMemberNum(search, 1), 1) << "a gathering that reported no members";
    NuroSessionInfo info{};
    ASSERT_EQ(nuroSessionGetSearchSessionInfo(search, 1, &info), 0);
    EXPECT_EQ(info.attributes[0].value, 5u);
    ASSERT_EQ(nuroSessionGetSearchSessionInfo(search, 2, &info), 0);
    // One attribute of two: the part of the form that fitted is read back, and the cut value is
    // left out rather than failing the whole result.
    ASSERT_EQ(info.attributeCount, 1);
    EXPECT_EQ(info.attributes[0].value, 5u);
    NuroSessionTicket cutTicket{};
    ASSERT_EQ(nuroSessionGetSearchSessionTicket(search, 2, &cutTicket), 0);
    EXPECT_EQ(cutTicket.index, 8u);
    // The id's text starts at offset 4, which leaves 22 bytes for it, the same width as its space
    // in the beacon.
    uint8_t owner[26] = {};
    ASSERT_EQ(nuroSessionGetSearchOwnerInfo(search, 0, owner), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(owner + 4)), "owner-7");

    // An open among the listed results passes their adapter positions; an index beyond them fails.
    NuroSessionOpenParam open{};
    open.slotNum = 4;
    open.timeout = 30000;
    open.wanted = &matching;
    // Result numbers in the order wanted. Result 1 sits at adapter position 7 and result 0 at
    // position 0, so the adapter receives 7, 0 with the order kept.
    const int32_t listed[] = {1, 0};
    open.indices = listed;
    open.indexCount = 2;
    open.useGatheringList = 1;
    NuroSessionHandle handle = 0;
    ASSERT_EQ(nuroSessionOpen(&open, &handle), 0);
    EXPECT_EQ(g_Adapter.openIndices, (std::vector<int32_t>{7, 0}));
    // The wanted information becomes search criteria: its attribute 0 with the value 5 fills the
    // first one.
    EXPECT_EQ(g_Adapter.open.criteria[0].kind, 1u);
    EXPECT_EQ(g_Adapter.open.criteria[0].min, 5u);
    const int32_t slot = 0;
    // Finishes the open, so that the refusal below is about the index and not about a busy layer.
    Raise(kOpen, 0, &slot);
    const int32_t beyond[] = {3};
    open.indices = beyond;
    open.indexCount = 1;
    EXPECT_EQ(nuroSessionOpen(&open, &handle), NURO_SESSION_ERROR_INVALID_PARAM);

    // The join by ticket: below 20000 milliseconds refused; the ticket's fields reach the adapter.
    const NuroSessionJoinParam tooShort{&ticket, 0, 19999, 0};
    EXPECT_EQ(nuroSessionJoin(&tooShort, &handle), NURO_SESSION_ERROR_INVALID_PARAM);
    const NuroSessionJoinParam join{&ticket, 0, 20000, 1};
    // Accepted straight after two refused calls, which shows that neither left the layer busy.
    ASSERT_EQ(nuroSessionJoin(&join, &handle), 0);
    EXPECT_EQ(g_Adapter.join.index, 0u);
    EXPECT_EQ(g_Adapter.join.timeout, 20000u);
    EXPECT_EQ(g_Adapter.join.reserved, 1u);
    EXPECT_EQ(g_Adapter.join.extraFlag, 1u);
    // The ticket's slot count, not the 4 of the open before it.
    EXPECT_EQ(M()->beaconMaxMembers, 2);

    // Takes the address of the pointer, because ending the search also sets the caller's pointer
    // to null.
    EXPECT_EQ(nuroSessionEndSearch(&search), 0);
    EXPECT_EQ(search, nullptr);
    EXPECT_GE(g_Adapter.endSearches, 1u);
}

TEST_F(Session, AnOpenWithoutAListEndsTheSearchFirst)
{
    NuroSessionAttribute five{0, NURO_SESSION_ATTRIBUTE_INTEGER, 5, 0};
    const NuroSessionInfo matching{&five, 1, nullptr, 0};
    g_Adapter.found = {{BeaconOf(matching, 0), 2, 1}};
    NuroSessionSearchParam param{};
    param.queryId = 1;
    param.reference = &matching;
    NuroSessionSearchInfo* search = nullptr;
    ASSERT_EQ(nuroSessionBeginSearch(&param, &search), 0);
    Raise(kSearch, 0);
    ASSERT_EQ(nuroSessionGetSearchSessionNum(search), 1);
    // The answer is dropped on purpose: reading here keeps an earlier error from being taken for
    // one made by the open or the count after it.
    nuroGetLastError();

    NuroSessionOpenParam open{};
    open.slotNum = 2;
    open.timeout = 30000;
    open.advertised = &matching;
    NuroSessionHandle handle = 0;
    // Counted before the open, so the check is for exactly one more end, whatever the begin of the
    // search did.
    const uint32_t ended = g_Adapter.endSearches;
    ASSERT_EQ(nuroSessionOpen(&open, &handle), 0);
    EXPECT_EQ(g_Adapter.endSearches, ended + 1);
    // The search pointer can still be asked after the open ended its search; it answers 0 results,
    // and the next check shows that this 0 is not an error.
    EXPECT_EQ(nuroSessionGetSearchSessionNum(search), 0);
    EXPECT_EQ(nuroGetLastError(), 0) << "the search ended without a failure";
    EXPECT_EQ(g_Adapter.open.useGatheringList, 0u);
    // Here the 5 comes from the advertised information and lands in the gathering's own
    // attributes, while wanted information fills the criteria.
    EXPECT_EQ(g_Adapter.open.attributes[0], 5);
    // The open finishes with the own slot; the owner takes the adapter's information again.
    const int32_t slot = 0;
    Raise(kOpen, 0, &slot);
    EXPECT_EQ(g_Events.back().event, NURO_SESSION_EVENT_OPEN);
    EXPECT_EQ(g_Events.back().word, 0);
    EXPECT_TRUE(nuroSessionIsValid(&handle));
    EXPECT_EQ(handle, 1u);
}

TEST_F(Session, ARefusedRequestLeavesTheLayerReady)
{
    struct SCase {
        const char* name;
        int32_t (*request)(NuroSessionHandle* handle);
        int32_t expected;
    };
    // Leave and delete translate the adapter's refusal 0x80200400 to 0x803c0400; the begin of a
    // search hands it back unchanged.
    const SCase cases[] = {
        {"leave", [](NuroSessionHandle* h) { return nuroSessionLeave(h); }, static_cast<int32_t>(0x803c0400u)},
        {"delete", [](NuroSessionHandle* h) { return nuroSessionDelete(h); }, static_cast<int32_t>(0x803c0400u)},
        {"begin search",
         [](NuroSessionHandle*) {
             NuroSessionSearchParam param{};
             NuroSessionSearchInfo* search = nullptr;
             return nuroSessionBeginSearch(&param, &search);
         },
         static_cast<int32_t>(0x80200400u)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needs an adapter that accepts requests, which is why the refusal is switched on after it
        // and off again at the end of each round.
        NuroSessionHandle handle = Created();
        g_Adapter.requestResult = static_cast<int32_t>(0x80200400u);
        EXPECT_EQ(c.request(&handle), c.expected);
        // Ready without an event being raised: a refused request has no event coming, so a busy
        // state left behind would never end.
        EXPECT_EQ(M()->isReady(), 0);
        g_Adapter.requestResult = 0;
    }
    // Accepted, a leave keeps the layer busy until its event.
    NuroSessionHandle handle = Created();
    ASSERT_EQ(nuroSessionLeave(&handle), 0);
    EXPECT_EQ(M()->isReady(), NURO_SESSION_ERROR_BUSY);
    Raise(kLeave, 0);
    EXPECT_EQ(M()->isReady(), 0);
    EXPECT_EQ(nuroSessionLeave(&handle), NURO_SESSION_ERROR_NO_SESSION);
}

TEST_F(Session, OnlyTheOwnerDeletesAndLocks)
{
    NuroSessionHandle handle = Created();
    // From here on the local station is a member and no longer the owner, with the handle still
    // valid.
    g_Adapter.localSlot = 1;
    EXPECT_EQ(nuroSessionDelete(&handle), NURO_SESSION_ERROR_NOT_OWNER);
    EXPECT_EQ(nuroSessionSetLock(&handle, 1), NURO_SESSION_ERROR_NOT_OWNER);
    // The ownership check comes before the adapter is asked, so no delete reached it.
    EXPECT_EQ(g_Adapter.deletes, 0u);
    g_Adapter.localSlot = 0;
    ASSERT_EQ(nuroSessionSetLock(&handle, 1), 0);
    EXPECT_EQ(g_Adapter.lockAsked, 1);
    // The session reads as locked after this event; the request before it has just passed the wish
    // to the adapter.
    Raise(kLock, 0);
    EXPECT_TRUE(nuroSessionIsLocked(&handle));
    // Asking for the state the session already has is refused as a bad parameter.
    EXPECT_EQ(nuroSessionSetLock(&handle, 1), NURO_SESSION_ERROR_INVALID_PARAM);
    ASSERT_EQ(nuroSessionDelete(&handle), 0);
    EXPECT_EQ(g_Adapter.deletes, 1u);
    // The lock reads as gone as soon as the delete is accepted, before the delete event.
    EXPECT_FALSE(nuroSessionIsLocked(&handle));
    Raise(kDelete, 0);
    EXPECT_EQ(g_Events.back().event, NURO_SESSION_EVENT_DELETE);
    NuroSessionHandle none = 0;
    EXPECT_EQ(nuroSessionSetLock(&none, 0), NURO_SESSION_ERROR_NO_SESSION);
    EXPECT_EQ(nuroGetLastError(), NURO_SESSION_ERROR_NO_SESSION);
}

TEST_F(Session, MessagesTravelAsModule60OneDeliveredPerPoll)
{
    NuroSessionHandle handle = Created();
    NuroSessionMessageDestination one{1, nullptr, 0};
    // A send answers the number of bytes sent. With 0x12 the message goes out as kind 2, to one
    // member: slot 1 becomes connection id 0x101.
    EXPECT_EQ(nuroSessionSendMessage(&handle, "hi", 2, &one, 0x12), 2);
    const int32_t slots[] = {0, 1, 40};
    NuroSessionMessageDestination some{0, slots, 3};
    // A list of slots becomes a bit mask: slots 0 and 1 give 0x1 | 0x2 = 0x3, and 40 adds no bit.
    EXPECT_EQ(nuroSessionSendMessage(&handle, "all", 3, &some, 3), 3);
    EXPECT_EQ(nuroSessionSendMessage(&handle, "x", 1, nullptr, 1), 1);
    EXPECT_EQ(nuroSessionSendMessage(&handle, "x", 1, nullptr, 2), NURO_SESSION_ERROR_NO_DESTINATION);
    EXPECT_EQ(nuroSessionSendMessage(&handle, "x", 1, nullptr, 4), NURO_SESSION_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroSessionSendMessage(&handle, nullptr, 1, nullptr, 1), -1);
    // Just the three accepted sends reached the adapter; the three refused ones were stopped
    // earlier.
    ASSERT_EQ(g_Adapter.sent.size(), 3u);
    EXPECT_EQ(g_Adapter.sent[0].kind, 2);
    EXPECT_EQ(g_Adapter.sent[0].target, 0x101u);
    EXPECT_EQ(g_Adapter.sent[0].text, "hi");
    EXPECT_EQ(g_Adapter.sent[0].module, NURO_MODULE_SESSION);
    EXPECT_EQ(g_Adapter.sent[1].target, 0x3u);
    EXPECT_EQ(g_Adapter.sent[2].kind, 1);

    // Two waiting messages, the first from a station without a slot: dropped, then one per poll.
    auto message = [](const char* text) {
        // The text follows 56 bytes that the layer does not deliver; the message seen below is
        // "one" alone.
        std::vector<uint8_t> bytes(56, 0);
        bytes.insert(bytes.end(), text, text + std::strlen(text));
        return bytes;
    };
    g_Adapter.received.push_back({0x1FF, message("lost")});
    g_Adapter.received.push_back({0x101, message("one")});
    g_Adapter.received.push_back({0x101, message("two")});
    g_Events.clear();
    // The dropped message uses up this poll: it is released, but the next one waits for the
    // following poll.
    nuroPoll();
    EXPECT_TRUE(g_Events.empty());
    EXPECT_EQ(g_Adapter.released, 1u);
    nuroPoll();
    ASSERT_EQ(g_Events.size(), 1u);
    EXPECT_EQ(g_Events[0].event, NURO_SESSION_EVENT_MESSAGE);
    EXPECT_EQ(g_Events[0].word, 1);
    EXPECT_EQ(g_Events[0].message, "one");
    EXPECT_EQ(g_Adapter.released, 2u);
    // Not established: nothing is taken.
    M()->established = false;
    nuroPoll();
    EXPECT_EQ(g_Adapter.received.size(), 1u);
}

TEST_F(Session, MemberQueriesAndSlotHelpers)
{
    NuroSessionHandle handle = Created();
    NuroNetAddr address{};
    EXPECT_EQ(nuroSessionGetMemberAddr(&handle, 1, &address), 0);
    EXPECT_EQ(address.words[2], 0x101u);
    EXPECT_EQ(address.words[1], 0x2u);
    // Must run before the failing query below, which overwrites the connection id in the address
    // with 255.
    EXPECT_EQ(nuroSessionLookupSlot(&handle, &address), 1);
    EXPECT_EQ(nuroSessionGetMemberAddr(&handle, 3, &address), NURO_SESSION_ERROR_NO_MEMBER);
    EXPECT_EQ(address.words[2], 255u);
    NuroSessionQosInfo qos{};
    EXPECT_EQ(nuroSessionGetQosInfo(&handle, 1, &qos), 0);
    EXPECT_EQ(qos.remote, 1u);
    EXPECT_EQ(nuroSessionGetQosInfo(&handle, 0, &qos), 0);
    EXPECT_EQ(qos.remote, 0u);
    EXPECT_EQ(nuroSessionGetQosInfo(&handle, 3, &qos), NURO_SESSION_ERROR_NO_MEMBER);
    // A negative slot is a bad parameter, while slot 3, in range but empty, is a missing member.
    EXPECT_EQ(nuroSessionGetQosInfo(&handle, -1, &qos), NURO_SESSION_ERROR_INVALID_PARAM);
    uint32_t id = 0;
    EXPECT_EQ(nuroSessionGetMemberId(&handle, 1, &id, sizeof(id)), 0);
    EXPECT_EQ(id, 5001u);
    EXPECT_TRUE(nuroSessionMemberIsValid(&handle, 1));
    EXPECT_FALSE(nuroSessionMemberIsValid(&handle, 2));
    EXPECT_EQ(nuroSessionGrantOwnership(&handle, 1), NURO_SESSION_ERROR_NOT_SUPPORTED);

    struct SCase {
        uint32_t mask;
        int32_t slot;
    };
    // The answer is the lowest set bit: 0x6 has bits 1 and 2 set and gives 1, and an empty mask
    // gives -1.
    for (const SCase c : {SCase{0x8, 3}, SCase{0x80000000u, 31}, SCase{0, -1}, SCase{0x6, 1}}) {
        EXPECT_EQ(nuroSessionSlotId(&c.mask), c.slot) << c.mask;
    }
    // Without a valid session the counts answer -1 with the no-session code.
    NuroSessionHandle* none = nullptr;
    EXPECT_EQ(nuroSessionGetMemberNum(none), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_SESSION_ERROR_NO_SESSION);
}

}  // namespace nuro_session_test
