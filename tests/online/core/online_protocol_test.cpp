// The match message: its exact bytes from a card-mode block (a deck with gaps, a name cut before a
// two-byte character), the reader's refusals of arrivals that are short, long, of another type, from
// the wrong slot, at the wrong time or with values the battle cannot use, and the make-user-match
// results the two ends build of each other's messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "online/core/online_info.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_protocol.h"
#include "online/core/srv_data_support.h"
#include "support/online/online_layer_test.h"

namespace online_protocol_test {

using S = SOnlineMatchPlayerInfo;
using B = _SNetCsSrvData;
using R = _SNetMakeUserMatchResult;

std::string strHex(const uint8_t* p, uint32_t n)
{
    static const char* const kDigits = "0123456789abcdef";
    std::string text;
    for (uint32_t i = 0; i < n; ++i) {
        text += kDigits[p[i] >> 4];
        text += kDigits[p[i] & 15];
    }
    return text;
}

class OnlineProtocolTest : public srv_data_test::SrvDataFixture {
protected:
    // Owned card slot with id, experience and kind.
    static void Own(uint32_t slot, uint64_t id, int32_t experience, int32_t kind)
    {
        _SNetCSSrvUserCardData* card = pGetNetSrvData()->psGetSrvUserCard(slot);
        card->SetId(id);
        card->Set<_SNetCSSrvUserCardData::kExperience>(experience);
        card->Set<_SNetCSSrvUserCardData::kCard>(kind);
    }
    static S Record(const SOnlineSendData& message)
    {
        S info;
        std::memcpy(info.aby, message.aby + SOnlineSendData::kPayloadOffset, S::kBytes);
        return info;
    }
};

// A block with three of its six deck positions resolving (one id is not owned, two are empty) gives
// the three cards packed first, then experience 0 and kind -1; every other field from its place in
// the block, big-endian, the rest zero.
TEST_F(OnlineProtocolTest, TheMessageOfABlockIsItsExactBytes)
{
    CNetSrvData* srv = pGetNetSrvData();
    B& b = srv->GetData();
    b.Set<B::kWinStreak>(3);
    b.Set<B::kBestWinStreak>(7);
    b.Set<B::kBrave>(12345);
    b.Set<B::kRank>(42);
    b.Set<B::kBattles>(20);
    b.Set<B::kWins>(12);
    b.Set<B::kLosses>(8);
    b.SetAt<B::kParts>(0, 3);
    b.SetAt<B::kParts>(1, 12);
    b.SetAt<B::kParts>(2, 164);
    b.Set<B::kDraws>(99);  // not in the message
    srv->SetName("Abe");
    Own(10, 101, 500, 4);
    Own(11, 102, 65535, 0);
    Own(12, 103, 1, 7);
    const uint64_t deck[6] = {101, B::kNoCard, 102, 999, B::kNoCard, 103};
    for (uint32_t i = 0; i < 6; ++i) {
        srv->SetMainDeck(i, deck[i]);
    }
    SOnlineSendData message;
    std::memset(message.aby, 0xEE, sizeof(message.aby));
    COnlineMain::SetupShareData(&message);
    EXPECT_EQ(strHex(message.aby, 96),
              "000000000000000300000007000001f40000ffff00000001"
              "000000000000000000000000000400000007ffffffffffff"
              "000030390000002a000000140000000c000000080003000c"
              "00a400004162650000000000000000000000000000000000");
}

// The name goes out as at most 16 bytes, never half of a two-byte character.
TEST_F(OnlineProtocolTest, TheNameIsCutAtSixteenBytesOnACharacterBoundary)
{
    struct SCase {
        const char* pszBlockName;  // the block's 17 name bytes (a text of 17 has no terminator)
        const char* pszSent;
    };
    const SCase cases[] = {
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        // the 16th byte starts a two-byte character: the character is left out
        {"ABCDEFGHIJKLMNO\x82\xA0", "ABCDEFGHIJKLMNO"},
        // a two-byte character that ends at the 16th byte stays
        {"ABCDEFGHIJKLMN\x82\xA0", "ABCDEFGHIJKLMN\x82\xA0"},
        {"", ""},
    };
    for (const SCase& c : cases) {
        B& b = pGetNetSrvData()->GetData();
        std::memset(b.aby, 0, B::kNameBytes);
        std::memcpy(b.aby, c.pszBlockName, std::strlen(c.pszBlockName));
        SOnlineSendData message;
        COnlineMain::SetupShareData(&message);
        const S info = Record(message);
        char sent[S::kNameBytes + 1] = {};
        std::memcpy(sent, info.aby + S::kName.uiOffset, S::kNameBytes);
        EXPECT_STREQ(sent, c.pszSent) << c.pszBlockName;
        // the bytes after the text are zero
        for (uint32_t i = std::strlen(c.pszSent); i < S::kBytes - S::kName.uiOffset; ++i) {
            EXPECT_EQ(info.aby[S::kName.uiOffset + i], 0) << c.pszBlockName << " byte " << i;
        }
    }
}

TEST(OnlineProtocolMessage, AnotherTypeCarriesNoPayload)
{
    uint8_t payload[92];
    std::memset(payload, 0x5A, sizeof(payload));
    SOnlineSendData message;
    OnlineProtocol::MakeSendData(&message, static_cast<E_ONLINE_SENDDATA_TYPE>(1), payload);
    EXPECT_EQ(message.uiGet<SOnlineSendData::kType>(), 1u);
    for (uint32_t i = 4; i < 96; ++i) {
        ASSERT_EQ(message.aby[i], 0) << i;
    }
    OnlineProtocol::MakeSendData(&message, E_ONLINE_SENDDATA_TYPE_MATCH_PLAYER_INFO, payload);
    EXPECT_EQ(message.uiGet<SOnlineSendData::kType>(), 0u);
    EXPECT_EQ(std::memcmp(message.aby + 4, payload, 92), 0);
}

// A valid opponent's message in a 1,024-byte receive buffer: deck 5, 0, -1..., brave 1,500, a name.
struct SArrival {
    uint8_t aby[1024] = {};
    SArrival()
    {
        S info;
        info.SetAt<S::kDeckCard>(0, 5);
        info.SetAt<S::kDeckCard>(1, 0);
        for (uint32_t i = 2; i < 6; ++i) {
            info.SetAt<S::kDeckCard>(i, -1);
        }
        info.SetAt<S::kDeckExperience>(0, 900);
        info.Set<S::kBrave>(1500);
        info.SetAt<S::kParts>(0, 286);
        info.SetName("Kou");
        SOnlineSendData message;
        OnlineProtocol::MakeSendData(&message, E_ONLINE_SENDDATA_TYPE_MATCH_PLAYER_INFO, info.aby);
        std::memcpy(aby, message.aby, 96);
        // stale bytes of an earlier, longer arrival
        std::memset(aby + 96, 0x77, sizeof(aby) - 96);
    }
    uint8_t* pbyRecord() { return aby + 4; }
};

// Every refusal names what was wrong; an accepted message comes out as its record.
TEST(OnlineProtocolParse, OnlyAWholeTimelyMessageFromTheOpponentWithUsableValuesIsTaken)
{
    constexpr OnlineProtocol::SParseContext kSharing{true, false, 0, 10};
    struct SCase {
        const char* pszWhat;
        uint32_t uiSize;
        int32_t nSlot;
        OnlineProtocol::SParseContext context;
        void (*pfnChange)(SArrival&);
        const char* pszWhy;  // null: taken
    };
    const auto none = [](SArrival&) {};
    const SCase cases[] = {
        {"whole", 96, 1, kSharing, none, nullptr},
        {"host's message at the member", 96, 0, {true, false, 1, 10}, none, nullptr},
        {"short", 95, 1, kSharing, none, "an arrival of 95 bytes"},
        {"long", 97, 1, kSharing, none, "an arrival of 97 bytes"},
        {"whole buffer", 1024, 1, kSharing, none, "an arrival of 1024 bytes"},
        {"empty", 0, 1, kSharing, none, "an arrival of 0 bytes"},
        {"type 1", 96, 1, kSharing, [](SArrival& a) { a.aby[3] = 1; }, "message type 1"},
        {"own slot", 96, 0, kSharing, none, "a match message from slot 0, not the opponent's"},
        {"third slot", 96, 2, kSharing, none, "a match message from slot 2, not the opponent's"},
        {"no slot", 96, -1, kSharing, none, "a match message from slot -1, not the opponent's"},
        {"no session", 96, 1, {true, false, -1, 10}, none, "a match message from slot 1, not the opponent's"},
        {"not sharing", 96, 1, {false, false, 0, 10}, none, "a match message outside the sharing state"},
        {"second", 96, 1, {true, true, 0, 10}, none, "a second match message"},
        {"kind past the catalogue", 96, 1, kSharing,
         [](SArrival& a) { SetRawField(a.pbyRecord(), S::kDeckCard.At(3), 10); }, "card kind 10"},
        {"last kind of the catalogue", 96, 1, kSharing,
         [](SArrival& a) { SetRawField(a.pbyRecord(), S::kDeckCard.At(5), 9); }, nullptr},
        {"negative kind", 96, 1, kSharing,
         [](SArrival& a) { SetRawField(a.pbyRecord(), S::kDeckCard.At(0), -2); }, "card kind -2"},
        {"part 287", 96, 1, kSharing, [](SArrival& a) { SetRawField(a.pbyRecord(), S::kParts.At(2), 287); },
         "part 287"},
        {"part 65535", 96, 1, kSharing, [](SArrival& a) { SetRawField(a.pbyRecord(), S::kParts.At(1), 65535); },
         "part 65535"},
        {"brave 30000", 96, 1, kSharing, [](SArrival& a) { SetRawField(a.pbyRecord(), S::kBrave, 30000); },
         "brave 30000"},
        {"brave 29999", 96, 1, kSharing, [](SArrival& a) { SetRawField(a.pbyRecord(), S::kBrave, 29999); }, nullptr},
        {"brave -1", 96, 1, kSharing, [](SArrival& a) { SetRawField(a.pbyRecord(), S::kBrave, -1); }, "brave -1"},
        {"brave 0", 96, 1, kSharing, [](SArrival& a) { SetRawField(a.pbyRecord(), S::kBrave, 0); }, nullptr},
    };
    for (const SCase& c : cases) {
        SArrival arrival;
        c.pfnChange(arrival);
        S out;
        std::memset(out.aby, 0xAB, sizeof(out.aby));
        char why[96] = {};
        const bool taken = OnlineProtocol::bAcceptMatchMessage(arrival.aby, c.uiSize, c.nSlot, c.context, &out, why,
                                                               sizeof(why));
        EXPECT_EQ(taken, c.pszWhy == nullptr) << c.pszWhat << ": " << why;
        if (c.pszWhy != nullptr) {
            EXPECT_STREQ(why, c.pszWhy) << c.pszWhat;
            EXPECT_EQ(out.aby[0], 0xAB) << c.pszWhat << ": a refusal leaves the output alone";
        } else {
            EXPECT_EQ(std::memcmp(out.aby, arrival.pbyRecord(), S::kBytes), 0) << c.pszWhat;
        }
    }
}

// A name without its terminator is cut, not refused; whatever follows the text is cleared.
TEST(OnlineProtocolParse, AnUnterminatedNameIsCutOnACharacterBoundary)
{
    struct SCase {
        const char* pszWhat;
        uint8_t abyName[17];
        const char* pszTaken;
    };
    const SCase cases[] = {
        {"seventeen letters", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q'},
         "ABCDEFGHIJKLMNOP"},
        {"lead byte at sixteen",
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0x82, 0xA0}, "ABCDEFGHIJKLMNO"},
        {"terminated, then stale bytes", {'K', 'o', 'u', 0, 'x', 'y', 'z'}, "Kou"},
        {"terminated at sixteen after a lead byte",
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0x82, 0}, "ABCDEFGHIJKLMNO"},
    };
    for (const SCase& c : cases) {
        SArrival arrival;
        std::memcpy(arrival.pbyRecord() + S::kName.uiOffset, c.abyName, 17);
        std::memset(arrival.pbyRecord() + 89, 0x33, 3);
        S out;
        char why[96] = {};
        ASSERT_TRUE(OnlineProtocol::bAcceptMatchMessage(arrival.aby, 96, 1, {true, false, 0, 10}, &out, why,
                                                        sizeof(why)))
            << c.pszWhat << ": " << why;
        char name[S::kNameBytes];
        out.GetName(name);
        EXPECT_STREQ(name, c.pszTaken) << c.pszWhat;
        for (uint32_t i = S::kName.uiOffset + std::strlen(c.pszTaken); i < S::kBytes; ++i) {
            EXPECT_EQ(out.aby[i], 0) << c.pszWhat << " byte " << i;
        }
    }
}

