// The tutorial advice: each sequence's flag and condition, its messages spoken by the adviser, the
// closing sequence after the last required one, the negotiation partner as speaker, the city
// technique explanation, and the attention marks and guidance arrows that follow the flags.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gamedata/game_block.h"
#include "gamedata/realm/city_tech.h"
#include "shell/zero_nin_mode.h"
#include "strategy/turn/tutorial_jogen.h"
#include "rules/cmd_ctrl_util.h"
#include "shell/tuto_still.h"
#include "text/mes_win.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/surface_draw_journal.h"
#include "turn_tacs_fixture.h"

namespace tutorial_jogen_test {

using namespace turn_tacs_fixture;

constexpr int32_t kAdviser = kPlayerAdviser;

class CTutorialJogenTest : public CTurnTacsTest {
protected:
    void SetUp() override {
        CTurnTacsTest::SetUp();
        AddPlayerAdviser();
        pGetGame()->SetGameRule(0);
    }
    void TearDown() override {
        pGetGame()->SetGameRule(0);
        CTurnTacsTest::TearDown();
    }
    static bool bFlag(int32_t k) { return g_GameData.IsGetSenryakuKaisetsuFlag(static_cast<uint32_t>(k)); }
    static void SetFlag(int32_t k, bool on) {
        g_GameData.pGetGameBlock()->SetAt<SGameBlock::kSenryakuKaisetsu>(static_cast<uint32_t>(k), on ? 1 : 0);
    }
    static void ClearFlags() {
        for (int32_t k = 0; k < 20; ++k) {
            SetFlag(k, false);
        }
    }
    // What a call showed.
    static std::vector<int32_t> Run(const std::function<void()>& call) {
        mes_transcript::Clear();
        call();
        return ShownMessages();
    }
};

constexpr EForce kUser = static_cast<EForce>(kPlayerForce);

// Every sequence: nothing under the rule without explanations; its messages by the adviser once its
// condition holds, its flag set; nothing the second time.
TEST_F(CTutorialJogenTest, EachSequenceRunsOnceWhenItsConditionHolds) {
    struct SCase {
        const char* pszName;
        std::function<void()> run;
        int32_t nFlag;
        std::vector<int32_t> messages;
        int32_t nMonth;
        int32_t nNeedsFlag;  // -1: none
    };
    const SCase kCases[] = {
        {"main", [] { DoMainTutorialJogen(kUser); }, 0, {11528, 11529, 11530, 11531}, 0, -1},
        {"city view", [] { DoCityViewTutorialJogen(kUser); }, 1, {11532, 11533}, 3, -1},
        {"assignment", [] { DoHaizokuTutorialJogen(kUser); }, 2, {11539, 11540, 11541}, 3, 15},
        {"fame", [] { DoMeiseiTutorialJogen(kUser); }, 3, {11542, 11543, 11544, 11545}, 1, -1},
        {"plans", [] { DoHisakuTutorialJogen(kUser); }, 4, {11546, 11547, 11548, 11549}, 3, -1},
        {"techniques", [] { DoGihouTutorialJogen(kUser); }, 5, {11550, 11551, 11552, 11553}, 3, -1},
        {"search", [] { DoKensakuTutorialJogen(kUser); }, 6, {11554, 11555, 11556}, 3, -1},
        {"diplomacy", [] { DoGaikouTutorialJogen(kUser); }, 7, {11557}, 3, -1},
        {"negotiation", [] { DoKoushouTutorialJogen(kUser, static_cast<EPerson>(-1)); }, 8,
         {11558, 11559, 11560, 11561}, 3, -1},
        {"stipends", [] { DoHourokuTutorialJogen(kUser); }, 9, {11562, 11563, 11564}, 3, -1},
        {"corps", [] { DoGundanTutorialJogen(kUser); }, 10, {11565}, 3, -1},
        {"sortie", [] { DoShutsujinTutorialJogen(kUser); }, 11, {11566, 11567, 11568, 11569, 11570}, 3, -1},
        {"training", [] { DoTrainningTutorialJogen(kUser); }, 12, {11574, 11575}, 3, -1},
        {"petitions", [] { DoChinjouTutorialJogen(kUser); }, 14, {11576, 11577}, 3, -1},
        {"construction", [] { DoKensetsuTutorialJogen(kUser); }, 15, {11534, 11535, 11536}, 3, -1},
        {"facility assignment", [] { DoKensetsuHaizokuTutorialJogen(kUser); }, 17, {11537, 11538}, 3, -1},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ClearFlags();
        g_GameData.SetCurrentTurn(c.nMonth);
        pGetGame()->SetGameRule(1);
        if (c.nNeedsFlag >= 0) {
            SetFlag(c.nNeedsFlag, true);
        }
        EXPECT_TRUE(Run(c.run).empty());
        pGetGame()->SetGameRule(0);
        if (c.nNeedsFlag >= 0) {
            SetFlag(c.nNeedsFlag, false);
            EXPECT_TRUE(Run(c.run).empty());
            EXPECT_FALSE(bFlag(c.nFlag));
            SetFlag(c.nNeedsFlag, true);
        }
        if (c.nMonth != 3) {
            g_GameData.SetCurrentTurn(3);  // outside its month
            EXPECT_TRUE(Run(c.run).empty());
            g_GameData.SetCurrentTurn(c.nMonth);
        }
        EXPECT_FALSE(bFlag(c.nFlag));
        EXPECT_EQ(Run(c.run), c.messages);
        EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, kAdviser);
        EXPECT_TRUE(bFlag(c.nFlag));
        EXPECT_TRUE(Run(c.run).empty());
    }
    // The computer's force is never explained to.
    ClearFlags();
    EXPECT_TRUE(Run([] { DoGaikouTutorialJogen(static_cast<EForce>(kCompForce)); }).empty());
}

