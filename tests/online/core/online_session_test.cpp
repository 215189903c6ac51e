// The two-player session over the session layer and a scripted adapter: the automatic match with the
// player's brave, the member entries it fills and the opponent it keeps, the lock by the host only,
// the session events and what each leaves (owner change, loss, rejection, a member leaving), event
// slots outside the member entries, a search that reports more rooms than the session keeps, and the
// found room's information read back; and the matching steps' failures over the session.
#include "online/core/online_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "online/core/net_record_card.h"
#include "online/core/online_error.h"
#include "online/core/online_library_hooks.h"
#include "online/core/online_main.h"
#include "online/core/online_matching.h"
#include "online/core/online_manager.h"
#include "online/core/srv_data_request.h"
#include "online/net/nuro_session_info.h"
#include "support/online/online_layer_test.h"
#include "support/online/scripted_session_port.h"

namespace online_session_test {

using namespace online_support::scripted_session;

// Drives a session through requests and the answers a scripted adapter gives to them. A test makes
// a request on the session, delivers the answer with Raise or directly through
// NuroSessionCallback, and then checks the state, the member entries and the application error.
// g_Adapter is shared by the tests: it holds what the session asked for and what it will be told,
// so the fixture resets it before each test. The port has to be in place before Online_Init, and
// the handlers have to exist before Session() is used. The room information codec and the name
// setter are checked without the fixture.
COnlineManager* Manager() { return COnlineManager::GetInstance(); }

constexpr int32_t kBrave = 5000;

// The information of a room made by a player of the same brave: its seven matching attributes.
NuroSessionInfo RoomOfBrave()
{
    // Static because the returned NuroSessionInfo holds only a pointer to this array; an automatic
    // array would be gone by the time the caller encodes the room. Attributes 0 and 1 both carry
    // the brave, the two that the search test reads back.
    static NuroSessionAttribute s_Attributes[] = {
        {0, NURO_SESSION_ATTRIBUTE_INTEGER, kBrave, 0}, {1, NURO_SESSION_ATTRIBUTE_INTEGER, kBrave, 0},
        {2, NURO_SESSION_ATTRIBUTE_INTEGER, 0, 0},      {3, NURO_SESSION_ATTRIBUTE_INTEGER, 0, 0},
        {4, NURO_SESSION_ATTRIBUTE_INTEGER, 0, 0},      {5, NURO_SESSION_ATTRIBUTE_INTEGER, 0, 0},
        {6, NURO_SESSION_ATTRIBUTE_INTEGER, 0, 0},
    };
    // The count has to follow the array: seven entries, ids 0 to 6.
    return NuroSessionInfo{s_Attributes, 7, nullptr, 0};
}

// Gives each test a started manager with its session handler, and puts back the process-wide
// things it touches: the port, the player's record card and the stored opponent.
class OnlineSessionTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        g_Adapter = SAdapter{};
        g_Adapter.slotNum = 2;
        g_Chained.clear();
        // Installed before Online_Init because the session layer takes its adapter when it starts.
        NuroSessionSetAdapterPort(&kPort);
        // The player's own record card, at the head of the user data, gives the brave and the name.
        m_Saved = *net_record_card::pGetRecordCard(1);
        // The brave and the name are written before any match is asked for, since a request reads
        // them from the card to fill its attributes and the local player name.
        net_record_card::pGetRecordCard(1)->Set<SNetRecordCardData::kBrave>(kBrave);
        net_record_card::pGetRecordCard(1)->SetName("PLAYER1");
        ASSERT_EQ(Online_Init(nullptr), 1);
        Manager()->CreateOnlineMainHandler();
        Manager()->CreateSessionHandler();
        ASSERT_NE(Session(), nullptr);
        // Two members and at most fifty kept search results; the search test relies on the fifty,
        // where index 49 is the last valid one.
        Session()->Initialize(2, 50);
    }
    void TearDown() override
    {
        // The manager is reset first, while the scripted port is still there to take any call made
        // on the way down.
        Manager()->Reset();
        NuroSessionSetAdapterPort(nullptr);
        *net_record_card::pGetRecordCard(1) = m_Saved;
        // The opponent is kept in CCafeNet and not in the session, so it outlives the manager's
        // reset and would show up in the next test.
        CCafeNet::ResetEnemyInfo();
        COnlineLayerTest::TearDown();
    }
    // Asked from the manager at every use: the handler is destroyed and created again inside some
    // tests, so a kept pointer would dangle.
    static COnlineSession* Session() { return Manager()->pGetSession(); }
    // An automatic match that met: the open's event with the given own slot.
    static void Matched(int32_t localSlot)
    {
        // The adapter's own slot and the slot sent with the open event must agree: 0 makes the
        // player host, 1 makes him a plain member. A failed ASSERT here leaves only this helper,
        // and the calling test goes on.
        g_Adapter.localSlot = localSlot;
        ASSERT_TRUE(Session()->bAutoMatchSession(2));
        const int32_t slot = localSlot;
        Raise(kOpen, 0, &slot);
        ASSERT_EQ(Session()->eGetState(), E_SESSION_STATE_IN_SESSION);
    }
    // A copy by value of all that a session event may change in the member list, so that one
    // comparison before and after an event shows whether anything moved. The defaulted comparison
    // goes through the arrays element by element.
    struct SMembers {
        uint32_t ids[2];
        uint32_t flags[2];
        uint32_t hello;
        int32_t count;
        bool operator==(const SMembers&) const = default;
    };
    static SMembers Members()
    {
        SMembers m{};
        for (int32_t slot = 0; slot < 2; ++slot) {
            m.ids[slot] = Session()->pGetPlayerInfo(slot)->Id.uiPrincipalId;
            m.flags[slot] = Session()->pGetPlayerInfo(slot)->uiFlags;
        }
        m.hello = Session()->uiGetHelloFlags();
        m.count = Session()->GetMemberCount();
        return m;
    }

