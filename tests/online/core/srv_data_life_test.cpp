// The card data's life cycle over a stand-in world: the start-up's choices (a new player, the local
// file, the newer of two files, damaged files that are neither taken nor overwritten, what a stored
// block carries over, an abandoned match booked as a forfeit), the write's results and bounds, and
// the delivered package's reader with its refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content_builder/archive_writer.h"
#include "core/file/err_log_file.h"
#include "gamedata/game_data.h"
#include "gamedata/net_config.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_user_card.h"
#include "online/core/cafe_net.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/core/read_srv_data.h"
#include "online/core/srv_data_request.h"
#include "srv_data_support.h"
#include "support/online/srv_data_fake_port.h"
#include "support/test_heap.h"

namespace {

using S = _SNetCsSrvData;
using srv_data_test::CFakeSrvDataWorld;

// 2026-06-01 00:00 UTC as the server's clock.
bool bServerTime(uint64_t* utc) { return CCafeNet::bGetConvertTime(utc, 2026, 6, 1, 0, 0, 0); }

// Fixture for the start-up, write and reader tests. It puts a small catalogue, a configuration, a
// parts table and a fixed clock in place and starts the keeper on a heap of its own. A test then
// fills m_World with the files and the stored block the start-up is to find, calls the request
// under test, and compares the live block with what the world holds afterwards.
class SrvDataLifeTest : public srv_data_test::SrvDataFixture {
protected:
    void SetUp() override
    {
        // The base set-up empties the card catalogue and the configuration, so it has to run
        // before the calls below fill them.
        SrvDataFixture::SetUp();
        std::vector<srv_data_test::SCardKind> kinds;
        // Twelve kinds numbered 0 to 11 with the same cost, rarity and weight. The tests use 0 to
        // 7 as starter cards and 11 as a card that no new player holds in slot 0.
        for (int32_t k = 0; k < 12; ++k) {
            kinds.push_back({k, 2, 0, 10});
        }
        srv_data_test::SetCatalogue(kinds);
        // The expected numbers in the tests depend on this table. Entries 321 to 328, for example,
        // hold 0 to 7, the same values the new-player test expects in its first eight card slots.
        SetNetConfig({{317, 100}, {89, 3}, {321, 0}, {322, 1}, {323, 2}, {324, 3}, {325, 4}, {326, 5}, {327, 6},
                      {328, 7}, {86, 2020}, {87, 1}, {88, 1}, {395, 2020}, {396, 1}, {397, 1}, {398, 0}, {399, 0},
                      {91, 50}, {3, 10}, {318, 120}, {319, 5}});
        // Parts: 3 always owned, 4 earned by brave.
        std::vector<SNetPartsSaveData> parts(5);
        for (int32_t i = 0; i < 5; ++i) {
            parts[i].Set<SNetPartsSaveData::kNumber>(i);
            parts[i].Set<SNetPartsSaveData::kCondition>(i == 3 ? 1 : 2);
        }
        g_GameData.cGetNetPartsElement()->LoadFromMemory(parts.data(), 5);
        // With the clock fixed at 1 June 2026, results that depend on the date, such as the
        // missing early bonus, don't change with the day the tests run.
        CCafeNet::SetTimeSource(&bServerTime);
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_NE(g_QuorNet.Initialize(m_Heap.pGet()), nullptr);
    }
    void TearDown() override
    {
        // The keeper goes first, while the heap it was given still exists as a member. The clock
        // and the parts table are global, so they are put back here or the next test would inherit
        // them.
        g_QuorNet.Destroy();
        CCafeNet::SetTimeSource(nullptr);
        g_GameData.cGetNetPartsElement()->LoadFromMemory(nullptr, 0);
        SrvDataFixture::TearDown();
    }

    // A valid block with a marker in its wins and the given last save time.
    static _SNetCsSrvData Block(int32_t wins, uint64_t saveTime)
    {
        _SNetCsSrvData block;
        // The block is filled as a new player's first and marked afterwards; in the other order
        // the marker and the time could be overwritten.
        MakeNewSrvData(&block);
        block.Set<S::kWins>(wins);
        block.Set64(S::kLastSaveTimeOffset, saveTime);
        return block;
    }
    // A complete block whose only fault is a history index of 200, so its length gives nothing
    // away. Its save time of 5 is later than the 1 of the valid files it is paired with below: a
    // start-up that compared times before checking validity would pick it, and 66 wins would show.
    static std::vector<uint8_t> Damaged()
    {
        _SNetCsSrvData block = Block(66, 5);
        block.Set<S::kHistoryIndex>(200);
        return CFakeSrvDataWorld::Bytes(block);
    }
    // This is a reference to the live block, so it follows every later change. A test that needs
    // the state before a call has to copy it.
    static const S& Data() { return pGetNetSrvData()->GetData(); }
    // The block as written: the start-up sets the platform bit after its write.
    static std::vector<uint8_t> Written()
    {
        // The bit is cleared in a copy; the live block keeps it, as the new-player test checks
        // through IsPlatForm(6).
        S block = Data();
        block.Set<S::kPlatform>(block.nGet<S::kPlatform>() & ~(1 << 6));
        return CFakeSrvDataWorld::Bytes(block);
    }