// The petition explanation names the tuning value in both messages.
TEST_F(CTutorialJogenTest, PetitionExplanationNamesTheTuningValue) {
    SetParam(446, 37);
    Run([] { DoChinjouTutorialJogen(kUser); });
    uint32_t named = 0;
    for (uint32_t i = 0; const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i); ++i) {
        for (uint32_t a = 0; a < e->message.uiArgCount; ++a) {
            named += e->message.aArg[a].eKind == CMsgArgs::ARG_NUM && e->message.aArg[a].nValue == 37 ? 1 : 0;
        }
    }
    EXPECT_EQ(named, 2u);
}

// The closing sequence follows the sequence that completes flags 0, 1, 2, 3, 4, 5, 9, 10, 12 and 14;
// the others are not needed, and it runs only once.
TEST_F(CTutorialJogenTest, ClosingSequenceFollowsTheLastRequiredOne) {
    g_GameData.SetCurrentTurn(3);
    for (int32_t k : {0, 1, 2, 3, 4, 5, 9, 10, 12}) {
        SetFlag(k, true);
    }
    EXPECT_EQ(Run([] { DoGaikouTutorialJogen(kUser); }), (std::vector<int32_t>{11557}));  // 14 still missing
    EXPECT_EQ(Run([] { DoChinjouTutorialJogen(kUser); }),
              (std::vector<int32_t>{11576, 11577, 11571, 11572, 11573}));
    EXPECT_TRUE(bFlag(13));
    EXPECT_EQ(Run([] { DoGundanTutorialJogen(kUser); }), std::vector<int32_t>{});
    EXPECT_EQ(Run([] { DoKensakuTutorialJogen(kUser); }), (std::vector<int32_t>{11554, 11555, 11556}));
}

// The negotiation partner explains unless he is a sovereign; then the officer of no one does.
TEST_F(CTutorialJogenTest, NegotiationPartnerSpeaks) {
    Person(1350);
    Officer(21, 1, kCompSeat, 190);
    Rebuild();
    struct SCase {
        int32_t nPartner;
        int32_t nSpeaker;
    };
    for (const SCase& c : {SCase{21, 21}, SCase{kCompSovereign, 1350}, SCase{-1, kAdviser}}) {
        SCOPED_TRACE(c.nPartner);
        ClearFlags();
        Run([&c] { DoKoushouTutorialJogen(kUser, static_cast<EPerson>(c.nPartner)); });
        ASSERT_NE(mes_transcript::pGetEntry(0), nullptr);
        EXPECT_EQ(mes_transcript::pGetEntry(0)->nSpeaker, c.nSpeaker);
    }
}

// The city-technique explanation: only its opening without technique 11 (the flag stays clear for
// the next time), all six messages with it; never in the no-player mode.
TEST_F(CTutorialJogenTest, CityTechExplanation) {
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
    EXPECT_EQ(Run([] { DoCityTechTutorial(); }), (std::vector<int32_t>{5187}));
    EXPECT_FALSE(bFlag(16));
    SCityTechSaveData* tech = g_GameData.cGetCityTechElement()->pGetRecord(11);
    tech->pbyGet<SCityTechSaveData::kName>()[0] = 'a';
    tech->pbyGet<SCityTechSaveData::kRuby>()[0] = 'a';
    SetZeroNinMode(true);
    EXPECT_TRUE(Run([] { DoCityTechTutorial(); }).empty());
    SetZeroNinMode(false);
    EXPECT_EQ(Run([] { DoCityTechTutorial(); }), (std::vector<int32_t>{5187, 5188, 5189, 5190, 5191, 5192}));
    EXPECT_TRUE(bFlag(16));
    EXPECT_TRUE(Run([] { DoCityTechTutorial(); }).empty());
}