private:
    // The card as it was before SetUp changed it; TearDown writes it back.
    _SNetRecordCardData m_Saved;
};

TEST_F(OnlineSessionTest, AutoMatchAdvertisesTheBraveMeetsAndKeepsTheOpponent)
{
    EXPECT_TRUE(COnlineSession::RegistSearchQuery()) << "the query the start-up registered can be registered again";
    ASSERT_TRUE(Session()->bAutoMatchSession(2));
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_AUTO_MATCHING);
    EXPECT_TRUE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED));
    EXPECT_TRUE(Session()->IsCannotCancelMatching()) << "from the accepted request to its open";
    // What the adapter received is checked before the open is answered, so these values come from
    // the request alone.
    EXPECT_EQ(g_Adapter.open.maxMembers, 2u);
    EXPECT_EQ(g_Adapter.open.attributes[0], kBrave);
    EXPECT_EQ(g_Adapter.open.attributes[1], 2);
    // The range is the configured one (none configured here): only the own brave.
    EXPECT_EQ(g_Adapter.open.criteria[0].min, static_cast<uint32_t>(kBrave));
    EXPECT_EQ(g_Adapter.open.criteria[0].max, static_cast<uint32_t>(kBrave));
    EXPECT_EQ(g_Adapter.open.criteria[1].min, 2u);
    EXPECT_EQ(g_Adapter.open.criteria[1].max, 2u);
    EXPECT_STREQ(CCafeNet::strGetLocalPlayerName(), "PLAYER1");

    // Own slot 0 makes this player the host, and the opponent is then the entry in slot 1.
    const int32_t slot = 0;
    Raise(kOpen, 0, &slot);
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_IN_SESSION);
    EXPECT_EQ(Session()->uiGetLayerState(), 3u);
    EXPECT_EQ(Session()->GetLocalSlot(), 0);
    EXPECT_TRUE(Session()->IsHost());
    EXPECT_EQ(Session()->GetMemberCount(), 2);
    for (int32_t member = 0; member < 2; ++member) {
        const COnlineSession::SPlayerInfo* entry = Session()->pGetPlayerInfo(member);
        ASSERT_NE(entry, nullptr);
        // Ids follow the slot: 5000 for slot 0 and 5001 for slot 1, which is why the opponent kept
        // below is 5001.
        EXPECT_EQ(entry->Id.uiPrincipalId, 5000u + static_cast<uint32_t>(member));
        EXPECT_STREQ(entry->szName, "A");
        EXPECT_EQ(entry->uiSlot, static_cast<uint32_t>(member));
        EXPECT_FALSE(Session()->IsPlayerInfoValid(member)) << "valid only once the match data are known";
    }
    EXPECT_EQ(CCafeNet::uiGetEnemyPrincipalId(), 5001u);
    EXPECT_STREQ(CCafeNet::strGetEnemyName(), "A");
    EXPECT_TRUE(Session()->IsCannotCancelMatching()) << "two members are in the session";

    Session()->SetPlayerInfo(1, 1, 0);
    EXPECT_TRUE(Session()->IsPlayerInfoValid(1));
    // Masked, so that other bits in the flags word, whatever they are, do not disturb the check.
    EXPECT_EQ(Session()->pGetPlayerInfo(1)->uiFlags & COnlineSession::SPlayerInfo::kFlagChatOff,
              COnlineSession::SPlayerInfo::kFlagChatOff);
    // Joined and valid are separate counts: two members are in the session, but only entry 1 has
    // been given its match data.
    EXPECT_EQ(Session()->GetValidMemberNum(), 1);

    // The close: the module bit goes, the leave's event ends in idle with the member list cleared.
    ASSERT_TRUE(Session()->CloseSession());
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_CLOSING);
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED));
    EXPECT_EQ(g_Adapter.leaves, 1u);
    Raise(kLeave, 0);
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_IDLE);
    // -1 and not 0: without a session there is no member list at all, which differs from an empty
    // one.
    EXPECT_EQ(Session()->GetMemberCount(), -1);
    EXPECT_EQ(Session()->uiGetLayerState(), 0u);
    EXPECT_FALSE(Session()->CloseSession()) << "nothing left to close";
}