std::vector<std::string> g_Events;
void Listen(void* /*context*/, online_layer_events::EEvent event, int32_t a, int32_t /*b*/, const char* name)
{
    g_Events.push_back(std::to_string(event) + " " + std::to_string(a) + " " + name);
}

// Outside a match the layer's reader drops even a good message, tells the listener why, and leaves
// the shared information and the received flag alone.
TEST_F(OnlineProtocolTest, TheLayersReaderDropsAMessageOutsideTheSharingState)
{
    COnlineManager::GetInstance()->Reset();
    g_Events.clear();
    online_layer_events::SetListener(&Listen, nullptr);
    SArrival arrival;
    EXPECT_FALSE(OnlineProtocol::ParsePacket(arrival.aby, 96, 1));
    EXPECT_FALSE(OnlineProtocol::ParsePacket(arrival.aby, 1024, 1));
    online_layer_events::SetListener(nullptr, nullptr);
    EXPECT_EQ(g_Events, (std::vector<std::string>{"5 1 a match message outside the sharing state",
                                                  "5 1 an arrival of 1024 bytes"}));
    const COnlineState* state = COnlineManager::GetInstance()->pGetState();
    EXPECT_FALSE(state->isPeerInfoReceived());
    EXPECT_EQ(state->GetSharedInfo().nGet<S::kBrave>(), 0);
}

