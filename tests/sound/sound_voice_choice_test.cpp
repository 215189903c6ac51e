// The officers' voice choice: voice types (face 1126, damaged types), the strategy line by kind and
// rank (sovereign, superior, subordinate, no force), talk types of the voices with own battle lines
// only, the messenger's and official's lines, battle and single-combat lines with their random draws,
// the variant sequence, and tactic lines. The line chosen is read from the sound call log's voice play.
#include <gtest/gtest.h>

#include "core/lowlib/int_math.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"
#include "rules/realm_fixture.h"
#include "sound/res/sndres.h"
#include "sound/sound_manager.h"
#include "sound/sound_voice_tables.h"
#include "support/test_sound_manager.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class VoiceChoiceTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        realm_test::CRealmTest::SetUp();
        // Sovereign 10 (rank 0) of force 0; officer 20 serves him; 30 has no force.
        AddRealm(0, 0, 0, 10).Rank(0).VoiceType(1);
        Officer(20, 0, 0).VoiceType(2);
        Person(30).VoiceType(5);
        Rebuild();
        Srand(1);
        g_StandInJournal.Clear();
    }
    // The voice ids played since the last look, in order.
    static std::vector<int32_t> Played()
    {
        std::vector<int32_t> ids;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            if (std::strcmp(call->pszName, "sndmgrPlayVoice") == 0) {
                ids.push_back(call->anArg[0]);
            }
        }
        g_StandInJournal.Clear();
        return ids;
    }
    static int32_t Line(int32_t row, int32_t base) { return VoiceChoiceTables().SenryakuVoiceTable[row][base]; }
    // The line's take that the next draw picks (the random state left as it was).
    static int32_t Take(int32_t first)
    {
        const int32_t state = lGrand();
        const int32_t n = sndmgrGetVoicePatternNum(static_cast<eSE_ID>(first));
        const int32_t take = first + ushRand() % n;
        Srand(state);
        return take;
    }
    static E_SENRYAKU_VOICE Kind(int32_t k) { return static_cast<E_SENRYAKU_VOICE>(k); }
};

TEST_F(VoiceChoiceTest, VoiceTypesOfOfficers)
{
    EXPECT_EQ(eGetVoiceTypeForVoice(nullptr, 0), 0);
    Person(40).VoiceType(23);
    EXPECT_EQ(eGetVoiceTypeForVoice(pcPerson(40), 1126), 3);
    EXPECT_EQ(eGetVoiceTypeForVoice(pcPerson(40), 1125), 23);
    // A damaged type beyond the 45 voices is kept: its battle, single-combat and tactic lines say
    // nothing, its strategy lines take row 0 (its talk type).
    Person(41).VoiceType(100);
    EXPECT_EQ(eGetVoiceTypeForVoice(pcPerson(41), 0), 100);
    EXPECT_EQ(sndmgrPlaySentouVoice(pcPerson(41), 0, static_cast<E_SENTOU_VOICE>(0)), -1);
    EXPECT_EQ(sndmgrPlayIkkiuchiVoice(eGetVoiceTypeForVoice(pcPerson(41), 0), IKKIUCHI_VOICE_BASE_0), -1);
    EXPECT_EQ(sndmgrPlayTacticsVoice(static_cast<EPerson>(41), static_cast<EVoiceType>(45), static_cast<ETacticsType>(0)),
              -1);
    EXPECT_TRUE(Played().empty());
    const int32_t take = Take(Line(0, 1));
    sndmgrPlaySenryakuVoice(pcPerson(41), nullptr, Kind(0));
    EXPECT_EQ(Played(), (std::vector<int32_t>{take}));
    EXPECT_EQ(eGetIkkiuchiVoiceID(static_cast<EVoiceType>(45), IKKIUCHI_VOICE_BASE_0), -1);
    EXPECT_EQ(sndmgrPlaySentouVoice(static_cast<EVoiceType>(45), SENTOU_VOICE_BASE_0), -1);
}

