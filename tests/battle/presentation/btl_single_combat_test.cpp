// The duel rules: who may duel (each test alone, the tutorial, the map war, the roll's terms), the
// dealing (strength weights, special cards), the exchange of a round, the end of a round (spent
// specials, powering up and down, the draws), the end and result of a duel (the margin held to 200),
// the computer's choice, and the online duel (two consoles deal the same hands; a record that comes
// in parts; a gap, a silent peer and a failed send break the duel off).
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/presentation/duel_cards_support.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "content_builder/sample_content.h"
#include "gamedata/game_data.h"
#include "gamedata/single_combat_card.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/match_requests.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "ui/framework/view.h"

#include "battle/battle_fixture.h"
#include "support/loopback_pair.h"

namespace btl_single_combat_test {

// Card kinds of the test table: 0 beats 1, 1 beats 2, 2 beats 0 (points 2 against 1); kind 3 is level
// with everything.
constexpr int32_t kRock = 0;
constexpr int32_t kScissors = 1;
constexpr int32_t kPaper = 2;

using Hand = std::vector<CSingleCombatCardUnit>;

CSingleCombatChoice Choice(int32_t kind, std::vector<int32_t> strengths, int32_t special = -1)
{
    CSingleCombatChoice c;
    for (int32_t s : strengths) {
        c.AddCardUnit(CSingleCombatCardUnit(kind, s));
    }
    if (kind == 255) {
        c.abyChoice[0] = 255;
    }
    c.SetSpecial(special);
    return c;
}

class SingleCombatTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        // Card kinds: 0 beats 1, 1 beats 2, 2 beats 0.
        m_Cards.Install();
        for (int32_t id : {253, 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 265, 266, 413}) {
            SetParam(id, 0);
        }
        SetParam(260, 100);
        SetParam(265, 2);
        SetParam(266, 99);
        m_SavedHook = CView::bNoStickEmulate;
    }
    void TearDown() override
    {
        m_Cards.Restore();
        online_battle_socket::SetTransport(nullptr);
        CView::bNoStickEmulate = m_SavedHook;
        CBattleTest::TearDown();
    }

    // Two units in contact (slot 0 of side 0, slot 16 of side 1): officers 100 and 110 of war abilities
    // war0 and war1, braveries bravery0 and bravery1, 5,000 soldiers, each the other's target.
    void Start(int32_t war0 = 95, int32_t war1 = 80, int32_t mapWar = 0, int32_t bravery0 = 4, int32_t bravery1 = 4)
    {
        m_Param = Record(1000, 1000, {0, 10});
        const int32_t wars[2] = {war0, war1};
        const int32_t braveries[2] = {bravery0, bravery1};
        for (int32_t side = 0; side < 2; ++side) {
            CUnitSrc* source = m_Param.psGetUnitSrc(side * 10, 0);
            source->nBuryoku = wars[side];
            source->nBravery = braveries[side];
            source->nHeiryoku = 5000;
        }
        CreateScene(m_Param, mapWar, -1);
        m_apPair[0] = m_Units.pcGetUnit(0);
        m_apPair[1] = m_Units.pcGetUnit(16);
        m_apPair[0]->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, m_apPair[1], 0);
        m_apPair[1]->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, m_apPair[0], 0);
    }
    CUnitSrc* Source(int32_t side) { return m_Param.psGetUnitSrc(side * 10, 0); }
    bool bCan(int32_t roll) { return CBtlSingleCombatMain::bCanDoSingleCombat(m_apPair, roll); }

    // A duel of the pair without a screen, the player on side 0.
    void Create(CBtlSingleCombatMain& duel, int32_t playerSide = 0, int32_t online = 0)
    {
        duel.Init();
        duel.Create(Source(playerSide), Source(1 - playerSide), nullptr, playerSide, online, 1, 1, m_apPair[playerSide],
                    m_apPair[1 - playerSide]);
    }
    static void SetHand(CBtlSingleCombatMain& duel, int32_t side, const Hand& hand)
    {
        CSingleCombatCardUnit* slots = duel.pGetHand(side);
        for (int32_t i = 0; i < CBtlSingleCombatMain::kHandNum; ++i) {
            slots[i] = i < static_cast<int32_t>(hand.size()) ? hand[i] : CSingleCombatCardUnit();
        }
        duel.SetHandCount(side, static_cast<int32_t>(hand.size()));
    }
    static std::string strHand(const CBtlSingleCombatMain& duel, int32_t side)
    {
        std::string out;
        for (int32_t i = 0; i < duel.nGetHandCount(side); ++i) {
            out += std::to_string(duel.pcGetHand(side)[i].nCard) + ":" + std::to_string(duel.pcGetHand(side)[i].nStrength) + " ";
        }
        return out;
    }

    CBtlSceneManager::SInitParam m_Param;
    CUnitFormation* m_apPair[2] = {};
    duel_cards::CRingCards m_Cards;
    uint8_t m_SavedHook = 0;
};