    CTestHeapOf<ovra::CMemoryAllocator> m_Heap{1u << 20};
    CFakeSrvDataWorld m_World;
};

TEST_F(SrvDataLifeTest, ANewPlayerGetsTheStarterCardsDeckAndPartsSavedAndUploaded)
{
    ASSERT_TRUE(bRequestGetInitData(1));
    for (uint32_t i = 0; i < 8; ++i) {
        // Card ids count from 1 while kinds and slots count from 0: slot 0 holds id 1 and card 0,
        // slot 7 holds id 8 and card 7.
        EXPECT_EQ(Data().psUserCard(i)->ullGetId(), i + 1) << i;
        EXPECT_EQ(Data().psUserCard(i)->nGet<_SNetCSSrvUserCardData::kCard>(), static_cast<int32_t>(i)) << i;
    }
    // Slot 8 is the first one after the eight starter cards, and -1 marks it as empty.
    EXPECT_EQ(Data().psUserCard(8)->nGet<_SNetCSSrvUserCardData::kCard>(), -1);  // no early bonus after its day
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(pGetNetSrvData()->ullGetMainDeck(i), kStarterDeck[i]);
    }
    EXPECT_TRUE(pGetNetSrvData()->bPartsGet(3));
    EXPECT_FALSE(pGetNetSrvData()->bPartsGet(4));
    EXPECT_TRUE(pGetNetSrvData()->IsPlatForm(6));
    EXPECT_NE(Data().ullGet64(S::kLastSaveTimeOffset), 0u);
    // Asserted rather than expected, because reading an empty optional on the next line would be
    // undefined.
    ASSERT_TRUE(m_World.own.has_value());
    EXPECT_EQ(*m_World.own, Written());
    ASSERT_TRUE(m_World.stored.has_value());
    EXPECT_EQ(CFakeSrvDataWorld::Bytes(*m_World.stored), Written());
}

TEST_F(SrvDataLifeTest, TheNewerFileIsTakenAndADamagedOneIsNeitherTakenNorOverwritten)
{
    struct SCase {
        const char* pcName;
        // An empty optional stands for a file that does not exist, which is a different case from
        // a damaged or short one.
        std::optional<std::vector<uint8_t>> own, base;
        bool bResult;
        int32_t nWins;  // the block's marker afterwards (-1: not looked at)
    };
    const auto bytes = [](int32_t wins, uint64_t time) { return CFakeSrvDataWorld::Bytes(Block(wins, time)); };
    const SCase cases[] = {
        {"equal times: the edition's", bytes(1, 500), bytes(2, 500), true, 1},
        {"the base file newer", bytes(1, 500), bytes(2, 501), true, 2},
        {"the edition's newer", bytes(1, 502), bytes(2, 501), true, 1},
        {"only the base file", std::nullopt, bytes(2, 1), true, 2},
        {"a damaged own file beside a valid base file", Damaged(), bytes(2, 1), true, 2},
        {"a damaged base file beside a valid own file", bytes(1, 1), Damaged(), true, 1},
        {"a damaged own file alone", Damaged(), std::nullopt, false, -1},
        {"a damaged base file alone", std::nullopt, Damaged(), false, -1},
        {"a short own file alone", std::vector<uint8_t>(100, 0), std::nullopt, false, -1},
    };
    // All cases share one fixture, so files, stored block and counters are set afresh in each
    // pass.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        m_World.own = c.own;
        m_World.base = c.base;
        // Without a stored block, the two local files are the only source the block can come from.
        m_World.stored.reset();
        m_World.uiSaves = m_World.uiUploads = 0;
        // No case expects -5 wins, so a block left over from the previous pass can't be mistaken
        // for one that was loaded.
        pGetNetSrvData()->SetData(Block(-5, 0));
        EXPECT_EQ(bRequestGetInitData(1), c.bResult);
        if (c.nWins >= 0) {
            EXPECT_EQ(Data().nGet<S::kWins>(), c.nWins);
            // The old copy lacks the platform bit that the live block gained after loading, so it
            // is compared with Written() and not with Data().
            EXPECT_EQ(CFakeSrvDataWorld::Bytes(pGetNetSrvData()->GetDataOld()), Written());
        }
        // A block found is not written at start-up; a damaged file stays as it was.
        EXPECT_EQ(m_World.uiSaves, 0u);
        EXPECT_EQ(m_World.uiUploads, 0u);
        EXPECT_EQ(m_World.own, c.own);
        EXPECT_EQ(m_World.base, c.base);
    }
}

