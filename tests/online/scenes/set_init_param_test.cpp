// The online battle's set-up from a match, run for both ends of one match in turn: both arrive at the
// same start record, checksum, seed and stage, each with its own deck on its own side (the host's
// side 0); positions without a card stay empty; the opponent's id comes from the session, else from
// the card-data keeper, and without a valid one the set-up fails.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "battle/scene/net_entry_history.h"
#include "gamedata/content_fixture.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user.h"
#include "online/core/net_make_match_result.h"
#include "online/core/quor_net.h"
#include "online/scenes/set_init_param.h"

namespace {

using R = _SNetMakeUserMatchResult;
using H = _SNetHistorySide2;
using Deck = std::array<int32_t, 6>;

constexpr int32_t kCards = 12;
constexpr int32_t kTroops = 487;

// One player: record card (name, brave, battles), account id and main deck.
struct SPlayer {
    const char* pcName;
    int32_t nBrave;
    int32_t nBattles;
    uint32_t uiId;
    Deck aKind;
    Deck aExperience;
};

SNetRecordCardData Card(const SPlayer& p)
{
    SNetRecordCardData card;
    std::memcpy(card.aby, p.pcName, std::strlen(p.pcName));
    card.Set<SNetRecordCardData::kBrave>(p.nBrave);
    card.Set<SNetRecordCardData::kPlay>(p.nBattles);
    card.Set<SNetRecordCardData::kWin>(p.nBattles / 2);
    return card;
}

// The make-user-match result the own end builds of the match with the opponent.
R Match(const SPlayer& own, const SPlayer& rival, bool host)
{
    R match;
    const SNetRecordCardData card = Card(rival);
    std::memcpy(match.aby + R::kRecordCardOffset, card.aby, sizeof(card.aby));
    std::memcpy(match.pbyGet<R::kRivalName>(), rival.pcName, std::strlen(rival.pcName));
    match.Set<R::kHost>(host ? 1 : 0);
    for (uint32_t k = 0; k < 6; ++k) {
        match.SetAt<R::kDeckCard>(k, own.aKind[k]);
        match.SetAt<R::kDeckExperience>(k, own.aExperience[k]);
        match.SetAt<R::kRivalDeckCard>(k, rival.aKind[k]);
        match.SetAt<R::kRivalDeckExperience>(k, rival.aExperience[k]);
    }
    return match;
}

// What one end computed.
struct SEnd {
    int32_t nResult = 0;
    int32_t nSide = -1;
    SMatchSetUp Figures;
    R Match;
    // The record built over zeroed bytes, so that the two ends' records compare byte for byte
    // (the padding inside the unit sources included).
    std::unique_ptr<uint8_t[]> pBytes = std::make_unique<uint8_t[]>(sizeof(CBtlSceneManager::SInitParam));
    CBtlSceneManager::SInitParam* pParam = new (pBytes.get()) CBtlSceneManager::SInitParam();
    _SNetEntryHistory History{};
};

class SetInitParamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scn_test::ResetGlobalTables();
        // Card kind k: officer 100 + k with 1,000 x (k + 1) soldiers.
        std::vector<SNetCardSaveData> records(kCards);
        for (int32_t k = 0; k < kCards; ++k) {
            records[k].Set<SNetCardSaveData::kNumber>(k);
            records[k].Set<SNetCardSaveData::kPerson>(100 + k);
            records[k].Set<SNetCardSaveData::kSoldier>(1000 * (k + 1));
        }
        g_GameData.cGetNetCardElement()->Bind();
        g_GameData.cGetNetCardElement()->LoadFromMemory(records.data(), kCards);
    }
    void TearDown() override { scn_test::ResetGlobalTables(); }

    // One end of the match; sessionIds: the session's two member ids (0 for an empty slot).
    static SEnd Run(const SPlayer& own, const SPlayer& rival, bool host, std::array<uint32_t, 2> sessionIds,
                    uint32_t keeperId)
    {
        SEnd end;
        end.Match = Match(own, rival, host);
        const SNetRecordCardData card = Card(own);
        std::array<SceNpId, 2> ids{};
        SMatchSetUpInputs inputs;
        inputs.pOwnCard = &card;
        inputs.OwnId.uiPrincipalId = own.uiId;
        for (size_t i = 0; i < 2; ++i) {
            ids[i].uiPrincipalId = sessionIds[i];
            inputs.apSessionId[i] = &ids[i];
        }
        inputs.KeeperId.uiPrincipalId = keeperId;
        inputs.nHeadquartersTroops = kTroops;
        end.nResult = nSetInitParamFrom(end.Match, inputs, end.pParam, &end.nSide, &end.History, &end.Figures);
        return end;
    }
};