TEST_F(SingleCombatTest, EachTestOfWhoMayDuelFailsAlone) {
    struct SCase {
        const char* pszName;
        std::function<void()> pfnBreak;
    };
    const std::vector<SCase> cases = {
        {"a duel already took place", [this]() { m_Scene.SetDoneSingleCombat(1); }},
        {"a tutorial battle past the first", [this]() {
             m_Scene.SetTutorial(1, 1, 0);
             m_Scene.SetTutorialType(1);
         }},
        {"a unit missing", [this]() { m_apPair[1] = nullptr; }},
        {"both of one side", [this]() { m_apPair[1] = m_apPair[0]; }},
        {"an officer without bravery", [this]() { Source(1)->nBravery = 8; }},
        {"a routed unit", [this]() { m_apPair[0]->SetState(m_apPair[0]->dwGetState() | 0x1); }},
        {"a killed officer", [this]() { m_apPair[1]->SetState(m_apPair[1]->dwGetState() | 0x100); }},
        {"the loser of a decisive duel", [this]() { m_apPair[0]->SetState(m_apPair[0]->dwGetState() | 0x800); }},
        {"fewer than 1,000 soldiers", [this]() { m_apPair[1]->SetHeiryoku(999); }},
        {"war ability changed by an effect", [this]() { m_apPair[0]->SetBuryoku(96); }},
        {"no officer of 90", [this]() { Source(0)->nBuryoku = 89; m_apPair[0]->SetBuryoku(89); }},
        {"not each other's target", [this]() { m_apPair[1]->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, nullptr, 0); }},
        {"both at range", [this]() {
             for (CUnitFormation* u : m_apPair) {
                 u->SetState(u->dwGetState() | 0x100000);
             }
         }},
    };
    for (const SCase& c : cases) {
        Start();
        ASSERT_TRUE(bCan(0)) << c.pszName;
        c.pfnBreak();
        EXPECT_FALSE(bCan(0)) << c.pszName;
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    // One of the two at range is enough; the player's own unit in it is enough.
    Start();
    m_apPair[0]->SetState(m_apPair[0]->dwGetState() | 0x100000);
    m_Scene.SetUserArmies(10, -1);
    EXPECT_TRUE(bCan(0));
    m_Scene.Destroy();
    m_Scene.Initialize();
    // With a human-controlled side the duel takes a unit of that side, his own armies or not: the
    // player commands side 0's second army, the duel is of its first.
    Start();
    m_Scene.SetUserArmies(1, -1);
    m_Scene.SetSideMasks(1, 1);
    EXPECT_TRUE(bCan(0));
}

