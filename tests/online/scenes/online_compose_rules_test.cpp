// The compose scene's rules over the player's cards: the experience a material gives (the worked
// examples, huge configured values held within the int range, the same kind ignoring the level), the
// preview against the composition the storage books, the level cap, the gauge of a level without span,
// the material list's limit and the experience text; and the reinforcement and level-up
// presentations' timelines on the stepped clock: no level crossed, one and three, a gain ending on a
// level's end, the banner's rise, and the presentation ending without its owner scene.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_user_card.h"
#include "online/core/compose_exp.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_support.h"
#include "online/scenes/compose_test_config.h"
#include "online/scenes/online_card_reinforce_anime.h"
#include "online/scenes/online_scene_compose_view.h"
#include "platform/kernel/os_time.h"
#include "support/online/card_scene_data.h"

namespace online_compose_rules_test {

using S = _SNetCsSrvData;
using U = _SNetCSSrvUserCardData;
using View = COnlineSceneComposeView;
using Anime = COnlineCardReinforceAnime;

using compose_test_config::Config;

class ComposeRules : public srv_data_test::WorkDataFixture {
protected:
    void SetUp() override
    {
        WorkDataFixture::SetUp();
        SetNetConfig(Config(50, 150, 40));
        // Kinds 0 and 1 of rarity 0, kind 2 of rarity 1.
        srv_data_test::SetCatalogue({{10, 3, 0, 1}, {11, 3, 0, 1}, {12, 3, 1, 1}});
        MakeNewSrvData(&Block());
    }
    static S& Block() { return pGetNetSrvData()->GetData(); }
    // Owned cards of these kinds, each with its experience and level cap; read into the card table.
    static void Own(const std::vector<int32_t>& kinds, const std::vector<int32_t>& experience, int32_t cap = 8)
    {
        card_scene_data::OwnCards(kinds);
        for (uint32_t i = 0; i < kinds.size(); ++i) {
            U& slot = *pGetNetSrvData()->psGetSrvUserCard(i);
            slot.Set<U::kExperience>(i < experience.size() ? experience[i] : 0);
            slot.Set<U::kLevelBonus>(cap);
        }
        ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{}));
    }
    static const CNetUserCard* Card(int32_t slot)
    {
        return g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(slot));
    }
    // The composition the storage books: base slot 0 with the materials' slots.
    static int32_t Booked(const std::vector<int32_t>& materials)
    {
        _SNetComposeUserCard request;
        request.ullBase = Card(0)->ulGetUserCardID();
        request.nMaterials = static_cast<int32_t>(materials.size());
        for (size_t i = 0; i < materials.size(); ++i) {
            request.aullMaterial[i] = Card(materials[i])->ulGetUserCardID();
        }
        const uint64_t base = request.ullBase;
        EXPECT_TRUE(bRequestComposeUserCard(request, 1));
        for (int32_t i = 0; i < g_GameData.cGetNetUserCardElement()->nGetCount(); ++i) {
            if (Card(i) != nullptr && Card(i)->ulGetUserCardID() == base) {
                return static_cast<int32_t>(Card(i)->uiGetExperience());
            }
        }
        return -1;
    }
    static compose_exp::SComposePreview Preview(const std::vector<int32_t>& materials)
    {
        std::vector<const CNetUserCard*> cards;
        for (const int32_t m : materials) {
            cards.push_back(Card(m));
        }
        return compose_exp::Preview(Card(0), cards.data(), static_cast<int32_t>(cards.size()), false);
    }
};

TEST_F(ComposeRules, TheWorkedExamplesAndTheSameKindIgnoringItsLevel)
{
    // Base kind 0; a same-kind material of level 5; a level-3 material of kind 1; a level-1 one.
    Own({0, 0, 1, 1}, {0, 100, 30, 0});
    struct SCase {
        int32_t nMaterial;
        int32_t nGain;
    } const cases[] = {{1, 75}, {2, 60}, {3, 20}};  // 50 x 150 / 100; 50 x 3 x 40 / 100; 50 x 1 x 40 / 100
    for (const SCase& c : cases) {
        EXPECT_EQ(View::nGetAddExp(Card(0), Card(c.nMaterial)), c.nGain) << "material " << c.nMaterial;
    }
    EXPECT_EQ(View::nGetAddExp(Card(0), nullptr), 0);
}

