// The war council as the program shows it on the gl backend: the first battle of the sample's new game
// run shown on the stepped clock with frame dumps, the player (the attacker's first army, whose two
// officers fight together in a combo of the sample content) showing the information balloon of the
// focused officer's unit with PLUS (tests/battle/scripts/council_balloon.txt). The balloon of that
// frame, cut out at full size, against tests/battle/scene/golden/council_combo_balloon.png: the unit's
// partner's face framed under the heading "連携".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/program_run.h"

namespace council_balloon_gl_test {

// The balloon's place on the screen in the council's frame the script's dump line names: the council
// kind's 324 x 266 at the focused view's side.
constexpr uint32_t kBalloonX = 64;
constexpr uint32_t kBalloonY = 36;
constexpr uint32_t kBalloonWidth = 324;
constexpr uint32_t kBalloonHeight = 266;

#ifdef QUOR_PROGRAM
// The council's frame with the balloon shown, of a run on the content folder; empty when the run fails.
plat::SGx2Frame CouncilFrame(const std::string& content, const std::string& name)
{
    const program_run::CProgramWork work(name);
    if (!work.bMade()) {
        return {};
    }
    const program_run::SProgramRun run{
        .strContent = content,
        .strOptions = " --new=0 --seed=1 --battle=first --battle-shown --battle-ticks=1" +
                      program_run::strOption("--battle-input", QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/council_balloon.txt") +
                      program_run::strOption("--battle-log", work.strFile("log.txt"))};
    const int status = work.nRun(run);
    plat::SGx2Frame frame = {};
    const bool dumped = work.bReadShot("council_balloon", &frame);
    return status == 0 && dumped ? frame : plat::SGx2Frame{};
}
#endif

TEST(CouncilBalloonGl, TheCouncilShowsTheUnitsComboPartnerInItsBalloon)
{
#ifdef QUOR_PROGRAM
    const plat::SGx2Frame frame = CouncilFrame(QUOR_CONTENT_DIR, "council_balloon");
    ASSERT_EQ(frame.uiWidth, 1280u);
    const plat::SGx2Frame balloon = picture_golden::CropAt(frame, kBalloonX, kBalloonY, kBalloonWidth, kBalloonHeight);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "council_combo_balloon", balloon));
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
// The council's frame on the player's content, run once for the tests that read it.
const plat::SGx2Frame& PlayersCouncilFrame()
{
    static const plat::SGx2Frame s_Frame = CouncilFrame(QUOR_PLAYER_CONTENT_DIR, "council_faces");
    return s_Frame;
}
#endif

// The same council on the player's content: the officers' painted faces in the council's views and in
// the balloon, the whole screen at half size; and the balloon at full size, where the player reads
// the tactic's explanation in English.
TEST(CouncilBalloonGl, TheCouncilShowsTheOfficersPaintedFaces)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    const plat::SGx2Frame& frame = PlayersCouncilFrame();
    ASSERT_EQ(frame.uiWidth, 1280u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "council_player_faces", picture_golden::HalfSize(frame)));
    const plat::SGx2Frame balloon = picture_golden::CropAt(frame, kBalloonX, kBalloonY, kBalloonWidth, kBalloonHeight);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "council_player_balloon", balloon));
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

// Neither side of the sample's first battle has a strategist: each strategist's picture (48 x 60, the
// player's at 483, 411 and the enemy's at 759, 411 on the screen) shows the empty picture, a grey head
// and shoulders that say no one stands there (dimmed to about half, as the view shows a place no one
// can choose), not a dark square.
TEST(CouncilBalloonGl, ASideWithoutAStrategistShowsTheEmptyPicture)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    const plat::SGx2Frame& frame = PlayersCouncilFrame();
    ASSERT_EQ(frame.uiWidth, 1280u);
    for (const uint32_t left : {483u, 759u}) {
        SCOPED_TRACE("the strategist's picture at x " + std::to_string(left));
        const int32_t grey = picture_golden::nPixelsWhere(frame, left, 411, 48, 60, [](const uint8_t* p) {
            const int32_t low = std::min({p[0], p[1], p[2]});
            return low >= 45 && std::max({p[0], p[1], p[2]}) - low <= 20;
        });
        EXPECT_GE(grey, 150) << "no head and shoulders in the strategist's place";
    }
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

// The officer views' names, light letters, stand on the views' dark name plate: in the name's band of
// the player's first two views (96 x 118 at 172, 300 and 272, 300), most pixels are the plate's dark
// and the lettering's light pixels are plenty; the first view at full size against
// tests/battle/scene/golden/council_officer_card.png.
TEST(CouncilBalloonGl, TheOfficersNamesReadOnTheirCards)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    const plat::SGx2Frame& frame = PlayersCouncilFrame();
    ASSERT_EQ(frame.uiWidth, 1280u);
    for (const uint32_t left : {172u, 272u}) {
        SCOPED_TRACE("the view at x " + std::to_string(left));
        int32_t dark = 0;
        int32_t light = 0;
        int32_t count = 0;
        for (uint32_t y = 370; y < 390; ++y) {
            for (uint32_t x = left + 6; x < left + 90; ++x) {
                const uint8_t* p = picture_golden::pcPixel(frame, x, y);
                dark += std::max({p[0], p[1], p[2]}) < 90 ? 1 : 0;
                // (The letters are grey near 200 at full coverage, their filtered edges less.)
                light += std::min({p[0], p[1], p[2]}) >= 140 ? 1 : 0;
                ++count;
            }
        }
        EXPECT_GE(dark, count / 2) << "the name's plate is not dark";
        EXPECT_GE(light, 60) << "the name is not lettered light";
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "council_officer_card",
                                              picture_golden::CropAt(frame, 168, 296, 104, 126)));
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

// L and R at the council open the list of the left and the right side's units over it (the player's
// script plays the list as it plays the council): the list's light column header stands across the
// screen (x 300 to 1,100, y 154 to 172), and its rows name each side's units, the player's two on the
// left, the defender's one on the right (the second row's name at x 170 to 250, y 220 to 240). The
// left side's list at half size against tests/battle/scene/golden/council_left_units_player.png.
TEST(CouncilBalloonGl, LAndROpenEachSidesUnitList)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    const program_run::CProgramWork work("council_unit_lists");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --new=0 --seed=1 --battle=first --battle-shown --battle-ticks=1" +
                      program_run::strOption("--battle-input", QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/council_unit_lists.txt") +
                      program_run::strOption("--battle-log", work.strFile("log.txt"))};
    ASSERT_EQ(work.nRun(run), 0);
    const auto light = [](const uint8_t* p) { return std::min({p[0], p[1], p[2]}) >= 150; };
    for (const auto& [shot, rows] : {std::pair{"council_left_units", 2}, std::pair{"council_right_units", 1}}) {
        SCOPED_TRACE(shot);
        plat::SGx2Frame frame = {};
        ASSERT_TRUE(work.bReadShot(shot, &frame));
        ASSERT_EQ(frame.uiWidth, 1280u);
        EXPECT_GE(picture_golden::nPixelsWhere(frame, 300, 154, 800, 18, light), 800 * 18 * 3 / 4)
            << "no list header across the screen";
        const int32_t secondName = picture_golden::nPixelsWhere(frame, 170, 220, 80, 20, light);
        if (rows == 2) {
            EXPECT_GE(secondName, 40) << "the list has no second unit";
            EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "council_left_units_player",
                                                      picture_golden::HalfSize(frame)));
        } else {
            EXPECT_LT(secondName, 10) << "the list has a second unit";
        }
    }
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

}  // namespace council_balloon_gl_test