TEST_F(OnlineSessionTest, OnlyTheHostLocksAndAMemberStartsWithoutALock)
{
    Matched(1);
    EXPECT_FALSE(Session()->IsHost());
    EXPECT_FALSE(Session()->LockSession());
    // -1 is the value a fresh adapter starts with, so the refusal came from the session itself and
    // no lock call went out.
    EXPECT_EQ(g_Adapter.lockAsked, -1);
    EXPECT_TRUE(Session()->StartSession());
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_STARTED);
    EXPECT_EQ(g_Adapter.lockAsked, -1);
    EXPECT_FALSE(Session()->isLockPending());
}

TEST_F(OnlineSessionTest, TheHostsLockIsPendingUntilItsEvent)
{
    Matched(0);
    ASSERT_TRUE(Session()->LockSession());
    EXPECT_EQ(g_Adapter.lockAsked, 1);
    EXPECT_TRUE(Session()->isLockPending());
    // The state moves on with the request and does not wait for the lock's event; only the pending
    // flag tells that the answer is still to come.
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_STARTED);
    Raise(kLock, 0);
    EXPECT_FALSE(Session()->isLockPending());
    EXPECT_TRUE(Session()->IsSessionLocked());
    EXPECT_FALSE(Session()->LockSession()) << "already locked";
    EXPECT_TRUE(Session()->StopSession());
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_IN_SESSION);
}