const SPlayer kHost{"Alpha", 1200, 31, 7, {2, 0, 4, 5, 6, 7}, {0, 40, 0, 900, 0, 12}};
const SPlayer kGuest{"Beta", 880, 9, 11, {1, 3, -1, 8, 9, -1}, {5, 0, 0, 0, 300, 0}};

// Both ends of matches with full and gapped decks (an opponent kind at or past the catalogue's 808
// is no card either) compute one start record, one checksum, seed and stage.
TEST_F(SetInitParamTest, BothEndsOfAMatchSetUpTheSameBattle)
{
    SPlayer gapped = kGuest;
    gapped.aKind = {-1, 10, -1, -1, 11, -1};
    SPlayer emptyName = kHost;
    emptyName.pcName = "";
    const struct {
        const char* pcCase;
        SPlayer Host;
        SPlayer Guest;
    } kCases[] = {
        {"full and gapped decks", kHost, kGuest},
        {"a mostly empty deck", kHost, gapped},
        {"an empty name", emptyName, kGuest},
    };
    for (const auto& c : kCases) {
        const SEnd host = Run(c.Host, c.Guest, true, {c.Host.uiId, c.Guest.uiId}, 0);
        const SEnd guest = Run(c.Guest, c.Host, false, {c.Host.uiId, c.Guest.uiId}, 0);
        ASSERT_EQ(host.nResult, 1) << c.pcCase;
        ASSERT_EQ(guest.nResult, 1) << c.pcCase;
        EXPECT_EQ(host.nSide, 0) << c.pcCase;
        EXPECT_EQ(guest.nSide, 1) << c.pcCase;
        EXPECT_EQ(host.Figures.nChecksum, guest.Figures.nChecksum) << c.pcCase;
        EXPECT_EQ(host.Figures.nSeed, guest.Figures.nSeed) << c.pcCase;
        EXPECT_EQ(host.Figures.nSeed, (host.Figures.nChecksum & 0xFFFF) % 32767) << c.pcCase;
        EXPECT_EQ(host.Figures.nStage, guest.Figures.nStage) << c.pcCase;
        EXPECT_GE(host.Figures.nStage, 45) << c.pcCase;
        EXPECT_LE(host.Figures.nStage, 49) << c.pcCase;
        EXPECT_EQ(host.Match.nGet<R::kStage>(), host.Figures.nStage - 45) << c.pcCase;
        EXPECT_EQ(std::memcmp(host.pParam, guest.pParam, sizeof(CBtlSceneManager::SInitParam)), 0)
            << c.pcCase << ": the start records differ";
        EXPECT_EQ(std::memcmp(&host.History, &guest.History, 2 * H::kBytes), 0)
            << c.pcCase << ": the match entries' sides differ";
        EXPECT_EQ(g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameKey>(), guest.Figures.nSeed) << c.pcCase;
    }
}

