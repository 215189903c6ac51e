// A tactic as a player casts it in the program, on the player's content and the gl backend: the short
// tactic effect chosen on the option menu (tests/startup/scripts/options_short_tactics.txt), which the
// program keeps in its save folder's system data, then the first battle shown over that folder and
// played by tests/battle/scripts/tactic_and_plan.txt. Its frame before Y shows the selected unit's face
// button raised under the player's cursor frame, the unit's face seen through the frame, and the
// tactic's Y sign on the face; once Y casts the tactic, its cut-in is the instant one (the battle log's
// cut-in line) and its banner slides in from the left edge instead of the whole cut-in. With the
// settings' default the same cast from the player's key (tests/battle/scripts/tactic_cutin.txt) plays
// the whole cut-in, held against its golden, and his army pays the tactic's points.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <string>

#include "core/lowlib/geometry.h"
#include "gamedata/game_system_data.h"
#include "gamedata/system_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace battle_tactic_program_gl_test {

// The option walk ends once its decide has been saved.
constexpr int32_t kOptionFrames = 1400;
// The battle ends some ticks after the player's tactic (cast at about tick 610), before his plan.
constexpr int32_t kBattleTicks = 640;

// Boxes of the frame before Y, in its pixels. The selected unit's face button (its plate's corner at
// 135, 508, raised above the others) carries the tactic's sign 16 x 16 at (7, 62) on its plate; the
// cursor frame, 62 x 116, stands over the whole button, its rims three pixels wide.
constexpr CREGION kSign{142, 570, 14, 14};
constexpr CREGION kCursorLeftRim{135, 508, 3, 114};
constexpr CREGION kCursorRightRim{192, 508, 3, 114};
// The unit's face, above the sign, in the frame before Y; once the tactic is cast the button is back
// among the others, 16 pixels lower, without the cursor.
constexpr CREGION kFaceRaised{158, 522, 26, 44};
constexpr int32_t kRaise = 16;
// A row through the banner's plate, which slides in from the screen's left edge.
constexpr uint32_t kBannerRow = 262;

uint32_t uiLuminance(const uint8_t* p) { return (uint32_t{p[0]} + p[1] + p[2]) / 3; }

// The pixels of a box of the frame whose luminance lies within [low, high].
uint32_t uiPixelsBetween(const plat::SGx2Frame& frame, const CREGION& box, uint32_t low, uint32_t high)
{
    uint32_t count = 0;
    for (int32_t y = box.y; y < box.y + box.height && y < static_cast<int32_t>(frame.uiHeight); ++y) {
        for (int32_t x = box.x; x < box.x + box.width && x < static_cast<int32_t>(frame.uiWidth); ++x) {
            const uint32_t l = uiLuminance(picture_golden::pcPixel(frame, static_cast<uint32_t>(x), static_cast<uint32_t>(y)));
            count += l >= low && l <= high ? 1 : 0;
        }
    }
    return count;
}

// The pale pixels of a box: the cursor frame's light (the bar and the button's own rims under it are
// dark or gold, blue below 100).
uint32_t uiPalePixels(const plat::SGx2Frame& frame, const CREGION& box)
{
    uint32_t count = 0;
    for (int32_t y = box.y; y < box.y + box.height && y < static_cast<int32_t>(frame.uiHeight); ++y) {
        for (int32_t x = box.x; x < box.x + box.width && x < static_cast<int32_t>(frame.uiWidth); ++x) {
            const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            count += p[2] >= 100 && uiLuminance(p) > 150 ? 1 : 0;
        }
    }
    return count;
}

// How many columns of the banner's row, from the left edge on, show its plate's colour (the deep blue
// of the player's battle colour).
uint32_t uiBannerWidth(const plat::SGx2Frame& frame)
{
    const auto near = [](uint8_t v, int32_t to) { return v >= to - 6 && v <= to + 6; };
    uint32_t width = 0;
    for (uint32_t x = 0; x < frame.uiWidth && kBannerRow < frame.uiHeight; ++x) {
        const uint8_t* p = picture_golden::pcPixel(frame, x, kBannerRow);
        width += near(p[0], 30) && near(p[1], 48) && near(p[2], 96) ? 1 : 0;
    }
    return width;
}

#ifdef QUOR_PROGRAM
// The first battle shown on the player's content, played by a battle script of tests/battle/scripts/
// for a number of ticks; its battle log is the work folder's battle.txt, its output battle.log.
int nPlayBattle(const program_run::CProgramWork& work, const char* pszScript, int32_t nTicks)
{
    const program_run::SProgramRun battle{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strShownFirstBattle(std::string(QUOR_BATTLE_GOLDEN_DIR) + "/../../scripts/",
                                                       pszScript, nTicks, work.strFile("battle.txt")),
        .strLog = "battle.log"};
    return work.nRun(battle);
}
#endif

// The player's army's command points on each tick line of the battle log ("points <his>,<enemy's>"),
// by tick.
std::map<int32_t, int32_t> PlayerPointsByTick(const std::string& log)
{
    std::map<int32_t, int32_t> points;
    const std::regex line("\ntick ([0-9]+) [^\n]* points (-?[0-9]+),");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        points[std::stoi((*it)[1])] = std::stoi((*it)[2]);
    }
    return points;
}

// His cavalry's tactic costs five command points, which the bar and the log count in tens.
constexpr int32_t kCavalryTacticCost = 50;
// The battle ends some ticks after the cut-in's frame (the tactic is cast at about tick 565).
constexpr int32_t kCutinBattleTicks = 600;