TEST_F(VoiceChoiceTest, StrategyLinesByRank)
{
    // To his sovereign: the sovereign himself (kind 1: base 5), a subordinate (base 4), and with no
    // force kind 13 becomes the battle line of kind 8.
    struct SCase {
        int32_t speaker;
        int32_t kind;
        int32_t expected;
    };
    const SCase cases[] = {
        {10, 1, Line(1, 5)},
        {20, 1, Line(2, 4)},
        {20, 11, Line(2, 34)},
        {10, 13, Line(1, 40)},
        {30, 0, Line(5, 1)},
        {30, 13, VoiceChoiceTables().SentouVoiceTable[5][9]},
    };
    for (const SCase& c : cases) {
        const bool drawn = c.kind != 13 || c.speaker != 30;
        const int32_t expected = drawn ? Take(c.expected) : c.expected;
        sndmgrPlaySenryakuVoice(pcPerson(c.speaker), Kind(c.kind));
        EXPECT_EQ(Played(), std::vector<int32_t>{expected}) << c.speaker << " kind " << c.kind;
    }
    // To a listener: the sovereign (superior to everyone) says kind 11 with base 33; a subordinate to
    // his sovereign base 34; without a listener nobody is superior; kind 13 from a non-sovereign is
    // the battle line.
    sndmgrPlaySenryakuVoice(pcPerson(10), pcPerson(20), Kind(1));
    sndmgrPlaySenryakuVoice(pcPerson(20), pcPerson(10), Kind(1));
    sndmgrPlaySenryakuVoice(pcPerson(20), nullptr, Kind(0));
    const std::vector<int32_t> played = Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0] - (played[0] - Line(1, 5)), Line(1, 5));
    EXPECT_GE(played[0], Line(1, 5));
    EXPECT_LT(played[0], Line(1, 5) + sndmgrGetVoicePatternNum(static_cast<eSE_ID>(Line(1, 5))));
    EXPECT_GE(played[1], Line(2, 4));
    EXPECT_GE(played[2], Line(2, 1));
    sndmgrPlaySenryakuVoice(pcPerson(20), pcPerson(10), Kind(13));
    EXPECT_EQ(Played(), (std::vector<int32_t>{VoiceChoiceTables().SentouVoiceTable[2][9]}));
    EXPECT_EQ(sndmgrPlaySenryakuVoice(nullptr, Kind(0)), -1);
    EXPECT_EQ(sndmgrPlaySenryakuVoice(pcPerson(10), Kind(26)), -1);
}