// Each end builds its result of its own record and the other's message: what one end expects of
// itself the other expects of its opponent.
TEST_F(OnlineProtocolTest, BothEndsBuildMirroredMatchResults)
{
    SetNetConfig({{71, 300}});
    S host;
    S member;
    const int32_t hostBrave = 4950;
    const int32_t memberBrave = 12000;
    host.Set<S::kBrave>(hostBrave);
    member.Set<S::kBrave>(memberBrave);
    for (uint32_t i = 0; i < 6; ++i) {
        host.SetAt<S::kDeckCard>(i, i < 4 ? static_cast<int32_t>(i) + 1 : -1);
        host.SetAt<S::kDeckExperience>(i, i < 4 ? 100 * (i + 1) : 0);
        member.SetAt<S::kDeckCard>(i, 20 + static_cast<int32_t>(i));
        member.SetAt<S::kDeckExperience>(i, 7 * i);
    }
    host.SetName("Host");
    member.SetName("Member");
    member.Set<S::kWinStreak>(2);
    member.Set<S::kBestWinStreak>(9);
    member.Set<S::kRank>(77);
    member.Set<S::kBattles>(30);
    member.Set<S::kWins>(18);
    member.Set<S::kLosses>(12);
    member.SetAt<S::kParts>(2, 164);
    member.Set<S::kChatLimit>(1);

    R atHost;
    R atMember;
    COnlineInfo::BuildMakeUserMatchResult(&atHost, host, hostBrave, member, true, 0);
    COnlineInfo::BuildMakeUserMatchResult(&atMember, member, memberBrave, host, false, 1);

    EXPECT_EQ(atHost.nGet<R::kHost>(), 1);
    EXPECT_EQ(atMember.nGet<R::kHost>(), 0);
    EXPECT_EQ(atHost.nGet<R::kSide>(), 2);
    EXPECT_EQ(atMember.nGet<R::kSide>(), 1);
    EXPECT_EQ(atHost.nGet<R::kTwo>(), 2);
    EXPECT_EQ(atHost.nGet<R::kBraveIfWin>(), atMember.nGet<R::kRivalBraveIfWin>());
    EXPECT_EQ(atHost.nGet<R::kBraveIfLose>(), atMember.nGet<R::kRivalBraveIfLose>());
    EXPECT_EQ(atMember.nGet<R::kBraveIfWin>(), atHost.nGet<R::kRivalBraveIfWin>());
    EXPECT_EQ(atMember.nGet<R::kBraveIfLose>(), atHost.nGet<R::kRivalBraveIfLose>());
    // The title rise from 4,950 by a win over a stronger player, and a loss to a weaker one.
    EXPECT_EQ(atHost.nGet<R::kBraveIfWin>(), net_util::calc_next_brave(hostBrave, memberBrave, true));
    EXPECT_GT(atHost.nGet<R::kBraveIfWin>(), hostBrave);
    EXPECT_LT(atMember.nGet<R::kBraveIfLose>(), memberBrave);
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(atHost.nGetAt<R::kDeckCard>(i), atMember.nGetAt<R::kRivalDeckCard>(i)) << i;
        EXPECT_EQ(atHost.nGetAt<R::kDeckExperience>(i), atMember.nGetAt<R::kRivalDeckExperience>(i)) << i;
        EXPECT_EQ(atMember.nGetAt<R::kDeckCard>(i), atHost.nGetAt<R::kRivalDeckCard>(i)) << i;
        EXPECT_EQ(atMember.nGetAt<R::kDeckExperience>(i), atHost.nGetAt<R::kRivalDeckExperience>(i)) << i;
    }
    // The opponent's record card at the host, as _SNetRecordCardData reads it.
    _SNetRecordCardData card;
    std::memcpy(card.aby, atHost.aby, 44);
    char name[17];
    card.GetName(name);
    EXPECT_STREQ(name, "Member");
    EXPECT_EQ(std::memcmp(atHost.aby + R::kRivalName.uiOffset, "Member", 7), 0);
    EXPECT_EQ(atHost.nGet<R::kRivalChatLimit>(), 1);
    EXPECT_EQ(card.nGetPart(2), 164);
    EXPECT_EQ(card.nGetBrave(), memberBrave);
    EXPECT_EQ(card.uiGetRank(), 77u);
    EXPECT_EQ(card.uiGetBattles(), 30u);
    EXPECT_EQ(card.uiGetWins(), 18u);
    EXPECT_EQ(card.uiGetLosses(), 12u);
    EXPECT_EQ(atHost.nGet<R::kRivalWinStreak>(), 2);
    EXPECT_EQ(atHost.nGet<R::kRivalBestWinStreak>(), 9);
    // The bytes the result does not fill stay zero.
    for (const auto& [from, to] : {std::pair{44u, 124u}, {143u, 152u}, {216u, 220u}, {256u, 260u}}) {
        for (uint32_t i = from; i < to; ++i) {
            EXPECT_EQ(atHost.aby[i], 0) << i;
        }
    }
    CNetMakeUserMatchResult wrapped;
    wrapped.SetData(atMember);
    EXPECT_EQ(wrapped.nGetRivalDeckCardID(3), 4);
    EXPECT_EQ(wrapped.nGetRivalDeckCardID(6), 0);
    EXPECT_EQ(wrapped.nGetDeckExperience(5), 35);
}