TEST(BattleTacticProgramGl, YCastsTheTacticWithItsWholeCutinAndTheArmyPaysItsPoints)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("tactic_cutin");
    ASSERT_TRUE(work.bMade());
    ASSERT_EQ(nPlayBattle(work, "tactic_cutin.txt", kCutinBattleTicks), 0) << work.strLogText("battle.log");
    // Y's order for his first unit's tactic, then its cut-in, whole and carried out.
    const std::string log = work.strLogText("battle.txt");
    std::smatch order;
    ASSERT_TRUE(std::regex_search(log, order, std::regex("\norder ([0-9]+) 0 m 9 0 ")));
    std::smatch cutin;
    ASSERT_TRUE(std::regex_search(log, cutin, std::regex("\ncutin ([0-9]+) 2 0,[0-9]+,[0-9]+ instant ([01]) enabled ([01])\n")))
        << "the player's tactic was not cut in";
    EXPECT_EQ(cutin[2], "0") << "the cut-in was the short one";
    EXPECT_EQ(cutin[3], "1") << "the cut-in found the tactic no longer usable";
    const int32_t cast = std::stoi(cutin[1]);
    EXPECT_GE(cast, std::stoi(order[1]));
    // The army pays the tactic's points on the tick after the cut-in begins, not before.
    const std::map<int32_t, int32_t> points = PlayerPointsByTick(log);
    ASSERT_TRUE(points.contains(cast) && points.contains(cast + 1));
    EXPECT_GE(points.at(cast), kCavalryTacticCost);
    EXPECT_EQ(points.at(cast + 1), points.at(cast) - kCavalryTacticCost);

    const plat::SGx2Frame whole = work.Shot("tactic_cutin");
    ASSERT_EQ(whole.uiWidth, 1280u);
    ASSERT_EQ(whole.uiHeight, 720u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "tactic_cutin_player", whole));
#endif
}

TEST(BattleTacticProgramGl, TheFaceButtonSignsTheTacticAndShortTacticsSlideItsBannerIn)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("battle_tactic");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun options{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/",
                                                 "options_short_tactics.txt", kOptionFrames),
        .strLog = "options.log"};
    ASSERT_EQ(work.nRun(options), 0) << work.strLogText("options.log");
    // The option menu's choice is in the system data the program saved.
    const std::string system = fstest::ReadHostFile(work.Save() / "01" / "QuorUx" / "SdataUx.vqx");
    SSystemData image;
    ASSERT_TRUE(image.bLoad(reinterpret_cast<const uint8_t*>(system.data()), static_cast<uint32_t>(system.size())))
        << "no system data was saved";
    CGameSystemData settings;
    image.GetSysLoad(&settings);
    ASSERT_EQ(settings.nGet<CGameSystemData::kBattleEffect>(), BATTLE_EFFECT_TINY_TACTICS);

    ASSERT_TRUE(work.bClear("dump"));
    ASSERT_EQ(nPlayBattle(work, "tactic_and_plan.txt", kBattleTicks), 0) << work.strLogText("battle.log");
    // The player's tactic (his first unit's, unit 0) is cut in instantly.
    const std::string log = work.strLogText("battle.txt");
    EXPECT_TRUE(std::regex_search(log, std::regex("\norder [0-9]+ 0 m 9 ")));
    EXPECT_TRUE(std::regex_search(log, std::regex("\ncutin [0-9]+ 2 0,[0-9]+,[0-9]+ instant 1 enabled 1\n")))
        << "the player's tactic was not cut in instantly";

    const plat::SGx2Frame sign = work.Shot("tactic_sign");
    const plat::SGx2Frame early = work.Shot("tactic_banner_early");
    const plat::SGx2Frame banner = work.Shot("tactic_banner");
    ASSERT_EQ(sign.uiWidth, 1280u);
    ASSERT_EQ(early.uiWidth, 1280u);
    ASSERT_EQ(banner.uiWidth, 1280u);
    ASSERT_EQ(banner.uiHeight, 720u);
    // The sign: a dark disc with its light rim and letter on the face, neither the face's own colours
    // nor a plain dark plate.
    EXPECT_GE(uiPixelsBetween(sign, kSign, 0, 70), 40u) << "the sign's disc";
    EXPECT_GE(uiPixelsBetween(sign, kSign, 180, 255), 30u) << "the sign's rim and letter";
    // The cursor frame's rims are lit all along.
    const uint32_t rim = static_cast<uint32_t>(kCursorLeftRim.width * kCursorLeftRim.height);
    EXPECT_GE(uiPalePixels(sign, kCursorLeftRim), rim * 9 / 10);
    EXPECT_GE(uiPalePixels(sign, kCursorRightRim), rim * 9 / 10);
    // Through the frame the face shows as it does without it, once the button is lowered again.
    const plat::SGx2Frame raised = picture_golden::CropAt(sign, kFaceRaised.x, kFaceRaised.y, kFaceRaised.width,
                                                         kFaceRaised.height);
    const plat::SGx2Frame lowered = picture_golden::CropAt(banner, kFaceRaised.x, kFaceRaised.y + kRaise,
                                                          kFaceRaised.width, kFaceRaised.height);
    EXPECT_GT(picture_golden::dMatchingShare(raised, lowered, 8, nullptr), 0.95) << "the face under the cursor frame";
    // The banner: none before the cast, then coming in from the left until it stands some 300 wide
    // (its fill 242 of them, inside its rims and beside the officer's framed face).
    EXPECT_EQ(uiBannerWidth(sign), 0u);
    EXPECT_GT(uiBannerWidth(early), 0u);
    EXPECT_GT(uiBannerWidth(banner), uiBannerWidth(early));
    EXPECT_GE(uiBannerWidth(banner), 240u);
#endif
}

}  // namespace battle_tactic_program_gl_test