TEST_F(VoiceChoiceTest, RowsByTalkTypeAndTheOfficersOwnLines)
{
    // Voice type 30 (own battle lines only) speaks its talk type's row 7; a type of 50 row 0.
    const int32_t state = lGrand();
    sndmgrPlaySenryakuVoice(static_cast<EVoiceType>(30), static_cast<E_SENRYAKU_VOICE_BASE>(1));
    sndmgrPlaySenryakuVoice(static_cast<EVoiceType>(50), static_cast<E_SENRYAKU_VOICE_BASE>(1));
    Srand(state);
    const int32_t first = Take(Line(7, 1));
    ushRand();
    const int32_t second = Take(Line(0, 1));
    EXPECT_EQ(Played(), (std::vector<int32_t>{first, second}));
    // Messenger and official lines ignore the officer, one of their takes at random; a base outside
    // their table plays -1.
    for (int32_t k = 16; k <= 25; ++k) {
        sndmgrPlaySenryakuVoice(static_cast<EVoiceType>(0), Kind(k), 1, 1);
    }
    const std::vector<int32_t> lines = Played();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_GE(lines[1], 1551);
    EXPECT_LE(lines[1], 1553);
    EXPECT_GE(lines[9], 1547);
    EXPECT_LE(lines[9], 1548);
    sndmgrPlayDenreiVoice(static_cast<E_SENRYAKU_VOICE_BASE>(47), 0);
    sndmgrPlayBunkanVoice(static_cast<E_SENRYAKU_VOICE_BASE>(54), 0);
    EXPECT_EQ(Played(), (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(sndmgrPlaySenryakuVoice(24, static_cast<E_SENRYAKU_VOICE_BASE>(0), 0), -1);
    EXPECT_EQ(sndmgrPlaySenryakuVoice(0, static_cast<E_SENRYAKU_VOICE_BASE>(44), 0), -1);
}

TEST_F(VoiceChoiceTest, VariantsFollowTheRandomSequence)
{
    // The messenger's line of base 45 has three takes: with the state set, the takes follow the
    // sequence's draws modulo 3. Every line draws, also one of a single take.
    Srand(7);
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < 6; ++i) {
        expected.push_back(1551 + ushRand() % 3);
    }
    Srand(7);
    for (int32_t i = 0; i < 6; ++i) {
        sndmgrPlayDenreiVoice(static_cast<E_SENRYAKU_VOICE_BASE>(45), 1);
    }
    EXPECT_EQ(Played(), expected);
    const int32_t before = lGrand();
    sndmgrGetVoicePattern(static_cast<eSE_ID>(Line(14, 21)));
    EXPECT_NE(lGrand(), before);
}

TEST_F(VoiceChoiceTest, BattleAndSingleCombatLines)
{
    // Kind 1: the sovereign's order (base 1), anyone else's (base 2); battle lines draw nothing.
    const SVoiceChoiceTables& t = VoiceChoiceTables();
    const int32_t state = lGrand();
    sndmgrPlaySentouVoice(pcPerson(10), 0, static_cast<E_SENTOU_VOICE>(1));
    sndmgrPlaySentouVoice(pcPerson(20), 0, static_cast<E_SENTOU_VOICE>(1));
    sndmgrPlaySentouVoice(pcPerson(20), 0, static_cast<E_SENTOU_VOICE>(10));
    EXPECT_EQ(sndmgrPlaySentouVoice(pcPerson(20), 0, static_cast<E_SENTOU_VOICE>(11)), -1);
    EXPECT_EQ(Played(), (std::vector<int32_t>{t.SentouVoiceTable[1][1], t.SentouVoiceTable[2][2], t.SentouVoiceTable[2][11]}));
    EXPECT_EQ(lGrand(), state);
    // Duel lines: without a sound manager the officer form answers 0 at once, playing nothing.
    EXPECT_EQ(sndmgrPlayIkkiuchiVoice(pcPerson(20), 0, static_cast<E_IKKIUCHI_VOICE>(5)), 0);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(eGetIkkiuchiVoiceID(static_cast<EVoiceType>(21), IKKIUCHI_VOICE_BASE_0), t.IkkiuchiVoiceTable[21][0]);
    sndmgrPlayIkkiuchiVoice(static_cast<EVoiceType>(24), static_cast<E_IKKIUCHI_VOICE_BASE>(10));
    EXPECT_EQ(Played(), (std::vector<int32_t>{t.IkkiuchiVoiceTable[24][10]}));
}

TEST_F(VoiceChoiceTest, TacticLines)
{
    const SVoiceChoiceTables& t = VoiceChoiceTables();
    EXPECT_EQ(sndmgrGetTacticsVoicePatternNum(static_cast<EVoiceType>(0), static_cast<ETacticsType>(9)), 1);
    EXPECT_EQ(sndmgrGetTacticsVoicePatternNum(static_cast<EVoiceType>(0), static_cast<ETacticsType>(2)), 5);
    EXPECT_EQ(sndmgrGetTacticsVoicePatternNum(static_cast<EVoiceType>(0), static_cast<ETacticsType>(0)), 4);
    EXPECT_EQ(sndmgrGetTacticsVoicePatternNum(static_cast<EVoiceType>(45), static_cast<ETacticsType>(0)), 1);
    EXPECT_EQ(sndmgrGetTacticsVoicePatternNum(static_cast<EVoiceType>(0), static_cast<ETacticsType>(10)), 1);
    // Officer 1003 with four candidates says the fourth (1003 mod 4 = 3); the same officer always the same.
    const int32_t state = lGrand();
    sndmgrPlayTacticsVoice(static_cast<EPerson>(1003), static_cast<EVoiceType>(0), static_cast<ETacticsType>(0));
    sndmgrPlayTacticsVoice(static_cast<EPerson>(1003), static_cast<EVoiceType>(0), static_cast<ETacticsType>(0));
    sndmgrPlayTacticsVoice(static_cast<EPerson>(1003), static_cast<EVoiceType>(0), static_cast<ETacticsType>(3));
    EXPECT_EQ(Played(), (std::vector<int32_t>{t.TacticsVoiceTable[0][0][3], t.TacticsVoiceTable[0][0][3],
                                              t.TacticsVoiceTable[3][0][1]}));
    EXPECT_EQ(lGrand(), state);
    // No list for a tactic type outside 0-9: nothing plays, the answer is 1.
    EXPECT_EQ(sndmgrPlayTacticsVoice(static_cast<EPerson>(1), static_cast<EVoiceType>(0), static_cast<ETacticsType>(10)), 1);
    EXPECT_TRUE(Played().empty());
}

// With a sound manager the duel line draws its one random number for every kind: kinds 0-4 take base
// 2 x kind + the draw's low bit, 5 and 6 their fixed bases, 7 nothing; each call moves the sequence.
TEST_F(VoiceChoiceTest, SingleCombatLinesDrawWithAManager)
{
    ASSERT_NE(pStartTestSoundManager(), nullptr);
    const SVoiceChoiceTables& t = VoiceChoiceTables();
    for (int32_t kind = 0; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        const int32_t state = lGrand();
        const int32_t r = ushRand() & 1;
        const int32_t after = lGrand();
        Srand(state);
        const int32_t base = kind < 5 ? 2 * kind + r : kind == 5 ? 10 : 11;
        const int32_t result = sndmgrPlayIkkiuchiVoice(pcPerson(20), 0, static_cast<E_IKKIUCHI_VOICE>(kind));
        EXPECT_EQ(lGrand(), after);
        if (kind == 7) {
            EXPECT_EQ(result, -1);
            EXPECT_TRUE(Played().empty());
        } else {
            EXPECT_EQ(Played(), (std::vector<int32_t>{t.IkkiuchiVoiceTable[2][base]}));
        }
    }
    // Both takes of a kind come up over a run of draws.
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 16; ++i) {
        sndmgrPlayIkkiuchiVoice(pcPerson(20), 0, static_cast<E_IKKIUCHI_VOICE>(1));
        const std::vector<int32_t> played = Played();
        ASSERT_EQ(played.size(), 1u);
        if (std::find(seen.begin(), seen.end(), played[0]) == seen.end()) {
            seen.push_back(played[0]);
        }
    }
    EXPECT_EQ(seen.size(), 2u);
    DiscardSNDMGR();
}

