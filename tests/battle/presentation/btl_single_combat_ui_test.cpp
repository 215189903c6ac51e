// The duel screen on the stepped clock (16 ms a frame): card faces by strength, the player's card play
// by touch and keys (another kind replaces the choice, the power key twice, the counter card's zero,
// a missing special, pad wrap), the online time-out, the gauge's run by the life change, the movie by
// the officers' sexes and the round's segments by the hands, the segments a movie is sent to and the
// gauge beside it, the end without a movie, the opening's
// timed speeches and the question, the kind lamps lighting and pulsing, and a whole duel on the screen
// giving the rules' outcome, played by the computer or by the player (whose choices, given to the rules
// without a screen, give the same rounds); every build and teardown gives back what it took.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_single_combat.h"
#include "for_cafe/video/movie_player.h"
#include "gamedata/game_data.h"
#include "gamedata/single_combat_card.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/pad_info.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/view.h"

#include "battle/presentation/duel_screen_fixture.h"

namespace btl_single_combat_ui_test {

using namespace duel_screen_test;

// A duel whose test marks the kinds a side has played.
class CKindDuel : public CBtlSingleCombatMain {
public:
    void Use(int32_t side, int32_t kind) { m_aanKindUsed[side][kind] = 1; }
    // No kind played yet by either side (the duel's start marks one of each side's at random).
    void ClearKinds()
    {
        for (auto& side : m_aanKindUsed) {
            for (int32_t& used : side) {
                used = 0;
            }
        }
    }
};

// A duel's rounds as the rules resolved them: both choices, the gains, the lives and the winner.
struct SRound {
    CSingleCombatChoice aChoice[2];
    int32_t anGain[2];
    int32_t anLife[2];
    int32_t nWinner;
};
struct SRoundLog {
    std::vector<SRound> rounds;
    static void OnRound(void* context, const CBtlSingleCombatMain& duel, int32_t round)
    {
        SRound r{{duel.rGetChoice(round, 0), duel.rGetChoice(round, 1)},
                 {duel.nGetLastGain(0), duel.nGetLastGain(1)},
                 {duel.nGetLife(0), duel.nGetLife(1)},
                 duel.nGetLastRoundWinner()};
        static_cast<SRoundLog*>(context)->rounds.push_back(r);
    }
    // The replay: side 0's recorded choice of the round.
    static bool bChoice(void* context, const CBtlSingleCombatMain& /*duel*/, int32_t round, CSingleCombatChoice* choice)
    {
        const auto& rounds = static_cast<SRoundLog*>(context)->rounds;
        if (round < 0 || static_cast<size_t>(round) >= rounds.size()) {
            return false;
        }
        *choice = rounds[static_cast<size_t>(round)].aChoice[0];
        return true;
    }
};

// Strengths 3 to 36 are printed, 0 as the counter card's mark; 1, 2 and 37 have no face, and a kind
// outside 0..2 leaves the card as it was.
TEST_F(DuelScreenTest, CardFacesByStrength)
{
    const struct {
        int32_t nStrength;
        int32_t nIndex;
    } cases[] = {{0, 0}, {1, -1}, {2, -1}, {3, 1}, {36, 34}, {37, -1}, {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CBtlSingleCombatUI::nGetSurfaceIndexFromStrength(c.nStrength), c.nIndex) << c.nStrength;
    }
    CBtlSingleCombatMain duel;
    Create(duel, 0);
    for (const int32_t index : {0, 1, 34}) {
        EXPECT_NE(duel.pcGetStrengthSurface(index, 0), nullptr) << index;
    }
    EXPECT_NE(duel.pcGetResultNumber(0), nullptr);
    EXPECT_EQ(duel.pcGetResultNumber(0)->nGetWidth(), 40);  // "弾返" is wider than a number
    EXPECT_EQ(duel.pcGetResultNumber(180)->nGetWidth(), 30);
    CQuorCardButton& card = duel.rGetCardButton(0, 0);
    duel.SetCardSurface(&card, 3, 5);
    duel.SetCardSurface(&card, 0, 1);
    EXPECT_EQ(card.isUseStrength(), 0);
    duel.SetCardSurface(&card, 0, 0);
    EXPECT_EQ(card.isUseStrength(), 1);
    EXPECT_EQ(card.pcGetStrengthSurface(BTN_STATE_NORMAL), duel.pcGetStrengthSurface(0, 0));
    EXPECT_EQ(card.pcGetStrengthSurface(BTN_STATE_PUSH), duel.pcGetStrengthSurface(0, 1));
    EXPECT_EQ(card.pcGetStrengthSurface(BTN_STATE_OFF), duel.pcGetStrengthSurface(0, 2));
    duel.Destroy();
}

// Choosing: two cards of kind 0, then a card of kind 1 replaces them (the special stays); the power key
// twice returns the plain strengths, the counter card shows 0; a special key without its card plays
// sound 5; the decide key takes a choice with strength only.
TEST_F(DuelScreenTest, CardPlayByTouchAndKeys)
{
    CBtlSingleCombatMain duel;
    Create(duel, 0);
    const int32_t special[2] = {1, 0};
    const int32_t none[2] = {0, 0};
    const CSingleCombatCardUnit mine[5] = {{0, 4}, {0, 5}, {1, 6}, {2, 7}, {2, 8}};
    const CSingleCombatCardUnit theirs[5] = {{0, 3}, {1, 3}, {2, 3}, {0, 4}, {1, 4}};
    duel.BeforeBattle(mine, theirs, special, none);
    // Input is not active before the opening: the keys do nothing.
    EXPECT_EQ(duel.on_ru_up(nullptr), 0);
    EXPECT_EQ(duel.on_r1_up(nullptr), 0);
    const auto push = [&](int32_t slot) {
        CQuorCardButton& card = duel.rGetCardButton(0, slot);
        card.SetToggle(!card.isToggle());
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = CBtlSingleCombatUI::kPlayerCardId + static_cast<uint32_t>(slot);
        duel.EventHandle(record);
    };
    duel.bStartSingleCombat();
    EXPECT_EQ(duel.isInputActive(), 1);
    EXPECT_EQ(duel.on_ru_up(nullptr), 0);  // nothing chosen: refused
    push(0);
    push(1);
    EXPECT_EQ(duel.rGetCurrentChoice().nGetStrengthSum(), 9);
    EXPECT_EQ(duel.rGetCardButton(0, 0).rcGetArea().y, CBtlSingleCombatUI::kCardY - CBtlSingleCombatUI::kCardRaise);
    g_StandInJournal.Clear();
    EXPECT_EQ(duel.on_r1_up(nullptr), 1);  // the power card
    EXPECT_EQ(duel.rGetCurrentChoice().nGetSpecial(), SPECIAL_CARD_POWER);
    EXPECT_EQ(duel.rGetCardButton(0, 0).pcGetStrengthSurface(BTN_STATE_NORMAL), duel.pcGetStrengthSurface(8 - 2, 0));
    push(2);
    EXPECT_EQ(duel.rGetCurrentChoice().nGetCard(), 1);
    EXPECT_EQ(duel.rGetCurrentChoice().nGetStrengthSum(), 6);
    EXPECT_EQ(duel.rGetCurrentChoice().nGetSpecial(), SPECIAL_CARD_POWER);
    EXPECT_EQ(duel.rGetCardButton(0, 0).rcGetArea().y, CBtlSingleCombatUI::kCardY);
    EXPECT_EQ(duel.on_r1_up(nullptr), 1);  // twice: off again
    EXPECT_EQ(duel.rGetCurrentChoice().nGetSpecial(), -1);
    EXPECT_EQ(duel.rGetCardButton(0, 2).pcGetStrengthSurface(BTN_STATE_NORMAL), duel.pcGetStrengthSurface(6 - 2, 0));
    EXPECT_EQ(duel.on_l1_up(nullptr), 0);  // no counter card
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{1, 1, 5}));
    EXPECT_EQ(duel.on_ru_up(nullptr), 1);
    CSingleCombatChoice chosen;
    EXPECT_TRUE(duel.bGetResult(chosen));
    EXPECT_EQ(chosen.nGetCard(), 1);
    duel.AfterBattle();
    EXPECT_FALSE(duel.bGetResult(chosen));
    EXPECT_EQ(duel.nGetRoundIndex(), 1);
    duel.Destroy();
}