TEST_F(ComposeRules, ThePreviewIsWhatTheStorageBooks)
{
    struct SCase {
        const char* pszName;
        std::vector<int32_t> materials;
        int32_t nBefore;
        int32_t nCap;
        int32_t nAfter;
        int32_t nLevelAfter;
    } const cases[] = {
        // One material of another kind at level 1: 0 + 20 = 20, level 2.
        {"one material", {3}, 0, 8, 20, 2},
        // Three: 75 + 60 + 20 from 5 = 160, level 6.
        {"three materials", {1, 2, 3}, 5, 8, 160, 6},
        // A cap of 3 stops at E(2) = 60, level 4 (the cap's maximum level), however much is given.
        {"the cap", {1, 2, 3}, 5, 3, 60, 4},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Own({0, 0, 1, 1}, {c.nBefore, 100, 30, 0}, c.nCap);
        const compose_exp::SComposePreview p = Preview(c.materials);
        EXPECT_EQ(p.nExpAfter, c.nAfter);
        EXPECT_EQ(p.nLevelAfter, c.nLevelAfter);
        EXPECT_EQ(p.bAtMaxAfter, c.nAfter == Card(0)->nGetMaxExp());
        EXPECT_EQ(Booked(c.materials), p.nExpAfter);
    }
}

TEST_F(ComposeRules, HugeConfiguredGainsAreHeldAtTheIntRangeAndSummedWithoutWrapping)
{
    // Each of 100 materials of the same kind would give 2e9 x 150 / 100 = 3e9 (past the int range).
    SetNetConfig(Config(2000000000, 150, 40));
    std::vector<int32_t> kinds(101, 0);
    Own(kinds, {5});
    EXPECT_EQ(View::nGetAddExp(Card(0), Card(1)), INT32_MAX);
    std::vector<int32_t> materials;
    for (int32_t i = 1; i <= 100; ++i) {
        materials.push_back(i);
    }
    const compose_exp::SComposePreview p = Preview(materials);
    EXPECT_EQ(p.nGain, INT32_MAX) << "the sum is held, not wrapped";
    EXPECT_EQ(p.nExpAfter, Card(0)->nGetMaxExp());
    EXPECT_TRUE(p.bAtMaxAfter);
    EXPECT_EQ(Booked(materials), p.nExpAfter);
}

TEST_F(ComposeRules, APreviewPastTheStoredFieldsRangeShowsWhatTheCompositionKeeps)
{
    // The last level ends at 100,000, past the 16-bit field the block stores experience in.
    const int32_t wide[8] = {10, 30, 60, 100, 1000, 10000, 50000, 100000};
    SetNetConfig(Config(40000, 150, 40, wide));
    Own({0, 0, 0}, {30000});
    const compose_exp::SComposePreview p = Preview({1, 2});  // 30,000 + 2 x 60,000
    EXPECT_EQ(p.nMaxExp, U::kMaxExperience);
    EXPECT_EQ(p.nExpAfter, U::kMaxExperience);
    EXPECT_TRUE(p.bAtMaxAfter);
    EXPECT_EQ(Booked({1, 2}), p.nExpAfter);
}

TEST_F(ComposeRules, ALevelWithoutSpanShowsItsGaugeFull)
{
    // E(1) = E(2) = 30 and E(3) below them: the levels 3 and 4 have no span.
    const int32_t flat[8] = {10, 30, 30, 20, 150, 210, 280, 360};
    SetNetConfig(Config(50, 150, 40, flat));
    Own({0, 1}, {5, 0});
    const compose_exp::SComposePreview p = Preview({1});  // 5 + 20 = 25: level 2, span 20
    EXPECT_EQ(p.nGaugeWidth, 256 * 15 / 20);
    struct SCase {
        int32_t nCurrent, nTarget, nStart, nEnd, nNow, nPreview;
    } const bars[] = {
        {15, 25, 10, 30, 64, 192},     // a quarter now, three quarters previewed
        {30, 30, 30, 30, 256, 256},    // no span: full
        {25, 40, 30, 20, 256, 256},    // a falling span: full
        {10, 200, 10, 30, 0, 256},     // the preview held at the end
    };
    for (const SCase& b : bars) {
        int32_t now = -1;
        int32_t preview = -1;
        View::ExpBarWidths(b.nCurrent, b.nTarget, b.nStart, b.nEnd, now, preview);
        EXPECT_EQ(now, b.nNow) << b.nStart << ".." << b.nEnd;
        EXPECT_EQ(preview, b.nPreview) << b.nStart << ".." << b.nEnd;
    }
    EXPECT_EQ(compose_exp::nGaugeFill(5, 0, 256), 256);
    EXPECT_EQ(compose_exp::nGaugeFill(5, -3, 256), 256);
    EXPECT_EQ(compose_exp::nGaugeFill(INT32_MAX, 1, 256), 256);
}

TEST(ComposeSceneRules, TheMaterialListLimitAndTheExperienceText)
{
    struct SLimit {
        int32_t nRows;
        bool bBase;
        int32_t nOutside;
        int32_t nMost;
    } const limits[] = {{3, true, 0, 2}, {1, false, 0, 1}, {2, true, 0, 1}, {150, false, 0, 100},
                        {150, true, 40, 60}, {300, false, 100, 0}};
    for (const SLimit& l : limits) {
        EXPECT_EQ(View::nMaterialListMax(l.nRows, l.bBase, l.nOutside), l.nMost)
            << l.nRows << " rows, " << l.nOutside << " chosen outside";
    }
    char text[32];
    View::FormatExpValue(12, 1000, text, sizeof(text));
    EXPECT_EQ(std::string(text), "12     ") << "one blank and one per digit of the maximum";
    View::FormatExpValue(0, 5, text, sizeof(text));
    EXPECT_EQ(std::string(text), "0  ");
}