TEST_F(SrvDataLifeTest, AStoredBlockOnlyHandsOnItsBonusesCollaborationsAndAvatarParts)
{
    // The stored values differ from a new player's: 99 wins, card 11 in slot 0, text at the front.
    // If the block were taken over whole, the checks below would see them.
    _SNetCsSrvData stored = Block(99, 7);
    stored.Set<S::kEarlyBonus>(1);
    stored.Set<S::kCollabo>(0x05);
    stored.Set64(S::kCollaboAvatarTimeOffset, 123456789);
    stored.psUserCard(0)->Set<_SNetCSSrvUserCardData::kCard>(11);
    std::memcpy(stored.aby, "OLD", 4);
    m_World.stored = stored;
    // Owned parts are set through a temporary holder, whose block then replaces the stored one.
    // Part 270 is expected to be carried over and part 250 to be dropped.
    CNetSrvData holder;
    holder.SetData(stored);
    holder.SetPartsGet(270);
    holder.SetPartsGet(250);  // not among the carried parts
    m_World.stored = holder.GetData();

    ASSERT_TRUE(bRequestGetInitData(1));
    EXPECT_EQ(Data().nGet<S::kWins>(), 0);
    EXPECT_EQ(Data().aby[0], 0);
    EXPECT_EQ(Data().nGet<S::kCollabo>(), 0x05);
    EXPECT_EQ(Data().ullGet64(S::kCollaboAvatarTimeOffset), 123456789u);
    EXPECT_TRUE(pGetNetSrvData()->bPartsGet(270));
    EXPECT_FALSE(pGetNetSrvData()->bPartsGet(250));
    // The starter cards, then the seven early-bonus cards without a date check.
    EXPECT_EQ(Data().psUserCard(0)->nGet<_SNetCSSrvUserCardData::kCard>(), 0);
    for (uint32_t i = 0; i < 7; ++i) {
        // The bonus cards follow the eight starter cards directly, in slots 8 to 14. The
        // new-player test finds slot 8 empty under the same clock, so it is the stored bonus mark
        // that brings them.
        EXPECT_EQ(Data().psUserCard(8 + i)->nGet<_SNetCSSrvUserCardData::kCard>(), kEarlyBonusCards[i]) << i;
    }
    EXPECT_EQ(Data().nGet<S::kEarlyBonus>(), 1);
    EXPECT_EQ(Data().nGet<S::kEarlyBonusCopy>(), 1);
}