// Pad navigation: five cards wrap from the first to the fifth; one card has no neighbours.
TEST_F(DuelScreenTest, PadNavigationWrapsOverFiveCards)
{
    CBtlSingleCombatMain duel;
    Create(duel, 0);
    const int32_t none[2] = {0, 0};
    const CSingleCombatCardUnit five[5] = {{0, 4}, {0, 5}, {1, 6}, {2, 7}, {2, 8}};
    duel.BeforeBattle(five, five, none, none);
    S_PADINFO* first = duel.pcGetPadInfo(&duel.rGetCardButton(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->apNextView[2], &duel.rGetCardButton(0, 4));
    EXPECT_EQ(duel.pcGetPadInfo(&duel.rGetCardButton(0, 4))->apNextView[3], &duel.rGetCardButton(0, 0));
    const CSingleCombatCardUnit one[5] = {{2, 4}, {}, {}, {}, {}};
    duel.BeforeBattle(one, five, none, none);
    first = duel.pcGetPadInfo(&duel.rGetCardButton(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->apNextView[2], nullptr);
    EXPECT_EQ(first->apNextView[3], nullptr);
    EXPECT_EQ(duel.pcGetPadInfo(&duel.rGetCardButton(0, 1)), nullptr);
    duel.Destroy();
}

// Online, with the limit reached and nothing chosen, the first card is played; offline the elapsed
// time is 0 and the choice never times out.
TEST_F(DuelScreenTest, TheOnlineChoiceTimesOut)
{
    CBtlSingleCombatMain duel;
    Create(duel, 0);
    const int32_t none[2] = {0, 0};
    const CSingleCombatCardUnit hand[5] = {{1, 4}, {0, 5}, {}, {}, {}};
    duel.BeforeBattle(hand, hand, none, none);
    CSingleCombatChoice chosen;
    duel.UpdateUI(0);
    EXPECT_FALSE(duel.bGetResult(chosen));
    duel.UpdateUI(9999);
    EXPECT_FALSE(duel.bGetResult(chosen));
    EXPECT_EQ(duel.rGetGauge(2).nGetValue(), 1);
    duel.UpdateUI(10000);
    EXPECT_TRUE(duel.bGetResult(chosen));
    EXPECT_EQ(chosen.nGetCard(), 1);
    EXPECT_EQ(chosen.nGetStrengthSum(), 4);
    EXPECT_EQ(duel.rGetGauge(2).nGetValue(), 0);
    duel.Destroy();
}

// The gauge runs for min(750, 5 |change| + 500) ms with its sound and the gainer's voice; no change:
// no run, no sound, no voice.
TEST_F(DuelScreenTest, TheGaugeRunsByTheLifeChange)
{
    CBtlSingleCombatMain duel;
    Create(duel, 1);
    const struct {
        int32_t nLife;
        uint32_t uiMs;
    } cases[] = {{150, 750}, {140, 550}, {140, 0}};
    for (const auto& c : cases) {
        g_StandInJournal.Clear();
        const uint32_t start = uiNow();
        duel.DamageGauge(c.nLife, 200 - c.nLife);
        const uint32_t ms = uiNow() - start;
        EXPECT_GE(ms, c.uiMs) << c.nLife;
        EXPECT_LE(ms, c.uiMs + 2 * kFrameMs) << c.nLife;
        EXPECT_EQ(duel.rGetGauge(0).nGetValue(), c.nLife);
        EXPECT_EQ(Sounds(), c.uiMs != 0 ? std::vector<int32_t>{149} : std::vector<int32_t>{}) << c.nLife;
        EXPECT_EQ(nCount("sndmgrPlayIkkiuchiVoice"), c.uiMs != 0 ? 1 : 0) << c.nLife;
        EXPECT_FALSE(duel.rGetScreenSprite(7).isVisible());
    }
    duel.Destroy();
}

// The intro movie by the officers' sexes, and the round's segments by the two hands and gains.
TEST_F(DuelScreenTest, TheMovieAndItsSegments)
{
    EXPECT_EQ(CBtlSingleCombatUI::nGetMovieId(true, true), 51);
    EXPECT_EQ(CBtlSingleCombatUI::nGetMovieId(true, false), 52);
    EXPECT_EQ(CBtlSingleCombatUI::nGetMovieId(false, true), 53);
    EXPECT_EQ(CBtlSingleCombatUI::nGetMovieId(false, false), 54);
    CBtlSingleCombatMain duel;
    duel.Init();
    const struct {
        CSingleCombatChoice mine;
        CSingleCombatChoice other;
        int32_t a;
        int32_t b;
        int32_t nPattern;
    } cases[] = {
        {Choice(0, {3}, SPECIAL_CARD_POWER), Choice(1, {9, 9}), 10, 0, 0},
        {Choice(0, {4, 6}), Choice(1, {3}), 10, 0, 1},
        {Choice(0, {4}), Choice(1, {3}), 10, 0, 2},
        {Choice(0, {4}), Choice(1, {3}, SPECIAL_CARD_COUNTER), 0, 10, 3},
        {Choice(0, {4}), Choice(1, {3, 8}), 0, 10, 4},
        {Choice(0, {12}), Choice(0, {5}), 0, 0, 8},
        {Choice(0, {9}), Choice(0, {5}), 0, 0, 9},
        {Choice(0, {3}), Choice(0, {10}), 0, 0, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(duel.eGetMoviePattern(c.mine, c.other, c.a, c.b), c.nPattern) << c.nPattern;
    }
    EXPECT_EQ(CBtlSingleCombatUI::nAttackPhase(0), 10);
    EXPECT_EQ(CBtlSingleCombatUI::nDefencePhase(0), 15);
    EXPECT_EQ(CBtlSingleCombatUI::nAttackPhase(8), 8);
    EXPECT_EQ(CBtlSingleCombatUI::nDefencePhase(8), 13);
    const int32_t equal = duel.eGetMoviePattern(Choice(0, {10}), Choice(0, {10}), 0, 0);
    EXPECT_EQ(equal, quorfunc::RandI(1, 0, 0, 0, 0) == 1 ? 12 : 14);
}

// With a duel movie (its clip not playing, so that every segment it is sent to has at once passed its
// end), a round sends it to the attack and the defence segments of its pattern (a special card: 10 and
// 15), the gauge runs for the life change without the gainer's voice (the movie speaks), and a drawn
// duel sends it to segment 20 without the five-second hold and without a voice.
TEST_F(DuelScreenTest, TheMoviesSegmentsAndTheGaugeDuringAMovie)
{
    CBtlSingleCombatMain duel;
    Create(duel, 1);
    SMoviePlayerParam param;
    param.uiMovie = static_cast<uint32_t>(CBtlSingleCombatUI::nGetMovieId(true, true));
    const EPerson officers[2] = {Source(0)->ePerson, Source(1)->ePerson};
    CSingleCombatMovieCallback movie(param, officers, nullptr);
    duel.SetMovie(&movie);
    const CSingleCombatChoice mine = Choice(0, {3}, SPECIAL_CARD_POWER);
    const CSingleCombatChoice other = Choice(1, {9, 9});
    duel.PlayAttackMovie(mine, other, 10, 0);
    EXPECT_EQ(movie.eGetStoredPhase(), 10);
    duel.PlayDefenceMovie(mine, other, 10, 0);
    EXPECT_EQ(movie.eGetStoredPhase(), 15);

    g_StandInJournal.Clear();
    uint32_t start = uiNow();
    duel.DamageGauge(150, 50);
    const uint32_t ms = uiNow() - start;
    EXPECT_GE(ms, 750u);
    EXPECT_LE(ms, 750u + 2 * kFrameMs);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{149});
    EXPECT_EQ(nCount("sndmgrPlayIkkiuchiVoice"), 0);
    EXPECT_EQ(duel.pcGetMovie(), &movie);

    g_StandInJournal.Clear();
    const int32_t drawn[2] = {100, 100};
    start = uiNow();
    duel.EndSingleCombat(drawn, 0);
    EXPECT_EQ(movie.eGetStoredPhase(), 20);
    EXPECT_LT(uiNow() - start, 5000u);
    EXPECT_EQ(nCount("sndmgrPlayIkkiuchiVoice"), 0);
    EXPECT_TRUE(Sounds().empty());
    duel.SetMovie(nullptr);
    duel.Destroy();
}

// Without a movie the close holds five seconds: a defeat has the other officer's voice, a victory
// silences the music for sound 130 first; a drawn duel has no voice and no sepia.
TEST_F(DuelScreenTest, TheEndWithoutAMovie)
{
    CBtlSingleCombatMain duel;
    Create(duel, 1);
    const struct {
        int32_t anLives[2];
        std::vector<int32_t> sounds;
        int32_t nVoices;
    } cases[] = {{{-10, 210}, {}, 1}, {{210, -10}, {130}, 1}, {{100, 100}, {}, 0}};
    for (const auto& c : cases) {
        g_StandInJournal.Clear();
        const uint32_t start = uiNow();
        duel.EndSingleCombat(c.anLives, 0);
        const uint32_t ms = uiNow() - start;
        EXPECT_GE(ms, 5000u);
        EXPECT_LE(ms, 5000u + 2 * kFrameMs);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(nCount("sndmgrPlayIkkiuchiVoice"), c.nVoices);
        EXPECT_EQ(nCount("sndmgrSetVolumeBGM"), c.sounds.empty() ? 0 : 1);
        EXPECT_EQ(duel.isInputActive(), 0);
    }
    duel.Destroy();
}

// A first kind played lights its lamp over 300 ms of pumped frames with sound 151, its glow fading out
// as it grows, then settled at full alpha on the lamp; with no new kind nothing happens. The third kind
// completes the side: sound 150, the three lamps lit, the pulse loop started with sound 152, whose glow
// grows for the first 600 ms of every 1,050 (alpha falling from 255) and stays hidden for the rest.
TEST_F(DuelScreenTest, TheKindLampsLightAndPulse)
{
    // The lamps' effects: a picture and one key each.
    CEffectManager effects;
    LoadEffectKinds(effects, {71, 72, 73});
    CEffectManager* const kept = g_pEffectManager;
    g_pEffectManager = &effects;
    CKindDuel duel;
    Create(duel, 0);
    duel.ClearKinds();
    duel.Use(0, 0);
    g_StandInJournal.Clear();
    uint32_t start = uiNow();
    duel.UpdateUseCardKind(0);
    uint32_t ms = uiNow() - start;
    EXPECT_GE(ms, 300u);
    EXPECT_LE(ms, 300u + 2 * kFrameMs);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{151}));
    EXPECT_TRUE(duel.rGetLamp(0, 0).isVisible());
    EXPECT_FALSE(duel.rGetLamp(0, 1).isVisible());
    EXPECT_FALSE(duel.rGetLamp(1, 0).isVisible());
    EXPECT_EQ(duel.rGetGlow(0, 0).byGetAlpha(), 255);
    const int32_t lamp = duel.rGetGlow(0, 0).rcGetArea().width;
    EXPECT_GT(lamp, 0);
    EXPECT_EQ(duel.isKindLoopActive(0), 0);

    g_StandInJournal.Clear();
    start = uiNow();
    duel.UpdateUseCardKind(0);
    EXPECT_EQ(uiNow() - start, 0u);
    EXPECT_TRUE(Sounds().empty());

    duel.Use(0, 1);
    duel.Use(0, 2);
    CREGION lit[3];
    for (int32_t kind = 0; kind < 3; ++kind) {
        lit[kind] = duel.rGetLamp(0, kind).rcGetArea();
    }
    duel.UpdateUseCardKind(0);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{150, 152}));
    // The complete side's lamps take their new pictures where they stand, at the lamps' size.
    for (int32_t kind = 0; kind < 3; ++kind) {
        const CQuorSprite& sprite = duel.rGetLamp(0, kind);
        EXPECT_TRUE(sprite.isVisible()) << kind;
        const CREGION area = sprite.rcGetArea();
        EXPECT_EQ(area.x, lit[kind].x) << kind;
        EXPECT_EQ(area.y, lit[kind].y) << kind;
        EXPECT_EQ(area.width, sprite.rcGetSrcRegion().width) << kind;
        EXPECT_EQ(area.height, sprite.rcGetSrcRegion().height) << kind;
        EXPECT_LE(area.width, 2 * lamp) << kind;
    }
    ASSERT_EQ(duel.isKindLoopActive(0), 1);
    const CQuorSprite& glow = duel.rGetGlow(0, 1);
    struct SPhase {
        uint32_t uiMs;
        int32_t nAlpha;
        bool bGrown;
    };
    uint32_t at = 0;
    for (const SPhase& p : {SPhase{0, 255, false}, SPhase{300, 128, true}, SPhase{599, 1, true}, SPhase{700, 0, false},
                            SPhase{1'050 + 300, 128, true}}) {
        SCOPED_TRACE(p.uiMs);
        plat::SteppedClockAdvance(OSMillisecondsToTicks(p.uiMs - at));
        at = p.uiMs;
        duel.UpdateLoopAnimationSpriteSize();
        EXPECT_EQ(glow.byGetAlpha(), p.nAlpha);
        EXPECT_EQ(glow.rcGetArea().width > lamp, p.bGrown);
    }
    duel.UpdateUseCardKind(1);
    EXPECT_FALSE(duel.rGetLamp(0, 0).isVisible()) << "a stopped loop's lamps go";
    duel.Destroy();
    g_pEffectManager = kept;
    effects.Destroy();
}

// Online against a person the two speeches last 5,000 ms each and no question is asked; offline with
// the player's army the computer plays only after a yes to the question.
TEST_F(DuelScreenTest, TheOpeningsSpeechesAndQuestion)
{
    {
        m_Scene.SetOnlineType(1);
        CBtlSingleCombatMain duel;
        Create(duel, 1, 1);
        const uint32_t start = uiNow();
        EXPECT_EQ(duel.bStartSingleCombat(), 1);
        EXPECT_GE(uiNow() - start, 10000u);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
        ASSERT_EQ(uiGetPersonMesCount(), 2u);
        EXPECT_EQ(pGetPersonMesCall(0)->message.nMessage, 5958);
        EXPECT_EQ(pGetPersonMesCall(1)->message.nMessage, 5959);
        duel.Destroy();
        m_Scene.SetOnlineType(0);
    }
    for (const bool yes : {false, true}) {
        yes_no_script::Clear();
        yes_no_script::PushAnswer(yes);
        CBtlSingleCombatMain duel;
        Create(duel, 1);
        EXPECT_EQ(duel.bStartSingleCombat(), yes ? 1 : 0);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        EXPECT_TRUE(duel.rGetScreenSprite(1).isVisible());
        EXPECT_FALSE(duel.rGetScreenSprite(7).isVisible());
        EXPECT_EQ(duel.rGetScreenSprite(1).byGetAlpha(), 255);  // no movie: full alpha at once
        duel.Destroy();
    }
}

// An intro movie that never leaves its first phase (no clip plays: its position stays 0) is given up
// after 10,000 ms of pumped frames; the opening goes on without a movie and the plates show.
TEST_F(DuelScreenTest, AStalledIntroMovieIsGivenUp)
{
    yes_no_script::PushAnswer(true);
    CBtlSingleCombatMain duel;
    Create(duel, 1);
    const uint32_t start = uiNow();
    const int32_t frames = m_nFrames;
    duel.bStartSingleCombat();
    const uint32_t ms = uiNow() - start;
    EXPECT_EQ(duel.pcGetMovie(), nullptr);
    EXPECT_GE(ms, 1000u + 600u + 10000u);
    EXPECT_LE(ms, 1000u + 600u + 10000u + 300u + 8 * kFrameMs);
    EXPECT_EQ(static_cast<uint32_t>(m_nFrames - frames) * kFrameMs, ms);  // every pass pumped a frame
    EXPECT_TRUE(duel.rGetScreenSprite(14).isVisible());
    duel.Destroy();
}

// A whole duel on the screen, the computer playing the player's cards, ends as the rules alone end it.
TEST_F(DuelScreenTest, ADuelOnTheScreenEndsAsTheRulesEndIt)
{
    CSingleCombatResult alone{{-1, -1, -1, 0}};
    {
        CBtlSingleCombatMain duel;
        duel.Init();
        duel.Create(Source(0), Source(1), m_Second.pGet(), 0, 0, 1, 1, m_apPair[0], m_apPair[1]);
        duel.DoBattle(Source(0), Source(1));
        duel.GetResult(alone);
    }
    yes_no_script::PushAnswer(true);
    CBtlSingleCombatMain duel;
    Create(duel, 1);
    EXPECT_EQ(duel.DoBattle(Source(0), Source(1)), CBtlSingleCombatMain::kDuelFinished);
    duel.Destroy();
    CSingleCombatResult shown{{-1, -1, -1, 0}};
    duel.GetResult(shown);
    for (int32_t w = 0; w < 3; ++w) {
        EXPECT_EQ(shown.anWord[w], alone.anWord[w]) << w;
    }
    EXPECT_GT(nCount("sndmgrPlayIkkiuchiVoice"), 0);
}

// A duel whose player plays his cards on the screen (touching the hand's first card and deciding, round
// after round) ends as the rules without a screen end it when given the same choices: every round's
// choices, gains, lives and winner, and the result; his choices are not the computer's.
TEST_F(DuelScreenTest, APlayedDuelEndsAsTheRulesGivenItsChoices)
{
    SRoundLog played;
    const CBtlSingleCombatMain::SObserver recording{&SRoundLog::OnRound, &played};
    CBtlSingleCombatMain::SetObserver(&recording);
    CSingleCombatResult shown{{-1, -1, -1, 0}};
    {
        CBtlSingleCombatMain duel;
        Create(duel, 0);
        m_pPlayed = &duel;
        const int32_t frames = m_nFrames;
        EXPECT_EQ(duel.DoBattle(Source(0), Source(1)), CBtlSingleCombatMain::kDuelFinished);
        m_pPlayed = nullptr;
        EXPECT_LT(m_nFrames - frames, 100'000);
        duel.Destroy();
        duel.GetResult(shown);
    }
    ASSERT_FALSE(played.rounds.empty());

    SRoundLog replayed;
    // The replay reads the played rounds' choices; its own rounds go to a second log.
    struct SBoth {
        SRoundLog* pPlayed;
        SRoundLog* pReplayed;
    } both{&played, &replayed};
    const CBtlSingleCombatMain::SObserver given{
        [](void* c, const CBtlSingleCombatMain& d, int32_t r) { SRoundLog::OnRound(static_cast<SBoth*>(c)->pReplayed, d, r); },
        &both,
        [](void* c, const CBtlSingleCombatMain& d, int32_t r, CSingleCombatChoice* choice) {
            return SRoundLog::bChoice(static_cast<SBoth*>(c)->pPlayed, d, r, choice);
        }};
    CBtlSingleCombatMain::SetObserver(&given);
    CSingleCombatResult alone{{-1, -1, -1, 0}};
    {
        CBtlSingleCombatMain duel;
        duel.Init();
        duel.Create(Source(0), Source(1), m_Second.pGet(), 0, 0, 1, 1, m_apPair[0], m_apPair[1]);
        EXPECT_EQ(duel.DoBattle(Source(0), Source(1)), CBtlSingleCombatMain::kDuelFinished);
        duel.GetResult(alone);
    }
    // The computer's own choices for comparison.
    SRoundLog computer;
    const CBtlSingleCombatMain::SObserver plain{&SRoundLog::OnRound, &computer};
    CBtlSingleCombatMain::SetObserver(&plain);
    {
        CBtlSingleCombatMain duel;
        duel.Init();
        duel.Create(Source(0), Source(1), m_Second.pGet(), 0, 0, 1, 1, m_apPair[0], m_apPair[1]);
        duel.DoBattle(Source(0), Source(1));
    }
    CBtlSingleCombatMain::SetObserver(nullptr);

    ASSERT_EQ(replayed.rounds.size(), played.rounds.size());
    for (size_t r = 0; r < played.rounds.size(); ++r) {
        SCOPED_TRACE(r);
        const SRound& a = played.rounds[r];
        const SRound& b = replayed.rounds[r];
        for (int32_t side = 0; side < 2; ++side) {
            EXPECT_EQ(std::memcmp(a.aChoice[side].abyChoice, b.aChoice[side].abyChoice, sizeof(a.aChoice[side].abyChoice)), 0)
                << side;
            EXPECT_EQ(a.anGain[side], b.anGain[side]) << side;
            EXPECT_EQ(a.anLife[side], b.anLife[side]) << side;
        }
        EXPECT_EQ(a.nWinner, b.nWinner);
        EXPECT_NE(a.aChoice[0].nGetCard(), -1);
    }
    for (int32_t w = 0; w < 3; ++w) {
        EXPECT_EQ(shown.anWord[w], alone.anWord[w]) << w;
    }
    bool differs = computer.rounds.size() != played.rounds.size();
    for (size_t r = 0; !differs && r < played.rounds.size(); ++r) {
        differs = std::memcmp(computer.rounds[r].aChoice[0].abyChoice, played.rounds[r].aChoice[0].abyChoice,
                              sizeof(played.rounds[r].aChoice[0].abyChoice)) != 0;
    }
    EXPECT_TRUE(differs) << "the player's choices are the computer's";
}

}  // namespace btl_single_combat_ui_test