TEST_F(OnlineSessionTest, SessionEventsLeaveTheirStates)
{
    const auto kFail = static_cast<int32_t>(0x803C0400u);
    const int32_t slot1 = 1;
    // One row: the state to reach first, the event and its result, then the state and application
    // error expected. lostNeedsClose marks a loss, after which matching still cannot be cancelled.
    struct SCase {
        const char* what;
        E_SESSION_STATE before;
        int event;
        int32_t result;
        E_SESSION_STATE after;
        int32_t appError;
        bool lostNeedsClose;
    };
    // The same event can end differently by state: a loss keeps the state in session, ends a
    // started battle as ended by the other side, and fails a match under way. One bye result,
    // 0x803C2004, is tolerated, while another failure of the same event fails the session.
    const SCase cases[] = {
        {"owner change", E_SESSION_STATE_IN_SESSION, NURO_SESSION_EVENT_OWNER, 0, E_SESSION_STATE_IN_SESSION,
         ONLINE_APP_ERROR_OWNER_CHANGED, false},
        {"failed owner change", E_SESSION_STATE_IN_SESSION, NURO_SESSION_EVENT_OWNERSHIP, kFail,
         E_SESSION_STATE_FAILED, ONLINE_APP_ERROR_OWNER_CHANGED, false},
        {"lost before the battle", E_SESSION_STATE_IN_SESSION, NURO_SESSION_EVENT_LOST, kFail,
         E_SESSION_STATE_IN_SESSION, 0, true},
        {"lost in the battle", E_SESSION_STATE_STARTED, NURO_SESSION_EVENT_LOST, kFail,
         E_SESSION_STATE_ENDED_BY_OTHER, 0, true},
        {"lost while matching", E_SESSION_STATE_AUTO_MATCHING, NURO_SESSION_EVENT_LOST, kFail,
         E_SESSION_STATE_FAILED, 0, true},
        {"rejected", E_SESSION_STATE_IN_SESSION, NURO_SESSION_EVENT_REJECT, 0, E_SESSION_STATE_ENDED_BY_OTHER, 0,
         false},
        {"failed rejection", E_SESSION_STATE_IN_SESSION, NURO_SESSION_EVENT_REJECT, kFail, E_SESSION_STATE_FAILED,
         0, false},
        {"member gone already", E_SESSION_STATE_IN_SESSION, NURO_SESSION_EVENT_BYE,
         static_cast<int32_t>(0x803C2004u), E_SESSION_STATE_IN_SESSION, 0, false},
        {"member left badly", E_SESSION_STATE_IN_SESSION, NURO_SESSION_EVENT_BYE, kFail, E_SESSION_STATE_FAILED, 0,
         false},
        {"data", E_SESSION_STATE_IN_SESSION, NURO_SESSION_EVENT_MESSAGE, kFail, E_SESSION_STATE_IN_SESSION, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a newly started layer and cleared errors, in the same order as SetUp,
        // because the row before may have left a failed session or an application error.
        Manager()->Reset();
        COnlineError::Clear();
        g_Adapter = SAdapter{};
        g_Adapter.slotNum = 2;
        NuroSessionSetAdapterPort(&kPort);
        ASSERT_EQ(Online_Init(nullptr), 1);
        Manager()->CreateOnlineMainHandler();
        Manager()->CreateSessionHandler();
        Session()->Initialize(2, 50);
        Matched(0);
        if (c.before == E_SESSION_STATE_STARTED) {
            ASSERT_TRUE(Session()->StartSession());
        } else if (c.before == E_SESSION_STATE_AUTO_MATCHING) {
            // A match is completed and closed first, then a second one is asked for and left
            // unanswered, which keeps the session in automatic matching.
            ASSERT_TRUE(Session()->CloseSession());
            Raise(kLeave, 0);
            ASSERT_TRUE(Session()->bAutoMatchSession(2));
        }
        ASSERT_EQ(Session()->eGetState(), c.before);
        // Handed straight to the session's callback, so the layer below does not learn of it; that
        // is why a loss needs the separate disconnect further down. The callback returns 0 even
        // for a failed result.
        EXPECT_EQ(NuroSessionCallback(c.event, c.result, &slot1), 0);
        EXPECT_EQ(Session()->eGetState(), c.after);
        EXPECT_EQ(COnlineError::GetAppError(), c.appError);
        // True for a loss, for an open still unanswered, or while two members are listed. The
        // count is read after the event, so a row whose event empties the list expects false.
        EXPECT_EQ(Session()->IsCannotCancelMatching(), c.lostNeedsClose || Session()->GetMemberCount() >= 2 ||
                                                           c.before == E_SESSION_STATE_AUTO_MATCHING);
        if (c.lostNeedsClose && c.before != E_SESSION_STATE_AUTO_MATCHING) {
            // A lost session closes although the layer holds none any longer (an open that has not
            // answered keeps the layer busy, so the match's loss waits for it).
            Raise(kDisconnect, static_cast<int32_t>(0x80204021u));
            EXPECT_TRUE(Session()->CloseSession());
        }
    }
}

TEST_F(OnlineSessionTest, AnEventSlotOutsideTheMembersIsIgnored)
{
    Matched(0);
    // Slot 1 announced and left: its hello flag goes back.
    const SMembers before = Members();
    // 2 is the first slot past the two members, and -1 and 0x80000000 are negative. 31 would still
    // fit as a bit in a 32-bit flags word but has no member entry, so the slot must be checked
    // against the member count and not against the word's width.
    for (const int32_t slot : {2, -1, 31, static_cast<int32_t>(0x80000000u)}) {
        SCOPED_TRACE(slot);
        for (const int event : {NURO_SESSION_EVENT_JOIN, NURO_SESSION_EVENT_HELLO, NURO_SESSION_EVENT_BYE}) {
            EXPECT_EQ(NuroSessionCallback(event, 0, &slot), 0);
            EXPECT_EQ(Members(), before);
            EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_IN_SESSION);
        }
    }
    EXPECT_EQ(NuroSessionCallback(NURO_SESSION_EVENT_HELLO, 0, nullptr), 0) << "no slot at all";
    EXPECT_EQ(Members(), before);

    const int32_t slot1 = 1;
    EXPECT_EQ(NuroSessionCallback(NURO_SESSION_EVENT_HELLO, 0, &slot1), 0);
    EXPECT_TRUE(Session()->isHelloChk());
    EXPECT_EQ(Members(), before) << "the member's id and name are known at once: no hello left waiting";
    // Bit 0 alone: the adapter stops reporting slot 1 before the bye is delivered. The entry's id
    // then falls to 0 and the count from two to one.
    g_Adapter.validSlots = 0x1;
    EXPECT_EQ(NuroSessionCallback(NURO_SESSION_EVENT_BYE, 0, &slot1), 0);
    EXPECT_EQ(Session()->pGetPlayerInfo(1)->Id.uiPrincipalId, 0u);
    EXPECT_EQ(Session()->GetMemberCount(), 1);
}