TEST_F(SrvDataLifeTest, AMatchLeftRunningIsBookedAsAForfeitUnlessVoided)
{
    struct SCase {
        const char* pcName;
        bool bVoid;
    };
    for (const SCase c : {SCase{"booked", false}, SCase{"voided", true}}) {
        SCOPED_TRACE(c.pcName);
        _SNetCsSrvData block = Block(3, 9);
        // This flag, still set in the saved file, is what tells the start-up that a match was
        // never finished.
        block.Set<S::kMatchInProgress>(1);
        // The values sit next to their limits: 30 brave is less than the loss of 50, one more
        // battle turns 9 into 10, and history index 19 is expected to go back to 0.
        block.Set<S::kBrave>(30);
        block.Set<S::kBattles>(9);
        block.Set<S::kLosses>(2);
        block.Set<S::kWinStreak>(4);
        block.Set<S::kHistoryIndex>(19);
        // The previous pass rewrote the file, so each case stores its own block again.
        m_World.own = CFakeSrvDataWorld::Bytes(block);
        m_World.bForfeitVoid = c.bVoid;
        m_World.uiSaves = m_World.uiUploads = m_World.uiSystemSaves = 0;

        ASSERT_TRUE(bRequestGetInitData(1));
        const bool booked = !c.bVoid;
        EXPECT_EQ(Data().nGet<S::kMatchInProgress>(), 0);
        EXPECT_EQ(Data().nGet<S::kBrave>(), booked ? 0 : 30);  // 30 - 50, not below 0
        EXPECT_EQ(Data().nGet<S::kBattles>(), booked ? 10 : 9);
        EXPECT_EQ(Data().nGet<S::kCardLimit>(), booked ? 101 : 100);  // 10 battles: a multiple of 5
        EXPECT_EQ(Data().nGet<S::kLosses>(), booked ? 3 : 2);
        EXPECT_EQ(Data().nGet<S::kWinStreak>(), booked ? 0 : 4);
        EXPECT_EQ(Data().nGet<S::kPlayPoint>(), booked ? 290 : 300);
        // The forfeit is recorded in the slot the index pointed to before it moved on. A voided
        // match leaves both the slot and the index alone.
        EXPECT_EQ(Data().psHistory(19)->nGet<_SNetCSSrvHistory::kForfeit>(), booked ? 1 : 0);
        EXPECT_EQ(Data().nGet<S::kHistoryIndex>(), booked ? 0 : 19);
        // The void mark serves for one start-up only. It is off afterwards in both cases, and
        // clearing it accounts for the single system save of the voided one.
        EXPECT_FALSE(m_World.bForfeitVoid);
        EXPECT_EQ(m_World.uiSystemSaves, c.bVoid ? 1u : 0u);
        // Saved locally only.
        EXPECT_EQ(m_World.uiSaves, 1u);
        EXPECT_EQ(m_World.uiUploads, 0u);
        // The file is rewritten even when the match is voided, since the cleared progress flag has
        // to reach it; otherwise the next start-up would find the match running again.
        EXPECT_EQ(*m_World.own, Written());
    }
}

TEST_F(SrvDataLifeTest, AWriteReportsItsFailuresAndKeepsItsBounds)
{
    struct SCase {
        const char* pcName;
        int32_t nUpload;
        bool bSaveFails, bRefuse, bNeverEnds;
        bool bResult;
        int64_t nMinMs, nMaxMs;  // the write's length on the world's clock
    };
    // Lengths are allowed one frame of slack, so a wait that ends on the first frame past its
    // limit still passes.
    const int64_t f = CFakeSrvDataWorld::kFrameMs;
    const SCase cases[] = {
        {"saved only: at least a second", 0, false, false, false, true, 1000, 1000 + f},
        {"saved and uploaded", 1, false, false, false, true, 1000, 1000 + f},
        {"the save fails", 0, true, false, false, false, 1000, 1000 + f},
        {"the upload is refused: at once", 1, false, true, false, false, 0, 0},
        {"the upload never ends: ten seconds", 1, false, false, true, false, 10000 + 1, 10000 + f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        m_World.bSaveFails = c.bSaveFails;
        m_World.bRefuseUpload = c.bRefuse;
        m_World.bUploadNeverEnds = c.bNeverEnds;
        // One more win makes the block differ from its saved copy, so bSrvDataChange() below shows
        // whether the write counted as done.
        pGetNetSrvData()->GetData().Set<S::kWins>(pGetNetSrvData()->GetData().nGet<S::kWins>() + 1);
        // Time is read from the world's own clock, so the ten-second case doesn't depend on real
        // time. The refused upload must not advance that clock at all.
        const int64_t start = m_World.nowMs;
        EXPECT_EQ(bWriteSrvData(c.nUpload), c.bResult);
        EXPECT_GE(m_World.nowMs - start, c.nMinMs);
        EXPECT_LE(m_World.nowMs - start, c.nMaxMs);
        // A failed save still counts the block as saved; a failed upload leaves it changed.
        EXPECT_EQ(pGetNetSrvData()->bSrvDataChange(), c.bRefuse || c.bNeverEnds);
    }
    // The simulated failures are switched off first, so that being signed out is the only reason
    // left for the write to fail.
    m_World.bSaveFails = m_World.bRefuseUpload = m_World.bUploadNeverEnds = false;
    m_World.bSignedIn = false;
    EXPECT_FALSE(bWriteSrvData(0));
}

// ---- the delivered package ----

std::vector<uint8_t> Bundle(const std::vector<uint8_t>& config, const std::vector<uint8_t>& message)
{
    // The reader finds the entries by number: 1 is the configuration, 2 the login message.
    std::map<uint32_t, content_builder::Bytes> members;
    members[1] = content_builder::Bytes(config.begin(), config.end());
    members[2] = content_builder::Bytes(message.begin(), message.end());
    const content_builder::Bytes b = content_builder::BuildKnilBundle(3, members);
    return {b.begin(), b.end()};
}

// The length leaves out the closing zero, so Text(2999) makes an entry of 3,000 bytes and
// Text(3000) one of 3,001.
std::vector<uint8_t> Text(size_t length)
{
    std::vector<uint8_t> text(length, 'm');
    text.push_back(0);
    return text;
}

TEST_F(SrvDataLifeTest, TheDeliveredPackageGivesTheLoginMessageAndConfigurationWithinItsLimits)
{
    // Entry i holds 7000 + i, so reading 7001 from entry 1 shows that the delivered table was
    // taken.
    const net_test::Bytes delivered =
        net_test::MemoryTable(CNetConfigElement::kDeliveredEntries, [](uint32_t i) { return 7000 + i; });
    const std::vector<uint8_t> config(delivered.begin(), delivered.end());
    struct SCase {
        const char* pcName;
        std::vector<uint8_t> bytes;
        bool bMessage;
        size_t uMessageLength;
        bool bConfig;
    };
    // The two entries are judged separately: a refused message does not stop the configuration
    // from being read, nor the other way round.
    const SCase cases[] = {
        {"both entries", Bundle(config, Text(20)), true, 20, true},
        {"a message of 2,999 bytes", Bundle(config, Text(2999)), true, 2999, true},
        {"a message of 3,000 bytes: refused", Bundle(config, Text(3000)), false, 0, true},
        {"a message entry over the scratch: refused", Bundle(config, Text(16384)), false, 0, true},
        {"a configuration of another size: refused", Bundle(std::vector<uint8_t>(100, 1), Text(5)), true, 5, false},
        {"no bundle at all", std::vector<uint8_t>(64, 0xEE), false, 0, false},
    };
    // The reader gets a heap used by nothing else, so the final check counts its allocations
    // alone.
    CTestHeapOf<ovra::CMemoryAllocator> heap(1u << 20);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        // A refused message has to leave this text standing, which is why the length expected then
        // is 6. The emptied configuration likewise keeps an earlier case's 7001 from counting.
        g_NetSrvDataCommon.SetLoginMessage("before");
        SetNetConfig({});
        bool message = false;
        ReadSrvDataCommonBytes(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), heap.pGet(), &message);
        EXPECT_EQ(message, c.bMessage);
        EXPECT_EQ(std::strlen(g_NetSrvDataCommon.strGetLoginMessage()), c.bMessage ? c.uMessageLength : 6u);
        EXPECT_EQ(cGetNetConfigElement()->nGetValue(1) == 7001, c.bConfig);
        // The working memory must be returned on the refusals too, not just after a successful
        // read.
        EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);
    }
}

}  // namespace