TEST_F(SingleCombatTest, TheTutorialAlwaysDuelsAndTheMapWarNever) {
    Start(50, 50, 1);
    EXPECT_FALSE(bCan(0));
    m_Scene.Destroy();
    m_Scene.Initialize();
    // The first tutorial duels wherever it was started: from the campaign menu its entry argument is 1.
    for (const int32_t argument : {0, 1}) {
        Start(50, 50);
        m_Scene.SetTutorial(1, 1, argument);
        m_Scene.SetTutorialType(0);
        SetParam(257, 100000);  // the roll would refuse
        EXPECT_TRUE(bCan(1)) << argument;
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// The roll's v with the range 0 (the draw is 0): the duel happens when v is above 0. Dislikes add
// P255 each, not online; a campaign battle naming the second officer draws from 30,000.
TEST_F(SingleCombatTest, TheRollsTerms) {
    const auto roll = [this](int32_t offset) {
        SetParam(257, offset);
        return bCan(1);
    };
    Start(90, 90);
    SetParam(254, 50);  // t3 = 0 for 5,000 soldiers; K = 0 + 1 + 1 = 2, bravery 8: v = 10 x 8 / 6 = 13
    EXPECT_TRUE(roll(12));
    EXPECT_FALSE(roll(13));
    // Dislikes.
    SetParam(256, 0);
    SetParam(255, 7);
    Person(100).Hate(0, 110);
    Person(110).Hate(0, 100);
    EXPECT_TRUE(roll(13 + 13));
    EXPECT_FALSE(roll(13 + 14));
    m_Scene.SetOnlineType(3);
    EXPECT_FALSE(roll(13));
    m_Scene.SetOnlineType(0);
    // The weaker officer (the first at equal war) rules his force: P256 comes off v, offline only.
    AddForce(3, 100);
    AddDistrict(3, 3, 100);
    Person(100).Serve(3, 3);
    SetParam(256, 5);
    EXPECT_TRUE(roll(13 + 13 - 5));
    EXPECT_FALSE(roll(13 + 14 - 5));
    SetParam(255, 0);
    m_Scene.SetOnlineType(3);
    EXPECT_TRUE(roll(12));
    m_Scene.SetOnlineType(0);
    SetParam(255, 7);
    // A campaign battle naming the second officer: the draw from 30,000 is above v.
    m_Scene.SetCampaign(1);
    pcGetCampaignConfig()->rGetSetting().Set<SCampaignBattleSetting::kDuelPerson>(110);
    const int32_t draw = quorfunc::RandI(30000, m_Scene.nGetOrderStep(), 5000, 0, 0);
    EXPECT_EQ(roll(0), draw < 27);
    m_Scene.SetCampaign(0);
    pcGetCampaignConfig()->Reset();
}

// The sample's roll against the braveries its officers hold (0 to 3): two units of 5,000 soldiers,
// each led by an officer of some bravery, one of them of war 90 or more, may duel when their war
// abilities are not far apart. The draw is 0 (range 0), so the duel happens when v is above 0.
TEST_F(SingleCombatTest, TheSamplesRollLetsItsOfficersDuelAtTheHeadOfFullUnits) {
    struct SCase {
        const char* pszName;
        int32_t war0, war1, bravery0, bravery1;
        bool bDuel;
    };
    const SCase cases[] = {
        // v = (20 - 18 + 20 + 10 + 5 x 2) x 3 / 6 = 21.
        {"war 92 against 74, braveries 2 and 1", 92, 74, 2, 1, true},
        // v = (20 + 20 + 10 + 10) x 6 / 6 = 60.
        {"two of the bravest at equal war", 95, 95, 3, 3, true},
        // v = max((20 - 69 + 20 + 10 + 10) x 2 / 6, 0) = 0.
        {"war 99 against 30", 99, 30, 1, 1, false},
    };
    const std::vector<int32_t> sample = content_builder::GetSampleAdjustParams();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Start(c.war0, c.war1, 0, c.bravery0, c.bravery1);
        for (int32_t id : {253, 254, 255, 256, 257, 259}) {
            SetParam(id, sample[static_cast<size_t>(id)]);
        }
        SetParam(258, 0);
        EXPECT_EQ(bCan(1), c.bDuel);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

TEST_F(SingleCombatTest, DealtStrengthsFollowTheirWeights) {
    CBtlSingleCombatMain duel;
    struct SCase {
        const char* pszName;
        int32_t a, b, levelBonus, weight;
        std::vector<int32_t> strengths;  // every strength a draw may give
    };
    const std::vector<SCase> cases = {
        // Weight 26 leaves only the expected strength: a / 10 at a >= b.
        {"a = b", 70, 70, 0, 26, {7}},
        // Bonuses 2 and 4 differ by 2: 1 and 3; E = 9 - 5 / 3 - 3 + 1 = 6.
        {"a < b, bonuses 2 apart", 90, 95, 2, 26, {6}},
        // E = 4 - 40 / 7 = -1, held to 3.
        {"a far below b", 40, 80, 0, 26, {3}},
        // Every weight 0: strength 3 weighs 99 and 4 weighs 1.
        {"all weights 0", 70, 70, 0, 0, {3, 4}},
        // Weight 52: E and its two neighbours.
        {"a = b, wider", 70, 70, 0, 52, {6, 7, 8}},
    };
    for (const SCase& c : cases) {
        Start(c.a, c.b);
        SetParam(261, c.levelBonus);
        SetParam(260, c.weight);
        Create(duel);
        for (int32_t draw = 0; draw < 40; ++draw) {
            const int32_t s = duel.GetEscCard(m_apPair[0], m_apPair[1], nullptr, 0, 0, 0).nStrength;
            EXPECT_NE(std::find(c.strengths.begin(), c.strengths.end(), s), c.strengths.end()) << c.pszName << " " << s;
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// The special cards' chance a / 10 + P262 with skill 11 + (a - b) x P263 / 10 against a draw of 0.
TEST_F(SingleCombatTest, SpecialCardsComeWithTheSkillToAWeakerOfficer) {
    SetParam(266, 0);
    SetParam(263, 2);
    SetParam(262, 5);
    for (const bool skill : {false, true}) {
        Start(50, 80);
        Source(0)->auiSkill[11] = skill ? 1 : 0;
        CBtlSingleCombatMain duel;
        Create(duel);
        duel.SetSpecial(0, 0, 0);
        duel.SetSpecial(0, 1, 0);
        duel.GetEscCard(m_apPair[0], m_apPair[1], nullptr, 0, 0, 0);
        EXPECT_EQ(duel.pcGetSpecial(0)[0], skill ? 1 : 0);
        EXPECT_EQ(duel.pcGetSpecial(0)[1], skill ? 1 : 0);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

TEST_F(SingleCombatTest, TheExchangeOfARound) {
    struct SCase {
        const char* pszName;
        CSingleCombatChoice a, b;
        int32_t ga, gb;
    };
    const std::vector<SCase> cases = {
        {"points win: twice the winner's strength", Choice(kRock, {3, 4}), Choice(kScissors, {9}), 14, -14},
        {"the other side wins on points", Choice(kRock, {9}), Choice(kPaper, {2}), -4, 4},
        {"level points: the stronger gains the difference", Choice(kRock, {3}), Choice(kRock, {5, 4}), -6, 6},
        {"all equal: side A, no gain", Choice(kRock, {5}), Choice(kRock, {5}), 0, 0},
        {"the power card", Choice(kRock, {5}, 0), Choice(kScissors, {9}), 20, -20},
        {"the loser's counter card turns the gain", Choice(kRock, {5}), Choice(kScissors, {9}, 1), -10, 10},
        {"the winner's counter card costs twice the loser's strength", Choice(kRock, {5}, 1), Choice(kScissors, {4}), -8, 8},
        {"kind 255: decided on strength", Choice(255, {}), Choice(kScissors, {4}), -4, 4},
    };
    for (const SCase& c : cases) {
        int32_t ga = 0;
        int32_t gb = 0;
        CBtlSingleCombatMain::singleCombatMatch(c.a, c.b, ga, gb, nullptr, nullptr);
        EXPECT_EQ(ga, c.ga) << c.pszName;
        EXPECT_EQ(gb, c.gb) << c.pszName;
    }
}

TEST_F(SingleCombatTest, TheChoiceRecordAndTheHand) {
    CSingleCombatChoice c = Choice(kPaper, {3, 5, 3});
    EXPECT_EQ(c.nGetStrengthSum(), 11);
    EXPECT_EQ(c.nGetValidNum(), 3);
    c.SubCardUnit(CSingleCombatCardUnit(kPaper, 3));
    EXPECT_EQ((std::vector<int32_t>{c.abyChoice[0], c.abyChoice[1], c.abyChoice[2], c.abyChoice[3]}),
              (std::vector<int32_t>{kPaper, 5, 3, 255}));
    c.SubCardUnit(CSingleCombatCardUnit(kPaper, 5));
    c.SubCardUnit(CSingleCombatCardUnit(kPaper, 3));
    EXPECT_EQ(c.abyChoice[0], 255);
    // The hand order: by class, then the stronger first; removing packs the hand.
    CSingleCombatCardUnit hand[5] = {{kPaper, 4}, {kRock, 3}, {kPaper, 9}, {kRock, 7}, {kScissors, 5}};
    ASSERT_TRUE(quorfunc::MargeSort(hand, 5, sizeof(hand[0]), &CBtlSingleCombatMain::nCardCompare, hand));
    std::string order;
    for (const CSingleCombatCardUnit& card : hand) {
        order += std::to_string(card.nCard) + ":" + std::to_string(card.nStrength) + " ";
    }
    EXPECT_EQ(order, "0:7 0:3 1:5 2:9 2:4 ");
    EXPECT_EQ(CBtlSingleCombatMain::removeCard(hand, CSingleCombatCardUnit(kRock, 3), 0), 1);
    EXPECT_EQ(hand[1].nCard, kScissors);
    EXPECT_EQ(hand[4].nCard, -1);
    EXPECT_EQ(CBtlSingleCombatMain::nDuplicateNum(hand, 4), 2);
}

TEST_F(SingleCombatTest, TheEndOfARound) {
    Start();
    CBtlSingleCombatMain duel;
    Create(duel);
    // Side 0 plays its two rocks with the power card and wins; side 1 played its only card and lost.
    SetHand(duel, 0, {{kRock, 5}, {kRock, 4}, {kPaper, 3}});
    SetHand(duel, 1, {{kScissors, 6}});
    duel.SetSpecial(0, 0, 1);
    duel.SetChoice(0, 0, Choice(kRock, {5, 4}, 0));
    duel.SetChoice(0, 1, Choice(kScissors, {6}));
    for (int32_t kind = 0; kind < 3; ++kind) {
        duel.SetKindUsed(0, kind, 0);
        duel.SetKindUsed(1, kind, 0);
    }
    duel.DoCardBattle(nullptr);
    EXPECT_EQ(duel.nGetLife(0), 100 + 36);
    EXPECT_EQ(duel.nGetLastRoundWinner(), 0);
    duel.DoCardBattleEnd(nullptr);
    EXPECT_EQ(duel.pcGetSpecial(0)[0], 0) << "the power card is spent";
    EXPECT_EQ(strHand(duel, 0), "2:3 ") << "the winner draws nothing";
    EXPECT_EQ(duel.nGetHandCount(1), 5) << "an empty hand draws five";
    EXPECT_EQ(duel.nGetRound(), 1);
    // Side 0 has now played all three kinds: it draws to five and its strengths double; the next
    // round they are halved again.
    duel.SetKindUsed(0, kScissors, 1);
    duel.SetKindUsed(0, kPaper, 1);
    duel.SetChoice(1, 0, CSingleCombatChoice());
    duel.SetChoice(1, 1, CSingleCombatChoice());
    duel.DoCardBattle(nullptr);
    duel.DoCardBattleEnd(nullptr);
    ASSERT_EQ(duel.nGetHandCount(0), 5);
    EXPECT_EQ(duel.isPoweredUp(0), 1);
    EXPECT_TRUE(std::string(strHand(duel, 0)).find("2:6 ") != std::string::npos) << strHand(duel, 0);
    const std::string doubled = strHand(duel, 0);
    duel.SetChoice(2, 0, CSingleCombatChoice());
    duel.SetChoice(2, 1, CSingleCombatChoice());
    duel.DoCardBattle(nullptr);
    duel.DoCardBattleEnd(nullptr);
    EXPECT_EQ(duel.isPoweredDown(0), 1);
    EXPECT_TRUE(strHand(duel, 0).find("2:3 ") != std::string::npos) << doubled << " -> " << strHand(duel, 0);
    // A loser draws back to his hand limit.
    SetHand(duel, 1, {{kScissors, 6}, {kScissors, 5}});
    duel.SetChoice(3, 0, Choice(kRock, {3}));
    duel.SetChoice(3, 1, Choice(kScissors, {6}));
    SetHand(duel, 0, {{kRock, 3}, {kPaper, 4}});
    duel.DoCardBattle(nullptr);
    duel.DoCardBattleEnd(nullptr);
    EXPECT_EQ(duel.nGetHandCount(1), 5);
    EXPECT_EQ(duel.nGetHandCount(0), 1);
}

// A duel whose lives stand 200 apart is over: no round is played, the round records stay -1, the
// stick comes back, and the margin is held to 200 even when the lives ran past 0 and 200.
TEST_F(SingleCombatTest, TheDuelEndsAtADifferenceOf200AndTheMarginIsHeld) {
    Start();
    CBtlSingleCombatMain duel;
    Create(duel);
    CView::bNoStickEmulate = 1;
    duel.SetLife(0, 210);
    duel.SetLife(1, -10);
    EXPECT_EQ(duel.DoBattle(Source(0), Source(1)), CBtlSingleCombatMain::kDuelFinished);
    EXPECT_EQ(CView::bNoStickEmulate, 1);
    for (int32_t r = 0; r < 5; ++r) {
        EXPECT_EQ(duel.pcGetRoundWinners()[r], -1);
        EXPECT_EQ(duel.pcGetRoundGains()[r], -1);
    }
    CSingleCombatResult result{{-1, -1, 7, 9}};
    duel.GetResult(result);
    EXPECT_EQ(result.anWord[0], 0);
    EXPECT_EQ(result.anWord[1], 16);
    EXPECT_EQ(result.anWord[2], 200);
    EXPECT_EQ(result.anWord[3], 9);
    // A whole duel: five rounds at most, the lives always adding up to 200.
    CBtlSingleCombatMain whole;
    Create(whole);
    EXPECT_EQ(whole.DoBattle(Source(0), Source(1)), CBtlSingleCombatMain::kDuelFinished);
    EXPECT_EQ(whole.nGetLife(0) + whole.nGetLife(1), 200);
    EXPECT_GE(whole.nGetRecordedRounds(), 1);
    EXPECT_LE(whole.nGetRecordedRounds(), 5);
}

TEST_F(SingleCombatTest, TheComputersChoice) {
    Start();
    CBtlSingleCombatMain duel;
    Create(duel);
    const int32_t none[2] = {0, 0};
    const CSingleCombatCardUnit rocks[2] = {{kRock, 5}, {kRock, 6}};
    // Nothing wins against rocks, nothing draws: the whole hand, and one kind of it played whole.
    const CSingleCombatCardUnit scissors[3] = {{kScissors, 3}, {kScissors, 4}, {kScissors, 8}};
    CSingleCombatChoice c = duel.eGetCPUCard(3, scissors, none, 100, 2, rocks, none, 100, 0);
    EXPECT_EQ(c.nGetCard(), kScissors);
    EXPECT_EQ(c.nGetValidNum(), 3);
    EXPECT_EQ(c.nGetSpecial(), -1);
    // A drawable rock among losing scissors: the rock.
    const CSingleCombatCardUnit mixed[3] = {{kRock, 2}, {kScissors, 3}, {kScissors, 4}};
    EXPECT_EQ(duel.eGetCPUCard(3, mixed, none, 100, 2, rocks, none, 100, 0).nGetCard(), kRock);
    // A winning paper: the paper, with the power card at its weight (2, or 3 when the other side has
    // no counter card).
    const CSingleCombatCardUnit papers[2] = {{kPaper, 3}, {kScissors, 4}};
    const int32_t power[2] = {1, 0};
    const int32_t counter[2] = {0, 1};
    for (const int32_t* other : {none, counter}) {
        const int32_t w = 1 + (other[1] == 0 ? 1 : 0);
        const bool plays = w > quorfunc::RandI(5, 0, duel.nGetDrawCounter(), 1, 0);
        c = duel.eGetCPUCard(2, papers, power, 100, 2, rocks, other, 100, 0);
        EXPECT_EQ(c.nGetCard(), kPaper);
        EXPECT_EQ(c.nGetSpecial(), plays ? 0 : -1);
    }
    // The counter card: weight 1 + 1 (round 4) + 1 (the other side holds two rocks) + 1 (more life),
    // and then a losing card is played.
    const int32_t w = 4;
    const int32_t draw = quorfunc::RandI(5, 1, duel.nGetDrawCounter(), 1, 0);
    c = duel.eGetCPUCard(2, papers, counter, 150, 2, rocks, none, 50, 4);
    EXPECT_EQ(c.nGetSpecial(), w > draw ? 1 : -1);
    EXPECT_EQ(c.nGetCard(), w > draw ? kScissors : kPaper);
}

// A loopback transport: what is sent is kept, what is received comes from a queue of parts.
struct SLoopback {
    std::vector<uint8_t> sent;
    std::deque<std::vector<uint8_t>> parts;
    bool bSendFails = false;
    static int32_t Send(void* context, const uint8_t* data, uint32_t size, int32_t /*reliable*/)
    {
        auto* self = static_cast<SLoopback*>(context);
        if (self->bSendFails) {
            return -1;
        }
        self->sent.insert(self->sent.end(), data, data + size);
        return static_cast<int32_t>(size);
    }
    static int32_t Receive(void* context, uint8_t* buffer, uint32_t size)
    {
        auto* self = static_cast<SLoopback*>(context);
        if (self->parts.empty()) {
            return 0;
        }
        std::vector<uint8_t> part = self->parts.front();
        self->parts.pop_front();
        const uint32_t n = std::min<uint32_t>(size, static_cast<uint32_t>(part.size()));
        std::memcpy(buffer, part.data(), n);
        return static_cast<int32_t>(n);
    }
};

TEST_F(SingleCombatTest, TwoConsolesDealTheSameHands) {
    Start();
    CBtlSingleCombatMain mine;
    CBtlSingleCombatMain theirs;
    Create(mine, 0, 1);
    Create(theirs, 1, 1);
    for (int32_t side = 0; side < 2; ++side) {
        EXPECT_EQ(strHand(mine, side), strHand(theirs, side));
        EXPECT_EQ(mine.pcGetSpecial(side)[0], theirs.pcGetSpecial(side)[0]);
        EXPECT_EQ(mine.pcGetSpecial(side)[1], theirs.pcGetSpecial(side)[1]);
    }
}

TEST_F(SingleCombatTest, ThePeersRecord) {
    SLoopback loop;
    const SBattleSocketTransport transport{&SLoopback::Send, &SLoopback::Receive, &loop};
    online_battle_socket::SetTransport(&transport);
    Start();
    CBtlSingleCombatMain duel;
    Create(duel, 0, 1);
    SetHand(duel, 1, {{kRock, 5}, {kRock, 4}, {kPaper, 3}});
    duel.SetSpecial(1, 0, 1);
    duel.SetSpecial(1, 1, 0);
    const auto bytes = [](const CSingleCombatChoice& c) { return std::vector<uint8_t>(c.abyChoice, c.abyChoice + 7); };
    struct SCase {
        const char* pszName;
        std::vector<std::vector<uint8_t>> parts;
        int32_t nCode;
    };
    const CSingleCombatChoice good = Choice(kRock, {5, 4}, 0);
    const std::vector<uint8_t> whole = bytes(good);
    std::vector<uint8_t> gaps = bytes(Choice(kRock, {5}));
    gaps[3] = 4;  // a strength after the first empty slot
    const std::vector<SCase> cases = {
        {"a whole record", {bytes(good)}, -1},
        {"a record in two parts", {{whole.begin(), whole.begin() + 3}, {whole.begin() + 3, whole.end()}}, -1},
        {"a card not dealt", {bytes(Choice(kRock, {6}))}, 1},
        {"the same card twice", {bytes(Choice(kPaper, {3, 3}))}, 1},
        {"more cards than the hand holds", {bytes(Choice(kRock, {5, 4, 5, 4}))}, 1},
        {"a kind byte outside 0..2", {bytes(Choice(7, {5}))}, 1},
        {"a special card not held", {bytes(Choice(kRock, {5}, 1))}, 1},
        {"strengths without a kind", {{255, 5, 255, 255, 255, 255, 255}}, 1},
        {"a strength past an empty slot", {gaps}, 1},
        {"nothing played", {bytes(Choice(255, {}))}, -1},
    };
    for (const SCase& c : cases) {
        loop.sent.clear();
        loop.parts.assign(c.parts.begin(), c.parts.end());
        g_StandInJournal.Clear();
        EXPECT_EQ(duel.DoCardBattleStart(nullptr), c.nCode) << c.pszName;
        EXPECT_EQ(loop.sent.size(), 7u) << c.pszName;
        if (c.nCode == -1) {
            EXPECT_EQ(bytes(duel.rGetChoice(0, 1)), c.parts.size() == 1 ? c.parts[0] : bytes(good)) << c.pszName;
        }
    }
    // A failed send breaks off with 1 at once.
    loop.bSendFails = true;
    EXPECT_EQ(duel.DoCardBattleStart(nullptr), 1);
    loop.bSendFails = false;
    // A silent peer: after P413 seconds of pumped frames, 0.
    SetParam(413, 1);
    plat::SteppedClockStart(0);
    SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(16)); }, nullptr);
    loop.parts.clear();
    EXPECT_EQ(duel.DoCardBattleStart(nullptr), 0);
    plat::SteppedClockStop();
    SetRenderSceneHook([](void* context) { static_cast<battle_test::STestClock*>(context)->AdvanceFrame(); }, &m_Clock);
}

// Two consoles of an online duel, each the player of its own side, play it over the battle socket: in
// each round a console sends its own side's choice and waits for the other's, the second console
// answering from within the first one's wait. Both must hold the same duel throughout: the kind each
// side counts as played from the start, every round's two choices, the round winners and the lives,
// and neither may break the duel off. A console that counted another kind would power a side up at
// another round and take that side's doubled cards for cards it never dealt. A few soldier counts
// give a few different keys for the kinds counted at the start.
TEST_F(SingleCombatTest, TwoConsolesPlayAWholeOnlineDuelInStep) {
    struct SConsoles {
        CBtlSingleCombatMain a;
        CBtlSingleCombatMain b;
        loopback_pair::CLoopbackPair pair;
        int32_t nPlayed = 0;
        int32_t nCodeB = CBtlSingleCombatMain::kDuelFinished;
    };
    Start();
    for (const int32_t soldiers : {5000, 5001, 5002, 5003, 5004}) {
        m_apPair[0]->SetHeiryoku(soldiers);
        SConsoles consoles;
        Create(consoles.a, 0, 1);
        Create(consoles.b, 1, 1);
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t kind = 0; kind < 3; ++kind) {
                EXPECT_EQ(consoles.a.isKindUsed(side, kind), consoles.b.isKindUsed(side, kind))
                    << soldiers << " soldiers, side " << side << ", kind " << kind;
            }
        }
        // The second console plays its round while the first waits for its record.
        SetRenderSceneHook(
            [](void* context) {
                auto* c = static_cast<SConsoles*>(context);
                if (c->nPlayed != c->a.nGetRecordedRounds() || c->nCodeB != CBtlSingleCombatMain::kDuelFinished) {
                    return;
                }
                ++c->nPlayed;
                c->pair.Install(1);
                c->nCodeB = c->b.DoCardBattleStart(nullptr);
                if (c->nCodeB == CBtlSingleCombatMain::kDuelFinished) {
                    c->b.DoCardBattle(nullptr);
                    c->b.DoCardBattleEnd(nullptr);
                }
                c->pair.Install(0);
            },
            &consoles);
        consoles.pair.Install(0);
        const int32_t code = consoles.a.DoBattle(Source(0), Source(1));
        SetRenderSceneHook([](void* context) { static_cast<battle_test::STestClock*>(context)->AdvanceFrame(); },
                           &m_Clock);
        EXPECT_EQ(code, CBtlSingleCombatMain::kDuelFinished) << soldiers;
        EXPECT_EQ(consoles.nCodeB, CBtlSingleCombatMain::kDuelFinished) << soldiers;
        ASSERT_EQ(consoles.a.nGetRecordedRounds(), consoles.nPlayed) << soldiers;
        ASSERT_EQ(consoles.b.nGetRecordedRounds(), consoles.nPlayed) << soldiers;
        for (int32_t round = 0; round < consoles.nPlayed; ++round) {
            for (int32_t side = 0; side < 2; ++side) {
                EXPECT_EQ(0, std::memcmp(consoles.a.rGetChoice(round, side).abyChoice,
                                         consoles.b.rGetChoice(round, side).abyChoice, CSingleCombatChoice::kBytes))
                    << soldiers << " soldiers, round " << round << ", side " << side;
            }
            EXPECT_EQ(consoles.a.pcGetRoundWinners()[round], consoles.b.pcGetRoundWinners()[round]) << round;
        }
        EXPECT_EQ(consoles.a.nGetLife(0), consoles.b.nGetLife(0)) << soldiers;
        EXPECT_EQ(consoles.a.nGetLife(1), consoles.b.nGetLife(1)) << soldiers;
        EXPECT_EQ(consoles.a.nGetDrawCounter(), consoles.b.nGetDrawCounter()) << soldiers;
    }
}

// A duel order as an order file gives it, in a shown battle that is no tutorial, between officers of war
// abilities 95 and 80 locked on each other: the order clears the duel-done flag and checks the pair
// without a roll, the duel is fought by the rules (the short form here: no screen), its outcome goes back
// as a result order naming the winner, the loser and the margin, which reaches both units, and the
// loser's next battle update takes his troops by the margin. A second order for the pair in the same
// battle clears the flag again, as the order's own step has it, and the pair, not beaten decisively,
// duels again: one duel a battle holds for the duels the attack code asks for, not for given orders.
TEST_F(SingleCombatTest, AForcedDuelOrderOutsideTheTutorialIsFoughtAndSettled) {
    const EBattleEffect effect = pGetGame()->eGetBattleEffect();
    pGetGame()->SetBattleEffect(BATTLE_EFFECT_TINY_IKKIUCHI);
    Start();
    ASSERT_FALSE(m_Scene.isTutorialBattle());
    ASSERT_EQ(m_Scene.isMapWar(), 0);
    plat::SteppedClockStart(0);
    SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(16)); }, nullptr);
    struct SRan {
        std::vector<CBtlCommand> orders;
    } ran;
    m_Units.SetOrderObserver([](void* context, const CBtlCommand& order, int32_t, char) {
        static_cast<SRan*>(context)->orders.push_back(order);
    }, &ran);
    // The order on the main queue at the present step; the battle's next two order passes run it and
    // then its result, which it puts on the immediate queue.
    CBtlCommandQueue& queue = m_Units.rGetMainQueue();
    const int32_t pair[2] = {0, 16};
    const int32_t troops[2] = {m_apPair[0]->nGetHeiryoku(), m_apPair[1]->nGetHeiryoku()};
    ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_SINGLE_COMBAT_DO, m_Scene.nGetOrderStep(), pair, 2, 0));
    m_Scene.SetDoneSingleCombat(1);  // as the attack code leaves it when it asks for a duel
    m_Units.ExecuteOrders(0);
    EXPECT_EQ(m_Scene.isDoneSingleCombat(), 1);
    ASSERT_EQ(ran.orders.size(), 1u);
    EXPECT_EQ(ran.orders[0].eCommand, BTL_COMMAND_SINGLE_COMBAT_DO);
    EXPECT_EQ(m_Units.rGetImmediateQueue().uiGetPending(0), 1u);
    m_Units.ExecuteOrders(0);
    ASSERT_EQ(ran.orders.size(), 2u) << "the duel order and its result order";
    const CBtlCommand done = ran.orders[1];
    ASSERT_EQ(done.eCommand, BTL_COMMAND_SINGLE_COMBAT_DONE);
    const int32_t winner = done.anParam[0];
    const int32_t loser = done.anParam[1];
    const int32_t margin = done.anParam[2];
    ASSERT_TRUE((winner == 0 && loser == 16) || (winner == 16 && loser == 0)) << winner << " " << loser;
    EXPECT_GT(margin, 0);
    EXPECT_LE(margin, 200);
    for (CUnitFormation* unit : m_apPair) {
        const CSingleCombatResult* result = unit->pcGetSingleCombatResult();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->anWord[0], winner);
        EXPECT_EQ(result->anWord[2], margin);
    }
    CUnitFormation& beaten = *m_apPair[loser == 0 ? 0 : 1];
    const int32_t before = troops[loser == 0 ? 0 : 1];
    beaten.UpdateSingleCombatResult();
    const int32_t share = std::min(100 - (200 - margin) / 2, 100);
    EXPECT_EQ(beaten.nGetHeiryoku(), before - before * share / 200);
    EXPECT_EQ(m_apPair[loser == 0 ? 1 : 0]->nGetHeiryoku(), troops[loser == 0 ? 1 : 0]);

    ran.orders.clear();
    ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_SINGLE_COMBAT_DO, m_Scene.nGetOrderStep(), pair, 2, 0));
    m_Units.ExecuteOrders(0);
    m_Units.ExecuteOrders(0);
    // Not decisive (a margin below 200): neither officer is marked beaten, so the pair duels again.
    ASSERT_LT(margin, 200);
    ASSERT_EQ(ran.orders.size(), 2u);
    EXPECT_EQ(ran.orders[1].eCommand, BTL_COMMAND_SINGLE_COMBAT_DONE);
    EXPECT_EQ(m_Scene.isDoneSingleCombat(), 1);

    m_Units.SetOrderObserver(nullptr, nullptr);
    pGetGame()->SetBattleEffect(effect);
    plat::SteppedClockStop();
    SetRenderSceneHook([](void* context) { static_cast<battle_test::STestClock*>(context)->AdvanceFrame(); }, &m_Clock);
}

}  // namespace btl_single_combat_test