// A member announced whose name cannot be read yet is asked again at every poll, and given up after
// 300 polls; one whose name arrives in time is taken.
TEST_F(OnlineSessionTest, AnAnnouncedMemberIsAskedAgainUntilKnownOrGivenUp)
{
    Matched(0);
    const int32_t slot1 = 1;
    // Both rounds use one session, so the second also shows that a new hello empties the name
    // taken in the first and starts the poll count again.
    for (const bool givenUp : {false, true}) {
        SCOPED_TRACE(givenUp ? "given up" : "named at the 300th poll");
        g_Adapter.namesFail = true;
        NuroSessionCallback(NURO_SESSION_EVENT_HELLO, 0, &slot1);
        // One bit for each slot: slot 1 gives 1 << 1 = 0x2.
        ASSERT_EQ(Session()->uiGetHelloFlags(), 0x2u);
        EXPECT_STREQ(Session()->pGetPlayerInfo(1)->szName, "");
        // Runs from 1 to 299, leaving the 300th poll for the line after the name's fate is set.
        for (uint32_t poll = 1; poll < 300; ++poll) {
            Session()->Poling();
        }
        EXPECT_EQ(Session()->uiGetHelloFlags(), 0x2u) << "still asked after 299 polls";
        g_Adapter.namesFail = givenUp;
        Session()->Poling();
        // A name that arrives on the 300th poll clears the bit at once. A failure on that poll
        // leaves it standing, and only the next poll drops it.
        EXPECT_EQ(Session()->uiGetHelloFlags(), givenUp ? 0x2u : 0u);
        Session()->Poling();
        EXPECT_EQ(Session()->uiGetHelloFlags(), 0u) << "known, or given up after 300 polls";
        EXPECT_STREQ(Session()->pGetPlayerInfo(1)->szName, givenUp ? "" : "A");
    }
}