// Without a session the result is all zero; with one (over the library's null backend) it carries
// this player's packed deck from the card-mode block.
class OnlineInfoLayerTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        net_test::ResetNetGlobals();
        ASSERT_EQ(Online_Init(nullptr), 1);
    }
    void TearDown() override
    {
        COnlineLayerTest::TearDown();
        net_test::ResetNetGlobals();
    }
};

TEST_F(OnlineInfoLayerTest, TheResultNeedsASession)
{
    COnlineManager* manager = COnlineManager::GetInstance();
    _SNetCSSrvUserCardData* card = pGetNetSrvData()->psGetSrvUserCard(3);
    card->SetId(55);
    card->Set<_SNetCSSrvUserCardData::kExperience>(40);
    card->Set<_SNetCSSrvUserCardData::kCard>(6);
    pGetNetSrvData()->SetMainDeck(4, 55);
    R result;
    std::memset(result.aby, 0xCD, sizeof(result.aby));
    COnlineInfo::SetupMakeUserMatchResult(&result);
    for (uint32_t i = 0; i < R::kBytes; ++i) {
        ASSERT_EQ(result.aby[i], 0) << i;
    }
    manager->CreateSessionHandler();
    ASSERT_NE(manager->pGetSession(), nullptr);
    COnlineInfo::SetupMakeUserMatchResult(&result);
    manager->DestroySessionHandler();
    EXPECT_EQ(result.nGetAt<R::kDeckCard>(0), 6);
    EXPECT_EQ(result.nGetAt<R::kDeckExperience>(0), 40);
    EXPECT_EQ(result.nGetAt<R::kDeckCard>(1), -1);
    EXPECT_EQ(result.nGet<R::kTwo>(), 2);
}

}  // namespace online_protocol_test
