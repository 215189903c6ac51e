// A player's won battle that takes officers captive, as the program shows it on the player's content:
// the sortie of tests/battle/scripts/sortie_to_result.txt up to its result screen (the battle decided
// on the field: the enemy's army routed and the city taken), then
// tests/battle/scripts/result_captives.txt. Of the defenders' two officers, 丘利丸 is taken captive
// (the sample's capture chances, drawn as this seed's battle goes) and 丘直蔵 gets away. The result
// screen then shows the commanders' portraits over their columns and L with "捕虜" (against
// tests/battle/scene/golden/sortie_captives_result_player.png); L opens the captives' list, 丘利丸
// with his force (sortie_captives_list_player.png), and B brings the result screen back as it
// was. The chronicle says who was taken and that each left his force as a captive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace sortie_captives_program_gl_test {

namespace fs = std::filesystem;

// The sortie's lines up to its result screen, then the captives' own.
bool bWriteScript(const fs::path& sortie, const fs::path& captives, const fs::path& out)
{
    std::ifstream first(sortie);
    std::ifstream second(captives);
    std::ofstream script(out);
    if (!first || !second || !script) {
        return false;
    }
    bool reached = false;
    for (std::string line; !reached && std::getline(first, line);) {
        script << line << '\n';
        reached = line == "await result";
    }
    script << second.rdbuf();
    return reached && static_cast<bool>(script);
}

TEST(SortieCaptivesProgramGl, TheResultOfAWonBattleListsItsCaptivesAndComesBack)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("sortie_captives", QUOR_TEST_WORK_DIR);
    ASSERT_TRUE(work.bMade());
    const fs::path scripts = fs::path(QUOR_BATTLE_GOLDEN_DIR) / ".." / ".." / "scripts";
    ASSERT_TRUE(bWriteScript(scripts / "sortie_to_result.txt", scripts / "result_captives.txt", work / "captives.txt"));
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" + program_run::strOption("--chronicle", work.strFile("chronicle.txt")) +
                      program_run::strOption("--input", work.strFile("captives.txt")),
        .strGpu = "gl"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText();

    const std::string chronicle = work.strLogText("chronicle.txt");
    for (const char* taken : {"\"丘利丸 was taken captive.\"", "丘利丸 leaves force 2 谷利次 (now captive)"}) {
        EXPECT_NE(chronicle.find(taken), std::string::npos) << taken;
    }
    EXPECT_EQ(chronicle.find("丘直蔵 leaves force 2 谷利次 (now captive)"), std::string::npos);
    EXPECT_NE(chronicle.find("battle at city 35 石浦 (shown)"), std::string::npos);
    EXPECT_NE(chronicle.find("the attackers win"), std::string::npos);

    const plat::SGx2Frame result = work.Shot("result");
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "sortie_captives_result_player", result));
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "sortie_captives_list_player", work.Shot("captives")));
    // Back from the list, the result screen as it opened.
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "sortie_captives_result_player", work.Shot("result_again")));
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

}  // namespace sortie_captives_program_gl_test