TEST_F(OnlineSessionTest, ASearchOfSixtyRoomsKeepsFiftyWithTheirInformation)
{
    const NuroSessionInfo room = RoomOfBrave();
    for (int32_t i = 0; i < 60; ++i) {
        g_Adapter.found.push_back({BeaconOf(room, 0), 2, 1});
    }
    ASSERT_TRUE(Session()->ScanSession());
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_SEARCHING);
    EXPECT_EQ(g_Adapter.search.attributeMin[0], kBrave);
    EXPECT_EQ(g_Adapter.search.attributeMax[1], kBrave);
    Raise(kSearch, 0);
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_IDLE);
    // The reported count may exceed the fifty kept, so it is only bounded from below; the valid
    // count is the exact one.
    EXPECT_GE(Session()->GetSearchResultCount(), 50);
    EXPECT_EQ(Session()->GetValidSearchResultCount(), 50);
    EXPECT_EQ(Session()->pGetSearchResult(50), nullptr);
    const COnlineSession::SSearchResult* last = Session()->pGetSearchResult(49);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->uiIndex, 49u);
    online_room_info::SRoomInfo decoded{};
    // A result keeps the room's information in its encoded form, so it has to be decoded before
    // its fields can be read.
    ASSERT_TRUE(online_room_info::bDecodeRoomInfo(last->abyInfo, sizeof(last->abyInfo), &decoded));
    EXPECT_EQ(decoded.uiSlotNum, 2u);
    EXPECT_EQ(decoded.uiMemberNum, 1u);
    EXPECT_EQ(decoded.auiAttributes[0], static_cast<uint32_t>(kBrave));
    EXPECT_EQ(decoded.auiAttributes[1], static_cast<uint32_t>(kBrave));

    // A join by a found room's index; an index the search did not find is refused.
    EXPECT_FALSE(Session()->JoinSession(Session()->GetSearchResultCount()));
    EXPECT_FALSE(Session()->JoinSession(-1));
    // The index goes to the adapter unchanged, so a result's place in the list has to match the
    // adapter's own order.
    ASSERT_TRUE(Session()->JoinSession(3));
    EXPECT_EQ(Session()->eGetState(), E_SESSION_STATE_JOINING);
    EXPECT_EQ(g_Adapter.join.index, 3u);
}