// Each end's own deck lands in its own side: the host's in army 0 and history side 0, the guest's
// in army 10 and history side 1; an empty position keeps its kind, has troops 0 and no unit; the
// commanders, reserves, technologies, names and ids are the sides'.
TEST_F(SetInitParamTest, EachDeckLandsInItsOwnersSide)
{
    SPlayer guest = kGuest;
    guest.aKind = {1, 3, -1, 808, 9, 900};
    const SEnd end = Run(guest, kHost, false, {kHost.uiId, guest.uiId}, 0);
    ASSERT_EQ(end.nResult, 1);
    const CBtlSceneManager::SInitParam& p = *end.pParam;
    const struct {
        int32_t nSide;
        const SPlayer* pPlayer;
    } kSides[] = {{0, &kHost}, {1, &guest}};
    for (const auto& s : kSides) {
        const H& history = end.History.aSide[s.nSide];
        for (uint32_t k = 0; k < 6; ++k) {
            const int32_t kind = s.pPlayer->aKind[k];
            const bool card = kind >= 0 && kind < kCards;
            const CUnitSrc& unit = p.aUnitSrc[s.nSide * 10][k];
            EXPECT_EQ(unit.isValid(), card) << s.nSide << "," << k;
            EXPECT_EQ(history.nGetAt<H::kCardKind>(k), kind) << s.nSide << "," << k;
            EXPECT_EQ(history.nGetAt<H::kCardTroopsStart>(k), card ? 1000 * (kind + 1) : 0) << s.nSide << "," << k;
            if (card) {
                EXPECT_EQ(unit.ePerson, 100 + kind) << s.nSide << "," << k;
            }
        }
        EXPECT_EQ(p.aeCommander[s.nSide], 100 + s.pPlayer->aKind[0]) << s.nSide;
        EXPECT_EQ(p.anYobihei[s.nSide], kTroops) << s.nSide;
        EXPECT_EQ(history.nGet<H::kHqTroopsStart>(), kTroops) << s.nSide;
        EXPECT_EQ(history.uiGet<H::kAccountId>(), s.pPlayer->uiId) << s.nSide;
        EXPECT_STREQ(p.aszGunzeiName[s.nSide * 10], s.pPlayer->pcName) << s.nSide;
        EXPECT_EQ(std::memcmp(history.aby + H::kRecordCardOffset, Card(*s.pPlayer).aby, 44), 0) << s.nSide;
        EXPECT_EQ(p.aeStrategist[s.nSide], -1) << s.nSide;
        for (int32_t t = 0; t < 22; ++t) {
            EXPECT_EQ(p.anTechnologyLevel[s.nSide][t], t == 2 || t == 5 || t == 8 ? 2 : 0) << s.nSide << "," << t;
        }
    }
    EXPECT_EQ(p.eOnlineType, 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(end.History.abyResult + _SNetEntryHistory::kName.uiOffset), kHost.pcName);
}

// The opponent's id: the first session member that is not the own id, when valid; else the keeper's;
// no valid id fails the set-up after both decks and the own side were written.
TEST_F(SetInitParamTest, TheOpponentsIdComesFromTheSessionElseFromTheKeeper)
{
    const struct {
        const char* pcCase;
        std::array<uint32_t, 2> aSession;
        uint32_t uiKeeper;
        int32_t nResult;
        uint32_t uiOpponent;
    } kCases[] = {
        {"the session's other member", {kGuest.uiId, kHost.uiId}, 99, 1, kGuest.uiId},
        {"the other member in slot 1", {kHost.uiId, kGuest.uiId}, 99, 1, kGuest.uiId},
        {"only the own id: the keeper's", {kHost.uiId, kHost.uiId}, 99, 1, 99},
        {"an empty slot before the own: the keeper's", {0, kHost.uiId}, 99, 1, 99},
        {"no valid id anywhere", {kHost.uiId, kHost.uiId}, 0, 0, 0},
    };
    for (const auto& c : kCases) {
        const SEnd end = Run(kHost, kGuest, true, c.aSession, c.uiKeeper);
        EXPECT_EQ(end.nResult, c.nResult) << c.pcCase;
        EXPECT_EQ(end.History.aSide[1].uiGet<H::kAccountId>(), c.uiOpponent) << c.pcCase;
        // The decks and the own side are written either way.
        EXPECT_EQ(end.History.aSide[0].uiGet<H::kAccountId>(), kHost.uiId) << c.pcCase;
        EXPECT_TRUE(end.pParam->aUnitSrc[10][0].isValid()) << c.pcCase;
    }
}

// Without any of its three records, or without the card-mode data, nothing is set up.
TEST_F(SetInitParamTest, MissingArgumentsSetNothingUp)
{
    CBtlSceneManager::SInitParam param;
    _SNetEntryHistory history{};
    int32_t side = 7;
    EXPECT_EQ(bSetInitParam(nullptr, &side, &history), 0);
    EXPECT_EQ(bSetInitParam(&param, nullptr, &history), 0);
    EXPECT_EQ(bSetInitParam(&param, &side, nullptr), 0);
    ASSERT_EQ(g_QuorNet.pGetWorkData(), nullptr);
    EXPECT_EQ(bSetInitParam(&param, &side, &history), 0);
    EXPECT_EQ(side, 7);
}

}  // namespace