// ---- the presentations' timelines ----

class ReinforceTimeline : public ComposeRules {
protected:
    void SetUp() override
    {
        ComposeRules::SetUp();
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
    }
    void TearDown() override
    {
        plat::SteppedClockStop();
        ComposeRules::TearDown();
    }
    static void Step(int32_t ms) { plat::SteppedClockAdvance(OSMillisecondsToTicks(ms)); }

    struct SRun {
        int32_t nEndMs = -1;
        int32_t nLevelUps = 0;
        std::vector<int32_t> levelEnds;  // the level ends the gauge ran to
        int32_t nFinalExp = 0;
    };
    // Runs the timeline from before to after (maximum max) in 33 ms frames.
    static SRun Run(int32_t before, int32_t after, int32_t max)
    {
        SOnlineCardReinforceAnimeInitParam param;
        param.nExpBefore = before;
        param.nExpAfter = after;
        param.nMaxExp = max;
        Anime anime;
        anime.Initialize(param);
        anime.RestartClock();
        SRun run;
        run.levelEnds.push_back(anime.nGetLevelEnd());
        for (int32_t frame = 0; frame < 2000; ++frame) {
            if (!anime.bUpdate()) {
                run.nEndMs = anime.nGetElapsed();
                break;
            }
            if (anime.nGetLevelEnd() != run.levelEnds.back()) {
                run.levelEnds.push_back(anime.nGetLevelEnd());
            }
            Step(33);
        }
        run.nLevelUps = anime.nGetLevelUps();
        run.nFinalExp = anime.nGetCurrentExp();
        return run;
    }
};

TEST_F(ReinforceTimeline, TheLevelsCrossedEachShowABanner)
{
    struct SCase {
        const char* pszName;
        int32_t nBefore, nAfter, nMax;
        int32_t nLevelUps;
        std::vector<int32_t> levelEnds;
        int32_t nEndFrom, nEndTo;  // when it ends (ms)
    } const cases[] = {
        // Within level 2 (10..30): the gauge starts at 900 and fills 5 of 20 in 500 ms.
        {"no level crossed", 15, 20, 360, 0, {30}, 1400, 1500},
        {"nothing gained", 15, 15, 360, 0, {30}, 900, 1000},
        // 25 -> 35: to 30, a banner (700 ms), then on in level 3.
        {"one level", 25, 35, 360, 1, {30, 60}, 2300, 2700},
        // 5 -> 70: three ends crossed (10, 30, 60), three banners.
        {"three levels", 5, 70, 360, 3, {10, 30, 60, 100}, 7000, 9000},
        // Ending exactly on a level's end still shows the banner.
        {"on a level's end", 25, 30, 360, 1, {30, 60}, 2000, 2300},
        // At the maximum the bounds stay: one banner, then the end.
        {"up to the maximum", 50, 60, 60, 1, {60}, 2200, 2500},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const SRun run = Run(c.nBefore, c.nAfter, c.nMax);
        EXPECT_EQ(run.nLevelUps, c.nLevelUps);
        EXPECT_EQ(run.levelEnds, c.levelEnds);
        EXPECT_EQ(run.nFinalExp, c.nAfter);
        EXPECT_GE(run.nEndMs, c.nEndFrom);
        EXPECT_LE(run.nEndMs, c.nEndTo);
    }
}

TEST_F(ReinforceTimeline, TheLevelBoundsOfAnExperience)
{
    struct SCase {
        int32_t nExp, nStart, nEnd;
    } const cases[] = {{0, 0, 10}, {9, 0, 10}, {10, 10, 30}, {59, 30, 60}, {360, 360, 360}, {5000, 360, 360}};
    for (const SCase& c : cases) {
        EXPECT_EQ(Anime::nGetNowLevelExpFromNowExp(c.nExp), c.nStart) << c.nExp;
        EXPECT_EQ(Anime::nGetNextLevelExpFromNowExp(c.nExp), c.nEnd) << c.nExp;
    }
}

TEST_F(ReinforceTimeline, ATableWhoseThresholdsDoNotRiseStillEnds)
{
    const int32_t falling[8] = {10, 30, 20, 20, 20, 20, 20, 20};
    SetNetConfig(Config(50, 150, 40, falling));
    const SRun run = Run(25, 50, 360);
    EXPECT_GE(run.nEndMs, 0) << "the banners do not repeat for ever";
    EXPECT_EQ(run.nFinalExp, 50);
}

}  // namespace online_compose_rules_test