TEST(OnlineRoomInfo, TheDecoderTakesOnlyWhatTheEncoderCanWrite)
{
    NuroSessionAttribute attributes[] = {
        {0, NURO_SESSION_ATTRIBUTE_INTEGER, 4000, 0},
        {2, NURO_SESSION_ATTRIBUTE_INTEGER, 9, 0},
        {3, NURO_SESSION_ATTRIBUTE_RANGE, 1, 5},      // not a room's value: not kept
        {9, NURO_SESSION_ATTRIBUTE_INTEGER, 1, 0},    // beyond the seven
    };
    const NuroSessionInfo info{attributes, 4, nullptr, 0};
    uint8_t bytes[online_room_info::kRoomInfoBytes];
    ASSERT_TRUE(online_room_info::bEncodeRoomInfo(info, 2, 1, 1, bytes));
    online_room_info::SRoomInfo room{};
    ASSERT_TRUE(online_room_info::bDecodeRoomInfo(bytes, sizeof(bytes), &room));
    // Bits 0 and 2 are set, for the two attributes kept: 1 + 4 = 0x5. The range and attribute 9
    // are dropped without failing the encode.
    EXPECT_EQ(room.uiAttributeMask, 0x5u);
    EXPECT_EQ(room.auiAttributes[0], 4000u);
    EXPECT_EQ(room.auiAttributes[2], 9u);
    EXPECT_EQ(room.uiHostMigration, 1u);

    // Offsets are in bytes: slots at 0, members at 4, the attribute mask at 12, and the values
    // from 16 on, four bytes each. Seven values end at 44, so no word starts there and 44 is free
    // to mark the size case.
    struct SCase {
        const char* what;
        uint32_t offset;  // the word changed (44: the size cut by one)
        uint32_t value;
    };
    // Each row breaks one rule of an otherwise good block. 0x85 adds bit 7 to the mask 0x5, the
    // first beyond attributes 0 to 6. 16 + 4 is the value of attribute 1, which the mask leaves
    // unmarked and which must therefore stay zero.
    const SCase refused[] = {
        {"no slots", 0, 0}, {"more than 32 slots", 0, 33}, {"more members than slots", 4, 3},
        {"an attribute beyond the seven", 12, 0x85}, {"a value of an attribute not marked", 16 + 4, 7},
        {"one byte short", 44, 0},
    };
    for (const SCase& c : refused) {
        SCOPED_TRACE(c.what);
        uint8_t changed[online_room_info::kRoomInfoBytes];
        std::memcpy(changed, bytes, sizeof(changed));
        uint32_t size = sizeof(changed);
        if (c.offset == 44) {
            size -= 1;
        } else {
            // Words are stored with the highest byte first: 33 becomes 00 00 00 21 in hexadecimal.
            changed[c.offset] = static_cast<uint8_t>(c.value >> 24);
            changed[c.offset + 1] = static_cast<uint8_t>(c.value >> 16);
            changed[c.offset + 2] = static_cast<uint8_t>(c.value >> 8);
            changed[c.offset + 3] = static_cast<uint8_t>(c.value);
        }
        online_room_info::SRoomInfo out{};
        // A mark that none of the changed blocks contains, so any write to the output before the
        // refusal would show.
        out.uiSlotNum = 77;
        EXPECT_FALSE(online_room_info::bDecodeRoomInfo(changed, size, &out));
        EXPECT_EQ(out.uiSlotNum, 77u) << "nothing written on a refusal";
    }
    // The encoder holds to the same limit as the decoder: three members do not fit in two slots.
    EXPECT_FALSE(online_room_info::bEncodeRoomInfo(info, 2, 3, 0, bytes));
}

TEST(OnlineSessionName, ANameOfTwentyBytesOrMoreIsNotTaken)
{
    // A name that is too long is refused whole and not cut short, and a null one is ignored; in
    // both cases the earlier name stays. Nineteen bytes is the longest taken, which with the
    // terminator makes twenty.
    COnlineSession::SPlayerInfo entry{};
    entry.SetOnlineName("first");
    entry.SetOnlineName("abcdefghijklmnopqrst");  // 20 bytes
    EXPECT_STREQ(entry.szName, "first");
    entry.SetOnlineName("abcdefghijklmnopqrs");  // 19 bytes
    EXPECT_STREQ(entry.szName, "abcdefghijklmnopqrs");
    entry.SetOnlineName(nullptr);
    EXPECT_STREQ(entry.szName, "abcdefghijklmnopqrs");
}

}  // namespace online_session_test