// A sequence darkens the screen and holds the darkness until its end lifts it; the city-technique
// explanation's darkening stands just behind the stills. The message window opens in front of them.
TEST_F(CTutorialJogenTest, TheDarkeningHoldsBehindTheStillsAndTheWindowOpensInFront) {
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
    g_GameData.SetCurrentTurn(3);
    CQuorSpriteScreen screen;
    CQuorSpriteScreenManager::AddSpriteScreen(&screen);
    const CQuorScreenEffect* effect = screen.pGetScreenEffect();
    CTutoStill still;
    StartTutorialCommon(0x10000FFEu);
    EXPECT_EQ(effect->rGetDrawParameter().isZTest, 1) << "held";
    EXPECT_EQ(effect->uiGetPriority(), 0x10000FFEu);
    EXPECT_EQ(effect->nGetLevel(), 128);
    EndTutorialCommon(still);
    EXPECT_FALSE(effect->isActive());
    EXPECT_EQ(effect->nGetLevel(), 0);

    struct SCase {
        const char* pszName;
        std::function<void()> run;
        uint32_t uiPriority;
    };
    const SCase cases[] = {
        {"a sequence", [] { DoKensakuTutorialJogen(kUser); }, 0},
        {"the city technique", [] { DoCityTechTutorial(); }, 0x10000FFEu},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearFlags();
        g_StandInJournal.Clear();
        ClearDrawCalls();
        EXPECT_FALSE(Run(c.run).empty());
        const SDrawCall* begin = pGetDrawCall(0);
        ASSERT_NE(begin, nullptr);
        EXPECT_EQ(begin->eCall, EDrawCall::BEGIN_EFFECT);
        EXPECT_EQ(begin->uiColour, c.uiPriority);
        EXPECT_EQ(begin->nValue, 128);
        EXPECT_EQ(begin->nFont, 1000);
        EXPECT_FALSE(effect->isActive());
        const int32_t open = g_StandInJournal.nFind("CMesWin::Open");
        ASSERT_GE(open, 0);
        EXPECT_EQ(static_cast<uint32_t>(g_StandInJournal.pGetCall(static_cast<uint32_t>(open))->anArg[0]),
                  CMesWin::kPriorityFront);
    }
    CQuorSpriteScreenManager::RemoveSpriteScreen(&screen);
}

// The marks lead from the city view to construction and then to assignment; the arrows follow the
// main, city-view and assignment flags. All off under the rule without explanations, and the marks
// only on cities of the district the player rules himself.
TEST_F(CTutorialJogenTest, MarksAndArrowsFollowTheFlags) {
    const CCity* own = pcCity(kPlayerCity);
    const CCity* other = pcCity(kCompSeat);
    struct SCase {
        std::vector<int32_t> flags;
        int32_t nMonth;
        int32_t nKensetsu, nHaizoku, nNaisei, nArrow1, nArrow2, nArrow3;
    };
    const SCase kCases[] = {
        {{}, 0, 0, 0, 0, 0, 0, 0},
        {{0}, 0, 0, 0, 0, 1, 0, 0},
        {{0, 1}, 0, 1, 0, 1, 1, 1, 0},
        {{0, 1, 15}, 0, 0, 1, 1, 1, 1, 0},
        {{0, 1, 15, 2}, 1, 0, 0, 0, 0, 0, 1},
        {{0, 1, 15, 2}, 2, 0, 0, 0, 0, 0, 0},
        {{0, 1, 15, 2, 3}, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.flags.size() << " flags, month " << c.nMonth);
        ClearFlags();
        for (int32_t k : c.flags) {
            SetFlag(k, true);
        }
        g_GameData.SetCurrentTurn(c.nMonth);
        EXPECT_EQ(isShowAttMrkKensetsu(own), c.nKensetsu);
        EXPECT_EQ(isShowAttMrkHaizoku(own), c.nHaizoku);
        EXPECT_EQ(isShowAttMrkNaisei(own), c.nNaisei);
        EXPECT_EQ(isShowAttMrkNaisei(other), 0);
        EXPECT_EQ(IsEnableArrowKaishi2Toshi(), c.nArrow1);
        EXPECT_EQ(IsEnableArrowToshi2Kyuujin(), c.nArrow2);
        EXPECT_EQ(IsEnableArrowToshi2Kyuujin2(), c.nArrow3);
        pGetGame()->SetGameRule(1);
        EXPECT_EQ(isShowAttMrkNaisei(own) + IsEnableArrowKaishi2Toshi() + IsEnableArrowToshi2Kyuujin() +
                      IsEnableArrowToshi2Kyuujin2(),
                  0);
        pGetGame()->SetGameRule(0);
    }
    EXPECT_EQ(isShowAttMrkNaisei(nullptr), 0);
}

}  // namespace tutorial_jogen_test