// Another player's cards: his block downloaded from the data store, then answered from the keeper's
// storage cache without a second download; a player who stored nothing has no cards to show. (The
// download's door checks the block: cafe_net_transfer_test.)
TEST_F(SrvDataLifeTest, AnotherPlayersCardsAreDownloadedOnceThenCached)
{
    ASSERT_NE(CCafeNet::pCreateNuroNexAllocator(), nullptr);
    CCafeNet::Init();
    const SceNpId other{777};
    EXPECT_FALSE(bRequestGetUserCard(other, 1)) << "nothing stored";

    _SNetCsSrvData stored = Block(3, 9);
    stored.psUserCard(0)->Set<_SNetCSSrvUserCardData::kCard>(11);
    stored.psUserCard(0)->SetId(55);
    m_World.stored = stored;
    // A copy, not a reference, since it is compared with the live block after the download.
    const S own = Data();
    ASSERT_TRUE(bRequestGetUserCard(other, 1));
    // The other player's cards land in the shared card table of the game data, not in the player's
    // own block.
    const CNetUserCard* card = g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->eGetCard(), 11);
    EXPECT_EQ(card->ulGetUserCardID(), 55u);
    EXPECT_EQ(std::memcmp(Data().aby, own.aby, sizeof(own.aby)), 0) << "the own block is untouched";

    // The second look comes from the cache: the data store's object is gone by then.
    m_World.stored.reset();
    // With the stored object removed, a new download would fail as the first request did, so
    // success here can only come from the cache.
    ASSERT_TRUE(bRequestGetUserCard(other, 1));
    EXPECT_EQ(g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(0))->eGetCard(), 11);

    // Taken down in the reverse order of the set-up at the top of the test: the service first,
    // then its allocator.
    CCafeNet::Term();
    CCafeNet::DestroyNuroNexAllocator();
}