namespace online_session_test {

// The matching steps over the session, in the lobby: each step's failure ends its update with the
// step's own application error and the latch; a connect while not signed in waits without it.
TEST_F(OnlineSessionTest, EachMatchingStepEndsItsFailureWithItsOwnError)
{
    COnlineState* state = Manager()->pGetState();
    state->RequestEnterLobby();
    // Signing in takes several polls, and the connect step below would only wait if the lobby had
    // not been reached.
    ASSERT_TRUE(bPumpUntil([state] { return state->IsInLobby(); }));
    COnlineMain* main = Manager()->pGetOnlineMain();
    ASSERT_NE(main, nullptr);
    const auto kFail = static_cast<int32_t>(0x80204413u);
    const NuroSessionInfo room = RoomOfBrave();
    // One step as a pair of member functions: start makes the request, and update is called until
    // it returns true.
    struct SCase {
        const char* what;
        bool (COnlineMain::*start)();
        bool (COnlineMain::*update)();
        uint32_t event;
        int32_t appError;
    };
    // No two neighbouring rows expect the same error, so a code left over from the row before
    // cannot pass for the new one.
    const SCase cases[] = {
        {"automatic match", &COnlineMain::bTryAutoMatch, &COnlineMain::bUpdateAutoMatch, kOpen,
         ONLINE_APP_ERROR_NOT_FOUND},
        {"create", &COnlineMain::bTryCreateRoom, &COnlineMain::bUpdateCreateRoom, kCreate,
         ONLINE_APP_ERROR_CREATE_ROOM},
        {"search", &COnlineMain::bTrySearchRoom, &COnlineMain::bUpdateSearchRoom, kSearch,
         ONLINE_APP_ERROR_NOT_FOUND},
        {"join", &COnlineMain::bTryJoinRoom, &COnlineMain::bUpdateJoinRoom, kJoin, ONLINE_APP_ERROR_JOIN_ROOM},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before ended latched, and a latched update finishes at once without looking at
        // the session.
        main->ClearFailureLatch();
        ASSERT_TRUE(main->bTryConnectMatchingServer());
        ASSERT_TRUE(main->bUpdateConnectMatchingServer());
        ASSERT_TRUE(main->isSucceeded());
        if (c.event == kJoin) {
            // A room to join: a search that found one.
            g_Adapter.found = {{BeaconOf(room, 0), 2, 1}};
            ASSERT_TRUE(main->bTrySearchRoom());
            Raise(kSearch, 0);
            ASSERT_TRUE(main->bUpdateSearchRoom());
            ASSERT_TRUE(main->isRoomFound());
        }
        // The parentheses are required: a call binds tighter than ->*.
        ASSERT_TRUE((main->*c.start)());
        EXPECT_FALSE((main->*c.update)()) << "waits for the session's answer";
        Raise(c.event, kFail);
        // True means the step is finished, not that it went well; isSucceeded and the latch tell
        // the outcome.
        EXPECT_TRUE((main->*c.update)());
        EXPECT_FALSE(main->isSucceeded());
        EXPECT_TRUE(main->isFailureLatched());
        EXPECT_EQ(COnlineError::GetAppError(), c.appError);
        EXPECT_TRUE((main->*c.update)()) << "a latched update ends at once";
        // The room's clean-up ends the failed session.
        ASSERT_TRUE(bPumpUntil([main] { return main->bUpdateCleanupSession(); }));
        // The clean-up destroys the session handler as well, so the next row needs a new one
        // before it can match.
        EXPECT_EQ(Session(), nullptr);
        Manager()->CreateSessionHandler();
        g_Adapter.found.clear();
    }

    // Signed out: the connect waits (no latch) with the communication error.
    state->RequestLeaveLobby();
    ASSERT_TRUE(bPumpUntil([state] { return state->bFinishedLeaveLobby(); }));
    Manager()->CreateOnlineMainHandler();
    // Fetched again because the handler was just created anew; the earlier pointer must not be
    // used after that.
    main = Manager()->pGetOnlineMain();
    // Empties the error the last failed step left, so the communication error below can only come
    // from this connect.
    COnlineError::ResetAppError();
    ASSERT_TRUE(main->bTryConnectMatchingServer());
    // False keeps the step waiting, so the error is reported without ending it, unlike the
    // failures above, which return true and latch.
    EXPECT_FALSE(main->bUpdateConnectMatchingServer());
    EXPECT_FALSE(main->isFailureLatched());
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_COMMUNICATION);
}

}  // namespace online_session_test