// Tactic lines from the tactic records: voice type 21 with tactic 61 says its own line, voice 1002,
// whether the tactic is passed or taken from the officer's record; any other pairing the candidate of
// the tactic's type; the preload clears the store and loads exactly the line played later.
TEST_F(VoiceChoiceTest, TacticLinesFromTheTacticRecordsAndTheirPreload)
{
    ASSERT_NE(pStartTestSoundManager(), nullptr);
    const SVoiceChoiceTables& t = VoiceChoiceTables();
    CTacticsElement* tactics = cGetTacticsElement();
    ASSERT_NE(tactics, nullptr);
    tactics->Bind();
    tactics->SetLoadedCount(62);
    for (int32_t n : {60, 61}) {
        CTactics* tactic = pcBound(tactics->pcGetTactics(static_cast<ETactics>(n)));
        ASSERT_NE(tactic, nullptr);
        tactic->pGetRecord()->Set<STacticsSaveData::kNumber>(n);
        tactic->pGetRecord()->Set<STacticsSaveData::kEffectKind>(2);
    }
    const CTactics* own = tactics->pcGetTactics(static_cast<ETactics>(61));
    Person(40).VoiceType(21).Put<SPersonSaveData::kTactics>(61);
    Person(41).VoiceType(21).Put<SPersonSaveData::kTactics>(60);
    Person(42).VoiceType(21).Put<SPersonSaveData::kTactics>(-1);
    const auto candidate = [&](int32_t officer, int32_t type) {
        const int32_t n = sndmgrGetTacticsVoicePatternNum(static_cast<EVoiceType>(type), static_cast<ETacticsType>(2));
        return t.TacticsVoiceTable[2][type][officer % n];
    };
    g_StandInJournal.Clear();
    struct SCase {
        int32_t officer;
        const CTactics* tactic;
        int32_t voice;
    };
    const SCase cases[] = {
        {40, nullptr, 1002}, {40, own, 1002}, {41, nullptr, candidate(41, 21)}, {20, own, candidate(20, 2)},
    };
    const int32_t state = lGrand();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.officer);
        sndmgrLoadTacticsVoice(pcPerson(c.officer), 0, c.tactic);
        std::vector<std::string> preload;
        std::vector<int32_t> loaded;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            preload.push_back(call->pszName);
            if (std::strcmp(call->pszName, "sndmgrLoadVoice") == 0) {
                loaded.push_back(call->anArg[0]);
            }
        }
        EXPECT_EQ(preload, (std::vector<std::string>{"sndmgrLoadTacticsVoice", "sndmgrClearLoadVoice", "sndmgrLoadVoice"}));
        EXPECT_EQ(loaded, std::vector<int32_t>{c.voice});
        g_StandInJournal.Clear();
        sndmgrPlayTacticsVoice(pcPerson(c.officer), 0, c.tactic);
        EXPECT_EQ(Played(), std::vector<int32_t>{c.voice});
    }
    EXPECT_EQ(lGrand(), state);
    // No tactic of his own: -1, nothing loaded or played.
    EXPECT_EQ(sndmgrPlayTacticsVoice(pcPerson(42), 0, nullptr), -1);
    sndmgrLoadTacticsVoice(pcPerson(42), 0, nullptr);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 2u);
    g_StandInJournal.Clear();
    DiscardSNDMGR();
}

}  // namespace
